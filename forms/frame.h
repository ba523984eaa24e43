#pragma once

#include <QGroupBox>

#include <functional>

namespace forms {

// A captioned container that reports its own mouse events with positions in twips from its
// top-left corner, at its window's zoom. It reports moves without a pressed button too.
class Frame : public QGroupBox
{
public:
    using MouseEvent = std::function<void(int button, int shift, float x, float y)>;

    explicit Frame(QWidget *parent);

    void setOnMouseDown(MouseEvent handler) { m_onDown = std::move(handler); }
    void setOnMouseMove(MouseEvent handler) { m_onMove = std::move(handler); }
    void setOnMouseUp(MouseEvent handler) { m_onUp = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void report(const MouseEvent &handler, QMouseEvent *event, int button);

    MouseEvent m_onDown;
    MouseEvent m_onMove;
    MouseEvent m_onUp;
};

} // namespace forms
