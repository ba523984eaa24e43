#pragma once

#include "forms/colour.h"

#include <cstdint>

// The colour-mixing window's state; it lives as long as the window.
struct ColourMixState
{
    forms::Colour firstColour = 0;  // first pick of the pair; below 1 it counts as white
    forms::Colour secondColour = 0; // second pick; 1 when a new pair begins
    double mixValue = 0;            // (secondColour + firstColour) / 255
    std::int16_t pickIndex = 0;     // advanced by every press; a left press makes pick pickIndex
    bool secondPick = false;        // the last left press made the second pick
};
