/*
 * Sets the application palette from the current style, on Windows only.
 */
#include "look.h"

#include <QApplication>
#include <QStyle>

namespace forms {

void useStylePalette()
{
#ifdef Q_OS_WIN
    QApplication::setPalette(QApplication::style()->standardPalette());
#endif
}

} // namespace forms
