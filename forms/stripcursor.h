#pragma once

#include <QPoint>
#include <QString>

class QKeyEvent;
class QPainter;

namespace forms {

class Surface;

// The keyboard cursor of a strip: a pixel of the drawing area where a key press makes its mouse
// press. It is drawn over the view by the box, never into the canvas, and only while shown: the
// first cursor key shows it; a mouse press on the strip and the loss of the focus hide it.
//
// Moves: Left and Right by one column, Shift+Left and Shift+Right by 10 nm (to the column that
// holds the wavelength read there plus or minus 10), Home and End to the first and the last
// column; Up to the upper row, Down to the lower one. Every move stops at the edges.
class StripCursor
{
public:
    explicit StripCursor(const Surface &surface);

    // The rows of Up and Down, from their user heights; the cursor starts on the upper one, in
    // the middle column. Until they are set the strip has no cursor.
    void setHeights(float upperY, float lowerY);
    bool isEnabled() const { return m_enabled; }

    // A cursor key: shows the cursor and makes the move. False for any other key.
    bool key(const QKeyEvent *event);
    void show() { m_shown = true; }
    void hide() { m_shown = false; }
    bool isShown() const { return m_shown; }

    QPoint pixel() const { return {m_column, m_row}; }
    int wavelength() const; // what a press here reads, in whole nm
    QString caption() const { return QStringLiteral("%1 нм").arg(wavelength()); }

    // The line, the reading point and the caption, over the drawing area at `origin`.
    void paint(QPainter &painter, QPoint origin) const;

private:
    void moveToColumn(int column);

    const Surface &m_surface;
    bool m_enabled = false;
    bool m_shown = false;
    int m_column = 0;
    int m_row = 0;
    int m_upperRow = 0;
    int m_lowerRow = 0;
};

} // namespace forms
