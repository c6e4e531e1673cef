/*
 * Turns sub_kelvo's arguments into a method: the spline unless the monotone option appears, which
 * may repeat. The first other argument stops with an error naming it.
 */
#include "EngineArguments.h"

namespace engine {

std::optional<InterpolationMethod> parseEngineArguments(
    int count, const char *const *arguments, std::string &error)
{
    InterpolationMethod method = InterpolationMethod::Spline;
    for (int k = 0; k < count; ++k) {
        const std::string argument = arguments[k];
        if (argument != MonotoneOption) {
            error = "不明な引数です: " + argument + " (指定できるのは " + MonotoneOption + " だけです)";
            return std::nullopt;
        }
        method = InterpolationMethod::Monotone;
    }
    return method;
}

} // namespace engine
