#pragma once

#include <cstdint>

struct Spectroscope;

// The main window's Load: state, the strip's frame (378, -200)-(770, 200) and the first texts.
// It draws nothing: until a frame or a tool draws the ruler, the strip shows its picture alone.
void Form5_Load(Spectroscope &sp);

// slitWidth takes the scroll bar's value, and Label2 shows it ("Ширина щели каллиматора  .3 мм").
void updateSlitLabel(Spectroscope &sp);
// slitWidth takes `width`, and Label2 shows it: a display frame gives it the slit of its inputs.
void setSlitWidth(Spectroscope &sp, std::int16_t width);

// The start-up halves of the instruction text in Label1.
extern const char *const HintColoursText;
extern const char *const HintStartText;
