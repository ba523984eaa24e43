/*
 * Picks the Russian noun form from the last two digits of a number, ignoring its sign.
 */
#include "numerals.h"

#include <cstdlib>

int pluralFormOf(int n)
{
    const int last = std::abs(n) % 10;
    const int lastTwo = std::abs(n) % 100;
    // Tested before the last digit: 111 ends in 1 but takes form 2.
    if (lastTwo >= 11 && lastTwo <= 14)
        return 2;
    if (last == 1)
        return 0;
    if (last >= 2 && last <= 4)
        return 1;
    return 2;
}

QString countOf(int n, const char *one, const char *few, const char *many)
{
    const char *const forms[] = {one, few, many};
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(forms[pluralFormOf(n)]);
}
