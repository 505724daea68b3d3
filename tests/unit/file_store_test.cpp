/*
 * Saves small yes-or-no records through FileStore in a temporary folder and reads them back with a
 * new store, as the next run of the game would. A hook passed to the store is called with each
 * step of a save; it answers true to make the step fail, or kills the process there. After either,
 * a record must hold its whole old value or its whole new one. Damaged files, leftovers of killed
 * writes and a folder that cannot be made are tried as well.
 */
#include "platform/file_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <set>

namespace chinup {
namespace {

namespace fs = std::filesystem;
using Step = FileStore::Step;

// In the order of a save. The tests below compare steps with > and count on the enum having this
// order too.
constexpr Step steps[] = {Step::MakeFolder, Step::CreateTemporary, Step::Write,
                          Step::Sync,       Step::Rename,          Step::SyncFolder};

// Opens the record twice on purpose: the flush must find what was written through the other
// opening.
void save(FileStore& store, const std::string& name, bool value) {
    store.open(name).write("done", value);
    store.open(name).flush();
}

class FileStoreTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so the pattern holds the real name afterwards. The
        // store gets a folder three levels deeper that does not exist, and has to make the whole
        // path.
        std::string pattern = fs::temp_directory_path() / "chinup-store-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern.data()));
        home_ = pattern;
        folder_ = home_ / "not" / "yet" / "made";
    }
    void TearDown() override { fs::remove_all(home_); }

    // The store is destroyed on return, so nothing but the disk carries the value on.
    void saveInEarlierRun(const std::string& name, bool value) {
        FileStore store(folder_);
        save(store, name, value);
    }
    std::optional<bool> readInNextRun(const std::string& name) {
        return FileStore(folder_).open(name).read("done");
    }

    fs::path home_;
    fs::path folder_;
};

TEST_F(FileStoreTest, OpeningsShareARecordAndOnlyAFlushReachesTheDisk) {
    FileStore store(folder_);
    Record& handle = store.open("won");
    EXPECT_EQ(handle.read("done"), std::nullopt);
    store.open("won").write("done", true);
    EXPECT_EQ(handle.read("done"), true);
    // Neither the write nor the opening may have made even the first missing folder.
    EXPECT_TRUE(fs::is_empty(home_));

    handle.flush();
    save(store, "reset", false);
    EXPECT_EQ(readInNextRun("won"), true);
    EXPECT_EQ(readInNextRun("reset"), false);
}

TEST_F(FileStoreTest, AFailedStepLeavesAWholeValueAndNoLitter) {
    for (Step failing : steps) {
        SCOPED_TRACE(static_cast<int>(failing));
        // Puts the old value back in each round, since the round before may have saved the new
        // one. It also makes the folder, so the failing step meets a file that is already there.
        saveInEarlierRun("stage", false);
        FileStore store(folder_, [&](Step step) { return step == failing; });
        save(store, "stage", true);
        // The running game keeps the new value although the disk may not have it.
        EXPECT_EQ(store.open("stage").read("done"), true);
        // Renaming is what puts the new value in place. Only SyncFolder comes later, so a failure
        // there still leaves true on disk, and a failure at any other step leaves false.
        EXPECT_EQ(readInNextRun("stage"), failing > Step::Rename);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), 1);
    }
}

TEST_F(FileStoreTest, AKillAtAnyStepLeavesAWholeValue) {
    for (Step fatal : steps) {
        SCOPED_TRACE(static_cast<int>(fatal));
        saveInEarlierRun("stage", false);
        // SIGKILL ends the process inside raise, so the value of the expression no longer matters
        // at the fatal step.
        FileStore store(folder_, [&](Step step) { return step == fatal && std::raise(SIGKILL); });
        // The save runs in a child process. The test itself lives on and reads what the child left
        // on the disk.
        EXPECT_EXIT(save(store, "stage", true), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(readInNextRun("stage"), fatal > Step::Rename);
    }
}

TEST_F(FileStoreTest, WhatKilledWritesLeftIsClearedAwayAtTheNextStart) {
    saveInEarlierRun("stage", true);
    // The steps at which a temporary file exists and is not yet renamed. Each kill leaves one,
    // which gives the three extra names counted below.
    for (Step fatal : {Step::Write, Step::Sync, Step::Rename}) {
        FileStore store(folder_, [&](Step step) { return step == fatal && std::raise(SIGKILL); });
        EXPECT_EXIT(save(store, "stage", false), testing::KilledBySignal(SIGKILL), "");
    }
    // Only files with names of exactly that shape are the store's own, and only where it keeps its records.
    const std::set<std::string> others = {"stage",      "notes.abc1234", "stage.abc12", "stage.abc-12",
                                          "a.b.abc123", ".abc123",       "x.abc123",    "y.abc123"};
    for (const char* name : {"notes.abc1234", "stage.abc12", "stage.abc-12", "a.b.abc123", ".abc123"})
        std::ofstream(folder_ / name) << "end\n";
    fs::create_directories(folder_ / "x.abc123" / "stage.abc123");
    std::ofstream(home_ / "elsewhere") << "end\n";
    fs::create_symlink(home_ / "elsewhere", folder_ / "y.abc123");
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
        names.insert(entry.path().filename());
        // Makes the leftovers two hours old. Age is what tells them from the fresh file made
        // below, which has a name of the same shape and must stay.
        fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::hours(2));
    }
    ASSERT_EQ(names.size(), others.size() + 3);
    // One that is being written by another game that runs at the same time.
    std::ofstream(folder_ / "stage.Zz09aA") << "end\n";

    // Opening the store is enough to clear the folder; nothing is saved or read before the names
    // are listed again.
    FileStore store(folder_);
    names.clear();
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
        names.insert(entry.path().filename());
    std::set<std::string> expected = others;
    expected.insert("stage.Zz09aA");
    EXPECT_EQ(names, expected);
    EXPECT_EQ(store.open("stage").read("done"), true);
    EXPECT_TRUE(fs::exists(home_ / "elsewhere"));
}

TEST_F(FileStoreTest, ADamagedFileReadsAsAbsentAndHarmsNoOther) {
    saveInEarlierRun("sound", true);
    std::string whole;
    // The text holds no null character, so reading up to one takes the whole file.
    std::getline(std::ifstream(folder_ / "sound"), whole, '\0');

    std::string oversized;
    for (int i = 1000; i < 2000; ++i) oversized += std::to_string(i) + " true\n";
    // A thousand lines of 10 bytes ahead of a good record, one byte too many, a word that is no
    // truth value but with a proper end, and zeros of the right length. The loop adds every
    // shorter beginning, from empty to one byte short.
    std::vector<std::string> damages = {oversized + whole, whole + "x", "done maybe\nend\n",
                                        std::string(whole.size(), '\0')};
    for (std::size_t length = 0; length < whole.size(); ++length) damages.push_back(whole.substr(0, length));

    for (const std::string& damage : damages) {
        std::ofstream(folder_ / "damaged") << damage;
        EXPECT_EQ(readInNextRun("damaged"), std::nullopt) << damage.substr(0, 40);
    }
    EXPECT_EQ(readInNextRun("sound"), true);
    // A damaged file must not block its name: saving over it works as usual.
    saveInEarlierRun("damaged", true);
    EXPECT_EQ(readInNextRun("damaged"), true);
}

TEST_F(FileStoreTest, WithNowhereToSaveItPlaysOnAndSaysSoOnce) {
    // A plain file takes the place of the first folder on the path, so making the others fails.
    std::ofstream(home_ / "not") << "a file where the folder should be";
    const std::pair<fs::path, std::string> cases[] = {{folder_, "(Not a directory)"}, {{}, "no home folder"}};
    for (const auto& [folder, cause] : cases) {
        FileStore store(folder);
        testing::internal::CaptureStderr();
        save(store, "first", true);
        save(store, "second", true);
        const std::string warning = testing::internal::GetCapturedStderr();
        // Two saves fail but one line is printed.
        EXPECT_EQ(std::ranges::count(warning, '\n'), 1);
        EXPECT_PRED_FORMAT2(testing::IsSubstring, cause, warning);
        EXPECT_EQ(store.open("second").read("done"), true);
    }
}

}  // namespace
}  // namespace chinup
