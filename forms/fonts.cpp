#include "fonts.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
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

bool hasCyrillicLetters()
{
    // The metrics' engine takes in the fallback fonts: a letter counts as drawn if any font has it.
    const QFontMetrics metrics(sansSerif(12));
    const auto drawn = [&metrics](char16_t letter) { return metrics.inFont(QChar(letter)); };
    for (char16_t letter = u'А'; letter <= u'я'; ++letter) {
        if (!drawn(letter))
            return false;
    }
    return drawn(u'Ё') && drawn(u'ё');
}

QFont scaledFont(const QFont &font, double scale)
{
    if (scale == 1)
        return font;
    QFont scaled = font;
    if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    else
        scaled.setPointSizeF(font.pointSizeF() * scale);
    return scaled;
}

} // namespace forms
