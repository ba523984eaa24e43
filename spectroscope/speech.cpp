#include "speech.h"

#include "spectroscope.h"

#include "core/linecatalogue.h"
#include "forms/announcer.h"
#include "forms/picturebox.h"
#include "forms/togglebutton.h"

#include <QStringList>

#include <algorithm>

namespace {

QString captionOf(int button)
{
    return QString::fromUtf8(lineSetOf(button).caption);
}

// "0,3 мм": tenths of a millimetre, as one says them.
QString slitText(int slit)
{
    return QString::number(slit / 10.0).replace(QLatin1Char('.'), QLatin1Char(',')) + " мм";
}

QString linesNamed(const Spectroscope &sp, const std::vector<ShownLine> &lines)
{
    QStringList named;
    for (const ShownLine &line : lines)
        named << QStringLiteral("%1 нм%2").arg(line.nm).arg(sp.lineColours->nameOf(line));
    return named.join(QStringLiteral(", "));
}

} // namespace

QString paintedSetsText(const PaintedSets &painted)
{
    if (!painted.mixture && painted.buttons.empty())
        return QString();
    QStringList sets;
    if (painted.mixture)
        sets << QStringLiteral("Смесь для проверки");
    for (int button : painted.buttons)
        sets << captionOf(button);
    return sets.join(QStringLiteral(", ")) + QStringLiteral("; щель ") + slitText(painted.slit)
        + QLatin1Char('.');
}

QString stripPictureText(const Spectroscope &sp)
{
    const forms::PictureBox &box = *sp.ui.Picture1;
    const QString lines
        = emissionLinesText(emissionLinesShown(box.shownImage(), box.surface()), *sp.lineColours);
    const QString painted = paintedSetsText(sp.painted);
    return painted.isEmpty() ? lines : painted + QLatin1Char(' ') + lines;
}

QString sentences(std::initializer_list<QString> texts)
{
    QStringList parts;
    for (const QString &text : texts) {
        if (!text.isEmpty())
            parts << text;
    }
    return parts.join(QLatin1Char(' '));
}

void say(const Spectroscope &sp, const QString &text)
{
    if (sp.announcer && !text.isEmpty())
        sp.announcer->announce(text);
}

void stripCleared(Spectroscope &sp)
{
    sp.painted = PaintedSets();
    sp.ui.Picture1->speech().setResultText(QString());
}

QString pressedButtons(const Spectroscope &sp)
{
    QStringList pressed;
    for (int i = 1; i <= 11; ++i) {
        if (sp.ui.Check[size_t(i)]->Value() == 1)
            pressed << captionOf(i);
    }
    return pressed.join(QStringLiteral(", "));
}

QString newHint(Spectroscope &sp, const QString &hint)
{
    sp.hint = hint;
    if (sp.hintsSaid.contains(hint))
        return QString();
    sp.hintsSaid << hint;
    return hint;
}

void notePainted(Spectroscope &sp, const std::array<int, 12> &values, int slit, bool erased)
{
    PaintedSets &painted = sp.painted;
    if (erased)
        painted.buttons.clear();
    bool any = false;
    for (int i = 1; i <= 11; ++i) {
        if (values[size_t(i)] != 1)
            continue;
        any = true;
        if (painted.mixtureNext)
            continue; // the quiz's mixture: its gases are not told
        if (std::find(painted.buttons.begin(), painted.buttons.end(), i) == painted.buttons.end())
            painted.buttons.push_back(i);
    }
    if (painted.mixtureNext && any) {
        painted.mixture = true;
        painted.mixtureNext = false;
    }
    if (any || erased)
        painted.slit = slit;
}

QString quizChoiceText(const Spectroscope &sp, const std::array<int, 12> &values,
    const std::vector<ShownLine> &before, const std::vector<ShownLine> &now)
{
    QStringList chosen;
    for (int i = 1; i <= 11; ++i) {
        if (values[size_t(i)] == 1)
            chosen << captionOf(i);
    }
    std::vector<ShownLine> added;
    for (const ShownLine &line : now) {
        const bool known = std::any_of(
            before.begin(), before.end(), [&line](const ShownLine &b) { return b.nm == line.nm; });
        if (!known)
            added.push_back(line);
    }
    const QString who = chosen.join(QStringLiteral(", ")) + QStringLiteral(": ");
    if (added.empty())
        return who + QStringLiteral("новых линий нет.");
    return who + QStringLiteral("новые линии: ") + linesNamed(sp, added) + QLatin1Char('.');
}

QString displayStartedText(const Spectroscope &sp)
{
    const QString pressed = pressedButtons(sp);
    const QString what = pressed.isEmpty() ? QStringLiteral("Показ запущен, элементы не выбраны.")
                                           : QStringLiteral("Показ запущен: %1.").arg(pressed);
    return what + QStringLiteral(" Кнопка теперь «Стоп».");
}

QString displayStoppedText()
{
    return QStringLiteral(
        "Показ остановлен, последний кадр остался на полосе. Кнопка снова «Пуск».");
}
