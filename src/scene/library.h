#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "runtime/timeline.h"
#include "scene/errors.h"

namespace chinup {

class Shelf;
class ShapeBounds;

using DrawingMaker =
    std::function<std::shared_ptr<const Drawing>(std::string markup, Box bounds, ElementBoxes boxes)>;

/// Turns content documents into timelines, as described in docs/content.md.
///
/// The inside of a clip is read only when the clip is first shown, so the library must outlive
/// its timelines, and ContentError can come from any tick as well as from the calls below.
class Library {
public:
    Library(std::filesystem::path contentFolder, std::filesystem::path soundFolder, DrawingMaker makeDrawing);
    ~Library();

    /// A document by its path from the content folder, or with `#id` one element of it.
    std::shared_ptr<const Timeline> load(const std::string& address);

    /// What every timeline of one clip class has: the frames of the shortest, and the labels of all.
    struct ClassShape {
        int frames;
        std::set<std::string> labels;
    };

    /// Parses every document and reads every clip that `address` can ever show, by class.
    std::map<std::string, ClassShape> checkEverything(const std::string& address);

    /// Throws BadValue if the name leads out of the sound folder.
    bool hasSound(const std::string& asset) const;

private:
    friend class TimelineBuilder;

    std::unique_ptr<Shelf> shelf_;
    std::filesystem::path soundFolder_;
    DrawingMaker makeDrawing_;
    // Whatever is placed many times is made once, for as long as anything holds it.
    std::map<std::string, std::weak_ptr<const Timeline>> timelines_;
    std::map<std::string, std::weak_ptr<const Drawing>> drawings_;
    std::unique_ptr<ShapeBounds> shapeBounds_;
};

}  // namespace chinup
