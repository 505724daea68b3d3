// Finding clips by path, and points at which the pointer really reaches them.
#pragma once

#include <optional>
#include <string>

#include "runtime/display_list.h"

namespace chinup {

/// Empty if it is not there. Throws Failure if the path is malformed.
Clip findClip(const Clip& root, const std::string& path);

/// A point that reaches the clip or one inside it, as near to its middle as can be.
std::optional<Point> aimAt(const DisplayList& list, const Clip& clip);
/// A point at which no clip listens.
Point aimNowhere(const DisplayList& list);

/// Whether the pointer reaches the clip over `size` pixels each way, and about a disc of that width in all.
bool isRoomy(const DisplayList& list, const Clip& clip, int size);

}  // namespace chinup
