// The few item pictures that do more than stand still.
#include <algorithm>

#include "fixture.h"
#include "inventory/items.h"

namespace chinup {
namespace {

/// The real bar and cursor, on a root that holds nothing else.
class ItemPictures : public ContentFixture {
protected:
    ItemPictures() {
        // The base class has already written a stylesheet, and copying without leave to overwrite
        // throws when the target exists.
        std::filesystem::remove(folder / "style.css");
        std::filesystem::copy(contentFolder(), folder, std::filesystem::copy_options::recursive);
        library = std::make_unique<Library>(folder, folder, makeSvgDrawing);  // reads the new stylesheet
        // Replaces the real root that was just copied. The body names three items for the bar, the
        // ones that these tests lift.
        write("root.svg",
              R"(<use href="common/bar.svg#bar" t:with="items=brushtotem metaldetector dynamitelit"/>
                             <use href="common/cursor.svg"/>)");
        game = std::make_unique<Game>(library->load("root.svg"), Services{witness, store, witness});
        addInventory(*game);
        game->start();
    }

    Clip cursor() const { return game->root()["inventory"]; }
    void drop() const { cursor().gotoAndStop(1); }
    void lift(const std::string& item) const { cursor().gotoAndStop(item); }

    // Runs the scripts of that many frames; zero or less does nothing.
    void tick(int ticks) const {
        while (ticks-- > 0) game->player().tick();
    }

    long timesHeard(const std::string& sound) const { return std::ranges::count(witness.heard, sound); }

    // Declared before the game, which is given a reference to it, and so destroyed after it.
    FileStore store{folder / "store"};
    std::unique_ptr<Game> game;
};

// Takes the first child of that class. Frames count from 1, so 0 stands for no such child.
int frameOfChild(const Clip& clip, const std::string& className) {
    for (const Clip& child : clip.children())
        if (child.className() == className) return child.currentFrame();
    return 0;
}

TEST_F(ItemPictures, TheBrushShowsItsLastPaintInTheBarAndOnTheCursor) {
    lift("object_brushtotem");
    EXPECT_EQ(frameOfChild(cursor(), "brushgraphic_380"), 1);

    // The colours match frames 2 to 5 in this order, frame 1 being the bare brush. The number
    // moves on only in the last check, after bar and cursor have both been compared with it.
    for (int frame = 2; const std::string paint : {"red", "blue", "green", "yellow"}) {
        game->root().setFlag("totembrush" + paint, true);
        drop();
        tick(10);
        EXPECT_EQ(frameOfChild(game->root()["object_brushtotem"], "brushtextg_2935"), frame) << paint;
        lift("object_brushtotem");
        tick(1);
        EXPECT_EQ(frameOfChild(cursor(), "brushgraphic_380"), frame++) << paint;
        // Cleared so that the next colour is the only flag set.
        game->root().setFlag("totembrush" + paint, false);
    }
}

TEST_F(ItemPictures, TheDetectorAndTheDynamiteSoundOnceATickAfterEachLift) {
    for (const auto& [item, sound] :
         {std::pair{"object_metaldetector", "midbeep"}, std::pair{"object_dynamitelit", "fuse"}}) {
        for (int lifts = 1; lifts <= 2; ++lifts) {
            lift(item);
            // The lift alone is silent, so the count is still that of the earlier lifts. The next
            // tick adds one, and neither ten more ticks of holding nor the drop may add another.
            EXPECT_EQ(timesHeard(sound), lifts - 1) << item;
            tick(1);
            EXPECT_EQ(timesHeard(sound), lifts) << item;
            tick(10);
            drop();
            tick(10);
            EXPECT_EQ(timesHeard(sound), lifts) << item;
        }
    }
}

}  // namespace
}  // namespace chinup
