// The values that `t:with` and `t:each` give, and the `{...}` that use them.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace chinup {

using Values = std::map<std::string, std::string>;

/// The text with every `{...}` worked out. Throws BadValue.
std::string fillIn(std::string_view text, const Values& values);

/// Adds the values of a `t:with`; each can use those before it. Throws BadValue.
void assign(std::string_view assignments, Values& values);

}  // namespace chinup
