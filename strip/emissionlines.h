#pragma once

#include <QString>

#include <vector>

class QImage;
namespace forms {
class Surface;
}

// The emission lines that the main window's strip shows in its black band, in whole nanometres
// and ascending order, read from `shown`, the picture on the screen, with the mapping of the
// strip's surface. A run of columns of one colour is one line, and its wavelength is what a
// press on its middle column measures. Lines are read on the first row below the ruler's
// 10-nm ticks, which only the white 50-nm ticks cross and which the probe's marks do not reach
// at any slit width: a tick does not cut a line in two. A line no wider than a tick and under
// it is read on the first row below the 50-nm ticks, above the ruler's numbers, where it shows
// under the tick and no further (so does a probe's mark as narrow and exactly under a tick: it
// is read as a line, as it looks like one). Black lines (a line that sampled an absorption
// line) and the grey and white of the picture and ruler are no lines: the strip is described
// as it looks, whether a display runs, a frame was kept, a quiz shows or it was cleared.
std::vector<int> emissionLinesShown(const QImage &shown, const forms::Surface &strip);

// "Линии излучения: 397, 410, 656 нм." or "Линий излучения нет."
QString emissionLinesText(const std::vector<int> &lines);
