/*
 * Runs the game on a temporary store and checks it after every step. Launches, ticks and pointer
 * events all pass through perform, which hands the work to the observer if there is one and then
 * looks for mistakes. The folder lasts as long as the session while each launch replaces the run,
 * so saved records survive a relaunch but sounds heard and flush counts start afresh.
 */
#include "playtest/session.h"

#include <cstdlib>

#include "chinup.h"
#include "inventory/items.h"
#include "render/svg_drawing.h"

namespace chinup {

namespace fs = std::filesystem;

fs::path contentFolder() { return CHINUP_SOURCE_DIR "/content"; }

std::unique_ptr<Library> openBuiltLibrary() {
    return std::make_unique<Library>(contentFolder(), CHINUP_DATA_DIR "/sounds", makeSvgDrawing);
}

Record& CountingStore::open(const std::string& name) {
    // The lookup inserts a null entry for a new name, which the next line fills. Later calls
    // return the same wrapper, so its count goes on.
    std::unique_ptr<CountingRecord>& record = records_[name];
    if (!record) record = std::make_unique<CountingRecord>(files_.open(name));
    return *record;
}

int CountingStore::flushes(const std::string& name) const {
    const auto found = records_.find(name);
    return found == records_.end() ? 0 : found->second->flushes;
}

// The game is given references to witness and store, so the struct must declare it after them: it
// is then built last and destroyed first.
Session::Run::Run(Library& library, const fs::path& folder)
    : store(folder), game(library.load("root.svg"), {witness, store, witness}) {}

Session::Session(Library& library, Observer observer) : library_(library), observer_(std::move(observer)) {
    std::string pattern = fs::temp_directory_path() / "chinup-playtest-XXXXXX";
    // mkdtemp replaces the six X's in place, so the pattern becomes the real path.
    if (!mkdtemp(pattern.data())) throw Failure("cannot make a folder for the store");
    folder_ = pattern;
}

Session::~Session() {
    // Taking an error code keeps remove_all from throwing file system errors out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void Session::give(const std::string& name, bool value) {
    // Writes through a store of its own, so this flush is not counted among the run's writes. For
    // a record "a" the field is "adone".
    FileStore store(folder_);
    Record& record = store.open(name);
    record.write(name + "done", value);
    record.flush();
}

std::optional<bool> Session::stored(const std::string& name) const {
    return FileStore(folder_).open(name).read(name + "done");
}

Session::Run& Session::run() {
    if (!run_) throw Failure("expected a running game, found none launched");
    return *run_;
}

void Session::launch() {
    // The old run goes first, so two games never have the folder open at once.
    run_.reset();
    perform(Moment::Launch, [&] {
        run_ = std::make_unique<Run>(library_, folder_);
        // Looking for mistakes reads scenes that the game would not, which would spoil a timing.
        if (!observer_)
            run_->game.player().onMistake([this](const std::string& what) { mistakes_.push_back(what); });
        buildGame(run_->game);
        run_->game.start();
    });
}

void Session::tick() {
    perform(Moment::Tick, [&] { game().player().tick(); });
}
void Session::move(Point position) {
    perform(Moment::Pointer, [&] { game().player().movePointer(position); });
}
void Session::press() {
    perform(Moment::Pointer, [&] { game().player().pressPointer(); });
}
void Session::release() {
    perform(Moment::Pointer, [&] { game().player().releasePointer(); });
}

// An observer must call work itself, or the step does not happen. The check comes after it
// returns, so its cost stays out of a timing taken there.
void Session::perform(Moment moment, const std::function<void()>& work) {
    if (observer_)
        observer_(*this, moment, work);
    else
        work();
    checkForMistakes();
}

void Session::checkForMistakes() {
    // The whole list is walked after each step, but insert reports true only for a new name, so
    // the library is asked once per sound in a session.
    for (const std::string& asset : witness().heard)
        if (knownSounds_.insert(asset).second && !library_.hasSound(asset))
            mistakes_.push_back("there is no sound " + asset);

    // A slot that shows its item lifted while the cursor does not have it has lost the item for good.
    const Clip root = game().root();
    // An item clip object_key in the lifted frame needs the root flag object_keyup to be true.
    for (const Clip& clip : root.children()) {
        if (clip.currentFrame() == SlotFrame::lifted && clip.name().starts_with("object_") &&
            root.flag(clip.name() + "up") != true)
            mistakes_.push_back(clip.name() + " is lifted but not on the cursor");
    }
    // Only the first mistake is named. The list is never emptied, so once one is found, every
    // later step fails too.
    if (!mistakes_.empty()) throw Failure("expected no mistake, found that " + mistakes_.front());
}

}  // namespace chinup
