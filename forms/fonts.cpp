#include "fonts.h"

#include <QFontMetrics>
#include <QStringList>

#ifdef Q_OS_WIN
#include <QFontDatabase>
#endif

#include <algorithm>
#include <cmath>

namespace forms {

namespace {
#ifdef Q_OS_WIN
const QString Family = QStringLiteral("Liberation Sans");
#else
const QString Family = QStringLiteral("MS Sans Serif");
#endif
} // namespace

void installFontSubstitutes()
{
#ifdef Q_OS_WIN
    for (const char *face : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"}) {
        const QString file = QStringLiteral(":/fonts/") + QLatin1String(face);
        if (QFontDatabase::addApplicationFont(file) < 0)
            qFatal("The embedded font %s is missing", qPrintable(file));
    }
#else
    QFont::insertSubstitutions(
        Family, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
#endif
}

QFont sansSerif(double points, bool bold)
{
    QFont font(Family);
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
#ifdef Q_OS_WIN
    // Hinted as Debian hints it (fontconfig's "slight"); FreeType hints fully on Windows.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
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
