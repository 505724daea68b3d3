/*
 * Finds the element that an address names and has TimelineBuilder make a timeline of it, and can
 * walk all that such a timeline leads to in order to bring out faults early. The walk in
 * checkEverything first opens every `.svg` below the content folder, then loads the address and
 * goes down through the load function of each slot. On the way it narrows down what the timelines
 * of each clip class have in common.
 */
#include "scene/library.h"

#include <set>

#include "scene/shapes.h"
#include "scene/text.h"
#include "scene/timeline_builder.h"

namespace chinup {
namespace {

namespace fs = std::filesystem;

std::set<std::string> labelsOf(const Timeline& timeline) {
    std::set<std::string> labels;
    for (const auto& [label, frame] : timeline.labels) labels.insert(label);
    return labels;
}

/// A clip finds its children by name, so of two that share a name on one frame the second is never
/// found: a press area drawn twice answers on one of its pictures only.
void expectNamesApart(const Timeline& timeline, const std::string& holder) {
    for (auto one = timeline.slots.begin(); one != timeline.slots.end(); ++one) {
        if (one->kind != Slot::Kind::Clip || one->name.empty()) continue;
        for (auto other = std::next(one); other != timeline.slots.end(); ++other) {
            if (other->kind != Slot::Kind::Clip || other->name != one->name) continue;
            if (const auto frame = one->on.within(other->on).firstFrame())
                throw ContentError(holder + " places two children named " + inQuotes(one->name) +
                                   " on its frame " + std::to_string(*frame));
        }
    }
}

// Calling load is what reads the inside of a clip, so faults in it surface during this walk.
// `seen` holds the timelines themselves and not bare addresses, so none can be freed and its
// address reused while the walk goes on.
void readAllClips(const Timeline& timeline, std::set<std::shared_ptr<const Timeline>>& seen,
                  std::map<std::string, Library::ClassShape>& classes, const std::string& holder) {
    for (const Slot& slot : timeline.slots) {
        if (!slot.load) continue;
        const auto inner = slot.load();
        if (!slot.className.empty()) {
            const auto [shape, first] =
                classes.try_emplace(slot.className, inner->frameCount, labelsOf(*inner));
            // Narrows the class to what its timelines share: 10 frames with labels `open` and
            // `shut`, then 6 frames with `open`, leave 6 frames and `open`.
            shape->second.frames = std::min(shape->second.frames, inner->frameCount);
            if (!first)
                std::erase_if(shape->second.labels,
                              [&](const auto& label) { return !inner->labels.contains(label); });
        }
        // Only the descent is skipped for a timeline met before. The class is dealt with above,
        // since the same timeline may stand under another class name here.
        if (seen.insert(inner).second)
            readAllClips(*inner, seen, classes,
                         "clip " + inQuotes(slot.className.empty() ? slot.name : slot.className));
    }
    // After the children, whose own faults, found as they load, say more.
    expectNamesApart(timeline, holder);
}

}  // namespace

Library::Library(fs::path contentFolder, fs::path soundFolder, DrawingMaker makeDrawing)
    : shelf_(std::make_unique<Shelf>(std::move(contentFolder))),
      soundFolder_(std::move(soundFolder)),
      makeDrawing_(std::move(makeDrawing)),
      shapeBounds_(std::make_unique<ShapeBounds>()) {}

// Defined here because the header only declares Shelf and ShapeBounds, and a unique_ptr needs the
// whole type to destroy it.
Library::~Library() = default;

std::shared_ptr<const Timeline> Library::load(const std::string& address) {
    const size_t hash = address.find('#');
    const auto document = shelf_->open(shelf_->folder() / address.substr(0, hash));
    const pugi::xml_node node =
        hash == std::string::npos ? document->top() : document->find(address.substr(hash + 1));
    // No element refers to this address, so the top of the document takes the blame.
    if (!node) document->fail(document->top(), "missing reference " + inQuotes(address));
    return TimelineBuilder::outermost(*this, {document, node, std::make_shared<Values>()});
}

std::map<std::string, Library::ClassShape> Library::checkEverything(const std::string& address) {
    std::vector<std::shared_ptr<const Document>> documents;
    // Opens documents that the address never reaches too, so a broken one is reported even if
    // nothing uses it.
    for (const auto& entry : fs::recursive_directory_iterator(shelf_->folder())) {
        if (entry.path().extension() != ".svg") continue;
        try {
            // A link among them may lead out of the folder.
            documents.push_back(
                shelf_->open(shelf_->folder(), entry.path().lexically_relative(shelf_->folder())));
        } catch (const BadValue& bad) {
            throw ContentError(entry.path().string() + ":1: " + bad.what());
        }
    }

    std::set<std::shared_ptr<const Timeline>> seen;
    std::map<std::string, ClassShape> classes;
    readAllClips(*load(address), seen, classes, inQuotes(address));
    return classes;
}

bool Library::hasSound(const std::string& asset) const {
    std::error_code ignored;
    // With the error code, a file that cannot be examined counts as missing and does not throw.
    return fs::is_regular_file(locateWithin(soundFolder_, soundFolder_, asset + ".wav"), ignored);
}

}  // namespace chinup
