#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace chinup {

using Declarations = std::vector<std::pair<std::string, std::string>>;
/// By selector, in the order written.
using Stylesheet = std::vector<std::pair<std::string, Declarations>>;

/// `fill:red; stroke:none`. Throws BadValue.
Declarations readDeclarations(std::string_view text);

/// A document or stylesheet larger than this is a mistake: ours are a few dozen kilobytes.
constexpr std::uintmax_t largestDocument = 4 << 20;

/// The file or folder that `written` names from the folder `from`, which must lie inside `folder` however
/// it is reached: no `..` may climb out, no absolute path lead anywhere else, and no link point elsewhere.
/// Throws BadValue.
std::filesystem::path locateWithin(const std::filesystem::path& folder, const std::filesystem::path& from,
                                   const std::string& written);

class Shelf;

/// One SVG file, parsed and checked for unknown elements and attributes.
class Document {
public:
    /// Throws ContentError.
    Document(std::filesystem::path file, const Shelf& shelf);

    const std::filesystem::path& file() const { return file_; }
    const Stylesheet& styles() const { return styles_; }
    pugi::xml_node top() const { return xml_.document_element(); }
    /// Null if no element has that id.
    pugi::xml_node find(const std::string& id) const;

    [[noreturn]] void fail(pugi::xml_node where, const std::string& cause) const;

private:
    void checkPrologue(std::string_view prologue, const Shelf& shelf) const;
    void check(pugi::xml_node node, int depth);
    [[noreturn]] void failAt(ptrdiff_t offset, const std::string& cause) const;

    std::filesystem::path file_;
    Stylesheet styles_;
    pugi::xml_document xml_;
    std::map<std::string, pugi::xml_node> ids_;
};

/// The content folder. A document stays in memory for as long as something made from it does, and
/// the last few opened stay until forgetRecent(): one screen places the same shared drawings from
/// many clips.
class Shelf {
public:
    /// Throws ContentError.
    explicit Shelf(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }
    const Stylesheet& styles() const { return styles_; }
    /// What `written` names from the folder `from`, inside the content folder. Throws BadValue.
    const std::filesystem::path& locate(const std::filesystem::path& from, const std::string& written) const;
    /// The document that `written` names from the folder `from`. Throws BadValue if it is missing or
    /// outside the content folder, ContentError if it is faulty.
    std::shared_ptr<const Document> open(const std::filesystem::path& from, const std::string& written);
    /// A document that the program itself names, which may lie anywhere, as the pictures of the docs do.
    /// Throws ContentError.
    std::shared_ptr<const Document> open(const std::filesystem::path& file);
    void forgetRecent() { recent_.clear(); }

private:
    std::filesystem::path folder_;
    Stylesheet styles_;
    std::map<std::filesystem::path, std::weak_ptr<const Document>> open_;
    /// Each name found inside the folder, by the folder it was written in. A new screen names hundreds,
    /// and following every one through the links of the file system was a tenth of the work of reading it.
    mutable std::map<std::pair<std::filesystem::path, std::string>, std::filesystem::path> located_;
    std::deque<std::shared_ptr<const Document>> recent_;  ///< The latest last.
};

/// The documents of a folder, in order of name.
std::vector<std::filesystem::path> documentsIn(const std::filesystem::path& folder);

/// An attribute of a document's `<svg>`, read without parsing the rest of it. Empty if the start of the
/// document cannot be read. Throws ContentError if the file cannot be read at all.
std::string peekAttribute(const std::filesystem::path& file, const char* name);

}  // namespace chinup
