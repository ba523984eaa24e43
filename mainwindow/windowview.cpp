#include "windowview.h"

#include "forms/form.h"
#include "forms/zoom.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace zoom = forms::zoom;

WindowView::WindowView(forms::Form &main)
{
    m_windows.push_back(&main);
    watch(main);
}

void WindowView::addWindow(forms::Form &window)
{
    m_windows.push_back(&window);
    if (!window.isFullScreen())
        window.setZoom(m_zoom / 100.0);
    watch(window);
}

void WindowView::watch(forms::Form &window)
{
    window.setOnRoomChange([this, &window] { roomChanged(window); });
}

int WindowView::zoomOf(const forms::Form &window)
{
    return int(std::lround(window.zoom() * 100));
}

int WindowView::limitOf(const forms::Form &window)
{
    // Maximised or full screen, the window's size is the screen's: what it shows must fit that.
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return zoom::fitting(window.designSize(), window.size());
    return zoom::fitting(
        window.designSize(), zoom::roomIn(window.availableArea(), window.frameMargins()));
}

int WindowView::programLimit() const
{
    int limit = INT_MAX;
    for (const forms::Form *window : m_windows) {
        if (!window->isFullScreen())
            limit = std::min(limit, limitOf(*window));
    }
    return limit == INT_MAX ? limitOf(*m_windows.front()) : limit;
}

void WindowView::setZoom(int zoom)
{
    m_zoom = zoom;
    for (forms::Form *window : m_windows) {
        if (!window->isFullScreen() && zoomOf(*window) != zoom)
            window->setZoom(zoom / 100.0);
    }
}

void WindowView::showAtStart(int wanted, bool fullScreen)
{
    forms::Form &main = *m_windows.front();
    m_fitting = true;
    m_wantedAtStart = wanted;
    setZoom(zoom::bounded(wanted, programLimit()));
    if (fullScreen)
        setFullScreen(main, true);
    main.show();
}

void WindowView::roomChanged(forms::Form &window)
{
    if (window.isFullScreen()) {
        // Just gone full screen, or the screen changed under it: as large as fits.
        const int fit = limitOf(window);
        if (zoomOf(window) != fit)
            window.setZoom(fit / 100.0);
        return;
    }
    if (window.isMinimized())
        return;
    const int limit = m_fitting ? programLimit() : INT_MAX;
    if (m_wantedAtStart > 0) {
        // The frame is known now, or the screen changed before any key was pressed: the zoom
        // asked for, or the largest that fits, either way.
        setZoom(zoom::bounded(m_wantedAtStart, limit));
    } else if (m_zoom > limit) {
        setZoom(zoom::bounded(m_zoom, limit));
    } else if (zoomOf(window) != m_zoom) {
        // Back from full screen: the program's zoom again.
        window.setZoom(m_zoom / 100.0);
    }
}

void WindowView::zoomIn(forms::Form &window)
{
    m_wantedAtStart = 0;
    if (window.isFullScreen())
        window.setZoom(zoom::stepIn(zoomOf(window), limitOf(window)) / 100.0);
    else
        setZoom(zoom::stepIn(m_zoom, programLimit()));
}

void WindowView::zoomOut(forms::Form &window)
{
    m_wantedAtStart = 0;
    if (window.isFullScreen())
        window.setZoom(zoom::stepOut(zoomOf(window)) / 100.0);
    else
        setZoom(zoom::stepOut(m_zoom));
}

void WindowView::zoomToNormal(forms::Form &window)
{
    m_wantedAtStart = 0;
    if (window.isFullScreen())
        window.setZoom(limitOf(window) / 100.0);
    else
        setZoom(zoom::normal(programLimit()));
}

void WindowView::setFullScreen(forms::Form &window, bool fullScreen)
{
    window.setFullScreen(fullScreen);
    // Told at once as well: a hidden window hears nothing until it is shown.
    roomChanged(window);
}

void WindowView::toggleFullScreen(forms::Form &window)
{
    setFullScreen(window, !window.isFullScreen());
}

void WindowView::leaveFullScreen(forms::Form &window)
{
    setFullScreen(window, false);
}

void WindowView::takeOver(forms::Form &shown, const forms::Form &hidden)
{
    if (shown.isFullScreen() != hidden.isFullScreen())
        setFullScreen(shown, hidden.isFullScreen());
}
