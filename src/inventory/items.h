// Everything that can be carried, and the words that put it in and out of the bar.
#pragma once

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "root/steps.h"

namespace chinup {

/// In the order of the cursor's frames, which is how a drop rule knows what is carried.
inline constexpr std::array<std::string_view, 182> itemNames{
    // Episode 1, from frame 3
    "cocoknife",
    "match",
    "matchlit",
    "bowlingball",
    "dollar",
    "cannonball",
    "firestick",
    "mbit01",
    "mbit02",
    "mbit03",
    "mbit04",
    "mbit05",
    "mbit06",
    "mbit07",
    "mbit08",
    "whammer",
    "pin",
    "xmas01",
    "xmas02",
    "xmas03",
    "xmas04",
    "xmas05",
    "xmas06",
    "xmas07",
    "xmastree",
    // Episode 2, from frame 28
    "rocks",
    "cloth",
    "clothoily",
    "dollar2",
    "stick",
    "leaf",
    "rock",
    "spade",
    "metaldetector",
    "chestkey",
    "pintyre",
    "clownkey",
    "cord",
    "candlemarble",
    "crowbar",
    "windowrock",
    "finaldoorkey",
    // Episode 3, from frame 45
    "longstick",
    "wood1",
    "wood2",
    "wood3",
    "woodaxe",
    "pick",
    "clippers",
    "bushkey",
    "crowbartotem",
    "brushtotem",
    "closetkey",
    "flyswatter",
    "lostcoin",
    "coinhammer",
    "closetknob",
    "coinkey",
    "carbatteries",
    "shedrock",
    "shedsaw",
    "disk",
    "diskkey",
    "cheese",
    "popfuse",
    "hairclip",
    "popcorn",
    "fireknob",
    "woodcrowbar",
    "screwcoin",
    "lastclosetkey",
    "sledge",
    // Episode 4, from frame 75
    "leafrake",
    "apple01",
    "apple02",
    "apple03",
    "apple04",
    "apple05",
    "crowrake",
    "strawstick",
    "pumpkin",
    "strawhat",
    "sack",
    "robotkey",
    "battery01",
    "battery02",
    "battery03",
    "battery04",
    "battery05",
    "battery06",
    "craftknife",
    "hanger",
    "roadbrush",
    "roadbrushwhite",
    "officekey",
    "smallkey",
    "racercoin",
    "catarock01",
    "catarock02",
    "catarock03",
    "castleaxe",
    "castlelog",
    "castlewheel",
    "desertspade",
    "desertpiece01",
    "desertpiece02",
    "desertpiece03",
    "desertpiece04",
    "desertpiece05",
    "desertpiece06",
    "desertstaff",
    "snowshovel",
    "wrenchlarge",
    "wrenchmedium",
    "wrenchsmall",
    "cauldronkey",
    "smallwire",
    "finalcandle",
    "gasbottle",
    "finalcrowbar",
    "doorrightkey",
    "doorleftkey",
    "batteringram",
    // Episode 5, from frame 126
    "cabinetkey",
    "balloon",
    "crocbranch",
    "cratecrowbar",
    "dynamite",
    "dynamitelit",
    "record",
    "artistbrush",
    "artistbrushdipped",
    "magnet",
    "rope",
    "magnetrope",
    "carkeys",
    "tp01",
    "tp02",
    "tp03",
    "tp04",
    "tp05",
    "tp06",
    "tp07",
    "tp08",
    "tp09",
    "tp10",
    "tp11",
    "tp12",
    "tp13",
    "scorpion01",
    "scorpion02",
    "scorpion03",
    "scorpion04",
    "cassette",
    "compkey",
    "cavetorch",
    "cavetorchburn",
    "piece01",
    "piece02",
    "piece03",
    "piece04",
    "screwdriver",
    "shedkey",
    "landingnet",
    "fish",
    "broom",
    "cottagekey",
    "sheet",
    "witchhat",
    "sheetblack",
    "bananaornament",
    "finalcloth",
    "finalcandle2",
    "finalcandle2lit",
    "doorknocker",
    "barnkey",
    "lockstick",
    "gem01",
    "gem02",
    "gem03",
    "gem04",
    // The intro, from frame 184
    "monkey",
};

class Item {
public:
    /// From a literal, so that a misspelt item does not compile.
    consteval Item(const char* name) : index_(indexOf(name)) {}
    /// For a numbered family.
    static Item named(std::string_view name) { return Item(indexOf(name)); }

    std::string_view name() const { return itemNames[index_]; }
    int cursorFrame() const { return static_cast<int>(index_) + 3; }
    /// The root's child that it is dragged from, and the cursor's label for it: `object_pin`.
    std::string source() const { return "object_" + std::string(name()); }
    /// True while it is on the cursor: `object_pinup`.
    std::string liftedFlag() const { return source() + "up"; }

private:
    explicit Item(size_t index) : index_(index) {}
    static constexpr size_t indexOf(std::string_view name) {
        const auto found = std::ranges::find(itemNames, name);
        if (found == itemNames.end()) throw std::invalid_argument("there is no such item");
        return found - itemNames.begin();
    }

    size_t index_;
};

/// The frames of an item's slot in the bar.
namespace SlotFrame {
inline constexpr int empty = 1;
inline constexpr int arriving = 2;
inline constexpr int ready = 3;
inline constexpr int lifted = 4;
inline constexpr int usedUp = 5;
}  // namespace SlotFrame

inline Target slot(Item item) { return the(item.source()); }

/// Brings an item into the bar at once. Tests report it if the player already holds it.
Step give(Item item);
/// The same, by playing its empty slot on: it arrives one tick later.
Step giveNextTick(Item item);
/// Empties its slot.
inline Step takeAway(Item item) { return slot(item).gotoAndStop(SlotFrame::usedUp); }
/// Empties its slot, also when the item is in the player's hand: the hand lets go of it, and neither
/// the release nor the cursor's return brings it back.
Step takeAwayForGood(Item item);

/// The cursor, the slots and the item pictures that do something.
void addInventory(Game& game);

}  // namespace chinup
