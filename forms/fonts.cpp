#include "fonts.h"

#include <QStringList>

#include <cmath>

namespace forms {

namespace {
const QString Family = QStringLiteral("MS Sans Serif");
}

void installFontSubstitutes()
{
    QFont::insertSubstitutions(
        Family, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QFont sansSerif(double points, bool bold)
{
    QFont font(Family);
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

} // namespace forms
