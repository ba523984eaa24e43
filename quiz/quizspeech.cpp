/*
 * Builds the Russian sentences for the quiz's start, check and reveal as plain strings; saying
 * them is left to the caller. Numbers are put into words that agree with them, and lists of
 * symbols all pass through one function that turns them into comma-separated text.
 */
#include "quizspeech.h"

#include "core/numerals.h"

#include <QRegularExpression>
#include <QStringList>

QString symbolsSpoken(const QString &symbols)
{
    // A run of blanks and pluses counts as one separator; the empty part before a leading blank is
    // skipped, so no comma comes first.
    static const QRegularExpression separators(QStringLiteral("[\\s+]+"));
    return symbols.split(separators, Qt::SkipEmptyParts).join(QStringLiteral(", "));
}

QString quizStartedText(int gases)
{
    return QStringLiteral("Смесь газов: на полосе спектр смеси, в ней %1.")
        .arg(countOf(gases, "газ", "газа", "газов"));
}

QString quizCheckText(int gases, int chosen, bool verdict, const QString &choices)
{
    QString count;
    // The verb follows the number: 1 gives "выбран 1", 3 gives "выбрано 3", and zero has words of
    // its own.
    if (chosen == 0)
        count = QStringLiteral("не выбрано ни одного");
    else if (pluralFormOf(chosen) == 0)
        count = QStringLiteral("выбран %1").arg(chosen);
    else
        count = QStringLiteral("выбрано %1").arg(chosen);
    const QString head
        = QStringLiteral("В смеси %1, %2.").arg(countOf(gases, "газ", "газа", "газов"), count);
    if (!verdict)
        return head + QStringLiteral(" Ещё!");
    // With no symbols listed, the colon is left out too and the sentence just ends.
    const QString listed = symbolsSpoken(choices);
    const QString verdictHead = QStringLiteral(" Нажмите «Очистить» и сравните с вашим выбором");
    return head + verdictHead + (listed.isEmpty() ? QString() : QStringLiteral(": ") + listed)
        + QLatin1Char('.');
}

QString quizRevealText(const QString &mixtureText)
{
    return QStringLiteral("Ответ: спектры газов ") + symbolsSpoken(mixtureText) + QLatin1Char('.');
}
