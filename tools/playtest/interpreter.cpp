/*
 * Plays a script against a game session: the first word of each line picks a command, which sends
 * pointer events and ticks to the session, checks its state or takes pictures. The whole script is
 * proofread before any of it runs, and lines with a body send that body through the same running
 * again. Waiting, looping, branching and expecting all rest on one judge of conditions, which also
 * reports what it found. Larger commands such as entering a stage are put together from the
 * smaller ones, written as script text.
 */
#include "playtest/interpreter.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "playtest/aim.h"
#include "playtest/fidget.h"
#include "root/screens.h"
#include "scene/text.h"

namespace chinup {
namespace {

// Caps the frames of a wait and of each stop on the way through the menus, and the rounds of an
// until, so a condition that never comes true ends in a failure instead of a hang.
constexpr int longestWait = 6000;
constexpr size_t any = 1000;

int toCount(const std::string& word) {
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word has to be digits: "12x", "-3", an empty word and a number too large for int
    // are all refused.
    if (error != std::errc() || end != word.data() + word.size() || number < 0)
        throw Failure("expected a number, found " + inQuotes(word));
    return number;
}

// Needs at least one word; callers have looked at the first one before.
Words rest(const Words& words) { return {words.begin() + 1, words.end()}; }

std::string joined(const Words& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

/// `true`, `false`, or the word for neither.
std::string spelt(std::optional<bool> value, const std::string& neither) {
    return !value ? neither : *value ? "true" : "false";
}

// Hands back a reference to its argument, so the result must not outlive the word passed in.
const std::string& oneOf(const std::string& word, const Words& allowed) {
    if (std::ranges::count(allowed, word) == 0)
        throw Failure("expected one of " + joined(allowed) + ", found " + inQuotes(word));
    return word;
}

const std::string& knownRecord(const std::string& name) {
    for (int episode = 1; episode <= episodeCount; ++episode)
        for (const StageId stage : stagesOf(episode))
            if (stage.record() == name) return name;
    throw Failure("expected a stage record, found " + inQuotes(name));
}

/// Gives a failure the place of the line that it came from.
void forEachLine(const std::vector<Line>& lines, const std::function<void(const Line&)>& work) {
    for (const Line& line : lines) {
        try {
            work(line);
        } catch (const PlacedFailure&) {
            // A line in a nested body has already given the failure its place. Passing it on
            // untouched keeps the innermost line, not the repeat or if around it.
            throw;
        } catch (const std::runtime_error& failure) {
            // This also places errors that are not about the script's wording, such as a picture
            // that cannot be written.
            throw PlacedFailure(line.place, failure.what());
        }
    }
}

}  // namespace

struct Interpreter::Command {
    // Both bounds are inclusive and leave out the command word itself.
    size_t fewestArguments, mostArguments;
    void (Interpreter::*perform)(const Line&);
};

const Interpreter::Command& Interpreter::commandFor(const Words& words) {
    using I = Interpreter;
    static const std::map<std::string, Command> commands{
        {"given", {2, any, &I::given}},   {"launch", {0, 0, &I::launch}},   {"menu", {0, 0, &I::menu}},
        {"enter", {2, 2, &I::enter}},     {"tick", {1, 1, &I::tick}},       {"move", {1, 1, &I::pointer}},
        {"press", {1, 1, &I::pointer}},   {"release", {1, 1, &I::pointer}}, {"click", {1, 1, &I::pointer}},
        {"drag", {2, 2, &I::pointer}},    {"wait", {1, any, &I::wait}},     {"expect", {1, any, &I::expect}},
        {"repeat", {1, 1, &I::repeat}},   {"until", {1, any, &I::until}},   {"if", {1, any, &I::onlyIf}},
        {"include", {1, 1, &I::include}}, {"random", {2, 2, &I::random}},   {"shot", {1, 1, &I::shot}},
        {"strip", {3, 7, &I::strip}},     {"snap", {0, any, &I::snap}}};
    // Expects at least one word. The map is static, so the command returned stays valid.
    if (!commands.contains(words[0])) throw Failure("expected a command, found " + inQuotes(words[0]));
    const Command& command = commands.at(words[0]);
    // The range is all that is checked here: strip lets 3 to 7 arguments through and turns down 4
    // to 6 itself.
    if (words.size() - 1 < command.fewestArguments || words.size() - 1 > command.mostArguments)
        throw Failure("expected other arguments to " + words[0] + ", found " + inQuotes(joined(rest(words))));
    return command;
}

void Interpreter::play(const std::vector<Line>& script) {
    proofread(script);
    run(script);
}

/// A misspelt command fails a script even where it would never be reached.
void Interpreter::proofread(const std::vector<Line>& lines) {
    forEachLine(lines, [](const Line& line) {
        // Covers command words and argument counts, in bodies too. Conditions, numbers and paths
        // are looked at only when their line runs.
        commandFor(line.words);
        proofread(line.body);
    });
}

void Interpreter::run(const std::vector<Line>& lines) {
    forEachLine(lines, [this](const Line& line) { run(line); });
}

void Interpreter::run(const Line& line) { (this->*commandFor(line.words).perform)(line); }
// Goes straight to the command and not through forEachLine, so a failure gets the place of the
// script line that led here rather than the empty one.
void Interpreter::run(const std::string& text) { run(Line{"", words(text)}); }

// ---- Getting there

void Interpreter::given(const Line& line) {
    if (session_.launched()) throw Failure("expected given before launch, found it after");
    const bool value = oneOf(line.words.back(), {"true", "false"}) == "true";
    // The last word is the value and those between are records, so one line can set several.
    for (size_t i = 1; i + 1 < line.words.size(); ++i) session_.give(knownRecord(line.words[i]), value);
}

void Interpreter::launch(const Line&) { session_.launch(); }

void Interpreter::menu(const Line&) { travelTo("menu"); }

void Interpreter::enter(const Line& line) {
    const StageId stage{toCount(line.words[1]), toCount(line.words[2])};
    knownRecord(stage.record());
    // Before launch, the last stage of an episode first gets a true record for every other stage
    // of that episode. After launch no record is touched, so the stage's button must already be
    // open.
    if (!session_.launched()) {
        for (const StageId other : stagesOf(stage.episode))
            if (stage.isLast() && other != stage) session_.give(other.record(), true);
        session_.launch();
    }
    travelTo(menuLabel(stage.episode));
    run("click menug." + stage.button() + ".stagebutton");
    // The click itself does not tell whether the button answered. A root still short of the
    // stage's frame, or a menu still present, shows that it did not.
    if (player().root().currentFrame() < session_.game().frameOf(stage.label()) || find("menug"))
        throw Failure("expected to enter " + stage.label() + ", found its button shut");
}

void Interpreter::travelTo(const std::string& label) {
    // The menu is reached on its labelled frame, other labels on the frame after theirs.
    const int goal = session_.game().frameOf(label) + (label == "menu" ? 0 : 1);
    // Stays set through every tick and click on the way; the bench and the search for hidden press
    // areas skip what happens meanwhile.
    session_.travelling = true;
    for (int screens = 0; screens < 12; ++screens) {
        // Each round lets the root come to rest before comparing frames, then makes one move.
        // Twelve rounds without arriving count as having no way there.
        for (int frames = 0; player().root().playing() && frames < longestWait; ++frames) session_.tick();
        if (player().root().currentFrame() == goal) {
            session_.travelling = false;
            return;
        }
        takeStepTowards(label);
    }
    throw Failure("expected to reach " + label + ", found no way there");
}

void Interpreter::takeStepTowards(const std::string& label) {
    if (player().root().currentFrame() == session_.game().frameOf("menu"))
        return run("click menug.part" + label.substr(label.size() - 2) + ".stagebutton");

    if (player().root().currentFrame() == RootFrame::intro && !find("celebration.buttonback")) {
        // Past frame 77 the wait below could run to its cap, so the click is skipped then.
        if (find("@tinymonkeyrunner2_579").currentFrame() < 78) {
            run("wait frame @tinymonkeyrunner2_579 77");
            run("click @tinymonkeyrunner2_579.playnowbutton");
        }
        // Reads as "object_monkey is on frame 3, or fiat is not on frame 1". The drag is needed
        // only while fiat is still on frame 1.
        run("wait frame object_monkey 3 or not frame fiat 1");
        if (find("fiat").currentFrame() == 1) run("drag object_monkey fiat");
        // Once this holds, the search below can go on to celebration.buttonback in the same call.
        run("wait frame celebration 2");
    }
    // The first of these that is present is used, so the order decides when several are. If none
    // is, nothing is clicked and travelTo goes on to its next round.
    for (const std::string wayOn :
         {"@yesbuttonall1_916.stagebutton", "celebration.buttonback", "celebrationfinal.buttonback",
          "@Nextbuttonall2_844.mainmenubutton", "@Nextbuttonall_4600.mainmenubutton",
          "splashplay.stagebutton", "@menubuttonallmainmenu_745.stagebutton",
          "@menubuttonall_913.stagebutton"}) {
        if (!find(wayOn)) continue;
        // A clip can be present while something covers it, and a click would then fail for want of
        // a point.
        run("wait reachable " + wayOn);
        return run("click " + wayOn);
    }
}

// ---- Playing

void Interpreter::tick(const Line& line) {
    for (int frames = toCount(line.words[1]); frames > 0; --frames) session_.tick();
}

void Interpreter::beginPointerCommand() {
    // Later conditions on what was heard or opened see only what came since the latest pointer
    // command. The unstopped list is left as it is.
    session_.witness().heard.clear();
    session_.witness().opened.clear();
}

void Interpreter::pointer(const Line& line) {
    const std::string& command = line.words[0];
    beginPointerCommand();
    moveTo(line.words[1]);
    if (command != "move" && command != "release") session_.press();
    if (command == "drag") {
        // A tick with the button down comes before the move and another at the target before the
        // release, so the game sees the drag as separate frames. A drag takes three ticks in all,
        // a click one, and move, press and release none.
        session_.tick();
        moveTo(line.words[2]);
        session_.tick();
    }
    if (command != "move" && command != "press") session_.release();
    if (command == "click" || command == "drag") session_.tick();
}

void Interpreter::moveTo(const std::string& path) {
    if (path == "nowhere") return session_.move(aimNowhere(player().displayList()));
    // "120,80" is a point on the stage; a negative number fails in toCount. Anything without
    // exactly two parts is taken as a path.
    if (const Words xy = split(path, ","); xy.size() == 2)
        return session_.move({1.0 * toCount(xy[0]), 1.0 * toCount(xy[1])});
    const Clip clip = find(path);
    if (!clip) throw Failure("expected to point at " + path + ", found no such clip");
    // Aimed on the display list of this moment, so the target of a drag is looked for after the
    // press has had its tick.
    const auto point = aimAt(player().displayList(), clip);
    if (!point) throw Failure("expected to point at " + path + ", found it out of the pointer's reach");
    session_.move(*point);
}

void Interpreter::random(const Line& line) {
    beginPointerCommand();
    fidget(session_, toCount(line.words[1]), toCount(line.words[2]));
}

// ---- Conditions

void Interpreter::wait(const Line& line) {
    // The condition is judged before the first tick, so one that already holds costs no frame.
    for (int frames = 0; frames < longestWait && !judge(rest(line.words)).holds; ++frames) session_.tick();
    // Judging once more turns a wait that ran out into a failure that tells what was found.
    expect(line);
}

void Interpreter::expect(const Line& line) {
    const Verdict verdict = judge(rest(line.words));
    if (!verdict.holds) throw Failure("expected " + joined(rest(line.words)) + ", found " + verdict.found);
}

void Interpreter::repeat(const Line& line) {
    for (int times = toCount(line.words[1]); times > 0; --times) run(line.body);
}

void Interpreter::until(const Line& line) {
    // The body may run no times at all; the condition is looked at between rounds, not within one.
    for (int times = 0; times < longestWait && !judge(rest(line.words)).holds; ++times) run(line.body);
    expect(line);
}

void Interpreter::onlyIf(const Line& line) {
    if (judge(rest(line.words)).holds) run(line.body);
}

// The argument is not used here: the lines to run are already in the body.
void Interpreter::include(const Line& line) { run(line.body); }

Interpreter::Verdict Interpreter::judge(Words condition) {
    // Splitting at "or" first makes "and" bind tighter, and "not" tighter still: "a and b or not
    // c" is (a and b) or (not c). Neither joint can serve as an argument, since the split takes
    // the first one it meets.
    for (const std::string joint : {"or", "and"}) {
        const auto at = std::ranges::find(condition, joint);
        if (at == condition.end()) continue;
        // Both sides are judged even if the left one settles it, so the report covers both and a
        // malformed right side still fails.
        const Verdict left = judge({condition.begin(), at});
        const Verdict right = judge({at + 1, condition.end()});
        return {joint == "or" ? left.holds || right.holds : left.holds && right.holds,
                left.found + " and " + right.found};
    }
    // Also catches a joint with nothing on one side of it, and a lone "not".
    if (condition.empty()) throw Failure("expected a condition, found none");
    if (condition[0] != "not") return judgeOne(condition);
    const Verdict opposite = judge(rest(condition));
    return {!opposite.holds, opposite.found};
}

Interpreter::Verdict Interpreter::judgeOne(const Words& condition) {
    const auto is = [&](const char* kind, size_t arguments) {
        // The number of arguments has to match exactly; a known word with too many or too few
        // falls through to the failure at the end.
        return condition[0] == kind && condition.size() == arguments + 1;
    };
    const auto yesOrNo = [](bool holds) {
        return Verdict{holds, holds ? "that it is so" : "that it is not so"};
    };
    const auto among = [&](const auto& list) {
        // On a miss the whole list is reported, so the failure shows what was there instead.
        return Verdict{std::ranges::count(list, condition[1]) > 0,
                       list.empty() ? "none" : joined({list.begin(), list.end()})};
    };

    if (is("frame", 2)) {
        const int wanted = toCount(condition[2]);
        const Clip clip = find(condition[1]);
        // A missing clip makes the condition false rather than failing the script, so "not frame
        // door 1" also holds when there is no door.
        return {clip && clip.currentFrame() == wanted,
                clip ? "frame " + std::to_string(clip.currentFrame()) : "no such clip"};
    }
    if (is("flag", 2)) {
        const std::string found = spelt(player().root().flag(condition[1]), "unset");
        // Unset is a state apart from false. The wanted word is checked as well, so a misspelling
        // fails instead of never matching.
        return {found == oneOf(condition[2], {"true", "false", "unset"}), found};
    }
    if (is("record", 2)) {
        const std::string found = spelt(session_.stored(knownRecord(condition[1])), "absent");
        return {found == oneOf(condition[2], {"true", "false", "absent"}), found};
    }
    if (is("saves", 2)) {
        // Compares the number of writes, not the value written.
        const int found = session_.writes(knownRecord(condition[1]));
        return {found == toCount(condition[2]), std::to_string(found)};
    }
    if (is("present", 1)) return yesOrNo(static_cast<bool>(find(condition[1])));
    if (is("reachable", 1)) return yesOrNo(aimAt(player().displayList(), find(condition[1])).has_value());
    if (is("roomy", 2))
        return yesOrNo(isRoomy(player().displayList(), find(condition[1]), toCount(condition[2])));
    if (is("heard", 1)) return among(session_.witness().heard);
    if (is("unstopped", 1)) return among(session_.witness().unstopped);
    if (is("opened", 1)) return among(session_.witness().opened);
    if (is("handler", 1)) return among(player().tickHandlerNames());
    if (is("hand", 0)) return yesOrNo(player().handCursor());
    if (is("muted", 0)) return yesOrNo(session_.witness().volume == 0);
    if (is("exited", 0)) return yesOrNo(session_.witness().exited);
    throw Failure("expected a condition, found " + inQuotes(joined(condition)));
}

Clip Interpreter::find(const std::string& path) { return findClip(player().root(), path); }

// ---- Looking

void Interpreter::shot(const Line& line) { writePng(camera_.take(player()), line.words[1]); }

void Interpreter::strip(const Line& line) {
    const Words& words = line.words;
    // The proofreading lets any count from 3 to 7 through, but a part needs all four of its
    // numbers.
    if (words.size() != 4 && words.size() != 8)
        throw Failure("expected FILE COUNT STEP [X Y WIDTH HEIGHT], found " + inQuotes(joined(rest(words))));
    PixelRect part{0, 0, stageWidth, stageHeight};
    if (words.size() == 8)
        part = {toCount(words[4]), toCount(words[5]), toCount(words[6]), toCount(words[7])};

    std::vector<Snapshot> frames;
    for (int i = 0; i < toCount(words[2]); ++i) {
        // The first picture comes before any tick: COUNT 4 and STEP 5 give +0, +5, +10 and +15,
        // with 15 ticks played. A COUNT of 0 fails in writeSheet, which wants at least one
        // picture.
        if (i > 0) run("tick " + words[3]);
        frames.push_back({camera_.take(player(), part), "+" + std::to_string(i * toCount(words[3]))});
    }
    writeSheet(frames, words[1]);
}

void Interpreter::snap(const Line& line) {
    // Without a place to collect them no picture is taken, and the script plays on the same. The
    // words after the command become the caption.
    if (snapshots_) snapshots_->push_back({camera_.take(player()), joined(rest(line.words))});
}

}  // namespace chinup
