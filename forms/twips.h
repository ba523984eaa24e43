#pragma once

#include <QPoint>
#include <QSize>
#include <QtGlobal>

class QWidget;

namespace forms {

// Places and sizes of controls are kept in twips: 15 twips to a pixel at 96 dots per inch, at a
// zoom of 100 %. A window's zoom scales them all: at 200 % a twip is 2/15 of a pixel.
constexpr int TwipsPerPixel = 15;

int twipsToPixels(float twips);
int twipsToPixels(float twips, qreal zoom);

// The zoom of the window that holds `widget` (a forms::Form; 1 = 100 %), 1 outside any.
qreal zoomOf(const QWidget *widget);
// Where twips (0, 0) lies in the widget's parent, in pixels: the corner of a full-screen window's
// centred picture for a control of that window, (0, 0) anywhere else.
QPoint originOf(const QWidget *widget);

// A control's place is kept in twips, as given here, and shown at its window's zoom: a change of
// zoom places it anew from these twips (applyTwipsPlace), so nothing drifts by rounding.
void placeTwips(QWidget *widget, float left, float top, float width, float height);
// Moves it; its size stays: the one placed in twips, or, for a control that sizes itself (a picture
// box), its own.
void moveTwips(QWidget *widget, float left, float top);
// Where it stands now, in twips from its parent's origin, at its window's zoom.
float leftTwips(const QWidget *widget);
float topTwips(const QWidget *widget);
// Its size at 100 %: from the twips place, or for a control that sizes itself, its size now
// divided by the zoom.
QSize unzoomedSize(const QWidget *widget);
// Shows the twips place at the window's zoom and origin again; nothing for a widget never placed
// in twips.
void applyTwipsPlace(QWidget *widget);

} // namespace forms
