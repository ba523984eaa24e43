#pragma once

#include <QString>

#include <cstdint>

// The one rule by which every shown or printed number becomes text. A value of zero or more
// begins with a blank (it separates the number from the word before it), a fraction below 1 has
// no leading zero (" .3"), and the point is always ".", whatever the locale says. Floating values
// are first rounded to 7 (single) or 15 (double) significant digits, so a single 0.3 stored as
// 0.30000001 still reads " .3".
QString NumberText(std::int16_t value);
QString NumberText(std::int32_t value);
QString NumberText(float value);
QString NumberText(double value);
