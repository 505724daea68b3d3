// Every play-through trusts playtest to fail when it should.
#include "fixture.h"
#include "playtest/interpreter.h"

namespace chinup {
namespace {

using Playtest = ContentFixture;

TEST_F(Playtest, ReportsTheLineThatFailsAndWhy) {
    const std::pair<const char*, const char*> scriptsAndFailures[] = {
        {"launch\ntick 1\nexpect frame root 5", ":3: expected frame root 5, found frame 2"},
        {"launch\nexpect not flag busy false", ":2: expected not flag busy false, found false"},
        {"launch\nexpect flag busy true or muted and hand", ":2: expected flag busy true or muted and hand"},
        {"launch\nwait present menug", ":2: expected present menug"},
        {"launch\nexpect record twk01stage01 false", ":2: expected record twk01stage01 false, found absent"},
        {"launch\nexpect saves twk01stage01 1", ":2: expected saves twk01stage01 1, found 0"},
        {"launch\ntick 1\nexpect heard MyLost\nmove nowhere\nexpect heard MyLost",
         ":5: expected heard MyLost"},
        {"launch\ntick 1\nclick mastermonkey", ":3: expected to point at mastermonkey, found it out of"},
        {"launch\nclick @fiatallscene_561[2]",
         ":2: expected to point at @fiatallscene_561[2], found no such clip"},
        {"given twk01stage15 true\nenter 1 15", ":2: expected to enter stage15"},
        {"tick 1", ":1: expected a running game"},
        {"launch\ngiven twk01stage01 true", ":2: expected given before launch"},
        {"given twk01stage16 true", ":1: expected a stage record"},
        {"launch\nrepeat 0\n  dance\nend", ":3: expected a command"},
        {"launch\nrepeat 2\n  tick 1", ":2: expected an end"},
        {"launch\nend", ":2: expected a command"},
        {"launch\ntick soon", ":2: expected a number"},
        {"launch\nexpect not frame root", ":2: expected a condition"},
        {"launch\nexpect not present a..b", ":2: expected a step of a path"},
    };
    // Loaded once, as the content stays the same; each script gets its own session below.
    const auto realContent = openBuiltLibrary();
    for (const auto& [script, failure] : scriptsAndFailures) {
        std::ofstream(folder / "test.play") << script;
        // Stays empty if the script passes, and then the check below fails.
        std::string reported;
        try {
            Session session(*realContent, {});
            Interpreter(session).play(readScript(folder / "test.play"));
        } catch (const PlacedFailure& placed) {
            reported = placed.what();
        }
        // Just the start is compared, so a message may go on after the part that is listed.
        EXPECT_TRUE(reported.starts_with((folder / "test.play").string() + failure)) << script << "\n"
                                                                                     << reported;
    }
}

}  // namespace
}  // namespace chinup
