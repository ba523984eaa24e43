// A random storm of mouse and window events through the real widgets of both windows, nesting
// displays and quizzes, with the invariants that must hold after every single step.
// The seed is fixed for CI; STORM_SEED picks another, STORM_STEPS the length.

#include "support/testwindow.h"

#include "colourmix/form12.h"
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

#include <QElapsedTimer>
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
        if (!m_w.form->isHidden())
            mainWindowAction();
        else if (m_w.form->form12() && !m_w.form->form12()->isHidden())
            colourWindowAction();
        check();
        --m_depth;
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

    void mainWindowAction()
    {
        MainControls &ui = m_w.ui();
        const bool mayNest = m_depth < MaxDepth;
        if (m_diving && mayNest && pick(0, 2) == 0) {
            if (m_w.state().displayOn || pick(0, 1))
                QTest::mouseClick(ui.Command1, Qt::LeftButton);
            else
                QTest::mouseClick(ui.Command3, Qt::LeftButton);
            return;
        }
        switch (pick(0, 15)) {
        case 0:
        case 1:
        case 2:
            QTest::mouseClick(ui.Check[pick(1, 11)], Qt::LeftButton);
            break;
        case 3:
            // "Пуск" starts a loop; "Стоп" (or a quiz's "Пуск") returns at once.
            if (m_w.state().displayOn ? !m_diving : mayNest)
                QTest::mouseClick(ui.Command3, Qt::LeftButton);
            break;
        case 4:
            if (mayNest)
                QTest::mouseClick(ui.Command1, Qt::LeftButton);
            break;
        case 5:
            if (!m_diving)
                QTest::mouseClick(ui.Command2, Qt::LeftButton);
            break;
        case 6:
            if (!ui.Command4->isHidden())
                QTest::mouseClick(ui.Command4, Qt::LeftButton);
            break;
        case 7:
        case 8: {
            QWidget *strip = ui.Picture1;
            const QPoint at = anywhereIn(strip);
            const Qt::MouseButton button = anyButton();
            QTest::mousePress(strip, button, {}, at);
            QTest::mouseRelease(strip, button, {}, at);
            break;
        }
        case 9: {
            QWidget *bar = ui.HScroll1;
            QTest::mouseClick(bar, Qt::LeftButton, {}, anywhereIn(bar));
            break;
        }
        case 10:
            if (pick(0, 1))
                QTest::mouseClick(ui.Image1, Qt::LeftButton);
            else
                QTest::mouseClick(pick(0, 1) ? ui.Image2 : ui.Image3, Qt::LeftButton);
            break;
        case 11: {
            QWidget *frame = ui.Frame1;
            if (frame->isHidden())
                break;
            const Qt::MouseButton button = anyButton();
            QTest::mousePress(frame, button, {}, anywhereIn(frame));
            QTest::mouseMove(frame, anywhereIn(frame));
            QTest::mouseRelease(
                frame, pick(0, 1) ? button : Qt::RightButton, {}, anywhereIn(frame));
            break;
        }
        case 12:
            resizeMainWindow();
            break;
        case 13:
            if (pick(0, 3) == 0)
                QTest::mouseClick(ui.Label5, Qt::LeftButton);
            break;
        case 14:
            QTest::mouseClick(m_w.form.get(), Qt::LeftButton, {}, anywhereIn(m_w.form.get()));
            break;
        case 15:
            QTest::mouseClick(pick(0, 1) ? ui.Label1 : ui.Label4, anyButton());
            break;
        }
    }

    void resizeMainWindow()
    {
        Form5 &form = *m_w.form;
        switch (pick(0, 3)) {
        case 0:
            form.setWindowState(Qt::WindowMinimized);
            break;
        case 1:
            form.setWindowState(Qt::WindowNoState);
            break;
        case 2:
            form.resize(pick(200, 1600), pick(1, 120));
            break;
        default:
            form.resize(pick(600, 1600), pick(400, 3000));
            break;
        }
    }

    void colourWindowAction()
    {
        Form12 &form = *m_w.form->form12();
        switch (pick(0, 6)) {
        case 0:
        case 1:
        case 2: {
            const QPoint at = anywhereIn(form.Picture1);
            const Qt::MouseButton button = anyButton();
            QTest::mousePress(form.Picture1, button, {}, at);
            QTest::mouseRelease(form.Picture1, button, {}, at);
            break;
        }
        case 3:
            QTest::mouseClick(form.Command1, Qt::LeftButton);
            break;
        case 4:
            QTest::mouseClick(
                pick(0, 1) ? static_cast<QWidget *>(form.Label3) : form.Picture2, Qt::LeftButton);
            break;
        case 5:
            if (pick(0, 2) == 0)
                form.close(); // the close box: back to the main window
            else
                form.resize(pick(100, 1400), pick(0, 900));
            break;
        case 6:
            if (pick(0, 2) == 0)
                QTest::mouseClick(
                    &form, Qt::LeftButton, {}, QPoint(form.width() - 3, form.height() - 3));
            break;
        }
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
            fail(QStringLiteral("run state running=%1 displayOn=%2 quizMode=%3 caption %4")
                     .arg(s.running)
                     .arg(s.displayOn)
                     .arg(s.quizMode)
                     .arg(caption));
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
                const QString text = form12->findChild<forms::Label *>(f.name)->Caption();
                if (!f.form.match(text).hasMatch())
                    fail(QStringLiteral("Form12 %1 reads \"%2\"").arg(QLatin1String(f.name), text));
            }
            if (form12->strip().size() != QSize(757, 141))
                fail(QStringLiteral("the colour strip changed its size"));
            const int pick = form12->state().pickIndex;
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
        w.waiter.setLimit(100000000);
        w.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        Storm storm(w, seed, stormSteps(30000));
        w.waiter.whenIdle([&storm] { storm.stepsInWait(); });
        QElapsedTimer clock;
        clock.start();
        while (!storm.failed() && storm.events() < stormSteps(30000))
            storm.step();
        storm.finish();
        storm.step(); // stops whatever is left
        qInfo("seed %u: %d events, nesting depth %d, %d frames, %lld ms", seed, storm.events(),
            storm.maxDepth(), w.waiter.waits(), qint64(clock.elapsed()));
        QVERIFY2(
            !storm.failed(), qPrintable(QStringLiteral("seed %1: ").arg(seed) + storm.failure()));
        QVERIFY(!w.waiter.overran());
        QCOMPARE(storm.depth(), 0);
        QVERIFY(!w.state().running);
        QCOMPARE(storm.maxDepth(), Storm::MaxDepth);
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
            if (elapsed.elapsed() > 2000)
                storm.finish();
            storm.step();
        };
        QTimer::singleShot(1, &context, pulse);
        QTRY_VERIFY_WITH_TIMEOUT(elapsed.elapsed() > 2000 && storm.depth() == 0, 20000);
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
