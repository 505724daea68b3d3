#include "episodes/common/words.h"

namespace chinup::ep1 {
namespace {

struct Route {
    const char* face;
    const char* marker;
    const char* line;
    const char* lineClass;
    const char* answer;
    int steps;
    int lastFrame;
};

// In the order in which they are offered.
constexpr Route routes[] = {
    {firstFace, "aaa", "mapline01", "line01map_4408", "question01", 16, 20},
    {secondFace, "bbb", "mapline02", "line02map_4414", "danswer", 13, 28},
    {thirdFace, "ccc", "mapline03", "line03map_4415", "canswer", 19, 28},
};

}  // namespace

// Walk the map's three routes, a step for each tap. Only the last one leads to the treasure.
void mapStage(Game& game) {
    stage(game, 1, 11);

    ClipClass buttons = game.clip("mapbutton_4411");
    int offer = 1;
    for (const Route& route : routes) {
        buttons.frame(offer++, stop,
                      arm(Release, route.face, the(route.marker).play(), the(route.line).play()));
        game.clip(route.lineClass)
            .frames(span(1, route.steps), stop)
            .frame(route.steps + 1, stop, the(route.answer).play(), the("mapbutton").play())
            // A tap too many must not wrap the line back to its start.
            .frame(route.lastFrame, stepBack);
    }
    buttons.frame(offer, stop);

    idleProp(game, "amovie_4403", "gravel");
    game.clip("question02_4398").frame(1, stop).frame(2, stop, sound("denounce"));
    idleProp(game, "question01_4400", "announce").frame(50, stop, win(12));
}

}  // namespace chinup::ep1
