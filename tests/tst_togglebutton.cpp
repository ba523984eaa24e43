// The element buttons' rule: a store from code that changes Value raises Click at once, before
// the store returns; storing the same value raises nothing; the learner's click or Space raises
// exactly one Click. And the slit scroll bar, whose Change follows every change.

#include "support/testwindow.h"

#include "forms/scrollbar.h"
#include "forms/togglebutton.h"

#include <QObject>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <functional>
#include <vector>

namespace {

// What a Click handler saw when it ran.
struct Seen
{
    int value;
    bool checked;
    bool storeReturned;
};

void turnWheel(QWidget &widget, int angle)
{
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&widget, &wheel);
}

QPoint centreOf(const QScrollBar &bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar).center();
}

} // namespace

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

    void scrollBarChangeFollowsEveryChange_data();
    void scrollBarChangeFollowsEveryChange();
};

void TestToggleButton::initTestCase()
{
    initTestApplication();
}

void TestToggleButton::storeFromCode_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("store");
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
    button.setValue(start);
    QCOMPARE(button.isChecked(), start == 1);

    std::vector<Seen> seen;
    bool returned = false;
    button.setOnClick([&] { seen.push_back({button.Value(), button.isChecked(), returned}); });
    button.setValue(store);
    returned = true;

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
        first.setValue(1);
        order.push_back(QStringLiteral("mixture out"));
    });
    first.setOnClick([&] { order.push_back(QStringLiteral("first %1").arg(first.Value())); });
    second.setOnClick([&] { order.push_back(QStringLiteral("second %1").arg(second.Value())); });
    mixture.setValue(1);
    const std::vector<QString> want = {QStringLiteral("mixture in"), QStringLiteral("first 1"),
        QStringLiteral("second 1"), QStringLiteral("mixture out")};
    QCOMPARE(order, want);
}

void TestToggleButton::learnerPress_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("presses");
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
        if (button->Value() == 1)
            button->setValue(0);
    });
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QCOMPARE(values, (std::vector<int> {1, 0}));
    QCOMPARE(button->Value(), 0);
    QVERIFY(!button->isChecked());
    // The next press presses it again.
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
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
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(120, 60));
    QCOMPARE(clicks, 0);
    QCOMPARE(button->Value(), 0);
    QVERIFY(!button->isChecked());
}

void TestToggleButton::scrollBarChangeFollowsEveryChange_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    QTest::newRow("store 5") << QStringLiteral("store 5") << 3 << 5;
    QTest::newRow("store the same") << QStringLiteral("store 3") << 3 << 3;
    QTest::newRow("store above maximum") << QStringLiteral("store 12") << 3 << 10;
    QTest::newRow("store below minimum") << QStringLiteral("store 0") << 3 << 1;
    QTest::newRow("right key") << QStringLiteral("key right") << 3 << 4;
    QTest::newRow("left key") << QStringLiteral("key left") << 3 << 2;
    QTest::newRow("right key at maximum") << QStringLiteral("key right") << 10 << 10;
    QTest::newRow("right arrow") << QStringLiteral("click right arrow") << 3 << 4;
    QTest::newRow("left arrow") << QStringLiteral("click left arrow") << 3 << 2;
    QTest::newRow("left arrow at minimum") << QStringLiteral("click left arrow") << 1 << 1;
    QTest::newRow("track right of the knob") << QStringLiteral("click track right") << 3 << 4;
    QTest::newRow("track left of the knob") << QStringLiteral("click track left") << 3 << 2;
    // The wheel moves a horizontal bar the way scroll bars do: down (towards the user) is right.
    QTest::newRow("wheel down") << QStringLiteral("wheel down") << 3 << 4;
    QTest::newRow("wheel up") << QStringLiteral("wheel up") << 3 << 2;
}

void TestToggleButton::scrollBarChangeFollowsEveryChange()
{
    QFETCH(QString, action);
    QFETCH(int, start);
    QFETCH(int, end);

    QWidget window;
    window.resize(240, 80);
    auto *bar = new forms::ScrollBar(&window, 1, 10, start);
    bar->setGeometry(10, 10, 185, 41);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bar->setFocus();

    std::vector<int> changes;
    bar->setOnChange([&] { changes.push_back(bar->Value()); });
    if (action.startsWith(QLatin1String("store ")))
        bar->setValue(action.mid(6).toInt());
    else if (action == QLatin1String("key right"))
        QTest::keyClick(bar, Qt::Key_Right);
    else if (action == QLatin1String("key left"))
        QTest::keyClick(bar, Qt::Key_Left);
    else if (action == QLatin1String("click right arrow"))
        QTest::mouseClick(bar, Qt::LeftButton, {}, centreOf(*bar, QStyle::SC_ScrollBarAddLine));
    else if (action == QLatin1String("click left arrow"))
        QTest::mouseClick(bar, Qt::LeftButton, {}, centreOf(*bar, QStyle::SC_ScrollBarSubLine));
    else if (action == QLatin1String("click track right"))
        QTest::mouseClick(bar, Qt::LeftButton, {}, centreOf(*bar, QStyle::SC_ScrollBarAddPage));
    else if (action == QLatin1String("click track left"))
        QTest::mouseClick(bar, Qt::LeftButton, {}, centreOf(*bar, QStyle::SC_ScrollBarSubPage));
    else if (action.startsWith(QLatin1String("wheel ")))
        turnWheel(*bar, action == QLatin1String("wheel down") ? -120 : 120);

    QCOMPARE(bar->Value(), end);
    if (end == start)
        QVERIFY(changes.empty());
    else
        QCOMPARE(changes, std::vector<int> {end});
}

QTEST_MAIN(TestToggleButton)
#include "tst_togglebutton.moc"
