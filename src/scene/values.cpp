/*
 * Fills in the braces of attribute text from a map of named values. fillIn finds each outermost
 * pair and passes its inside to workOut, which calls fillIn on nested braces first and then looks
 * for a value of that name, a fallback after a bar, or a sum for Arithmetic. assign uses the same
 * functions to add new values to the map. Limits on length and depth stop runaway text with a
 * BadValue.
 */
#include "scene/values.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "runtime/geometry.h"
#include "scene/errors.h"
#include "scene/text.h"

namespace chinup {
namespace {

// Nested braces are worked out by recursion, so limiting their length also limits how deep that
// goes.
constexpr size_t longestBraces = 4000;
constexpr size_t longestValue = 20'000;
constexpr int deepestBrackets = 32;

// Works out one expression by recursive descent, each method eating its part from the front of
// rest_. sum calls product and product calls factor, so `2+3*4` gives 14. The text and the values
// are only referred to and must outlive the object.
class Arithmetic {
public:
    Arithmetic(std::string_view text, const Values& values) : rest_(text), values_(values) {}

    double result() {
        const double number = sum();
        if (!trim(rest_).empty()) throw BadValue("cannot work out " + inQuotes(std::string(rest_)));
        // Dividing by zero gives infinity or NaN without stopping, so the result is checked once
        // at the end.
        if (!std::isfinite(number)) throw BadValue("division by zero");
        return number;
    }

private:
    bool take(char sign) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    double close(double number) {
        if (!take(')')) throw BadValue("a bracket is not closed");
        return number;
    }

    double sum() {
        // Every bracket, whether of a group or of a function such as `floor`, comes back through
        // sum(), so counting here bounds the recursion.
        if (++depth_ > deepestBrackets) throw BadValue("brackets nest too deeply");
        double number = product();
        for (;;) {
            if (take('+'))
                number += product();
            else if (take('-'))
                number -= product();
            else
                break;
        }
        --depth_;
        return number;
    }

    double product() {
        double number = factor();
        for (;;) {
            if (take('*'))
                number *= factor();
            else if (take('/'))
                number /= factor();
            else if (take('%'))
                number = std::fmod(number, factor());
            else
                return number;
        }
    }

    double factor() {
        if (take('-')) return -factor();
        if (take('(')) return close(sum());
        if (const std::string word = name(); !word.empty())
            return take('(') ? close(call(word)) : toNumber(value(word));
        if (const auto number = takeNumber(rest_)) return *number;
        throw BadValue("expected a number or a value at " + inQuotes(std::string(rest_)));
    }

    std::string name() {
        std::string word;
        const auto continues = [&](unsigned char c) {
            // The unsigned char matters: isalpha is undefined for negative values, which bytes
            // beyond ASCII can have as plain char.
            return std::isalpha(c) || (!word.empty() && (std::isdigit(c) || c == '_'));
        };
        for (; !rest_.empty() && continues(rest_[0]); rest_.remove_prefix(1)) word += rest_[0];
        return word;
    }

    const std::string& value(const std::string& word) const {
        if (!values_.contains(word)) throw BadValue("no value " + inQuotes(word) + " is given");
        return values_.at(word);
    }

    double call(const std::string& function) {
        // count takes the name of a value, not an expression, as it counts the words in that
        // value's text: `a b c` gives 3.
        if (function == "count") return static_cast<double>(words(value(name())).size());
        const double first = sum();
        if (function == "floor") return std::floor(first);
        if (function == "abs") return std::abs(first);
        if (function == "sin") return std::sin(radians(first));
        if (function == "cos") return std::cos(radians(first));
        if (function == "min" && take(',')) return std::min(first, sum());
        if (function == "max" && take(',')) return std::max(first, sum());
        throw BadValue("unknown function " + inQuotes(function));
    }

    std::string_view rest_;
    const Values& values_;
    int depth_ = 0;
};

/// The first `wanted` that is not inside braces.
size_t findOutsideBraces(std::string_view text, char wanted) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // The test comes before the depth changes, so a wanted closing brace is found at depth 0:
        // in `a{b}c}` it is the last one.
        if (depth == 0 && text[i] == wanted) return i;
        depth += (text[i] == '{') - (text[i] == '}');
    }
    return std::string_view::npos;
}

std::string workOut(std::string_view inside, const Values& values) {
    const size_t bar = findOutsideBraces(inside, '|');
    // Inner braces come first, so with i=2 `{x{i}}` looks for the value x2.
    const std::string wanted = trim(fillIn(inside.substr(0, bar), values));
    if (values.contains(wanted)) return values.at(wanted);
    // The fallback is filled in only when the name before the bar is not given, so it may use
    // values that would otherwise be missing.
    if (bar != std::string_view::npos) return fillIn(inside.substr(bar + 1), values);

    const size_t colon = wanted.find(':');
    std::string number = fromNumber(Arithmetic(std::string_view(wanted).substr(0, colon), values).result());
    if (colon != std::string::npos) {
        // The part after the colon is a width padded with zeros: with n=4, `{n+1:3}` gives 005.
        const auto width = static_cast<size_t>(std::clamp(toNumber(wanted.substr(colon + 1)), 0.0, 9.0));
        if (number.size() < width) number.insert(0, width - number.size(), '0');
    }
    return number;
}

}  // namespace

std::string fillIn(std::string_view text, const Values& values) {
    std::string filled;
    for (size_t open = 0; (open = text.find('{')) != std::string_view::npos;) {
        filled += text.substr(0, open);
        text.remove_prefix(open + 1);
        const size_t close = findOutsideBraces(text, '}');
        // An unclosed brace gives npos, the largest size_t, so this one test catches it as well as
        // a brace that is too long.
        if (close > longestBraces) throw BadValue("a brace is not closed");
        // The result goes straight to the output and is not searched again for braces.
        filled += workOut(text.substr(0, close), values);
        if (filled.size() > longestValue) throw BadValue("a value grows too long");
        text.remove_prefix(close + 1);
    }
    return filled += text;
}

void assign(std::string_view assignments, Values& values) {
    std::vector<std::pair<std::string, std::string>> pairs;
    while (!assignments.empty()) {
        const size_t end = std::min(findOutsideBraces(assignments, ';'), assignments.size());
        const std::string piece = trim(assignments.substr(0, end));
        assignments.remove_prefix(std::min(end + 1, assignments.size()));
        if (piece.empty()) continue;

        // A value may itself hold semicolons, as keys do: it runs on until the next `name=`.
        if (const size_t equals = findOutsideBraces(piece, '='); equals != std::string::npos)
            pairs.emplace_back(trim(piece.substr(0, equals)), trim(piece.substr(equals + 1)));
        else if (!pairs.empty())
            pairs.back().second += "; " + piece;
        else
            throw BadValue("expected name=value, found " + inQuotes(piece));
    }
    // Filling in waits until every value has all its pieces, and goes in the order written, so
    // each can use the ones before it. A name already in the map is replaced.
    for (const auto& [name, value] : pairs) values.insert_or_assign(name, fillIn(value, values));
}

}  // namespace chinup
