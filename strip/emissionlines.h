#pragma once

#include "forms/colour.h"

#include <QHash>
#include <QString>

#include <vector>

class QImage;
namespace forms {
class Surface;
}

// A line as the strip shows it: the column of its middle, the whole nanometres a press there
// measures, and the colour it shows.
struct ShownLine
{
    int column;
    int nm;
    forms::Colour colour;
};

// The emission lines that the main window's strip shows in its black band, in ascending order,
// read from `shown`, the picture on the screen, with the mapping of the strip's surface. A run of
// columns of one colour is one line, and its wavelength is what a press on its middle column
// measures. Lines are read on the first row below the ruler's 10-nm ticks, which only the white
// 50-nm ticks cross and which the probe's marks do not reach at any slit width: a tick does not
// cut a line in two. A line no wider than a tick and under it is read on the first row below the
// 50-nm ticks, above the ruler's numbers, where it shows under the tick and no further (so does a
// probe's mark as narrow and exactly under a tick: it is read as a line, as it looks like one).
// Black lines (a line that sampled an absorption line) and the grey and white of the picture and
// ruler are no lines: the strip is described as it looks, whether a display runs, a frame was
// kept, a quiz shows or it was cleared.
std::vector<ShownLine> emissionLinesShown(const QImage &shown, const forms::Surface &strip);

// The absorption lines that the strip shows on its colour band: the black runs of the row where
// the line painter reads the lines' colours, which nothing but absorption lines darkens.
std::vector<ShownLine> absorptionLinesShown(const QImage &shown, const forms::Surface &strip);

// Names a line's colour from the strip's picture: by the colour band (as the probe names it) of
// the place where the picture shows that colour on the row the painter takes line colours from,
// the nearest such place to the line's wavelength if several show it. A line takes its colour
// from the picture at its own wavelength, so it is named as a probe on it names it. The picture
// is the one at 100 %, in the surface's unscaled grid: the canvas shows its colours at any scale.
class LineColours
{
public:
    LineColours(const QImage &picture, const forms::Surface &strip);
    // " жёлтый", with its leading blank; empty where no band names it.
    QString nameOf(const ShownLine &line) const;

private:
    std::vector<forms::Colour> m_row; // the picture's colours, column by column
    std::vector<int> m_nm;            // the whole nanometres a press on each column measures
    QHash<forms::Colour, std::vector<int>> m_columnsOf; // where each colour shows, ascending
};

// "Линии излучения: 397 нм фиолетовый, 656 нм оранжевый." or "Линий излучения нет."
QString emissionLinesText(const std::vector<ShownLine> &lines, const LineColours &colours);
