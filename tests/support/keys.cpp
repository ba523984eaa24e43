/*
 * Expands each written step into single presses, in order: the count before "*" comes off first,
 * then "Shift+", and the rest picks the key.
 */
#include "keys.h"

std::vector<KeyPress> keyPresses(const QStringList &steps)
{
    std::vector<KeyPress> presses;
    for (const QString &step : steps) {
        int times = 1;
        QString name = step;
        // "21*Shift+Right" gives 21 and "Shift+Right"; a count that is no number reads as 0 and
        // adds no press.
        if (const int star = step.indexOf(QLatin1Char('*')); star > 0) {
            times = step.left(star).toInt();
            name = step.mid(star + 1);
        }
        const bool shift = name.startsWith(QLatin1String("Shift+"));
        if (shift)
            name = name.mid(6);
        // Down is the last branch, taken for whatever name the others do not match.
        const Qt::Key key = name == QLatin1String("Left") ? Qt::Key_Left
            : name == QLatin1String("Right")              ? Qt::Key_Right
            : name == QLatin1String("Home")               ? Qt::Key_Home
            : name == QLatin1String("End")                ? Qt::Key_End
            : name == QLatin1String("Up")                 ? Qt::Key_Up
                                                          : Qt::Key_Down;
        for (int i = 0; i < times; ++i)
            presses.push_back({key, shift ? Qt::ShiftModifier : Qt::NoModifier});
    }
    return presses;
}
