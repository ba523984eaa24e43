#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QKeyEvent;
class QPainter;

namespace forms {

class Surface;

// The keyboard cursor of a strip: a pixel of the drawing area where a key press makes its mouse
// press. It is drawn over the view by the box, never into the canvas, and only while shown: the
// first cursor key shows it; a mouse press on the strip and the loss of the focus hide it.
//
// It moves over the columns of the drawing area at 100 % (the surface's unscaled grid), so that
// its keys do the same at every scale: on a finer canvas it stands on the canvas column of the
// 100 % column that holds the same whole x (or, where the column holds none, its centre), where
// a press reads the same whole x and the same picture colour as at 100 %.
//
// Moves: Left and Right by one column, or by the step its owner gives for a modifier held with
// them, or to where its owner's walk for a modifier goes (the next thing shown that way);
// Home and End to the first and the last column; Up to the upper row, Down to the lower one.
// Every move stops at the edges. Space and Return press the left button there, and with
// right presses on, the Menu key and Shift+F10 (the usual stand-ins for a right click) the
// right one. What the cursor says of its place, drawn beside it and said at each move, is its
// owner's too: the cursor knows pixels and the user frame, not what they measure.
class StripCursor
{
public:
    // Left or Right with a modifier: from `column`, in `direction` (-1 left, +1 right), the
    // column to go to; columns of the unscaled grid.
    using Step = std::function<int(int column, int direction)>;
    // A text about the cursor's place, from the user position that a press there reports.
    using Text = std::function<QString(QPointF position)>;
    // Left or Right with a modifier that walks: from the cursor's pixel on the canvas, in
    // `direction`, the column to go to (of the unscaled grid), or none where nothing lies further
    // that way; and what is said of it in place of the reading.
    struct Walked
    {
        std::optional<int> column;
        QString said;
    };
    using Walk = std::function<Walked(QPoint pixel, int direction)>;

    explicit StripCursor(const Surface &surface);

    // The rows of Up and Down, from their user heights; the cursor starts on the upper one, in
    // the middle column. Until they are set the strip has no cursor.
    void setHeights(float upperY, float lowerY);
    bool isEnabled() const { return m_enabled; }

    void setCaption(Text caption) { m_caption = std::move(caption); } // drawn beside the line
    void setReading(Text reading) { m_reading = std::move(reading); } // said at every move
    // The step of Left and Right while `modifier` is held; the first one given that is held
    // wins. Without any, one column.
    void setStep(Qt::KeyboardModifier modifier, Step step);
    // The walk of Left and Right while `modifier` is held; walks win over steps.
    void setWalk(Qt::KeyboardModifier modifier, Walk walk);
    void setRightPressKeys(bool on) { m_rightPressKeys = on; }

    enum class KeyAction {
        None,       // not a key of the cursor's
        Moved,      // shown, and moved (perhaps to where it was)
        LeftPress,  // a press of the left button at the cursor
        RightPress, // of the right one
        Taken,      // a press key held down: its repeats press nothing
    };
    KeyAction key(const QKeyEvent *event);
    void show() { m_shown = true; }
    void hide() { m_shown = false; }
    bool isShown() const { return m_shown; }

    int column() const { return m_column; } // of the unscaled grid
    QPoint pixel() const;                   // where it stands on the canvas
    QPointF position() const;               // what a press at the cursor reports, in the user frame
    QString caption() const { return m_caption ? m_caption(position()) : QString(); }
    // What the last move says: a walk's own text, else the reading of the place.
    QString reading() const;

    // The line, the reading point and the caption, over the drawing area at `origin`, in the
    // canvas's pixels and in the painter's font; its sizes grow with the canvas's scale.
    void paint(QPainter &painter, QPoint origin) const;

private:
    void moveToColumn(int column);

    const Surface &m_surface;
    bool m_enabled = false;
    bool m_shown = false;
    bool m_rightPressKeys = false;
    int m_column = 0;
    bool m_lower = false; // on the lower height
    float m_upperY = 0;
    float m_lowerY = 0;
    Text m_caption;
    Text m_reading;
    std::vector<std::pair<Qt::KeyboardModifier, Step>> m_steps;
    std::vector<std::pair<Qt::KeyboardModifier, Walk>> m_walks;
    QString m_walked; // what the last move, a walk, says
};

// A step for a strip whose x counts whole units: to the column that holds the whole x read at
// the cursor's column, plus or minus `units` (columns of the unscaled grid).
StripCursor::Step wholeUnitsStep(const Surface &surface, float units);

} // namespace forms
