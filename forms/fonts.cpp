#include "fonts.h"

#include "twips.h"

#include <QFontMetrics>
#include <QStringList>
#include <QVariant>
#include <QWidget>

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
// The control's font as setFontPoints gave it: its points, negative where it is regular.
const char *const PointsProperty = "forms_fontPoints";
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

QFont sansSerif(double points, bool bold, qreal zoom)
{
    QFont font(Family);
    // The sizes at 100 % are whole pixels; the small allowance keeps them so under rounding.
    font.setPixelSize(std::max(1, int(std::floor(points * 96.0 / 72.0 * zoom + 1e-6))));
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

void prepareFontLookUp()
{
    // Text of each script is shaped with the font engine for that script, made with the
    // family's fallbacks for it; regular and bold share them. Latin first: a control's first
    // measure (its line height) takes the engine for Latin and digits.
    const QFontMetrics metrics(sansSerif(12, false));
    metrics.horizontalAdvance(QStringLiteral("Na 589"));
    metrics.horizontalAdvance(QStringLiteral("Спектр"));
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

void setFontPoints(QWidget *control, double points, bool bold)
{
    control->setProperty(PointsProperty, bold ? points : -points);
    applyZoomedFont(control);
}

void applyZoomedFont(QWidget *control)
{
    const QVariant stored = control->property(PointsProperty);
    if (!stored.isValid())
        return;
    const double points = stored.toDouble();
    control->setFont(sansSerif(std::abs(points), points > 0, zoomOf(control)));
}

QFont unzoomedFont(const QWidget *control)
{
    const QVariant stored = control->property(PointsProperty);
    if (!stored.isValid())
        return control->font();
    const double points = stored.toDouble();
    return sansSerif(std::abs(points), points > 0);
}

} // namespace forms
