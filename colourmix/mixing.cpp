#include "mixing.h"

#include "colourmix.h"

#include "colour/contrast.h"
#include "core/colourbands.h"
#include "core/numbertext.h"
#include "forms/announcer.h"
#include "forms/colourbox.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/surface.h"

#include <algorithm>
#include <cmath>

namespace {

// 378 < X < 450 or 660 < X < 772, on the raw X: a dark background wants white text there.
bool inWhiteTextRange(float x)
{
    return (378 < x && x < 450) || (660 < x && x < 772);
}

// For a screen reader: the colour a pick read, by name. The strip's black band, the ruler's white
// and the box's light grey face have names of their own; a colour of the spectrum is named by the
// band of its wavelength, as the main window's probe names it.
QString pickColourName(forms::Colour colour, float x)
{
    const int r = forms::redOf(colour);
    const int g = forms::greenOf(colour);
    const int b = forms::blueOf(colour);
    const int high = std::max({r, g, b});
    const int low = std::min({r, g, b});
    if (high < 48)
        return QStringLiteral(" чёрный");
    if (low >= 250)
        return QStringLiteral(" белый");
    if (high - low < 24)
        return QStringLiteral(" серый");
    const char *band = colourBandName(std::floor(x));
    return band ? QString::fromUtf8(band) : QString();
}

} // namespace

forms::Surface &ColourMix::strip() const
{
    return ui.Picture1->surface();
}

void Form12_Load(ColourMix &mix)
{
    mix.strip().Scale(380, 0, 760, 2100);
    // Up to the colour band, Down to the black band below the ruler's numbers; in the frame just
    // set.
    mix.ui.Picture1->cursor().setHeights(700, 2000);
    mix.state.secondColour = 0;
    mix.state.pickIndex = 0;
    // The surface keeps its drawing, so this ruler is seen from the first opening.
    colourmix::Шкала(mix.strip());
}

void Command1_Click(ColourMix &mix)
{
    ColourMixState &s = mix.state;
    ColourMixControls &ui = mix.ui;
    s.pickIndex = 1;
    s.firstColour = forms::White;
    s.secondColour = forms::White;
    ui.Label1->setBackColor(s.firstColour);
    ui.Label2->setBackColor(s.secondColour);
    ui.Label3->setBackColor(s.secondColour);
    ui.Picture2->setBackColor(s.secondColour);
    ui.Label1->setCaption(QString());
    ui.Label2->setCaption(QString());
    ui.Label3->setCaption(QString());
    ui.Picture1->speech().setResultText(QString()); // the picks are gone from the labels
    mix.announcer->announce(
        QStringLiteral("Выбор сброшен: оба цвета и смесь пусты. Следующий выбор даст 2-й цвет."));
}

void Picture1_MouseDown(ColourMix &mix, int button, int, float x, float y)
{
    ColourMixState &s = mix.state;
    ColourMixControls &ui = mix.ui;
    forms::Surface &strip = mix.strip();
    s.pickIndex = std::int16_t(s.pickIndex + 1);
    if (s.pickIndex > 2) {
        s.pickIndex = 1;
        s.secondColour = 1;
    }
    if (button == 2) {
        strip.Cls();
        const int next = s.pickIndex == 1 ? 2 : 1;
        mix.announcer->announce(
            QStringLiteral("Шкала стёрта. Следующий выбор даст %1-й цвет.").arg(next));
    }
    if (button != 1)
        return;
    // Drawn before the colour is read: a press on a tick or number reads white.
    colourmix::Шкала(strip);
    if (s.pickIndex == 1) {
        s.firstColour = strip.Point(x, y);
        ui.Label1->setBackColor(s.firstColour);
        s.secondPick = false;
    }
    if (s.pickIndex == 2) {
        s.secondColour = strip.Point(x, y);
        ui.Label2->setBackColor(s.secondColour);
        s.secondPick = true;
    }
    // What the pick's label now shows, for a screen reader, which does not speak a label's new
    // caption: the wavelength and the colour that was read (before black becomes white below).
    const QString pick
        = QStringLiteral("%1-й цвет: %2 нм,%3.")
              .arg(s.pickIndex)
              .arg(int(std::floor(x)))
              .arg(pickColourName(s.pickIndex == 1 ? s.firstColour : s.secondColour, x));
    // After Label1 took the colour: the label shows black, the numbers use white.
    if (s.firstColour < 1)
        s.firstColour = forms::White;
    const double sum = double(s.secondColour) + double(s.firstColour);
    // The rounded quotient is itself the colour value: red in the low byte, blue at most 2.
    ui.Picture2->setBackColor(forms::Colour(std::nearbyint(sum / 255)));
    const QString wavelength = NumberText(std::floor(x)) + QStringLiteral(" нм");
    if (!s.secondPick) {
        const bool white = inWhiteTextRange(x);
        // On the colour read: firstColour may have been replaced by white since.
        ui.Label1->setForeColor(colourmix::pickTextColour(x, ui.Label1->BackColor()));
        ui.Label1->setCaption(NumberText(std::int32_t(s.firstColour))
            + (white ? QStringLiteral(" -1-й        длина волны ")
                     : QStringLiteral(" -1-й         длина волны "))
            + wavelength);
    } else {
        ui.Label2->setForeColor(colourmix::pickTextColour(x, ui.Label2->BackColor()));
        ui.Label2->setCaption(NumberText(std::int32_t(s.secondColour))
            + QStringLiteral(" -2-й         длина волны ") + wavelength);
    }
    s.mixValue = sum / 255;
    ui.Label3->setCaption(QStringLiteral("Смесь ") + NumberText(std::floor(s.mixValue)));
    // And what the mixture's label and swatch show.
    const QString mixture = QString::number(std::floor(s.mixValue), 'f', 0);
    const QString mixtureColour = colourNameOf(ui.Picture2->BackColor());
    ui.Picture1->speech().setResultText(
        pick + QStringLiteral(" Смесь %1, цвет смеси%2.").arg(mixture, mixtureColour));
}

QString cursorReading(const ColourMix &mix, QPointF at)
{
    const auto x = float(at.x());
    return QStringLiteral("%1 нм,%2")
        .arg(int(std::floor(x)))
        .arg(pickColourName(mix.strip().Point(x, float(at.y())), x));
}

namespace colourmix {

void Шкала(forms::Surface &strip)
{
    using forms::Black;
    using forms::White;
    strip.setForeColor(White);
    strip.PSet(380, 1525, White);
    strip.Line(400, 0, White); // to 780: the part right of 760 falls off the strip
    for (std::int16_t i = 380; i <= 760; i += 2) {
        strip.PSet(i, 1525, White);
        strip.Line(0, 50, White);
        if (i % 10 == 0) {
            strip.PSet(i, 1525, White);
            strip.Line(0, 80, White);
        }
        if (i % 50 == 0) {
            strip.PSet(i, 1525, Black);
            strip.Line(0, 160, White);
            strip.PSet(i - 10, 1685, Black);
            strip.Print(NumberText(i) + QLatin1Char(' '));
        }
    }
}

forms::Colour pickTextColour(float x, forms::Colour background)
{
    // The ranges were meant for the dark ends of the band, but the grey columns, the white ticks
    // and the black band lie in either; there the other colour is the one that can be read.
    const forms::Colour ruled = inWhiteTextRange(x) ? forms::White : forms::Black;
    if (forms::contrastRatio(ruled, background) >= 2)
        return ruled;
    return ruled == forms::White ? forms::Black : forms::White;
}

} // namespace colourmix
