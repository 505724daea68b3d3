// What the game asks of the device it runs on. The window, playtest and the unit tests each bring
// their own. None of these calls fails or throws: the game plays on whatever the device does.
#pragma once

#include <optional>
#include <string>

namespace chinup {

class Audio {
public:
    virtual ~Audio() = default;
    /// Starts one more playback of a sound, heard `times` in a row. Playbacks overlap freely.
    virtual void play(const std::string& asset, int times) = 0;
    virtual void stopAll() = 0;
    /// From 0 to 1, for what is playing and for what starts later.
    virtual void setVolume(double volume) = 0;
};

/// Named boolean fields that outlive the run once they are flushed.
class Record {
public:
    virtual ~Record() = default;
    virtual std::optional<bool> read(const std::string& field) const = 0;
    virtual void write(const std::string& field, bool value) = 0;
    virtual void flush() = 0;
};

class RecordStore {
public:
    virtual ~RecordStore() = default;
    /// The same name gives the same record for as long as the store lives. Opening writes nothing.
    virtual Record& open(const std::string& name) = 0;
};

class Host {
public:
    virtual ~Host() = default;
    virtual void openLink(const std::string& address) = 0;
    /// Shows the system's pointer and keeps any context menu away.
    virtual void showPointer() = 0;
    virtual void exit() = 0;
};

struct Services {
    Audio& audio;
    RecordStore& records;
    Host& host;
};

}  // namespace chinup
