#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "render/viewport.h"

namespace chinup {

class Player;

/// 32-bit xRGB pixels that keep their contents from one draw to the next.
struct Canvas {
    void* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  ///< In bytes.
    bool operator==(const Canvas&) const = default;
};

/// Composites kept images of the drawings, and only where something changed.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Gives the parts of the canvas that it painted: none if the picture is as it was.
    std::vector<PixelRect> draw(const Player& player, const Canvas& canvas);
    /// The canvas has lost its contents; the next draw paints all of it.
    void invalidate();
    /// Between frames: has the images of what may soon be shown painted on a thread of their own. The
    /// clips that would bring them are read meanwhile, while `hasTime()` allows.
    void prepare(Player& player, const std::function<bool()>& hasTime);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace chinup
