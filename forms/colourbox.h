#pragma once

#include "colour.h"

#include <QWidget>

namespace forms {

// A box that shows nothing but its BackColor, inside the sunken border of a picture box: the
// colour-mixing window's swatch. It has no picture and no drawing surface, takes no focus, and
// keeps the presses made on it, so that they never reach the window behind.
class ColourBox : public QWidget
{
public:
    explicit ColourBox(QWidget *parent);

    Colour BackColor() const { return m_backColor; }
    void setBackColor(Colour colour);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    Colour m_backColor = Black;
};

} // namespace forms
