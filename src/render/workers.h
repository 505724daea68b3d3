#pragma once

#include <cstddef>
#include <functional>

namespace chinup {

/// Calls `job` with each number below `count`, on a few threads, and returns when all are done.
/// Only pixels are made this way: the game itself has one thread. Jobs do not throw or nest.
void inParallel(size_t count, const std::function<void(size_t)>& job);

/// Calls `chore` once on each of those threads and on this one, and returns when all are done.
void onEachThread(const std::function<void()>& chore);

}  // namespace chinup
