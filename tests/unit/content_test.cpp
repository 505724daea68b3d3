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
    const auto shapeOfClass = library->checkEverything("root.svg");

    Session session(*library, {});
    session.launch();
    for (const auto& [className, lastScripted, labels] : session.game().player().scriptedClasses()) {
        if (className == "GameRoot") continue;
        // A class that is placed nowhere has no shape, and at() below would throw for it and end
        // the test before the other classes are compared.
        if (!shapeOfClass.contains(className)) {
            ADD_FAILURE() << className << " has scripts but is placed nowhere";
            continue;
        }
        const Library::ClassShape& shape = shapeOfClass.at(className);
        // Frames count from 1, so a class of 10 frames may have its last script on frame 10, while
        // one on frame 11 fails here.
        EXPECT_GE(shape.frames, lastScripted) << className;
        for (const std::string& label : labels)
            EXPECT_TRUE(shape.labels.contains(label))
                << className << " has a script for the missing label " << label;
    }
}

TEST(Content, TheCursorLabelsEveryItemOnItsFrame) {
    const auto library = openBuiltLibrary();
    const auto cursor = library->load("common/cursor.svg");
    for (const std::string_view name : itemNames) {
        const Item item = Item::named(name);
        // An assertion that ends the test, because at() on the next line throws when the label is
        // missing.
        ASSERT_TRUE(cursor->labels.contains(item.source())) << name;
        EXPECT_EQ(cursor->labels.at(item.source()), item.cursorFrame()) << name;
    }
}

}  // namespace
}  // namespace chinup
