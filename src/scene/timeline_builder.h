#pragma once

#include <memory>
#include <span>

#include "scene/element.h"
#include "scene/library.h"
#include "scene/timing.h"

namespace chinup {

/// Sorts the elements of one clip into still drawings, moving groups and child clips.
class TimelineBuilder {
public:
    static std::shared_ptr<const Timeline> outermost(Library& library, const Source& source);

private:
    /// What an element takes from the groups around it.
    struct Context {
        Frames frames;
        FrameSet on = FrameSet::all();  ///< The frames of the clip on which it shows.
        Element paint = {};             ///< A group with the fill, stroke and font that it inherits.
    };

    explicit TimelineBuilder(Library& library) : library_(library) {}

    static Element readTop(Library& library, const Source& source);
    static std::shared_ptr<const Timeline> ofClip(Library& library, Element clip, const Element& paint);
    std::shared_ptr<const Timeline> build(Element clip, Context context);

    void addContents(const Element& element, Context context, Node& node);
    Node place(const Element& element, Context context);
    void gather(const Element& element, const Context& context, Node& node);
    size_t addSlot(Slot slot);
    std::shared_ptr<const Drawing> draw(std::span<const Element> elements, const Context& context);

    Library& library_;
    std::shared_ptr<Timeline> timeline_ = std::make_shared<Timeline>();
};

}  // namespace chinup
