// A press on the strip measures the wavelength under the pointer: the band that names its colour,
// the report in Label1 on the colour found there, Label6 in micrometres, the mark of the slit's
// width down the lower band with the ruler over it, and presses with any mouse button. A press on
// a drawn line or ruler tick reads that mark's own wavelength, here and in the colour-mixing
// window.

#include "support/testwindow.h"

#include "assets/pictures.h"
#include "colourmix/form12.h"
#include "core/linecatalogue.h"
#include "forms/commandbutton.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/scrollbar.h"
#include "forms/surface.h"
#include "forms/togglebutton.h"
#include "mainwindow/probe.h"
#include "spectroscope/displayloop.h"
#include "strip/ruler.h"

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr int Columns = 755;
constexpr int Rows = 183;

// The strip's frame, (378, -200)-(770, 200) over 755 x 183 pixels, rounded down.
int column(float x)
{
    return int(std::floor((double(x) - 378) * Columns / 392));
}

int row(float y)
{
    return int(std::floor((double(y) + 200) * Rows / 400));
}

forms::Colour pixel(const forms::Surface &strip, int col, int r)
{
    return forms::fromQRgb(strip.canvas().pixel(col, r));
}

void probe(TestWindow &t, float x, float y, int button = 1)
{
    Picture1_MouseDown(t.sp(), button, 0, x, y);
}

QString reportTail(const QString &nm, const QString &um, const QString &name)
{
    return QStringLiteral("     ") + nm + QStringLiteral(" нм   ") + um
        + QStringLiteral(" мкм.  Цвет ") + name;
}

// How the label looks on screen: its background fills the corners, its text is drawn in
// ForeColor (antialiased, so the test looks for the extreme pixel, not an exact one).
bool showsTextIn(forms::Label *label, forms::Colour fore)
{
    const QImage shot = label->grab().toImage();
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb p = shot.pixel(x, y);
            const bool white = qRed(p) >= 240 && qGreen(p) >= 240 && qBlue(p) >= 240;
            const bool black = qRed(p) <= 15 && qGreen(p) <= 15 && qBlue(p) <= 15;
            if ((fore == forms::White && white) || (fore == forms::Black && black))
                return true;
        }
    }
    return false;
}

// A run of neighbouring columns on one row of a canvas, all of them `drawn` (a test of a pixel).
struct Run
{
    int first;
    int width;
};

template<typename Drawn> std::vector<Run> runsOnRow(const QImage &canvas, int r, Drawn drawn)
{
    std::vector<Run> runs;
    for (int c = 0; c < canvas.width(); ++c) {
        if (!drawn(forms::fromQRgb(canvas.pixel(c, r))))
            continue;
        if (!runs.empty() && runs.back().first + runs.back().width == c)
            ++runs.back().width;
        else
            runs.push_back({c, 1});
    }
    return runs;
}

// The whole number of nanometres in front of `unit` in a caption, or -1.
int wavelengthBefore(const QString &caption, const QString &unit)
{
    const QRegularExpression number(QStringLiteral("(\\d+)") + QRegularExpression::escape(unit));
    const QRegularExpressionMatch match = number.match(caption);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Calls back at every paint event of the objects it filters.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(std::function<void(QObject *)> onPaint)
        : m_onPaint(std::move(onPaint))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_onPaint(watched);
        return false;
    }

private:
    std::function<void(QObject *)> m_onPaint;
};

} // namespace

class TestProbe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bandNamesTheColour_data();
    void bandNamesTheColour();
    void reportTexts_data();
    void reportTexts();
    void labelShowsColourFoundWithReadableText_data();
    void labelShowsColourFoundWithReadableText();
    void colourIsReadBeforeDrawing();
    void markHasSlitWidthFromFiftyToBottom_data();
    void markHasSlitWidthFromFiftyToBottom();
    void rulerIsDrawnOverTheMark();
    void probeOnPaintedLineReadsItsColour();
    void probeOnEarlierMarkReadsItsColour();
    void probeDuringDisplayIsErasedWithItsFrame();
    void mousePressMapsToWavelength_data();
    void mousePressMapsToWavelength();
    void markAndReportReachTheScreenTogether();
    void pressOnBorderMeasuresNothing();
    void pressOnADrawnMarkReadsItsWavelength_data();
    void pressOnADrawnMarkReadsItsWavelength();
};

void TestProbe::initTestCase()
{
    initTestApplication();
}

void TestProbe::bandNamesTheColour_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<QString>("name");

    QTest::newRow("378 lowest bound included") << 378.0f << " фиолетовый";
    QTest::newRow("410") << 410.0f << " фиолетовый";
    QTest::newRow("411") << 411.0f << " синий";
    QTest::newRow("450") << 450.0f << " синий";
    QTest::newRow("450.9 rounds down") << 450.9f << " синий";
    QTest::newRow("451") << 451.0f << " голубой";
    QTest::newRow("495") << 495.0f << " голубой";
    QTest::newRow("496") << 496.0f << " зелёный";
    QTest::newRow("580") << 580.0f << " зелёный";
    QTest::newRow("581") << 581.0f << " жёлтый";
    QTest::newRow("630") << 630.0f << " жёлтый";
    QTest::newRow("631") << 631.0f << " оранжевый";
    QTest::newRow("656") << 656.0f << " оранжевый";
    QTest::newRow("660") << 660.0f << " оранжевый";
    QTest::newRow("660.99 rounds down") << 660.99f << " оранжевый";
    QTest::newRow("661") << 661.0f << " красный";
    QTest::newRow("769") << 769.0f << " красный";
    QTest::newRow("769.9 right edge") << 769.9f << " красный";
}

void TestProbe::bandNamesTheColour()
{
    QFETCH(float, x);
    QFETCH(QString, name);
    TestWindow t;
    probe(t, x, -100);
    QCOMPARE(t.state().probeWavelength, std::floor(x));
    QCOMPARE(t.state().colourName, name);
    QVERIFY2(t.ui().Label1->Caption().endsWith(QStringLiteral(" мкм.  Цвет ") + name),
        qPrintable(t.ui().Label1->Caption()));
}

void TestProbe::reportTexts_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QString>("label6");

    QTest::newRow("656") << 656.0f << reportTail(" 656", " .656", " оранжевый")
                         << "Выбранная длина волны = 0.656 мкм";
    QTest::newRow("656.7") << 656.7f << reportTail(" 656", " .656", " оранжевый")
                           << "Выбранная длина волны = 0.656 мкм";
    QTest::newRow("700") << 700.0f << reportTail(" 700", " .7", " красный")
                         << "Выбранная длина волны = 0.7 мкм";
    QTest::newRow("650") << 650.0f << reportTail(" 650", " .65", " оранжевый")
                         << "Выбранная длина волны = 0.65 мкм";
    QTest::newRow("450.9") << 450.9f << reportTail(" 450", " .45", " синий")
                           << "Выбранная длина волны = 0.45 мкм";
    QTest::newRow("378") << 378.0f << reportTail(" 378", " .378", " фиолетовый")
                         << "Выбранная длина волны = 0.378 мкм";
}

void TestProbe::reportTexts()
{
    QFETCH(float, x);
    QFETCH(QString, tail);
    QFETCH(QString, label6);
    TestWindow t;
    const QString head = t.state().hintColours + t.state().hintStart;
    QVERIFY(!head.isEmpty());
    probe(t, x, -100);
    QCOMPARE(t.ui().Label1->Caption(), head + tail);
    QCOMPARE(t.ui().Label6->Caption(), label6);
}

void TestProbe::labelShowsColourFoundWithReadableText_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<forms::Colour>("fore");

    QTest::newRow("black lower band") << 500.3f << 150.0f << forms::White;
    QTest::newRow("violet 390") << 390.3f << -100.0f << forms::White;
    QTest::newRow("deep blue 420") << 420.3f << -100.0f << forms::White;
    QTest::newRow("dark red 750") << 750.3f << -100.0f << forms::White;
    QTest::newRow("sky blue 480") << 480.3f << -100.0f << forms::Black;
    QTest::newRow("green 530") << 530.3f << -100.0f << forms::Black;
    QTest::newRow("yellow 600") << 600.3f << -100.0f << forms::Black;
    QTest::newRow("orange 650") << 650.3f << -100.0f << forms::Black;
}

void TestProbe::labelShowsColourFoundWithReadableText()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(forms::Colour, fore);
    TestWindow t;
    probe(t, x, y);
    forms::Label *label = t.ui().Label1;
    const forms::Colour found = pictureColour(x, y);
    QCOMPARE(colourText(label->BackColor()), colourText(found));
    QCOMPARE(t.state().probeColour, double(found));
    QCOMPARE(colourText(label->ForeColor()), colourText(fore));
    QVERIFY(showsTextIn(label, fore));
}

void TestProbe::colourIsReadBeforeDrawing()
{
    // On a fresh strip nothing is drawn yet; the ruler that the press draws puts the 2-pixel
    // 400 nm tick right here, so only the second press finds white.
    TestWindow t;
    const float x = 400.3f;
    const float y = 20;
    QCOMPARE(colourText(t.strip().Point(x, y)), colourText(forms::Black));
    probe(t, x, y);
    QCOMPARE(colourText(t.ui().Label1->BackColor()), colourText(forms::Black));
    QCOMPARE(colourText(t.strip().Point(x, y)), colourText(forms::White));
    probe(t, x, y);
    QCOMPARE(colourText(t.ui().Label1->BackColor()), colourText(forms::White));
    QCOMPARE(colourText(t.ui().Label1->ForeColor()), colourText(forms::Black));
}

void TestProbe::markHasSlitWidthFromFiftyToBottom_data()
{
    QTest::addColumn<int>("slit");
    QTest::newRow("1 px") << 1;
    QTest::newRow("3 px") << 3;
    QTest::newRow("10 px") << 10;
}

void TestProbe::markHasSlitWidthFromFiftyToBottom()
{
    QFETCH(int, slit);
    TestWindow t;
    t.ui().HScroll1->setValue(slit);
    // Green, far from every ruler number and from the 10-nm ticks, which end above y = 50.
    const float x = 532.4f;
    const forms::Colour green = pictureColour(x, -100);
    probe(t, x, -100);
    const forms::Surface &strip = t.strip();
    const int left = column(x) - slit / 2;
    const int right = left + slit - 1;
    const int top = row(50);
    for (int r = top; r < Rows; ++r) {
        for (int c = left; c <= right; ++c) {
            const QString message
                = QStringLiteral("(%1,%2) %3").arg(c).arg(r).arg(colourText(pixel(strip, c, r)));
            QVERIFY2(pixel(strip, c, r) == green, qPrintable(message));
        }
    }
    // Exactly the slit's width: the black band shows on either side, down to the last row.
    for (int r = top + slit; r < Rows; ++r) {
        QCOMPARE(colourText(pixel(strip, left - 1, r)), colourText(forms::Black));
        QCOMPARE(colourText(pixel(strip, right + 1, r)), colourText(forms::Black));
    }
    // The round pen's first dot reaches at most half its width above y = 50.
    const int above = top - slit / 2 - 1;
    for (int c = left; c <= right; ++c)
        QCOMPARE(colourText(pixel(strip, c, above)),
            colourText(forms::fromQRgb(pictures::strip().pixel(c, above))));
    if (slit == 1)
        QCOMPARE(colourText(pixel(strip, left, top - 1)), colourText(forms::Black));
    // The ruler leaves the pen at 1 pixel, whatever the slit.
    QCOMPARE(strip.DrawWidth(), 1);
}

void TestProbe::rulerIsDrawnOverTheMark()
{
    // At 600 nm with the widest slit, the mark lies under the 50-nm tick and the printed "600".
    TestWindow t;
    t.ui().HScroll1->setValue(10);
    const float x = 600.2f;
    const forms::Colour yellow = pictureColour(x, -100);
    probe(t, x, -100);
    const forms::Surface &strip = t.strip();
    const int left = column(x) - 5;
    int white = 0;
    for (int r = row(50); r < Rows; ++r) {
        for (int c = left; c < left + 10; ++c) {
            const forms::Colour p = pixel(strip, c, r);
            QVERIFY2(p == yellow || p == forms::White, qPrintable(colourText(p)));
            white += p == forms::White;
        }
    }
    QVERIFY2(white > 10, qPrintable(QString::number(white)));
    // The tick itself, white over yellow, between y = 50 and its end at y = 55.
    QCOMPARE(colourText(strip.Point(600, 52)), colourText(forms::White));
    QCOMPARE(colourText(pixel(strip, left, row(52))), colourText(yellow));
}

void TestProbe::probeOnPaintedLineReadsItsColour()
{
    // One frame of sodium, stopped in its wait, leaves the lines on the strip.
    TestWindow t;
    t.ui().Check[3]->setValue(1);
    t.stopAfter(1);
    t.ui().Command3->click();
    QVERIFY(!t.waiter.overran());
    const forms::Colour line = t.state().lineColour[1];
    QCOMPARE(colourText(line), colourText(pictureColour(590, -100)));
    QCOMPARE(colourText(t.strip().Point(590.2f, 150)), colourText(line));

    probe(t, 590.2f, 150);
    QCOMPARE(colourText(t.ui().Label1->BackColor()), colourText(line));
    QCOMPARE(colourText(t.ui().Label1->ForeColor()), colourText(forms::Black));
    QCOMPARE(t.state().colourName, QStringLiteral(" жёлтый"));
    // Beside the line the black band reads black.
    probe(t, 584.2f, 150);
    QCOMPARE(colourText(t.ui().Label1->BackColor()), colourText(forms::Black));
    QCOMPARE(colourText(t.ui().Label1->ForeColor()), colourText(forms::White));
}

void TestProbe::probeOnEarlierMarkReadsItsColour()
{
    TestWindow t;
    t.ui().HScroll1->setValue(5);
    const forms::Colour green = pictureColour(530.3f, -100);
    probe(t, 530.3f, -100);
    probe(t, 530.3f, 150);
    QCOMPARE(colourText(t.ui().Label1->BackColor()), colourText(green));
}

void TestProbe::probeDuringDisplayIsErasedWithItsFrame()
{
    TestWindow t;
    t.ui().Check[1]->setValue(1);
    forms::Colour duringWait = forms::NoColour;
    forms::Colour nextFrame = forms::NoColour;
    QString label6;
    t.waiter.plan([&] {
        probe(t, 700.3f, -100);
        duringWait = t.strip().Point(700.3f, 150);
        label6 = t.ui().Label6->Caption();
    });
    t.waiter.plan([&] {
        nextFrame = t.strip().Point(700.3f, 150);
        stopAllLoops(t.sp());
    });
    t.ui().Command3->click();
    QCOMPARE(t.waiter.waits(), 2);
    QCOMPARE(colourText(duringWait), colourText(pictureColour(700.3f, -100)));
    QCOMPARE(label6, QStringLiteral("Выбранная длина волны = 0.7 мкм"));
    QCOMPARE(colourText(nextFrame), colourText(forms::Black));
    // The loop reads none of what the probe writes: the display went on to its second frame.
    QCOMPARE(t.ui().Label6->Caption(), label6);
}

void TestProbe::mousePressMapsToWavelength_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("col");
    QTest::addColumn<float>("lambda");
    QTest::addColumn<QString>("label6");

    QTest::newRow("left, first column")
        << Qt::LeftButton << 0 << 378.0f << "Выбранная длина волны = 0.378 мкм";
    QTest::newRow("left, 656") << Qt::LeftButton << 535 << 656.0f
                               << "Выбранная длина волны = 0.656 мкм";
    QTest::newRow("right, 656") << Qt::RightButton << 535 << 656.0f
                                << "Выбранная длина волны = 0.656 мкм";
    QTest::newRow("middle, 410") << Qt::MiddleButton << 62 << 410.0f
                                 << "Выбранная длина волны = 0.41 мкм";
    QTest::newRow("right, last column")
        << Qt::RightButton << 754 << 769.0f << "Выбранная длина волны = 0.769 мкм";
}

void TestProbe::mousePressMapsToWavelength()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, col);
    QFETCH(float, lambda);
    QFETCH(QString, label6);
    TestWindow t;
    t.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.form.get()));
    forms::PictureBox *box = t.ui().Picture1;
    const int sampleRow = 45;
    QTest::mousePress(box, button, {}, QPoint(col, sampleRow) + QPoint(2, 2));
    QCOMPARE(t.state().probeWavelength, lambda);
    QCOMPARE(t.ui().Label6->Caption(), label6);
    const forms::Colour shown = forms::fromQRgb(pictures::strip().pixel(col, sampleRow));
    QCOMPARE(colourText(t.ui().Label1->BackColor()), colourText(shown));
    QTest::mouseRelease(box, button, {}, QPoint(col, sampleRow) + QPoint(2, 2));

    // The screen shows the new mark once events have been dispatched.
    QCoreApplication::processEvents();
    QCOMPARE(colourText(forms::fromQRgb(box->shownImage().pixel(col, 170))), colourText(shown));
}

// The window paints once for a press: the report and the mark come in the same paint, never the
// mark a repaint after the texts.
void TestProbe::markAndReportReachTheScreenTogether()
{
    TestWindow t;
    t.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.form.get()));
    QCoreApplication::processEvents();
    forms::PictureBox *box = t.ui().Picture1;
    const int col = 535; // 656 nm
    const forms::Colour mark = forms::fromQRgb(pictures::strip().pixel(col, 45));
    QVERIFY(forms::fromQRgb(box->shownImage().pixel(col, 170)) != mark);

    // At each paint of Label6 or the strip: whether the caption and the shown picture are new.
    struct Paint
    {
        bool strip;
        bool newCaption;
        bool markShown;
    };
    std::vector<Paint> paints;
    const QString caption = QStringLiteral("Выбранная длина волны = 0.656 мкм");
    PaintWatch watch([&](QObject *watched) {
        const bool strip = watched == box;
        if (strip || watched == t.ui().Label6)
            paints.push_back({strip, t.ui().Label6->Caption() == caption,
                forms::fromQRgb(box->shownImage().pixel(col, 170)) == mark});
    });
    box->installEventFilter(&watch);
    t.ui().Label6->installEventFilter(&watch);
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(col, 45) + QPoint(2, 2));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(col, 45) + QPoint(2, 2));
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();

    QCOMPARE(t.ui().Label6->Caption(), caption);
    QVERIFY(!paints.empty());
    for (const Paint &paint : paints) {
        QVERIFY2(paint.newCaption && paint.markShown,
            paint.strip ? "the strip painted without the new report or mark"
                        : "Label6 painted without the new report or mark");
    }
    QCOMPARE(
        std::count_if(paints.begin(), paints.end(), [](const Paint &p) { return p.strip; }), 1);
}

void TestProbe::pressOnBorderMeasuresNothing()
{
    TestWindow t;
    t.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.form.get()));
    const QString before = t.ui().Label6->Caption();
    QTest::mousePress(t.ui().Picture1, Qt::LeftButton, {}, QPoint(1, 47));
    QTest::mousePress(t.ui().Picture1, Qt::LeftButton, {}, QPoint(2 + Columns, 47));
    QCOMPARE(t.ui().Label6->Caption(), before);
    QCOMPARE(t.state().probeWavelength, 0.0f);
}

void TestProbe::pressOnADrawnMarkReadsItsWavelength_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("element"); // the button whose lines are drawn; 0: the ruler's ticks

    for (const LineSet &set : lineCatalogue()) {
        if (set.button != 10) // the mixture button draws neon's lines and presses H, He and Na
            QTest::addRow("Спектры, %s lines", qPrintable(set.caption)) << "Form5" << set.button;
    }
    QTest::newRow("Спектры, 10-nm ticks") << "Form5" << 0;
    QTest::newRow("Form1, 10-nm ticks") << "Form12" << 0;
}

// The marks are found in the drawn pixels, then pressed with the mouse, one pixel each: a line at
// slit 1 is one pixel wide; the main window's 10-nm tick is two pixels wide, centred on the pixel
// that holds its wavelength with the extra pixel to the left; the colour-mixing window's is one.
void TestProbe::pressOnADrawnMarkReadsItsWavelength()
{
    QFETCH(QString, window);
    QFETCH(int, element);
    TestWindow t;
    t.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.form.get()));
    Form12 *form12 = nullptr;
    forms::PictureBox *box = t.ui().Picture1;
    std::vector<int> wavelengths;
    int r = 0;
    std::vector<Run> runs;
    if (window == QLatin1String("Form12")) {
        QTest::mouseClick(t.ui().Label5, Qt::LeftButton);
        form12 = t.form->form12();
        QVERIFY(form12 && QTest::qWaitForWindowExposed(form12));
        box = form12->colourMix().ui.Picture1;
        // Row 106, on the black band, is crossed by the 10-nm and 50-nm ticks alone.
        r = 106;
        runs = runsOnRow(
            box->surface().canvas(), r, [](forms::Colour c) { return c == forms::White; });
        for (int nm = 380; nm <= 750; nm += 10) // 760 lies on the right edge
            wavelengths.push_back(nm);
    } else if (element == 0) {
        Шкала(t.strip());
        // Row 105, on the black band, below the 2-nm ticks and above the numbers.
        r = 105;
        runs = runsOnRow(t.strip().canvas(), r, [](forms::Colour c) { return c == forms::White; });
        // The 770-nm tick's own pixel lies beyond the right edge; its left half is drawn.
        if (!runs.empty() && runs.back().first == Columns - 1 && runs.back().width == 1)
            runs.pop_back();
        for (Run &run : runs) {
            QCOMPARE(run.width, 2);
            run = {run.first + 1, 1};
        }
        for (int nm = 380; nm <= 760; nm += 10)
            wavelengths.push_back(nm);
    } else {
        // One frame at slit 1, then "Стоп": the lines stay, with the ruler over them.
        t.ui().HScroll1->setValue(1);
        t.ui().Check[element]->setValue(1);
        t.stopAfter(1);
        t.ui().Command3->click();
        QVERIFY(!t.waiter.overran());
        for (const LineSet &set : lineCatalogue()) {
            if (set.button == element)
                wavelengths.assign(set.wavelengths.begin(), set.wavelengths.end());
        }
        std::sort(wavelengths.begin(), wavelengths.end());
        // Row 170, low on the black band: the emission lines alone, in the colours of the band.
        r = 170;
        runs = runsOnRow(t.strip().canvas(), r, [](forms::Colour c) { return c != forms::Black; });
    }
    QCOMPARE(runs.size(), wavelengths.size());

    QStringList wrong;
    for (size_t i = 0; i < runs.size(); ++i) {
        QCOMPARE(runs[i].width, 1);
        const int c = runs[i].first;
        const int nm = wavelengths[i];
        const forms::Colour pressed = forms::fromQRgb(box->surface().canvas().pixel(c, r));
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(c, r) + QPoint(2, 2));
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(c, r) + QPoint(2, 2));
        QStringList read;
        forms::Colour shown = forms::NoColour;
        if (form12) {
            const ColourMix &mix = form12->colourMix();
            forms::Label *label = mix.state.pickIndex == 1 ? mix.ui.Label1 : mix.ui.Label2;
            shown = label->BackColor();
            const int pick = wavelengthBefore(label->Caption(), QStringLiteral(" нм"));
            if (pick != nm || !label->Caption().endsWith(QStringLiteral(" нм")))
                read << QStringLiteral("pick %1 нм").arg(pick);
        } else {
            shown = t.ui().Label1->BackColor();
            const QString label6 = t.ui().Label6->Caption();
            if (label6 != QStringLiteral("Выбранная длина волны = %1 мкм").arg(nm / 1000.0))
                read << QStringLiteral("Label6 ") + label6.mid(label6.indexOf('='));
            const int report = wavelengthBefore(t.ui().Label1->Caption(), QStringLiteral(" нм   "));
            if (report != nm)
                read << QStringLiteral("Label1 %1 нм").arg(report);
        }
        // The colour still comes from the pressed pixel.
        if (shown != pressed)
            read << QStringLiteral("colour %1 for %2").arg(colourText(shown), colourText(pressed));
        if (!read.isEmpty())
            wrong << QStringLiteral("%1 nm at column %2: %3").arg(nm).arg(c).arg(read.join(" | "));
    }
    QVERIFY2(wrong.isEmpty(),
        qPrintable(QStringLiteral("%1 of %2 marks:\n").arg(wrong.size()).arg(runs.size())
            + wrong.join('\n')));
}

QTEST_MAIN(TestProbe)
#include "tst_probe.moc"
