// A press on the strip measures the wavelength under the pointer: the band that names its colour,
// the report in Label1 on the colour found there, Label6 in micrometres, the mark of the slit's
// width down the lower band with the ruler over it, and presses with any mouse button.

#include "support/testwindow.h"

#include "assets/pictures.h"
#include "forms/commandbutton.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/scrollbar.h"
#include "forms/surface.h"
#include "forms/togglebutton.h"
#include "mainwindow/probe.h"
#include "spectroscope/displayloop.h"

#include <QImage>
#include <QObject>
#include <QTest>

#include <cmath>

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
    void pressOnBorderMeasuresNothing();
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
            QVERIFY2(pixel(strip, c, r) == green,
                qPrintable(QStringLiteral("(%1,%2) %3")
                               .arg(c)
                               .arg(r)
                               .arg(colourText(pixel(strip, c, r)))));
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

QTEST_MAIN(TestProbe)
#include "tst_probe.moc"
