#include "character/monkey.h"

#include <array>

#include "root/game.h"

namespace chinup {
namespace {

/// The look that each of the chooser's buttons and frames stands for.
constexpr std::array chooserLooks{1, 5, 4, 2, 3, 6, 7};

/// Goes to the frame of the last flag that is true; the first flag's frame is `firstFrame`.
Step pickFrameBy(const Names& flags, int firstFrame) {
    std::vector<Step> tests;
    for (const std::string& flag : flags) tests.push_back(when(isTrue(flag), gotoAndStop(firstFrame++)));
    return tests;
}

Step openChoiceScreen() { return steps(stop, clear("busy"), stopAllSounds); }

Step wear(int look) { return steps(setOnly(lookFlags()[look - 1], lookFlags()), monkey().gotoAndStop(look)); }

void addCharacterScreen(Game& game) {
    game.rootFrames().frame(game.frameOf("monkeychoice"), openChoiceScreen());

    ClipClass chooser = game.clip("monkeychoicecirle_847");
    chooser.frame(1, stop);
    Names flagsByChoice;
    for (int choice = 1; const int look : chooserLooks) {
        // Frame 1 also runs when the screen opens, so the first button dresses the monkey itself.
        const std::string suffix = choice == 1 ? "" : std::to_string(choice);
        const Step choose = steps(choice == 1 ? wear(look) : steps(), gotoAndStop(choice));
        chooser.frame(1,
                      listen(child("button" + suffix), Click, "playNow" + suffix, when(notBusy(), choose)));
        if (choice > 1) chooser.frame(choice, wear(look));
        flagsByChoice.push_back(lookFlags()[look - 1]);
        ++choice;
    }
    chooser.frame(1, pickFrameBy(flagsByChoice, 1));

    const FaceButton next{Release, "Gotomenu", "mainmenubutton"};
    game.clip("Nextbuttonall2_844").frame(1, next.arm(root().gotoAndStop("hatchoice"), next.showPressed()));
}

void addHatScreen(Game& game) {
    const int leadIn = game.frameOf("hatchoice");
    game.rootFrames().frame(leadIn, play).frame(leadIn + 1, openChoiceScreen());

    // A hat reads the flags only when it is made, so choosing one enters the screen anew.
    for (int hat = 1; const std::string& flag : hatFlags()) {
        const int id = hat == 1 ? 4509 : 4507 + 3 * hat;
        game.clip(numbered("hat##buttonall_", hat++) + std::to_string(id))
            .frame(1, FaceButton{Click, "gotoStage01"}.arm(setOnly(flag, hatFlags()),
                                                           root().gotoAndPlay("hatchoice")));
    }
    game.clip("Nextbuttonall_4600")
        .frame(1, FaceButton{Release, "Gotomenu", "mainmenubutton"}.arm(root().gotoAndStop("menu")));
}

void addMainMenuButtons(Game& game) {
    const FaceButton button{Release, "goThere"};
    game.clip("Monkeychoicebutton_616")
        .frame(1, button.arm(button.showPressed(), root().gotoAndPlay("monkeychoice")));
    game.clip("Hatchoicebutton_621")
        .frame(1, button.arm(button.showPressed(), root().gotoAndPlay("hatchoice")));
    game.clip("Hatchoicebuttonall_622")
        .frames({1, 2, 3}, stop)
        .frame(2, sound("squeak"))
        .frame(3, sound("buttonpressing"));
}

}  // namespace

Names lookFlags() {
    return {"largemonkey", "toddlermonkey", "babymonkey",   "oldmonkey",
            "girlmonkey",  "boymonkey",     "grandmamonkey"};
}

Names hatFlags() { return numbered("hat##", 1, 30); }

void addMonkey(Game& game) {
    game.clip("MasterMonkey_1").frame(1, stop, pickFrameBy(lookFlags(), 1));
    game.clip("MASTERHAT_12").frame(1, stop, pickFrameBy(hatFlags(), 2));
    addCharacterScreen(game);
    addHatScreen(game);
    addMainMenuButtons(game);
}

}  // namespace chinup
