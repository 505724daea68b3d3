// The real content against the real rules.
#include <gtest/gtest.h>

#include "chinup.h"
#include "inventory/items.h"
#include "playtest/session.h"
#include "runtime/timeline.h"

namespace chinup {
namespace {

TEST(Content, EveryDocumentLoadsAndEveryScriptHasItsFrame) {
    const auto library = openBuiltLibrary();
    const std::map<std::string, int> framesOfClass = library->checkEverything("root.svg");

    // Their pictures are drawn, but no stage places them until episodes 3 to 5.
    const std::set<std::string> notPlacedYet{"objectbushkey_2892", "brushtextg_2935"};
    Session session(*library, {});
    session.launch();
    for (const auto& [className, lastScripted] : session.game().player().scriptedClasses()) {
        if (className == "GameRoot" || notPlacedYet.contains(className)) continue;
        if (!framesOfClass.contains(className))
            ADD_FAILURE() << className << " has scripts but is placed nowhere";
        else
            EXPECT_GE(framesOfClass.at(className), lastScripted) << className;
    }
}

TEST(Content, TheCursorLabelsEveryItemOnItsFrame) {
    const auto library = openBuiltLibrary();
    const auto cursor = library->load("common/cursor.svg");
    for (const std::string_view name : itemNames) {
        const Item item = Item::named(name);
        ASSERT_TRUE(cursor->labels.contains(item.source())) << name;
        EXPECT_EQ(cursor->labels.at(item.source()), item.cursorFrame()) << name;
    }
}

}  // namespace
}  // namespace chinup
