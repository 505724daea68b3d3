// The shared words that stages are written in, on small scenes of their own.
#include "episodes/common/words.h"

#include "fixture.h"

namespace chinup {
namespace {

struct NoRecords : RecordStore {
    struct Nothing : Record {
        std::optional<bool> read(const std::string&) const override { return std::nullopt; }
        void write(const std::string&, bool) override {}
        void flush() override {}
    } nothing;
    Record& open(const std::string&) override { return nothing; }
};

class WordsTest : public ContentFixture {
protected:
    Game& make(const std::string& body) {
        write("root.svg", body, R"(t:frames="1")");
        game = std::make_unique<Game>(library->load("root.svg"), Services{witness, records, witness});
        return *game;
    }
    void start() {
        game->player().onMistake([this](const std::string& what) { note("mistake"), mistake = what; });
        game->start();
        game->root().setFlag("busy", false);
    }
    void tapAt(Point point) {
        game->player().movePointer(point);
        game->player().pressPointer();
        game->player().releasePointer();
    }
    void tick(int times) {
        while (times-- > 0) game->player().tick();
    }
    Clip clip(const std::string& name) const { return game->root()[name]; }

    NoRecords records;
    std::unique_ptr<Game> game;
    std::string mistake;
};

// A door with a face left on its open frame, and a dial whose face the content marks live.
const std::string doorAndDial = R"svg(
    <g t:class="door" t:name="door" t:frames="3"><rect t:name="playnowbutton" t:hit="" width="100" height="100"/></g>
    <g t:class="dial" t:name="dial" t:frames="3" transform="translate(200 0)">
      <rect t:name="playnowbutton" t:live="" t:hit="" width="100" height="100"/>
    </g>)svg";

TEST_F(WordsTest, AFaceUsedWhileItsClipRestsOnAnotherFrameIsAMistakeUnlessItIsLive) {
    Game& rules = make(doorAndDial);
    prop(rules, "door", "creak").frame(3, stop);
    prop(rules, "dial", "click").frame(3, stop);
    start();

    tapAt({50, 50});
    tick(1);
    tapAt({50, 50});  // While it swings, a press only plays it on.
    EXPECT_EQ(takeNotes(), "");
    tick(1);
    ASSERT_EQ(clip("door").currentFrame(), 3);
    tapAt({50, 50});
    EXPECT_EQ(takeNotes(), "mistake");
    EXPECT_EQ(mistake,
              "clip \"door\": the press area \"playnowbutton\" armed while it waited on frame 1 was used on "
              "frame 3");

    tapAt({250, 50});
    tick(2);
    tapAt({250, 50});
    EXPECT_EQ(takeNotes(), "");
    EXPECT_TRUE(clip("dial").playing());
}

TEST_F(WordsTest, ACounterReachesItsGoalOnceAndKeepsThatFlagToItself) {
    Game& rules = make(R"(<g t:class="tally" t:name="tally" t:frames="4"/>)");
    counter(rules, "tally", 2, [this](const Cue&) { note("goal"); });
    start();
    const Clip tally = clip("tally");
    tally.nextFrame(), tally.nextFrame();
    EXPECT_EQ(takeNotes(), "goal");
    // A find that lands with the last one pushes it past the goal, and it steps back.
    tally.nextFrame(), tally.prevFrame();
    EXPECT_EQ(takeNotes(), "");
    EXPECT_EQ(tally.flag("done"), true);
    EXPECT_EQ(game->root().flag("done"), std::nullopt);
}

}  // namespace
}  // namespace chinup
