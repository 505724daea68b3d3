/*
 * Moves a figure along one long timeline that stops at every corner. Four direction flags, of
 * which at most one is set, link the two halves: each corner sets the flag for its way onward, and
 * an arrow button plays `littleman` if its own flag is set. The last frames hand over to the pin,
 * which bursts the balloon and wins.
 */
#include "episodes/common/words.h"

namespace chinup::ep1 {
namespace {

constexpr const char* left = "manleft";
constexpr const char* up = "manup";
constexpr const char* right = "manright";
constexpr const char* down = "mandown";

struct Arrow {
    const char* pressArea;
    const char* face;
    const char* faceClass;
    const char* direction;
};

constexpr Arrow arrows[] = {
    {firstFace, "leftbutton", "arrowbutton01ani_4453", left},
    {secondFace, "upbutton", "arrowbutton02ani_4455", up},
    {thirdFace, "rightbutton", "arrowbutton03ani_4457", right},
    {"playnowbutton4", "downbutton", "arrowbutton04ani_4456", down},
};

/// A frame on which the gardener waits, and the one way that leads on from there.
struct Corner {
    int frame;
    const char* onward;
};

// At {7, up} the gardener stops on frame 7 with `manup` set, so the up arrow alone plays him on to
// frame 9, where {9, right} takes over.
constexpr Corner corners[] = {
    {7, up},     {9, right},  {18, up},     {22, left},  {40, down},  {45, left},  {50, up},
    {60, right}, {82, up},    {94, left},   {100, down}, {117, left}, {137, up},   {156, left},
    {164, down}, {180, left}, {187, down},  {208, left}, {217, up},   {222, left}, {227, down},
    {236, left}, {240, up},   {251, right}, {261, up},   {265, left}, {274, up},
};

}  // namespace

// Steer the gardener through the maze to the pin, then burst the balloon that has the monkey's ball.
void mazeStage(Game& game) {
    const Names directions{right, left, up, down};

    // No corner covers the stretch from frame 1 to frame 7, so its direction is set here.
    stage(game, 1, 13)
        .does(setOnly(left, directions))
        .handler({drop("pin", "balloon").then(gotoAndPlay("balloonbreak")).usesUp()});

    ClipClass panel = game.clip("arrowbuttonsall_4452").frame(1, stop);
    // A wrong arrow still moves and clicks, but its flag is clear and the gardener stays put.
    for (const Arrow& arrow : arrows) {
        panel.frame(1, arm(Release, arrow.pressArea, child(arrow.face).play()));
        game.clip(arrow.faceClass)
            .frame(1, stop)
            .frame(2, sound("buttonpress"), when(isTrue(arrow.direction), the("littleman").play()));
    }

    ClipClass gardener = game.clip("littlemanani_4436").frame(1, stop);
    for (const Corner& corner : corners)
        gardener.frame(corner.frame, setOnly(corner.onward, directions), stop);
    // With every flag cleared, no arrow can play him past his last stop.
    gardener.frame(281, clear(directions)).frame(282, stop, the("bpin").play());

    game.clip("pinforballon_4440")
        .frame(1, stop)
        .frame(2, waitFor(Release), sound("ding2"))
        .frame(3, stop, give("pin"));

    game.clip("baloonwithball_4441")
        .frame(70, gotoAndPlay(1))
        .frame(80, sound("balloonpop"))
        .frame(111, win(14), stop);
}

}  // namespace chinup::ep1
