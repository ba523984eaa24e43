/*
 * Handles the clicks on the element buttons, the mixture button and the check button, and keeps
 * the tally of a quiz. The check button arms counting, and the next element click uses that up, so
 * each counted choice needs a check before it. The count and the list of symbols grow together in
 * the shared state, and the check compares the count with the mixture's size.
 */
#include "choices.h"

#include "quizspeech.h"

#include "core/linecatalogue.h"
#include "core/numbertext.h"
#include "forms/commandbutton.h"
#include "forms/label.h"
#include "forms/togglebutton.h"
#include "spectroscope/spectroscope.h"
#include "spectroscope/speech.h"
#include "strip/ruler.h"

namespace {

// The element's symbol after a blank, so that the joined list reads as words. The mixture button
// (10) names no element.
QString spacedSymbol(int button)
{
    if (button == 10)
        return QString();
    return QLatin1Char(' ') + QString::fromUtf8(lineSetOf(button).caption);
}

} // namespace

void Check_Click(Spectroscope &sp, int button)
{
    SpectroscopeState &s = sp.state;
    s.elementSymbol[size_t(button)] = spacedSymbol(button);
    // Two element clicks after one check add one choice: the first disarms counting, the second
    // just stores its symbol. Command1_Click disarms before it presses the mixture's buttons, so
    // these are not counted.
    if (s.countArmed) {
        ++s.chosenCount;
        s.chosenList += s.elementSymbol[size_t(button)];
    }
    s.countArmed = false;
}

void Check10_Click(Spectroscope &sp)
{
    MainControls &ui = sp.ui;
    // Each setValue that changes a button raises that button's own Check_Click as well.
    if (ui.Check[10]->Value() == 1) {
        for (int i = 1; i <= 3; ++i)
            ui.Check[i]->setValue(1);
        sp.state.mixtureText = QStringLiteral(" H + He + Na");
        ui.Label3->setCaption(QStringLiteral(" H He Na"));
        say(sp, QStringLiteral("Нажаты H, He и Na."));
    } else {
        for (int i = 1; i <= 3; ++i)
            ui.Check[i]->setValue(0);
        ui.Label3->setCaption(QString());
    }
}

void Command4_Click(Spectroscope &sp)
{
    SpectroscopeState &s = sp.state;
    MainControls &ui = sp.ui;
    s.countArmed = true;
    // The button's text is the state here: Command1_Click puts "Нажми" back, so the change of name
    // is spoken at the first check after that.
    const bool renamed = ui.Command4->text() == QStringLiteral("Нажми");
    if (renamed)
        ui.Command4->setText(QStringLiteral("Проверка"));
    ui.Label1->setBackColor(forms::White);
    ui.Label1->setForeColor(forms::Black);
    ui.Label1->setCaption(s.hintQuiz);
    ui.Label3->setCaption(QStringLiteral("cd1=") + NumberText(s.mixtureSize) + QStringLiteral(" n=")
        + NumberText(s.chosenCount));
    // With a size of 3, a count of 2 gives "Ещё!", and a count of 3 or more the verdict.
    const bool verdict = !(s.mixtureSize > s.chosenCount); // the count reached the size
    // Built before the count is reset below, so the spoken number is the one shown in Label3.
    const QString said = QString(renamed ? QStringLiteral("Кнопка теперь «Проверка». ") : QString())
        + quizCheckText(int(s.mixtureSize), s.chosenCount, verdict, s.chosenList);
    if (!verdict) {
        ui.Label4->setCaption(QStringLiteral("Ещё!"));
    } else {
        ui.Label4->setCaption(
            QStringLiteral("Нажмите 'Очистить' и Сравните с Вашим выбором ") + s.chosenList);
        // The next check counts from zero again, while the list of symbols stays as it is.
        s.chosenCount = 0;
    }
    Шкала(sp.strip());
    say(sp, sentences({said, newHint(sp, s.hintQuiz)}));
}
