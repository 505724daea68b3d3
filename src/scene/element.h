// A document's elements with the shorthand worked out: repeats unrolled, values filled in, style
// classes turned into attributes and references followed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scene/document.h"
#include "scene/errors.h"
#include "scene/values.h"

namespace chinup {

struct Element;

struct Attribute {
    std::string name;
    std::string value;
    std::shared_ptr<const Element> reference = {};  ///< The gradient, pattern or clip path that it names.
};

/// Where an element is written, and how it was reached.
struct Source {
    std::shared_ptr<const Document> document;
    pugi::xml_node node;
    std::shared_ptr<const Values> values;
    std::shared_ptr<const Source> referrer = {};  ///< The last reference that was followed to get here.
    size_t copies = 1;                            ///< How many times over the `t:each` on the way repeat it.

    /// Where a reference from here leads. Throws BadValue if that goes round in a circle.
    Source leadingTo(std::shared_ptr<const Document> targetDocument, pugi::xml_node target) const;

    /// Runs `work`, and gives a BadValue from it this file and line.
    auto blame(auto work) const {
        try {
            return work();
        } catch (const BadValue& bad) {
            document->fail(node, bad.what());
        }
    }
};

struct Element {
    std::string tag;  ///< Empty for a run of text.
    std::string text;
    std::vector<Attribute> attributes;
    std::vector<Element> children;  ///< Of a `use`: what it places.
    bool childrenRead = false;      ///< A clip's are left until it is first shown.
    Source source;

    const Attribute* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name); }
    /// Empty if it is not given.
    const std::string& get(std::string_view name) const;
    double number(std::string_view name, double otherwise) const;
    void set(Attribute attribute);
    void erase(std::string_view name);

    bool isClip() const { return has("t:name") || has("t:class") || has("t:frames"); }
    bool isGroup() const { return tag == "g" || tag == "use" || tag == "svg"; }

    auto blame(auto work) const { return source.blame(work); }
};

/// Throws ContentError.
class ElementReader {
public:
    explicit ElementReader(Shelf& shelf) : shelf_(shelf) {}

    /// One element for each value of its `t:each`, or just one.
    std::vector<Element> read(const Source& source);
    void readChildren(Element& element);

private:
    Element readOne(const Source& source);
    void readAttributes(Element& element);
    void handNamesToPlacedClip(Element& use);
    Source follow(const Source& from, const std::string& address);

    Shelf& shelf_;
    int elementCount_ = 0;
};

}  // namespace chinup
