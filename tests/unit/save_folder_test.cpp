// Where progress is kept, by the values that the environment gives.
#include <gtest/gtest.h>

#include "platform/folders.h"

namespace chinup {
namespace {

TEST(SaveFolder, FollowsAFullDataHomeAndOtherwiseTheHomeFolder) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {"/data", "/home/ann", "/data/chinup"},
        {"/data/", nullptr, "/data/chinup"},
        {nullptr, "/home/ann", "/home/ann/.local/share/chinup"},
        // An empty or relative value is no folder: the game would save at the top of the disk, or
        // wherever it was started from.
        {"", "/home/ann", "/home/ann/.local/share/chinup"},
        {"data", "/home/ann", "/home/ann/.local/share/chinup"},
        {"./data", "/home/ann", "/home/ann/.local/share/chinup"},
        {"", "", ""},
        {"data", "ann", ""},
        {nullptr, nullptr, ""},
    };
    for (const auto& [dataHome, home, folder] : cases)
        EXPECT_EQ(saveFolderFrom(dataHome, home), std::filesystem::path(folder))
            << (dataHome ? dataHome : "unset") << ", " << (home ? home : "unset");
}

}  // namespace
}  // namespace chinup
