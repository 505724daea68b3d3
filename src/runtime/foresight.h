// What may come on show before long, so that it can be made ready while nothing else is asked of us.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "runtime/timeline.h"

namespace chinup {

class Instance;
struct Layer;

/// A drawing that may soon be shown, and its place at rest on the stage.
struct Foreseen {
    std::shared_ptr<const Drawing> drawing;
    Matrix atRest;
};

/// Looks at the next few frames of each clip on show, or at all the frames of a short clip that waits
/// for a script to move it on, and into the clips that would come on there.
class Foresight {
public:
    /// Such clips are read from their documents while `mayRead()` allows.
    std::vector<Foreseen> look(const Instance& root, const std::function<bool()>& mayRead);
    /// The clips that were read for the last screen are let go.
    void forget() { read_.clear(); }

private:
    struct Frames {
        int first, last;
    };
    /// The timeline that holds the slot keeps it where it is.
    struct Read {
        std::shared_ptr<const Timeline> holder;
        std::shared_ptr<const Timeline> clip;
    };

    void add(const Instance& clip, const Matrix& atRest, bool outermost);
    /// `layer` holds the clips on show in the timeline; none if it is not on show itself.
    void add(const Node& node, const std::shared_ptr<const Timeline>& timeline, const Layer* layer,
             Frames frames, const Matrix& around, int depth);

    std::map<const Slot*, Read> read_;
    const std::function<bool()>* mayRead_ = nullptr;
    std::vector<Foreseen>* found_ = nullptr;
};

}  // namespace chinup
