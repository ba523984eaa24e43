#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

// The zoom of a window, in whole percents: at 100 the window is its own size, pixel for pixel; at
// 200 every place, size, font and picture is twice as large. The steps are a fixed list; the
// largest zoom a window may take is what fits its room (the screen's area for windows, less the
// frame; the whole screen when it is full screen), which is a step of its own where it lies
// between two.
namespace forms::zoom {

// The steps of Ctrl+Plus and Ctrl+Minus: from one that fits a netbook (1024 x 600, with a panel
// and a title bar) to one that fits a 4K screen.
const std::vector<int> &levels();
// No window goes smaller than this, however small its screen.
constexpr int Smallest = 50;

// The largest whole percent at which `size` (pixels at 100 %) fits into `room`; at least 1.
int fitting(QSize size, QSize room);
// The room for a window's client area in a screen's `area` with the frame `frame` around it.
QSize roomIn(QRect area, QMargins frame);
// `wanted`, or where that does not fit (`limit`), the limit itself, but not below Smallest.
int bounded(int wanted, int limit);
// One step up, from `zoom`: the next level, or the limit where that comes first; `zoom` itself
// when it is at the limit already.
int stepIn(int zoom, int limit);
// One step down: the largest level below `zoom`; `zoom` itself when there is none.
int stepOut(int zoom);
// What the zoom's Ctrl+0 returns to: 100 %, or where that does not fit, the limit.
int normal(int limit);

// The top-left corner that moves `frame` as little as possible so that it lies inside `area`;
// where it is larger, its top-left corner stays inside, so the title bar can still be reached.
QPoint keptInside(QRect frame, QRect area);

} // namespace forms::zoom
