#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace chinup {

struct CairoRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_t* painter) const { cairo_destroy(painter); }
};
using Surface = std::unique_ptr<cairo_surface_t, CairoRelease>;
using Painter = std::unique_ptr<cairo_t, CairoRelease>;

/// Premultiplied ARGB pixels, and where their top left corner lies. No surface if nothing is painted.
struct Image {
    Surface surface;
    int left = 0, top = 0, width = 0, height = 0;

    /// Some of its rows as an image that shares their pixels, for one thread to work on.
    Image band(int firstRow, int rowCount) const {
        const int stride = cairo_image_surface_get_stride(surface.get());
        unsigned char* pixels =
            cairo_image_surface_get_data(surface.get()) + static_cast<ptrdiff_t>(firstRow) * stride;
        return {Surface(cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, rowCount,
                                                            stride)),
                left, top + firstRow, width, rowCount};
    }

    const uint32_t* row(int y) const {
        return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()) +
                                                 static_cast<ptrdiff_t>(y) *
                                                     cairo_image_surface_get_stride(surface.get()));
    }
};

}  // namespace chinup
