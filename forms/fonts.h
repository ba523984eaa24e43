#pragma once

#include <QFont>

class QWidget;

namespace forms {

// Every control uses "MS Sans Serif"; Debian has no such face, so it is mapped to Liberation Sans
// (fonts-liberation2), falling back to DejaVu Sans. Windows has a face of that name, wider than
// the one the windows are laid out for: there the program brings Liberation Sans, embedded, and
// asks for it by its own name. Call once before any control is made.
void installFontSubstitutes();

// Point sizes become pixel sizes at 96 dpi (12 pt = 16 px, 13.5 pt = 18 px, 15 pt = 20 px), so the
// layout in twips and the text agree whatever the screen's dpi. At a zoom the pixel size is scaled
// and rounded down, so that a caption never grows faster than the control that holds it.
QFont sansSerif(double points, bool bold = true, qreal zoom = 1.0);

// Gives the control that font at its window's zoom, and keeps the points so that a change of zoom
// (applyZoomedFont) scales it anew.
void setFontPoints(QWidget *control, double points, bool bold = true);
// The font of setFontPoints at the window's zoom now; nothing for a control without one.
void applyZoomedFont(QWidget *control);
// The font of setFontPoints at 100 %; the control's own font for a control without one.
QFont unzoomedFont(const QWidget *control);

// Whether the controls' font, or a font the system falls back to, has every Russian letter, so that
// no caption shows boxes.
bool hasCyrillicLetters();

// Has Qt look up what it keeps for every thread about the controls' font: the font database and
// the fonts it falls back to for Latin and for Cyrillic text. On any thread, once the application
// and the substitutes are made; what it looks up is the same either way.
void prepareFontLookUp();

// The font `scale` times as large, for text set at a device's resolution: a pixel size stays a
// whole number of pixels, rounded to the nearest.
QFont scaledFont(const QFont &font, double scale);

} // namespace forms
