/*
 * Moves carried items between their slots and the cursor. The cursor clip has one frame per item:
 * entering it lifts the item, and returning to frame 1 gives back whatever is still flagged as
 * lifted. That flag is the state both sides share, so an item that is used up must have it cleared
 * before the cursor returns.
 */
#include "inventory/items.h"

#include "root/game.h"

namespace chinup {
namespace {

/// The pieces of the ball run and of the train track lie in their scenes and never enter the bar.
bool isMachinePiece(Item item) { return item.name().starts_with("mbit"); }
// Matches by prefix, so no other item name may begin with "tp"; the same goes for "mbit" above.
bool isTrackPiece(Item item) { return item.name().starts_with("tp"); }

// Track pieces have no bar slot, so their own clip goes to its frame 2 rather than to
// SlotFrame::lifted.
Step lift(Item item) {
    return steps(stop, set(item.liftedFlag()),
                 slot(item).gotoAndStop(isTrackPiece(item) ? 2 : SlotFrame::lifted));
}

// Does nothing unless the item's flag is set. A piece that lies in its scene goes back to frame 1,
// which in a bar slot would mean empty.
Step giveBackIfLifted(Item item) {
    const bool inScene = isMachinePiece(item) || isTrackPiece(item);
    return when(isTrue(item.liftedFlag()), slot(item).gotoAndStop(inScene ? 1 : SlotFrame::arriving),
                clear(item.liftedFlag()), isMachinePiece(item) ? sound("pop") : steps());
}

void addCursor(Game& game) {
    ClipClass cursor = game.clip("inventory_315");
    cursor.frame(1, [](const Cue& cue) { cue.self["cross"].setVisible(false); }).frame(2, stop);
    // Frame 1 gets a step for every item, and the flags pick the one to return. Frames 1 and 2 are
    // the cursor's own, so the first item, cocoknife, has frame 3 and match has 4.
    for (const std::string_view name : itemNames) {
        const Item item = Item::named(name);
        cursor.frame(1, giveBackIfLifted(item)).frame(item.cursorFrame(), lift(item));
    }
}

Step showHandOver(const std::string& face) {
    return [=](const Cue& cue) { cue.self[face].showHandCursor(); };
}

void addSlots(Game& game) {
    const std::pair<const char*, const char*> classesAndFaces[] = {
        {"objectapples_1824", "playnowbutton"},       {"objectbushkey_2892", "playnowbutton"},
        {"objectcarbatteries_3275", "playnowbutton"}, {"objectmetaldetector_3911", "playnowbutton"},
        {"objectpin_4458", "playnowbutton"},          {"objectmonkey_596", "yellowg"}};
    for (const auto& [className, face] : classesAndFaces) {
        game.clip(className)
            .frames({SlotFrame::empty, SlotFrame::arriving, SlotFrame::lifted}, stop)
            .frame(SlotFrame::ready, showHandOver(face), stop, sound("pop"))
            .frame(SlotFrame::usedUp, gotoAndStop(SlotFrame::empty));
    }
    game.clip("objectscircle_894").frame(7, parent().play());
    game.clip("objectbackcopy3_614").frame(1, showHandOver("yellowg"));
}

void addPictures(Game& game) {
    // The totem brush, on the cursor and in the bar, shows the paint that it was last dipped in.
    for (const char* className : {"brushgraphic_380", "brushtextg_2935"}) {
        game.clip(className).frame(1, stop, when(isTrue("totembrushred"), gotoAndStop(2)),
                                   when(isTrue("totembrushblue"), gotoAndStop(3)),
                                   when(isTrue("totembrushgreen"), gotoAndStop(4)),
                                   when(isTrue("totembrushyellow"), gotoAndStop(5)));
    }
    game.clip("beep1_360").frame(2, sound("midbeep"), stop);
    game.clip("dynamitelit_472").frame(2, stop, sound("fuse"));
}

// Any slot frame above empty counts as held, including lifted.
Step expectNotHeld(Item item) {
    return [=](const Cue& cue) {
        if (cue.root()[item.source()].currentFrame() > SlotFrame::empty)
            cue.game.player().reportMistake(item.source() + " is given while the player holds it");
    };
}

}  // namespace

// The check comes before the slot moves; afterwards it would see the arriving item and report it.
Step give(Item item) { return steps(expectNotHeld(item), slot(item).gotoAndPlay(SlotFrame::arriving)); }
Step giveNextTick(Item item) { return steps(expectNotHeld(item), slot(item).play()); }

// The flag is cleared first, because the cursor's frame 1 gives back an item that is still
// flagged. The cursor is sent there only if it shows this very item, so another one in the hand
// stays.
Step takeAwayForGood(Item item) {
    const Step letGo = [=](const Cue& cue) {
        const Clip cursor = cue.root()["inventory"];
        if (cursor.currentFrame() == item.cursorFrame()) cursor.gotoAndStop(1);
    };
    return steps(clear(item.liftedFlag()), takeAway(item), letGo);
}

void addInventory(Game& game) {
    addCursor(game);
    addSlots(game);
    addPictures(game);
}

}  // namespace chinup
