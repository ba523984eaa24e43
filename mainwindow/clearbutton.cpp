#include "clearbutton.h"

#include "forms/commandbutton.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/surface.h"
#include "forms/togglebutton.h"
#include "spectroscope/spectroscope.h"
#include "spectroscope/speech.h"
#include "spectroscope/startup.h"
#include "strip/ruler.h"

const char *const HintStartLongText
    = " Выберите химический элемент. Нажмите 'Пуск'. Увидев линии излучения газа, нажмите 'Стоп'. "
      "Сравните, сделайте вывод, сделайте копию экрана через Paint. Сохраните в своей папке. "
      "Нажмите 'Очистка'";

namespace {

// What a click on the clear button changed: `wiped`, the strip (the "Ещё раз" state);
// `stopped`, a display or a quiz.
QString clearedText(const Spectroscope &sp, bool wiped, bool stopped)
{
    if (wiped)
        return QStringLiteral("Полоса очищена. Кнопка снова «Очистить».");
    const QString pressed = pressedButtons(sp); // Xe alone stays pressed
    return sentences(
        {stopped ? QStringLiteral("Показ остановлен, последний кадр остался на полосе.")
                 : QString(),
            pressed.isEmpty() ? QStringLiteral("Элементы отпущены.")
                              : QStringLiteral("Элементы отпущены, кроме %1.").arg(pressed),
            QStringLiteral("Кнопка теперь «Ещё раз».")});
}

} // namespace

void Command2_Click(Spectroscope &sp)
{
    SpectroscopeState &s = sp.state;
    MainControls &ui = sp.ui;
    const bool wiped = s.againPending;
    const bool stopped = s.running;
    if (s.againPending) {
        sp.strip().Cls();
        stripCleared(sp);
        ui.Command2->setText(QStringLiteral("Очистить"));
        ui.Label4->setCaption(QString());
        s.againPending = false;
        Шкала(sp.strip());
    } else {
        s.againPending = true;
        ui.Command2->setText(QStringLiteral("Ещё раз"));
        // Disarmed before the releases below, so none of them counts as a quiz choice.
        s.countArmed = false;
    }
    ui.Label1->setBackColor(forms::White);
    ui.Label1->setForeColor(forms::Black);
    ui.Label6->setCaption(QString());
    ui.Picture1->speech().setResultText(QString()); // the probe's report is gone from the labels
    s.running = false;
    ui.Command3->setText(QStringLiteral("Пуск"));
    // Xe (Check11) stays pressed through both states.
    for (int i = 1; i <= 10; ++i)
        ui.Check[i]->setValue(0);
    s.displayOn = false;
    s.hintColours = QString::fromUtf8(HintColoursText);
    s.hintStart = QString::fromUtf8(HintStartLongText);
    ui.Label1->setCaption(s.hintColours + s.hintStart);
    say(sp, sentences({clearedText(sp, wiped, stopped), newHint(sp, s.hintColours + s.hintStart)}));
}
