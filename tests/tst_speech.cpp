// What a screen reader says besides the controls' own names and states: a whole lesson's run
// state, quiz, author panel and colour mixing as the learner hears them, in Russian words with
// numerals that agree; the walk along the strip's lines; no stale result; readouts that a newer
// message supersedes are dropped, and the rest are kept until a screen reader can have read them.

#include "support/testwindow.h"

#include "colourmix/form12.h"
#include "colourmix/mixing.h"
#include "core/colourbands.h"
#include "core/linecatalogue.h"
#include "core/numerals.h"
#include "forms/announcer.h"
#include "forms/commandbutton.h"
#include "forms/imagebox.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/scrollbar.h"
#include "forms/surface.h"
#include "forms/togglebutton.h"
#include "mainwindow/clearbutton.h"
#include "quiz/quizstart.h"
#include "spectroscope/startup.h"
#include "strip/geometry.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {

// A planned Rnd value that draws mixture n.
float drawOf(int n)
{
    return (float(n) - 0.5f) / 10;
}

// The notifications that a screen reader finds in the window, as it finds them: by role.
QStringList notificationsOf(QWidget *window)
{
    QStringList names;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window);
    for (int i = 0; iface && i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (child && child->role() == QAccessible::Notification)
            names << child->text(QAccessible::Name);
    }
    return names;
}

// Whole nanometres of a wavelength as a press on the column that holds it reads them.
int measuredAt(const forms::Surface &strip, float lambda)
{
    return int(std::floor(strip.pressPosition(strip.toPixel(lambda, 100)).x()));
}

} // namespace

class TestSpeech : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestApplication(); }
    void init();
    void cleanup() { m_window.reset(); }

    void numeralsAgreeWithTheirNoun_data();
    void numeralsAgreeWithTheirNoun();
    void coloursAreNamed_data();
    void coloursAreNamed();
    void supersededReadoutsAreDropped();
    void lessonIsHeard();
    void noResultOutlivesWhatShowedIt_data();
    void noResultOutlivesWhatShowedIt();
    void linesAreWalked_data();
    void linesAreWalked();
    void windowsAndTitleSayWhatTheyAreFor();

private:
    MainControls &ui() { return m_window->ui(); }
    forms::PictureBox *strip() { return m_window->ui().Picture1; }
    // Everything the main window says from now on.
    void listen();
    // Displays the buttons for a few frames and stops, as "Стоп" does.
    void showAndStop(const std::vector<int> &buttons);

    std::unique_ptr<TestWindow> m_window;
    QStringList m_heard;
};

void TestSpeech::init()
{
    m_window = std::make_unique<TestWindow>();
    m_window->form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window->form.get()));
    m_heard.clear();
}

void TestSpeech::listen()
{
    m_window->sp().announcer->setListener(
        [this](const QString &text, forms::Announcer::Kind) { m_heard << text; });
}

void TestSpeech::showAndStop(const std::vector<int> &buttons)
{
    for (int button : buttons)
        ui().Check[size_t(button)]->setValue(1);
    m_window->waiter.plan([] {});
    m_window->waiter.plan([this] { ui().Command3->click(); });
    ui().Command3->click();
    QVERIFY(!m_window->waiter.overran());
    QCoreApplication::processEvents(); // the repaint check, which describes the strip anew
}

void TestSpeech::numeralsAgreeWithTheirNoun_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("said");
    const std::vector<std::pair<int, const char *>> cases
        = {{0, "0 газов"}, {1, "1 газ"}, {2, "2 газа"}, {4, "4 газа"}, {5, "5 газов"},
            {11, "11 газов"}, {12, "12 газов"}, {14, "14 газов"}, {21, "21 газ"}, {22, "22 газа"},
            {25, "25 газов"}, {101, "101 газ"}, {111, "111 газов"}, {112, "112 газов"}};
    for (const auto &[n, said] : cases)
        QTest::addRow("%d", n) << n << QString::fromUtf8(said);
}

void TestSpeech::numeralsAgreeWithTheirNoun()
{
    QFETCH(int, n);
    QFETCH(QString, said);
    QCOMPARE(countOf(n, "газ", "газа", "газов"), said);
}

void TestSpeech::coloursAreNamed_data()
{
    QTest::addColumn<forms::Colour>("colour");
    QTest::addColumn<QString>("name");
    QTest::newRow("black") << forms::Black << QStringLiteral(" чёрный");
    // Two picks of white mix to 0x020202; two of pure red to 2.
    QTest::newRow("two whites mixed") << forms::rgb(2, 2, 2) << QStringLiteral(" чёрный");
    QTest::newRow("two reds mixed") << forms::rgb(2, 0, 0) << QStringLiteral(" чёрный");
    QTest::newRow("white") << forms::White << QStringLiteral(" белый");
    QTest::newRow("light grey") << forms::rgb(0xE0, 0xE0, 0xE0) << QStringLiteral(" серый");
    QTest::newRow("red") << forms::rgb(251, 6, 0) << QStringLiteral(" красный");
    QTest::newRow("dark red") << forms::rgb(100, 0, 0) << QStringLiteral(" тёмно-красный");
    QTest::newRow("orange") << forms::rgb(255, 128, 0) << QStringLiteral(" оранжевый");
    QTest::newRow("yellow") << forms::rgb(255, 240, 0) << QStringLiteral(" жёлтый");
    QTest::newRow("green") << forms::rgb(0, 200, 0) << QStringLiteral(" зелёный");
    QTest::newRow("cyan") << forms::rgb(0, 200, 255) << QStringLiteral(" голубой");
    QTest::newRow("blue") << forms::rgb(0, 0, 255) << QStringLiteral(" синий");
    QTest::newRow("violet") << forms::rgb(128, 0, 255) << QStringLiteral(" фиолетовый");
    QTest::newRow("magenta") << forms::rgb(255, 0, 255) << QStringLiteral(" пурпурный");
}

void TestSpeech::coloursAreNamed()
{
    QFETCH(forms::Colour, colour);
    QFETCH(QString, name);
    QCOMPARE(colourNameOf(colour), name);
}

// Orca reads a notification when it comes to it, which may be after later ones: each message has
// a notice of its own that never changes its text and stays while many newer ones come; a readout
// waits a moment, and one that something newer supersedes in that moment is never said.
void TestSpeech::supersededReadoutsAreDropped()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    forms::Announcer announcer(&window);
    QStringList heard;
    announcer.setListener([&heard](const QString &text, forms::Announcer::Kind) { heard << text; });
    using Kind = forms::Announcer::Kind;
    announcer.announce(QStringLiteral("1 readout"), Kind::Readout);
    announcer.announce(QStringLiteral("2 readout"), Kind::Readout);
    QCOMPARE(notificationsOf(&window), QStringList());
    QTRY_COMPARE(notificationsOf(&window), QStringList {QStringLiteral("2 readout")});
    // Readouts that come more slowly than the moment are each said.
    announcer.announce(QStringLiteral("3 readout"), Kind::Readout);
    QTest::qWait(3 * forms::Announcer::ReadoutDelayMs);
    announcer.announce(QStringLiteral("4 readout"), Kind::Readout);
    announcer.announce(QStringLiteral("5 message")); // at once, and 4 is superseded
    QCOMPARE(notificationsOf(&window),
        (QStringList {QStringLiteral("2 readout"), QStringLiteral("3 readout"),
            QStringLiteral("5 message")}));
    QTest::qWait(3 * forms::Announcer::ReadoutDelayMs);
    QCOMPARE(heard, notificationsOf(&window));
    // The notices stay, each with its own text, until many newer ones have come.
    for (int i = 6; i <= 20; ++i)
        announcer.announce(QStringLiteral("%1 message").arg(i));
    QCOMPARE(heard.size(), 18);
    const QStringList kept = heard.mid(heard.size() - int(forms::Announcer::KeptNotices));
    QCOMPARE(notificationsOf(&window), kept);
    QCOMPARE(announcer.waiting(), kept);
    QCOMPARE(announcer.count(), 20);
}

// A whole lesson as the learner hears it: a display started and stopped, the clear button's two
// states, a quiz from its start to its reveal, and the author panel.
void TestSpeech::lessonIsHeard()
{
    listen();
    ScriptedWaiter &waiter = m_window->waiter;
    const QString stopped = QStringLiteral(
        "Показ остановлен, последний кадр остался на полосе. Кнопка снова «Пуск».");
    showAndStop({1, 3});
    QCOMPARE(m_heard,
        (QStringList {QStringLiteral("Показ запущен: H, Na. Кнопка теперь «Стоп»."), stopped}));

    // The clear button: the instruction that Label1 shows anew is said the first time.
    m_heard.clear();
    ui().Command2->click();
    ui().Command2->click();
    const QString longHint
        = QString::fromUtf8(HintColoursText) + QString::fromUtf8(HintStartLongText);
    QCOMPARE(ui().Label1->Caption(), longHint);
    QCOMPARE(m_heard,
        (QStringList {QStringLiteral("Элементы отпущены. Кнопка теперь «Ещё раз». ") + longHint,
            QStringLiteral("Полоса очищена. Кнопка снова «Очистить».")}));

    // A quiz of mixture 7 (Kr and Na): a check, a wrong gas, a check, a gas of the mixture, the
    // final check, "Очистить" and the reveal.
    m_heard.clear();
    m_window->random.plan(drawOf(7));
    waiter.plan([this] { ui().Command4->click(); });
    waiter.plan([this] { ui().Check[11]->click(); }); // Xe
    waiter.plan([this] { ui().Command4->click(); });
    waiter.plan([this] { ui().Check[9]->click(); }); // Kr
    waiter.plan([this] { ui().Command4->click(); });
    waiter.plan([this] { ui().Command2->click(); });
    ui().Command1->click();
    QVERIFY(!waiter.overran());
    QCOMPARE(m_heard.size(), 8);
    QCOMPARE(m_heard[0],
        QStringLiteral("Смесь газов: на полосе спектр смеси, в ней 2 газа. ")
            + QString::fromUtf8(HintQuizText));
    QCOMPARE(m_heard[1],
        QStringLiteral("Кнопка теперь «Проверка». В смеси 2 газа, не выбрано ни одного. Ещё!"));
    // Xe adds lines that neither Kr nor Na has; each is one of xenon's, by its colour.
    QVERIFY2(m_heard[2].startsWith(QStringLiteral("Xe: новые линии: ")), qPrintable(m_heard[2]));
    const forms::Surface &surface = strip()->surface();
    auto near = [&surface](int button, int nm) {
        for (std::int16_t lambda : lineSetOf(button).wavelengths) {
            if (std::abs(measuredAt(surface, lambda) - nm) <= 1)
                return true;
        }
        return false;
    };
    static const QRegularExpression named(QStringLiteral("(\\d+) нм ([а-яё]+)"));
    int added = 0;
    for (auto match = named.globalMatch(m_heard[2]); match.hasNext(); ++added) {
        const QRegularExpressionMatch line = match.next();
        const int nm = line.captured(1).toInt();
        QVERIFY2(near(11, nm) && !near(9, nm) && !near(3, nm), qPrintable(m_heard[2]));
        QCOMPARE(QLatin1Char(' ') + line.captured(2), QString::fromUtf8(colourBandName(float(nm))));
    }
    QVERIFY2(added >= 15, qPrintable(m_heard[2]));
    QCOMPARE(m_heard[3], QStringLiteral("В смеси 2 газа, выбран 1. Ещё!"));
    QCOMPARE(m_heard[4], QStringLiteral("Kr: новых линий нет."));
    QCOMPARE(m_heard[5],
        QStringLiteral("В смеси 2 газа, выбрано 2. Нажмите «Очистить» и сравните с вашим "
                       "выбором: Xe, Kr."));
    QCOMPARE(m_heard[6],
        QStringLiteral("Показ остановлен, последний кадр остался на полосе. Элементы отпущены. "
                       "Кнопка теперь «Ещё раз»."));
    QCOMPARE(m_heard[7], QStringLiteral("Ответ: спектры газов Na, Kr."));
    QCOMPARE(ui().Label3->Caption(), QStringLiteral("Спектры газов Na Kr"));

    // The author panel: shown, shown again (nothing changes, nothing is said), hidden by a
    // portrait, and Escape with nothing to hide.
    m_heard.clear();
    ui().Image1->click();
    ui().Image1->click();
    ui().Image3->click();
    QTest::keyClick(m_window->form.get(), Qt::Key_Escape);
    QCOMPARE(m_heard,
        (QStringList {QStringLiteral("Открыта панель «Автор»: два портрета авторов. Escape или "
                                     "щелчок по портрету закрывает её."),
            QStringLiteral("Панель «Автор» закрыта.")}));
}

void TestSpeech::noResultOutlivesWhatShowedIt_data()
{
    QTest::addColumn<QString>("after");
    QTest::newRow("a new frame") << QStringLiteral("frame");
    QTest::newRow("a quiz") << QStringLiteral("quiz");
    QTest::newRow("the clear button") << QStringLiteral("clear");
}

// A probe's result is in the strip's description while its report is in the labels and its mark
// on the strip; a new frame erases the mark, a quiz and the clear button rewrite the labels.
void TestSpeech::noResultOutlivesWhatShowedIt()
{
    QFETCH(QString, after);
    showAndStop({1});
    strip()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(strip(), Qt::Key_Down);
    QTest::keyClick(strip(), Qt::Key_Space);
    QCoreApplication::processEvents();
    QVERIFY(strip()->speech().description().startsWith(QStringLiteral("Измерено: ")));
    if (after == QLatin1String("frame")) {
        m_window->stopAfter(2);
        ui().Command3->click();
    } else if (after == QLatin1String("quiz")) {
        m_window->random.plan(drawOf(2));
        m_window->stopAfter(2);
        ui().Command1->click();
    } else {
        ui().Command2->click();
    }
    QVERIFY(!m_window->waiter.overran());
    QCoreApplication::processEvents();
    QVERIFY2(!strip()->speech().description().contains(QStringLiteral("Измерено")),
        qPrintable(strip()->speech().description()));
    // In a quiz the mixture is drawn, and its gases are not told.
    if (after == QLatin1String("quiz")) {
        QVERIFY2(strip()->speech().description().startsWith(
                     QStringLiteral("Смесь для проверки; щель 0,3 мм. Линии излучения: ")),
            qPrintable(strip()->speech().description()));
    }
}

void TestSpeech::linesAreWalked_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("100 %") << qreal(1);
    QTest::newRow("200 %") << qreal(2);
}

// Ctrl+Right and Ctrl+Left go from line to line of the band the cursor is on, where a press
// measures the line, and say its wavelength and colour; at either end that there is none. The
// same at any zoom.
void TestSpeech::linesAreWalked()
{
    QFETCH(qreal, zoom);
    strip()->setZoom(zoom);
    QCoreApplication::processEvents();
    showAndStop({1}); // H: 397, 410, 434, 486 and 656 nm
    forms::PictureBox *box = strip();
    box->setFocus(Qt::TabFocusReason);
    const forms::Announcer &said = box->speech().announcer();
    const forms::Surface &surface = box->surface();
    auto line = [&surface](const char *kind, float lambda, const char *colour) {
        return QStringLiteral("%1 %2 нм, цвет %3.")
            .arg(QString::fromUtf8(kind))
            .arg(measuredAt(surface, lambda))
            .arg(QString::fromUtf8(colour));
    };
    QTest::keyClick(box, Qt::Key_Down); // the black band, in the middle: about 574 nm
    QTest::keyClick(box, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(said.lastMessage(), line("Линия", 656, "оранжевый"));
    QTest::keyClick(box, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(said.lastMessage(), QStringLiteral("Правее линий нет."));
    QTest::keyClick(box, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(said.lastMessage(), line("Линия", 434, "синий"));
    // The cursor stands where a press measures the line.
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(said.lastMessage(),
        QStringLiteral("Измерено: %1 нм, синий.").arg(measuredAt(surface, 434)));
    QTest::keyClick(box, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(said.lastMessage(), line("Линия", 397, "фиолетовый"));
    QTest::keyClick(box, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(said.lastMessage(), QStringLiteral("Левее линий нет."));
    // The colour band has the absorption lines at the same places, named by the band's colour.
    QTest::keyClick(box, Qt::Key_Up);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(said.lastMessage(), line("Линия поглощения", 656, "оранжевый"));
    // Without lines the cursor stays where it is.
    const QPoint at = box->cursor().pixel();
    ui().Command2->click();
    ui().Command2->click();
    QCoreApplication::processEvents();
    QTest::keyClick(box, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(said.lastMessage(), QStringLiteral("Линий поглощения нет."));
    QCOMPARE(box->cursor().pixel(), at);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(said.lastMessage(), QStringLiteral("Линий излучения нет."));
}

// The colour window keeps its title and says what it is for; the title field that opens it is a
// button, whose description a screen reader speaks (it speaks none of a label's).
void TestSpeech::windowsAndTitleSayWhatTheyAreFor()
{
    QAccessibleInterface *title = QAccessible::queryAccessibleInterface(ui().Label5);
    QVERIFY(title);
    QCOMPARE(title->role(), QAccessible::Button);
    QCOMPARE(
        title->text(QAccessible::Name), QStringLiteral("Спектры излучения и поглощения газов"));
    QVERIFY(!title->text(QAccessible::Description).isEmpty());
    // A label that does not click stays text.
    QCOMPARE(QAccessible::queryAccessibleInterface(ui().Label2)->role(), QAccessible::StaticText);
    QCOMPARE(QAccessible::queryAccessibleInterface(ui().Label2)->text(QAccessible::Name),
        ui().Label2->Caption());
    // Its press opens the colour window.
    QVERIFY(title->actionInterface());
    title->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Form12 *colours = m_window->form->form12();
    QVERIFY(colours && colours->isVisible());
    QCOMPARE(colours->windowTitle(), QStringLiteral("Form1"));
    QVERIFY(colours->accessibleDescription().startsWith(QStringLiteral("Смешение цветов.")));
    // The main window's description is the instruction that Label1 shows.
    QCOMPARE(m_window->form->accessibleDescription(), ui().Label1->Caption());
}

QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
