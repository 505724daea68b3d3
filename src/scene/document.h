#pragma once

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

/// One SVG file, parsed and checked for unknown elements and attributes.
class Document {
public:
    /// Throws ContentError.
    Document(std::filesystem::path file, Stylesheet sharedStyles);

    const std::filesystem::path& file() const { return file_; }
    const Stylesheet& styles() const { return styles_; }
    pugi::xml_node top() const { return xml_.document_element(); }
    /// Null if no element has that id.
    pugi::xml_node find(const std::string& id) const;

    [[noreturn]] void fail(pugi::xml_node where, const std::string& cause) const;

private:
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
    /// Throws ContentError.
    std::shared_ptr<const Document> open(const std::filesystem::path& file);
    void forgetRecent() { recent_.clear(); }

private:
    std::filesystem::path folder_;
    Stylesheet styles_;
    std::map<std::filesystem::path, std::weak_ptr<const Document>> open_;
    std::deque<std::shared_ptr<const Document>> recent_;  ///< The latest last.
};

/// The documents of a folder, in order of name.
std::vector<std::filesystem::path> documentsIn(const std::filesystem::path& folder);

/// An attribute of a document's `<svg>`, read without parsing the rest of it.
std::string peekAttribute(const std::filesystem::path& file, const char* name);

}  // namespace chinup
