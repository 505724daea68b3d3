#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/file_store.h"
#include "root/game.h"
#include "scene/library.h"

namespace chinup {

/// A line of a script did not hold.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::filesystem::path contentFolder();

/// The real content and sounds, as built beside the tools.
std::unique_ptr<Library> openBuiltLibrary();

/// Stands in for the sound card and the desktop, and notes what they are asked.
struct Witness : Audio, Host {
    void play(const std::string& asset, int) override { heard.push_back(asset), unstopped.insert(asset); }
    void stopAll() override { unstopped.clear(); }
    void setVolume(double value) override { volume = value; }
    void openLink(const std::string& address) override { opened.push_back(address); }
    void showPointer() override {}
    void exit() override { exited = true; }

    std::vector<std::string> heard;
    std::set<std::string> unstopped;
    std::vector<std::string> opened;
    double volume = 1;
    bool exited = false;
};

/// The store on disk, noting how often each record is written in a run: a stage that saves twice
/// for one win is caught by this.
class CountingStore : public RecordStore {
public:
    explicit CountingStore(const std::filesystem::path& folder) : files_(folder) {}

    Record& open(const std::string& name) override;
    int flushes(const std::string& name) const;

private:
    class CountingRecord : public Record {
    public:
        explicit CountingRecord(Record& inner) : inner_(inner) {}

        std::optional<bool> read(const std::string& field) const override { return inner_.read(field); }
        void write(const std::string& field, bool value) override { inner_.write(field, value); }
        void flush() override {
            inner_.flush();
            ++flushes;
        }

        int flushes = 0;

    private:
        Record& inner_;
    };

    FileStore files_;
    std::map<std::string, std::unique_ptr<CountingRecord>> records_;
};

/// One player's machine: a store in a fresh folder, on which the game is launched and played.
class Session {
public:
    /// The benchmark times the game through this. `work` is a launch, a pointer event or a tick.
    enum class Moment { Launch, Pointer, Tick };
    using Observer = std::function<void(Session&, Moment, const std::function<void()>& work)>;

    Session(Library& library, Observer observer);
    ~Session();

    void give(const std::string& record, bool value);
    /// As a new run would find it.
    std::optional<bool> stored(const std::string& record) const;
    /// How many times this run has written the record.
    int writes(const std::string& record) { return run().store.flushes(record); }

    void launch();
    bool launched() const { return run_ != nullptr; }
    Game& game() { return run().game; }
    Witness& witness() { return run().witness; }

    void tick();
    void move(Point position);
    void press();
    void release();

    /// Set while `menu` or `enter` is on its way through the menus.
    bool travelling = false;

private:
    struct Run {
        Run(Library& library, const std::filesystem::path& folder);
        Witness witness;
        CountingStore store;
        Game game;
    };

    Run& run();
    void perform(Moment moment, const std::function<void()>& work);
    void checkForMistakes();

    Library& library_;
    Observer observer_;
    std::filesystem::path folder_;
    std::unique_ptr<Run> run_;
    std::vector<std::string> mistakes_;
    std::set<std::string> knownSounds_;
};

}  // namespace chinup
