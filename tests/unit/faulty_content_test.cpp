// Whatever is wrong with a document, its author is told where and why.
#include <algorithm>

#include "fixture.h"
#include "render/renderer.h"

namespace chinup {
namespace {

class FaultyContent : public ContentFixture {
protected:
    std::string errorIn(const std::string& body) {
        write("root.svg", body, R"(t:frames="10")");
        try {
            library->checkEverything("root.svg");
        } catch (const ContentError& error) {
            return std::string(error.what()).substr(folder.string().size() + 1);
        }
        return "no error";
    }
};

std::string repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

TEST_F(FaultyContent, IsReportedWithFileLineAndCause) {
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

TEST_F(FaultyContent, IsBlamedOnTheDocumentThatHoldsIt) {
    write("props.svg", "\n\n<g id='late' t:on='11'/>");
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "props.svg:4: frame 11",
                        errorIn("<use href='props.svg#late'/>"));

    write("late/screen.svg", "", "t:on='11'");
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "late/screen.svg:1: frame 11",
                        errorIn("<t:gather from='late'/>"));

    write("circle/screen.svg", "<t:gather from='.'/>", "t:on='1'");
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "circle/screen.svg:2: ", errorIn("<t:gather from='circle'/>"));
}

TEST_F(FaultyContent, AbsurdSizesAreDrawnAndTouchedWithoutHarm) {
    const std::string shape = R"(<rect x="-9" y="-9" width="99" height="99"/>)";
    const auto scaled = [&](const std::string& group, int times) {
        return repeated(group, times) + shape + repeated("</g>", times);
    };
    std::vector<uint32_t> pixels(64 * 36);
    for (
        const std::string& body : {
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
        player->movePointer({5, 5});
        renderer.draw(*player, {pixels.data(), 64, 36, 64 * 4});
        player->root().setVisible(false);
        renderer.draw(*player, {pixels.data(), 64, 36, 64 * 4});
        EXPECT_TRUE(std::ranges::all_of(pixels, [](uint32_t pixel) { return (pixel & 0xffffff) == 0; }));
    }
}

}  // namespace
}  // namespace chinup
