// The slit scroll bar: its Change follows every change of its value, by code, keys, arrows, the
// track or the wheel, and only a change. The left button alone works it: the middle and the right
// button change nothing and open no menu.

#include "support/testwindow.h"

#include "forms/scrollbar.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QObject>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <vector>

namespace {

// Sends one wheel turn to the widget's centre. The angle is in eighths of a degree, so 120 is one
// notch of a common wheel; a negative angle turns it towards the user. sendEvent delivers before
// it returns, so the bar's value can be checked straight after.
void turnWheel(QWidget &widget, int angle)
{
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&widget, &wheel);
}

// Asks the bar's own style where a part lies, so that the clicks land right under whatever style
// runs the tests. The rectangle is in the bar's coordinates, as QTest's mouse calls expect.
QRect rectOf(const QScrollBar &bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    // The style places the knob from this position, and the track parts on either side of it
    // follow. A rectangle therefore holds only until the value changes.
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

QPoint centreOf(const QScrollBar &bar, QStyle::SubControl part)
{
    return rectOf(bar, part).center();
}

// A right click as the platform delivers it: the press, the request for a context menu, the
// release.
void rightClick(QWidget &widget, QPoint at)
{
    QTest::mousePress(&widget, Qt::RightButton, {}, at);
    // A press that QTest sends to a widget brings no context menu request with it. Without this
    // event the bar would never be asked for a menu, and the check that none opened would prove
    // nothing.
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget.mapToGlobal(at));
    QCoreApplication::sendEvent(&widget, &request);
    QTest::mouseRelease(&widget, Qt::RightButton, {}, at);
}

} // namespace

// Each data row builds its own window and bar, so no value, focus or recorded change passes from
// one row to the next.
class TestScrollBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void changeFollowsEveryChange_data();
    void changeFollowsEveryChange();
};

void TestScrollBar::initTestCase()
{
    initTestApplication();
}

void TestScrollBar::changeFollowsEveryChange_data()
{
    // The action is a short command that the test decodes, start is the value the bar is built
    // with, and end is the value expected afterwards. Equal start and end mean that Change must
    // stay silent.
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    QTest::newRow("store 5") << QStringLiteral("store 5") << 3 << 5;
    QTest::newRow("store the same") << QStringLiteral("store 3") << 3 << 3;
    // A value outside 1 to 10 is clamped before it is reported: storing 12 from 3 gives a single
    // Change that reads 10.
    QTest::newRow("store above maximum") << QStringLiteral("store 12") << 3 << 10;
    QTest::newRow("store below minimum") << QStringLiteral("store 0") << 3 << 1;
    QTest::newRow("right key") << QStringLiteral("key right") << 3 << 4;
    QTest::newRow("left key") << QStringLiteral("key left") << 3 << 2;
    QTest::newRow("right key at maximum") << QStringLiteral("key right") << 10 << 10;
    QTest::newRow("right arrow") << QStringLiteral("click right arrow") << 3 << 4;
    QTest::newRow("left arrow") << QStringLiteral("click left arrow") << 3 << 2;
    QTest::newRow("left arrow at minimum") << QStringLiteral("click left arrow") << 1 << 1;
    // A click on the track moves by the page step, and these two rows expect it to be 1, the same
    // as an arrow's step.
    QTest::newRow("track right of the knob") << QStringLiteral("click track right") << 3 << 4;
    QTest::newRow("track left of the knob") << QStringLiteral("click track left") << 3 << 2;
    // The wheel moves a horizontal bar the way scroll bars do: down (towards the user) is right.
    QTest::newRow("wheel down") << QStringLiteral("wheel down") << 3 << 4;
    QTest::newRow("wheel up") << QStringLiteral("wheel up") << 3 << 2;
    // Qt's style would jump the knob to a middle press on the track, from .4 to .1 mm here.
    QTest::newRow("middle at the track's left end")
        << QStringLiteral("middle track left end") << 4 << 4;
    QTest::newRow("middle on the track") << QStringLiteral("middle track right") << 3 << 3;
    QTest::newRow("middle on an arrow") << QStringLiteral("middle right arrow") << 3 << 3;
    QTest::newRow("middle drag of the knob") << QStringLiteral("middle drag knob") << 3 << 3;
    QTest::newRow("right on the track") << QStringLiteral("right track right") << 3 << 3;
    QTest::newRow("right on an arrow") << QStringLiteral("right right arrow") << 3 << 3;
    // No menu took the click: the next one works the bar.
    QTest::newRow("right, then the left arrow") << QStringLiteral("right, left arrow") << 3 << 2;
}

void TestScrollBar::changeFollowsEveryChange()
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

    // Holds the value read inside each Change, so the test sees both how often it came and that
    // the new value was already in place by then. The handler is set after the bar is built, so
    // the starting value is not counted.
    std::vector<int> changes;
    bar->setOnChange([&] { changes.push_back(bar->Value()); });
    // A menu would run its own event loop inside the press: closed at once, and noted.
    QString menu;
    QTimer menuCloser;
    QObject::connect(&menuCloser, &QTimer::timeout, [&menu] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            // The name is taken before close(), because a popup may delete itself on closing.
            menu = popup->metaObject()->className();
            popup->close();
        }
    });
    // A timer of 0 ms fires whenever an event loop runs, a menu's nested loop included; otherwise
    // an open menu would hold the test up for good.
    menuCloser.start(0);
    // One pixel inside the left end of the track and halfway down the bar. It is worked out before
    // the action, while the knob still stands at start.
    const QPoint trackLeftEnd
        = rectOf(*bar, QStyle::SC_ScrollBarSubPage).topLeft() + QPoint(1, bar->height() / 2);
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
    else if (action == QLatin1String("middle track left end"))
        QTest::mouseClick(bar, Qt::MiddleButton, {}, trackLeftEnd);
    else if (action == QLatin1String("middle track right"))
        QTest::mouseClick(bar, Qt::MiddleButton, {}, centreOf(*bar, QStyle::SC_ScrollBarAddPage));
    else if (action == QLatin1String("middle right arrow"))
        QTest::mouseClick(bar, Qt::MiddleButton, {}, centreOf(*bar, QStyle::SC_ScrollBarAddLine));
    else if (action == QLatin1String("middle drag knob")) {
        // Pressed, moved and released as separate steps: a knob that followed the middle button
        // would end up left of 3.
        QTest::mousePress(bar, Qt::MiddleButton, {}, centreOf(*bar, QStyle::SC_ScrollBarSlider));
        QTest::mouseMove(bar, trackLeftEnd);
        QTest::mouseRelease(bar, Qt::MiddleButton, {}, trackLeftEnd);
    } else if (action == QLatin1String("right track right"))
        rightClick(*bar, centreOf(*bar, QStyle::SC_ScrollBarAddPage));
    else if (action == QLatin1String("right right arrow"))
        rightClick(*bar, centreOf(*bar, QStyle::SC_ScrollBarAddLine));
    else if (action == QLatin1String("right, left arrow")) {
        // The right click must leave the value at 3, so that the left click alone makes the one
        // change, to 2.
        rightClick(*bar, centreOf(*bar, QStyle::SC_ScrollBarAddPage));
        QTest::mouseClick(bar, Qt::LeftButton, {}, centreOf(*bar, QStyle::SC_ScrollBarSubLine));
    } else
        QFAIL(qPrintable("unknown action " + action));

    QCOMPARE(menu, QString());
    QCOMPARE(bar->Value(), end);
    // A real change must be reported exactly once, with the final value: 3 to 5 leaves {5}, and a
    // second report of the same step would fail. A right key at 10 must leave the list empty.
    if (end == start)
        QVERIFY(changes.empty());
    else
        QCOMPARE(changes, std::vector<int> {end});
}

// Supplies main() with a QApplication, which widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestScrollBar)
#include "tst_scrollbar.moc"
