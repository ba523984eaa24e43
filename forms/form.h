#pragma once

#include "clickdetector.h"
#include "colour.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <optional>

namespace forms {

// A top-level window. Resize reports the client height in twips (ScaleHeight): after every change
// of size, and 0 while the window is minimised. Click is a click on the free area.
class Form : public QWidget
{
public:
    Form();

    void setBackColor(Colour colour);
    float ScaleHeight() const;

    // Place the client area in twips from the screen's top-left corner. The first such place is
    // the window's place as created (placeAsCreated).
    void placeClientTwips(float left, float top, float width, float height);
    // The client area's place as created, in pixels; empty until placeClientTwips.
    QRect placeAsCreated() const { return m_placeAsCreated; }
    // Moves the client area's top-left corner to `topLeft` (pixels on the screen), keeping its
    // size; a hidden window appears there when it is next shown.
    void placeClient(QPoint topLeft);

    // A hidden window comes back exactly where it was hidden, or where it was placed since.
    void setVisible(bool visible) override;

    // The control of that name, as the window made it from its layout table; null if none.
    QWidget *control(const char *name) const { return m_controls.value(QLatin1String(name)); }
    // The control of that name as the kind the code takes it for. A name the table lacks, or a
    // control of another kind, ends the program at once with a message that names it, rather
    // than leaving a null pointer for a handler to dereference later.
    template<class T = QWidget> T &controlOf(const char *name) const
    {
        QWidget *widget = control(name);
        T *typed = dynamic_cast<T *>(widget);
        if (!typed)
            noSuchControl(name, widget != nullptr);
        return *typed;
    }

    void setOnResize(std::function<void()> handler) { m_onResize = std::move(handler); }
    void setOnClick(std::function<void()> handler) { m_onClick = std::move(handler); }
    // Asked when the window is about to close; false keeps it open.
    void setOnClose(std::function<bool()> handler) { m_onClose = std::move(handler); }
    // Escape pressed anywhere in the window, unless the focused control takes it.
    void setOnEscape(std::function<void()> handler) { m_onEscape = std::move(handler); }

protected:
    // A control made from the layout table, found by its objectName from then on.
    void addControl(QWidget *control) { m_controls.insert(control->objectName(), control); }

    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    [[noreturn]] void noSuchControl(const char *name, bool ofAnotherKind) const;
    void raiseResize();
    void place(const QRect &client);

    QHash<QString, QWidget *> m_controls;
    ClickDetector m_click;
    QRect m_placeAsCreated;
    // Where the client area goes when the window is next shown; empty while it is shown.
    std::optional<QRect> m_placeToShow;
    std::function<void()> m_onResize;
    std::function<void()> m_onClick;
    std::function<bool()> m_onClose;
    std::function<void()> m_onEscape;
};

} // namespace forms
