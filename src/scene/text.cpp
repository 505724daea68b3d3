/*
 * Turns attribute text into trimmed pieces and numbers, and numbers back into text. The number
 * readers work on a view that shrinks from the front: takeNumber eats one number, toNumbers
 * repeats that until it gets nothing, and toNumber insists on exactly one. Text they cannot read
 * becomes a BadValue, except in takeNumber, which returns an empty optional.
 */
#include "scene/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "scene/errors.h"

namespace chinup {
namespace {

/// Nothing on a stage needs more, and it keeps every later conversion to int safe.
constexpr double largestNumber = 1e6;

}  // namespace

std::string trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first));
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // With no separator left, find_first_of gives npos, so the whole rest becomes the last
        // piece.
        const size_t end = std::min(text.find_first_of(separators), text.size());
        if (std::string piece = trim(text.substr(0, end)); !piece.empty()) pieces.push_back(std::move(piece));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

void skipSeparators(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n,"), text.size()));
}

std::optional<double> takeNumber(std::string_view& text) {
    skipSeparators(text);
    // from_chars does not accept a leading plus, so it is stepped over here.
    const char* start = text.data() + (text.starts_with('+') ? 1 : 0);
    double number = 0;
    const auto [end, error] = std::from_chars(start, text.data() + text.size(), number);
    // from_chars also reads inf and nan. Asking for "not within the limit" turns both away, since
    // comparing NaN with <= is false.
    if (error != std::errc() || !(std::abs(number) <= largestNumber)) return std::nullopt;
    text.remove_prefix(end - text.data());
    return number;
}

std::vector<double> toNumbers(std::string_view text) {
    std::vector<double> numbers;
    while (const auto number = takeNumber(text)) numbers.push_back(*number);
    if (!text.empty()) throw BadValue("expected a number at " + inQuotes(std::string(text.substr(0, 20))));
    return numbers;
}

double toNumber(std::string_view text) {
    const std::vector<double> numbers = toNumbers(text);
    if (numbers.size() != 1) throw BadValue("expected one number, found " + inQuotes(std::string(text)));
    return numbers[0];
}

std::string fromNumber(double number) {
    char buffer[32];
    // Rounding to six decimals hides binary noise: 0.1 + 0.2 is written as 0.3.
    const double tidy = std::round(number * 1e6) / 1e6 + 0.0;  // Adding zero turns -0 into 0.
    return {buffer, std::to_chars(buffer, std::end(buffer), tidy, std::chars_format::general, 9).ptr};
}

}  // namespace chinup
