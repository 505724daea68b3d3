// Whatever is wrong with a document, its author is told where and why.
#include <algorithm>

#include "fixture.h"
#include "render/renderer.h"

namespace chinup {
namespace {

class FaultyContent : public ContentFixture {
protected:
    // Checks a body inside a root of ten frames and gives back the message with the path of the
    // temporary folder cut off, so that expectations can begin with the file name. Any exception
    // but a ContentError passes through and fails the test.
    std::string errorIn(const std::string& body) {
        write("root.svg", body, R"(t:frames="10")");
        try {
            library->checkEverything("root.svg");
        } catch (const ContentError& error) {
            // The extra one is for the slash: with a folder "/tmp/x" of 6 characters,
            // "/tmp/x/root.svg:3: ..." is cut at 7 and begins with "root.svg". A message shorter
            // than the folder path would make substr throw.
            return std::string(error.what()).substr(folder.string().size() + 1);
        }
        return "no error";
    }
};

// Zero or fewer times gives an empty string.
std::string repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

TEST_F(FaultyContent, IsReportedWithFileLineAndCause) {
    // Each pair is a piece of markup and a part of the message it must cause. The endless ones
    // grow by multiplying: six nested loops of 99 ask for 99 to the 6th, nearly a million million
    // copies; two loops of 999 for 998001; and 60 doublings of "x" for 2 to the 60th characters. A
    // limit has to stop them early, or the test runs out of memory or time instead of failing.
    const std::pair<std::string, std::string> cases[] = {
        {"<g></rect>", "mismatch"},
        {"<image/>", "unknown element <image>"},
        {R"(<g t:frame="2"/>)", R"(unknown attribute "t:frame")"},
        {R"(<g id="a"/><g id="a"/>)", "already taken"},
        {R"(<g class="ink inc"/>)", R"(unknown style class "inc")"},
        {"<style>g > rect { fill:red }</style>", "selector"},
        {R"(<g t:on="5-11"/>)", "frame 11 is outside"},
        {R"(<g t:on="7-3"/>)", "runs backwards"},
        {R"(<g t:on="ready"/>)", R"(unknown label "ready")"},
        {R"(<g t:frames="3" t:labels="late=4"/>)", "frame 4 is outside"},
        {R"(<g t:frames="0"/>)", "at least one frame"},
        {R"(<g t:frames="3" t:sounds="2 plop"/>)", R"(missing sound "plop")"},
        {R"(<g t:stop="1"/>)", "belongs on a clip"},
        {R"(<g t:keys="1 x 0; 5 spin 9"/>)", R"(unknown word "spin")"},
        {R"(<g t:keys="5 x 0; 2 x 9"/>)", "out of order"},
        {R"(<g t:keys="1 along 0"/>)", "t:path"},
        {R"(<g t:loop="9"><g t:name="a" t:on="2"/></g>)", "cannot come and go"},
        {R"(<path d="M0 0c1 2 3"/>)", "broken path"},
        {R"(<g transform="rotate(3"/>)", "broken transform"},
        {R"(<text>{digit}</text>)", R"(no value "digit")"},
        {R"(<text>{1/0}</text>)", "division by zero"},
        {R"(<use href="#nothing"/>)", "missing reference"},
        {R"(<use href="nothing.svg#a"/>)", "missing document"},
        {R"x(<rect fill="url(#nothing)"/>)x", "missing reference"},
        {R"(<t:gather from="nothing"/>)", "no documents"},

        // These would never end, or end in a crash.
        {R"(<g id="a"><use href="#a"/></g>)", "refers back to itself"},
        {R"(<g id="a" t:name="a"><use href="#b"/></g><g id="b" t:name="b"><use href="#a"/></g>)",
         "refers back to itself"},
        {R"x(<linearGradient id="a" href="#a"/><rect fill="url(#a)"/>)x", "refers back to itself"},
        {R"(<g t:frames="99999999999"/>)", "expected a number"},
        {R"(<circle r="nan"/>)", "expected a number"},
        {R"(<g t:each="n: 1..999999"/>)", "too many"},
        {R"(<g t:each="a: 1..999"><g t:each="b: 1..999"/></g>)", "too many"},
        {repeated(R"(<g t:name="a" t:each="n: 1..99">)", 6) + repeated("</g>", 6), "too many"},
        {R"(<g t:with="a=x)" + repeated("; a={a}{a}", 60) + R"("/>)", "too long"},
        {repeated("<g>", 50000) + repeated("</g>", 50000), "too deeply"},
        {"<text>{" + repeated("(", 1000) + "}</text>", "too deeply"},
    };
    for (const auto& [body, cause] : cases) {
        const std::string error = errorIn("<g t:frames='10'>\n" + body + "\n</g>");
        EXPECT_TRUE(error.starts_with("root.svg:3: ") && error.find(cause) != std::string::npos)
            << body.substr(0, 100) << " gives " << error;
    }
}

TEST_F(FaultyContent, TwoChildrenOfOneNameOnOneFrameAreAMistakeButOnDifferentFramesAreNot) {
    // A press area drawn twice under one name answers on one of its pictures only.
    const auto errorOf = [&](const std::string& body) -> std::string {
        // The clip gets a class of its own because the message names the clip by it. Its three
        // frames leave room for children that take turns.
        write("root.svg", "<g t:class='shutters' t:frames='3'>" + body + "</g>", R"(t:frames="3")");
        try {
            library->checkEverything("root.svg");
        } catch (const ContentError& error) {
            // Returned uncut and compared whole below, so this message must carry no file or line
            // in front.
            return error.what();
        }
        return "no error";
    };
    // The loop runs for -1 and 1 and makes two buttons. Neither has t:on, so they already meet on
    // frame 1.
    EXPECT_EQ(
        errorOf(R"(<g t:each="side: -1 1" t:name="button"><rect t:hit="" width="{side*9}" height="9"/></g>)"),
        R"(clip "shutters" places two children named "button" on its frame 1)");
    // Frames 1-2 and 2-3 share frame 2, and that is the frame to be named. In the next case 1 and
    // 2-3 share none, so the same name is allowed.
    EXPECT_EQ(errorOf(R"(<g t:name="button" t:on="1-2"/><g t:name="button" t:on="2-3"/>)"),
              R"(clip "shutters" places two children named "button" on its frame 2)");
    EXPECT_EQ(errorOf(R"(<g t:name="button" t:on="1"/><g t:name="button" t:on="2-3"/>)"), "no error");
}

TEST_F(FaultyContent, IsBlamedOnTheDocumentThatHoldsIt) {
    write("props.svg", "\n\n<g id='late' t:on='11'/>");
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "props.svg:4: frame 11",
                        errorIn("<use href='props.svg#late'/>"));

    // Here t:on is on the svg tag itself, so the line is 1.
    write("late/screen.svg", "", "t:on='11'");
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "late/screen.svg:1: frame 11",
                        errorIn("<t:gather from='late'/>"));

    write("circle/screen.svg", "<t:gather from='.'/>", "t:on='1'");
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "circle/screen.svg:2: ", errorIn("<t:gather from='circle'/>"));
}

/// What goes wrong in loading the folder's `root.svg` and playing its first frame.
std::string errorOnStage(const std::filesystem::path& contentFolder,
                         const std::filesystem::path& soundFolder) {
    // Library and player are new on each call, so files rewritten between two calls are read
    // again. The player is a temporary that is gone by the end of its statement, before the
    // witness and the library it uses.
    try {
        Library library(contentFolder, soundFolder, makeSvgDrawing);
        Witness witness;
        Player(library.load("root.svg"), "root", witness).start();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(FaultyContent, ADocumentThatCannotBeReadIsNeverTakenForOneOfDefinitions) {
    write("stages/props.svg", "<g id='a'/>");  // Definitions alone, as it should be.
    write("root.svg", "<t:gather from='stages'/>", "t:frames='3'");
    // The folder must load without the broken file first, or the failures below would prove
    // nothing about it.
    EXPECT_EQ(errorOnStage(folder, folder), "no error");

    const std::pair<std::string, std::string> cases[] = {
        {"", ":1: No document element"},
        {"a picture of a monkey", ":1: No document element"},
        {"\x89PNG\r\n\x1a\n", ":3: No document element"},
        {"<svg t:on='1' view", ":1: Error parsing"},
        {"<svg t:on='1'>\n<g>", ":2: Start-end tags mismatch"},
        {"<svg>\n<g id='b'/", ":2: Error parsing"},
    };
    for (const auto& [text, cause] : cases) {
        // The stream is a temporary, so the file is closed and complete before the next line reads
        // it. Opening it also empties it, which leaves nothing of the previous case.
        std::ofstream(folder / "stages/broken.svg") << text;
        const std::string error = errorOnStage(folder, folder);
        EXPECT_PRED_FORMAT2(testing::IsSubstring, "stages/broken.svg" + cause, error) << text;
    }
}

TEST_F(FaultyContent, NoPathInADocumentLeadsOutOfTheContentFolder) {
    // As in a build, the game reaches the content through a link.
    namespace fs = std::filesystem;
    // The link is a sibling of the real folder. Both names lead to the same files, so a check that
    // compares paths must resolve the link on both sides or it would refuse good content.
    const fs::path content = folder / "content";
    const fs::path linked = folder / "linked";
    fs::create_directories(content);
    fs::create_directory_symlink(content, linked);
    std::ofstream(content / "style.css") << ".ink { stroke:#000 }";
    write("content/stages/good.svg", "<g id='a'/>", "t:on='1'");
    write("content/sounds/plop.wav", "");
    // The files outside are valid and hold the ids that the cases ask for. If a path were let
    // through, the document would load and the case would report "no error".
    write("secret.svg", "<g id='a'/><linearGradient id='b'/>", "t:on='1'");
    write("secret.wav", "");
    fs::create_symlink(folder / "secret.svg", content / "shortcut.svg");
    // This link leads to the parent of the content folder, so the content is found again inside
    // itself.
    fs::create_directory_symlink(folder, content / "everything");

    const auto errorIn = [&](const std::string& body, const std::string& prologue = "") {
        std::ofstream(content / "root.svg") << prologue << "<svg t:frames='10'>\n<g t:frames='10'>\n"
                                            << body << "\n</g></svg>";
        return errorOnStage(linked, linked / "sounds");
    };
    // What must keep working: a plain path, one that goes up but stays inside, a gathered folder
    // and a sound. A rule that refused every ".." would fail here.
    for (const char* body : {"<use href='stages/good.svg#a'/>", "<use href='stages/../stages/good.svg'/>",
                             "<t:gather from='stages'/>", "<g t:frames='3' t:sounds='2 plop'/>"})
        EXPECT_EQ(errorIn(body), "no error") << body;
    EXPECT_EQ(errorIn("", "<?xml-stylesheet href='style.css'?>\n"), "no error");

    const std::string outside = "leads outside the content folder";
    // Ways out by "..", by a detour through the link's own name, by links inside the folder and by
    // absolute paths. The second absolute path points at good content and is refused all the same,
    // because the form of the path decides and not its target.
    const std::pair<std::string, std::string> cases[] = {
        {"<use href='../secret.svg#a'/>", outside},
        {"<use href='stages/../../secret.svg#a'/>", outside},
        {"<use href='../linked/../secret.svg#a'/>", outside},
        {"<rect fill='url(../secret.svg#b)'/>", outside},
        {"<use href='shortcut.svg#a'/>", outside},
        {"<use href='everything/secret.svg#a'/>", outside},
        {"<use href='" + (folder / "secret.svg").string() + "#a'/>", "absolute path"},
        {"<use href='" + (content / "stages/good.svg").string() + "#a'/>", "absolute path"},
        {"<t:gather from='..'/>", outside},
        {"<t:gather from='everything'/>", outside},
        {"<g t:frames='3' t:sounds='2 ../../secret'/>", outside},
    };
    for (const auto& [body, cause] : cases) {
        const std::string error = errorIn(body);
        // Searched for instead of compared from the start, because the message begins with the
        // path of the temporary folder.
        EXPECT_TRUE(error.find("/root.svg:3: ") != std::string::npos &&
                    error.find(cause) != std::string::npos)
            << body << " gives " << error;
    }
    // No secret.css was written, so this also requires the path to be judged before the file is
    // missed.
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "root.svg:1: \"../secret.css\" " + outside,
                        errorIn("", "<?xml-stylesheet href='../secret.css'?>\n"));

    // A gathered document that is a link out of the folder, and a link found among all documents.
    fs::create_symlink(folder / "secret.svg", content / "stages/leak.svg");
    EXPECT_PRED_FORMAT2(testing::IsSubstring, outside, errorIn("<t:gather from='stages'/>"));
    // Puts a harmless root back, so that the error below can come only from looking through all
    // documents and not from a reference in the root.
    errorIn("");
    try {
        Library(linked, linked, makeSvgDrawing).checkEverything("root.svg");
        // Reached only if nothing was thrown. Without it the test would pass silently.
        ADD_FAILURE() << "the links out were not found";
    } catch (const ContentError& error) {
        EXPECT_PRED_FORMAT2(testing::IsSubstring, "shortcut.svg:1: \"shortcut.svg\" " + outside,
                            error.what());
    }
}

TEST_F(FaultyContent, AHugeDocumentOrStylesheetIsAMistake) {
    // 5 << 20 is 5242880 bytes, above the limit of 4194304. It is blank space inside a comment
    // both times, so nothing but the size is wrong.
    const std::string huge(5 << 20, ' ');
    write("root.svg", "<use href='big.svg'/>", "t:frames='3'");
    write("big.svg", "<!--" + huge + "-->");
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "big.svg:1: is larger than 4 MB", errorOnStage(folder, folder));

    // The root still uses big.svg, which is also too large. That the stylesheet is named shows
    // that it is read first.
    std::ofstream(folder / "style.css") << "/*" << huge << "*/ .ink { stroke:#000 }";
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "style.css:1: is larger than 4 MB",
                        errorOnStage(folder, folder));
}

TEST_F(FaultyContent, AbsurdSizesAreDrawnAndTouchedWithoutHarm) {
    const std::string shape = R"(<rect x="-9" y="-9" width="99" height="99"/>)";
    // Opens the group the given number of times around one shape and closes it as often, so that
    // the scales multiply.
    const auto scaled = [&](const std::string& group, int times) {
        return repeated(group, times) + shape + repeated("</g>", times);
    };
    // One buffer for all bodies, and never cleared here: each draw has to paint over what the one
    // before it left.
    std::vector<uint32_t> pixels(64 * 36);
    for (
        const std::string& body : {
            // Sixty scales of 1e6 make 1e360, more than a double can hold, so the matrix becomes
            // infinite. Two make 1e12, which is finite but too large for a 32-bit integer. A skew
            // of 90 and a scale of 0 give matrices without a usable inverse, and radii of 1e-300
            // vanish when squared.
            scaled(R"x(<g transform="scale(1e6)">)x", 60),
            scaled(R"(<g t:keys="1 scale 1e6">)", 60),
            scaled(R"(<g t:keys="1 scale 1e6">)", 2),
            scaled(R"(<g t:keys="1 sx 1e6 sy 1e-6 x 1e6">)", 60),
            scaled(R"(<g t:keys="1 skew 90">)", 1),
            scaled(R"(<g t:keys="1 scale 0">)", 1),
            std::string(
                R"(<path t:hit="" d="M0 0a1e-300 1e-300 0 0 0 99 99"/><path d="M0 0a1e-300 1 0 0 0 99 99"/>)"),
        }) {
        load(body).start();
        Renderer renderer;
        // Looks for the clip under the pointer, which takes the same matrices through another path
        // than drawing does.
        player->movePointer({5, 5});
        renderer.draw(*player, {pixels.data(), 64, 36, 64 * 4});
        // What the first draw paints is left open; it only has to return. With the root hidden the
        // picture must be black again, so nothing absurd may remain in the renderer. The mask
        // leaves out the top byte of each pixel.
        player->root().setVisible(false);
        renderer.draw(*player, {pixels.data(), 64, 36, 64 * 4});
        EXPECT_TRUE(std::ranges::all_of(pixels, [](uint32_t pixel) { return (pixel & 0xffffff) == 0; }));
    }
}

}  // namespace
}  // namespace chinup
