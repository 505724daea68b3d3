#include "render/renderer.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "render/image_cache.h"
#include "render/workers.h"
#include "runtime/display_list.h"
#include "runtime/player.h"

namespace chinup {
namespace {

constexpr size_t screensOfKeptImages = 5;
/// Larger blocks of memory, such as the images, are mapped from the system one by one.
constexpr int largestHeapBlock = 256 * 1024;
/// Changes are tracked in squares of this many pixels.
constexpr int tile = 32;
/// Work on more pixels than this is shared out between threads, in bands of a couple of tiles' height.
constexpr double mostPixelsForOneThread = 1'000'000;
constexpr int bandHeight = 2 * tile;
/// A turned or stretched image is sampled and blended this many times slower than one that slides.
constexpr double costOfTransforming = 4;

/// No image is painted beyond this, however far a drawing reaches off the stage.
Box wantedPart(const Matrix& toPixels) { return toPixels.linear() * stageBox.grown(2 * stageWidth); }

Box boxOf(PixelRect r) { return {1.0 * r.x, 1.0 * r.y, 1.0 * r.x + r.width, 1.0 * r.y + r.height}; }

/// A kept image as it goes onto the canvas. Two equal stamps give the same pixels.
struct Stamp {
    std::shared_ptr<const Image> image = {};
    /// The same image, which another can be told from even once it is gone: the last frame's stamps
    /// need not keep their images.
    std::weak_ptr<const Image> seen = {};
    Matrix transform = {};  ///< From the image's pixels to the canvas's.
    double opacity = 1;
    std::vector<std::vector<std::vector<Point>>> windows = {};  ///< The contours of each, in pixels.
    Box reach = {};

    bool looksLike(const Stamp& other) const {
        const auto sameImage = [&] {
            return !seen.owner_before(other.seen) && !other.seen.owner_before(seen);
        };
        return sameImage() && transform == other.transform && opacity == other.opacity &&
               windows == other.windows;
    }
};

bool isIdentity(const Matrix& m) {
    return std::abs(m.a - 1) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d - 1) < 1e-4;
}

/// Keys may scale a drawing far from its size at rest. It is then kept at a power of two of that
/// size, so that it is neither blurred nor rasterised anew on every frame.
double sizeClass(const Matrix& byKeys) {
    const double scale = std::max(std::hypot(byKeys.a, byKeys.b), std::hypot(byKeys.c, byKeys.d));
    return std::exp2(std::clamp(std::ceil(std::log2(scale / 1.2)), -2.0, 3.0));
}

/// No image if the sprite is out of sight. settle() finishes the stamp once its image is painted.
Stamp stampOf(const DisplayList& list, const DisplayList::Sprite& sprite, const Viewport& viewport,
              ImageCache& cache) {
    const Matrix toPixels = viewport.toPixels();
    const Matrix shown = toPixels * sprite.transform;
    const Matrix atRest = (toPixels * sprite.atRest).linear();
    Stamp stamp{.opacity = sprite.opacity, .reach = boxOf(viewport.stage())};
    for (auto index = sprite.window; index; index = list.windows[*index].outer) {
        Outline window = *list.windows[*index].outline;
        const Matrix transform = toPixels * list.windows[*index].transform;
        for (auto& contour : window.contours)
            for (Point& p : contour) p = transform * p;
        stamp.reach = stamp.reach.within(window.bounds().grown(1));
        stamp.windows.push_back(std::move(window.contours));
    }
    if (atRest.flattens() || (shown * sprite.node->drawing->bounds()).grown(4).within(stamp.reach).empty())
        return {};

    const double size = sizeClass(shown * atRest.inverse());
    const Matrix kept = Matrix::scaling(size, size) * atRest;
    stamp.image = cache.get(sprite.node->drawing, kept);
    stamp.transform = shown * kept.inverse();
    // What only slides lands on whole pixels, where it stays sharp and is quickest to copy.
    if (isIdentity(stamp.transform))
        stamp.transform = Matrix::translation(std::floor(shown.x + 0.499), std::floor(shown.y + 0.499));
    return stamp;
}

void settle(Stamp& stamp) {
    stamp.seen = stamp.image;
    const Image& image = *stamp.image;
    stamp.transform = stamp.transform * Matrix::translation(image.left, image.top);
    stamp.reach = stamp.reach.within(stamp.transform * boxOf({0, 0, image.width, image.height}).grown(1));
}

std::vector<Stamp> stampsOf(const DisplayList& list, const Viewport& viewport, bool newScreen,
                            ImageCache& cache) {
    std::vector<Stamp> stamps;
    for (const DisplayList::Sprite& sprite : list.sprites)
        if (sprite.node->drawing) stamps.push_back(stampOf(list, sprite, viewport, cache));
    if (newScreen) cache.dropUnused();
    cache.paintNew(wantedPart(viewport.toPixels()));
    std::erase_if(stamps, [](const Stamp& stamp) { return !stamp.image || !stamp.image->surface; });
    std::ranges::for_each(stamps, settle);
    return stamps;
}

/// The tiles of the stage that must be painted again.
class Damage {
public:
    explicit Damage(PixelRect stage)
        : stage_(stage), rows_(stage.height / tile + 1, std::vector<bool>(stage.width / tile + 1)) {}

    void add(const Box& box) {
        if (box.empty()) return;
        const auto tileAt = [](double pixel, int origin) {
            return static_cast<size_t>(pixel - origin) / tile;
        };
        for (size_t y = tileAt(box.top, stage_.y); y <= tileAt(box.bottom, stage_.y); ++y)
            for (size_t x = tileAt(box.left, stage_.x); x <= tileAt(box.right, stage_.x); ++x)
                rows_[y][x] = true;
    }

    /// Everything that came, went, moved or changed its place in the order.
    void addDifference(const std::vector<Stamp>& before, const std::vector<Stamp>& after) {
        auto unmatched = before.begin();
        for (const Stamp& stamp : after) {
            const auto same =
                std::find_if(unmatched, before.end(), [&](const Stamp& old) { return old.looksLike(stamp); });
            if (same == before.end()) {
                add(stamp.reach);
                continue;
            }
            for (; unmatched != same; ++unmatched) add(unmatched->reach);
            ++unmatched;
        }
        for (; unmatched != before.end(); ++unmatched) add(unmatched->reach);
    }

    /// Runs of tiles, joined downwards where they line up.
    std::vector<PixelRect> rects() const {
        std::vector<PixelRect> rects;
        for (int y = 0; y * tile < stage_.height; ++y) {
            const std::vector<bool>& row = rows_[y];
            for (int x = 0; x * tile < stage_.width; ++x) {
                if (!row[x]) continue;
                const int first = x;
                while (x * tile < stage_.width && row[x]) ++x;
                const PixelRect run{stage_.x + first * tile, stage_.y + y * tile,
                                    std::min(x * tile, stage_.width) - first * tile,
                                    std::min(tile, stage_.height - y * tile)};
                const auto above = std::ranges::find_if(rects, [&](PixelRect r) {
                    return r.x == run.x && r.width == run.width && r.y + r.height == run.y;
                });
                if (above == rects.end())
                    rects.push_back(run);
                else
                    above->height += run.height;
            }
        }
        return rects;
    }

private:
    PixelRect stage_;
    std::vector<std::vector<bool>> rows_;
};

void paint(cairo_t* painter, const Stamp& stamp) {
    cairo_save(painter);
    for (const auto& window : stamp.windows) {
        for (const auto& contour : window) {
            cairo_new_sub_path(painter);
            for (Point p : contour) cairo_line_to(painter, p.x, p.y);
        }
        cairo_clip(painter);
    }
    const Matrix& m = stamp.transform;
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.x, m.y};
    cairo_transform(painter, &matrix);
    cairo_set_source_surface(painter, stamp.image->band(0, stamp.image->height).surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(painter), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(painter, stamp.opacity);
    cairo_restore(painter);
}

void paint(const Canvas& canvas, PixelRect rect, const std::vector<Stamp>& stamps) {
    const Surface surface(cairo_image_surface_create_for_data(static_cast<unsigned char*>(canvas.pixels),
                                                              CAIRO_FORMAT_RGB24, canvas.width, canvas.height,
                                                              canvas.stride));
    const Painter painter(cairo_create(surface.get()));
    cairo_rectangle(painter.get(), rect.x, rect.y, rect.width, rect.height);
    cairo_clip(painter.get());
    cairo_paint(painter.get());  // Black.
    for (const Stamp& stamp : stamps)
        if (!stamp.reach.within(boxOf(rect)).empty()) paint(painter.get(), stamp);
}

/// How many pixels the stamps put into the rectangles, each weighed by how hard it is to make.
double costOf(const std::vector<PixelRect>& rects, const std::vector<Stamp>& stamps) {
    double pixels = 0;
    for (const PixelRect& rect : rects) {
        pixels += 1.0 * rect.width * rect.height;
        for (const Stamp& stamp : stamps) {
            const Box overlap = stamp.reach.within(boxOf(rect));
            if (overlap.empty()) continue;
            pixels += (overlap.right - overlap.left) * (overlap.bottom - overlap.top) *
                      (isIdentity(stamp.transform.linear()) ? 1 : costOfTransforming);
        }
    }
    return pixels;
}

void paintAll(const Canvas& canvas, const std::vector<PixelRect>& rects, const std::vector<Stamp>& stamps) {
    if (costOf(rects, stamps) <= mostPixelsForOneThread) {
        for (const PixelRect& rect : rects) paint(canvas, rect, stamps);
        return;
    }
    std::vector<PixelRect> bands;
    for (const PixelRect& rect : rects)
        for (int y = 0; y < rect.height; y += bandHeight)
            bands.push_back({rect.x, rect.y + y, rect.width, std::min(bandHeight, rect.height - y)});
    inParallel(bands.size(), [&](size_t i) { paint(canvas, bands[i], stamps); });
}

}  // namespace

struct Renderer::State {
    ImageCache cache;
    Canvas canvas;
    std::vector<Stamp> shown;
    int rootFrame = 0;
    bool valid = false;
    bool trimPending = false;
    bool painted = false;  ///< Some image in the last frame.
};

Renderer::Renderer() : state_(std::make_unique<State>()) {
    // A screen's images are large and go with the screen. Once such a block is freed, the allocator
    // learns to keep the next ones in its heaps, where they fragment, and the game's memory would creep
    // up with every screen visited. Mapped apart, each goes back to the system with its screen.
    mallopt(M_MMAP_THRESHOLD, largestHeapBlock);
}
Renderer::~Renderer() = default;

void Renderer::invalidate() { state_->valid = false; }

void Renderer::prepare(Player& player, const std::function<bool()>& hasTime) {
    State& state = *state_;
    // While new drawings come on show, the frames need the threads themselves.
    if (!state.valid || state.painted) return;
    const Matrix toPixels = Viewport(state.canvas.width, state.canvas.height).toPixels();
    const Box limit = wantedPart(toPixels);
    for (const Foreseen& coming : player.foresee(hasTime)) {
        const Matrix linear = (toPixels * coming.atRest).linear();
        if (!linear.flattens()) state.cache.paintAhead(coming.drawing, linear, limit);
    }
}

std::vector<PixelRect> Renderer::draw(const Player& player, const Canvas& canvas) {
    State& state = *state_;
    if (canvas.width != state.canvas.width || canvas.height != state.canvas.height) state.cache.clear();
    const bool newScreen =
        std::exchange(state.rootFrame, player.root().currentFrame()) != player.root().currentFrame();
    const bool everything = !state.valid || canvas != state.canvas;
    state.canvas = canvas;
    state.valid = true;
    // The fonts of the last screen's words go with it; the new screen makes those that it needs.
    if (newScreen) state.cache.forgetFonts();
    // The last screen's images go before the new screen's are made, which can then use their pages.
    if (newScreen)
        for (Stamp& stamp : state.shown) stamp.image.reset();

    const Viewport viewport(canvas.width, canvas.height);
    std::vector<Stamp> stamps = stampsOf(player.displayList(), viewport, newScreen, state.cache);

    std::vector<PixelRect> rects{{0, 0, canvas.width, canvas.height}};
    if (everything) {
        paint(canvas, rects[0], {});
        paintAll(canvas, {viewport.stage()}, stamps);
    } else {
        Damage damage(viewport.stage());
        damage.addDifference(state.shown, stamps);
        rects = damage.rects();
        paintAll(canvas, rects, stamps);
    }
    state.shown = std::move(stamps);
    const bool painted =
        state.cache.endFrame(screensOfKeptImages * viewport.stage().width * viewport.stage().height);
    // The threads that paint keep what they freed for themselves, so the last screen's drawings
    // would stay in memory. They are handed back once the new screen has what it needs: on entry,
    // the pages would only be faulted in again at once.
    state.painted = painted;
    state.trimPending = state.trimPending || newScreen;
    if (state.trimPending && !painted) {
        malloc_trim(0);
        state.trimPending = false;
    }
    return rects;
}

}  // namespace chinup
