#include "platform/icon.h"

#include <librsvg/rsvg.h>

namespace chinup {

void setIcon(SDL_Window& window, const std::filesystem::path& drawing) {
    constexpr int size = 128;
    const Owned<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_file(drawing.c_str(), nullptr));
    const Owned<SDL_Surface, SDL_FreeSurface> icon(
        SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!svg || !icon) return;

    // Cairo premultiplies by alpha and SDL does not. That darkens only the rim, which is dark ink anyway.
    const Owned<cairo_surface_t, cairo_surface_destroy> image(cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(icon->pixels), CAIRO_FORMAT_ARGB32, size, size, icon->pitch));
    const Owned<cairo_t, cairo_destroy> painter(cairo_create(image.get()));
    const RsvgRectangle whole{0, 0, size, size};
    if (!rsvg_handle_render_document(svg.get(), painter.get(), &whole, nullptr)) return;
    cairo_surface_flush(image.get());
    SDL_SetWindowIcon(&window, icon.get());
}

}  // namespace chinup
