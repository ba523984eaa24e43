#include "quizstart.h"

#include "mixtures.h"
#include "quizspeech.h"

#include "forms/commandbutton.h"
#include "forms/label.h"
#include "forms/seams.h"
#include "forms/surface.h"
#include "forms/togglebutton.h"
#include "spectroscope/displayloop.h"
#include "spectroscope/spectroscope.h"
#include "spectroscope/speech.h"

const char *const HintQuizText
    = "Выберите кнопку 'Нажми', затем те газы, спектры которых есть в этой смеси газов. Если "
      "правильно выбран газ, то спектрограмма не меняется. При неверном выборе появятся новые "
      "линии. После каждого выбора, нажмите кнопку 'Проверка', после окончания выбора, нажмите "
      "'Очистить'";

namespace {

void releaseAll(Spectroscope &sp)
{
    for (int i = 1; i <= 11; ++i)
        sp.ui.Check[i]->setValue(0);
}

} // namespace

void Command1_Click(Spectroscope &sp)
{
    SpectroscopeState &s = sp.state;
    MainControls &ui = sp.ui;
    s.hintQuiz = QString::fromUtf8(HintQuizText);
    ui.Label1->setBackColor(forms::White);
    // Black as well: a probe may have left white text, which would vanish on white.
    ui.Label1->setForeColor(forms::Black);
    ui.Label1->setCaption(s.hintQuiz);
    const QString hint = newHint(sp, s.hintQuiz);
    if (ui.Command4->text() == QStringLiteral("Проверка"))
        ui.Command4->setText(QStringLiteral("Нажми"));
    ui.Command4->setVisible(true);
    sp.strip().Cls();
    stripCleared(sp);
    sp.painted.mixtureNext = true; // the first frame paints the mixture
    ui.Label3->setBackColor(forms::White);
    ui.Label3->setForeColor(forms::Black);
    ui.Label3->setCaption(QString());
    s.delayFactor = 1;
    s.displayOn = true;
    s.running = true;
    ui.Command3->setText(QStringLiteral("Пуск"));
    releaseAll(sp);
    sp.random->Randomize(sp.clock->Timer());
    s.mixtureNumber = float(drawMixture(*sp.random));
    s.quizMode = true;
    const Mixture &mixture = mixtureTable()[size_t(s.mixtureNumber) - 1];
    s.mixtureSize = mixture.size;
    s.countArmed = false;
    for (int button : mixture.buttons)
        ui.Check[button]->setValue(1);
    s.mixtureText = mixture.text;
    say(sp, sentences({quizStartedText(int(s.mixtureSize)), hint}));
    // Handed to a running quiz's loop, the new quiz is shown by that quiz's start when it ends.
    if (handToRunningLoop(sp, LoopStart::Quiz))
        return;
    Показ(sp, LoopStart::Quiz);
    releaseAll(sp);
    s.chosenList.clear();
    s.chosenCount = 0;
    const QString reveal = QStringLiteral("Спектры газов ") + s.mixtureText;
    // A quiz nested in another ends with it and shows the same: said once.
    if (ui.Label3->Caption() != reveal)
        say(sp, quizRevealText(s.mixtureText));
    ui.Label3->setCaption(reveal);
}
