#pragma once

#include <stdexcept>

namespace engine {

// A failure that stops the engine before or while it writes a result file; what() is the one
// line printed on stderr.
class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
