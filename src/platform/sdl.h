// SDL's lifetime, and small helpers for everything that speaks to it.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>

namespace chinup {

template <auto Free>
struct FreeWith {
    void operator()(auto* thing) const { Free(thing); }
};

/// Owns something of SDL's and hands it to `Free` in the end.
template <typename T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

/// Keeps SDL running for as long as it lives. Throws std::runtime_error when there is no display.
class Sdl {
public:
    Sdl();
    ~Sdl();
    Sdl(const Sdl&) = delete;
    Sdl& operator=(const Sdl&) = delete;
};

/// Looks for a device with standard error shut, as the system's libraries complain there at length about
/// each one that they do not find.
bool probeQuietly(const std::function<bool()>& probe);

}  // namespace chinup
