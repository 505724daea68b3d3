#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chinup {

std::string trim(std::string_view text);
/// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators);
inline std::vector<std::string> words(std::string_view text) { return split(text, " \t\r\n"); }
inline std::string inQuotes(const std::string& text) { return '"' + text + '"'; }

/// Takes a number off the front of the text, after any spaces and commas.
std::optional<double> takeNumber(std::string_view& text);
/// The whole text as one number. Throws BadValue.
double toNumber(std::string_view text);
/// The whole text as a list of numbers. Throws BadValue.
std::vector<double> toNumbers(std::string_view text);
std::string fromNumber(double number);

/// Drops spaces and commas from the front of the text.
void skipSeparators(std::string_view& text);

}  // namespace chinup
