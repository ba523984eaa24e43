#pragma once

#include "windowview.h"

#include "forms/form.h"
#include "forms/stripcursor.h"
#include "spectroscope/spectroscope.h"

#include <memory>

namespace forms {
class Clock;
class FrameWaiter;
class RandomSource;
class SaveDialog;
} // namespace forms
class Form12;
class WindowPictures;

// The run-time services a window takes; any left null is the real one.
struct Form5Seams
{
    forms::FrameWaiter *waiter = nullptr;
    forms::Clock *clock = nullptr;
    forms::RandomSource *random = nullptr;
    forms::SaveDialog *saveDialog = nullptr;
};

// The main window "Спектры": creates its controls from the layout table, runs Load, and wires
// every event of every control to its one handler.
class Form5 : public forms::Form
{
public:
    explicit Form5(Form5Seams seams = {});
    ~Form5() override;

    Spectroscope &spectroscope() { return m_sp; }
    // The zoom and full screen of this window and the colour-mixing window.
    WindowView &view() { return m_view; }

    void Form5_Resize();

    // Window switching: Label5 shows the colour-mixing window (made and loaded the first time)
    // in place of this one; a click on that window's free area, its close box or Escape there
    // comes back.
    void Label5_Click();
    void Form12_Click();
    Form12 *form12() const { return m_form12.get(); }

    // The pictures of this window and of the colour-mixing window (null until it is made).
    WindowPictures &pictures() { return *m_pictures; }
    WindowPictures *form12Pictures() const { return m_form12Pictures; }

    // Called after the main window has closed and every display loop has been told to end.
    void setOnClosed(std::function<void()> handler) { m_onClosed = std::move(handler); }

    // Shown, the window describes itself with the instruction that Label1 shows (speech.h).
    void setVisible(bool visible) override;

private:
    void createControls();
    void wireHandlers();
    // Ctrl+Left and Ctrl+Right on the strip: from the cursor's pixel to the next line shown on
    // its band that way (emission lines on the black band, absorption lines on the colour band),
    // said with its wavelength and colour; or, at either end, that there is none.
    forms::StripCursor::Walked walkLines(QPoint pixel, int direction) const;

    Spectroscope m_sp;
    WindowView m_view;
    std::unique_ptr<forms::FrameWaiter> m_ownWaiter;
    std::unique_ptr<forms::Clock> m_ownClock;
    std::unique_ptr<forms::RandomSource> m_ownRandom;
    std::unique_ptr<forms::SaveDialog> m_ownSaveDialog;
    forms::SaveDialog *m_saveDialog = nullptr;
    WindowPictures *m_pictures = nullptr;       // a child of this window
    WindowPictures *m_form12Pictures = nullptr; // a child of the colour-mixing window
    std::unique_ptr<Form12> m_form12;
    std::function<void()> m_onClosed;
};
