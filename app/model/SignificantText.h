#pragma once

#include <QString>

// A dose(rate) as the map and its page write it, everywhere on them (measured values, curve
// labels, legend, colour strip): rounded to three significant digits, in plain decimal form
// with its "0" before the point, without trailing zeros or point (0.02537 → "0.0254",
// 7.967 → "7.97", 1104 → "1100", 0.6 → "0.6", 250000 → "250000"). The survey files keep their own
// forms (NumberFormat).
QString significantText(double value);
// The same rounded to `digits` significant digits (the refined grid's CSV file takes four).
QString significantText(double value, int digits);
