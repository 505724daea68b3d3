/*
 * Turns the XML nodes of a document into Element trees with repeats, values, styles and references
 * worked out. ElementReader::read unrolls `t:each` and calls readOne for each copy; readOne
 * settles the attributes first, then reads the children, which lead back into read. A Source goes
 * along with each node and carries the values in force, the references followed so far and the
 * number of copies, so that limits and the circle check hold across documents. Helpers throw
 * BadValue, to which read and blame add the file and line.
 */
#include "scene/element.h"

#include <algorithm>
#include <utility>

#include "scene/text.h"

namespace chinup {
namespace {

// Bounds three things: the span of one `a..b` range, the product of nested repeats, and the
// elements that one ElementReader makes in its lifetime.
constexpr int mostElementsInAClip = 100'000;
constexpr size_t longestChainOfReferences = 40;

/// These are drawn only where something refers to them, if at all.
bool isDefinition(std::string_view tag) {
    return tag == "defs" || tag == "style" || tag == "title" || tag == "desc" || tag == "clipPath" ||
           tag == "pattern" || tag.ends_with("Gradient");
}

/// Whether reading `whole` means reading `node`.
bool isPartOf(pugi::xml_node node, pugi::xml_node whole) {
    while (node && node != whole && !isDefinition(node.name())) node = node.parent();
    // A definition on the way up ends the climb, since reading `whole` skips it. So a pattern
    // inside an svg is no part of that svg, but it is part of itself.
    return node == whole;
}

/// `1..3 x` gives 1, 2, 3 and x.
std::vector<std::string> readList(const std::string& text) {
    std::vector<std::string> list;
    for (const std::string& word : words(text)) {
        const size_t dots = word.find("..");
        if (dots == std::string::npos) {
            list.push_back(word);
            continue;
        }
        const double first = toNumber(word.substr(0, dots));
        const double last = toNumber(word.substr(dots + 2));
        // Checked before the loop, so that a huge range is never built. A backward range such as
        // `3..1` passes and gives nothing.
        if (last - first > mostElementsInAClip) throw BadValue("too many repeats");
        for (double n = first; n <= last; ++n) list.push_back(fromNumber(n));
    }
    return list;
}

/// Whether `selector` is `.name`.
bool selectsClass(std::string_view selector, std::string_view name) {
    return selector.size() == name.size() + 1 && selector.starts_with('.') && selector.ends_with(name);
}

// Ranks where a value comes from: rules for the tag only fill gaps, class rules replace what is
// written, and `style` replaces both.
void applyStyles(Element& element) {
    const std::vector<std::string> classes = words(element.get("class"));
    const Stylesheet& sheet = element.source.document->styles();
    const auto apply = [&](const Declarations& declarations) {
        for (const auto& [name, value] : declarations) element.set({name, value});
    };
    for (const std::string& name : classes)
        if (std::ranges::none_of(sheet, [&](const auto& rule) { return selectsClass(rule.first, name); }))
            throw BadValue("unknown style class " + inQuotes(name));

    // What the sheet says of all text is only a default, so that one label can be anchored otherwise.
    for (const auto& [selector, declarations] : sheet) {
        if (selector != element.tag) continue;
        for (const auto& [name, value] : declarations)
            if (!element.has(name)) element.set({name, value});
    }
    if (!classes.empty()) {
        // Goes by the order of the sheet, so the classes `a b` and `b a` come out the same, and
        // the later rule wins.
        for (const auto& [selector, declarations] : sheet)
            if (std::ranges::any_of(classes,
                                    [&](const std::string& name) { return selectsClass(selector, name); }))
                apply(declarations);
    }
    // `style` refers into the very list that apply changes, so its text must be parsed whole
    // before the first set.
    if (const std::string& style = element.get("style"); !style.empty()) apply(readDeclarations(style));
    element.erase("class");
    element.erase("style");
}

}  // namespace

// Walks back along the referrers and asks of each whether it lies inside `target`. If `a` holds a
// use of `b` and `b` a use of `a`, the second use finds its referrer inside `a` and throws before
// `a` is read again.
Source Source::leadingTo(std::shared_ptr<const Document> targetDocument, pugi::xml_node target) const {
    size_t length = 0;
    for (const Source* link = this; link; link = link->referrer.get()) {
        if (isPartOf(link->node, target)) throw BadValue("this refers back to itself");
        if (++length > longestChainOfReferences) throw BadValue("references nest too deeply");
    }
    // The copy of this source keeps the chain alive once the caller's own is gone. The target sees
    // the values in force at the reference, and repeats multiply across it.
    return {std::move(targetDocument), target, values, std::make_shared<Source>(*this), copies};
}

const Attribute* Element::find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

const std::string& Element::get(std::string_view name) const {
    static const std::string none;
    const Attribute* attribute = find(name);
    return attribute ? attribute->value : none;
}

double Element::number(std::string_view name, double otherwise) const {
    std::string_view value = get(name);
    if (value.ends_with("px")) value.remove_suffix(2);
    return value.empty() ? otherwise : toNumber(value);
}

// Keeps names unique, as find stops at the first match. The new attribute goes to the end, and
// pointers from find or references from get no longer hold.
void Element::set(Attribute attribute) {
    erase(attribute.name);
    attributes.push_back(std::move(attribute));
}

void Element::erase(std::string_view name) {
    std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == name; });
}

std::vector<Element> ElementReader::read(const Source& source) {
    std::vector<Element> elements;
    try {
        const std::string each = fillIn(source.node.attribute("t:each").value(), *source.values);
        if (each.empty()) {
            elements.push_back(readOne(source));
            return elements;
        }
        const size_t colon = each.find(':');
        if (colon == std::string::npos) throw BadValue("expected \"name: values\" in t:each");
        const std::vector<std::string> list = readList(each.substr(colon + 1));
        // Nested repeats multiply: 300 copies of something that repeats 400 times would be
        // 120,000, which throws before the inner ones are built.
        const size_t copies = source.copies * list.size();
        if (copies > mostElementsInAClip) throw BadValue("too many repeats");
        for (const std::string& value : list) {
            // A fresh copy keeps the names of one round out of the next. With `n: 5..7` the rounds
            // hold n=5 and i=0, n=6 and i=1, n=7 and i=2. The named value goes in last, so a
            // repeat over `i` gets its value and not the index.
            auto values = std::make_shared<Values>(*source.values);
            (*values)["i"] = std::to_string(elements.size());
            (*values)[trim(each.substr(0, colon))] = value;
            elements.push_back(readOne({source.document, source.node, values, source.referrer, copies}));
        }
    } catch (const BadValue& bad) {
        // Faults from nested elements arrive as ContentError, which is no BadValue, so they pass
        // by and keep the line of the innermost element.
        source.document->fail(source.node, bad.what());
    }
    return elements;
}

Element ElementReader::readOne(const Source& source) {
    if (++elementCount_ > mostElementsInAClip) throw BadValue("too many elements");
    Element element;
    element.source = source;
    if (source.node.type() != pugi::node_element) {
        element.text = fillIn(source.node.value(), *source.values);
        return element;
    }

    element.tag = source.node.name();
    // Comes after `t:each`, so it can use the value of this round. The enlarged copy reaches the
    // element's attributes and children, but not its siblings.
    if (const auto with = source.node.attribute("t:with")) {
        auto values = std::make_shared<Values>(*source.values);
        assign(with.value(), *values);
        element.source.values = values;
    }
    readAttributes(element);

    const bool use = element.tag == "use";
    // A clip's children wait for a later readChildren. A `use` without `t:frames` is read even
    // when named, because its name may have to move to the clip that it places.
    if (!element.isClip() || (use && !element.has("t:frames"))) readChildren(element);
    if (use) handNamesToPlacedClip(element);
    return element;
}

void ElementReader::readAttributes(Element& element) {
    const Source& source = element.source;
    for (const pugi::xml_attribute written : source.node.attributes()) {
        const std::string_view name = written.name();
        if (name == "id" || name == "t:with" || name == "t:each" || name.starts_with("xmlns")) continue;
        std::string value = fillIn(written.value(), *source.values);
        if (!value.empty() || name == "t:hit" || name == "t:through" || name == "t:live")
            element.set({std::string(name), std::move(value)});
    }
    // Comes before the steps below, so that an `x` or a `url(...)` from a style is treated like a
    // written one.
    applyStyles(element);

    if (element.tag == "svg") {
        for (const char* name : {"viewBox", "width", "height", "t:on"}) element.erase(name);
    } else if (element.tag == "use" && (element.has("x") || element.has("y"))) {
        // Stands after the element's own transform and so acts first: `scale(2)` with x=10 becomes
        // `scale(2) translate(10 0)`, a shift of 20 as seen from outside.
        element.set({"transform", element.get("transform") + " translate(" +
                                      fromNumber(element.number("x", 0)) + " " +
                                      fromNumber(element.number("y", 0)) + ")"});
        element.erase("x");
        element.erase("y");
    }

    for (Attribute& attribute : element.attributes) {
        const std::string& value = attribute.value;
        const bool url = value.starts_with("url(") && value.ends_with(')');
        // The plain `href` of a `use` is left to readChildren, which places the target instead of
        // keeping it as a reference.
        if (!url && (attribute.name != "href" || element.tag == "use")) continue;
        attribute.reference = std::make_shared<Element>(
            readOne(follow(source, url ? value.substr(4, value.size() - 5) : value)));
        if (!isDefinition(attribute.reference->tag))
            throw BadValue(inQuotes(value) + " is no gradient, pattern or clip path");
    }
}

void ElementReader::readChildren(Element& element) {
    if (std::exchange(element.childrenRead, true)) return;
    if (element.tag == "use") {
        // A clip may be opened long after read has returned, with no handler around it, so blame
        // has to add the line here.
        if (element.has("href"))
            element.children =
                read(element.blame([&] { return follow(element.source, element.get("href")); }));
        return;
    }
    Source source = element.source;
    for (const pugi::xml_node node : element.source.node.children()) {
        const bool strayText =
            node.type() != pugi::node_element && element.tag != "text" && element.tag != "tspan";
        if (strayText || isDefinition(node.name())) continue;
        source.node = node;
        std::ranges::move(read(source), std::back_inserter(element.children));
    }
}

void ElementReader::handNamesToPlacedClip(Element& use) {
    if (use.has("t:frames")) return;
    // Goes down through uses that place a single thing until it meets a clip. With `door` on the
    // use and `d` on the clip, the clip becomes `door` and the use is no longer one. If there is
    // no clip below, the use keeps its names.
    for (Element* inner = &use; inner->tag == "use" && inner->children.size() == 1;) {
        inner = &inner->children[0];
        if (!inner->isClip()) continue;
        for (const char* name : {"t:name", "t:class"}) {
            if (use.has(name)) inner->set(*use.find(name));
            use.erase(name);
        }
        return;
    }
}

Source ElementReader::follow(const Source& from, const std::string& address) {
    const size_t hash = address.find('#');
    auto document = from.document;
    // `#a` stays in this document, `b.svg#a` looks in another, and `b.svg` alone means its top
    // element. Paths count from the folder of the referring file.
    if (hash != 0) document = shelf_.open(from.document->file().parent_path(), address.substr(0, hash));
    const pugi::xml_node node =
        hash == std::string::npos ? document->top() : document->find(address.substr(hash + 1));
    if (!node) throw BadValue("missing reference " + inQuotes(address));
    return from.leadingTo(std::move(document), node);
}

}  // namespace chinup
