#include "render/svg_drawing.h"

#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <span>
#include <sstream>
#include <utility>

#include "render/image.h"
#include "render/workers.h"

namespace chinup {
namespace {

/// Fainter paint than this, such as the rim of a glow, does not stop the pointer.
constexpr uint32_t leastAlphaThatCounts = 16;

/// A larger image is painted in bands. Each band reads the whole of a small drawing, but only the
/// pieces of a large one that reach into it: reading is slow, and slower still on many threads at once.
constexpr int pixelsPerBand = 400'000;
constexpr int mostBands = 6;
constexpr int pixelsPerBandOfPieces = 150'000;
constexpr int mostBandsOfPieces = 12;
constexpr size_t leastMarkupToSplit = 16'000;
constexpr size_t piecesPerDrawing = 96;
constexpr size_t leastBytesMappedAtOnce = 256 * 1024;
/// The side of the squares of a drawing that are read for the pointer.
constexpr int maskSquare = 128;
/// Paint reaches this far beyond the outline that librsvg gives, in pixels, where edges are smoothed.
constexpr double edgeOfPaint = 2;

uint32_t alphaOf(uint32_t pixel) { return pixel >> 24; }

/// Pixels of a large image come straight from the system, and go back to it with the image.
struct Mapping {
    void* pixels;
    size_t bytes;
};

/// The pages of the large images let go since the last frame ended, kept to be cleared and used again
/// until this one ends. A new screen's first frame makes dozens of images just as the last screen's go, and
/// making a page costs the system many times more than clearing one.
class SparePixels {
public:
    /// Cleared pixels, or null if no spare run of pages is long enough.
    void* take(size_t bytes) {
        std::unique_lock lock(mutex_);
        const auto found = spare_.lower_bound(bytes);
        if (found == spare_.end()) return nullptr;
        const auto [length, pixels] = *found;
        spare_.erase(found);
        // A run of pages can be let go of in parts, so the rest stays spare.
        if (length > bytes) spare_.emplace(length - bytes, static_cast<char*>(pixels) + bytes);
        lock.unlock();
        std::memset(pixels, 0, bytes);
        return pixels;
    }

    void give(void* pixels, size_t bytes) {
        const std::lock_guard lock(mutex_);
        spare_.emplace(bytes, pixels);
    }

    void letGo() {
        std::multimap<size_t, void*> spare;
        {
            const std::lock_guard lock(mutex_);
            spare.swap(spare_);
        }
        for (const auto& [bytes, pixels] : spare) munmap(pixels, bytes);
    }

private:
    std::mutex mutex_;
    std::multimap<size_t, void*> spare_;  ///< By length.
};

SparePixels& sparePixels() {
    static auto* spare = new SparePixels;  // Never destroyed: images may outlive the statics.
    return *spare;
}

/// A large image has its pages made at once. Were they made as first touched, each would cost a fault,
/// and one read before it is written a second, that stalls every thread that paints.
Surface blankSurface(int width, int height) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    static const auto pageSize = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const size_t bytes = (static_cast<size_t>(stride) * height + pageSize - 1) / pageSize * pageSize;
    if (stride <= 0 || bytes < leastBytesMappedAtOnce)
        return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    void* pixels = sparePixels().take(bytes);
    if (!pixels)
        pixels =
            mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (pixels == MAP_FAILED) return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    Surface surface(cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels),
                                                        CAIRO_FORMAT_ARGB32, width, height, stride));
    static const cairo_user_data_key_t mappingKey{};
    const auto spare = [](void* data) {
        const auto* mapping = static_cast<Mapping*>(data);
        sparePixels().give(mapping->pixels, mapping->bytes);
        delete mapping;
    };
    auto* mapping = new Mapping{pixels, bytes};
    if (cairo_surface_set_user_data(surface.get(), &mappingKey, mapping, spare) != CAIRO_STATUS_SUCCESS) {
        spare(mapping);
        return {};
    }
    return surface;
}

Image blank(int left, int top, int width, int height) {
    Surface surface = blankSurface(width, height);
    if (!surface || cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
    return {std::move(surface), left, top, width, height};
}

Image blankOver(const Box& box) {
    if (box.empty()) return {};
    const int left = static_cast<int>(std::floor(box.left));
    const int top = static_cast<int>(std::floor(box.top));
    return blank(left, top, static_cast<int>(std::ceil(box.right)) - left,
                 static_cast<int>(std::ceil(box.bottom)) - top);
}

/// An element of the markup, from `begin` to `end`; its start tag ends at `opened`.
struct Element {
    size_t begin, opened, end;
    std::string_view name;
};

/// The elements side by side in `text`, and none at all if it is not simple markup.
std::optional<std::vector<Element>> elementsIn(std::string_view text) {
    std::vector<Element> elements;
    int depth = 0;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        if (text.substr(at, 2) == "<!" || text.substr(at, 2) == "<?") return std::nullopt;
        size_t end = at + 1;  // Of the tag, past quoted values that may hold a '>'.
        for (char quote = 0; end < text.size(); ++end) {
            if (quote) {
                if (text[end] == quote) quote = 0;
            } else if (text[end] == '"' || text[end] == '\'') {
                quote = text[end];
            } else if (text[end] == '>') {
                break;
            }
        }
        if (end == text.size()) return std::nullopt;
        ++end;
        if (text[at + 1] == '/') {
            if (--depth < 0) return std::nullopt;
            if (depth == 0) elements.back().end = end;
        } else {
            if (depth == 0) {
                const size_t name = text.find_first_of(" \t\n\r/>", at + 1);
                elements.push_back({at, end, end, text.substr(at + 1, name - at - 1)});
            }
            if (text[end - 2] != '/') ++depth;
        }
        at = end;
    }
    if (depth != 0) return std::nullopt;
    return elements;
}

bool defines(std::string_view name) {
    for (const std::string_view kind : {"linearGradient", "radialGradient", "clipPath", "mask", "pattern",
                                        "filter", "symbol", "defs", "style", "marker"})
        if (name == kind) return true;
    return false;
}

bool holdsDefinitions(std::string_view element) {
    for (const std::string_view kind : {"<linearGradient", "<radialGradient", "<clipPath", "<mask",
                                        "<pattern", "<filter", "<symbol", "<defs", "<style", "<marker"})
        if (element.find(kind) != std::string_view::npos) return true;
    return false;
}

/// A group whose children can be painted apart, each inside a copy of it.
bool opensUp(std::string_view element, const Element& e) {
    if (e.name != "g" || e.opened == e.end) return false;
    const std::string_view tag = element.substr(0, e.opened - e.begin);
    for (const std::string_view name :
         {"opacity", "filter", "mask", "clip-path", "style", "id", "mix-blend-mode", "isolation"})
        for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1))
            if (std::isspace(static_cast<unsigned char>(tag[at - 1])) && tag[at + name.size()] == '=')
                return false;
    return true;
}

/// A piece of a drawing's markup, and where it paints if the elements in it say so.
struct Cutting {
    std::string markup;
    std::optional<Box> bounds;
};

/// How a drawing is cut: where its markup begins, and the boxes of its elements by where they begin.
struct Cutter {
    const char* start;
    const ElementBoxes& boxes;
    size_t size;

    std::optional<Box> boxAt(const char* element) const {
        const size_t begin = static_cast<size_t>(element - start);
        const auto found = std::ranges::lower_bound(boxes, begin, {}, &ElementBoxes::value_type::first);
        if (found == boxes.end() || found->first != begin) return std::nullopt;
        return found->second;
    }

    /// Cuts `text` into pieces of about `size`, going into groups that are larger. False if it cannot.
    bool cut(std::string_view text, const std::string& opening, const std::string& closing,
             std::vector<Cutting>& pieces, bool top, std::string& definitions) const {
        const auto elements = elementsIn(text);
        if (!elements) return false;
        Cutting run{{}, Box()};
        const auto endRun = [&] {
            if (!run.markup.empty()) pieces.push_back({opening + run.markup + closing, run.bounds});
            run = {{}, Box()};
        };
        for (const Element& e : *elements) {
            const std::string_view element = text.substr(e.begin, e.end - e.begin);
            if (defines(e.name)) {
                if (!top) return false;  // What it holds would be read in another place.
                definitions += element;
            } else if (element.size() > size && opensUp(element, e)) {
                endRun();
                if (!element.ends_with("</g>")) return false;
                const std::string_view inside = element.substr(e.opened - e.begin, e.end - e.opened - 4);
                if (!cut(inside, opening + std::string(element.substr(0, e.opened - e.begin)),
                         "</g>" + closing, pieces, false, definitions))
                    return false;
            } else {
                if (holdsDefinitions(element)) return false;  // Another piece might use them.
                if (run.markup.size() + element.size() > size) endRun();
                run.markup += element;
                const auto box = boxAt(element.data());
                if (box && run.bounds)
                    run.bounds->add(*box);
                else
                    run.bounds.reset();
            }
        }
        endRun();
        return true;
    }
};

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

void SvgDrawing::split(const std::vector<const SvgDrawing*>& drawings) {
    std::vector<std::pair<const SvgDrawing*, Piece*>> all;
    for (const SvgDrawing* drawing : drawings) {
        if (drawing->pieces_) continue;
        Pieces& pieces = drawing->pieces_.emplace();
        std::vector<Cutting> cuttings;
        const Cutter cutter{drawing->markup_.data(), drawing->boxes_,
                            drawing->markup_.size() / piecesPerDrawing};
        if (drawing->markup_.size() < leastMarkupToSplit ||
            !cutter.cut(drawing->markup_, "", "", cuttings, true, pieces.definitions) ||
            cuttings.size() < 2) {
            pieces = {};
            continue;
        }
        for (Cutting& cutting : cuttings)
            pieces.pieces.push_back({std::move(cutting.markup), cutting.bounds.value_or(Box())});
        // Where the content did not say where a piece paints, it is measured.
        for (size_t i = 0; i < cuttings.size(); ++i)
            if (!cuttings[i].bounds) all.emplace_back(drawing, &pieces.pieces[i]);
    }
    std::vector<char> measured(all.size());
    inParallel(all.size(), [&](size_t i) {
        const std::string text = "<svg xmlns='http://www.w3.org/2000/svg' width='1' height='1'>" +
                                 all[i].first->pieces_->definitions + all[i].second->markup + "</svg>";
        RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr);
        if (!handle) return;
        const RsvgRectangle viewport{0, 0, 1, 1};
        RsvgRectangle ink, logical;
        if (rsvg_handle_get_geometry_for_layer(handle, nullptr, &viewport, &ink, &logical, nullptr)) {
            all[i].second->bounds = {ink.x, ink.y, ink.x + ink.width, ink.y + ink.height};
            measured[i] = true;
        }
        g_object_unref(handle);
    });
    for (size_t i = 0; i < all.size(); ++i)
        if (!measured[i]) all[i].first->pieces_->pieces.clear();  // Then it is read whole.
}

std::string SvgDrawing::markupFor(const Matrix& transform, const Box& box) const {
    if (pieces_->pieces.empty()) return markup_;
    std::string markup = pieces_->definitions;
    for (const Piece& piece : pieces_->pieces)
        if (!piece.bounds.empty() && !(transform * piece.bounds).grown(edgeOfPaint).within(box).empty())
            markup += piece.markup;
    // The groups around each piece make all of them longer than the whole.
    return markup.size() < markup_.size() ? markup : markup_;
}

void SvgDrawing::forgetFontsOfThisThread() { pango_cairo_font_map_set_default(nullptr); }

void SvgDrawing::forgetFonts() { onEachThread(forgetFontsOfThisThread); }

void SvgDrawing::letSparePixelsGo() { sparePixels().letGo(); }

void SvgDrawing::rasterise(const std::vector<Order>& orders, const Box& limit) {
    std::vector<int> bandCounts;
    std::vector<const SvgDrawing*> large;  // Only what is painted in bands is worth splitting.
    for (const Order& order : orders) {
        const Image& image = *order.image = blankOver(order.drawing->imageBox(order.transform, limit));
        const int pixels = image.width * image.height;
        bandCounts.push_back(pixels > pixelsPerBand ? pixels / pixelsPerBand + 1 : 1);
        if (bandCounts.back() > 1) large.push_back(order.drawing);
    }
    split(large);

    struct Band {
        const Order* order;
        Image image;
        std::optional<std::string> markup;  ///< Unless it is all of the drawing.
    };
    std::vector<Band> bands;
    for (size_t i = 0; i < orders.size(); ++i) {
        const Order& order = orders[i];
        const Image& image = *order.image;
        const bool inPieces = order.drawing->pieces_ && !order.drawing->pieces_->pieces.empty();
        const int pixels = image.width * image.height;
        const int count = inPieces ? std::min(pixels / pixelsPerBandOfPieces + 1, mostBandsOfPieces)
                                   : std::min(bandCounts[i], mostBands);
        const int rows = image.height / count + 1;
        for (int top = 0; top < image.height; top += rows) {
            Image band = image.band(top, std::min(rows, image.height - top));
            const Box box{1.0 * band.left, 1.0 * band.top, 1.0 * band.left + band.width,
                          1.0 * band.top + band.height};
            std::optional<std::string> markup;
            if (inPieces) markup = order.drawing->markupFor(order.transform, box);
            bands.push_back({&order, std::move(band), std::move(markup)});
        }
    }
    const auto markupOf = [](const Band& band) -> const std::string& {
        return band.markup ? *band.markup : band.order->drawing->markup_;
    };
    // The longest work first, so that no thread is left with it at the end.
    std::ranges::stable_sort(bands, std::greater(), [&](const Band& band) { return markupOf(band).size(); });
    inParallel(bands.size(),
               [&](size_t i) { paintSvg(markupOf(bands[i]), bands[i].order->transform, bands[i].image); });
    inParallel(orders.size(),
               [&](size_t i) { *orders[i].image = croppedToPaint(std::move(*orders[i].image)); });
}

bool SvgDrawing::paintsAlone(const Matrix& transform, const Box& limit) const {
    const Box box = imageBox(transform, limit);
    return markup_.size() < leastMarkupToSplit && !box.empty() &&
           (box.right - box.left + 1) * (box.bottom - box.top + 1) < pixelsPerBand;
}

void SvgDrawing::paintAlone(const Matrix& transform, const Box& limit, Image& image) const {
    image = blankOver(imageBox(transform, limit));
    if (image.surface) paintSvg(markup_, transform, image.band(0, image.height));
    image = croppedToPaint(std::move(image));
}

SvgDrawing::Mask SvgDrawing::makeMask(int column, int row) const {
    const Box square{1.0 * column * maskSquare, 1.0 * row * maskSquare, 1.0 * (column + 1) * maskSquare,
                     1.0 * (row + 1) * maskSquare};
    if (markup_.size() >= leastMarkupToSplit) split({this});
    Image image;
    rasterise({{this, {}, &image}}, square);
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
    const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
    const auto square = [](int at) { return at >= 0 ? at / maskSquare : (at + 1) / maskSquare - 1; };
    const auto key = std::pair(square(x), square(y));
    auto found = masks_.find(key);
    if (found == masks_.end()) found = masks_.emplace(key, makeMask(key.first, key.second)).first;
    const Mask& mask = found->second;
    return x >= mask.left && y >= mask.top && x < mask.left + mask.width && y < mask.top + mask.height &&
           mask.painted[static_cast<size_t>(y - mask.top) * mask.width + (x - mask.left)];
}

std::shared_ptr<const Drawing> makeSvgDrawing(std::string markup, Box bounds, ElementBoxes boxes) {
    if (markup.size() < leastMarkupToSplit) boxes = {};  // Never cut, so never needed.
    return std::make_shared<SvgDrawing>(std::move(markup), bounds, std::move(boxes));
}

}  // namespace chinup
