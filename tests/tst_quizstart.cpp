// The mixture quiz as "Смесь газов" runs it: the ten mixtures drawn on the strip and revealed,
// what the start sets up and the end leaves behind, the draw's fairness, and quizzes nested in a
// display or in another quiz.

#include "support/testwindow.h"

#include "assets/pictures.h"
#include "core/linecatalogue.h"
#include "forms/commandbutton.h"
#include "forms/label.h"
#include "forms/scrollbar.h"
#include "forms/seams.h"
#include "forms/surface.h"
#include "forms/togglebutton.h"
#include "mainwindow/probe.h"
#include "quiz/mixtures.h"
#include "quiz/quizstart.h"
#include "spectroscope/displayloop.h"

#include <QList>
#include <QTest>

#include <array>
#include <cmath>
#include <set>

namespace {

const QString Reveal = QStringLiteral("Спектры газов ");

// A planned Rnd value that draws mixture n.
float drawOf(int n)
{
    return (float(n) - 0.5f) / 10;
}

const std::vector<std::int16_t> &linesOf(int button)
{
    return lineCatalogue()[size_t(button) - 1].wavelengths;
}

// Deep in the black band, below the ruler and its numbers: only emission lines reach here.
constexpr float LowY = 190;
// In the colour band, above the level where colours are sampled: absorption lines cross it.
constexpr float HighY = -60;

bool emissionLineAt(forms::Surface &strip, float lambda)
{
    const forms::Colour c = strip.Point(lambda, LowY);
    return c != forms::Black && c == pictureColour(lambda, -100);
}

// The columns that the lines of the given buttons cover at the given pen width, with one column
// of margin on either side.
std::set<int> coveredColumns(forms::Surface &strip, const QList<int> &buttons, int pen)
{
    std::set<int> columns;
    for (int button : buttons) {
        for (std::int16_t lambda : linesOf(button)) {
            const int centre = strip.toPixel(lambda, LowY).x();
            for (int c = centre - pen; c <= centre + pen; ++c)
                columns.insert(c);
        }
    }
    return columns;
}

// The upper band as the picture shows it: nothing drawn over it.
bool upperBandUntouched(const forms::Surface &strip)
{
    const QImage &picture = pictures::strip();
    const int lastRow = strip.toPixel(378, -5).y();
    for (int row = 0; row <= lastRow; ++row) {
        for (int col = 0; col < picture.width(); ++col) {
            if (strip.canvas().pixel(col, row) != picture.pixel(col, row))
                return false;
        }
    }
    return true;
}

void pressAll(TestWindow &w)
{
    for (int i = 1; i <= 11; ++i)
        w.ui().Check[i]->setValue(1);
}

int pressedCount(TestWindow &w)
{
    int n = 0;
    for (int i = 1; i <= 11; ++i)
        n += w.ui().Check[i]->Value();
    return n;
}

} // namespace

class TestQuizStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestApplication(); }

    void mixtures_data();
    void mixtures();
    void stoppers_data();
    void stoppers();
    void startSetsUpTheQuiz();
    void checkButtonCaption_data();
    void checkButtonCaption();
    void releasesAtStartCountUnderCurrentArming();
    void endReleasesAndEmpties();
    void linesAccumulateAndChoicesDrawOnce();
    void reseedsFromTheClockAtEachStart();
    void drawEdges_data();
    void drawEdges();
    void seededDrawIsFair();
    void quizNestedInDisplay();
    void quizNestedInQuiz();
};

void TestQuizStart::mixtures_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("buttons");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("size");

    QTest::newRow("1 H He Kr Xe") << 1 << QList<int> {1, 2, 9, 11} << "H He Kr Xe" << 4.0f;
    QTest::newRow("2 Na Hg Kr") << 2 << QList<int> {3, 5, 9} << "Na Hg Kr" << 3.0f;
    QTest::newRow("3 H Ar Ca") << 3 << QList<int> {6, 1, 7} << "H Ar Ca" << 3.0f;
    QTest::newRow("4 Hg Ca Mg") << 4 << QList<int> {5, 7, 8} << "Hg Ca Mg" << 3.0f;
    QTest::newRow("5 Na Ca Kr") << 5 << QList<int> {3, 9, 7} << "Na Ca Kr" << 3.0f;
    QTest::newRow("6 H Hg Ar") << 6 << QList<int> {1, 5, 6} << "H Hg Ar" << 3.0f;
    QTest::newRow("7 Na Kr") << 7 << QList<int> {9, 3} << "Na Kr" << 2.0f;
    // Magnesium is drawn, not argon: the strip shows what the reveal names.
    QTest::newRow("8 Mg, no Ar") << 8 << QList<int> {1, 2, 3, 5, 8, 7} << "H He Na Hg Ca Mg"
                                 << 6.0f;
    QTest::newRow("9 H He Na Hg Mg") << 9 << QList<int> {1, 2, 3, 5, 8} << "H He Na Hg Mg" << 5.0f;
    QTest::newRow("10 Na Ar Kr") << 10 << QList<int> {3, 6, 9} << "Na Ar Kr" << 3.0f;
}

void TestQuizStart::mixtures()
{
    QFETCH(int, number);
    QFETCH(QList<int>, buttons);
    QFETCH(QString, text);
    QFETCH(float, size);

    TestWindow w;
    w.random.plan(drawOf(number));
    w.waiter.plan([&] {
        // The mixture's buttons were pressed for the first frame and released after it.
        QCOMPARE(pressedCount(w), 0);
        QCOMPARE(w.state().mixtureNumber, float(number));
        QCOMPARE(w.state().mixtureSize, size);
        QCOMPARE(w.ui().Label3->Caption(), QString());
    });
    w.waiter.plan([&] { w.ui().Command3->click(); });
    w.ui().Command1->click();
    QVERIFY(!w.waiter.overran());
    QCOMPARE(w.waiter.waits(), 2);

    QCOMPARE(w.ui().Label3->Caption(), Reveal + text);
    forms::Surface &strip = w.strip();
    for (int button : buttons) {
        for (std::int16_t lambda : linesOf(button)) {
            const QString message = QStringLiteral("no line of Check%1 at %2 nm: %3")
                                        .arg(button)
                                        .arg(lambda)
                                        .arg(colourText(strip.Point(lambda, LowY)));
            QVERIFY2(emissionLineAt(strip, lambda), qPrintable(message));
        }
    }
    QVERIFY2(upperBandUntouched(strip), "the quiz drew on the upper band");

    const std::set<int> covered = coveredColumns(strip, buttons, w.ui().HScroll1->Value());
    const int row = strip.toPixel(378, LowY).y();
    for (int other = 1; other <= 11; ++other) {
        if (buttons.contains(other) || other == 10) // Check10's set is Ne's
            continue;
        for (std::int16_t lambda : linesOf(other)) {
            const int col = strip.toPixel(lambda, LowY).x();
            if (covered.count(col))
                continue;
            QVERIFY2(strip.canvas().pixel(col, row) == qRgb(0, 0, 0),
                qPrintable(QStringLiteral("a line of Check%1 at %2 nm").arg(other).arg(lambda)));
        }
    }
}

void TestQuizStart::stoppers_data()
{
    QTest::addColumn<QString>("stopper");
    QTest::addColumn<bool>("quizModeAfter");
    QTest::addColumn<QString>("clearCaption");

    // "Стоп" stops although its caption reads "Пуск" during a quiz, and ends quiz mode.
    QTest::newRow("Command3") << "Command3" << false << "Очистить";
    // The clear button ends the quiz but leaves quiz mode until the next "Пуск".
    QTest::newRow("Command2") << "Command2" << true << "Ещё раз";
}

void TestQuizStart::stoppers()
{
    QFETCH(QString, stopper);
    QFETCH(bool, quizModeAfter);
    QFETCH(QString, clearCaption);

    TestWindow w;
    w.random.plan(drawOf(7));
    w.waiter.plan([] {});
    w.waiter.plan([&] {
        QCOMPARE(w.ui().Command3->text(), QStringLiteral("Пуск"));
        QVERIFY(w.state().quizMode);
        (stopper == QLatin1String("Command2") ? w.ui().Command2 : w.ui().Command3)->click();
    });
    w.waiter.whenIdle([&] { QFAIL("the quiz went on after the stop"); });
    w.ui().Command1->click();
    QVERIFY(!w.waiter.overran());
    QCOMPARE(w.waiter.waits(), 2);
    QVERIFY(!w.state().running);
    QCOMPARE(w.state().quizMode, quizModeAfter);
    QCOMPARE(w.ui().Command2->text(), clearCaption);
    QCOMPARE(w.ui().Command3->text(), QStringLiteral("Пуск"));
    QCOMPARE(w.ui().Label3->Caption(), QStringLiteral("Спектры газов Na Kr"));
    // The last frame is not erased: the mixture stays on the strip for comparison.
    QVERIFY(emissionLineAt(w.strip(), linesOf(3).front()));
    QVERIFY(emissionLineAt(w.strip(), linesOf(9).front()));

    // The next "Пуск" starts a display, not a stop.
    w.waiter.plan([&] {
        QCOMPARE(w.ui().Command3->text(), QStringLiteral("Стоп"));
        QVERIFY(!w.state().quizMode);
        w.ui().Command3->click();
    });
    w.ui().Command3->click();
    QCOMPARE(w.waiter.waits(), 3);
}

void TestQuizStart::startSetsUpTheQuiz()
{
    TestWindow w;
    MainControls &ui = w.ui();
    // What a lesson may have left: a probe's white text on black, a drawing on the strip, a
    // coloured Label3, a verdict in Label4, buttons pressed.
    Picture1_MouseDown(w.sp(), 1, 0, 600, 150);
    QCOMPARE(ui.Label1->ForeColor(), forms::White);
    const float markX = 385;
    w.strip().setDrawWidth(3);
    w.strip().PSet(markX, -150, forms::rgb(1, 2, 3));
    ui.Label3->setBackColor(forms::rgb(255, 0, 0));
    ui.Label3->setForeColor(forms::White);
    ui.Label3->setCaption(QStringLiteral("cd1= 3 n= 1"));
    ui.Label4->setCaption(QStringLiteral("Ещё!"));
    ui.Check[11]->click();
    ui.Check[4]->click();
    QVERIFY(ui.Command4->isHidden());

    w.random.plan(drawOf(7));
    w.waiter.plan([&] {
        QCOMPARE(ui.Label1->Caption(), QString::fromUtf8(HintQuizText));
        QCOMPARE(w.state().hintQuiz, QString::fromUtf8(HintQuizText));
        QCOMPARE(ui.Label1->BackColor(), forms::White);
        QCOMPARE(ui.Label1->ForeColor(), forms::Black);
        QVERIFY(!ui.Command4->isHidden());
        QCOMPARE(ui.Command4->text(), QStringLiteral("Нажми"));
        QCOMPARE(ui.Label3->BackColor(), forms::White);
        QCOMPARE(ui.Label3->ForeColor(), forms::Black);
        QCOMPARE(ui.Label3->Caption(), QString());
        QCOMPARE(ui.Label4->Caption(), QStringLiteral("Ещё!"));
        QCOMPARE(ui.Command3->text(), QStringLiteral("Пуск"));
        QVERIFY(w.state().running);
        QVERIFY(w.state().displayOn);
        QVERIFY(w.state().quizMode);
        QCOMPARE(w.state().delayFactor, std::int16_t(1));
        QCOMPARE(w.state().mixtureText, QStringLiteral("Na Kr"));
        // The earlier drawing is gone, and Xe and Ne, released before the draw, were not drawn.
        QCOMPARE(w.strip().Point(markX, -150), pictureColour(markX, -150));
        for (int gone : {11, 4}) {
            for (std::int16_t lambda : linesOf(gone)) {
                if (!emissionLineAt(w.strip(), lambda))
                    continue;
                bool shared = false;
                for (int b : {3, 9})
                    for (std::int16_t l : linesOf(b))
                        shared = shared || std::abs(l - lambda) <= 2;
                QVERIFY2(shared,
                    qPrintable(QStringLiteral("Check%1 drawn at %2 nm").arg(gone).arg(lambda)));
            }
        }
        ui.Command2->click();
    });
    ui.Command1->click();
    QVERIFY(!w.waiter.overran());
    QCOMPARE(ui.Label4->Caption(), QStringLiteral("Ещё!"));
}

void TestQuizStart::checkButtonCaption_data()
{
    QTest::addColumn<bool>("checkedInFirstQuiz");

    // Before the first quiz the hidden check button reads "Проверка"; every start shows "Нажми".
    QTest::newRow("not checked") << false;
    QTest::newRow("checked") << true;
}

void TestQuizStart::checkButtonCaption()
{
    QFETCH(bool, checkedInFirstQuiz);
    TestWindow w;
    MainControls &ui = w.ui();
    w.random.plan(drawOf(1));
    w.random.plan(drawOf(2));
    w.random.plan(drawOf(3));
    w.waiter.plan([&] {
        if (checkedInFirstQuiz)
            ui.Command4->click();
        ui.Command3->click();
    });
    ui.Command1->click();
    QCOMPARE(ui.Command4->text(),
        checkedInFirstQuiz ? QStringLiteral("Проверка") : QStringLiteral("Нажми"));
    w.waiter.plan([&] {
        QCOMPARE(ui.Command4->text(), QStringLiteral("Нажми"));
        ui.Command3->click();
    });
    ui.Command1->click();
    // Started again while it reads "Нажми": it still reads "Нажми".
    w.waiter.plan([&] {
        QCOMPARE(ui.Command4->text(), QStringLiteral("Нажми"));
        ui.Command3->click();
    });
    ui.Command1->click();
    QVERIFY(!ui.Command4->isHidden());
    QCOMPARE(w.waiter.waits(), 3);
}

void TestQuizStart::releasesAtStartCountUnderCurrentArming()
{
    TestWindow w;
    MainControls &ui = w.ui();
    ui.Check[5]->click();
    ui.Check[11]->click();
    ui.Command4->click();
    QVERIFY(w.state().countArmed);

    w.random.plan(drawOf(7));
    w.waiter.plan([&] {
        // Hg was the first released while counting was armed; Xe's release found it disarmed.
        QCOMPARE(w.state().chosenList, QStringLiteral(" Hg"));
        QCOMPARE(w.state().chosenCount, std::int16_t(1));
        QVERIFY(!w.state().countArmed);
        ui.Command3->click();
    });
    ui.Command1->click();
    QCOMPARE(w.state().chosenList, QString());
    QCOMPARE(w.state().chosenCount, std::int16_t(0));
}

void TestQuizStart::endReleasesAndEmpties()
{
    TestWindow w;
    MainControls &ui = w.ui();
    w.random.plan(drawOf(4));
    w.waiter.plan([&] {
        ui.Command4->click();
        ui.Check[3]->click();
    });
    w.waiter.plan([&] {
        QCOMPARE(w.state().chosenList, QStringLiteral(" Na"));
        // Pressed in the last wait: the clear button keeps Xe, the quiz's end releases it.
        ui.Check[11]->click();
        ui.Check[1]->click();
        ui.Command2->click();
        QCOMPARE(ui.Check[11]->Value(), 1);
    });
    ui.Command1->click();
    QVERIFY(!w.waiter.overran());
    QCOMPARE(pressedCount(w), 0);
    QCOMPARE(w.state().chosenList, QString());
    QCOMPARE(w.state().chosenCount, std::int16_t(0));
    QCOMPARE(ui.Label3->Caption(), QStringLiteral("Спектры газов Hg Ca Mg"));
    QCOMPARE(ui.Label3->ForeColor(), forms::Black);
    QCOMPARE(ui.Label3->BackColor(), forms::White);

    // A stop with Xe pressed in the last wait: released as well.
    pressAll(w);
    w.random.plan(drawOf(5));
    w.waiter.plan([&] {
        QCOMPARE(pressedCount(w), 0);
        ui.Check[11]->click();
        ui.Command3->click();
    });
    ui.Command1->click();
    QCOMPARE(pressedCount(w), 0);
    QCOMPARE(ui.Label3->Caption(), QStringLiteral("Спектры газов Na Ca Kr"));
}

void TestQuizStart::linesAccumulateAndChoicesDrawOnce()
{
    TestWindow w;
    MainControls &ui = w.ui();
    forms::Surface &strip = w.strip();
    const float na = linesOf(3).front();
    const float h = linesOf(1).front(); // not near a line of Na or Kr
    const forms::Colour marker = forms::rgb(7, 8, 9);
    auto paintMarker = [&](float lambda) {
        strip.setDrawWidth(1);
        strip.PSet(lambda, LowY, marker);
    };

    w.random.plan(drawOf(7));
    w.waiter.plan([&] {
        QVERIFY(emissionLineAt(strip, na));
        QVERIFY(!emissionLineAt(strip, h));
        // Cover a spot of the mixture's line: a frame that drew Na again would paint over it.
        paintMarker(na);
        ui.Check[1]->click();
        QCOMPARE(ui.Check[1]->Value(), 1);
    });
    w.waiter.plan([&] {
        QCOMPARE(strip.Point(na, LowY), marker);
        QVERIFY(emissionLineAt(strip, h));
        QCOMPARE(ui.Check[1]->Value(), 0);
        paintMarker(h);
    });
    w.waiter.plan([&] {
        QCOMPARE(strip.Point(h, LowY), marker);
        QCOMPARE(strip.Point(na, LowY), marker);
        QVERIFY(emissionLineAt(strip, linesOf(9).front()));
        ui.Command3->click();
    });
    ui.Command1->click();
    QVERIFY(!w.waiter.overran());
    QCOMPARE(w.waiter.waits(), 3);
}

void TestQuizStart::reseedsFromTheClockAtEachStart()
{
    TestWindow w;
    for (float now : {36000.5f, 50400.25f, 86399.0f}) {
        const size_t before = w.random.seeds().size();
        w.clock.set(now);
        w.random.plan(drawOf(2));
        w.waiter.plan([&] { w.ui().Command2->click(); });
        w.ui().Command1->click();
        QCOMPARE(w.random.seeds().size(), before + 1);
        QCOMPARE(w.random.seeds().back(), double(now));
    }
}

void TestQuizStart::drawEdges_data()
{
    QTest::addColumn<float>("rnd");
    QTest::addColumn<int>("mixture");

    QTest::newRow("0") << 0.0f << 1;
    QTest::newRow("just below .1") << std::nextafter(0.1f, 0.0f) << 1;
    QTest::newRow(".5") << 0.5f << 6;
    QTest::newRow(".95") << 0.95f << 10;
    QTest::newRow("largest below 1") << std::nextafter(1.0f, 0.0f) << 10;
}

void TestQuizStart::drawEdges()
{
    QFETCH(float, rnd);
    QFETCH(int, mixture);
    ScriptedRandom random;
    random.plan(rnd);
    QCOMPARE(drawMixture(random), mixture);

    TestWindow w;
    w.random.plan(rnd);
    w.waiter.plan([&] { w.ui().Command3->click(); });
    w.ui().Command1->click();
    QCOMPARE(w.state().mixtureNumber, float(mixture));
    QCOMPARE(w.ui().Label3->Caption(), Reveal + mixtureTable()[size_t(mixture) - 1].text);
}

void TestQuizStart::seededDrawIsFair()
{
    // As the quiz does it: reseeded from the clock's reading at every start, then one draw.
    forms::MersenneRandom random;
    constexpr int Starts = 10000;
    std::array<int, 11> seen {};
    for (int i = 0; i < Starts; ++i) {
        const float now = 30000.0f + float(i) * 0.25f; // a start every quarter second
        random.Randomize(now);
        const int n = drawMixture(random);
        QVERIFY(n >= 1 && n <= 10);
        ++seen[size_t(n)];
    }
    for (int n = 1; n <= 10; ++n) {
        const int times = seen[size_t(n)];
        QVERIFY2(std::abs(times - Starts / 10) <= Starts / 10 * 15 / 100,
            qPrintable(QStringLiteral("mixture %1 drawn %2 times").arg(n).arg(times)));
    }

    // The same clock reading gives the same mixture.
    random.Randomize(45000.5);
    const int first = drawMixture(random);
    random.Randomize(45000.5);
    QCOMPARE(drawMixture(random), first);
}

void TestQuizStart::quizNestedInDisplay()
{
    TestWindow w;
    MainControls &ui = w.ui();
    ui.Check[6]->click(); // Ar, shown by the display with its absorption lines
    w.random.plan(drawOf(7));
    QString revealInside;
    w.waiter.plan([&] {
        QCOMPARE(ui.Command3->text(), QStringLiteral("Стоп"));
        ui.Command1->click(); // a second loop runs inside this wait
        revealInside = ui.Label3->Caption();
        QCOMPARE(w.waiter.waits(), 3);
    });
    w.waiter.plan([] {});
    w.waiter.plan([&] {
        QCOMPARE(ui.Command3->text(), QStringLiteral("Пуск"));
        ui.Command3->click();
    });
    w.waiter.whenIdle([] { QFAIL("a loop went on after the stop"); });
    ui.Command3->click();
    QVERIFY(!w.waiter.overran());
    QCOMPARE(w.waiter.waits(), 3);
    QCOMPARE(revealInside, QStringLiteral("Спектры газов Na Kr"));
    QCOMPARE(ui.Label3->Caption(), revealInside);
    QVERIFY(!w.state().quizMode);
    QVERIFY(!w.state().running);
    // The display's frame was cleared by the quiz start; the quiz's drawing stays.
    QVERIFY(emissionLineAt(w.strip(), linesOf(3).front()));
    QVERIFY(!emissionLineAt(w.strip(), linesOf(6).front()));
    QVERIFY(upperBandUntouched(w.strip()));
}

void TestQuizStart::quizNestedInQuiz()
{
    TestWindow w;
    MainControls &ui = w.ui();
    w.random.plan(drawOf(2));
    w.random.plan(drawOf(10));
    bool innerDone = false;
    w.waiter.plan([&] {
        QCOMPARE(w.state().mixtureText, QStringLiteral("Na Hg Kr"));
        ui.Command1->click();
        innerDone = true;
        // The inner quiz has ended and revealed its mixture; the outer one has not yet closed.
        QCOMPARE(ui.Label3->Caption(), QStringLiteral("Спектры газов Na Ar Kr"));
        QCOMPARE(w.waiter.waits(), 2);
        QVERIFY(!w.state().running);
        // The outer quiz's closing steps must release, empty and reveal once more.
        ui.Check[11]->setValue(1);
        w.state().chosenList = QStringLiteral(" Xe");
        w.state().chosenCount = 1;
        ui.Label3->setCaption(QString());
    });
    w.waiter.plan([&] {
        QVERIFY(!innerDone);
        QCOMPARE(w.state().mixtureText, QStringLiteral("Na Ar Kr"));
        ui.Command2->click();
    });
    w.waiter.whenIdle([] { QFAIL("a loop went on after the clear"); });
    ui.Command1->click();
    QVERIFY(innerDone);
    QVERIFY(!w.waiter.overran());
    QCOMPARE(w.waiter.waits(), 2);
    QCOMPARE(ui.Label3->Caption(), QStringLiteral("Спектры газов Na Ar Kr"));
    QCOMPARE(ui.Check[11]->Value(), 0);
    QCOMPARE(w.state().chosenList, QString());
    QCOMPARE(w.state().chosenCount, std::int16_t(0));
    QVERIFY(w.state().quizMode);
    // Only the inner mixture is on the strip: its start cleared the outer's first frame.
    QVERIFY(emissionLineAt(w.strip(), linesOf(6).front()));
    QVERIFY(!emissionLineAt(w.strip(), linesOf(5).front()));
}

QTEST_MAIN(TestQuizStart)
#include "tst_quizstart.moc"
