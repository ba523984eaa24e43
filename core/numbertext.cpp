/*
 * Turns numbers into text by forming the digits of the magnitude first and letting withSign put a
 * minus or a blank in front.
 */
#include "numbertext.h"

#include <cmath>
#include <cstdlib>

namespace {

QString withSign(bool negative, const QString &digits)
{
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

QString integerText(std::int64_t value)
{
    // The 64-bit parameter lets even the lowest 32-bit value be negated without overflow.
    return withSign(value < 0, QString::number(std::llabs(value)));
}

QString floatingText(double value, int significantDigits)
{
    const double magnitude = std::fabs(value);
    // Zero has no logarithm to take an exponent from; infinities and NaN also read " 0".
    if (magnitude == 0 || !std::isfinite(magnitude))
        return QStringLiteral(" 0");
    const int exponent = int(std::floor(std::log10(magnitude)));
    // For a single 0.3 the exponent is -1, so 7 decimals give "0.3000000", which is trimmed to
    // "0.3" and then ".3".
    const int decimals = std::max(0, significantDigits - 1 - exponent);
    // QString::number always writes the C locale's point.
    QString digits = QString::number(magnitude, 'f', decimals);
    // Without this test a whole number such as 100 would lose its own zeros.
    if (digits.contains(QLatin1Char('.'))) {
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        if (digits.endsWith(QLatin1Char('.')))
            digits.chop(1);
    }
    if (digits == QLatin1String("0"))
        return QStringLiteral(" 0");
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    return withSign(value < 0, digits);
}

} // namespace

QString NumberText(std::int16_t value)
{
    return integerText(value);
}
QString NumberText(std::int32_t value)
{
    return integerText(value);
}
QString NumberText(float value)
{
    return floatingText(double(value), 7);
}
QString NumberText(double value)
{
    return floatingText(value, 15);
}
