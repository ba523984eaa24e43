#include "form12.h"

#include "assets/pictures.h"
#include "colour/contrast.h"
#include "core/colourbands.h"
#include "core/numbertext.h"
#include "forms/colourbox.h"
#include "forms/commandbutton.h"
#include "forms/fonts.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/surface.h"
#include "forms/twips.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

const forms::Colour LightGrey = 0xE0E0E0;
const QSize StripArea(757, 141); // two columns wider and two rows shorter than its picture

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

Form12::Form12()
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Form1"));
    setBackColor(LightGrey);
    placeClientTwips(1650, 1935, 14610, 7155);

    const QImage picture = pictures::strip().copy(0, 0, 755, 143);
    const forms::Colour buttonFace = forms::fromQColor(palette().color(QPalette::Button));
    Picture1 = new forms::PictureBox(this, picture, StripArea, buttonFace);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("Полоса спектра для выбора цвета"));
    Picture1->move(forms::twipsToPixels(120), forms::twipsToPixels(120));
    Picture1->surface().setFont(forms::sansSerif(12, false));
    Picture1->setOnMouseDown([this](int button, int shift, float x, float y) {
        Picture1_MouseDown(button, shift, x, y);
    });
    // The keyboard cursor: its caption is the wavelength a pick there reads, Shift+Left and
    // Shift+Right go 10 nm, the Menu key makes the right press, and each move says what a pick
    // there would read. Load gives it its heights, in the frame it sets.
    forms::StripCursor &cursor = Picture1->cursor();
    cursor.setCaption(
        [](QPointF at) { return QStringLiteral("%1 нм").arg(int(std::floor(at.x()))); });
    cursor.setStep(Qt::ShiftModifier, forms::wholeUnitsStep(strip(), 10));
    cursor.setRightPressKeys(true);
    cursor.setReading([this](QPointF at) {
        const auto x = float(at.x());
        return QStringLiteral("%1 нм,%2")
            .arg(int(std::floor(x)))
            .arg(pickColourName(strip().Point(x, float(at.y())), x));
    });

    struct LabelRow
    {
        forms::Label *&label;
        const char *name;
        float left, top, width, height;
    };
    const LabelRow labels[] = {
        {Label1, "Label1", 480, 4080, 5175, 1335},
        {Label2, "Label2", 6360, 4080, 5055, 1335},
        {Label3, "Label3", 2760, 5520, 6615, 375},
    };
    for (const LabelRow &row : labels) {
        row.label = new forms::Label(this);
        row.label->setObjectName(QLatin1String(row.name));
        row.label->setCaption(QLatin1String(row.name));
        row.label->setBackColor(forms::White);
        row.label->setFont(forms::sansSerif(12));
        forms::placeTwips(row.label, row.left, row.top, row.width, row.height);
    }

    Picture2 = new forms::ColourBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAccessibleName(QStringLiteral("Цвет смеси"));
    Picture2->setBackColor(forms::White);
    forms::placeTwips(Picture2, 2760, 5880, 6615, 1095);

    Command1 = new forms::CommandButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setText(QStringLiteral("Очистка"));
    Command1->setFont(forms::sansSerif(12));
    forms::placeTwips(Command1, 12480, 600, 1575, 615);
    Command1->setOnClick([this] { Command1_Click(); });
}

forms::Surface &Form12::strip()
{
    return Picture1->surface();
}

void Form12::Form12_Load()
{
    strip().Scale(380, 0, 760, 2100);
    Picture1->cursor().setHeights(700, 2000); // in the frame just set
    m_state.secondColour = 0;
    m_state.pickIndex = 0;
    // The surface keeps its drawing, so this ruler is seen from the first opening.
    colourmix::Шкала(strip());
}

void Form12::Command1_Click()
{
    m_state.pickIndex = 1;
    m_state.firstColour = forms::White;
    m_state.secondColour = forms::White;
    Label1->setBackColor(m_state.firstColour);
    Label2->setBackColor(m_state.secondColour);
    Label3->setBackColor(m_state.secondColour);
    Picture2->setBackColor(m_state.secondColour);
    Label1->setCaption(QString());
    Label2->setCaption(QString());
    Label3->setCaption(QString());
    Picture1->speech().setResultText(QString()); // the picks are gone from the labels
}

void Form12::Picture1_MouseDown(int button, int, float x, float y)
{
    ColourMixState &s = m_state;
    s.pickIndex = std::int16_t(s.pickIndex + 1);
    if (s.pickIndex > 2) {
        s.pickIndex = 1;
        s.secondColour = 1;
    }
    if (button == 2)
        strip().Cls();
    if (button != 1)
        return;
    // Drawn before the colour is read: a press on a tick or number reads white.
    colourmix::Шкала(strip());
    if (s.pickIndex == 1) {
        s.firstColour = strip().Point(x, y);
        Label1->setBackColor(s.firstColour);
        s.secondPick = false;
    }
    if (s.pickIndex == 2) {
        s.secondColour = strip().Point(x, y);
        Label2->setBackColor(s.secondColour);
        s.secondPick = true;
    }
    // What the pick's label now shows, for a screen reader, which does not speak a label's new
    // caption: the wavelength and the colour that was read (before black becomes white below).
    const QString pick
        = QStringLiteral("%1-й цвет: %2 нм,%3.")
              .arg(s.pickIndex)
              .arg(int(std::floor(x)))
              .arg(pickColourName(s.pickIndex == 1 ? s.firstColour : s.secondColour, x));
    Picture1->speech().setResultText(pick);
    // After Label1 took the colour: the label shows black, the numbers use white.
    if (s.firstColour < 1)
        s.firstColour = forms::White;
    const double sum = double(s.secondColour) + double(s.firstColour);
    // The rounded quotient is itself the colour value: red in the low byte, blue at most 2.
    Picture2->setBackColor(forms::Colour(std::nearbyint(sum / 255)));
    const QString wavelength = NumberText(std::floor(x)) + QStringLiteral(" нм");
    if (!s.secondPick) {
        const bool white = inWhiteTextRange(x);
        // On the colour read: firstColour may have been replaced by white since.
        Label1->setForeColor(colourmix::pickTextColour(x, Label1->BackColor()));
        Label1->setCaption(NumberText(std::int32_t(s.firstColour))
            + (white ? QStringLiteral(" -1-й        длина волны ")
                     : QStringLiteral(" -1-й         длина волны "))
            + wavelength);
    } else {
        Label2->setForeColor(colourmix::pickTextColour(x, Label2->BackColor()));
        Label2->setCaption(NumberText(std::int32_t(s.secondColour))
            + QStringLiteral(" -2-й         длина волны ") + wavelength);
    }
    s.mixValue = sum / 255;
    Label3->setCaption(QStringLiteral("Смесь ") + NumberText(std::floor(s.mixValue)));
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
