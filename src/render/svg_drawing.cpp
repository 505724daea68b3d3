#include "render/svg_drawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <sstream>

#include "render/image.h"
#include "render/workers.h"

namespace chinup {
namespace {

/// Fainter paint than this, such as the rim of a glow, does not stop the pointer.
constexpr uint32_t leastAlphaThatCounts = 16;

/// A larger image is painted in bands, though each band has to read the whole drawing.
constexpr int pixelsPerBand = 400'000;
constexpr int mostBands = 3;

uint32_t alphaOf(uint32_t pixel) { return pixel >> 24; }

Image blank(int left, int top, int width, int height) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
    return {std::move(surface), left, top, width, height};
}

Image blankOver(const Box& box) {
    if (box.empty()) return {};
    const int left = static_cast<int>(std::floor(box.left));
    const int top = static_cast<int>(std::floor(box.top));
    return blank(left, top, static_cast<int>(std::ceil(box.right)) - left,
                 static_cast<int>(std::ceil(box.bottom)) - top);
}

void paintSvg(const std::string& markup, const Matrix& m, const Image& image) {
    // The transform goes into the document: librsvg sizes its scratch images wrongly under a
    // painter that is turned.
    std::ostringstream svg;
    svg.imbue(std::locale::classic());
    svg.precision(9);
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << image.width << "' height='" << image.height
        << "'><g transform='matrix(" << m.a << ' ' << m.b << ' ' << m.c << ' ' << m.d << ' '
        << m.x - image.left << ' ' << m.y - image.top << ")'>" << markup << "</g></svg>";
    const std::string text = svg.str();
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr);
    if (!handle) return;
    const RsvgRectangle viewport{0, 0, static_cast<double>(image.width), static_cast<double>(image.height)};
    rsvg_handle_render_document(handle, Painter(cairo_create(image.surface.get())).get(), &viewport, nullptr);
    g_object_unref(handle);
    cairo_surface_flush(image.surface.get());
}

Image croppedToPaint(Image image) {
    if (!image.surface) return {};
    cairo_surface_mark_dirty(image.surface.get());  // It was painted through its bands.
    int left = image.width, right = 0, top = image.height, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        const uint32_t* row = image.row(y);
        int first = 0, last = image.width;
        while (first < last && row[first] == 0) ++first;
        while (first < last && row[last - 1] == 0) --last;
        if (first == last) continue;
        left = std::min(left, first), right = std::max(right, last);
        top = std::min(top, y), bottom = y + 1;
    }
    if (left >= right) return {};

    // Copying pays only when it frees a good part of the pixels.
    const double kept = static_cast<double>(right - left) * (bottom - top) / image.width / image.height;
    if (kept > 0.9) return image;
    Image cropped = blank(image.left + left, image.top + top, right - left, bottom - top);
    if (!cropped.surface) return image;
    const Painter painter(cairo_create(cropped.surface.get()));
    cairo_set_operator(painter.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(painter.get(), image.surface.get(), -left, -top);
    cairo_paint(painter.get());
    return cropped;
}

}  // namespace

void SvgDrawing::rasterise(const std::vector<Order>& orders, const Box& limit) {
    std::vector<std::pair<const Order*, Image>> bands;
    for (const Order& order : orders) {
        const Image& image = *order.image =
            blankOver((order.transform * order.drawing->bounds_).grown(1).within(limit));
        const int count = std::min(image.width * image.height / pixelsPerBand + 1, mostBands);
        const int rows = image.height / count + 1;
        for (int top = 0; top < image.height; top += rows)
            bands.emplace_back(&order, image.band(top, std::min(rows, image.height - top)));
    }
    // The longest work first, so that no thread is left with it at the end.
    std::ranges::stable_sort(bands, std::greater(),
                             [](const auto& band) { return band.first->drawing->markup_.size(); });
    inParallel(bands.size(), [&](size_t i) {
        paintSvg(bands[i].first->drawing->markup_, bands[i].first->transform, bands[i].second);
    });
    inParallel(orders.size(),
               [&](size_t i) { *orders[i].image = croppedToPaint(std::move(*orders[i].image)); });
}

SvgDrawing::Mask SvgDrawing::makeMask() const {
    Image image;
    rasterise({{this, {}, &image}}, stageBox.grown(2 * stageWidth));
    Mask mask{image.left, image.top, image.width, image.height, {}};
    mask.painted.resize(static_cast<size_t>(image.width) * image.height);
    auto bit = mask.painted.begin();
    for (int y = 0; y < image.height; ++y)
        for (const uint32_t pixel : std::span(image.row(y), image.width))
            *bit++ = alphaOf(pixel) >= leastAlphaThatCounts;
    return mask;
}

bool SvgDrawing::paints(Point p) const {
    if (!bounds_.contains(p)) return false;
    if (!mask_) mask_ = makeMask();
    const double x = std::floor(p.x) - mask_->left;
    const double y = std::floor(p.y) - mask_->top;
    return x >= 0 && y >= 0 && x < mask_->width && y < mask_->height &&
           mask_->painted[static_cast<size_t>(y * mask_->width + x)];
}

std::shared_ptr<const Drawing> makeSvgDrawing(std::string markup, Box bounds) {
    return std::make_shared<SvgDrawing>(std::move(markup), bounds);
}

}  // namespace chinup
