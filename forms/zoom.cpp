/*
 * Works out zoom percentages and window positions from plain numbers, with no state but the fixed
 * list of levels. A limit from fitting, measured against the space roomIn leaves, is what bounded,
 * normal and stepIn take as their upper bound.
 */
#include "zoom.h"

#include <algorithm>
#include <cmath>

namespace forms::zoom {

const std::vector<int> &levels()
{
    // Keep these ascending: stepIn takes the first level above the zoom, stepOut the last one
    // below it.
    static const std::vector<int> steps = {90, 100, 110, 125, 150, 175, 200, 250, 300, 350};
    return steps;
}

int fitting(QSize size, QSize room)
{
    if (size.isEmpty() || room.isEmpty())
        return 1;
    // 100 * room / size rounded down, for either side; then one more where the size rounded to
    // whole pixels still fits, as the window's is.
    const long long across = 100LL * room.width() / size.width();
    const long long down = 100LL * room.height() / size.height();
    const int zoom = int(std::max(1LL, std::min({across, down, 100000LL})));
    const auto fits = [&](int percent) {
        return std::lround(size.width() * percent / 100.0) <= room.width()
            && std::lround(size.height() * percent / 100.0) <= room.height();
    };
    // For 30 x 30 in 40 x 40 the division gives 133, but 134 % is 40.2, which rounds to 40 and
    // still fits, so the result is 134.
    return fits(zoom + 1) ? zoom + 1 : zoom;
}

QSize roomIn(QRect area, QMargins frame)
{
    return QSize(std::max(0, area.width() - frame.left() - frame.right()),
        std::max(0, area.height() - frame.top() - frame.bottom()));
}

int bounded(int wanted, int limit)
{
    // The outer max lets Smallest win over the limit: bounded(100, 40) is 50.
    return std::max(Smallest, std::min(wanted, limit));
}

int stepIn(int zoom, int limit)
{
    if (zoom >= limit)
        return zoom;
    for (int level : levels()) {
        if (level > zoom)
            return std::min(level, limit);
    }
    // Reached above the last level, where the next step is the limit itself.
    return limit;
}

int stepOut(int zoom)
{
    int below = zoom;
    for (int level : levels()) {
        if (level < zoom)
            below = level;
    }
    return below;
}

int normal(int limit)
{
    return bounded(100, limit);
}

QPoint keptInside(QRect frame, QRect area)
{
    int x = std::min(frame.x(), area.x() + area.width() - frame.width());
    int y = std::min(frame.y(), area.y() + area.height() - frame.height());
    // Left and top are clamped last so that they win for an oversized frame.
    x = std::max(x, area.x());
    y = std::max(y, area.y());
    return QPoint(x, y);
}

} // namespace forms::zoom
