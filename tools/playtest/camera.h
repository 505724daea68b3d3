#pragma once

#include <string>
#include <vector>

#include "render/image.h"
#include "render/renderer.h"

namespace chinup {

/// Pictures of what the player sees, for looking at by eye.
class Camera {
public:
    Camera(int width = stageWidth, int height = stageHeight);

    /// Brings its canvas up to date.
    void look(const Player& player);
    /// As the game does between frames.
    void prepare(Player& player, const std::function<bool()>& hasTime) { renderer_.prepare(player, hasTime); }
    /// A copy of part of what the player sees now.
    Surface take(const Player& player, PixelRect part = {0, 0, stageWidth, stageHeight});

private:
    Surface surface_;
    Renderer renderer_;
};

struct Snapshot {
    Surface picture;
    std::string caption;
};

/// These throw if the file cannot be written.
void writePng(const Surface& picture, const std::string& file);
/// Pictures of one size in rows, shrunk so that the sheet fits a screen. No columns: as square as can be.
void writeSheet(const std::vector<Snapshot>& snapshots, const std::string& file, int columns = 0);

}  // namespace chinup
