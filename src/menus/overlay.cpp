/*
 * Wires four clips: a menu button that brings up the quit question, the question's two answers,
 * and a mute button whose state lives in its own clip's "Mute" flag.
 */
#include "menus/menus.h"
#include "root/game.h"

namespace chinup {
namespace {

// Flag, volume and picture change together here, so the icon can't disagree with the flag that the
// next click reads.
void setMute(const Cue& cue, bool mute) {
    cue.self.setFlag("Mute", mute);
    cue.game.services().audio.setVolume(mute ? 0 : 1);
    cue.self["mutte"].gotoAndStop(mute ? 2 : 1);
}

// From false, a click gives volume 0 and frame 2; the next gives volume 1 and frame 1.
void toggleMuteBtn(const Cue& cue) { setMute(cue, cue.self.flag("Mute") != true); }

}  // namespace

// None of these looks at `busy`: the player can always leave, and always turn the sound off.
void addOverlay(Game& game) {
    game.clip("menubuttonall_913")
        .frame(1, FaceButton{.event = Release, .listener = "goThere", .rollsOver = false}.arm(
                      the("quitscreen").gotoAndStop(2)));

    const FaceButton answer{Click, "gotoStage01"};
    game.clip("yesbuttonall1_916").frame(1, answer.arm(answer.showPressed(), root().gotoAndStop("menu")));
    game.clip("yesbuttonall2_919").frame(1, answer.arm(answer.showPressed(), parent().gotoAndStop(1)));

    game.clip("mutebuttonall_309")
        .frame(
            1, stop, [](const Cue& cue) { cue.self.setFlag("Mute", false); },
            listen(child("mutebutton"), Click, "toggleMuteBtn", toggleMuteBtn));
}

}  // namespace chinup
