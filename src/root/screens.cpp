/*
 * Scripts the root's start-up frame, main menu, episode menus and title card. Start-up opens the
 * records, and the menus then read them through `noteIfDone()`, which raises the root flags as it
 * goes. Entering an episode menu takes off that episode's tick handlers; the main menu takes off
 * those of all episodes and the intro.
 */
#include "root/screens.h"

#include "character/monkey.h"
#include "root/drag.h"
#include "root/game.h"

namespace chinup {
namespace {

constexpr const char* myMylost = "MyLost";

Step sadden() { return steps(mood(sadMood), monkey().letPointerThrough()); }

void openRecords(const Cue& cue) { cue.game.progress().open(); }

void showPointer(const Cue& cue) { cue.game.services().host.showPointer(); }

/// An episode counts as finished by its last stage alone.
void markFinishedEpisodes(const Cue& cue) {
    int finished = 0;
    for (int episode = 1; episode <= episodeCount; ++episode) {
        if (!cue.game.progress().noteIfDone(lastStageOf(episode))) continue;
        cue.root()[numbered("menug.part##.completed", episode)].gotoAndStop(2);
        ++finished;
    }
    if (finished == episodeCount) cue.root()["completionscreen"].gotoAndStop(2);
}

void removeAllTickHandlers(const Cue& cue) {
    // Counts from 0 so that the intro's handlers go too.
    for (int episode = 0; episode <= episodeCount; ++episode) cue.game.removeTickHandlers(episode);
}

void markStages(const Cue& cue, int episode) {
    const Clip panel = cue.root()["menug"];
    const StageId last = lastStageOf(episode);
    bool othersDone = true;
    for (const StageId stage : stagesOf(episode)) {
        if (cue.game.progress().noteIfDone(stage)) panel[stage.button()].gotoAndStop(stage == last ? 3 : 2);
        // Reads the flag just after `noteIfDone()` may have raised it. A flag that was never
        // written counts as not done.
        if (stage != last) othersDone &= cue.root().flag(stage.done()) == true;
    }
    // Opens the last stage once the others are done. With stages 1 and 2 of three done, the loop
    // sends their buttons to frame 2 and this line does the same for stage 3. If stage 3 is done
    // as well, the loop has put its button on frame 3 and this test fails.
    if (othersDone && cue.root().flag(last.done()) == false) panel[last.button()].gotoAndStop(2);
}

void addEpisodeMenu(Game& game, int episode) {
    // The label stands on a lead-in frame, so a jump that stops and one that plays end alike.
    const int leadIn = game.frameOf(menuLabel(episode));
    // With the label on frame 40, frame 40 plays on and frame 41 stops the root and sets up the
    // menu.
    game.rootFrames()
        .frame(leadIn, play)
        .frame(leadIn + 1, stop, stopAllSounds, freeInput, sadden(), [episode](const Cue& cue) {
            cue.game.removeTickHandlers(episode);
            markStages(cue, episode);
        });
}

}  // namespace

Step openSadly() { return steps(stop, stopAllSounds, sound(myMylost), sadden(), hideCursor); }

void addRootFrames(Game& game) {
    game.rootFrames()
        // Nothing ever sets `objectup`; the keys and finds that test it are locked by `busy` alone.
        .frame(RootFrame::startUp, freeInput, clear({"keypad2numberwrong", "objectup"}), clear(lookFlags()),
               clear(hatFlags()), listenForReleases, openRecords)
        .frame(game.frameOf("menu"), showPointer, stop, stopAllSounds, hideCursor, sadden(),
               markFinishedEpisodes, removeAllTickHandlers)
        .frame(RootFrame::titleCard, openSadly());
    for (int episode = 1; episode <= episodeCount; ++episode) addEpisodeMenu(game, episode);
}

}  // namespace chinup
