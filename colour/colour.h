#pragma once

#include <cstdint>

// The program's colour number, without Qt: plain state (core/) holds colours and the forms
// runtime (forms/) draws them, so the type sits below both. Qt Gui's conversions are in
// forms/colour.h. It keeps the forms runtime's namespace, as every user names it `forms::Colour`.
namespace forms {

// A 24-bit colour as the program stores it: 0x00BBGGRR, red in the low byte.
// Black is 0, white is 0xFFFFFF (16777215); -1 means "no colour" (a point outside a surface).
using Colour = std::int32_t;

constexpr Colour Black = 0;
constexpr Colour White = 0xFFFFFF;
constexpr Colour NoColour = -1;

constexpr Colour rgb(int red, int green, int blue)
{
    return Colour(red | (green << 8) | (blue << 16));
}
constexpr int redOf(Colour c)
{
    return c & 0xFF;
}
constexpr int greenOf(Colour c)
{
    return (c >> 8) & 0xFF;
}
constexpr int blueOf(Colour c)
{
    return (c >> 16) & 0xFF;
}

} // namespace forms
