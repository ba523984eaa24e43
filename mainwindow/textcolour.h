#pragma once

#include "forms/colour.h"

// White or black, whichever reads better on the given background (the higher contrast by the
// relative luminance of sRGB): white on black, violet and dark red, black on yellow and green.
forms::Colour readableTextColour(forms::Colour background);
