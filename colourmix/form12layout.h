#pragma once

#include "forms/colour.h"

#include <vector>

// The colour-mixing window's controls as they are created; nothing moves them afterwards.
namespace form12layout {

enum class Kind { PictureBox, Label, ColourBox, CommandButton };

constexpr forms::Colour ButtonFace = -1; // the platform's button-face colour

struct ControlRow
{
    const char *name;
    Kind kind;
    const char *caption;
    float left, top, width, height; // twips
    double fontPoints;              // bold, but regular on the strip; 0: no font
    forms::Colour backColor;
};

// In the order of creation: later controls lie above earlier ones, and Tab goes round those that
// take the focus (the strip, then "Очистка") in this order.
const std::vector<ControlRow> &controls();

} // namespace form12layout
