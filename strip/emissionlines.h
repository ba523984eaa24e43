#pragma once

#include <QString>

#include <vector>

namespace forms {
class PictureBox;
}

// The emission lines that the main window's strip shows in its black band, in whole nanometres
// and ascending order, read from what the screen shows. Each line is read at the height y = 46,
// below the ruler's 10-nm ticks and above the probe's marks, which start at y = 50; its
// wavelength is what a press on its middle column measures. A run of columns of one colour is one
// line; the ruler's white 50-nm ticks do not cut a line in two. Black lines (a line that sampled
// an absorption line) and the grey and white of the picture and ruler are no lines: the strip is
// described as it looks, whether a display runs, a frame was kept, a quiz shows or it was cleared.
std::vector<int> emissionLinesShown(const forms::PictureBox &strip);

// "Линии излучения: 397, 410, 656 нм." or "Линий излучения нет."
QString emissionLinesText(const std::vector<int> &lines);
