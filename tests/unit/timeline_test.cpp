// The order in which things happen to clips, and how long clips live.
#include <cmath>

#include "fixture.h"
#include "runtime/display_list.h"

namespace chinup {
namespace {

// Scripts and handlers leave words in one shared list of notes, and the tests compare the whole
// list as a string, so a missing, extra or misplaced run shows up alike.
class TimelineTest : public ContentFixture {
protected:
    /// Notes `a3` whenever the script of frame 3 of class `a` runs.
    void watch(std::initializer_list<std::string> classes) {
        // Frames beyond 9 would go unnoted. Scripts of one frame run in the order they were added,
        // so a test that calls this before on sees the frame's note ahead of those of its own
        // script.
        for (const std::string& name : classes)
            for (int frame = 1; frame <= 9; ++frame)
                on(name, frame, [note = noting(name + std::to_string(frame))](auto&) { note(); });
    }
    void on(const std::string& className, const Frame& frame, std::function<void(const Clip&)> script) {
        player->addScript(className, frame, std::move(script));
    }
    /// Starts, and forgets the first scripts.
    void start() {
        player->start();
        takeNotes();
    }
    std::string tick(int times = 1) {
        while (times-- > 0) player->tick();
        // Returns everything noted since the last take, including what direct jumps noted before
        // these ticks.
        return takeNotes();
    }
    // Looks the clip up anew at each call, so it finds whichever clip is placed there now; dots in
    // the path lead to nested clips.
    Clip clip(const std::string& path) const { return player->root()[path]; }
};

const std::string twoClips = R"(<g t:name="a" t:class="a" t:frames="5" t:labels="late=4"/>
                                <g t:name="b" t:class="b" t:frames="5"/>)";

TEST_F(TimelineTest, ATickAdvancesThenRunsHandlersThenScriptsInDrawingOrder) {
    load(R"(<g t:name="a" t:class="a" t:frames="5"> <g t:class="inner" t:frames="5"/> </g>
            <g t:class="b" t:frames="5"/>)",
         R"(t:frames="5")");
    // Registered in another order than the expected one, so that only the drawing order can
    // explain the result.
    watch({"b", "inner", "a", "root"});
    player->addTickHandler("z", [&] { note("sees" + std::to_string(clip("a").currentFrame())); });
    player->addTickHandler("y", noting("second"));
    // A second handler under a name already in use is ignored: the first one stays, in its old
    // place, and this word is never noted.
    player->addTickHandler("z", noting("again"));
    player->start();
    EXPECT_EQ(takeNotes(), "root1 a1 inner1 b1");
    EXPECT_EQ(tick(), "sees2 second root2 a2 inner2 b2");
}

// A handler removed before its turn does not run in that tick, and one added during a tick waits
// for the next and goes to the end.
TEST_F(TimelineTest, AHandlerMayChangeTheHandlers) {
    load("");
    player->addTickHandler("once", [&] {
        player->removeTickHandler("once");
        player->removeTickHandler("doomed");
        player->addTickHandler("new", noting("new"));
        note("once");
    });
    player->addTickHandler("doomed", noting("doomed"));
    player->addTickHandler("kept", noting("kept"));
    start();
    EXPECT_EQ(tick(), "once kept");
    EXPECT_EQ(tick(), "kept new");
}

TEST_F(TimelineTest, WhatIsMadeSentOrStartedInATickFirstAdvancesInTheNext) {
    load(twoClips + R"(<g t:class="new" t:on="2-" t:frames="5"/>)", R"(t:frames="5")");
    watch({"a", "b", "new"});
    // In the first tick a has advanced to 2 when this runs. The jump to frame 4 drops the waiting
    // a2 and notes a4 at once, while b, stopped when the tick began, moves only in the next.
    on("root", 2, [&](auto&) { clip("a").gotoAndPlay("late"), clip("b").play(); });
    start();
    clip("b").stop();
    EXPECT_EQ(tick(), "a4 new1");
    EXPECT_EQ(tick(), "a5 b2 new2");
}

TEST_F(TimelineTest, AWaitingScriptIsDroppedOnlyIfItsClipLeavesTheFrame) {
    load(twoClips + R"(<g t:class="doomed" t:on="1-2" t:frames="5"/>)", R"(t:frames="5")");
    watch({"a", "b", "doomed"});
    // Handlers run while the scripts of frame 2 still wait. Here a leaves the frame and loses its
    // script, b is sent to where it already is and keeps it, and the root's jump removes the third
    // clip together with its script. In the second tick the same orders change nothing.
    player->addTickHandler("meddle", [&] {
        clip("a").gotoAndStop(4);
        clip("b").gotoAndStop(2);
        player->root().gotoAndStop(3);
        note("handled");
    });
    start();
    EXPECT_EQ(tick(), "a4 handled b2");
    EXPECT_EQ(tick(), "handled");
}

TEST_F(TimelineTest, TheScriptOfTheFrameOverrulesTheJump) {
    load(twoClips);
    on("a", 3, [](const Clip& self) { self.stop(); });
    on("b", 2, [](const Clip& self) { self.play(); });
    start();
    // The jump sets the clip playing and then runs the script of frame 3, whose stop has the last
    // word. The step below leaves b stopped until its script plays it.
    clip("a").gotoAndPlay(3);
    clip("b").nextFrame();
    EXPECT_FALSE(clip("a").playing());
    EXPECT_TRUE(clip("b").playing());
}

TEST_F(TimelineTest, JumpsOfOthersNestAndOwnJumpsChain) {
    load(twoClips);
    watch({"a", "b"});
    // The clip's own jump to 4 waits until this script ends, but the jump of b runs at once,
    // inside it. That script's own jump to 5 is finished as well before control comes back here,
    // hence b5 ahead of a2-ends.
    on("a", 2, [&](const Clip& self) { self.gotoAndStop(4), clip("b").gotoAndStop(3), note("a2-ends"); });
    on("b", 3, [&](const Clip& self) { self.gotoAndStop(5), note("b3-ends"); });
    on("a", 4, [&](const Clip& self) { self.gotoAndStop(1), note("a4-ends"); });
    start();
    clip("a").gotoAndStop(2);
    EXPECT_EQ(takeNotes(), "a2 b3 b3-ends b5 a2-ends a4 a4-ends a1");
}

TEST_F(TimelineTest, ANewClipsOwnJumpAlsoWaitsForItsScriptToEnd) {
    load(R"(<g t:class="a" t:frames="5"> <g t:name="inner" t:class="inner" t:frames="2"/> </g>)");
    watch({"a", "inner"});
    // The order to inner makes its first script run at once, in the middle of this one, while the
    // jump to 3 waits for the end.
    on("a", 1, [&](const Clip& self) { self.gotoAndStop(3), self["inner"].play(), note("a1-ends"); });
    on("inner", 1, [](const Clip& self) { self.stop(); });
    player->start();
    EXPECT_EQ(takeNotes(), "a1 inner1 a1-ends a3");
}

TEST_F(TimelineTest, PlayWrapsAndStepsDoNot) {
    load(
        R"(<g t:name="a" t:class="a" t:frames="3"> <g t:name="inner" t:frames="9"/> </g> <g t:class="single"/>)");
    watch({"a", "single"});
    start();
    EXPECT_EQ(tick(4), "a2 a3 a1 a2");
    const Clip a = clip("a");
    // From frame 2 this goes to 3, stays there, goes back to 2 and 1, and stays there. The two
    // steps beyond the ends run no script, so three notes come from five calls.
    a.nextFrame(), a.nextFrame(), a.prevFrame(), a.prevFrame(), a.prevFrame();
    EXPECT_EQ(tick(2), "a3 a2 a1");
    // Four ticks bring inner to 5. It goes on for two more while its parent stands still, since
    // stepping a clip does not stop its children.
    EXPECT_EQ(clip("a.inner").currentFrame(), 7);
}

TEST_F(TimelineTest, TheContentStopsLoopsAndSoundsByItself) {
    // An empty file is enough: the test checks the names of the sounds heard, not what they play.
    std::ofstream(folder / "pop.wav");
    load(
        R"(<g t:name="a" t:class="a" t:frames="6" t:labels="idle=3" t:stop="2" t:goto="5>idle" t:sounds="4 pop"/>)");
    watch({"a"});
    start();
    EXPECT_EQ(tick(3), "a2");
    clip("a").play();
    // Four ticks give five notes, because reaching 5 runs its script and jumps to idle, frame 3,
    // within the same tick. Frame 4 is reached twice, hence two sounds.
    EXPECT_EQ(tick(4), "a3 a4 a5 a3 a4");
    EXPECT_EQ(witness.heard, std::vector<std::string>(2, "pop"));
}

TEST_F(TimelineTest, AScriptMayNameItsFrameByLabelAndKeepsItsPlaceInTheOrder) {
    load(twoClips);
    const auto noted = [&](const std::string& word) { return [this, word](auto&) { note(word); }; };
    on("a", 4, noted("first"));
    on("a", std::string("late"), noted("late"));
    on("a", 4, noted("third"));
    // A label that the class's timeline lacks is a mistake, found when the clip first runs a script.
    on("b", std::string("late"), noted("never"));
    player->onMistake([&](auto&) { note("mistake"); });
    // The handler for mistakes must be set by now, as the first script of b runs here and its
    // unknown label is reported. It is reported once: the later ticks add no further note.
    player->start();
    EXPECT_EQ(takeNotes(), "mistake");
    EXPECT_EQ(tick(3), "first late third");
    EXPECT_EQ(tick(5), "first late third");
}

TEST_F(TimelineTest, AnAbsentChildIsNoMistakeButAnImpossibleOrderIs) {
    write("screens/later.svg", R"(<g t:name="gathered"/>)", R"(t:on="2")");
    load(
        twoClips +
            R"(<g t:name="later" t:on="2"/> <t:gather from="screens"/> <g t:name="dizzy" t:frames="3" t:goto="2>3 3>2"/>)",
        R"(t:frames="2")");
    player->onMistake([&](auto&) { note("mistake"); });
    start();
    // Names that the content places in some other frame are known, so orders to them are silently
    // ignored while they are absent.
    clip("later.anything.deeper").play();
    clip("gathered").gotoAndStop("anywhere");
    EXPECT_EQ(takeNotes(), "");

    clip("misspelt").play();
    clip("a").gotoAndStop("misspelt");
    clip("a").gotoAndStop(6);
    // Frame 2 leads to 3 and 3 back to 2, so this jump could never come to rest. It is reported
    // instead of looping.
    clip("dizzy").gotoAndStop(2);
    EXPECT_EQ(takeNotes(), "mistake mistake mistake mistake");
    EXPECT_EQ(clip("a").currentFrame(), 1);
}

TEST_F(TimelineTest, AChildKeepsItsStateWhileItStaysPlaced) {
    load(R"(<g t:name="kid" t:on="1-2 4" t:frames="9"/> <g t:name="kid" t:class="other" t:on="3"/>)",
         R"(t:frames="4")");
    start();
    const Clip root = player->root();
    const Clip first = clip("kid");
    first.gotoAndStop(7);
    first.setFlag("kid", false);
    // The jump from 1 to 4 skips frame 3, and the tick wraps round to 1. The kid is placed in each
    // frame that the root actually stands in, so it stays the same clip.
    root.gotoAndPlay(4);
    tick();
    root.gotoAndStop(2);
    EXPECT_EQ(clip("kid").currentFrame(), 7);
    EXPECT_EQ(clip("kid").flag("kid"), false);
    // The flag belongs to the clip that it was set on, even though its name is also the name of
    // the root's child.
    EXPECT_EQ(root.flag("kid"), std::nullopt);

    root.gotoAndStop(3);
    EXPECT_EQ(clip("kid").className(), "other");
    // Frame 3 put another clip in the kid's place, so coming back makes a new one: the old handle
    // turns false, and the frame and the flag start afresh.
    root.gotoAndStop(2);
    EXPECT_FALSE(first);
    EXPECT_EQ(clip("kid").currentFrame(), 1);
    EXPECT_EQ(clip("kid").flag("kid"), std::nullopt);
}

TEST_F(TimelineTest, AnOrderToANewClipIsNotUndoneByItsFirstScript) {
    load(R"(<g t:on="2"> <g t:class="untouched"/> <g t:name="b" t:class="b"/>
              <g t:name="a" t:class="a"> <g t:name="inner" t:class="inner" t:frames="5"/> </g> </g>)",
         R"(t:frames="2")");
    watch({"untouched", "a", "b", "inner"});
    on("inner", 1, [](const Clip& self) { self.stop(); });
    on("b", 1, [](const Clip& self) { self.setFlag("open", false); });
    on("root", 2,
       [&](auto&) { clip("a.inner").play(), clip("b").setFlag("open", true), note("root2-ends"); });
    start();
    player->root().gotoAndStop(2);
    // An order to a newly placed clip first runs the waiting first scripts of the clip and its
    // parents, so those cannot undo the order. The untouched clip is first in drawing order but
    // received none, so it waits until the root's script ends.
    EXPECT_EQ(takeNotes(), "a1 inner1 b1 root2-ends untouched1");
    EXPECT_TRUE(clip("a.inner").playing());
    EXPECT_EQ(clip("b").flag("open"), true);
}

TEST_F(TimelineTest, AScriptMayRemoveItsOwnClipAndItsWholeScreen) {
    write(
        "screens/first.svg",
        R"(<g t:class="a" t:frames="5"> <g t:class="inner" t:frames="5"/> </g> <g t:class="b" t:frames="5"/>)",
        R"(t:on="1")");
    load(R"(<t:gather from="screens"/>)", R"(t:frames="2" t:stop="all")");
    watch({"a", "b", "inner"});
    on("a", 2, [&](const Clip& self) {
        // Moving the parent on takes this clip off the stage while its script runs. The script
        // finishes, but both of its own jumps lead nowhere, and the waiting scripts of inner and b
        // are dropped with their screen.
        self.gotoAndPlay(3), self.parent().nextFrame(), self.gotoAndPlay(4), note("a2-ends");
    });
    // The frame's further scripts belong to a clip that is gone: they would set flags and sound.
    on("a", 2, [&](const Clip&) { note("a2-more"); });
    start();
    EXPECT_EQ(tick(3), "a2 a2-ends");
}

TEST_F(TimelineTest, AClockStartsWhenItsElementComesOnShow) {
    // The keys make x equal to the frame of the element's own clock, from 1 to 4, so a position
    // read from the display list tells the time on that clock.
    const std::string runner = R"( t:keys="1 x 1; 4 x 4 linear" width="9" height="9"/>)";
    // The root stops at its third frame while the clocks run on. In the case with loops of 2 and
    // 3, the inner one is not restarted by the outer; with the group of 4, the element leaves in
    // the fourth frame and starts again at 1. The last case shows the frame of lead, which runs 1
    // 2 3 2 3, and so begins at 3.
    const struct {
        std::string content;
        const char* places;
    } cases[] = {
        {R"(<rect t:on="3" t:once="4")" + runner, "- - 1 2 3 4 4 4 4 4"},
        {R"(<rect t:loop="3+1")" + runner, "2 3 1 2 3 1 2 3 1 2"},
        {R"(<g t:loop="2"><rect t:loop="3")" + runner + "</g>", "1 2 3 1 2 3 1 2 3 1"},
        {R"(<g t:once="4"><rect t:on="3-" t:loop="3")" + runner + "</g>", "- - 1 2 3 1 2 3 1 2"},
        {R"(<g t:loop="4"><rect t:on="1-3" t:once="4")" + runner + "</g>", "1 2 3 - 1 2 3 - 1 2"},
        {R"(<g t:name="lead" t:frames="4" t:goto="4>2"/><g t:name="echo" t:on="3"><rect t:loop="4" t:follow="lead")" +
             runner + "</g>",
         "- - 3 2 3 2 3 2 3 2"},
    };
    for (const auto& [content, places] : cases) {
        load(content, R"(t:frames="3" t:stop="3")").start();
        // The position is noted before each tick, so the first of the ten readings is the state
        // right after the start. A dash stands for a frame with nothing on show.
        for (int frame = 0; frame < 10; ++frame, player->tick()) {
            const auto sprites = player->displayList().sprites;
            note(sprites.empty() ? "-" : std::to_string(std::lround(sprites[0].transform.x)));
        }
        EXPECT_EQ(takeNotes(), places) << content;
    }
}

}  // namespace
}  // namespace chinup
