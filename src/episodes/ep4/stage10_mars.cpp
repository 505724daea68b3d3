#include "episodes/common/gallery.h"

namespace chinup::ep4 {
namespace {

const Target pistol = the("pistol");
const Target dome = the("dome");
const Target kills = the("enemies");

/// Whether the clip is there at all: a carrier brings its enemy on only from its second frame.
Condition onShow(Target clip) {
    return {[find = std::move(clip.find)](const Cue& cue) { return static_cast<bool>(find(cue)); }};
}

/// A shot that lands: the pistol fires and the enemy loses one of its lives.
Step hit() { return when(isTrue("pistolup"), pistol.play(), child("life").nextFrame()); }
/// A tap on an enemy that is ready for it: it flinches, and the flinch lands the shot.
Step flinchOn(const std::string& face) { return arm(Release, face, when(isTrue("pistolup"), play)); }

/// A robot blows up where it stands, and its walk path holds so that the wreck does not walk on. A path
/// just sent back to its start has no robot on show yet: held there, it would never bring one in again.
Step blowUpRobot(const std::string& path) {
    const Target robot = the(path + ".bot");
    return when(onShow(robot), the(path).stop(), robot.gotoAndStop("explode"));
}
Step blowUpBuggy() {
    const Target body = the("buggy01.bod");
    return when(onShow(body), the("buggy01").stop(), body.gotoAndStop("explode"),
                the("buggy01.gun").gotoAndStop("explode"));
}
Step blowUpAll() { return steps(blowUpRobot("bot01"), blowUpRobot("bot02"), blowUpBuggy()); }
/// The fight is over, won or lost: what is on the field blows up, and nothing more comes in.
Step endFight() {
    return steps(set("marsdead"), blowUpAll(), the("bot01").stop(), the("bot02").stop(),
                 the("buggy01").stop());
}

/// An enemy's wreck has burnt out: it counts, and a new one comes in while the fight is on.
void wreck(Game& game, const std::string& className, int lastFrame, Target carrier) {
    game.clip(className)
        .frame(2, sound("explosion"))
        .frame(lastFrame, stop, kills.nextFrame(), when(isFalse("marsdead"), carrier.gotoAndPlay(1)));
}

void addRobots(Game& game) {
    for (const auto& [path, arrival] :
         {std::pair{"chikenbotwalk_shoot2_2313", 259}, {"chikenbotwalk_shoot_2359", 225}})
        game.clip(path).frame(1, play).frame(arrival, stop, child("bot").gotoAndStop("stand"));

    // Walking on frame 1, standing at the dome from "stand"; each has a flinch of three frames.
    game.clip("chickenbotall_2314")
        .frame(1, stop, flinchOn(firstFace))
        .frame(2, play, hit())
        .frame(5, gotoAndStop(1))
        .frame("stand", stop, flinchOn(secondFace))
        .frame(21, play, hit())
        .frame(24, gotoAndStop("stand"))
        .frame(36, stop);
    game.clip("lifebot_2324")
        .frames({1, 2}, stop)
        .frame(3, stop, parent().parent().stop(), parent().stop(), parent().gotoAndStop("explode"))
        .frame(4, stop)
        .frame(5, stepBack)
        .frames({6, 7}, stop);
    wreck(game, "explodebot_2329", 25, parent().parent());

    // A robot's ray gun charges for most of three seconds and hits the dome once.
    game.clip("marsgunall1_2326")
        .frame(86, dome.nextFrame(), the("dome.dome").nextFrame(), sound("spaceshot"))
        .frame(92, gotoAndPlay(1));
}

void addBuggy(Game& game) {
    game.clip("buggyall_2344")
        .frame(1, play)
        .frame(65, sound("platformfast"))
        .frame(170, sound("break2"))
        .frame(171, stop);
    game.clip("buggybod_2347")
        .frame(1, play)
        .frame(2, stop, flinchOn(firstFace))
        .frame(3, play, hit())
        .frame(5, gotoAndStop(2))
        .frame(15, stop);
    game.clip("life_2349")
        .frames(span(1, 5), stop)
        .frame(6, stop, the("buggy01").stop(), parent().stop(), the("buggy01.wheel01").gotoAndStop("explode"),
               the("buggy01.wheel02").gotoAndStop("explode"), the("buggy01.gun").gotoAndStop("explode"),
               parent().gotoAndStop("explode"))
        .frame(7, stop)
        .frame(8, stepBack);
    wreck(game, "bgexplode_2351", 23, the("buggy01"));

    // The buggy's cannon fires a volley of five the moment it is up, and again every three seconds:
    // each step of the dome is a frame, so a volley that breaks the dome breaks it once.
    game.clip("marsgunall_2358")
        .frame(2, dome.nextFrame(), dome.nextFrame(), dome.nextFrame(), dome.nextFrame(), dome.nextFrame(),
               the("dome.dome").nextFrame(), sound("retrogun"))
        .frame(86, gotoAndPlay(1))
        .frame(100, stop);
}

void addDome(Game& game) {
    // The dome takes 168 steps of damage; the next one breaks it, and the fight starts again.
    game.clip("monkeydome_2362")
        .frames(span(1, 168), stop)
        .frame(169, stop, set("busy"), endFight(), kills.gotoAndStop("done"))
        .frame(171, stepBack)
        .frame(182, stop);
    game.clip("buildblow_2367")
        .frame(2, sound("explosion"))
        .frame(73, stop, the("fade").gotoAndPlay(1), root().gotoAndPlay("t4stage10"));
    game.clip("monkeydomedone_2374").frame(2, sound("liftdoors")).frame(21, stop);

    // Forty wrecks win. Wrecks that burn out after the win or the loss still count, and go no further.
    counter(game, "pointsearned_2343", 40, win(11), pistol.gotoAndPlay("out"), endFight(),
            dome.gotoAndStop("done"));
    game.clip("pointsearned_2343").frame(43, stepBack).frame(55, stop).frame(62, stepBack);
}

}  // namespace

// Chicken robots and a rover march on the monkey's glass dome on Mars. Every tap fires the blaster:
// two hits stop a robot, five the rover, and the mine in the sand takes them all at once. Forty
// wrecks win; if the dome breaks first, the fight starts over.
void marsStage(Game& game) {
    const Gallery blaster{.loaded = isTrue("pistolup"), .gun = pistol};
    // The set-up frame plays on into the fight's own frame, where the field is made afresh each time.
    stage(game, 4, 10)
        .does(play)
        .clears({"pistolup", "marsdead"})
        .does(blaster.missesOn(the("marsbutton"), Release, "MarsPlayNow"), the("fade").play(),
              the("defend").play())
        .subFrame(321)
        .does(pistol.letPointerThrough());

    // The blaster arms itself a frame after the fight comes on.
    game.clip("objectpistol_2360")
        .frame(1, play, clear("pistolup"), arm(Release, firstFace, play))
        .frame(2, stop, set("pistolup"), pistol.gotoAndStop(2), clear("busy"), sound("pop"));

    // The mine goes off once, and takes every enemy on the field with it.
    game.clip("mineblow_2308")
        .frame(1, stop, arm(Release, firstFace, when(isTrue("pistolup"), play)))
        .frame(2, when(isTrue("pistolup"), pistol.play(), blowUpAll()))
        .frame(50, stop);

    addRobots(game);
    addBuggy(game);
    addDome(game);
}

}  // namespace chinup::ep4
