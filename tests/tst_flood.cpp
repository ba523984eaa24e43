// A flood of input: every click still counts, but the window paints once a screen refresh (the
// few paints of one click at once), a screen reader hears each control's last change once, of
// the results said in a flood only the last is said, and the memory of a burst goes back.

#include "support/testwindow.h"

#include "forms/accessibilityupdates.h"
#include "forms/announcer.h"
#include "forms/form.h"
#include "forms/pacedjob.h"
#include "forms/picturebox.h"
#include "forms/togglebutton.h"
#include "spectroscope/spectroscope.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#if defined(__GLIBC__)
#include <unistd.h>
#endif

namespace {

// Counts a widget's paint events and notes what each paint saw.
class PaintWatch final : public QObject
{
public:
    explicit PaintWatch(QWidget *widget, std::function<int()> seen = {})
        : m_seen(std::move(seen))
    {
        widget->installEventFilter(this);
    }

    int paints = 0;
    int lastSeen = -1;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (m_seen)
                lastSeen = m_seen();
        }
        return false;
    }

private:
    std::function<int()> m_seen;
};

// A window of two toggle buttons that count their clicks.
struct ButtonWindow
{
    ButtonWindow()
    {
        for (int i = 0; i < 2; ++i) {
            buttons[i] = new forms::ToggleButton(&form);
            buttons[i]->setText(QStringLiteral("Кнопка %1").arg(i));
            buttons[i]->setGeometry(10 + 110 * i, 10, 100, 30);
            buttons[i]->setOnClick([this, i] { ++clicks[i]; });
        }
        form.resize(240, 50);
        form.show();
    }

    forms::Form form;
    forms::ToggleButton *buttons[2] = {};
    int clicks[2] = {};
};

// What a screen reader heard: the kind of each update, its control, and for a change of state
// whether the control read as checked then.
struct Heard
{
    QAccessible::Event type;
    QObject *object;
    bool checkedChange;
    bool checked;
};

#if defined(__GLIBC__)
// The resident memory of this process.
[[maybe_unused]] long residentKb()
{
    long pages = 0;
    long resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
#endif

// The handler that Qt hands every update to, as the windows installed it.
QAccessible::UpdateHandler installedHandler()
{
    const QAccessible::UpdateHandler handler = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(handler);
    return handler;
}

} // namespace

class TestFlood : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyClickCountsAndTheWindowPaintsOnce();
    void paintsComeAtMostOnceARefresh();
    void theFewPaintsOfAClickComeAtOnce();
    void screenReaderHearsTheLastChangeOfEach();
    void otherUpdatesGoOutAtOnceAfterThoseWaiting();
    void pressesInAFloodAreReportedAndTheLastIsSaid();
    void memoryOfABurstGoesBackOnceCaughtUp();
};

void TestFlood::initTestCase()
{
    initTestApplication();
}

void TestFlood::cleanup()
{
    forms::recordAccessibilityUpdates({});
}

// A button repaints itself at once on each press and release, which on X waits for the server to
// show the last paint; here no click paints, and once events are dispatched the window paints
// the state the last click left.
void TestFlood::everyClickCountsAndTheWindowPaintsOnce()
{
    ButtonWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    forms::ToggleButton *button = w.buttons[0];
    PaintWatch watch(button, [button] { return button->isChecked() ? 1 : 0; });
    QTest::qWait(2 * forms::PacedJob::periodMs()); // the first paint over

    const int before = watch.paints;
    for (int i = 0; i < 301; ++i)
        QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(w.clicks[0], 301);
    QCOMPARE(button->Value(), 1);
    QCOMPARE(watch.paints, before); // no click painted
    QTRY_VERIFY(watch.paints > before);
    QCOMPARE(watch.lastSeen, 1);
    QTest::qWait(3 * forms::PacedJob::periodMs());
    QCOMPARE(watch.paints, before + 1);
}

// Clicks and dispatches without pause for 200 ms, and for at least 150 clicks (a slow machine or
// wine takes longer for them): after the first few paints, which come at once, the window paints
// no more often than the screen refreshes.
void TestFlood::paintsComeAtMostOnceARefresh()
{
    ButtonWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    PaintWatch watch(&w.form);
    QTest::qWait(2 * forms::PacedJob::periodMs());
    const int before = watch.paints;
    QElapsedTimer clock;
    clock.start();
    int clicks = 0;
    while (clock.elapsed() < 200 || clicks < 150) {
        QTest::mouseClick(w.buttons[clicks % 2], Qt::LeftButton);
        ++clicks;
        QCoreApplication::processEvents();
    }
    const qint64 spent = clock.elapsed();
    QCOMPARE(w.clicks[0] + w.clicks[1], clicks);
    QVERIFY2(clicks > 100, qPrintable(QString::number(clicks)));
    const int paints = watch.paints - before;
    QVERIFY(paints >= 1);
    QVERIFY2(paints <= spent / forms::PacedJob::periodMs() + forms::PacedJob::Burst + 1,
        qPrintable(QStringLiteral("%1 paints in %2 ms").arg(paints).arg(spent)));
}

// A click asks for a paint when the button goes down, one when it comes up, and the display one
// for the frame that shows its lines: after a quiet while each is painted as soon as the events
// waiting are dispatched, not a refresh later.
void TestFlood::theFewPaintsOfAClickComeAtOnce()
{
    ButtonWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    PaintWatch watch(&w.form);
    QTest::qWait(forms::PacedJob::Burst * forms::PacedJob::periodMs() + 20);
    QElapsedTimer clock;
    clock.start();
    const int before = watch.paints;
    // A paint asked for with update() is posted, and the paced one after it.
    auto dispatch = [] {
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
    };
    QTest::mousePress(w.buttons[0], Qt::LeftButton);
    dispatch();
    QCOMPARE(watch.paints, before + 1);
    QTest::mouseRelease(w.buttons[0], Qt::LeftButton);
    dispatch();
    QCOMPARE(watch.paints, before + 2);
    w.buttons[1]->update();
    dispatch();
    QCOMPARE(watch.paints, before + 3);
    // Slower than a refresh (a loaded machine, wine), a paced paint could have come in time too.
    if (clock.elapsed() >= forms::PacedJob::periodMs())
        QSKIP("the click took longer than a refresh here: immediate and paced paints look alike");
}

// What Qt hands the merger for each click on a toggle button while a screen reader listens (Qt
// 6.4 hands it nothing while none does, as under the offscreen platform of the tests): the focus
// where it moves, the press and the release, the turn. Fed to the installed merger directly.
void TestFlood::screenReaderHearsTheLastChangeOfEach()
{
    std::vector<Heard> heard; // outlives the window, whose end is heard too
    ButtonWindow w;
    // Qt 6.8 hands the merger what its own controls send as well, a screen reader or none: only
    // the buttons' updates are counted.
    forms::recordAccessibilityUpdates([&heard, &w](QAccessibleEvent *event) {
        if (event->object() != w.buttons[0] && event->object() != w.buttons[1])
            return;
        Heard h {event->type(), event->object(), false, false};
        if (event->type() == QAccessible::StateChanged) {
            h.checkedChange
                = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().checked;
            h.checked = event->accessibleInterface()->state().checked;
        }
        heard.push_back(h);
    });
    // What the window's own showing and activation send is over first.
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    QTest::qWait(3 * forms::PacedJob::periodMs());
    heard.clear();
    const QAccessible::UpdateHandler merge = installedHandler();
    QVERIFY(merge);
    auto clickOn = [&merge](forms::ToggleButton *button, bool focusMoves) {
        QAccessible::State pressed;
        pressed.pressed = true;
        QAccessible::State checked;
        checked.checked = true;
        if (focusMoves) {
            QAccessibleEvent focus(button, QAccessible::Focus);
            merge(&focus);
        }
        QAccessibleStateChangeEvent down(button, pressed);
        merge(&down);
        QAccessibleStateChangeEvent up(button, pressed);
        merge(&up);
        button->setValue(1 - button->Value());
        QAccessibleStateChangeEvent turned(button, checked);
        merge(&turned);
    };
    forms::ToggleButton *a = w.buttons[0];
    forms::ToggleButton *b = w.buttons[1];
    for (int i = 0; i < 50; ++i) {
        clickOn(a, true);
        clickOn(b, true);
    }
    clickOn(a, true);
    clickOn(a, false);
    clickOn(a, false);
    QCOMPARE(a->Value(), 1);
    QCOMPARE(b->Value(), 0);
    QVERIFY(heard.empty()); // all of it waits until the events waiting have been dispatched
    QTRY_VERIFY(!heard.empty());

    // Once each: the focus where it is, and each change of state of each button, read as it
    // is then; in the order they first came.
    const std::vector<std::pair<QAccessible::Event, QObject *>> wanted {
        {QAccessible::Focus, a},
        {QAccessible::StateChanged, a},
        {QAccessible::StateChanged, a},
        {QAccessible::StateChanged, b},
        {QAccessible::StateChanged, b},
    };
    QCOMPARE(int(heard.size()), int(wanted.size()));
    for (size_t i = 0; i < wanted.size(); ++i) {
        QCOMPARE(heard[i].type, wanted[i].first);
        QCOMPARE(heard[i].object, wanted[i].second);
    }
    QVERIFY(!heard[1].checkedChange && heard[2].checkedChange && heard[2].checked);
    QVERIFY(!heard[3].checkedChange && heard[4].checkedChange && !heard[4].checked);
    heard.clear();
    QTest::qWait(3 * forms::PacedJob::periodMs());
    QVERIFY(heard.empty()); // nothing twice
}

void TestFlood::otherUpdatesGoOutAtOnceAfterThoseWaiting()
{
    std::vector<Heard> heard; // outlives the window, whose end is heard too
    ButtonWindow w;
    QObject *a = w.buttons[0];
    QObject *b = w.buttons[1];
    forms::recordAccessibilityUpdates([&heard, a, b](QAccessibleEvent *event) {
        if (event->object() == a || event->object() == b)
            heard.push_back({event->type(), event->object(), false, false});
    });
    const QAccessible::UpdateHandler merge = installedHandler();
    QAccessibleEvent first(w.buttons[0], QAccessible::NameChanged);
    merge(&first);
    QAccessibleEvent second(w.buttons[0], QAccessible::NameChanged);
    merge(&second);
    QVERIFY(heard.empty());
    QAccessibleEvent shown(w.buttons[1], QAccessible::ObjectShow);
    merge(&shown);
    QCOMPARE(int(heard.size()), 2);
    QCOMPARE(heard[0].type, QAccessible::NameChanged);
    QCOMPARE(heard[0].object, w.buttons[0]);
    QCOMPARE(heard[1].type, QAccessible::ObjectShow);
    QCOMPARE(heard[1].object, w.buttons[1]);
    // A control gone before its update goes out is left out.
    heard.clear();
    QAccessibleEvent renamed(w.buttons[1], QAccessible::NameChanged);
    merge(&renamed);
    delete w.buttons[1];
    w.buttons[1] = nullptr;
    forms::sendWaitingAccessibilityUpdates();
    QVERIFY(heard.empty());
}

// Each press probes: its report is announced, and the labels show the last. Results are said at
// once while the announcer has turns in hand; beyond those, of the results announced until the
// next turn comes back only the last is said, and nothing more after it.
void TestFlood::pressesInAFloodAreReportedAndTheLastIsSaid()
{
    TestWindow window;
    window.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    forms::PictureBox *strip = window.ui().Picture1;
    forms::Announcer &announcer = *window.sp().announcer;
    QStringList heard;
    announcer.setListener([&heard](const QString &text, forms::Announcer::Kind) { heard << text; });
    QTest::qWait(forms::Announcer::MessageBurst * forms::PacedJob::periodMs());
    const int announced = announcer.count();
    const int said = announcer.saidCount();
    const int presses = 3 * forms::Announcer::MessageBurst;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < presses; ++i) {
        const int nm = 400 + 5 * i;
        const int column = strip->surface().toPixel(float(nm) + 0.5f, 0).x();
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(2 + column, 2 + 30));
    }
    const int last = 400 + 5 * (presses - 1);
    QCOMPARE(announcer.count(), announced + presses);
    QCOMPARE(int(window.state().probeWavelength), last);
    const QString lastReport = QStringLiteral("Измерено: %1 нм,").arg(last);
    QVERIFY(announcer.lastMessage().startsWith(lastReport));
    // A turn comes back each refresh while the presses go on (slowly under a sanitizer).
    const int refreshes = int(clock.elapsed() / forms::PacedJob::periodMs()) + 1;
    const int turns = forms::Announcer::MessageBurst + refreshes;
    QVERIFY2(announcer.saidCount() - said <= turns,
        qPrintable(QString::number(announcer.saidCount() - said)));
    QVERIFY(announcer.waiting().last().startsWith(lastReport));
    QTRY_VERIFY(!heard.isEmpty() && heard.last().startsWith(lastReport));
    const int saidThen = announcer.saidCount();
    QVERIFY(saidThen - said <= turns + 1);
    QTest::qWait(3 * forms::PacedJob::periodMs());
    QCOMPARE(announcer.saidCount(), saidThen);
    QCOMPARE(heard.count(lastReport + heard.last().mid(lastReport.size())), 1);
}

// A burst freed, as a queue of input is once the program has caught up, with blocks still in use
// between and above the freed ones, so that the C library cannot give it back by itself: once
// the program waits for events again, the burst's memory goes back to the system.
void TestFlood::memoryOfABurstGoesBackOnceCaughtUp()
{
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    QSKIP("only the GNU C library's allocator keeps memory like this");
#else
    ButtonWindow w;
    QTest::qWait(1100); // a check made before the burst is a second old
    constexpr int Blocks = 200000;
    std::vector<char *> blocks(Blocks);
    for (char *&block : blocks) {
        block = static_cast<char *>(std::malloc(256));
        std::memset(block, 1, 256);
    }
    const long burst = residentKb();
    for (int i = 0; i < Blocks; ++i) {
        if (i % 64 != 0) { // every 64th block stays, a queue's neighbours that live on
            std::free(blocks[size_t(i)]);
            blocks[size_t(i)] = nullptr;
        }
    }
    QVERIFY2(residentKb() > burst - 10 * 1024, "the library gave the burst back by itself");
    // An event loop with nothing to do waits for events, as the program's does once it has
    // caught up (QTest's waits never do).
    QEventLoop loop;
    QTimer::singleShot(1200, &loop, &QEventLoop::quit);
    loop.exec();
    QVERIFY2(residentKb() < burst - 30 * 1024,
        qPrintable(
            QStringLiteral("%1 kB resident, %2 kB with the burst").arg(residentKb()).arg(burst)));
    for (char *block : blocks)
        std::free(block);
#endif
}

QTEST_MAIN(TestFlood)
#include "tst_flood.moc"
