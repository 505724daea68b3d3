#pragma once

#include <stdexcept>

namespace chinup {

/// A mistake in a document, as one line: `file:line: cause`.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The cause alone, from code that reads a value without knowing where it stands.
struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace chinup
