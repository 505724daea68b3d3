#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/timeline.h"

namespace chinup {

struct Image;

class SvgDrawing : public Drawing {
public:
    /// `boxes` may say where the elements of the markup paint, which saves measuring them when it is cut.
    SvgDrawing(std::string markup, Box bounds, ElementBoxes boxes = {})
        : markup_(std::move(markup)), bounds_(bounds), boxes_(std::move(boxes)) {
        std::ranges::sort(boxes_, {}, &ElementBoxes::value_type::first);
    }

    Box bounds() const override { return bounds_; }
    bool paints(Point p) const override;

    /// A drawing's pixels under a transform are wanted in `image`, cropped to the paint.
    struct Order {
        const SvgDrawing* drawing;
        Matrix transform;
        Image* image;
    };
    /// Fills the orders side by side. Nothing beyond `limit` is painted.
    static void rasterise(const std::vector<Order>& orders, const Box& limit);
    /// Each thread that lays out words keeps fonts of its own, one for every size and slant that it
    /// has drawn, and over the screens of a game they come to megabytes on every thread. Those of the
    /// threads that rasterise() uses go, and are made again when next wanted.
    static void forgetFonts();
    static void forgetFontsOfThisThread();
    /// The pixels of large images are kept when the images go, for the next to use, until this is called.
    static void letSparePixelsGo();
    /// Whether paintAlone() may paint it under that transform, on any thread, while rasterise() works
    /// on other orders: it is small, and never read in pieces.
    bool paintsAlone(const Matrix& transform, const Box& limit) const;
    /// The same pixels as rasterise() gives, on the calling thread alone.
    void paintAlone(const Matrix& transform, const Box& limit, Image& image) const;

private:
    /// One bit for each unit square, so that the pointer meets the same outline in any window. It is
    /// read a square of the drawing at a time, where the pointer comes: a large drawing is slow to
    /// read whole, and the pointer meets few of its parts.
    struct Mask {
        int left, top, width, height;
        std::vector<bool> painted;
    };
    Mask makeMask(int column, int row) const;
    /// Where the image of the drawing under `transform` lies, with room for its smoothed edges.
    Box imageBox(const Matrix& transform, const Box& limit) const {
        return (transform * bounds_).grown(1).within(limit);
    }

    /// Neighbouring elements of a large drawing, inside the groups that hold them, and where they paint.
    struct Piece {
        std::string markup;
        Box bounds;
    };
    /// The definitions that any piece may use, and the pieces in drawing order; none if it is not split.
    struct Pieces {
        std::string definitions;
        std::vector<Piece> pieces;
    };
    /// What the part of the drawing that reaches `box`, in pixels under `transform`, is made of.
    std::string markupFor(const Matrix& transform, const Box& box) const;
    static void split(const std::vector<const SvgDrawing*>& drawings);

    std::string markup_;
    Box bounds_;
    ElementBoxes boxes_;                                 ///< By where each element begins.
    mutable std::map<std::pair<int, int>, Mask> masks_;  ///< By column and row of the squares.
    mutable std::optional<Pieces> pieces_;
};

std::shared_ptr<const Drawing> makeSvgDrawing(std::string markup, Box bounds, ElementBoxes boxes = {});

}  // namespace chinup
