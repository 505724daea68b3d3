/*
 * Writes numbers into name patterns, for one name or a run of them.
 */
#include "root/names.h"

namespace chinup {

// The pattern must hold `##`; without it `replace` throws `std::out_of_range`.
std::string numbered(std::string pattern, int number) {
    return pattern.replace(pattern.find("##"), 2, (number < 10 ? "0" : "") + std::to_string(number));
}

Names numbered(const std::string& pattern, int first, int last) {
    Names names;
    for (int number = first; number <= last; ++number) names.push_back(numbered(pattern, number));
    return names;
}

}  // namespace chinup
