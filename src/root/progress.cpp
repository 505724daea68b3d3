/*
 * Keeps what is won in two places: stored records, and flags on the root. A save writes the record
 * and leaves the flag alone; `noteIfDone()` raises the flag later, when a menu asks. A reset
 * lowers both at once. `open()` has to come before `isDone()`, which looks up the handles that it
 * fills.
 */
#include "root/progress.h"

#include "runtime/services.h"

namespace chinup {

void Progress::open() {
    for (int episode = 1; episode <= episodeCount; ++episode) {
        for (const StageId stage : stagesOf(episode)) {
            handles_[stage.recordHandle()] = &store_.open(stage.record());
            root_.setFlag(stage.done(), false);
        }
    }
}

bool Progress::isDone(StageId stage) const {
    // `at()` throws for a stage whose record was never opened.
    return handles_.at(stage.recordHandle())->read(stage.done()) == true;
}

bool Progress::noteIfDone(StageId stage) {
    if (!isDone(stage)) return false;
    root_.setFlag(stage.done(), true);
    return true;
}

bool Progress::call(const std::string& function) {
    for (int episode = 1; episode <= episodeCount; ++episode) {
        if (function == resetFunction(episode)) {
            reset(episode);
            return true;
        }
        for (const StageId stage : stagesOf(episode)) {
            if (function != stage.saveFunction()) continue;
            write(stage, true);
            return true;
        }
    }
    return false;
}

void Progress::write(StageId stage, bool done) {
    // Goes through the store and not `handles_`, so it does not depend on `open()` having run.
    Record& record = store_.open(stage.record());
    record.write(stage.done(), done);
    record.flush();
}

void Progress::reset(int episode) {
    for (const StageId stage : stagesOf(episode)) {
        write(stage, false);
        // A mirror left true would keep the last stage open with nothing won, or shut for good.
        root_.setFlag(stage.done(), false);
    }
}

}  // namespace chinup
