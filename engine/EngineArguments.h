#pragma once

#include "InterpolationMethod.h"

#include <optional>
#include <string>

namespace engine {

// The option that asks sub_kelvo for the monotone method; without it the engine refines with
// the not-a-knot spline, as it always has.
inline constexpr char MonotoneOption[] = "--monotone";

// Exit status of sub_kelvo for a command line it does not take.
inline constexpr int ExitUsage = 2;

// The method the command line of sub_kelvo asks for (arguments without the program name). On an
// argument it does not take returns nothing and sets `error` to one line naming it.
std::optional<InterpolationMethod> parseEngineArguments(
    int count, const char *const *arguments, std::string &error);

} // namespace engine
