#include "startup.h"

#include "spectroscope.h"
#include "speech.h"

#include "core/numbertext.h"
#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/scrollbar.h"
#include "forms/seams.h"

const char *const HintColoursText
    = "Выберите цвет линий, которые Вы видите в спектре излучения газа.";
const char *const HintStartText
    = " Выберите химический элемент. Нажмите 'Пуск'. Увидев линии излучения газа, нажмите 'Стоп'. "
      "Нажмите 'Очистка'";

forms::Surface &Spectroscope::strip() const
{
    return ui.Picture1->surface();
}

void updateSlitLabel(Spectroscope &sp)
{
    setSlitWidth(sp, std::int16_t(sp.ui.HScroll1->Value()));
}

void setSlitWidth(Spectroscope &sp, std::int16_t width)
{
    sp.state.slitWidth = width;
    sp.ui.Label2->setCaption(QStringLiteral("Ширина щели каллиматора ")
        + NumberText(double(width) / 10) + QStringLiteral(" мм"));
}

void Form5_Load(Spectroscope &sp)
{
    SpectroscopeState &s = sp.state;
    sp.ui.Picture1->setVisible(true);
    sp.ui.Frame1->setVisible(false);
    sp.ui.Command4->setVisible(false);
    sp.strip().Scale(378, -200, 770, 200);
    sp.random->Randomize(sp.clock->Timer());
    updateSlitLabel(sp);
    s.delayFactor = 1;
    s.mixtureSize = 0;
    s.running = false;
    sp.ui.Label3->setVisible(true);
    sp.ui.Label4->setVisible(true);
    s.dragging = false;
    s.quizMode = false;
    s.againPending = false;
    s.countArmed = false;
    s.hintColours = QString::fromUtf8(HintColoursText);
    s.hintStart = QString::fromUtf8(HintStartText);
    sp.ui.Label5->setCaption(QStringLiteral("Спектры излучения и поглощения газов"));
    sp.ui.Label1->setCaption(s.hintColours + s.hintStart);
    newHint(sp, s.hintColours + s.hintStart); // heard with the window's title, not said now
    s.displayOn = false;
}
