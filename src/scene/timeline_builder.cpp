/*
 * Turns a clip's elements into a Timeline: a tree of nodes with drawings, motion and windows, plus
 * a flat list of slots for clocks, child clips and layers. One builder makes one timeline. build
 * enters addContents, which merges runs of still children into single drawings and hands the
 * moving ones to place, which calls addContents again for what they hold. Child clips and gathered
 * documents leave only a loader in their slot and are built when it is called. The Library's maps
 * hold clip timelines and drawings weakly, so these last only while something else holds them.
 */
#include "scene/timeline_builder.h"

#include <algorithm>

#include "scene/artwork.h"
#include "scene/shapes.h"
#include "scene/text.h"

namespace chinup {
namespace {

/// Whether it can become part of a larger drawing.
bool isStill(const Element& element) {
    // A t:pivot does nothing without t:keys, as readMotion then returns before reading it, so
    // alone it does not make an element move.
    const auto timed = [](const Attribute& attribute) {
        return attribute.name.starts_with("t:") && attribute.name != "t:pivot";
    };
    return element.tag != "t:gather" && std::ranges::none_of(element.attributes, timed) &&
           std::ranges::all_of(element.children, isStill);
}

/// Whether an attribute says how an element is placed, rather than what it looks like.
bool isPlacement(const std::string& name) {
    // place() reads the transform, opacity and window into the node. Left in the drawing or the
    // inherited paint as well, they would be applied a second time.
    return name == "transform" || name == "opacity" || name == "clip-path" || name == "href" ||
           name.starts_with("t:");
}

Outline readWindow(const Element& clipPath) {
    Outline window;
    for (const Element& shape : withPlainShapes(clipPath).children) {
        // The clip path's transform is written first and the shape's last, so a point goes through
        // the shape's own transform before the clip path's, as in a nested SVG group.
        const Matrix transform = readTransform(clipPath.get("transform") + shape.get("transform"));
        for (std::vector<Point>& contour : outlineOf(shape).contours) {
            for (Point& p : contour) p = transform * p;
            window.contours.push_back(std::move(contour));
        }
    }
    return window;
}

/// Two clips with the same key have the same timeline.
std::string keyOf(const Element& clip, const Element& paint, ShapeBounds& shapes) {
    const Source& source = clip.source;
    std::string key = source.document->file().string() + ":" + std::to_string(source.node.offset_debug());
    // One element in a document can be read with different values, or under groups with different
    // paint, and look different each time. Both therefore go into the key beside its position.
    for (const auto& [name, value] : *source.values) key += "\n" + name + "=" + value;
    return key + writeArtwork({}, paint, shapes).markup;
}

template <class Made, class Make>
std::shared_ptr<const Made> shared(std::map<std::string, std::weak_ptr<const Made>>& known,
                                   const std::string& key, Make make) {
    if (const auto found = known.find(key); found != known.end())
        if (auto made = found->second.lock()) return made;
    // If make throws, nothing has been stored and the next request tries again.
    std::shared_ptr<const Made> made = make();
    known[key] = made;
    return made;
}

}  // namespace

std::shared_ptr<const Timeline> TimelineBuilder::outermost(Library& library, const Source& source) {
    // The outermost clip has no groups around it, so it inherits an empty paint.
    return ofClip(library, readTop(library, source), {});
}

Element TimelineBuilder::readTop(Library& library, const Source& source) {
    // A new screen is the moment to forget the screens that nothing holds any more.
    const auto gone = [](const auto& entry) { return entry.second.expired(); };
    std::erase_if(library.timelines_, gone);
    std::erase_if(library.drawings_, gone);
    library.shapeBounds_->forgetIfLarge();
    library.shelf_->forgetRecent();

    // A repeated element can be read as several, or as none, but a timeline needs exactly one at
    // its top.
    std::vector<Element> elements = ElementReader(*library.shelf_).read(source);
    if (elements.size() != 1) source.document->fail(source.node, "this element cannot be repeated");
    return std::move(elements[0]);
}

std::shared_ptr<const Timeline> TimelineBuilder::ofClip(Library& library, Element clip,
                                                        const Element& paint) {
    // The key is complete before the function runs, so moving the clip into build() below cannot
    // disturb it. On a hit none of this runs.
    return shared(library.timelines_, keyOf(clip, paint, *library.shapeBounds_), [&] {
        TimelineBuilder builder(library);
        const Frames frames = clip.blame([&] { return readFrames(clip); });
        clip.blame([&] {
            readActions(clip, frames, *builder.timeline_);
            // Checking the sounds while building reports a missing one even if its frame is never
            // reached.
            for (const auto& [frame, asset] : builder.timeline_->sounds)
                if (!library.hasSound(asset)) throw BadValue("missing sound " + inQuotes(asset));
        });
        return builder.build(std::move(clip), {.frames = frames, .paint = paint});
    });
}

std::shared_ptr<const Timeline> TimelineBuilder::build(Element clip, Context context) {
    timeline_->frameCount = context.frames.count;
    timeline_->labels = *context.frames.labels;
    // This has to come before addContents, which sorts the children into still and moving ones.
    ElementReader(*library_.shelf_).readChildren(clip);
    clip.blame([&] { addContents(clip, std::move(context), timeline_->picture); });
    return timeline_;
}

void TimelineBuilder::addContents(const Element& element, Context context, Node& node) {
    if (element.tag == "t:gather") return gather(element, context, node);
    if (element.has("t:hit")) {
        // A hit area leaves only an outline and its bounds in the node and no drawing, so it is
        // never seen.
        node.hitArea = outlineOf(element);
        node.hitBounds = node.hitArea->bounds();
        return;
    }
    if (!element.isGroup()) {
        if (!std::ranges::all_of(element.children, isStill)) throw BadValue("a text moves only as a whole");
        // The placement already sits on a node, so the drawing is made from a copy without it.
        // This also lets elements that differ only in placement share one drawing.
        Element bare = element;
        std::erase_if(bare.attributes,
                      [](const Attribute& attribute) { return isPlacement(attribute.name); });
        node.drawing = draw({&bare, 1}, context);
        return;
    }

    // The context is a copy, so paint set here reaches this group's children but not its siblings.
    for (const Attribute& attribute : element.attributes)
        if (!isPlacement(attribute.name)) context.paint.set(attribute);
    const auto end = element.children.end();
    // Order is kept, since later children cover earlier ones. Still A and B, moving C and still D
    // become three nodes: a drawing of A and B, the node of C, and a drawing of D.
    for (auto next = element.children.begin(); next != end;) {
        const auto moving = std::find_if_not(next, end, isStill);
        if (moving != next) node.children.emplace_back().drawing = draw({next, moving}, context);
        if (moving == end) break;
        node.children.push_back(moving->blame([&] { return place(*moving, context); }));
        next = moving + 1;
    }
}

Node TimelineBuilder::place(const Element& element, Context context) {
    Node node;
    node.transform = readTransform(element.get("transform"));
    node.opacity = element.number("opacity", 1);
    node.pointerThrough = element.has("t:through");
    if (const Attribute* window = element.find("clip-path"); window && window->reference)
        node.window = readWindow(*window->reference);

    // Inside a clock, t:on counts the clock's frames, while context.on counts the clip's. The two
    // cannot be combined, so in that case only the node keeps the set.
    const bool blinksByClock = element.has("t:on") && context.frames.ofClock;
    if (element.has("t:on")) node.on = context.frames.readSet(element.get("t:on"));
    if (!blinksByClock) context.on = context.on.within(node.on);
    // The clock is read after t:on and before the motion: t:on still counts the frames outside,
    // while the keys and everything within count the clock's. The new Frames starts with no
    // labels, so the clip's labels are unknown inside.
    if ((node.clock = readClock(element))) {
        node.clock->slot = addSlot({.kind = Slot::Kind::Clock, .on = context.on});
        context.frames = {.count = node.clock->length, .ofClock = true};
    }
    node.motion = readMotion(element, context.frames);

    const size_t earlierSlots = timeline_->slots.size();
    if (element.isClip()) {
        // The loader can run long after this builder is gone, so it copies the element and the
        // paint. It keeps the timeline it made, which also keeps the Library's weak entry alive.
        auto load = [&library = library_, element, paint = context.paint,
                     loaded = std::shared_ptr<const Timeline>()]() mutable {
            return loaded ? loaded : loaded = ofClip(library, element, paint);
        };
        node.slot = addSlot({Slot::Kind::Clip, context.on, element.get("t:name"), element.get("t:class"),
                             load, element.has("t:live")});
    } else {
        for (const char* name : {"t:labels", "t:stop", "t:goto", "t:sounds", "t:live"})
            if (element.has(name)) throw BadValue(std::string(name) + " belongs on a clip: give it t:frames");
        addContents(element, context, node);
    }
    const auto isClip = [](const Slot& slot) { return slot.kind != Slot::Kind::Clock; };
    // The slots added since earlierSlots belong to this element, however deeply nested. A clip or
    // layer among them would have a slot that ignores this t:on, as context.on was not narrowed.
    if (blinksByClock && std::ranges::any_of(std::span(timeline_->slots).subspan(earlierSlots), isClip))
        throw BadValue("a clip cannot come and go by a t:loop or t:once");
    return node;
}

void TimelineBuilder::gather(const Element& element, const Context& context, Node& node) {
    Shelf& shelf = *library_.shelf_;
    const auto folder = shelf.locate(element.source.document->file().parent_path(), element.get("from"));
    const auto files = documentsIn(folder);
    if (files.empty()) throw BadValue("no documents to gather in " + inQuotes(element.get("from")));
    for (const std::filesystem::path& found : files) {
        const std::string name = found.filename().string();
        // Peeking comes first, so a document that states its t:on need not be opened until its
        // layer is loaded.
        std::string frames = peekAttribute(shelf.locate(folder, name), "t:on");
        // Only a whole document can be said to hold definitions alone: one that cannot be read is a mistake.
        if (frames.empty()) frames = shelf.open(folder, name)->top().attribute("t:on").value();
        if (frames.empty()) continue;

        Node& layer = node.children.emplace_back();
        // The mistake is in the gathered document, so the error is raised there and not at the
        // t:gather element.
        try {
            layer.on = context.frames.readSet(frames);
        } catch (const BadValue& bad) {
            const auto document = shelf.open(folder, name);
            document->fail(document->top(), bad.what());
        }
        const auto load = [&library = library_, folder, name, frames = context.frames,
                           from = element.source] {
            const auto document = library.shelf_->open(folder, name);
            Source source = from.blame([&] { return from.leadingTo(document, document->top()); });
            // The layer starts with no values, so those of the gathering document do not leak into
            // it.
            source.values = std::make_shared<Values>();
            Element top = readTop(library, source);
            // A layer runs on the frames and labels of the clip that gathers it, but takes no
            // paint from the groups around the t:gather.
            return TimelineBuilder(library).build(std::move(top), {.frames = frames});
        };
        layer.slot = addSlot({.kind = Slot::Kind::Layer, .on = context.on.within(layer.on), .load = load});
    }
}

size_t TimelineBuilder::addSlot(Slot slot) {
    timeline_->slots.push_back(std::move(slot));
    // An index stays good when the vector grows, which a pointer to the slot would not.
    return timeline_->slots.size() - 1;
}

std::shared_ptr<const Drawing> TimelineBuilder::draw(std::span<const Element> elements,
                                                     const Context& context) {
    const Artwork artwork = writeArtwork(elements, context.paint, *library_.shapeBounds_);
    if (artwork.bounds.empty()) return nullptr;
    // The markup is the key, so equal artwork in different clips uses one drawing.
    return shared(library_.drawings_, artwork.markup,
                  [&] { return library_.makeDrawing_(artwork.markup, artwork.bounds, artwork.boxes); });
}

}  // namespace chinup
