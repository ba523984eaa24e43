// The element buttons' rule: a store from code that changes Value raises Click at once, before
// the store returns; storing the same value raises nothing; the learner's click or Space raises
// exactly one Click.

#include "support/testwindow.h"

#include "forms/togglebutton.h"

#include <QObject>
#include <QTest>
#include <QWidget>

#include <functional>
#include <vector>

namespace {

// What a Click handler saw when it ran.
struct Seen
{
    int value;
    bool checked;
    // Copied from a local flag of the test while the handler runs. storeFromCode raises that flag
    // only after setValue has come back, so false means the Click ran inside the store.
    // learnerPress has no store to time and fills in a constant false.
    bool storeReturned;
};

} // namespace

// Qt Test runs the private slots as test functions, in order of declaration. A slot ending in
// _data is not a test: it fills the table for the slot of the same name, which then runs once per
// row.
class TestToggleButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void storeFromCode_data();
    void storeFromCode();
    void storeInsideClickNests();
    void learnerPress_data();
    void learnerPress();
    void learnerClickReleasedByHandler();
    void pressReleasedOutsideRaisesNothing();
};

void TestToggleButton::initTestCase()
{
    initTestApplication();
}

void TestToggleButton::storeFromCode_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("store");
    // Clicks expected from the second store alone: 1 where start and store differ, 0 where they
    // are equal.
    QTest::addColumn<int>("clicks");

    QTest::newRow("press") << 0 << 1 << 1;
    QTest::newRow("release") << 1 << 0 << 1;
    QTest::newRow("pressed again") << 1 << 1 << 0;
    QTest::newRow("released again") << 0 << 0 << 0;
}

void TestToggleButton::storeFromCode()
{
    QFETCH(int, start);
    QFETCH(int, store);
    QFETCH(int, clicks);

    forms::ToggleButton button(nullptr);
    // Must come before setOnClick: with start at 1 this store changes Value too, and its Click
    // would be counted, giving 2 instead of 1 in the "release" row.
    button.setValue(start);
    QCOMPARE(button.isChecked(), start == 1);

    std::vector<Seen> seen;
    bool returned = false;
    // Captured by reference, so the handler reads the flag as it stands when Click runs, not as it
    // was when the handler was attached.
    button.setOnClick([&] { seen.push_back({button.Value(), button.isChecked(), returned}); });
    button.setValue(store);
    returned = true;

    // The count has to be checked separately, because the loop below checks nothing when no Click
    // was recorded.
    QCOMPARE(int(seen.size()), clicks);
    for (const Seen &s : seen) {
        QCOMPARE(s.value, store);
        QCOMPARE(s.checked, store == 1);
        QVERIFY2(!s.storeReturned, "Click ran after the store had returned");
    }
    QCOMPARE(button.Value(), store);
    QCOMPARE(button.isChecked(), store == 1);
}

void TestToggleButton::storeInsideClickNests()
{
    // The mixture button presses other buttons from its own Click; theirs run inside it.
    forms::ToggleButton mixture(nullptr);
    forms::ToggleButton first(nullptr);
    forms::ToggleButton second(nullptr);
    std::vector<QString> order;
    mixture.setOnClick([&] {
        order.push_back(QStringLiteral("mixture in"));
        first.setValue(1);
        second.setValue(1);
        // The button already holds 1 from two lines up, so this store must add no second "first 1"
        // to the log.
        first.setValue(1);
        order.push_back(QStringLiteral("mixture out"));
    });
    first.setOnClick([&] { order.push_back(QStringLiteral("first %1").arg(first.Value())); });
    second.setOnClick([&] { order.push_back(QStringLiteral("second %1").arg(second.Value())); });
    mixture.setValue(1);
    // Both inner entries must lie between the mixture's two. Were their Clicks put off until the
    // outer handler ended, "mixture out" would come second.
    const std::vector<QString> want = {QStringLiteral("mixture in"), QStringLiteral("first 1"),
        QStringLiteral("second 1"), QStringLiteral("mixture out")};
    QCOMPARE(order, want);
}

void TestToggleButton::learnerPress_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("presses");
    // Value after the last press: start flipped once per press, so two presses from 0 go 0, 1, 0.
    QTest::addColumn<int>("end");

    QTest::newRow("mouse presses") << QStringLiteral("mouse") << 0 << 1 << 1;
    QTest::newRow("mouse releases") << QStringLiteral("mouse") << 1 << 1 << 0;
    QTest::newRow("mouse twice") << QStringLiteral("mouse") << 0 << 2 << 0;
    QTest::newRow("space presses") << QStringLiteral("space") << 0 << 1 << 1;
    QTest::newRow("space releases") << QStringLiteral("space") << 1 << 1 << 0;
}

void TestToggleButton::learnerPress()
{
    QFETCH(QString, how);
    QFETCH(int, start);
    QFETCH(int, presses);
    QFETCH(int, end);

    QWidget window;
    window.resize(200, 100);
    auto *button = new forms::ToggleButton(&window);
    button->setText(QStringLiteral("H"));
    button->setGeometry(20, 20, 49, 33);
    button->setValue(start);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    button->setFocus();

    std::vector<Seen> seen;
    button->setOnClick([&] { seen.push_back({button->Value(), button->isChecked(), false}); });
    int expected = start;
    for (int i = 0; i < presses; ++i) {
        if (how == QLatin1String("mouse"))
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        else
            QTest::keyClick(button, Qt::Key_Space);
        expected = 1 - expected;
        // Checked after each press, not just at the end, so a press with two Clicks cannot make up
        // for one with none.
        QCOMPARE(int(seen.size()), i + 1);
        QCOMPARE(seen.back().value, expected);
        QCOMPARE(seen.back().checked, expected == 1);
    }
    QCOMPARE(button->Value(), end);
    QCOMPARE(button->isChecked(), end == 1);
}

void TestToggleButton::learnerClickReleasedByHandler()
{
    // A quiz frame releases the buttons from code, possibly inside the press's own Click.
    QWidget window;
    auto *button = new forms::ToggleButton(&window);
    button->setGeometry(10, 10, 50, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    std::vector<int> values;
    button->setOnClick([&] {
        values.push_back(button->Value());
        // Ends the nesting. The press records 1 and stores 0; that store raises a Click inside
        // this one, which records 0 and stores nothing more. Hence 1, 0 for one mouse click.
        if (button->Value() == 1)
            button->setValue(0);
    });
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QCOMPARE(values, (std::vector<int> {1, 0}));
    QCOMPARE(button->Value(), 0);
    QVERIFY(!button->isChecked());
    // The next press presses it again.
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    // Had the store inside the handler left the button out of step, this click would not add the
    // same pair again.
    QCOMPARE(values, (std::vector<int> {1, 0, 1, 0}));
}

void TestToggleButton::pressReleasedOutsideRaisesNothing()
{
    QWidget window;
    window.resize(200, 100);
    auto *button = new forms::ToggleButton(&window);
    button->setGeometry(10, 10, 50, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int clicks = 0;
    button->setOnClick([&] { ++clicks; });
    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    // The point is in the button's own coordinates, well beyond its 50 by 30 area, though the
    // event still goes to the button, which took the press.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(120, 60));
    QCOMPARE(clicks, 0);
    QCOMPARE(button->Value(), 0);
    QVERIFY(!button->isChecked());
}

QTEST_MAIN(TestToggleButton)
#include "tst_togglebutton.moc"
