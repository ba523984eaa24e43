// The display loop and its run controls, driven frame by frame with the scripted waiter: what each
// frame paints (read from the strip's pixels and compared with a frame painted on a strip of its
// own), when presses, releases and slit changes show, what a stop leaves, the quiz's releases and
// accumulation, how nested loops end, and how a loop whose picture stands still sleeps and wakes.
// Then the real waiter, briefly, in real time.

#include "support/testwindow.h"

#include "assets/pictures.h"
#include "colourmix/form12.h"
#include "core/linecatalogue.h"
#include "forms/commandbutton.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/scrollbar.h"
#include "forms/seams.h"
#include "forms/surface.h"
#include "forms/togglebutton.h"
#include "quiz/choices.h"
#include "spectroscope/displayloop.h"
#include "strip/linepainter.h"
#include "strip/ruler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPixmap>
#include <QSocketNotifier>
#include <QTest>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

using namespace std::chrono_literals;
using Buttons = std::vector<int>;
using Events = std::vector<std::string>;

namespace {

const Buttons AllButtons = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// A strip of its own on which the frames that the loop should paint are painted step by step.
class ReferenceStrip
{
public:
    explicit ReferenceStrip(const forms::Surface &like)
        : m_surface(pictures::strip())
    {
        m_surface.Scale(378, -200, 770, 200);
        m_surface.setFont(like.font());
        m_surface.setForeColor(like.ForeColor());
    }

    // The line sets of the given buttons in catalogue order, then the ruler; nothing erased.
    ReferenceStrip &paint(const Buttons &buttons, int slit = 3, bool quiz = false)
    {
        m_state.slitWidth = std::int16_t(slit);
        m_state.quizMode = quiz;
        for (const LineSet &set : lineCatalogue()) {
            if (std::find(buttons.begin(), buttons.end(), set.button) != buttons.end()) {
                loadLineSet(m_state, set);
                Показ1(m_surface, m_state);
            }
        }
        Шкала(m_surface);
        return *this;
    }

    QImage image() const { return m_surface.canvas().copy(); }

private:
    forms::Surface m_surface;
    SpectroscopeState m_state;
};

// One complete frame of a display that was not running before.
QImage frameOf(TestWindow &w, const Buttons &buttons, int slit = 3, bool quiz = false)
{
    return ReferenceStrip(w.strip()).paint(buttons, slit, quiz).image();
}

QImage picture()
{
    return pictures::strip().convertToFormat(QImage::Format_RGB32);
}

void press(TestWindow &w, const Buttons &buttons)
{
    for (int b : buttons)
        w.ui().Check[size_t(b)]->setValue(1);
}

// The element buttons' Click handlers as the window wires them, each first noting its button.
void recordClicks(TestWindow &w, Buttons &clicks)
{
    Spectroscope &sp = w.sp();
    for (int i = 1; i <= 11; ++i) {
        w.ui().Check[size_t(i)]->setOnClick([&sp, &clicks, i] {
            clicks.push_back(i);
            if (i == 10)
                Check10_Click(sp);
            else
                Check_Click(sp, i);
        });
    }
}

Buttons pressedButtons(TestWindow &w)
{
    Buttons pressed;
    for (int i = 1; i <= 11; ++i) {
        if (w.ui().Check[size_t(i)]->Value() == 1)
            pressed.push_back(i);
    }
    return pressed;
}

// Times this thread has given up the processor to wait (each sleep that ended is one). Windows
// keeps no such count for a thread: there it stays 0, and the idleness asks alone tell that the
// wait slept.
long voluntarySwitches()
{
#ifdef Q_OS_UNIX
    rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
#else
    return 0;
#endif
}

// Stands for the strip's view: a change posts its check of the canvas at low priority, and the
// check posts the repaint, at low priority too.
class LowPriorityCheck final : public QObject
{
public:
    void post()
    {
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
    }
    int delivered = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (++delivered == 1)
            post();
        return true;
    }
};

// What happens while a display sleeps, in the test of waking.
enum class Wake {
    Press,
    Release,
    Slit,
    Probe,
    NothingChanged,
    WindowSwitch,
    Stop,
    Quiz,
    CloseBox,
};

// Everything of the main window that a frame or a handler can change: the strip's pixels, every
// caption, the buttons and the state's flags and counts, as one text.
QString everythingShown(TestWindow &w)
{
    MainControls &ui = w.ui();
    const QImage &canvas = w.strip().canvas();
    QString text = QString::number(qHashBits(canvas.constBits(), size_t(canvas.sizeInBytes())));
    for (forms::Label *label : {ui.Label1, ui.Label2, ui.Label3, ui.Label4, ui.Label6})
        text += QLatin1Char('|') + label->Caption() + (label->isHidden() ? "(hidden)" : "");
    for (forms::CommandButton *button : {ui.Command1, ui.Command2, ui.Command3, ui.Command4})
        text += QLatin1Char('|') + button->text() + (button->isHidden() ? "(hidden)" : "");
    text += QLatin1Char('|');
    for (int i = 1; i <= 11; ++i)
        text += QString::number(ui.Check[size_t(i)]->Value());
    const SpectroscopeState &s = w.state();
    text += QStringLiteral("|%1%2%3 %4 %5 %6")
                .arg(s.running)
                .arg(s.displayOn)
                .arg(s.quizMode)
                .arg(s.chosenCount)
                .arg(s.chosenList, s.mixtureText);
    return text;
}

double threadCpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

} // namespace

class TestDisplayLoop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestApplication(); }

    void framesUntilStop_data();
    void framesUntilStop();
    void noButtonDrawsOnlyTheRulerAndErasesIt();
    void pressShowsFromNextFrameReleaseGoneAfterErase();
    void stopKeepsLastFrameAndStartsAgain();
    void slitFollowsFromNextFrameLabelAtOnce();
    void waitAsksForDelayFactorTimesFiveMs();
    void loopDoesNotDependOnTimeOfDay();
    void quizReleasesEveryButtonInOrderAndAccumulates();
    void nestedLoopsEndTogetherInnermostFirst_data();
    void nestedLoopsEndTogetherInnermostFirst();
    void loopBegunAnewShowsWhatANestedLoopShows_data();
    void loopBegunAnewShowsWhatANestedLoopShows();
    void screenOnlyEverShowsCompleteFrames();
    void sleepingDisplayWakesForEveryChange_data();
    void sleepingDisplayWakesForEveryChange();
    void sleepingQuizPaintsEachChoiceOnce();

    void qtWaiterWaitsDispatchesAndSleeps();
    void qtWaiterSleepsUntilAnEventEndsIdleness_data();
    void qtWaiterSleepsUntilAnEventEndsIdleness();
    void systemClockGivesLocalSecondsSinceMidnight();
    void runningDisplayShowsCompleteFramesInRealTime();
};

void TestDisplayLoop::framesUntilStop_data()
{
    QTest::addColumn<int>("frames");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("7") << 7;
}

void TestDisplayLoop::framesUntilStop()
{
    QFETCH(int, frames);
    TestWindow w;
    int rulersSeen = 0;
    for (int i = 1; i < frames; ++i)
        w.waiter.plan([&] { rulersSeen += w.strip().canvas() != picture(); });
    w.waiter.plan([&] {
        rulersSeen += w.strip().canvas() != picture();
        w.ui().Command3->click();
    });
    w.ui().Command3->click();
    QCOMPARE(w.waiter.waits(), frames);
    QCOMPARE(rulersSeen, frames);
    QVERIFY(!w.waiter.overran());
    QVERIFY(!w.state().running);
    QVERIFY(!w.state().displayOn);
}

void TestDisplayLoop::noButtonDrawsOnlyTheRulerAndErasesIt()
{
    TestWindow w;
    const QImage rulerOnly = frameOf(w, {});
    std::vector<bool> asExpected;
    // Dots drawn during waits, as a handler could draw them: each frame's erase removes them,
    // also when nothing else changed from one frame to the next.
    auto drawDot = [&](float nm) {
        w.strip().setDrawWidth(5);
        w.strip().PSet(nm, 150, forms::White);
        w.strip().setDrawWidth(1);
    };
    w.waiter.plan([&] {
        asExpected.push_back(w.strip().canvas() == rulerOnly);
        drawDot(500);
    });
    w.waiter.plan([&] { asExpected.push_back(w.strip().canvas() == rulerOnly); });
    w.waiter.plan([&] {
        asExpected.push_back(w.strip().canvas() == rulerOnly);
        drawDot(600);
    });
    w.waiter.plan([&] { asExpected.push_back(w.strip().canvas() == rulerOnly); });
    w.waiter.plan([&] {
        asExpected.push_back(w.strip().canvas() == rulerOnly);
        // Not a stop: the frame still erases, and the loop then finds `running` false.
        w.state().running = false;
    });
    w.ui().Command3->click();
    QCOMPARE(asExpected, (std::vector<bool> {true, true, true, true, true}));
    QCOMPARE(w.waiter.waits(), 5);
    QCOMPARE(w.strip().canvas(), picture());
}

void TestDisplayLoop::pressShowsFromNextFrameReleaseGoneAfterErase()
{
    TestWindow w;
    forms::ToggleButton *sodium = w.ui().Check[3];
    const QImage empty = frameOf(w, {});
    const QImage withSodium = frameOf(w, {3});
    std::vector<QImage> seen;
    w.waiter.plan([&] {
        seen.push_back(w.strip().canvas().copy());
        sodium->click(); // the learner presses Na
        seen.push_back(w.strip().canvas().copy());
    });
    w.waiter.plan([&] {
        seen.push_back(w.strip().canvas().copy());
        sodium->click(); // and releases it
    });
    w.waiter.plan([&] {
        seen.push_back(w.strip().canvas().copy());
        w.ui().Command3->click();
    });
    w.ui().Command3->click();
    QCOMPARE(int(seen.size()), 4);
    QVERIFY(seen[0] == empty);
    QVERIFY2(seen[1] == empty, "a press paints nothing by itself");
    QVERIFY2(seen[2] == withSodium, "pressed during frame 1, painted in frame 2");
    QVERIFY2(seen[3] == empty, "released during frame 2, gone in frame 3");
    QVERIFY(withSodium != empty);
}

void TestDisplayLoop::stopKeepsLastFrameAndStartsAgain()
{
    TestWindow w;
    press(w, {1, 3, 5});
    MainControls &ui = w.ui();
    QString captionDuring;
    w.waiter.plan([&] { captionDuring = ui.Command3->text(); });
    w.waiter.plan([&] { ui.Command3->click(); });
    ui.Command3->click();

    QCOMPARE(captionDuring, QStringLiteral("Стоп"));
    QCOMPARE(ui.Command3->text(), QStringLiteral("Пуск"));
    QCOMPARE(w.waiter.waits(), 2);
    QVERIFY(w.strip().canvas() == frameOf(w, {1, 3, 5}));
    QVERIFY(!ui.Label3->isHidden());
    QVERIFY(!ui.Label4->isHidden());
    QCOMPARE(ui.Label3->Caption(), QStringLiteral("<= Спектр  поглощения"));
    QCOMPARE(ui.Label4->Caption(), QStringLiteral("<= Спектр  излучения"));

    // The next click starts a display again. Frames erase at their end, so the first one paints
    // over the kept frame and only the second is fresh.
    ui.Check[3]->setValue(0);
    const QImage overKept = ReferenceStrip(w.strip()).paint({1, 3, 5}).paint({1, 5}).image();
    bool firstOverKept = false;
    bool secondFresh = false;
    w.waiter.plan([&] { firstOverKept = w.strip().canvas() == overKept; });
    w.waiter.plan([&] {
        secondFresh = w.strip().canvas() == frameOf(w, {1, 5});
        ui.Command3->click();
    });
    ui.Command3->click();
    QVERIFY(firstOverKept);
    QVERIFY(secondFresh);
    QCOMPARE(w.waiter.waits(), 4);
    QCOMPARE(ui.Command3->text(), QStringLiteral("Пуск"));
}

void TestDisplayLoop::slitFollowsFromNextFrameLabelAtOnce()
{
    TestWindow w;
    press(w, {2});
    MainControls &ui = w.ui();
    QString labelAfterChange;
    bool frame1Narrow = false;
    bool stillNarrow = false;
    bool frame2Wide = false;
    w.waiter.plan([&] {
        frame1Narrow = w.strip().canvas() == frameOf(w, {2}, 3);
        ui.HScroll1->setValue(10);
        labelAfterChange = ui.Label2->Caption();
        stillNarrow = w.strip().canvas() == frameOf(w, {2}, 3);
    });
    w.waiter.plan([&] {
        frame2Wide = w.strip().canvas() == frameOf(w, {2}, 10);
        ui.Command3->click();
    });
    ui.Command3->click();
    QVERIFY(frame1Narrow);
    QCOMPARE(labelAfterChange, QStringLiteral("Ширина щели каллиматора  1 мм"));
    QVERIFY(stillNarrow);
    QVERIFY(frame2Wide);
    QCOMPARE(int(w.state().slitWidth), 10);

    // Also with no display running.
    ui.HScroll1->setValue(1);
    QCOMPARE(ui.Label2->Caption(), QStringLiteral("Ширина щели каллиматора  .1 мм"));
}

void TestDisplayLoop::waitAsksForDelayFactorTimesFiveMs()
{
    TestWindow w;
    w.waiter.plan([&] { w.state().delayFactor = 3; });
    w.waiter.plan([] {});
    w.waiter.plan([&] { w.ui().Command3->click(); });
    w.ui().Command3->click();
    using std::chrono::microseconds;
    QCOMPARE(w.waiter.durations(), (std::vector<microseconds> {5000us, 15000us, 15000us}));
}

void TestDisplayLoop::loopDoesNotDependOnTimeOfDay()
{
    // Midnight falls during the display: Timer jumps from 86399.99 back to 0.
    TestWindow w;
    w.clock.set(86399.99f);
    std::vector<float> starts;
    w.waiter.plan([&] {
        starts.push_back(w.state().frameStart);
        w.clock.set(0.0f);
    });
    w.waiter.plan([&] { starts.push_back(w.state().frameStart); });
    w.waiter.plan([&] {
        starts.push_back(w.state().frameStart);
        w.ui().Command3->click();
    });
    w.ui().Command3->click();
    QCOMPARE(starts, (std::vector<float> {86399.99f, 0.0f, 0.0f}));
    QCOMPARE(w.waiter.waits(), 3);
    for (auto d : w.waiter.durations())
        QCOMPARE(d.count(), 5000);
}

void TestDisplayLoop::quizReleasesEveryButtonInOrderAndAccumulates()
{
    TestWindow w;
    MainControls &ui = w.ui();
    Buttons clicks;
    recordClicks(w, clicks);
    w.random.plan(0.0f); // mixture 1: H, He, Kr, Xe

    ReferenceStrip reference(w.strip());
    const QImage afterFrame1 = reference.paint({1, 2, 9, 11}, 3, true).image();
    const QImage afterFrame2 = reference.paint({1, 2, 3, 5, 10}, 3, true).image();
    const QImage afterFrame3 = reference.paint({}, 3, true).image();

    std::vector<Buttons> releases;
    std::vector<Buttons> pressedInWait;
    std::vector<bool> asExpected;
    w.waiter.plan([&] {
        releases.push_back(clicks);
        pressedInWait.push_back(pressedButtons(w));
        asExpected.push_back(w.strip().canvas() == afterFrame1);
        // The learner presses the mixture button (which presses H, He and Na) and Hg.
        ui.Check[10]->click();
        ui.Check[5]->click();
        clicks.clear();
    });
    w.waiter.plan([&] {
        releases.push_back(clicks);
        pressedInWait.push_back(pressedButtons(w));
        asExpected.push_back(w.strip().canvas() == afterFrame2);
        clicks.clear();
    });
    w.waiter.plan([&] {
        releases.push_back(clicks);
        asExpected.push_back(w.strip().canvas() == afterFrame3);
        ui.Command3->click();
    });
    clicks.clear();
    ui.Command1->click();

    // The quiz start's own releases and presses come first; then each frame releases in order.
    QCOMPARE(releases.size(), size_t(3));
    QCOMPARE(Buttons(releases[0].end() - 4, releases[0].end()), (Buttons {1, 2, 9, 11}));
    QCOMPARE(releases[1], (Buttons {1, 2, 3, 5, 10}));
    QCOMPARE(releases[2], Buttons {});
    QCOMPARE(pressedInWait, (std::vector<Buttons> {{}, {}}));
    QCOMPARE(asExpected, (std::vector<bool> {true, true, true}));
    QCOMPARE(w.waiter.waits(), 3);
    // Stopped: the accumulated drawing stays.
    QVERIFY(w.strip().canvas() == afterFrame3);
    QVERIFY(!w.state().quizMode);
}

void TestDisplayLoop::nestedLoopsEndTogetherInnermostFirst_data()
{
    QTest::addColumn<int>("quizzes");
    QTest::addColumn<bool>("closeWindow");
    QTest::newRow("display, stopped") << 0 << false;
    QTest::newRow("quiz in a display, stopped") << 1 << false;
    QTest::newRow("two quizzes in a display, stopped") << 2 << false;
    QTest::newRow("display, window closed") << 0 << true;
    QTest::newRow("quiz in a display, window closed") << 1 << true;
    QTest::newRow("two quizzes in a display, window closed") << 2 << true;
}

void TestDisplayLoop::nestedLoopsEndTogetherInnermostFirst()
{
    QFETCH(int, quizzes);
    QFETCH(bool, closeWindow);
    TestWindow w;
    MainControls &ui = w.ui();
    press(w, {3, 7});
    Events ended;
    QImage lastSeen;

    // Each loop runs two frames; the second frame's wait starts the next quiz, or ends it all.
    std::function<void(int)> planLoop = [&](int depth) {
        w.waiter.plan([] {});
        w.waiter.plan([&, depth] {
            if (depth < quizzes) {
                planLoop(depth + 1);
                ui.Command1->click();
                ended.push_back("quiz " + std::to_string(depth + 1));
                return;
            }
            lastSeen = w.strip().canvas().copy();
            if (closeWindow)
                w.form->close();
            else
                ui.Command3->click();
        });
    };
    planLoop(0);
    ui.Command3->click();
    ended.push_back("display");

    Events expected;
    for (int q = quizzes; q >= 1; --q)
        expected.push_back("quiz " + std::to_string(q));
    expected.push_back("display");
    QCOMPARE(ended, expected);
    // No loop ran another frame after the stop, and none erased the last one.
    QCOMPARE(w.waiter.waits(), 2 * (quizzes + 1));
    QVERIFY(!lastSeen.isNull());
    QVERIFY(w.strip().canvas() == lastSeen);
    QVERIFY(lastSeen != picture());
    QVERIFY(!w.state().running);
    QVERIFY(!w.state().displayOn);
    QVERIFY(!w.waiter.overran());
    if (quizzes > 0)
        QCOMPARE(ui.Label3->Caption(), QStringLiteral("Спектры газов H He Kr Xe"));
}

// Starts faster than frames, as a flood of clicks brings them: each nests a loop in the wait of
// the one running, but no deeper than the limit; there a start is handed to the running loop,
// which begins anew. Every frame and everything shown after each is what the loops would show
// nested all the way, and every start counts.
void TestDisplayLoop::loopBegunAnewShowsWhatANestedLoopShows_data()
{
    QTest::addColumn<QString>("flood");
    QTest::newRow("stops and starts") << QStringLiteral("stop start");
    QTest::newRow("quiz starts") << QStringLiteral("quiz");
    QTest::newRow("everything mixed") << QStringLiteral("mixed");
}

void TestDisplayLoop::loopBegunAnewShowsWhatANestedLoopShows()
{
    QFETCH(QString, flood);
    constexpr int Starts = 150;
    struct Run
    {
        std::vector<QString> shown; // at each wait, once its frame is painted; then at the end
        int deepest = 0;
        int waits = 0;
        size_t draws = 0;
    };
    auto run = [&flood](int depth) {
        TestWindow w;
        w.sp().maxNestedLoops = depth;
        MainControls &ui = w.ui();
        for (int i = 0; i < 2 * Starts; ++i)
            w.random.plan(float(i % 10) / 10.0f + 0.05f);
        Run r;
        auto note = [&] {
            r.shown.push_back(everythingShown(w));
            r.deepest = std::max(r.deepest, nestedLoops(w.sp()));
        };
        auto stopStart = [&ui] {
            ui.Command3->click();
            ui.Command3->click();
        };
        // Each wait's events, a start last: what a test runs after a start in the same wait
        // would come only once a nested loop had ended, where events would come during it.
        for (int i = 0; i < Starts; ++i) {
            w.waiter.plan([&, i] {
                note();
                const int button = 1 + (i * 7) % 11;
                if (flood == QLatin1String("stop start")) {
                    if (i % 3 == 0)
                        ui.Check[size_t(button)]->click();
                    stopStart();
                    return;
                }
                if (flood == QLatin1String("quiz")) {
                    if (i % 4 == 1)
                        ui.Check[size_t(button)]->click();
                    ui.Command1->click();
                    return;
                }
                switch (i % 6) {
                case 0:
                    stopStart();
                    break;
                case 1:
                    ui.Command1->click();
                    break;
                case 2:
                    ui.Check[size_t(button)]->click();
                    break;
                case 3:
                    ui.Command4->click();
                    ui.Command1->click();
                    break;
                case 4:
                    QTest::mouseClick(ui.Picture1, Qt::LeftButton, {}, QPoint(300, 40));
                    break;
                default:
                    ui.Command2->click();
                    ui.Command1->click();
                    break;
                }
            });
        }
        w.waiter.whenIdle([&] {
            note();
            ui.Command3->click(); // "Стоп", or a quiz's "Пуск"
        });
        press(w, {1, 3});
        if (flood == QLatin1String("quiz"))
            ui.Command1->click();
        else
            ui.Command3->click();
        r.shown.push_back(everythingShown(w));
        r.waits = w.waiter.waits();
        r.draws = w.random.seeds().size();
        if (w.waiter.overran())
            r.waits = -1;
        return r;
    };
    const Run nested = run(2 * Starts + 10); // every loop nests
    const Run limited = run(8);
    const Run begunAnew = run(1); // every start during a loop begins the running loop anew
    QVERIFY(nested.waits > 0);
    QVERIFY(nested.deepest > 20);
    QCOMPARE(limited.deepest, 8);
    QVERIFY(begunAnew.deepest <= 2);
    for (const Run *r : {&limited, &begunAnew}) {
        QCOMPARE(r->waits, nested.waits);
        QCOMPARE(r->draws, nested.draws);
        QCOMPARE(r->shown.size(), nested.shown.size());
        for (size_t i = 0; i < nested.shown.size(); ++i) {
            if (r->shown[i] != nested.shown[i]) {
                const QString text = QStringLiteral("differs at wait %1:\n  %2\nnested:\n  %3");
                QFAIL(qPrintable(text.arg(i).arg(r->shown[i], nested.shown[i])));
            }
        }
    }
}

void TestDisplayLoop::screenOnlyEverShowsCompleteFrames()
{
    // The strip's view takes the canvas only while events are dispatched, which the loop does
    // only in a frame's wait: the screen never shows a frame half drawn or erased.
    TestWindow w;
    forms::PictureBox *box = w.ui().Picture1;
    press(w, AllButtons);
    w.ui().HScroll1->setValue(10);
    const QImage all = frameOf(w, AllButtons, 10);
    const QImage withoutXenon = frameOf(w, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10);
    std::vector<QImage> expected = {all, all, withoutXenon, withoutXenon, all};
    std::vector<QString> faults;
    QImage shownBefore = picture();
    int frame = 0;
    auto check = [&] {
        const QImage &want = expected[size_t(frame)];
        if (box->shownImage() != shownBefore)
            faults.push_back(QStringLiteral("frame %1 shown before events").arg(frame + 1));
        QCoreApplication::processEvents();
        if (box->shownImage() != want || w.strip().canvas() != want)
            faults.push_back(QStringLiteral("frame %1 not shown complete").arg(frame + 1));
        shownBefore = box->shownImage().copy();
        if (frame == 1)
            w.ui().Check[11]->click();
        if (frame == 3)
            w.ui().Check[11]->click();
        ++frame;
    };
    for (int i = 0; i < 4; ++i)
        w.waiter.plan(check);
    w.waiter.plan([&] {
        check();
        w.ui().Command3->click();
    });
    w.ui().Command3->click();
    QCoreApplication::processEvents();
    QCOMPARE(faults, std::vector<QString> {});
    QCOMPARE(frame, 5);
    QVERIFY(box->shownImage() == all);
}

void TestDisplayLoop::sleepingDisplayWakesForEveryChange_data()
{
    QTest::addColumn<int>("event");
    QTest::newRow("an element button pressed") << int(Wake::Press);
    QTest::newRow("an element button released") << int(Wake::Release);
    QTest::newRow("the slit") << int(Wake::Slit);
    QTest::newRow("a probe on the strip") << int(Wake::Probe);
    QTest::newRow("a click that changes nothing, then a button") << int(Wake::NothingChanged);
    QTest::newRow("the colour window and back, then a button") << int(Wake::WindowSwitch);
    QTest::newRow("Стоп") << int(Wake::Stop);
    QTest::newRow("a quiz, which sleeps in turn, then Стоп") << int(Wake::Quiz);
    QTest::newRow("the close box") << int(Wake::CloseBox);
}

void TestDisplayLoop::sleepingDisplayWakesForEveryChange()
{
    // A display of hydrogen sleeps from its second frame on, which repeats the first from an
    // erased strip: from then on, until something changes, every frame would repeat it. Each
    // event planned after that is one the sleeping wait wakes for; the first that changes what a
    // frame shows ends the wait, and the frame right after it shows the change.
    QFETCH(int, event);
    TestWindow w;
    MainControls &ui = w.ui();
    forms::PictureBox *box = ui.Picture1;
    w.waiter.setSleeping(true);
    press(w, {1});
    const QImage hydrogen = frameOf(w, {1});
    w.waiter.plan([] {}); // frame 1, over the strip as it was: no sleep yet
    bool sleptInFrame2 = false;
    w.waiter.plan([&] { sleptInFrame2 = w.strip().canvas() == hydrogen; });

    QImage expected = hydrogen; // what the strip holds at the end
    int wakes = 1;
    int waits = 3; // the frame after the change records it and stops
    QString caption;
    QString expectedCaption;
    bool shownWhileAway = true;
    const QPoint onTheLine(box->width() / 2, 150);
    switch (Wake(event)) {
    case Wake::Press:
        w.waiter.plan([&] { ui.Check[2]->click(); });
        expected = frameOf(w, {1, 2});
        break;
    case Wake::Release:
        w.waiter.plan([&] { ui.Check[1]->click(); });
        expected = frameOf(w, {});
        break;
    case Wake::Slit:
        w.waiter.plan([&] { ui.HScroll1->setValue(10); });
        expected = frameOf(w, {1}, 10);
        expectedCaption = QStringLiteral("Ширина щели каллиматора  1 мм");
        break;
    case Wake::Probe:
        // Its report stays; its mark on the strip goes with the next frame's erase.
        w.waiter.plan([&] { QTest::mousePress(box, Qt::LeftButton, {}, onTheLine); });
        expectedCaption = QStringLiteral(" нм ");
        break;
    case Wake::NothingChanged:
        w.waiter.plan([&] { QTest::mouseClick(ui.Label4, Qt::LeftButton); });
        w.waiter.plan([&] { ui.Check[2]->click(); });
        expected = frameOf(w, {1, 2});
        wakes = 2;
        break;
    case Wake::WindowSwitch:
        w.waiter.plan([&] { QTest::mouseClick(ui.Label5, Qt::LeftButton); });
        w.waiter.plan([&] {
            QTest::mouseClick(w.form->form12(), Qt::LeftButton, {}, QPoint(3, 3));
            QCoreApplication::processEvents();
            shownWhileAway = box->shownImage() == hydrogen && !w.form->isHidden();
        });
        w.waiter.plan([&] { ui.Check[2]->click(); });
        expected = frameOf(w, {1, 2});
        wakes = 3;
        break;
    case Wake::Stop:
        w.waiter.plan([&] { ui.Command3->click(); });
        waits = 2;
        break;
    case Wake::Quiz:
        w.random.plan(0.0f); // mixture 1: H, He, Kr, Xe
        w.waiter.plan([&] { ui.Command1->click(); });
        w.waiter.plan([] {});                         // the quiz's first frame
        w.waiter.plan([&] { ui.Command3->click(); }); // in the quiz's sleep
        expected = frameOf(w, {1, 2, 9, 11}, 3, true);
        expectedCaption = QStringLiteral("Спектры газов H He Kr Xe");
        wakes = 2;
        waits = 3;
        break;
    case Wake::CloseBox:
        w.waiter.plan([&] { w.form->close(); });
        waits = 2;
        break;
    }
    QImage next;
    w.waiter.plan([&] {
        next = w.strip().canvas().copy();
        caption = ui.Label1->Caption() + ui.Label2->Caption() + ui.Label3->Caption();
        ui.Command3->click();
    });
    ui.Command3->click();

    QVERIFY(sleptInFrame2);
    QCOMPARE(w.waiter.sleeps(), Wake(event) == Wake::Quiz ? 2 : 1);
    QCOMPARE(w.waiter.wakes(), wakes);
    QCOMPARE(w.waiter.waits(), waits);
    QVERIFY(!w.waiter.sleptOut());
    QVERIFY(!w.waiter.overran());
    QVERIFY(!w.state().running);
    QVERIFY(shownWhileAway);
    if (waits == 3 && Wake(event) != Wake::Quiz) {
        QVERIFY2(next == expected, "the frame after the change shows it");
        QVERIFY2(caption.contains(expectedCaption), qPrintable(caption));
    } else {
        QVERIFY(next.isNull()); // the loop ended: no frame after
        QVERIFY(ui.Label3->Caption().contains(expectedCaption));
    }
    QVERIFY(w.strip().canvas() == expected);
}

void TestDisplayLoop::sleepingQuizPaintsEachChoiceOnce()
{
    // A quiz frame that has nothing to paint would only draw the ruler over itself: the quiz
    // sleeps after its first frame, a choice wakes it, the next frame paints the choice's lines
    // over the mixture and releases the button, and the quiz sleeps again.
    TestWindow w;
    MainControls &ui = w.ui();
    w.waiter.setSleeping(true);
    w.random.plan(0.0f); // mixture 1: H, He, Kr, Xe
    ReferenceStrip reference(w.strip());
    const QImage mixture = reference.paint({1, 2, 9, 11}, 3, true).image();
    const QImage withSodium = reference.paint({3}, 3, true).image();
    bool mixtureFirst = false;
    bool sodiumNext = false;
    int sodiumAfterFrame2 = -1;
    w.waiter.plan([&] { mixtureFirst = w.strip().canvas() == mixture; });
    w.waiter.plan([&] { ui.Check[3]->click(); }); // in the first sleep: Na
    w.waiter.plan([&] {
        sodiumNext = w.strip().canvas() == withSodium;
        sodiumAfterFrame2 = ui.Check[3]->Value();
    });
    w.waiter.plan([&] { ui.Command3->click(); }); // in the second sleep
    ui.Command1->click();

    QVERIFY(mixtureFirst);
    QVERIFY2(sodiumNext, "the choice is painted in the frame after it");
    QCOMPARE(sodiumAfterFrame2, 0);
    QCOMPARE(w.waiter.waits(), 2);
    QCOMPARE(w.waiter.sleeps(), 2);
    QCOMPARE(w.waiter.wakes(), 2);
    QVERIFY(!w.waiter.sleptOut());
    QVERIFY(w.strip().canvas() == withSodium);
}

void TestDisplayLoop::qtWaiterWaitsDispatchesAndSleeps()
{
    forms::QtFrameWaiter waiter;

    // At least the time asked for, with a posted event and a due timer dispatched meanwhile.
    bool timerRan = false;
    bool eventRan = false;
    QObject receiver;
    QTimer::singleShot(1, &receiver, [&] { timerRan = true; });
    const auto markRan = [&] { eventRan = true; };
    QMetaObject::invokeMethod(&receiver, markRan, Qt::QueuedConnection);
    QElapsedTimer clock;
    clock.start();
    waiter.wait(5ms);
    const qint64 waited = clock.nsecsElapsed();
    QVERIFY2(waited >= 5'000'000, qPrintable(QString::number(waited)));
    // Only a gross fault, such as 5 ms taken for 5 s, trips this: not a loaded machine.
    QVERIFY2(waited < 2'500'000'000, qPrintable(QString::number(waited)));
    QVERIFY(timerRan);
    QVERIFY(eventRan);

    // A handler that waits in turn (a loop nested in a wait) ends, and so does the outer wait.
    bool innerDone = false;
    QTimer::singleShot(0, &receiver, [&] {
        waiter.wait(5ms);
        innerDone = true;
    });
    clock.restart();
    waiter.wait(2ms);
    QVERIFY(innerDone);
    QVERIFY(clock.elapsed() >= 5);

    // 200 ms of frame waits cost the thread little CPU time: it sleeps, it does not spin.
    const double cpuBefore = threadCpuSeconds();
    clock.restart();
    int waits = 0;
    while (clock.elapsed() < 200) {
        waiter.wait(5ms);
        ++waits;
    }
    const double wall = double(clock.nsecsElapsed()) / 1e9;
    const double cpu = threadCpuSeconds() - cpuBefore;
    qInfo("%d waits in %.0f ms used %.1f ms of CPU time", waits, wall * 1000, cpu * 1000);
    QVERIFY(waits <= 41);
    QVERIFY2(cpu < 0.5 * wall, qPrintable(QStringLiteral("%1 s of %2 s").arg(cpu).arg(wall)));
}

void TestDisplayLoop::qtWaiterSleepsUntilAnEventEndsIdleness_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("a posted event") << QStringLiteral("posted");
    QTest::newRow("a timer") << QStringLiteral("timer");
    QTest::newRow("a socket, as a signal reaches the program") << QStringLiteral("socket");
}

void TestDisplayLoop::qtWaiterSleepsUntilAnEventEndsIdleness()
{
    // The real waiter past its 5 ms: asleep while idle, through an event that changes nothing,
    // until one that ends the idleness. The thread wakes for the events only, not every 5 ms.
    // What the change posts, down to the lowest priority, is dispatched before the wait ends.
    QFETCH(QString, source);
    forms::QtFrameWaiter waiter;
    QObject context;
    LowPriorityCheck check;
    bool changed = false;
    const auto change = [&] {
        changed = true;
        check.post();
    };
    int asked = 0;
    const forms::FrameWaiter::Idle idle = [&] {
        ++asked;
        return !changed;
    };
    QTimer::singleShot(20, &context, [] {}); // an event that changes nothing

#ifdef Q_OS_UNIX
    int sockets[2] = {-1, -1};
#endif
    std::unique_ptr<QSocketNotifier> notifier;
    std::thread writer;
    constexpr int ChangeAfterMs = 150;
    if (source == QLatin1String("posted")) {
        // Posted from another thread, as the accessibility bus's thread posts its calls.
        writer = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ChangeAfterMs));
            const auto changeNow = [&] { change(); };
            QMetaObject::invokeMethod(&context, changeNow, Qt::QueuedConnection);
        });
    } else if (source == QLatin1String("timer")) {
        QTimer::singleShot(ChangeAfterMs, &context, change);
    } else {
#ifdef Q_OS_UNIX
        QVERIFY(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) == 0);
        notifier = std::make_unique<QSocketNotifier>(sockets[0], QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, &context, [&] {
            char byte = 0;
            if (::read(sockets[0], &byte, 1) == 1)
                change();
        });
        writer = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ChangeAfterMs));
            const char byte = 1;
            [[maybe_unused]] const ssize_t written = ::write(sockets[1], &byte, 1);
        });
#else
        QSKIP("Signals reach the program through a socket on Unix only");
#endif
    }
    QElapsedTimer clock;
    clock.start();
    const long switchesBefore = voluntarySwitches();
    waiter.waitWhileIdle(5ms, idle);
    const long switches = voluntarySwitches() - switchesBefore;
    const qint64 waited = clock.elapsed();
    const int checkedBeforeTheEnd = check.delivered;
    if (writer.joinable())
        writer.join();
    notifier.reset();
#ifdef Q_OS_UNIX
    for (int fd : sockets) {
        if (fd >= 0)
            ::close(fd);
    }
#endif
    qInfo("woken after %lld ms, idleness asked %d times, %ld sleeps", waited, asked, switches);
    QVERIFY2(changed, "the wait ended before the change");
    QCOMPARE(checkedBeforeTheEnd, 2);
    QVERIFY(waited >= ChangeAfterMs - 5);
    QVERIFY(waited < 10000);
    // Waking every 5 ms would ask 30 times and sleep 30 times in 150 ms.
    QVERIFY2(asked <= 10, qPrintable(QString::number(asked)));
    QVERIFY2(switches <= 12, qPrintable(QString::number(switches)));

    // Not idle once its time is up: the wait is an ordinary one.
    clock.restart();
    waiter.waitWhileIdle(5ms, [] { return false; });
    QVERIFY(clock.nsecsElapsed() >= 5'000'000);
}

void TestDisplayLoop::systemClockGivesLocalSecondsSinceMidnight()
{
    const forms::SystemClock clock;
    for (int i = 0; i < 3; ++i) {
        const double expected = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
        const double timer = clock.Timer();
        double difference = std::abs(timer - expected);
        difference = std::min(difference, 86400 - difference); // just across midnight
        QVERIFY2(difference < 0.5, qPrintable(QStringLiteral("%1 %2").arg(timer).arg(expected)));
        QVERIFY(timer >= 0 && timer < 86400);
    }
}

void TestDisplayLoop::runningDisplayShowsCompleteFramesInRealTime()
{
    // The real window with the real waiter: grabs of the strip (its paint, as the screen gets
    // it) taken by a timer during a display with every button pressed are all complete frames.
    initTestApplication();
    Form5 form;
    Spectroscope &sp = form.spectroscope();
    for (int i = 1; i <= 11; ++i)
        sp.ui.Check[size_t(i)]->setValue(1);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // The complete frames of this display: all eleven sets, or all but xenon, which a timer
    // releases and presses again every 20 ms.
    auto completeFrame = [&](bool xenon) {
        forms::Surface reference(pictures::strip());
        reference.Scale(378, -200, 770, 200);
        reference.setFont(sp.strip().font());
        reference.setForeColor(sp.strip().ForeColor());
        SpectroscopeState state;
        state.slitWidth = 3;
        for (const LineSet &set : lineCatalogue()) {
            if (set.button == 11 && !xenon)
                continue;
            loadLineSet(state, set);
            Показ1(reference, state);
        }
        Шкала(reference);
        return reference.canvas().copy();
    };
    const QImage all = completeFrame(true);
    const QImage withoutXenon = completeFrame(false);

    int samples = 0;
    int incomplete = 0;
    int withXenonSeen = 0;
    QTimer sampler;
    sampler.setTimerType(Qt::PreciseTimer);
    QObject::connect(&sampler, &QTimer::timeout, &form, [&] {
        const QImage grabbed
            = sp.ui.Picture1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage inside = grabbed.copy(
            QRect(QPoint(forms::PictureBox::Border, forms::PictureBox::Border), all.size()));
        ++samples;
        withXenonSeen += inside == all;
        incomplete += inside != all && inside != withoutXenon;
    });
    QTimer toggler;
    QObject::connect(&toggler, &QTimer::timeout, &form, [&] { sp.ui.Check[11]->click(); });
    // The display ends once 20 grabs have seen both kinds of frame (about 300 ms; a loaded
    // machine or a sanitizer takes longer, so it is counted, not timed), or after 60 s at most.
    bool ending = false;
    auto end = [&] {
        if (ending)
            return;
        ending = true;
        toggler.stop();
        if (sp.ui.Check[11]->Value() == 0)
            sp.ui.Check[11]->click();
        QTimer::singleShot(30, &form, [&] { sp.ui.Command3->click(); });
    };
    QObject::connect(&sampler, &QTimer::timeout, &form, [&] {
        if (samples >= 20 && withXenonSeen > 0 && withXenonSeen < samples)
            end();
    });
    QTimer::singleShot(60000, &form, end);
    // The first sample comes after the first frame has been painted and its wait has begun.
    QTimer::singleShot(0, &form, [&] {
        sampler.start(3);
        toggler.start(20);
    });
    sp.ui.Command3->click(); // returns when the stop above has ended the display
    sampler.stop();
    qInfo("%d grabs during the display, %d incomplete", samples, incomplete);
    QVERIFY(samples >= 20);
    QCOMPARE(incomplete, 0);
    QVERIFY(withXenonSeen > 0 && withXenonSeen < samples);
    QVERIFY(sp.strip().canvas() == all);
}

QTEST_MAIN(TestDisplayLoop)
#include "tst_displayloop.moc"
