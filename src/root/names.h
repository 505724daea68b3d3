#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace chinup {

/// One name or several, so that a word can take `"tvon"`, `{"bear", "rabbit"}` or a numbered family.
struct Names : std::vector<std::string> {
    Names() = default;
    Names(const char* name) : vector(1, name) {}
    Names(const std::string& name) : vector(1, name) {}
    Names(std::initializer_list<std::string> names) : vector(names) {}
};

/// Puts two digits for the `##`: `numbered("mbit##done", 3)` is "mbit03done".
std::string numbered(std::string pattern, int number);
Names numbered(const std::string& pattern, int first, int last);

}  // namespace chinup
