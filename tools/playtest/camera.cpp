/*
 * Draws what the player sees onto a cairo surface that the camera keeps, and turns copies of it
 * into PNG files. Taking a picture redraws the kept surface first, then cuts the wanted part out
 * into a surface of its own, which later drawing leaves alone. Sheets lay such copies out in a
 * captioned grid and go through the same PNG writer as single pictures.
 */
#include "playtest/camera.h"

#include <cmath>
#include <stdexcept>

namespace chinup {
namespace {

constexpr double widestSheet = 1920;
constexpr int gap = 4;

Surface blank(int width, int height) {
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
}

void writeCaption(cairo_t* painter, const std::string& caption, double x, double y) {
    cairo_select_font_face(painter, "Comic Neue", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(painter, 16);
    cairo_move_to(painter, x, y);
    cairo_text_path(painter, caption.c_str());
    cairo_set_source_rgb(painter, 0, 0, 0);
    cairo_set_line_width(painter, 4);
    cairo_set_line_join(painter, CAIRO_LINE_JOIN_ROUND);
    // The path is kept for the fill below; white over a wide black outline stays legible on light
    // and dark pictures.
    cairo_stroke_preserve(painter);
    cairo_set_source_rgb(painter, 1, 1, 1);
    cairo_fill(painter);
}

}  // namespace

Camera::Camera(int width, int height) : surface_(blank(width, height)) {}

void Camera::look(const Player& player) {
    cairo_surface_t* surface = surface_.get();
    // The renderer writes the pixels behind cairo's back: cairo must finish its own drawing before
    // that, and be told afterwards that the pixels changed.
    cairo_surface_flush(surface);
    renderer_.draw(player,
                   {cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                    cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface)});
    cairo_surface_mark_dirty(surface);
}

Surface Camera::take(const Player& player, PixelRect part) {
    look(player);
    Surface copy = blank(part.width, part.height);
    const Painter painter(cairo_create(copy.get()));
    // The negative offset brings the part's top left corner to the origin of the copy.
    cairo_set_source_surface(painter.get(), surface_.get(), -part.x, -part.y);
    cairo_paint(painter.get());
    return copy;
}

void writePng(const Surface& picture, const std::string& file) {
    if (cairo_surface_write_to_png(picture.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file);
}

void writeSheet(const std::vector<Snapshot>& snapshots, const std::string& file, int columns) {
    if (snapshots.empty()) throw std::runtime_error("there is no picture for " + file);
    const int count = static_cast<int>(snapshots.size());
    const double fullWidth = cairo_image_surface_get_width(snapshots[0].picture.get());
    const double fullHeight = cairo_image_surface_get_height(snapshots[0].picture.get());
    // Ten pictures of 800 by 600 give the root of 10 * 1.2 * 600 / 800, so 3 columns. The scale is
    // then 1920 / 3 / 800 = 0.8 and a cell 644 by 484 with its gap.
    if (columns < 1)
        columns =
            std::min(count, static_cast<int>(std::ceil(std::sqrt(count * 1.2 * fullHeight / fullWidth))));
    const double scale = std::min(1.0, widestSheet / columns / fullWidth);
    const int width = static_cast<int>(fullWidth * scale) + gap;
    const int height = static_cast<int>(fullHeight * scale) + gap;

    // The rows are rounded up, and the gap after the last column and row is cut off: the ten
    // pictures above fill 4 rows on a sheet of 1928 by 1932.
    const Surface sheet = blank(columns * width - gap, (count + columns - 1) / columns * height - gap);
    const Painter painter(cairo_create(sheet.get()));
    cairo_set_source_rgb(painter.get(), 1, 1, 1);
    cairo_paint(painter.get());
    for (int i = 0; i < count; ++i) {
        const int left = i % columns * width;
        const int top = i / columns * height;
        // Restoring undoes the shift and scale before the next picture, and lets the caption keep
        // its size however small the pictures get.
        cairo_save(painter.get());
        cairo_translate(painter.get(), left, top);
        cairo_scale(painter.get(), scale, scale);
        cairo_set_source_surface(painter.get(), snapshots[i].picture.get(), 0, 0);
        cairo_paint(painter.get());
        cairo_restore(painter.get());
        writeCaption(painter.get(), snapshots[i].caption, left + 6, top + height - gap - 6);
    }
    writePng(sheet, file);
}

}  // namespace chinup
