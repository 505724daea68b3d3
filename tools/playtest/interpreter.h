/*
 * Turns the parsed lines of a script into actions on a Session, with handlers that each take one
 * Line. The session and the snapshot list are borrowed, so both must outlive the interpreter,
 * while the camera belongs to it. A line that does not hold leaves play as an exception and ends
 * that script.
 */
#pragma once

#include <optional>

#include "playtest/camera.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace chinup {

/// Plays one script, in the language of docs/playtest.md.
class Interpreter {
public:
    /// `snap` adds to `snapshots`; without them it does nothing.
    Interpreter(Session& session, std::vector<Snapshot>* snapshots = nullptr)
        : session_(session), snapshots_(snapshots) {}

    /// Throws PlacedFailure.
    void play(const std::vector<Line>& script);

private:
    struct Command;
    struct Verdict {
        bool holds;
        std::string found;
    };

    static const Command& commandFor(const Words& words);
    static void proofread(const std::vector<Line>& lines);
    void run(const std::vector<Line>& lines);
    void run(const Line& line);
    void run(const std::string& text);

    void given(const Line& line);
    void launch(const Line& line);
    void menu(const Line& line);
    void enter(const Line& line);
    void tick(const Line& line);
    void pointer(const Line& line);
    void wait(const Line& line);
    void expect(const Line& line);
    void repeat(const Line& line);
    void until(const Line& line);
    void onlyIf(const Line& line);
    void include(const Line& line);
    void random(const Line& line);
    void shot(const Line& line);
    void strip(const Line& line);
    void snap(const Line& line);

    void takeStepTowards(const std::string& label);
    void travelTo(const std::string& label);
    void beginPointerCommand();
    void moveTo(const std::string& path);
    Verdict judge(Words condition);
    Verdict judgeOne(const Words& condition);
    Clip find(const std::string& path);
    // Goes through Session::game(), so it throws Failure before a launch. Don't keep the reference
    // across a launch, which destroys the old game.
    Player& player() { return session_.game().player(); }

    Session& session_;
    // Null when no pictures are wanted. In playtest, one list serves the interpreters of all
    // scripts in turn.
    std::vector<Snapshot>* snapshots_;
    Camera camera_;
};

}  // namespace chinup
