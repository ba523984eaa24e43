// The learner's side of the mixture quiz: choices counted while the check button has armed
// counting, the count line and the verdicts, the mixture button, and the clear button's releases.

#include "support/testwindow.h"

#include "core/linecatalogue.h"
#include "forms/commandbutton.h"
#include "forms/label.h"
#include "forms/surface.h"
#include "forms/togglebutton.h"
#include "mainwindow/probe.h"
#include "quiz/quizstart.h"

#include <QImage>
#include <QTest>

namespace {

const QString Verdict = QStringLiteral("Нажмите 'Очистить' и Сравните с Вашим выбором ");

float drawOf(int n)
{
    return (float(n) - 0.5f) / 10;
}

// Deep in the black band, below the ruler's numbers: only emission lines reach here.
bool emissionLineAt(forms::Surface &strip, float lambda)
{
    const forms::Colour c = strip.Point(lambda, 190);
    return c != forms::Black && c == pictureColour(lambda, -100);
}

float firstLineOf(int button)
{
    return lineCatalogue()[size_t(button) - 1].wavelengths.front();
}

} // namespace

class TestChoices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestApplication(); }

    void walkThrough();
    void twoChoicesBetweenChecksCountOne();
    void releasingCountsLikePressing();
    void symbols_data();
    void symbols();
    void mixtureButton();
    void mixtureButtonDuringQuiz();
    void clearButtonReleases_data();
    void clearButtonReleases();
    void checkDrawsRulerAndHint();
    void checkAfterTheQuiz();
};

void TestChoices::walkThrough()
{
    TestWindow w;
    MainControls &ui = w.ui();
    SpectroscopeState &s = w.state();
    forms::Surface &strip = w.strip();
    QImage before;
    // One wait of the quiz: check, read the answer, then choose a gas (or none).
    auto step = [&](const char *countLine, const QString &answer, int choose) {
        w.waiter.plan([&, countLine, answer, choose] {
            ui.Command4->click();
            QCOMPARE(ui.Command4->text(), QStringLiteral("Проверка"));
            QCOMPARE(ui.Label3->Caption(), QString::fromUtf8(countLine));
            QCOMPARE(ui.Label4->Caption(), answer);
            QVERIFY(s.countArmed);
            before = strip.canvas().copy();
            if (choose)
                ui.Check[choose]->click();
        });
    };
    w.random.plan(drawOf(2)); // Na Hg Kr
    w.waiter.plan([&] { QCOMPARE(ui.Command4->text(), QStringLiteral("Нажми")); });
    step("cd1= 3 n= 0", QStringLiteral("Ещё!"), 3);
    w.waiter.plan([&] {
        // A gas of the mixture draws over its own lines: the strip does not change.
        QVERIFY(strip.canvas() == before);
        QCOMPARE(s.chosenList, QStringLiteral(" Na"));
        QVERIFY(!s.countArmed);
    });
    step("cd1= 3 n= 1", QStringLiteral("Ещё!"), 6);
    w.waiter.plan([&] {
        // A wrong gas adds lines.
        QVERIFY(strip.canvas() != before);
        QVERIFY(emissionLineAt(strip, firstLineOf(6)));
    });
    step("cd1= 3 n= 2", QStringLiteral("Ещё!"), 9);
    // The verdict comes at equality; the count starts again, the list stays.
    step("cd1= 3 n= 3", Verdict + QStringLiteral(" Na Ar Kr"), 0);
    w.waiter.plan([&] {
        QCOMPARE(s.chosenCount, std::int16_t(0));
        QCOMPARE(s.chosenList, QStringLiteral(" Na Ar Kr"));
    });
    step("cd1= 3 n= 0", QStringLiteral("Ещё!"), 5);
    // Checks without a choice between them leave the count as it is.
    step("cd1= 3 n= 1", QStringLiteral("Ещё!"), 0);
    step("cd1= 3 n= 1", QStringLiteral("Ещё!"), 1);
    step("cd1= 3 n= 2", QStringLiteral("Ещё!"), 4);
    step("cd1= 3 n= 3", Verdict + QStringLiteral(" Na Ar Kr Hg H Ne"), 0);
    w.waiter.plan([&] { ui.Command2->click(); });
    ui.Command1->click();
    QVERIFY(!w.waiter.overran());
    QCOMPARE(ui.Label3->Caption(), QStringLiteral("Спектры газов Na Hg Kr"));
    QCOMPARE(ui.Label4->Caption(), Verdict + QStringLiteral(" Na Ar Kr Hg H Ne"));
    QCOMPARE(s.chosenList, QString());
}

void TestChoices::twoChoicesBetweenChecksCountOne()
{
    TestWindow w;
    MainControls &ui = w.ui();
    w.random.plan(drawOf(7)); // Na Kr
    w.waiter.plan([&] {
        ui.Command4->click();
        ui.Check[1]->click();
        ui.Check[5]->click();
    });
    w.waiter.plan([&] {
        QCOMPARE(w.state().chosenList, QStringLiteral(" H"));
        QCOMPARE(w.state().chosenCount, std::int16_t(1));
        // Both were drawn.
        QVERIFY(emissionLineAt(w.strip(), firstLineOf(1)));
        QVERIFY(emissionLineAt(w.strip(), firstLineOf(5)));
        ui.Command4->click();
        QCOMPARE(ui.Label3->Caption(), QStringLiteral("cd1= 2 n= 1"));
        ui.Command3->click();
    });
    ui.Command1->click();
    QVERIFY(!w.waiter.overran());
}

void TestChoices::releasingCountsLikePressing()
{
    TestWindow w;
    MainControls &ui = w.ui();
    w.random.plan(drawOf(7));
    w.waiter.plan([&] {
        ui.Command4->click();
        ui.Check[9]->click();
        ui.Command4->click();
        // Still pressed, before the frame releases it: this click releases it and counts.
        ui.Check[9]->click();
        QCOMPARE(ui.Check[9]->Value(), 0);
        QCOMPARE(w.state().chosenList, QStringLiteral(" Kr Kr"));
        QCOMPARE(w.state().chosenCount, std::int16_t(2));
        ui.Command4->click();
        QCOMPARE(ui.Label4->Caption(), Verdict + QStringLiteral(" Kr Kr"));
        // A release from code counts as well.
        ui.Check[2]->click();
        ui.Command4->click();
        ui.Check[2]->setValue(0);
        QCOMPARE(w.state().chosenList, QStringLiteral(" Kr Kr He He"));
        ui.Command3->click();
    });
    ui.Command1->click();
    QVERIFY(!w.waiter.overran());
}

void TestChoices::symbols_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("symbol");

    QTest::newRow("Check1 H") << 1 << " H";
    QTest::newRow("Check2 He") << 2 << " He";
    QTest::newRow("Check3 Na") << 3 << " Na";
    QTest::newRow("Check4 Ne") << 4 << " Ne";
    QTest::newRow("Check5 Hg") << 5 << " Hg";
    QTest::newRow("Check6 Ar") << 6 << " Ar";
    QTest::newRow("Check7 Ca") << 7 << " Ca";
    QTest::newRow("Check8 Mg") << 8 << " Mg";
    QTest::newRow("Check9 Kr") << 9 << " Kr";
    QTest::newRow("Check11 Xe") << 11 << " Xe";
}

void TestChoices::symbols()
{
    QFETCH(int, button);
    QFETCH(QString, symbol);
    TestWindow w;
    MainControls &ui = w.ui();
    SpectroscopeState &s = w.state();
    QCOMPARE(ui.Check[button]->text(), symbol.mid(1));

    // Disarmed: the symbol is recorded in its slot, nothing is counted.
    ui.Check[button]->click();
    QCOMPARE(s.elementSymbol[size_t(button)], symbol);
    QCOMPARE(s.chosenCount, std::int16_t(0));
    QCOMPARE(s.chosenList, QString());

    ui.Command4->click();
    ui.Check[button]->click();
    QCOMPARE(s.chosenList, symbol);
    QCOMPARE(s.chosenCount, std::int16_t(1));
    QVERIFY(!s.countArmed);
    ui.Check[button]->click();
    QCOMPARE(s.chosenCount, std::int16_t(1));
}

void TestChoices::mixtureButton()
{
    TestWindow w;
    MainControls &ui = w.ui();
    SpectroscopeState &s = w.state();
    ui.Check[2]->click(); // already pressed: no Click when pressed again
    ui.Command4->click();
    ui.Check[10]->click();
    QCOMPARE(ui.Check[10]->Value(), 1);
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(ui.Check[i]->Value(), 1);
    QCOMPARE(s.mixtureText, QStringLiteral(" H + He + Na"));
    QCOMPARE(ui.Label3->Caption(), QStringLiteral(" H He Na"));
    // Counting was armed: only H, the first that changed, is counted.
    QCOMPARE(s.chosenList, QStringLiteral(" H"));
    QCOMPARE(s.chosenCount, std::int16_t(1));

    ui.Check[10]->click();
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(ui.Check[i]->Value(), 0);
    QCOMPARE(ui.Label3->Caption(), QString());
    QCOMPARE(s.mixtureText, QStringLiteral(" H + He + Na"));
    QCOMPARE(s.chosenCount, std::int16_t(1));
}

void TestChoices::mixtureButtonDuringQuiz()
{
    TestWindow w;
    MainControls &ui = w.ui();
    SpectroscopeState &s = w.state();
    w.random.plan(drawOf(4)); // Hg Ca Mg
    w.waiter.plan([&] {
        ui.Command4->click();
        ui.Check[10]->click();
        QCOMPARE(s.chosenList, QStringLiteral(" H"));
        QCOMPARE(s.chosenCount, std::int16_t(1));
        QCOMPARE(ui.Label3->Caption(), QStringLiteral(" H He Na"));
    });
    w.waiter.plan([&] {
        // The frame drew H, He and Na and released the mixture button, which emptied Label3.
        QCOMPARE(ui.Label3->Caption(), QString());
        QCOMPARE(ui.Check[10]->Value(), 0);
        for (int gas : {1, 2, 3})
            QVERIFY(emissionLineAt(w.strip(), firstLineOf(gas)));
        QCOMPARE(s.chosenCount, std::int16_t(1));
        ui.Command2->click();
    });
    ui.Command1->click();
    QVERIFY(!w.waiter.overran());
    QCOMPARE(ui.Label3->Caption(), QStringLiteral("Спектры газов  H + He + Na"));
}

void TestChoices::clearButtonReleases_data()
{
    QTest::addColumn<bool>("againFirst");
    QTest::addColumn<QString>("counted");

    // "Очистить" disarms before it releases the buttons: nothing counts.
    QTest::newRow("Очистить") << false << "";
    // "Ещё раз" releases under the counting the learner left: the first change counts.
    QTest::newRow("Ещё раз") << true << " He";
}

void TestChoices::clearButtonReleases()
{
    QFETCH(bool, againFirst);
    QFETCH(QString, counted);
    TestWindow w;
    MainControls &ui = w.ui();
    if (againFirst)
        ui.Command2->click();
    QCOMPARE(
        ui.Command2->text(), againFirst ? QStringLiteral("Ещё раз") : QStringLiteral("Очистить"));
    for (int gas : {2, 9, 11})
        ui.Check[gas]->click();
    ui.Command4->click();
    ui.Command2->click();
    QCOMPARE(w.state().chosenList, counted);
    QCOMPARE(w.state().chosenCount, std::int16_t(counted.isEmpty() ? 0 : 1));
    QVERIFY(!w.state().countArmed);
    QCOMPARE(ui.Check[2]->Value(), 0);
    QCOMPARE(ui.Check[9]->Value(), 0);
    QCOMPARE(ui.Check[11]->Value(), 1);
}

void TestChoices::checkDrawsRulerAndHint()
{
    TestWindow w;
    MainControls &ui = w.ui();
    forms::Surface &strip = w.strip();
    w.random.plan(drawOf(7));
    w.waiter.plan([&] { ui.Command3->click(); });
    ui.Command1->click();
    // A probe leaves white text on black; the check writes the quiz hint black on white.
    Picture1_MouseDown(w.sp(), 1, 0, 700, 150);
    QCOMPARE(ui.Label1->ForeColor(), forms::White);
    strip.Cls();
    QCOMPARE(strip.Point(400, 15), pictureColour(400, 15));
    ui.Command4->click();
    QCOMPARE(ui.Label1->Caption(), QString::fromUtf8(HintQuizText));
    QCOMPARE(ui.Label1->ForeColor(), forms::Black);
    QCOMPARE(ui.Label1->BackColor(), forms::White);
    // The ruler's long mark at 400 nm.
    QCOMPARE(strip.Point(400, 15), forms::White);
    QCOMPARE(strip.Point(400, 45), forms::White);
}

void TestChoices::checkAfterTheQuiz()
{
    TestWindow w;
    MainControls &ui = w.ui();
    // Before any quiz the mixture size is 0: the first check is already a verdict.
    ui.Command4->click();
    QCOMPARE(ui.Label3->Caption(), QStringLiteral("cd1= 0 n= 0"));
    QCOMPARE(ui.Label4->Caption(), Verdict);

    w.random.plan(drawOf(1)); // H He Kr Xe
    w.waiter.plan([&] { ui.Command2->click(); });
    ui.Command1->click();
    // Counting still works after the quiz and compares with the last mixture's size.
    ui.Command4->click();
    QCOMPARE(ui.Label3->Caption(), QStringLiteral("cd1= 4 n= 0"));
    ui.Check[8]->click();
    QCOMPARE(w.state().chosenList, QStringLiteral(" Mg"));
    ui.Command4->click();
    QCOMPARE(ui.Label3->Caption(), QStringLiteral("cd1= 4 n= 1"));
    QCOMPARE(ui.Label4->Caption(), QStringLiteral("Ещё!"));
}

QTEST_MAIN(TestChoices)
#include "tst_choices.moc"
