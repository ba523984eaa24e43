#include "windowkeys.h"

#include "windowpictures.h"
#include "windowview.h"

#include "forms/form.h"

#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QWheelEvent>

namespace {

struct WindowKey
{
    QKeyCombination keys;
    void (WindowView::*action)(forms::Form &);
};

const WindowKey Keys[] = {
    {Qt::ControlModifier | Qt::Key_Plus, &WindowView::zoomIn},
    {Qt::ControlModifier | Qt::Key_Equal, &WindowView::zoomIn},
    {Qt::ControlModifier | Qt::Key_Minus, &WindowView::zoomOut},
    {Qt::ControlModifier | Qt::Key_0, &WindowView::zoomToNormal},
    {QKeyCombination(Qt::Key_F11), &WindowView::toggleFullScreen},
};

struct PictureKey
{
    QKeyCombination keys;
    void (WindowPictures::*action)();
};

const PictureKey PictureKeys[] = {
    {Qt::ControlModifier | Qt::Key_C, &WindowPictures::copyStrip},
    {Qt::ControlModifier | Qt::Key_S, &WindowPictures::saveStrip},
    {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_S, &WindowPictures::saveWindow},
};

// Ctrl with the wheel over a window zooms it, one step for each notch (120 eighths of a degree,
// gathered from a touchpad's smaller turns), before any control under the pointer sees the turn:
// the slit bar would take it as a change of the slit.
class WheelZoom : public QObject
{
public:
    WheelZoom(forms::Form &window, WindowView &view)
        : QObject(&window)
        , m_window(window)
        , m_view(view)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel || !watched->isWidgetType()
            || static_cast<QWidget *>(watched)->window() != &m_window)
            return false;
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier))
            return false;
        m_turned += wheel->angleDelta().y();
        for (; m_turned >= Notch; m_turned -= Notch)
            m_view.zoomIn(m_window);
        for (; m_turned <= -Notch; m_turned += Notch)
            m_view.zoomOut(m_window);
        return true;
    }

private:
    static constexpr int Notch = 120;
    forms::Form &m_window;
    WindowView &m_view;
    int m_turned = 0;
};

} // namespace

void installWindowKeys(forms::Form &window, WindowView &view, WindowPictures &pictures)
{
    for (const WindowKey &key : Keys) {
        auto *shortcut = new QShortcut(QKeySequence(key.keys), &window);
        shortcut->setContext(Qt::WindowShortcut);
        // Held down, F11 would go full screen and back again and again.
        shortcut->setAutoRepeat(key.action != &WindowView::toggleFullScreen);
        QObject::connect(shortcut, &QShortcut::activated, &window,
            [&window, &view, action = key.action] { (view.*action)(window); });
    }
    for (const PictureKey &key : PictureKeys) {
        auto *shortcut = new QShortcut(QKeySequence(key.keys), &window);
        shortcut->setContext(Qt::WindowShortcut);
        // One picture a press: held down, the keys would copy or open the dialog again and again.
        shortcut->setAutoRepeat(false);
        QObject::connect(shortcut, &QShortcut::activated, &window,
            [&pictures, action = key.action] { (pictures.*action)(); });
    }
    new WheelZoom(window, view);
}
