#include "episodes/common/gallery.h"

namespace chinup::ep5 {
namespace {

const Target gallery = the("shootinggame");

// A target sits on a holder (a window, a coconut's bounce, a parachute, a house, the row of lamps),
// and the holder on the gallery.
const Target holder = parent();
const Target galleryOfTarget = parent().parent();
const Target hitsOfLevel = galleryOfTarget["targetcount"];

/// A fair hit: one more on the level's count, and the holder stands still to show it.
Step counts() { return steps(hitsOfLevel.nextFrame(), holder.stop()); }

/// The lamps over the six masks: frame by frame, which one is lit. Only one at a time, and a blip at
/// each change once the round has begun.
void lampRound(Game& game) {
    const std::vector<std::string> lamps{"t01ready", "t02ready", "t03ready",
                                         "t04ready", "t05ready", "t06ready"};
    const auto onlyLit = [lamps](const std::string& lit) {
        std::vector<Step> each;
        for (const std::string& lamp : lamps) each.push_back(self().set(lamp, lamp == lit));
        return Step(std::move(each));
    };
    ClipClass lighter = game.clip("Targetlighter_1565").frame(1, onlyLit(""));
    const std::vector<std::pair<int, std::string>> changes{
        {21, "t01ready"},  {60, ""},  {80, "t04ready"},  {121, ""}, {142, "t05ready"}, {181, ""},
        {201, "t02ready"}, {241, ""}, {265, "t06ready"}, {307, ""}, {326, "t03ready"}, {367, ""},
    };
    for (const auto& [frame, lit] : changes) lighter.frame(frame, onlyLit(lit), sound("blip"));
}

}  // namespace

// Night in the temple courtyard, and the old shooting booth under the stone arch is lit again. Take up
// the cork pistol, break the seal on the booth, and win its five rounds: tin chicks in the windows,
// bouncing coconuts, the masks whose lamp is lit (never a dark one), parachuting tin crates, and a
// little street where the blue house with the heart is the monkey's own and must not be hit.
void pistolStage(Game& game) {
    const Gallery booth{.loaded = isTrue("targetpistolup"), .gun = the("pistol"), .shotFrames = 5};

    stage(game, 5, 15).clears("targetpistolup").does(booth.missesOn(gallery, Press, "Mouseshoot"));
    booth.gunClass(game, "pistol_1619");
    pickup(game, "rifleall4_1618",
           steps(booth.gun.gotoAndStop(2), set("targetpistolup"), gallery.gotoAndStop(2)));

    // Each round's start card is shot like a target, and brings the round in.
    const auto startCard = [&](const std::string& face) {
        return steps(stop, arm(Press, face, when(booth.loaded, booth.gun.play(), gallery.play())));
    };
    game.clip("shootinggame_1512")
        .frame(1, stop, self().clear({"stage03done", "stage05done"}))
        .frame(2, stop, sound("reload"))
        .frame(3, sound("glassbreak"))
        .frame(4, sound("liftoff"))
        .frame(31, sound("undereasy", 999), sound("zap"), startCard(firstFace))
        .frames({32, 42, 84, 94, 136, 146, 188, 198, 240, 250, 258}, sound("helidoor"))
        .frames({41, 93, 145, 197, 249}, stop)
        .frames({50, 102, 154, 206}, sound("applause"))
        .frame(83, sound("zap"), startCard("playnowbutton7"))
        .frame(135, sound("zap"), self().clear("stage03done"), startCard("playnowbutton4"))
        .frame(153, when(self().isFalse("stage03done"), gotoAndPlay("stage03")))
        .frame(187, sound("zap"), startCard("playnowbutton5"))
        .frame(239, self().clear("stage05done"), sound("zap"), startCard("playnowbutton6"))
        .frame(257, when(self().isFalse("stage05done"), gotoAndPlay("stage05")))
        .frame(282, booth.gun.gotoAndPlay("out"))
        .frame(283, win(15), stop);

    booth.target(game, "target01allbreak_1522").frame(2, stop, parent().play());
    game.clip("target01break_1523").frame(35, stop);

    // Round 1: tin chicks in the windows, as the opener throws the shutters back.
    const std::vector<std::pair<int, std::vector<std::string>>> openings{
        {21, {"w08"}},         {40, {"w02"}},  {65, {"w04"}},         {90, {"w06"}},
        {119, {"w01", "w05"}}, {153, {"w03"}}, {189, {"w07", "w01"}},
    };
    ClipClass opener = game.clip("windowopener_1544");
    for (const auto& [frame, windows] : openings)
        for (const std::string& window : windows) opener.frame(frame, sibling(window).play());
    game.clip("window01chickall_1540").frame(1, stop).frames({2, 58}, sound("quickbass"));
    booth.target(game, "target01allbreakwindow_1541").frame(2, stop, counts());
    counter(game, "targetcount_1543", 5, stop, parent().play());

    // Round 2: coconuts bouncing along the grove, all landing on the beat.
    game.clip("bouncingtarget01_1555").frames({2, 27, 52, 73}, sound("bouncer"));
    booth.target(game, "target01allbreakbouncelevel_1553").frame(2, stop, counts());
    counter(game, "targetcount3_1551", 6, stop, parent().play());

    // Round 3: six masks under six lamps; only the lit one may be hit.
    lampRound(game);
    const std::vector<std::string> masks{
        "target01allbreaklightslevelERROR_1566",  "target01allbreaklightslevelERROR2_1567",
        "target01allbreaklightslevelERROR3_1568", "target01allbreaklightslevelERROR4_1569",
        "target01allbreaklightslevelERROR5_1570", "target01allbreaklightslevelERROR6_1571",
    };
    for (std::size_t n = 0; n < masks.size(); ++n) {
        const std::string lamp = "t0" + std::to_string(n + 1) + "ready";
        booth.target(game, masks[n])
            .frame(2, stop,
                   either(parent().isTrue(lamp), hitsOfLevel.nextFrame(),
                          steps(gotoAndStop("dark"), galleryOfTarget.gotoAndPlay("play03"),
                                galleryOfTarget["wrongmask"].gotoAndPlay(2), sound("denounce"))));
    }
    counter(game, "targetcount2_1564", 6, stop, parent().play(), parent().set("stage03done"));

    // Round 4: crates of bananas drifting down under parachutes; a crate shot in the air hangs there
    // until its next turn, and comes down as a fresh one after that.
    game.clip("paraplay_1578")
        .frame(18, sibling("para01").play())
        .frame(46, sibling("para02").play())
        .frame(77, sibling("para05").play())
        .frame(107, sibling("para03").play())
        .frame(138, sibling("para04").play());
    game.clip("Targetparalevel01_1583").frame(1, stop).frame(30, child("t01.para").play());
    game.clip("paraall_1585").frame(1, stop).frame(2, sound("parachuteopen")).frames({10, 62}, stop);
    booth.target(game, "target01allbreakapra_1584").frame(2, stop, counts());
    counter(game, "targetcount4_1579", 6, stop, sibling("paraplay").stop(), parent().play());

    // Round 5: the street. Every house but the blue one counts; the blue one starts the round again.
    booth.target(game, "target01allbreakbuilding_1593").frame(2, stop, counts());
    booth.target(game, "target01allbreakbuildingblue_1594")
        .frame(2, stop, galleryOfTarget.gotoAndPlay("play05"), galleryOfTarget["wronghouse"].gotoAndPlay(2));
    counter(game, "targetcount5_1603", 6, stop, parent().play(), parent().set("stage05done"));
}

}  // namespace chinup::ep5
