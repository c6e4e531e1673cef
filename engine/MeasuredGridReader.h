#pragma once

#include "MeasuredGrid.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Reads "B2F.dat" with its fixed columns: a count in columns 1-3 on each of the first two lines,
// then one value per line in columns 1-10, X index outer. Blanks inside a field are ignored and an
// all-blank field is zero; a short line counts as filled with blanks; text after the field and
// lines after the last value are ignored.
MeasuredGrid readMeasuredGrid(const std::filesystem::path &file); // throws EngineError

// Columns 1-3 as an integer (optional sign); nullopt if they are not one.
std::optional<int> readCountField(std::string_view line);

// Columns 1-10 as a decimal number (optional sign and exponent); a field without a decimal point
// counts whole thousandths, so its last three digits are the decimals. nullopt if the field is not
// a number or too large for a 32-bit real.
std::optional<float> readValueField(std::string_view line);

} // namespace engine
