#pragma once

// The colour band a wavelength falls into, as the probe names it: " красный", " оранжевый",
// " жёлтый", " зелёный", " голубой", " синий" or " фиолетовый", each with its leading blank.
// The bands are tested in that order and the last that matches names the colour; the lowest
// includes its lower bound 378, every other lower bound is strict. Null outside 378 to 772 nm.
const char *colourBandName(float lambda);
