#pragma once

#include <map>
#include <string>

#include "root/episodes.h"
#include "runtime/clip.h"

namespace chinup {

class Record;
class RecordStore;

/// Which stages are done: one stored record for each, and its mirror among the root's flags.
class Progress {
public:
    Progress(RecordStore& store, Clip root) : store_(store), root_(std::move(root)) {}

    /// Opens every record and lowers every mirror.
    void open();
    bool isDone(StageId stage) const;
    /// As isDone(), and raises the stage's mirror if so. The menus unlock by the mirrors.
    bool noteIfDone(StageId stage);

    /// Runs a save function (`save1` to `twk05save16`) or a reset function (`destroysaves` to
    /// `destroysaves5`). False if there is none of that name.
    bool call(const std::string& function);

private:
    void write(StageId stage, bool done);
    void reset(int episode);

    RecordStore& store_;
    Clip root_;
    std::map<std::string, Record*> handles_;
};

}  // namespace chinup
