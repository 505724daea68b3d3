#include "episodes/common/words.h"

namespace chinup::ep4 {

// The monkey's tin robot is still in its box, locked in the toy closet of the castle nursery, and its
// batteries are lost about the room. Find the key and unlock the closet, tip the box out, cut its tape
// with the craft knife, open the robot's battery pack and put in all six batteries: it wakes up.
void robotStage(Game& game) {
    std::vector<DropRule> rules = {
        drop("robotkey", "door").then(gotoAndPlay("unlock")).usesUp(),
        drop("craftknife", "door").when(isTrue("robotboxout")).then(play).usesUp()};
    // The pack takes the batteries in any order, each into the next free socket.
    for (int number = 1; number <= 6; ++number)
        rules.push_back(drop(Item::named(numbered("battery##", number)), "robot")
                            .when(isTrue("batterypackopen"))
                            .then(child("batterypack").play())
                            .usesUp());
    stage(game, 4, 5).clears({"robotboxout", "batterypackopen"}).handler(std::move(rules));

    pickup(game, "keyforclosetobject_1869", giveNextTick("robotkey"));
    pickup(game, "knifeobject_1881", giveNextTick("craftknife"));
    const char* batteries[] = {"batteryobject01_1924", "batteryobject02_1865", "batteryobject03_1894",
                               "batteryobject04_1868", "batteryobject05_1867", "batteryobject06_1876"};
    for (int number = 1; number <= 6; ++number)
        pickup(game, batteries[number - 1], give(Item::named(numbered("battery##", number))));

    // The closet rattles while it is locked. Unlocked, it swings open; a tap tips the box out, and
    // the knife cuts its tape and lets the robot out.
    game.clip("door_1875")
        .frame(1, stop, arm(Release, firstFace, sound("rattle"), play))
        .frame(15, gotoAndStop(1))
        .frame("unlock", play, sound("opendoor"))
        .frame(35, waitFor(Release, secondFace))
        .frame(36, sound("fallin"))
        .frame(67, stop, set("robotboxout"))
        .frame(68, sound("brush"))
        .frame(112, the("robot").play())
        .frame(154, stop);

    // The robot climbs out of its box and waits with an empty pack; full, it powers up.
    idleProp(game, "Robotalleverything_1896", "fallin")
        .frame(47, stop)
        .frame(48, sound("beep"), sound("loadingsound"))
        .frame(69, stop, win(6));

    // The pack opens on a tap and takes a battery a frame; the sixth closes it and starts the robot.
    ClipClass pack = prop(game, "robotbatterypackworking_1908", "lightswitch");
    pack.frame(21, stop, set("batterypackopen"))
        .frames(span(22, 26), stop, sound("screw"))
        .frame(27, sound("screw"))
        .frame(39, sound("lightswitch"))
        .frame(43, stop, parent().play());

    prop(game, "boxmove_1863", "brush").frame(20, stop);
    game.clip("canmove_1891").frame(1, waitFor(Release)).frame(9, sound("fallin")).frame(19, stop);
    prop(game, "doorscabinet_1870", "closedrawer")
        .frame(21, waitFor(Release, secondFace))
        .frame(22, sound("closedrawer"))
        .frame(42, gotoAndStop(1));
}

}  // namespace chinup::ep4
