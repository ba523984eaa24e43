// A random storm of mouse and window events through the real widgets of both windows, nesting
// displays and quizzes, with the invariants that must hold after every single step.
// The seed is fixed for CI; STORM_SEED picks another, STORM_STEPS the length.

#include "support/testwindow.h"

#include "colourmix/form12.h"
#include "forms/colourbox.h"
#include "forms/commandbutton.h"
#include "forms/frame.h"
#include "forms/imagebox.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/scrollbar.h"
#include "forms/seams.h"
#include "forms/surface.h"
#include "forms/togglebutton.h"
#include "spectroscope/displayloop.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>
#include <random>

namespace {

const QString Hint = QStringLiteral(
    "Выберите цвет линий, которые Вы видите в спектре излучения газа\\. Выберите химический "
    "элемент\\. Нажмите 'Пуск'\\. Увидев линии излучения газа, нажмите 'Стоп'\\. "
    "(Сравните, сделайте вывод, сделайте копию экрана через Paint\\. Сохраните в своей папке\\. )?"
    "Нажмите 'Очистка'");
const QString Colours
    = QStringLiteral("( красный| оранжевый| жёлтый| зелёный| голубой| синий| фиолетовый)");
const QString Symbols = QStringLiteral("( (H|He|Na|Ne|Hg|Ar|Ca|Mg|Kr|Xe))*");
const QString Mixtures = QStringLiteral(
    "(H He Kr Xe|Na Hg Kr|H Ar Ca|Hg Ca Mg|Na Ca Kr|H Hg Ar|Na Kr|H He Na Hg Ca Mg|H He Na Hg Mg|"
    "Na Ar Kr| H \\+ He \\+ Na)");

QRegularExpression whole(const QString &pattern)
{
    return QRegularExpression(QStringLiteral("\\A(") + pattern + QStringLiteral(")\\z"));
}

struct LabelForm
{
    const char *name;
    QRegularExpression form;
};

const std::vector<LabelForm> &mainLabelForms()
{
    static const std::vector<LabelForm> forms = {
        {"Label1",
            whole(Hint + QStringLiteral("|Выберите кнопку 'Нажми', затем .*нажмите 'Очистить'|")
                + Hint + QStringLiteral("      \\d{3} нм    \\.\\d{1,3} мкм\\.  Цвет ") + Colours)},
        {"Label2", whole(QStringLiteral("Ширина щели каллиматора  (\\.\\d|1) мм"))},
        {"Label3",
            whole(QStringLiteral("Спектр  поглощения|<= Спектр  поглощения|| H He Na|"
                                 "cd1= \\d n= \\d+|Спектры газов ")
                + Mixtures)},
        {"Label4",
            whole(QStringLiteral("Спектр излучения|<= Спектр  излучения||Ещё!|"
                                 "Нажмите 'Очистить' и Сравните с Вашим выбором ")
                + Symbols)},
        {"Label5", whole(QStringLiteral("Спектры излучения и поглощения газов"))},
        {"Label6", whole(QStringLiteral("Label6||Выбранная длина волны = 0\\.\\d{1,3} мкм"))},
    };
    return forms;
}

const std::vector<LabelForm> &colourLabelForms()
{
    static const std::vector<LabelForm> forms = {
        {"Label1", whole(QStringLiteral("Label1|| \\d+ -1-й {8,9}длина волны  \\d{3} нм"))},
        {"Label2", whole(QStringLiteral("Label2|| \\d+ -2-й {9}длина волны  \\d{3} нм"))},
        {"Label3", whole(QStringLiteral("Label3||Смесь  \\d+"))},
    };
    return forms;
}

// What a guard records after every step: the strips' canvases (as hashes) and every caption of
// both windows.
struct Snapshot
{
    size_t strip = 0;
    size_t colourStrip = 0;
    QStringList captions;
};

// A hash of a canvas, worked out again only when the canvas was written since the last one.
class CanvasHash
{
public:
    size_t of(const QImage &canvas)
    {
        if (canvas.cacheKey() != m_key) {
            m_key = canvas.cacheKey();
            m_hash = qHashBits(canvas.constBits(), size_t(canvas.sizeInBytes()));
        }
        return m_hash;
    }

private:
    qint64 m_key = 0;
    size_t m_hash = 0;
};

class Storm
{
public:
    Storm(TestWindow &window, unsigned seed, int steps)
        : m_w(window)
        , m_rng(seed)
        , m_stepsLeft(steps)
    {
    }

    // One random action, then the invariants. Actions that start a display loop return only
    // when it ends; the loop's waits run further steps nested inside it.
    void step()
    {
        if (m_failed)
            return;
        if (m_stepsLeft <= 0) {
            stopAllLoops(m_w.sp()); // unwinds every loop, innermost first
            return;
        }
        --m_stepsLeft;
        ++m_events;
        // Every 2000 events, 1000 events of starting displays and quizzes and never stopping
        // them, so that the nesting goes all the way down.
        m_diving = m_events % 2000 >= 1000;
        ++m_depth;
        m_maxDepth = std::max(m_maxDepth, m_depth);
        const int event = m_events;
        QString what;
        if (!m_w.form->isHidden())
            what = mainWindowAction();
        else if (m_w.form->form12() && !m_w.form->form12()->isHidden())
            what = colourWindowAction();
        check();
        if (m_afterStep)
            m_afterStep(event, what);
        --m_depth;
    }

    // Called after every step with the step's number (counted as the steps begin; a step that
    // starts a display ends after the steps nested in it) and what it did.
    void setAfterStep(std::function<void(int, const QString &)> observer)
    {
        m_afterStep = std::move(observer);
    }

    void stepsInWait()
    {
        const int count = pick(0, 3);
        for (int i = 0; i < count; ++i)
            step();
    }

    int events() const { return m_events; }
    int maxDepth() const { return m_maxDepth; }
    int depth() const { return m_depth; }
    bool failed() const { return m_failed; }
    const QString &failure() const { return m_failure; }
    void finish() { m_stepsLeft = 0; }
    bool finished() const { return m_stepsLeft <= 0; } // a failure finishes the storm too

    static constexpr int MaxDepth = 50;

private:
    int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_rng); }

    Qt::MouseButton anyButton()
    {
        static const Qt::MouseButton buttons[]
            = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        return buttons[pick(0, 2)];
    }

    QPoint anywhereIn(const QWidget *w)
    {
        return QPoint(pick(0, std::max(0, w->width() - 1)), pick(0, std::max(0, w->height() - 1)));
    }

    static QString at(const char *what, const QPoint &p, Qt::MouseButton button = Qt::LeftButton)
    {
        return QStringLiteral("%1 at (%2, %3) with button %4")
            .arg(QLatin1String(what))
            .arg(p.x())
            .arg(p.y())
            .arg(int(button));
    }

    // Each action says what it did, for a guard's failure.
    QString mainWindowAction()
    {
        MainControls &ui = m_w.ui();
        const bool mayNest = m_depth < MaxDepth;
        if (m_diving && mayNest && pick(0, 2) == 0) {
            if (m_w.state().displayOn || pick(0, 1)) {
                QTest::mouseClick(ui.Command1, Qt::LeftButton);
                return QStringLiteral("click Command1");
            }
            QTest::mouseClick(ui.Command3, Qt::LeftButton);
            return QStringLiteral("click Command3");
        }
        switch (pick(0, 15)) {
        case 0:
        case 1:
        case 2: {
            const int i = pick(1, 11);
            QTest::mouseClick(ui.Check[i], Qt::LeftButton);
            return QStringLiteral("click Check%1").arg(i);
        }
        case 3:
            // "Пуск" starts a loop; "Стоп" (or a quiz's "Пуск") returns at once.
            if (m_w.state().displayOn ? !m_diving : mayNest) {
                QTest::mouseClick(ui.Command3, Qt::LeftButton);
                return QStringLiteral("click Command3");
            }
            break;
        case 4:
            if (mayNest) {
                QTest::mouseClick(ui.Command1, Qt::LeftButton);
                return QStringLiteral("click Command1");
            }
            break;
        case 5:
            if (!m_diving) {
                QTest::mouseClick(ui.Command2, Qt::LeftButton);
                return QStringLiteral("click Command2");
            }
            break;
        case 6:
            if (!ui.Command4->isHidden()) {
                QTest::mouseClick(ui.Command4, Qt::LeftButton);
                return QStringLiteral("click Command4");
            }
            break;
        case 7:
        case 8: {
            QWidget *strip = ui.Picture1;
            const QPoint p = anywhereIn(strip);
            const Qt::MouseButton button = anyButton();
            QTest::mousePress(strip, button, {}, p);
            QTest::mouseRelease(strip, button, {}, p);
            return at("press Picture1", p, button);
        }
        case 9: {
            QWidget *bar = ui.HScroll1;
            const QPoint p = anywhereIn(bar);
            QTest::mouseClick(bar, Qt::LeftButton, {}, p);
            return at("click HScroll1", p);
        }
        case 10: {
            QWidget *image = pick(0, 1) ? ui.Image1 : pick(0, 1) ? ui.Image2 : ui.Image3;
            QTest::mouseClick(image, Qt::LeftButton);
            return QStringLiteral("click ") + image->objectName();
        }
        case 11: {
            QWidget *frame = ui.Frame1;
            if (frame->isHidden())
                break;
            const Qt::MouseButton button = anyButton();
            QTest::mousePress(frame, button, {}, anywhereIn(frame));
            QTest::mouseMove(frame, anywhereIn(frame));
            QTest::mouseRelease(
                frame, pick(0, 1) ? button : Qt::RightButton, {}, anywhereIn(frame));
            return QStringLiteral("drag Frame1");
        }
        case 12:
            return resizeMainWindow();
        case 13:
            if (pick(0, 3) == 0) {
                QTest::mouseClick(ui.Label5, Qt::LeftButton);
                return QStringLiteral("click Label5");
            }
            break;
        case 14: {
            const QPoint p = anywhereIn(m_w.form.get());
            QTest::mouseClick(m_w.form.get(), Qt::LeftButton, {}, p);
            return at("click Form5", p);
        }
        case 15: {
            // In the order in which the call of old drew them, so that a seed gives the same storm.
            const Qt::MouseButton button = anyButton();
            QWidget *label = pick(0, 1) ? ui.Label1 : ui.Label4;
            QTest::mouseClick(label, button);
            return QStringLiteral("click %1 with button %2")
                .arg(label->objectName())
                .arg(int(button));
        }
        }
        return QStringLiteral("no event");
    }

    QString resizeMainWindow()
    {
        Form5 &form = *m_w.form;
        switch (pick(0, 3)) {
        case 0:
            form.setWindowState(Qt::WindowMinimized);
            return QStringLiteral("minimise Form5");
        case 1:
            form.setWindowState(Qt::WindowNoState);
            return QStringLiteral("restore Form5");
        case 2:
            form.resize(pick(200, 1600), pick(1, 120));
            break;
        default:
            form.resize(pick(600, 1600), pick(400, 3000));
            break;
        }
        return QStringLiteral("resize Form5 to %1 x %2").arg(form.width()).arg(form.height());
    }

    QString colourWindowAction()
    {
        Form12 &form = *m_w.form->form12();
        switch (pick(0, 6)) {
        case 0:
        case 1:
        case 2: {
            const QPoint p = anywhereIn(form.colourMix().ui.Picture1);
            const Qt::MouseButton button = anyButton();
            QTest::mousePress(form.colourMix().ui.Picture1, button, {}, p);
            QTest::mouseRelease(form.colourMix().ui.Picture1, button, {}, p);
            return at("press Form12.Picture1", p, button);
        }
        case 3:
            QTest::mouseClick(form.colourMix().ui.Command1, Qt::LeftButton);
            return QStringLiteral("click Form12.Command1");
        case 4: {
            const ColourMixControls &ui = form.colourMix().ui;
            QWidget *target = pick(0, 1) ? static_cast<QWidget *>(ui.Label3) : ui.Picture2;
            QTest::mouseClick(target, Qt::LeftButton);
            return QStringLiteral("click Form12.") + target->objectName();
        }
        case 5:
            if (pick(0, 2) == 0) {
                form.close(); // the close box: back to the main window
                return QStringLiteral("close Form12");
            }
            form.resize(pick(100, 1400), pick(0, 900));
            return QStringLiteral("resize Form12 to %1 x %2").arg(form.width()).arg(form.height());
        case 6:
            if (pick(0, 2) == 0) {
                const QPoint p(form.width() - 3, form.height() - 3);
                QTest::mouseClick(&form, Qt::LeftButton, {}, p);
                return at("click Form12", p);
            }
            break;
        }
        return QStringLiteral("no event");
    }

    void fail(const QString &what)
    {
        if (!m_failed) {
            m_failed = true;
            m_failure = QStringLiteral("after %1 events: %2").arg(m_events).arg(what);
            m_stepsLeft = 0;
        }
    }

    void check()
    {
        const SpectroscopeState &s = m_w.state();
        const MainControls &ui = m_w.ui();
        if (s.slitWidth < 1 || s.slitWidth > 10)
            fail(QStringLiteral("slitWidth %1").arg(s.slitWidth));
        if (s.lineCount > 25)
            fail(QStringLiteral("lineCount %1").arg(s.lineCount));
        const QString caption = ui.Command3->text();
        const bool idle = !s.running && !s.displayOn && caption == QStringLiteral("Пуск");
        const bool displaying
            = s.running && s.displayOn && !s.quizMode && caption == QStringLiteral("Стоп");
        const bool quiz
            = s.running && s.displayOn && s.quizMode && caption == QStringLiteral("Пуск");
        if (!idle && !displaying && !quiz) {
            const QString state
                = QStringLiteral("run state running=%1 displayOn=%2 quizMode=%3 caption %4")
                      .arg(s.running)
                      .arg(s.displayOn)
                      .arg(s.quizMode)
                      .arg(caption);
            fail(state);
        }
        for (const LabelForm &f : mainLabelForms()) {
            const QString text = static_cast<forms::Label *>(m_w.form->control(f.name))->Caption();
            if (!f.form.match(text).hasMatch())
                fail(QStringLiteral("%1 reads \"%2\"").arg(QLatin1String(f.name), text));
        }
        if (m_w.strip().size() != QSize(755, 183) || ui.Picture1->size() != QSize(759, 187))
            fail(QStringLiteral("the strip changed its size"));
        if (Form12 *form12 = m_w.form->form12()) {
            for (const LabelForm &f : colourLabelForms()) {
                // findChild wants a class that declares Q_OBJECT; forms::Label is a plain QLabel.
                const auto *label
                    = static_cast<forms::Label *>(form12->findChild<QLabel *>(f.name));
                const QString text = label->Caption();
                if (!f.form.match(text).hasMatch())
                    fail(QStringLiteral("Form12 %1 reads \"%2\"").arg(QLatin1String(f.name), text));
            }
            if (form12->colourMix().strip().size() != QSize(757, 141))
                fail(QStringLiteral("the colour strip changed its size"));
            const int pick = form12->colourMix().state.pickIndex;
            if (pick < 0 || pick > 2)
                fail(QStringLiteral("pickIndex %1").arg(pick));
        }
    }

    TestWindow &m_w;
    std::mt19937 m_rng;
    int m_stepsLeft;
    int m_events = 0;
    int m_depth = 0;
    int m_maxDepth = 0;
    bool m_diving = false;
    bool m_failed = false;
    QString m_failure;
    std::function<void(int, const QString &)> m_afterStep;
};

unsigned stormSeed()
{
    bool ok = false;
    const unsigned seed = qEnvironmentVariable("STORM_SEED").toUInt(&ok);
    return ok ? seed : 20261222u;
}

int stormSteps(int fallback)
{
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("STORM_STEPS", &ok);
    return ok ? steps : fallback;
}

// Runs the scripted storm to its end on a shown window, then stops whatever is left.
void runScripted(TestWindow &w, Storm &storm, int steps)
{
    w.waiter.setLimit(100000000);
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    w.waiter.whenIdle([&storm] { storm.stepsInWait(); });
    while (!storm.finished() && storm.events() < steps)
        storm.step();
    storm.finish();
    storm.step(); // stops whatever is left
}

// Every caption of a window, in the order of its object tree, each named by its control.
void appendCaptions(QStringList &captions, const QWidget &window)
{
    for (const QObject *child : window.findChildren<QObject *>()) {
        QString text;
        if (auto *label = qobject_cast<const QLabel *>(child))
            text = label->text();
        else if (auto *button = qobject_cast<const QAbstractButton *>(child))
            text = button->text();
        else if (auto *frame = qobject_cast<const QGroupBox *>(child))
            text = frame->title();
        else
            continue;
        captions << window.objectName() + QLatin1Char('.') + child->objectName()
                + QStringLiteral(" \"") + text + QLatin1Char('"');
    }
}

Snapshot snapshotOf(TestWindow &w, CanvasHash &strip, CanvasHash &colourStrip)
{
    Snapshot shot;
    shot.strip = strip.of(w.strip().canvas());
    appendCaptions(shot.captions, *w.form);
    if (Form12 *form12 = w.form->form12()) {
        shot.colourStrip = colourStrip.of(form12->colourMix().strip().canvas());
        appendCaptions(shot.captions, *form12);
    }
    return shot;
}

// The first difference between two snapshots, or an empty text.
QString differenceOf(const Snapshot &painted, const Snapshot &skipped)
{
    if (skipped.strip != painted.strip)
        return QStringLiteral("the strip's canvas differs");
    if (skipped.colourStrip != painted.colourStrip)
        return QStringLiteral("the colour window's strip differs");
    for (int i = 0; i < std::max(painted.captions.size(), skipped.captions.size()); ++i) {
        const QString want = painted.captions.value(i, QStringLiteral("(none)"));
        const QString got = skipped.captions.value(i, QStringLiteral("(none)"));
        if (want != got)
            return QStringLiteral("%1 where every frame painted shows %2").arg(got, want);
    }
    return {};
}

} // namespace

class StormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestApplication(); }

    void scriptedStormKeepsEveryInvariant()
    {
        const unsigned seed = stormSeed();
        TestWindow w;
        Storm storm(w, seed, stormSteps(30000));
        QElapsedTimer clock;
        clock.start();
        runScripted(w, storm, stormSteps(30000));
        qInfo("seed %u: %d events, nesting depth %d, %d frames, %lld ms", seed, storm.events(),
            storm.maxDepth(), w.waiter.waits(), qint64(clock.elapsed()));
        QVERIFY2(
            !storm.failed(), qPrintable(QStringLiteral("seed %1: ").arg(seed) + storm.failure()));
        QVERIFY(!w.waiter.overran());
        QCOMPARE(storm.depth(), 0);
        QVERIFY(!w.state().running);
        QCOMPARE(storm.maxDepth(), Storm::MaxDepth);
    }

    // The display loop leaves out frames that would repaint what their erase removed. The same
    // storm, once with every frame painted and once with frames left out, must show the same
    // strips and captions after every step: a frame left out that would have changed something
    // (an input the memo forgot) fails here, named by its step and event. Frames are left out as
    // the program leaves them: while the next would repeat the picture, the loop sleeps, and the
    // steps of the waits that the painted run spends in those frames all come in one sleep.
    void skippedFramesShowWhatPaintedFramesShow()
    {
        const unsigned seed = stormSeed();
        // The storm's first third: five dives, and every frame painted costs what the memo saves
        // (under the sanitizers, most of the test's time).
        const int steps = stormSteps(10000);
        std::vector<Snapshot> painted;
        std::vector<QString> events;
        int paintedFrames = 0;
        {
            TestWindow w;
            w.sp().skipUnchangedFrames = false;
            Storm storm(w, seed, steps);
            CanvasHash strip, colourStrip;
            storm.setAfterStep([&](int, const QString &what) {
                painted.push_back(snapshotOf(w, strip, colourStrip));
                events.push_back(what);
            });
            runScripted(w, storm, steps);
            QVERIFY2(!storm.failed(), qPrintable(storm.failure()));
            paintedFrames = w.waiter.waits();
        }
        TestWindow w;
        w.waiter.setSleeping(true);
        Storm storm(w, seed, steps);
        CanvasHash strip, colourStrip;
        size_t index = 0;
        QString failure;
        storm.setAfterStep([&](int step, const QString &what) {
            if (!failure.isEmpty())
                return;
            if (index >= painted.size() || events[index] != what) {
                failure = QStringLiteral("step %1 (%2): the storm went another way than with "
                                         "every frame painted")
                              .arg(step)
                              .arg(what);
            } else {
                const QString difference
                    = differenceOf(painted[index], snapshotOf(w, strip, colourStrip));
                if (!difference.isEmpty())
                    failure = QStringLiteral("step %1 (%2): %3").arg(step).arg(what, difference);
            }
            ++index;
            if (!failure.isEmpty())
                storm.finish();
        });
        runScripted(w, storm, steps);
        QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("seed %1, ").arg(seed) + failure));
        QVERIFY2(!storm.failed(), qPrintable(storm.failure()));
        QCOMPARE(index, painted.size());
        qInfo("seed %u: %d frames painted anew; frames left out, %d waits, %d of them slept, "
              "%d wakes",
            seed, paintedFrames, w.waiter.waits(), w.waiter.sleeps(), w.waiter.wakes());
        // Each wait of the painted run ran its steps in a wait, or in a wake of a sleep, here.
        QCOMPARE(w.waiter.waits() + w.waiter.wakes(), paintedFrames);
        QVERIFY(w.waiter.sleeps() > 0);
        QVERIFY(!w.waiter.sleptOut());
    }

    void realTimeStormEndsCleanly()
    {
        const unsigned seed = stormSeed() + 1;
        forms::QtFrameWaiter realWaiter;
        TestWindow w;
        w.sp().waiter = &realWaiter;
        w.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        Storm storm(w, seed, 1000000);
        QElapsedTimer elapsed;
        elapsed.start();
        // A fresh single-shot timer for every step: Qt never re-enters a repeating timer whose
        // slot is still running, and a step that starts a display does not return for a while.
        QObject context;
        bool pulsing = true;
        std::function<void()> pulse = [&] {
            if (!pulsing)
                return;
            QTimer::singleShot(1, &context, pulse);
            // At least 2 s and 100 events: a loaded machine or a sanitizer takes longer.
            if (elapsed.elapsed() > 2000 && storm.events() > 100)
                storm.finish();
            storm.step();
        };
        QTimer::singleShot(1, &context, pulse);
        QTRY_VERIFY_WITH_TIMEOUT(storm.finished() && storm.depth() == 0, 60000);
        pulsing = false;
        storm.finish();
        storm.step();
        qInfo("real time, seed %u: %d events, nesting depth %d", seed, storm.events(),
            storm.maxDepth());
        QVERIFY2(
            !storm.failed(), qPrintable(QStringLiteral("seed %1: ").arg(seed) + storm.failure()));
        QCOMPARE(storm.depth(), 0);
        QVERIFY(!w.state().running);
        QVERIFY(storm.events() > 100);
    }
};

QTEST_MAIN(StormTest)
#include "tst_storm.moc"
