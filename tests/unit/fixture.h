#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <utility>

#include "playtest/session.h"
#include "render/svg_drawing.h"

namespace chinup {

/// A content folder of its own, in which a test writes small documents and plays them.
class ContentFixture : public testing::Test {
protected:
    ContentFixture() {
        std::string pattern = testing::TempDir() + "chinup-test-XXXXXX";
        folder = mkdtemp(pattern.data());
        std::ofstream(folder / "style.css") << ".ink { stroke:#000 }";
        library = std::make_unique<Library>(folder, folder, makeSvgDrawing);
    }
    ~ContentFixture() override { std::filesystem::remove_all(folder); }

    /// The body starts on line 2.
    void write(const std::string& file, const std::string& body,
               const std::string& svgAttributes = "") const {
        std::filesystem::create_directories((folder / file).parent_path());
        std::ofstream(folder / file) << "<svg " << svgAttributes << ">\n" << body << "</svg>";
    }

    /// A player of that document, of class `root`, ready for scripts and start().
    Player& load(const std::string& body, const std::string& svgAttributes = "") {
        player.reset();  // Or the library would go on serving the document that it plays.
        write("root.svg", body, svgAttributes);
        player = std::make_unique<Player>(library->load("root.svg"), "root", witness);
        return *player;
    }

    /// A log of what happened, for tests of order.
    void note(const std::string& word) { notes_ += (notes_.empty() ? "" : " ") + word; }
    std::function<void()> noting(const std::string& word) {
        return [this, word] { note(word); };
    }
    std::string takeNotes() { return std::exchange(notes_, ""); }

    std::filesystem::path folder;
    Witness witness;
    std::unique_ptr<Library> library;
    std::unique_ptr<Player> player;

private:
    std::string notes_;
};

}  // namespace chinup
