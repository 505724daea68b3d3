#include "episodes/common/words.h"

namespace chinup::ep3 {
namespace {

struct TotemPart {
    const char* name;       ///< Of the part on the totem, and of its picture on the paper.
    const char* className;  ///< Of the part on the totem.
    const char* doneFlag;   ///< True while it shows its right colour.
    const char* colour;     ///< Its right colour, as the paper shows it.
};

// What the paper in the crate shows, from the top of the totem down. The paper is painted from this
// table too, so the clue and the rule cannot disagree.
constexpr TotemPart totem[] = {
    {"totemears", "totemears_2907", "totemearsdone", "red"},
    {"totemface", "totemface_2913", "totemfacedone", "yellow"},
    {"totembeak", "totembeak_2931", "totembeakdone", "red"},
    {"totemglands", "totemglands_2915", "totemglandsdone", "green"},
    {"totemneck", "totemneck_2927", "totemneckdone", "blue"},
    {"totemwings", "totemwings_2917", "totemwingsdone", "green"},
    {"totemchest", "totemchest_2919", "totemchestdone", "yellow"},
    {"totembeltupper", "totembeltupper_2929", "totemupperbeltdone", "red"},
    {"totemface2", "totemface2_2921", "totemface2done", "blue"},
    {"totemmouth2", "totemmouth2_2923", "totemmouth2done", "yellow"},
    {"totembottom", "totembotomface_2925", "totembottomdone", "green"},
};

struct Paint {
    const char* colour;  ///< The label of its frame, on each part and on the paper.
    const char* flag;    ///< True while the brush carries it.
    const char* pot;
};
constexpr Paint paints[] = {{"red", "totembrushred", "redpaint"},
                            {"blue", "totembrushblue", "bluepaint"},
                            {"green", "totembrushgreen", "greenpaint"},
                            {"yellow", "totembrushyellow", "yellowpaint"}};

Names paintFlags() {
    Names flags;
    for (const Paint& paint : paints) flags.push_back(paint.flag);
    return flags;
}

Names doneFlags() {
    Names flags;
    for (const TotemPart& part : totem) flags.push_back(part.doneFlag);
    return flags;
}

void addTotemPart(Game& game, const TotemPart& part) {
    ClipClass clip = game.clip(part.className).frame(1, play, clear(part.doneFlag));
    // An unpainted brush leaves the part as it was, on frame 2.
    Step takePaint = stop;
    for (const Paint& paint : paints) {
        takePaint = steps(std::move(takePaint), when(isTrue(paint.flag), gotoAndStop(paint.colour)));
        clip.frame(paint.colour, stop, set(part.doneFlag, std::string(paint.colour) == part.colour));
    }
    clip.frame(2, std::move(takePaint));
}

}  // namespace

// Prise the crate open, and paint the village's totem as the paper in it shows.
void totemStage(Game& game) {
    std::vector<DropRule> rules{drop("crowbartotem", "crate").usesUp().then(gotoAndPlay("open"))};
    for (const Paint& paint : paints)
        rules.push_back(
            drop("brushtotem", paint.pot).then(gotoAndPlay(2), setOnly(paint.flag, paintFlags())).keeps());
    for (const TotemPart& part : totem)
        rules.push_back(drop("brushtotem", part.name).then(gotoAndPlay(1)).keeps());

    // The brush leaves with the win, also from the hand that still holds it, and the fireworks go up.
    stage(game, 3, 5)
        .clears(paintFlags())
        .clears(doneFlags())
        .watchOnce("TWKTotemDone", isTrue(doneFlags()), clear("totembottomdone"),
                   takeAwayForGood("brushtotem"), win(6), the("fireworks").play())
        .handler(std::move(rules));

    for (const TotemPart& part : totem) addTotemPart(game, part);

    game.clip("papertotemcolour").frame(1, stop, [](const Cue& cue) {
        for (const TotemPart& part : totem)
            if (cue.self.name() == part.name) cue.self.gotoAndStop(part.colour);
    });

    prop(game, "paintcrateall_2900", "cratethumble")
        .frame(7, gotoAndStop(1))
        .frame(11, sound("crate"))
        .frame(32, stop);
    prop(game, "papertotemall_2903", "paper").frame(13, stop);
    pickup(game, "crowbarall_2898", give("crowbartotem"));
    pickup(game, "brushall_2906", give("brushtotem"));

    game.clip("brushmoving_2909").frame(2, sound("brush")).frame(19, stop);
    game.clip("splashgun_2894").frame(2, sound("splat")).frame(11, stop);
}

}  // namespace chinup::ep3
