// The clear button's two states: "Очистить" stops what runs and keeps its last frame, "Ещё раз"
// wipes the strip to its picture and a fresh ruler. Both release the element buttons except Xe,
// reset "Пуск", empty Label6 and put the instruction text back, black on white, into Label1.

#include "support/testwindow.h"

#include "forms/commandbutton.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/surface.h"
#include "forms/togglebutton.h"
#include "mainwindow/probe.h"
#include "spectroscope/displayloop.h"
#include "strip/ruler.h"

#include <QCoreApplication>
#include <QImage>
#include <QObject>
#include <QTest>

namespace {

const QString HintColours
    = QStringLiteral("Выберите цвет линий, которые Вы видите в спектре излучения газа.");
const QString LongHintStart = QStringLiteral(
    " Выберите химический элемент. Нажмите 'Пуск'. Увидев линии излучения газа, нажмите 'Стоп'. "
    "Сравните, сделайте вывод, сделайте копию экрана через Paint. Сохраните в своей папке. "
    "Нажмите 'Очистка'");

// The strip as the second state leaves it: its picture and one ruler, nothing else.
QImage pictureAndRuler()
{
    TestWindow fresh;
    Шкала(fresh.strip());
    return fresh.strip().canvas().copy();
}

// Hydrogen and xenon run; the learner clicks "Очистить" in the wait of the second frame.
// Returns the strip as it was at that moment.
QImage clearDuringSecondFrame(TestWindow &t)
{
    t.ui().Check[1]->setValue(1);
    t.ui().Check[11]->setValue(1);
    QImage atClick;
    t.waiter.plan([] {});
    t.waiter.plan([&] {
        atClick = t.strip().canvas().copy();
        t.ui().Command2->click();
    });
    t.ui().Command3->click();
    return atClick;
}

void checkCommonSteps(TestWindow &t)
{
    MainControls &ui = t.ui();
    QCOMPARE(ui.Command3->text(), QStringLiteral("Пуск"));
    QCOMPARE(ui.Label6->Caption(), QString());
    QCOMPARE(colourText(ui.Label1->BackColor()), colourText(forms::White));
    QCOMPARE(colourText(ui.Label1->ForeColor()), colourText(forms::Black));
    QCOMPARE(ui.Label1->Caption(), HintColours + LongHintStart);
    QCOMPARE(t.state().hintColours, HintColours);
    QCOMPARE(t.state().hintStart, LongHintStart);
    QVERIFY(!t.state().running);
    QVERIFY(!t.state().displayOn);
    for (int i = 1; i <= 10; ++i) {
        QVERIFY2(ui.Check[i]->Value() == 0, qPrintable(QString::number(i)));
        QVERIFY2(!ui.Check[i]->isChecked(), qPrintable(QString::number(i)));
    }
}

} // namespace

class TestClearButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstClickStopsDisplayKeepingLastFrame();
    void secondClickWipesToPictureAndRuler();
    void firstClickWhileIdleLeavesStripAlone();
    void firstClickDisarmsCountingBeforeReleasing();
    void bothStatesReleaseButtonsExceptXe_data();
    void bothStatesReleaseButtonsExceptXe();
    void longInstructionFromFirstClickOn();
};

void TestClearButton::initTestCase()
{
    initTestApplication();
}

void TestClearButton::firstClickStopsDisplayKeepingLastFrame()
{
    TestWindow t;
    const QImage atClick = clearDuringSecondFrame(t);
    QVERIFY(!t.waiter.overran());
    QCOMPARE(t.waiter.waits(), 2); // no frame after the click
    QCOMPARE(t.ui().Command2->text(), QStringLiteral("Ещё раз"));
    QVERIFY(t.state().againPending);
    checkCommonSteps(t);
    QCOMPARE(t.ui().Check[11]->Value(), 1);

    // The frame of the click stays, hydrogen's red line and its ruler with it.
    QVERIFY(t.strip().canvas() == atClick);
    QCOMPARE(colourText(t.strip().Point(656.2f, 150)), colourText(pictureColour(656.2f, -100)));
    QCOMPARE(colourText(t.strip().Point(656.2f, -150)), colourText(forms::Black));
    QCoreApplication::processEvents();
    QVERIFY(t.ui().Picture1->shownImage() == atClick);
}

void TestClearButton::secondClickWipesToPictureAndRuler()
{
    TestWindow t;
    clearDuringSecondFrame(t);
    QCOMPARE(t.ui().Label4->Caption(), QStringLiteral("<= Спектр  излучения"));
    t.ui().Command2->click();

    QCOMPARE(t.ui().Command2->text(), QStringLiteral("Очистить"));
    QVERIFY(!t.state().againPending);
    QCOMPARE(t.ui().Label4->Caption(), QString());
    checkCommonSteps(t);
    QCOMPARE(t.ui().Check[11]->Value(), 1);
    QCOMPARE(colourText(t.strip().Point(656.2f, 150)), colourText(forms::Black));
    QCOMPARE(colourText(t.strip().Point(656.2f, -100)), colourText(pictureColour(656.2f, -100)));
    QCOMPARE(colourText(t.strip().Point(400, 20)), colourText(forms::White)); // a ruler tick
    QVERIFY(t.strip().canvas() == pictureAndRuler());
    QCoreApplication::processEvents();
    QVERIFY(t.ui().Picture1->shownImage() == pictureAndRuler());
}

void TestClearButton::firstClickWhileIdleLeavesStripAlone()
{
    TestWindow t;
    Picture1_MouseDown(t.sp(), 1, 0, 530.3f, -100);
    const QImage before = t.strip().canvas().copy();
    t.ui().Command2->click();
    QCOMPARE(t.ui().Command2->text(), QStringLiteral("Ещё раз"));
    QVERIFY(t.strip().canvas() == before);
    checkCommonSteps(t);
}

void TestClearButton::firstClickDisarmsCountingBeforeReleasing()
{
    // The learner pressed "Проверка" with H pressed: releasing H here is no quiz choice.
    TestWindow t;
    t.ui().Check[1]->setValue(1);
    t.state().countArmed = true;
    t.ui().Command2->click();
    QVERIFY(!t.state().countArmed);
    QCOMPARE(t.state().chosenCount, std::int16_t(0));
    QCOMPARE(t.state().chosenList, QString());
    QCOMPARE(t.ui().Check[1]->Value(), 0);
}

void TestClearButton::bothStatesReleaseButtonsExceptXe_data()
{
    QTest::addColumn<int>("clicks");
    QTest::newRow("Очистить") << 1;
    QTest::newRow("Ещё раз") << 2;
}

void TestClearButton::bothStatesReleaseButtonsExceptXe()
{
    QFETCH(int, clicks);
    TestWindow t;
    MainControls &ui = t.ui();
    for (int i = 1; i < clicks; ++i)
        ui.Command2->click();

    ui.Check[10]->setValue(1); // presses H, He and Na with it
    for (int i = 4; i <= 9; ++i)
        ui.Check[i]->setValue(1);
    ui.Check[11]->setValue(1);
    QCOMPARE(ui.Label3->Caption(), QStringLiteral(" H He Na"));
    ui.Command3->setText(QStringLiteral("Стоп"));
    Picture1_MouseDown(t.sp(), 1, 0, 600.2f, -100);
    QVERIFY(!ui.Label6->Caption().isEmpty());
    // Every Click handler records its button's symbol: empty them to see which ones run.
    t.state().elementSymbol.fill(QString());

    ui.Command2->click();
    checkCommonSteps(t);
    const char *const symbols[]
        = {"", " H", " He", " Na", " Ne", " Hg", " Ar", " Ca", " Mg", " Kr"};
    for (int i = 1; i <= 9; ++i)
        QCOMPARE(t.state().elementSymbol[size_t(i)], QString::fromUtf8(symbols[i]));
    QCOMPARE(ui.Label3->Caption(), QString()); // the mixture button's Click on its release
    QCOMPARE(ui.Check[11]->Value(), 1);
    QVERIFY(ui.Check[11]->isChecked());
    QCOMPARE(t.state().elementSymbol[11], QString()); // Xe raised no Click
}

void TestClearButton::longInstructionFromFirstClickOn()
{
    TestWindow t;
    QVERIFY(t.state().hintStart != LongHintStart);
    QVERIFY(!t.ui().Label1->Caption().contains(QStringLiteral("Paint")));
    for (int click = 1; click <= 3; ++click) {
        t.ui().Command2->click();
        QCOMPARE(t.state().hintStart, LongHintStart);
        QCOMPARE(t.ui().Label1->Caption(), HintColours + LongHintStart);
        Picture1_MouseDown(t.sp(), 1, 0, 656, -100);
        QVERIFY2(t.ui().Label1->Caption().startsWith(HintColours + LongHintStart + "     "),
            qPrintable(t.ui().Label1->Caption()));
        QVERIFY(t.ui().Label1->Caption().endsWith(QStringLiteral(" оранжевый")));
    }
    QCOMPARE(t.ui().Command2->text(), QStringLiteral("Ещё раз"));
}

QTEST_MAIN(TestClearButton)
#include "tst_clearbutton.moc"
