/*
 * Loads SVG documents and the shared stylesheet, refusing elements, attributes and styles that are
 * not on its lists. A Shelf reads style.css when it is made, turns written names into paths inside
 * its folder and hands out Documents. Each Document starts from a copy of the Shelf's styles,
 * parses its file, then checks it in one recursive walk that also collects ids and style rules. A
 * bad value is thrown as BadValue; where file and line are known it becomes a ContentError that
 * names them.
 */
#include "scene/document.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "scene/errors.h"
#include "scene/text.h"

namespace chinup {
namespace {

namespace fs = std::filesystem;

// The top element is at depth 0, so an element at depth 100 passes and one at 101 fails.
constexpr int deepestNesting = 100;
constexpr size_t documentsKept = 12;

using Names = std::unordered_set<std::string_view>;

/// The names point into the literal, which lives as long as the program.
Names setOf(const char* names) {
    Names set;
    for (std::string_view rest = names; !rest.empty();) {
        // After the last name find() gives npos, which min cuts down to the end of the text. Two
        // spaces in a row give an end of 0 and add no name.
        const size_t end = std::min(rest.find(' '), rest.size());
        if (end > 0) set.insert(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return set;
}

bool isElement(std::string_view name) {
    static const auto known = setOf(
        "svg g use defs style title desc path rect circle ellipse line polyline polygon text tspan "
        "linearGradient radialGradient stop pattern clipPath t:gather");
    return known.contains(name);
}

bool isProperty(std::string_view name) {
    static const auto known = setOf(
        "color opacity fill fill-opacity fill-rule clip-path clip-rule paint-order stop-color stop-opacity "
        "stroke stroke-width stroke-opacity stroke-linecap stroke-linejoin stroke-miterlimit "
        "stroke-dasharray stroke-dashoffset font-family font-size font-weight font-style letter-spacing "
        "text-anchor");
    return known.contains(name);
}

bool isAttribute(std::string_view name) {
    static const auto known = setOf(
        "id class style transform href viewBox x y width height rx ry cx cy r fx fy x1 y1 x2 y2 dx dy d "
        "points "
        "offset gradientUnits gradientTransform spreadMethod patternUnits patternTransform from "
        "t:name t:class t:frames t:labels t:stop t:goto t:sounds t:on t:keys t:pivot t:path t:heading "
        "t:loop t:once t:follow t:hit t:through t:live t:with t:each");
    return known.contains(name) || isProperty(name) || name.starts_with("xmlns");
}

/// A file that a document may be made of, opened for reading. Throws ContentError.
std::ifstream openFile(const fs::path& file) {
    const auto failure = [&](const std::string& cause) {
        return ContentError(file.string() + ":1: " + cause);
    };
    std::error_code error;
    if (!fs::is_regular_file(file, error)) throw failure("cannot be read");
    if (const auto size = fs::file_size(file, error); !error && size > largestDocument)
        throw failure("is larger than " + std::to_string(largestDocument >> 20) + " MB");
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw failure("cannot be read");
    return stream;
}

std::string readFile(const fs::path& file) {
    std::ostringstream text;
    text << openFile(file).rdbuf();
    return text.str();
}

/// Whether `path` is `folder` or lies in it, as the names go.
bool liesWithin(const fs::path& path, const fs::path& folder) {
    // Compares whole parts of a path, so from folder a/b the path a/bc comes out as ../bc and is
    // not taken to lie inside.
    const fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

[[noreturn]] void failIn(const fs::path& file, size_t offset, const std::string& cause) {
    const auto line = 1 + std::ranges::count(readFile(file).substr(0, offset), '\n');
    throw ContentError(file.string() + ":" + std::to_string(line) + ": " + cause);
}

/// `start` is where the text begins in the file.
void readStyles(std::string text, const fs::path& file, size_t start, Stylesheet& sheet) {
    for (size_t open = 0; (open = text.find("/*")) != std::string::npos;) {
        // A comment is overwritten with as many spaces, which keeps later offsets true for error
        // messages. One that is never closed is blanked to the end of the text.
        const size_t length = std::min(text.find("*/", open), text.size() - 2) + 2 - open;
        text.replace(open, length, length, ' ');
    }
    for (size_t at = 0; (at = text.find_first_not_of(" \t\r\n", at)) != std::string::npos;) {
        try {
            const size_t open = text.find('{', at);
            const size_t close = text.find('}', at);
            // npos is larger than any position, so a missing opening brace also counts as open >
            // close.
            if (close == std::string::npos || open > close) throw BadValue("a style rule lacks a brace");
            const std::string selector = trim(text.substr(at, open - at));
            const bool oneClass =
                selector.starts_with('.') && selector.find_first_of(" ,.:>#", 1) == std::string::npos;
            if (!oneClass && selector != "text")
                throw BadValue("unknown kind of selector " + inQuotes(selector));
            sheet.emplace_back(selector, readDeclarations(text.substr(open + 1, close - open - 1)));
            // Moves on only after the whole rule is accepted, so a failure is reported at the
            // rule's first character.
            at = close + 1;
        } catch (const BadValue& bad) {
            failIn(file, start + at, bad.what());
        }
    }
}

}  // namespace

Declarations readDeclarations(std::string_view text) {
    Declarations declarations;
    for (const std::string& declaration : split(text, ";")) {
        const std::vector<std::string> sides = split(declaration, ":");
        if (sides.size() != 2 || !isProperty(sides[0]))
            throw BadValue("unknown style " + inQuotes(declaration));
        declarations.emplace_back(sides[0], sides[1]);
    }
    return declarations;
}

fs::path locateWithin(const fs::path& folder, const fs::path& from, const std::string& written) {
    // Joining an absolute path would drop `from` altogether, so it is turned away first.
    if (fs::path(written).is_absolute())
        throw BadValue(inQuotes(written) + " is an absolute path: write it from the document's folder");
    const fs::path path = (from / written).lexically_normal();
    // The folder itself may be a link, so the real places are compared as well as the names.
    std::error_code error;
    const fs::path realFolder = fs::canonical(folder, error);
    // weakly_canonical also takes a path that does not exist, so a missing file passes here and is
    // left to the caller to report.
    const fs::path realPath = error ? fs::path() : fs::weakly_canonical(path, error);
    if (error || !liesWithin(path, folder.lexically_normal()) || !liesWithin(realPath, realFolder))
        throw BadValue(inQuotes(written) + " leads outside the content folder");
    return path;
}

Document::Document(fs::path file, const Shelf& shelf) : file_(std::move(file)), styles_(shelf.styles()) {
    const std::string text = readFile(file_);
    // load_buffer parses a copy of its own, so `text` may go when the constructor ends.
    const pugi::xml_parse_result parsed = xml_.load_buffer(text.data(), text.size());
    if (!parsed) failAt(parsed.offset, parsed.description());
    if (top().name() != std::string("svg")) fail(top(), "expected <svg>");
    checkPrologue(std::string_view(text).substr(0, top().offset_debug()), shelf);
    check(top(), 0);
}

/// What comes before the `<svg>` only dresses the file for other programs, but it too may name no file
/// outside the content folder.
void Document::checkPrologue(std::string_view prologue, const Shelf& shelf) const {
    pugi::xml_document head;
    // The main parse leaves processing instructions out, so the start of the file is parsed again
    // just for them.
    head.load_buffer(prologue.data(), prologue.size(), pugi::parse_pi);  // Finds no element, and need not.
    for (const pugi::xml_node instruction : head.children("xml-stylesheet")) {
        pugi::xml_document tag;
        // The instruction's content looks like attributes, so it is wrapped in a made-up element
        // to let the parser take it apart.
        tag.load_string(("<_ " + std::string(instruction.value()) + "/>").c_str());
        try {
            shelf.locate(file_.parent_path(), tag.document_element().attribute("href").value());
        } catch (const BadValue& bad) {
            failAt(instruction.offset_debug(), bad.what());
        }
    }
}

void Document::check(pugi::xml_node node, int depth) {
    const std::string_view tag = node.name();
    if (!isElement(tag)) fail(node, "unknown element <" + std::string(tag) + ">");
    if (depth > deepestNesting) fail(node, "elements nest too deeply");
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (!isAttribute(name)) fail(node, "unknown attribute " + inQuotes(attribute.name()));
        // pugixml accepts a repeated attribute without complaint, so each is compared with those
        // before it.
        for (pugi::xml_attribute earlier = attribute.previous_attribute(); earlier;
             earlier = earlier.previous_attribute())
            if (name == earlier.name()) fail(node, inQuotes(attribute.name()) + " is given twice");
    }
    if (const auto id = node.attribute("id"); id && !ids_.emplace(id.value(), node).second)
        fail(node, "the id " + inQuotes(id.value()) + " is already taken");
    if (tag == "style") readStyles(node.child_value(), file_, node.first_child().offset_debug(), styles_);
    for (const pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element) check(child, depth + 1);
}

pugi::xml_node Document::find(const std::string& id) const {
    return ids_.contains(id) ? ids_.at(id) : pugi::xml_node();
}

void Document::fail(pugi::xml_node where, const std::string& cause) const {
    failAt(where.offset_debug(), cause);
}

void Document::failAt(ptrdiff_t offset, const std::string& cause) const {
    failIn(file_, std::max<ptrdiff_t>(offset, 0), cause);
}

Shelf::Shelf(fs::path folder) : folder_(std::move(folder)) {
    fs::path file = folder_ / "style.css";
    try {
        file = locate(folder_, "style.css");
    } catch (const BadValue& bad) {
        throw ContentError(file.string() + ":1: " + bad.what());
    }
    readStyles(readFile(file), file, 0, styles_);
}

const fs::path& Shelf::locate(const fs::path& from, const std::string& written) const {
    auto key = std::pair(from, written);
    if (const auto found = located_.find(key); found != located_.end()) return found->second;
    fs::path path = locateWithin(folder_, from, written);
    // Entries in a map do not move and none is erased, so the reference handed out lasts as long
    // as the shelf. A name that leads outside throws above and is not remembered.
    return located_.emplace(std::move(key), std::move(path)).first->second;
}

std::shared_ptr<const Document> Shelf::open(const fs::path& from, const std::string& written) {
    const fs::path& file = locate(from, written);
    // Checked here so that a missing document raises BadValue with the name as written; open(file)
    // would raise ContentError for the file instead.
    if (std::error_code ignored; !fs::is_regular_file(file, ignored))
        throw BadValue("missing document " + inQuotes(written));
    return open(file);
}

std::shared_ptr<const Document> Shelf::open(const fs::path& file) {
    const fs::path plain = file.lexically_normal();
    std::shared_ptr<const Document> document = open_[plain].lock();
    // If the constructor throws, the entry stays empty and the next call tries again. While
    // something still holds the document, lock() finds it even after it has dropped out of
    // recent_.
    if (!document) open_[plain] = document = std::make_shared<Document>(plain, *this);
    // Moves the document to the end, so the thirteenth different one pushes out the one unused for
    // longest.
    if (const auto kept = std::ranges::find(recent_, document); kept != recent_.end()) recent_.erase(kept);
    recent_.push_back(document);
    if (recent_.size() > documentsKept) recent_.pop_front();
    return document;
}

std::vector<fs::path> documentsIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code missing;
    // A folder that cannot be opened gives an empty list rather than an exception.
    for (const auto& entry : fs::directory_iterator(folder, missing))
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

std::string peekAttribute(const fs::path& file, const char* name) {
    std::ifstream stream = openFile(file);
    for (std::string tag; std::getline(stream, tag, '>');) {
        const size_t open = tag.find("<svg");
        if (open == std::string::npos) continue;
        pugi::xml_document header;
        // getline() swallows the bracket that ended the tag, so the piece is closed as an empty
        // element; if it already ends in a slash, only the bracket is missing.
        header.load_string((tag.substr(open) + (tag.ends_with('/') ? ">" : "/>")).c_str());
        return header.document_element().attribute(name).value();
    }
    return "";
}

}  // namespace chinup
