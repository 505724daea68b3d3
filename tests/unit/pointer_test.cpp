// What the pointer meets, and who hears of it.
#include "fixture.h"
#include "runtime/display_list.h"

namespace chinup {
namespace {

using enum PointerEvent;

class PointerTest : public ContentFixture {
protected:
    /// Notes `press:a` when `a` hears a press.
    void watch(const std::string& path, std::initializer_list<PointerEvent> events) {
        // Static because noting() copies the finished word, while the verbs never change.
        static const std::map<PointerEvent, std::string> verbs{{Press, "press:"},
                                                               {Release, "release:"},
                                                               {Click, "click:"},
                                                               {RollOver, "over:"},
                                                               {RollOut, "out:"}};
        // The path is looked up now, so the clip must be on the current frame. The note uses just
        // its own name: "panel.left" is noted as "left".
        const Clip clip = player->root()[path];
        for (const PointerEvent event : events)
            clip.listen(event, "watch", noting(verbs.at(event) + clip.name()));
    }
    // Moves, presses and releases without a tick between, so whatever the listeners change must
    // count at once. Returns what was noted and empties the log.
    std::string drag(Point from, Point to) {
        player->movePointer(from);
        player->pressPointer();
        player->movePointer(to);
        player->releasePointer();
        return takeNotes();
    }
};

const std::string panel = R"(<g t:name="panel" t:on="1">
                               <rect t:name="left" width="100" height="100"/>
                               <rect t:name="right" x="100" width="100" height="100"/>
                             </g>)";
const std::string twoStills = R"(t:frames="2" t:stop="all")";
// The left square covers x from 0 to 100 and the right one from 100 to 200; -5 lies outside both.
constexpr Point onLeft{50, 50}, onRight{150, 50}, offStage{-5, 50};

TEST_F(PointerTest, TheTopmostPaintOrHitAreaTakesIt) {
    const std::string square = R"( width="100" height="100"/>)";
    // Each case has a point that meets the top clip and one that falls through. The disc of radius
    // 50 holds (50,5), 45 from its centre, but not (8,8), about 59 away. The ring is painted from
    // 35 to 45, so its middle is open. The clipped square is met at (20,20), 28 from the corner,
    // and missed at (45,45), 64 away and outside the hole of 50. In the last three, a clip that
    // lets the pointer through, one of opacity 0 and one not yet on its frame take nothing.
    const struct {
        std::string top;
        Point taken, missed;
    } cases[] = {
        {R"(<circle cx="50" cy="50" r="50"/>)", {50, 5}, {8, 8}},
        {R"(<circle cx="50" cy="50" r="40" fill="none" stroke="red" stroke-width="10"/>)",
         {50, 10},
         {50, 50}},
        {R"(<path t:hit="" d="M0 0h100L0 100z"/>)", {40, 40}, {60, 60}},
        {R"x(<rect transform="translate(100 0) rotate(45)")x" + square, {100, 130}, {160, 10}},
        {R"(<rect t:keys="1 x 100 sy .5")" + square, {150, 40}, {150, 60}},
        {R"x(<clipPath id="hole"><circle r="50"/></clipPath>
             <g clip-path="url(#hole)"><rect t:keys="1 x 10")x" +
             square + "</g>",
         {20, 20},
         {45, 45}},
        {R"(<rect x="100")" + square + R"(<g t:through=""><rect t:name="inner")" + square + "</g>", onRight,
         onLeft},
        {R"(<rect x="100")" + square + R"(<rect t:keys="1 opacity 0")" + square, onRight, onLeft},
        {R"(<rect x="100")" + square + R"(<rect t:on="2" t:hit="")" + square, onRight, onLeft},
    };
    for (const auto& [top, taken, missed] : cases) {
        load(R"(<rect t:name="under" width="300" height="300"/> <g t:name="top" t:frames="2">)" + top +
             "</g>")
            .start();
        // Asks the display list directly, without a tick, so hiding the clip or letting the
        // pointer through has to show at once.
        const auto nameAt = [&](Point p) { return player->displayList().clipAt(p).name(); };
        EXPECT_EQ(nameAt(taken), "top") << top;
        EXPECT_EQ(nameAt(missed), "under") << top;
        player->root()["top"].setVisible(false);
        EXPECT_EQ(nameAt(taken), "under") << top;
        player->root()["top"].setVisible(true);
        player->root()["top"].letPointerThrough();
        EXPECT_EQ(nameAt(taken), "under") << top;
    }
}

TEST_F(PointerTest, ALargeDrawingKeepsItsOutlineEverywhere) {
    // Dots 40 apart over more than the stage, from above and left of it: enough markup that the
    // drawing is read in pieces, and the pointer meets it in many squares, some left of its origin.
    std::string dots;
    // 23 rows of 37 make 851 dots. The group is moved by 150, so the centres lie at -100, -60,
    // -20, 20 and so on in both directions.
    for (int y = -250; y < 670; y += 40)
        for (int x = -250; x < 1230; x += 40)
            dots += "<circle cx='" + std::to_string(x) + "' cy='" + std::to_string(y) + "' r='9'/>";
    load(R"x(<rect t:name="under" width="1280" height="720"/>
             <g t:name="dots" t:frames="2" transform="translate(150 150)">)x" +
         dots + "</g>")
        .start();
    const auto nameAt = [&](Point p) { return player->displayList().clipAt(p).name(); };
    // Four centres and two points a little off one: (14,16) is about 7 from (20,20), inside the
    // radius of 9.
    for (const Point centre : {Point{20, 20}, {140, 140}, {1260, 700}, {620, 380}, {14, 16}, {254, 258}})
        EXPECT_EQ(nameAt(centre), "dots") << centre.x << ' ' << centre.y;
    // Points between dots. (640,400) is about 28 from the nearest centres, and even (128,128) is
    // 17 from (140,140).
    for (const Point gap : {Point{0, 0}, {128, 128}, {1240, 680}, {640, 400}})
        EXPECT_EQ(nameAt(gap), "under") << gap.x << ' ' << gap.y;
}

TEST_F(PointerTest, EventsRiseToTheDisplayAndAClickNeedsBothEnds) {
    load(panel).start();
    watch("panel.left", {Press, Release, Click});
    watch("panel.left", {Press});  // Already there.
    watch("panel.right", {Release, Click});
    watch("panel", {Press, Click});
    // The display hears each release, also one that happens off the stage.
    player->listen(Release, "watch", noting("display"));
    // A release goes from the clip up to the display before the click starts. With the ends on two
    // siblings, the click goes to what holds both, the panel, and skips the squares. If either end
    // is off the stage there is no click at all.
    EXPECT_EQ(drag(onLeft, onLeft), "press:left press:panel release:left display click:left click:panel");
    EXPECT_EQ(drag(onLeft, onRight), "press:left press:panel release:right display click:panel");
    EXPECT_EQ(drag(onLeft, offStage), "press:left press:panel display");
    EXPECT_EQ(drag(offStage, onLeft), "release:left display");
}

TEST_F(PointerTest, RollingFollowsThePointerAndTheScene) {
    // The panel moves from x 0 to 200 over three frames, so it is at 100 on frame 2. The scene
    // waits on frame 1 until it is told to play.
    load(R"(<g t:name="scene" t:frames="3" t:stop="1 3"> <g t:keys="1 x 0; 3 x 200 linear">)" +
         std::string(R"(<g t:name="panel"><rect t:name="left" width="100" height="100"/>
                        <rect t:name="right" x="100" width="100" height="100"/></g></g></g>)"))
        .start();
    for (const char* path : {"scene.panel", "scene.panel.left", "scene.panel.right"})
        watch(path, {RollOver, RollOut});
    player->root()["scene.panel"].showHandCursor();

    player->movePointer(onRight);
    EXPECT_EQ(takeNotes(), "over:panel over:right");
    EXPECT_TRUE(player->handCursor());
    // Leaving the stage rolls out from the inner clip to the outer, the reverse of rolling over.
    player->pointerLeft();
    player->tick();
    EXPECT_EQ(takeNotes(), "out:right out:panel");

    player->movePointer(onRight);
    // Throws away the notes of rolling over again, which were checked above.
    takeNotes();
    player->root()["scene"].play();
    player->tick();
    // The pointer rests at 150 while the panel moves to 100, which brings the left square beneath
    // it. The panel itself is never left, so it hears nothing. One tick later it starts at 200 and
    // both are rolled out.
    EXPECT_EQ(takeNotes(), "out:right over:left");
    player->tick();
    EXPECT_EQ(takeNotes(), "out:left out:panel");
    EXPECT_FALSE(player->handCursor());
}

TEST_F(PointerTest, AListenerMayRemoveItsClipAndTheDisplayStillHears) {
    load(panel, twoStills).start();
    // The next frame has no panel, so the clip is gone while its release is still being passed on.
    // Its other listener, its parent and the click must stay silent; the display is not part of it
    // and still hears.
    player->root()["panel.left"].listen(Release, "leave", [&] { player->root().nextFrame(), note("left"); });
    watch("panel.left", {Release, Click, RollOut});
    watch("panel", {Release});
    player->listen(Release, "watch", noting("display"));
    EXPECT_EQ(drag(onLeft, onLeft), "left display");
}

// A finger rolls over and presses in one go, with no tick between.
TEST_F(PointerTest, APressMeetsWhatRollingOverHasJustShown) {
    load(R"(<g t:name="button" t:frames="2" t:stop="all"> <rect t:on="1" width="100" height="100"/>
              <rect t:name="lit" t:on="2" width="100" height="100"/> </g>)")
        .start();
    const Clip button = player->root()["button"];
    // The frame has to change first, because the lit square can be watched only once it is there.
    // The press that follows in the same drag must meet this new square and not the one found when
    // the pointer moved.
    button.listen(RollOver, "light", [&] { button.nextFrame(), watch("button.lit", {Press}); });
    EXPECT_EQ(drag(onLeft, onLeft), "press:lit");
}

}  // namespace
}  // namespace chinup
