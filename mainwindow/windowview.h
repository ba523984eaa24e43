#pragma once

#include <vector>

namespace forms {
class Form;
}

// How the program's windows are shown: their zoom, which is one for both, since they show one
// picture, and full screen. In percent (forms/zoom.h); every change goes through here.
//
// A window that is not full screen takes the program's zoom, as large as the main window allows:
// its client area as created, at that zoom and in its frame, fits its screen's area for windows
// (a maximised one: its maximised size). Full screen, a window has a zoom of its own: at first the
// largest that fits the whole screen, stepped down and up from there by the keys; leaving full
// screen gives it the program's zoom back. Where the room shrinks (another screen, the screen
// made smaller), the zoom goes down to fit and the window stays inside the area.
class WindowView
{
public:
    explicit WindowView(forms::Form &main);

    // A window of the program besides the main one (the colour-mixing window, once it is made): it
    // takes the zoom now and follows it from then on.
    void addWindow(forms::Form &window);

    // The program's zoom: of every window that is not full screen.
    int zoom() const { return m_zoom; }
    // The zoom of `window` now, full screen or not.
    static int zoomOf(const forms::Form &window);
    // The largest zoom at which `window` fits the room it has now.
    static int limitOf(const forms::Form &window);

    // The main window's first showing: at `wanted` percent, or where it would not fit its
    // screen's area, at the largest zoom that fits; full screen if asked. Until the zoom is changed
    // by a key, the largest zoom that fits is found anew once the window manager's frame is known.
    // From then on the zoom follows the room (a window shown without this keeps its zoom).
    void showAtStart(int wanted, bool fullScreen);

    // The steps of the keys and the wheel, for the window in which they came.
    void zoomIn(forms::Form &window);
    void zoomOut(forms::Form &window);
    // Back to the zoom a window starts with: 100 %, or where that does not fit, as large as fits;
    // full screen, the largest that fits the screen.
    void zoomToNormal(forms::Form &window);
    void toggleFullScreen(forms::Form &window);
    void leaveFullScreen(forms::Form &window);

    // Before `shown` is shown in place of `hidden`: it takes that window's full screen, or leaves
    // its own, so the learner keeps the view they had.
    void takeOver(forms::Form &shown, const forms::Form &hidden);

private:
    void setZoom(int zoom);
    void setFullScreen(forms::Form &window, bool fullScreen);
    void roomChanged(forms::Form &window);
    int programLimit() const;
    void watch(forms::Form &window);

    std::vector<forms::Form *> m_windows; // the main window first
    int m_zoom = 100;
    // The zoom asked for at start while it is still to be fitted; 0 once a key has set the zoom.
    int m_wantedAtStart = 0;
    bool m_fitting = false; // the zoom follows the room: from the start on
};
