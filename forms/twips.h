#pragma once

class QWidget;

namespace forms {

// Places and sizes of controls are kept in twips: 15 twips to a pixel at 96 dots per inch.
constexpr int TwipsPerPixel = 15;

int twipsToPixels(float twips);

void placeTwips(QWidget *widget, float left, float top, float width, float height);
void moveTwips(QWidget *widget, float left, float top);
float leftTwips(const QWidget *widget);
float topTwips(const QWidget *widget);

} // namespace forms
