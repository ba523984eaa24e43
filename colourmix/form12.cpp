#include "form12.h"

#include "form12layout.h"
#include "mixing.h"

#include "assets/pictures.h"
#include "forms/announcer.h"
#include "forms/colourbox.h"
#include "forms/commandbutton.h"
#include "forms/fonts.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/twips.h"

#include <QPalette>

#include <cmath>

using namespace form12layout;

namespace {

const forms::Colour LightGrey = 0xE0E0E0;

} // namespace

Form12::Form12()
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Form1"));
    // Its title stays its name; a screen reader says with it what the window is for.
    setAccessibleDescription(QStringLiteral(
        "Смешение цветов. Выберите на полосе спектра два цвета: Пробел или Ввод выбирает первый, "
        "затем второй. Под полосой их номера и длины волн, ниже номер смеси и её цвет. "
        "«Очистка» сбрасывает выбор, Escape возвращает к спектрам."));
    setBackColor(LightGrey);
    placeClientTwips(1650, 1935, 14610, 7155);

    m_mix.announcer = new forms::Announcer(this);
    createControls();
    wireHandlers();
    m_mix.ui.Picture1->speech().setAnnouncer(m_mix.announcer);
    // The keyboard cursor: its caption is the wavelength a pick there reads, Shift+Left and
    // Shift+Right go 10 nm, the Menu key makes the right press, and each move says what a pick
    // there would read. Load gives it its heights, in the frame it sets.
    forms::StripCursor &cursor = m_mix.ui.Picture1->cursor();
    cursor.setCaption(
        [](QPointF at) { return QStringLiteral("%1 нм").arg(int(std::floor(at.x()))); });
    cursor.setStep(Qt::ShiftModifier, forms::wholeUnitsStep(m_mix.strip(), 10));
    cursor.setRightPressKeys(true);
    cursor.setReading([this](QPointF at) { return cursorReading(m_mix, at); });
}

void Form12::createControls()
{
    const forms::Colour buttonFace = forms::fromQColor(palette().color(QPalette::Button));
    for (const ControlRow &row : controls()) {
        const QString caption = QString::fromUtf8(row.caption);
        QWidget *widget = nullptr;
        switch (row.kind) {
        case Kind::PictureBox: {
            // The top 143 rows of the main strip's picture, in a drawing area that is two
            // columns wider and two rows shorter: the box's face shows on the right.
            const QImage picture = pictures::colourStrip();
            const int border = 2 * forms::PictureBox::Border;
            const QSize area(forms::twipsToPixels(row.width) - border,
                forms::twipsToPixels(row.height) - border);
            auto *box = new forms::PictureBox(
                this, picture, area, row.backColor == ButtonFace ? buttonFace : row.backColor);
            box->surface().setFont(forms::sansSerif(row.fontPoints, false));
            box->setAccessibleName(QStringLiteral("Полоса спектра для выбора цвета"));
            widget = box;
            break;
        }
        case Kind::Label: {
            auto *label = new forms::Label(this);
            label->setCaption(caption);
            label->setBackColor(row.backColor);
            forms::setFontPoints(label, row.fontPoints);
            widget = label;
            break;
        }
        case Kind::ColourBox: {
            auto *box = new forms::ColourBox(this);
            box->setBackColor(row.backColor);
            box->setAccessibleName(QStringLiteral("Цвет смеси"));
            widget = box;
            break;
        }
        case Kind::CommandButton: {
            auto *button = new forms::CommandButton(this);
            button->setText(caption);
            forms::setFontPoints(button, row.fontPoints);
            widget = button;
            break;
        }
        }
        widget->setObjectName(QLatin1String(row.name));
        if (row.kind == Kind::PictureBox) // sized by its drawing area and border, as made above
            forms::moveTwips(widget, row.left, row.top);
        else
            forms::placeTwips(widget, row.left, row.top, row.width, row.height);
        addControl(widget);
    }

    ColourMixControls &ui = m_mix.ui;
    ui.Form12 = this;
    ui.Picture1 = &controlOf<forms::PictureBox>("Picture1");
    ui.Label1 = &controlOf<forms::Label>("Label1");
    ui.Label2 = &controlOf<forms::Label>("Label2");
    ui.Label3 = &controlOf<forms::Label>("Label3");
    ui.Picture2 = &controlOf<forms::ColourBox>("Picture2");
    ui.Command1 = &controlOf<forms::CommandButton>("Command1");
}

void Form12::wireHandlers()
{
    ColourMix &mix = m_mix;
    ColourMixControls &ui = mix.ui;
    ui.Picture1->setOnMouseDown([&mix](int button, int shift, float x, float y) {
        Picture1_MouseDown(mix, button, shift, x, y);
    });
    ui.Command1->setOnClick([&mix] { Command1_Click(mix); });
}
