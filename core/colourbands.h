#pragma once

#include "colour/colour.h"

#include <QString>

// The colour band a wavelength falls into, as the probe names it: " красный", " оранжевый",
// " жёлтый", " зелёный", " голубой", " синий" or " фиолетовый", each with its leading blank.
// The bands are tested in that order and the last that matches names the colour; the lowest
// includes its lower bound 378, every other lower bound is strict. Null outside 378 to 772 nm.
const char *colourBandName(float lambda);

// The name of any colour, as one says it, for a colour that has no wavelength (the colour
// window's mixture): " чёрный", " белый", " серый", or its hue (" красный", " оранжевый",
// " жёлтый", " зелёный", " голубой", " синий", " фиолетовый", " пурпурный"), " тёмно-красный" and
// so on where it is dark; with its leading blank, as the bands' names have.
QString colourNameOf(forms::Colour colour);
