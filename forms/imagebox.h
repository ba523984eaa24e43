#pragma once

#include "clickdetector.h"
#include "keyclick.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace forms {

// A picture at its own size from the top-left corner, or stretched to the control's size. One
// that is given the focus (Tab only) clicks with Space or Return and shows its focus mark by the
// focus-visible rule (focusvisible.h). A screen reader then sees it as a button.
class ImageBox : public QWidget
{
public:
    ImageBox(QWidget *parent, const QImage &picture, bool stretch);
    // The picture is made by `load` when it is first needed (painted or asked for): a box that
    // waits hidden costs no decoding until it is shown.
    ImageBox(QWidget *parent, std::function<QImage()> load, bool stretch);

    const QImage &picture() const;
    bool isPictureMade() const { return !m_load; }
    bool isStretched() const { return m_stretch; }
    void setOnClick(std::function<void()> handler) { m_onClick = std::move(handler); }
    void click(); // as a click with the mouse does

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    mutable std::function<QImage()> m_load; // until the picture is made
    mutable QImage m_picture;
    bool m_stretch = false;
    ClickDetector m_click;
    KeyClick m_keyClick;
    std::function<void()> m_onClick;
};

} // namespace forms
