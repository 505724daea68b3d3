/*
 * Loads small SVG contents, paints them into pixel buffers in memory, and checks the result
 * against known colours or against a second painting of the same moment. A Screen that is drawn on
 * again and again holds one Renderer with its earlier state, while a Screen made on the spot has
 * none, so its picture serves as the reference. Further down, large drawings are rasterised
 * without a Renderer and compared row by row. The last test leaves pictures aside and checks the
 * threads that the painting is spread over.
 */
#include "render/renderer.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "fixture.h"
#include "render/image.h"
#include "render/workers.h"

namespace chinup {
namespace {

struct Screen {
    // The starting colour is neither black nor a colour that the contents here use, so a pixel
    // that the renderer leaves alone shows up in a comparison.
    Screen(int across, int down) : width(across), height(down), pixels(width * height, 0x123456) {}

    std::vector<PixelRect> draw(const Player& player) {
        return renderer.draw(player, {pixels.data(), width, height, width * 4});
    }
    // The top byte is masked off, so expected values are plain red, green and blue.
    uint32_t at(int x, int y) const { return pixels[y * width + x] & 0xffffff; }

    // Both sizes must stay declared before the pixels: members are initialised in order of
    // declaration, and the buffer's length is computed from these two.
    int width, height;
    std::vector<uint32_t> pixels;
    Renderer renderer;
};

/// In any one colour of any one pixel.
int largestDifference(const std::vector<uint32_t>& one, const std::vector<uint32_t>& other) {
    // The loop runs over the length of the first picture, so the second must be at least as long.
    // The bytes are widened to int before the subtraction, so 0x10 against 0x20 gives -16 and
    // counts as 16.
    int largest = 0;
    for (size_t i = 0; i < one.size(); ++i)
        for (const int shift : {0, 8, 16})
            largest = std::max(largest, std::abs(static_cast<uint8_t>(one[i] >> shift) -
                                                 static_cast<uint8_t>(other[i] >> shift)));
    return largest;
}

using RendererTest = ContentFixture;

TEST_F(RendererTest, TheStageIsLetterboxedAndSharpAtAnySize) {
    load(R"(<rect x="-500" y="-500" width="2500" height="2000" fill="#fff"/>
            <rect t:name="mark" x="640" y="360" width="40" height="40" fill="#f00"/>)")
        .start();
    // The stage is 1280 by 720. In 640 by 500 it is halved to 640 by 360, which leaves bars of
    // (500 - 360) / 2 = 70 rows; in 3000 by 1440 it is doubled to 2560 by 1440, with bars of 220
    // columns.
    const struct {
        int width, height;
        PixelRect stage;
    } cases[] = {{640, 500, {0, 70, 640, 360}}, {3000, 1440, {220, 0, 2560, 1440}}};
    for (const auto& [width, height, stage] : cases) {
        Screen screen(width, height);
        screen.draw(*player);
        EXPECT_EQ(screen.at(0, 0), 0u);
        EXPECT_EQ(screen.at(stage.x, stage.y), 0xffffffu);
        // The white rectangle reaches far beyond the stage, so this count matches only if the bars
        // are painted black over the starting colour and the stage is cut at whole pixels.
        EXPECT_EQ(std::ranges::count_if(screen.pixels, [](uint32_t pixel) { return pixel & 0xffffff; }),
                  stage.width * stage.height);

        // The mark's corner lies at the stage's centre and falls on a pixel boundary in both
        // cases. Pure red beside pure white shows that the edge is not blended.
        EXPECT_EQ(screen.at(width / 2, height / 2), 0xff0000u);
        EXPECT_EQ(screen.at(width / 2 - 1, height / 2), 0xffffffu);
        EXPECT_EQ(Viewport(width, height).toStage({width / 2.0, height / 2.0}), (Point{640, 360}));
    }
}

TEST_F(RendererTest, RedrawingWhatChangedGivesTheWholePicture) {
    load(R"x(<rect width="1280" height="600" fill="#9de"/>
             <clipPath id="hole"><circle r="90"/></clipPath>
             <circle id="ball" class="ink" r="60" fill="#f80" t:keys="1 x -50 y 100; 20 x 1330 y 720 linear"/>
             <rect x="500" y="200" width="200" height="90" t:pivot="600 245" t:keys="1 rotate 0 scale .1; 20 rotate 200 scale 3"/>
             <rect x="900" width="99" height="99" fill="#00f" t:keys="1 opacity 1; 12 opacity 0"/>
             <g clip-path="url(#hole)" t:keys="1 x 200 y 400; 10 x 200; 20 x 300">
               <rect y="-99" width="200" height="200" fill="#0a0" t:keys="1 x -200; 10 x -50"/>
             </g>
             <!-- Two cards that change places in the order, and nothing else. -->
             <rect x="20" y="600" width="99" height="99" fill="#f0f" t:on="1-7"/>
             <rect x="60" y="600" width="99" height="99" fill="#ff0" t:on="all"/>
             <rect x="20" y="600" width="99" height="99" fill="#f0f" t:on="8-15"/>)x",
         R"(t:frames="20" t:stop="20")")
        .start();
    // At this width the scale is 777 / 1280, about 0.607, so most edges in the content fall
    // between pixels.
    Screen kept(777, 500);
    for (int frame = 1; frame <= 20; ++frame, player->tick()) {
        // What a window shows: only the parts that are reported.
        std::vector<uint32_t> shown = kept.pixels;
        // The copy was taken before this draw, so a pixel that is repainted but not reported keeps
        // its colour from the previous frame, and the comparison below finds it.
        for (const PixelRect& part : kept.draw(*player))
            for (int y = part.y; y < part.y + part.height; ++y)
                std::copy_n(&kept.pixels[y * kept.width + part.x], part.width,
                            &shown[y * kept.width + part.x]);

        Screen fresh(kept.width, kept.height);
        fresh.draw(*player);
        // A turned image is sampled a hair differently from one starting point to another.
        EXPECT_LE(largestDifference(shown, fresh.pixels), 4) << "frame " << frame;
    }
    // The loop ticked once more after its last comparison, but the content stops at frame 20, so
    // there is nothing new to report.
    EXPECT_TRUE(kept.draw(*player).empty());
}

TEST_F(RendererTest, ASmallChangeRepaintsASmallPart) {
    load(
        R"(<rect width="1280" height="720" fill="#9de"/> <circle cx="300" cy="300" r="9" t:keys="1 x 0; 2 x 5"/>
            <rect width="1280" height="720" fill="#fff" opacity=".2"/>)",
        R"(t:frames="2")")
        .start();
    Screen screen(1280, 720);
    screen.draw(*player);
    player->tick();
    // The circle is 18 wide and moves by 5, so about 23 by 18 pixels change, at a scale of one.
    // The translucent sheet over the whole stage must not widen that to the full 921,600 pixels;
    // the limit of 10,000 leaves room for rounding outwards.
    const std::vector<PixelRect> parts = screen.draw(*player);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_LE(parts[0].width * parts[0].height, 100 * 100);
}

TEST_F(RendererTest, WhatMayComeIsPreparedAheadAndLooksTheSame) {
    // A choice that waits for a script, and in its second frame a clip that is not on show yet.
    load(R"x(<rect width="1280" height="720" fill="#9de"/>
             <g t:name="choice" t:frames="3" t:stop="all" transform="translate(400 300) rotate(20)">
               <circle t:on="1" r="11" fill="#f00"/>
               <g t:on="2" t:name="coming" t:frames="1"><circle r="22" fill="#0f0"/></g>
               <ellipse t:on="3" rx="33" ry="20" fill="#00f"/>
             </g>)x")
        .start();
    const double margin = 2;  // Of the bounds around the paint.
    // Tells the foreseen drawings apart by half their width. A circle of radius 11 has bounds 22 +
    // 2 * 2 = 26 wide, and 26 / 2 - 2 gives 11 again; the background gives 640.
    const auto radiiAhead = [&](bool mayRead) {
        std::set<double> radii;
        for (const Foreseen& coming : player->foresee([&] { return mayRead; }))
            radii.insert((coming.drawing->bounds().right - coming.drawing->bounds().left) / 2 - margin);
        return radii;
    };
    // The circle of radius 22 sits inside a clip that is not on show yet, so it is foreseen only
    // when reading is allowed.
    EXPECT_EQ(radiiAhead(false), (std::set<double>{11, 33, 640}));
    EXPECT_EQ(radiiAhead(true), (std::set<double>{11, 22, 33, 640}));

    Screen early(900, 600);
    early.draw(*player);
    early.draw(*player);  // Nothing new: it has time to spare.
    early.renderer.prepare(*player, [] { return true; });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // As a player would take to choose.
    // Frame 1 comes last, so the return to a picture that was already shown is checked as well.
    for (int frame : {2, 3, 1}) {
        player->root()["choice"].gotoAndStop(frame);
        early.draw(*player);
        Screen fresh(early.width, early.height);
        fresh.draw(*player);
        EXPECT_EQ(largestDifference(early.pixels, fresh.pixels), 0) << "frame " << frame;
    }
}

/// A garden of many parts: strokes, turned and scaled groups, a clipped bed, a gradient and words.
std::string gardenArt() {
    std::string body = R"x(<defs><linearGradient id="sky" x2="0" y2="1"><stop stop-color="#7cf"/>
                         <stop offset="1" stop-color="#efe"/></linearGradient>
                         <clipPath id="bed"><circle cx="900" cy="500" r="120"/></clipPath></defs>
                         <rect width="1280" height="720" fill="url(#sky)"/>)x";
    // Positions, angles, scales and stroke widths follow from n alone, so the text is the same at
    // every call. For n = 7 the part stands at (719, 431), turned by 79 degrees, at scale 1 and
    // with a stroke of 5.
    for (int n = 0; n < 160; ++n)
        body += "<g transform='translate(" + std::to_string(40 + n * 97 % 1200) + " " +
                std::to_string(60 + n * 53 % 620) + ") rotate(" + std::to_string(n * 37 % 90) + ") scale(" +
                std::to_string(0.6 + n % 5 * 0.2) +
                ")'><path d='M-20 0q20-30 40 0t-40 0z' fill='#4a4' stroke='#262' stroke-width='" +
                std::to_string(2 + n % 4) + "'/><circle cx='8' cy='-6' r='5' fill='#fc4'/></g>";
    body += R"x(<g clip-path="url(#bed)"><rect x="700" y="300" width="500" height="500" fill="#c84"/></g>
               <text x="60" y="690" font-size="40" fill="#222">The gardener's maze</text>)x";
    return "<g id='art'>" + body + "</g>";
}

/// The garden's drawing as the library makes it from `garden.svg`: large enough to be cut, and painted
/// at twice the stage's size, in many bands on many threads.
struct Garden {
    explicit Garden(const std::filesystem::path& folder) {
        Library garden(folder, folder, [&](std::string text, Box box, ElementBoxes parts) {
            // The library may make several drawings, and the one with the longest text is kept.
            // The copy must come before the next line, which moves the text and the boxes away.
            if (text.size() > markup.size()) markup = text, boxes = parts, bounds = box;
            return makeSvgDrawing(std::move(text), box, std::move(parts));
        });
        garden.load("garden.svg#art");
    }

    Image paint(const SvgDrawing& drawing) const {
        Image image;
        // The doubled stage measures 2560 by 1440, and the area given here covers it with room on
        // every side.
        SvgDrawing::rasterise({{&drawing, Matrix::scaling(2, 2), &image}}, {-100, -100, 2700, 1600});
        return image;
    }

    std::string markup;
    // Keyed by the offset in the markup at which an element begins, so the boxes are of use only
    // together with that same text.
    ElementBoxes boxes;
    Box bounds;
};

int rowsThatDiffer(const Image& one, const Image& other) {
    EXPECT_TRUE(one.surface && other.surface);
    EXPECT_EQ(std::tie(one.left, one.top, one.width, one.height),
              std::tie(other.left, other.top, other.width, other.height));
    int differing = 0;
    // A failed expectation above does not end the function, so the smaller of the two sizes keeps
    // the reading inside both images.
    for (int y = 0; y < std::min(one.height, other.height); ++y)
        differing += !std::equal(one.row(y), one.row(y) + std::min(one.width, other.width), other.row(y));
    return differing;
}

TEST_F(RendererTest, ANewScreenPaintedOnThePagesOfTheLastShowsNothingOfIt) {
    // Each screen has a large picture; the second's is bare in most of its box, where the first's paint
    // would show if the pages it leaves were not cleared.
    load(R"(<rect t:on="1" x="100" y="100" width="900" height="500" fill="#f0f"/>
            <g t:on="2">
              <rect x="100" y="100" width="900" height="500" fill="none" stroke="#0a0" stroke-width="8"/>
              <circle cx="550" cy="350" r="200" fill="#fc0" opacity=".5"/>
            </g>)",
         R"(t:frames="2" t:stop="all")")
        .start();
    Screen kept(1280, 720);
    kept.draw(*player);
    // Frame 1 is already drawn, so the screens alternate 1, 2, 1, 2 and each of them follows the
    // other at least once.
    for (int frame : {2, 1, 2}) {
        player->root().gotoAndStop(frame);
        kept.draw(*player);
        Screen fresh(kept.width, kept.height);
        fresh.draw(*player);
        EXPECT_EQ(largestDifference(kept.pixels, fresh.pixels), 0) << "frame " << frame;
    }
}

TEST_F(RendererTest, ALargeDrawingCutWhereTheContentSaysItsPartsPaintLooksAsOneMeasuredPieceByPiece) {
    write("garden.svg", gardenArt());
    const Garden garden(folder);
    // Guards the comparison below: a drawing too small to be cut would make it pass without
    // testing anything.
    ASSERT_GT(garden.markup.size(), 16'000u);
    for (const auto& [begin, box] : garden.boxes) ASSERT_EQ(garden.markup.at(begin), '<');
    const SvgDrawing told(garden.markup, garden.bounds, garden.boxes), measured(garden.markup, garden.bounds);
    EXPECT_EQ(rowsThatDiffer(garden.paint(told), garden.paint(measured)), 0);
}

TEST_F(RendererTest, WordsLookTheSameWhenEveryThreadHasLetGoOfItsFonts) {
    write("garden.svg", gardenArt());
    const Garden garden(folder);
    const SvgDrawing drawing(garden.markup, garden.bounds, garden.boxes);
    const Image before = garden.paint(drawing);
    // The first painting has already used the fonts for the line of text, so the second has to get
    // them again.
    SvgDrawing::forgetFonts();
    EXPECT_EQ(rowsThatDiffer(before, garden.paint(drawing)), 0);
}

TEST(PaintingThreadsTest, AChoreForEveryThreadIsDoneOnceOnEachBeforeTheCallReturns) {
    std::mutex mutex;
    // A multiset keeps repeats: a thread that did the chore twice makes it larger than the set
    // built from it below.
    std::multiset<std::thread::id> doers;
    const auto chore = [&] {
        const std::lock_guard lock(mutex);
        doers.insert(std::this_thread::get_id());
    };
    // Not cleared between rounds, so a thread that painted in the first round must still do the
    // chore in the last.
    std::set<std::thread::id> painters;
    for (int round = 0; round < 3; ++round) {
        doers.clear();
        onEachThread(chore);
        const std::set<std::thread::id> once(doers.begin(), doers.end());
        EXPECT_EQ(once.size(), doers.size()) << "round " << round;
        EXPECT_TRUE(once.contains(std::this_thread::get_id()));
        // The threads that paint are the same ones.
        inParallel(64, [&](size_t) {
            // Without the pause one quick thread could take all 64 items, and the others would
            // never be seen.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const std::lock_guard lock(mutex);
            painters.insert(std::this_thread::get_id());
        });
        for (const std::thread::id painter : painters) EXPECT_TRUE(once.contains(painter));
    }
    // On a single processor one doer is enough. The standard lets hardware_concurrency return 0
    // when the number is unknown, and then this passes too.
    EXPECT_GE(doers.size(), std::min(2u, std::thread::hardware_concurrency()));
}

}  // namespace
}  // namespace chinup
