// The strips' keyboard cursor in both windows: its moves and bounds, that it is drawn over the
// view and never into the canvas, shown only to the keyboard, and that its keys press exactly as
// the mouse does on the same pixel.

#include "support/keys.h"
#include "support/testwindow.h"

#include "colourmix/form12.h"
#include "colourmix/mixing.h"
#include "forms/commandbutton.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/surface.h"
#include "forms/togglebutton.h"

#include <QApplication>
#include <QObject>
#include <QStringList>
#include <QTest>

#include <cmath>

namespace {

constexpr int B = forms::PictureBox::Border;

// "Home", "Shift+Right", "21*Shift+Right": presses them on the box.
void pressKeys(QWidget *box, const QStringList &keys)
{
    for (const KeyPress &press : keyPresses(keys))
        QTest::keyClick(box, press.key, press.modifiers);
}

// The wavelength in a pick label's caption: "... длина волны  588 нм".
int wavelengthIn(const QString &caption)
{
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words.size() >= 2 ? words[words.size() - 2].toInt() : -1;
}

// The whole nanometres that a press at the cursor measures.
int readsAt(const forms::StripCursor &cursor)
{
    return int(std::floor(cursor.position().x()));
}

QImage shot(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestStripCursor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestApplication(); }

    void movesAndBounds_data();
    void movesAndBounds();
    void drawnOverTheViewOnlyForTheKeyboard();
    void keyPressIsTheMousePress_data();
    void keyPressIsTheMousePress();
    void colourWindowKeysPressBothButtons_data();
    void colourWindowKeysPressBothButtons();
};

void TestStripCursor::movesAndBounds_data()
{
    QTest::addColumn<bool>("colourWindow");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("nm");  // what the cursor reads, and a press there measures
    QTest::addColumn<float>("y"); // the height it stands at, user units

    // Main window: 378 to 770 nm over 755 columns; Up at y = -100, Down at y = 150.
    const auto main = [](const char *name, QStringList keys, int nm, float y = -100) {
        QTest::addRow("main, %s", name) << false << keys << nm << y;
    };
    main("Home", {"Home"}, 378);
    main("End", {"End"}, 769);
    main("Left stops at the first column", {"Home", "Left"}, 378);
    main("Right stops at the last column", {"End", "Right"}, 769);
    main("Right moves one column", {"Home", "Right"}, 379);
    main("Shift+Right adds 10 nm", {"Home", "Shift+Right"}, 388);
    main("Shift+Left takes 10 nm", {"End", "Shift+Left"}, 759);
    main("Shift+Left stops at the edge", {"Home", "2*Right", "Shift+Left"}, 378);
    main("Shift+Right stops at the edge", {"End", "Shift+Right"}, 769);
    main("to the sodium line", {"Home", "21*Shift+Right"}, 588);
    main("Down to where the ruler reads", {"Home", "Down"}, 378, 150);
    main("Up to where line colours are read", {"Down", "Home", "Up"}, 378, -100);
    main("moves keep the height", {"Down", "End", "Shift+Left"}, 759, 150);

    // Colour window: 380 to 760 nm over 757 columns (the last two show the box's grey face).
    const auto colour = [](const char *name, QStringList keys, int nm, float y = 700) {
        QTest::addRow("colour, %s", name) << true << keys << nm << y;
    };
    colour("Home", {"Home"}, 380);
    colour("End", {"End"}, 759);
    colour("Shift+Right adds 10 nm", {"Home", "Shift+Right"}, 390);
    colour("Shift+Left takes 10 nm", {"End", "Shift+Left"}, 749);
    colour("Right stops at the last column", {"End", "3*Right"}, 759);
    colour("Down to the black band", {"Home", "Down"}, 380, 2000);
}

void TestStripCursor::movesAndBounds()
{
    QFETCH(bool, colourWindow);
    QFETCH(QStringList, keys);
    QFETCH(int, nm);
    QFETCH(float, y);

    TestWindow main;
    std::unique_ptr<Form12> mixing;
    forms::PictureBox *box = main.ui().Picture1;
    if (colourWindow) {
        mixing = std::make_unique<Form12>();
        Form12_Load(mixing->colourMix());
        box = mixing->colourMix().ui.Picture1;
    }
    QWidget *window = box->window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    box->setFocus(Qt::TabFocusReason);

    pressKeys(box, keys);
    QVERIFY(box->cursor().isShown());
    QCOMPARE(readsAt(box->cursor()), nm);
    QCOMPARE(box->cursor().caption(), QStringLiteral("%1 нм").arg(nm));
    QCOMPARE(box->cursor().pixel().y(), box->surface().toPixel(400, y).y());

    // A press there measures what the cursor reads.
    QTest::keyClick(box, Qt::Key_Space);
    if (colourWindow) {
        QCOMPARE(wavelengthIn(mixing->colourMix().ui.Label1->Caption()), nm);
    } else {
        QCOMPARE(main.ui().Label6->Caption(),
            QStringLiteral("Выбранная длина волны = 0.%1 мкм").arg(nm));
    }
}

// Never at start-up, never to a mouse user; the first cursor key shows it over the view, and a
// mouse press or the loss of the focus takes it away. The canvas, and what Point reads, never
// holds it.
void TestStripCursor::drawnOverTheViewOnlyForTheKeyboard()
{
    TestWindow t;
    forms::PictureBox *strip = t.ui().Picture1;
    t.form->show();
    t.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(t.form.get()));
    QVERIFY(strip->hasFocus());
    QVERIFY(!strip->cursor().isShown());
    QCoreApplication::processEvents();
    const QImage canvas = t.strip().canvas().copy();
    const QImage area(shot(strip).copy(B, B, canvas.width(), canvas.height()));
    QCOMPARE(area, canvas.convertToFormat(QImage::Format_RGB32));

    QTest::keyClick(strip, Qt::Key_End);
    QVERIFY(strip->cursor().isShown());
    const QImage withCursor = shot(strip).copy(B, B, canvas.width(), canvas.height());
    QVERIFY(withCursor != area);
    // On the last column, the dashed line: a white and a black pixel there.
    const int last = canvas.width() - 1;
    QCOMPARE(withCursor.pixel(last, 20) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(withCursor.pixel(last, 23) & 0xFFFFFF, 0u);
    QVERIFY(t.strip().canvas() == canvas);
    QVERIFY(strip->shownImage() == canvas);

    // The focus goes (Tab), and with it the cursor; it comes back (Shift+Tab) without it.
    QTest::keyClick(strip, Qt::Key_Tab);
    QVERIFY(!strip->cursor().isShown());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(strip->hasFocus());
    QVERIFY(!strip->cursor().isShown());
    QCOMPARE(shot(strip).copy(B, B, canvas.width(), canvas.height()), area);

    // A mouse press takes it away; the press itself probes as always.
    QTest::keyClick(strip, Qt::Key_Home);
    QVERIFY(strip->cursor().isShown());
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(B + 300, B + 40));
    QVERIFY(!strip->cursor().isShown());
    QCoreApplication::processEvents();
    QCOMPARE(shot(strip).copy(B, B, canvas.width(), canvas.height()),
        t.strip().canvas().convertToFormat(QImage::Format_RGB32));
}

void TestStripCursor::keyPressIsTheMousePress_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("Space, colour band") << int(Qt::Key_Space) << QStringList {"Home", "9*Right"};
    QTest::newRow("Return, colour band") << int(Qt::Key_Return) << QStringList {"End"};
    QTest::newRow("Enter, black band") << int(Qt::Key_Enter) << QStringList {"Down", "Home"};
}

// Two windows in the same state: one pressed by keyboard at the cursor, one by the mouse on the
// same pixel. Everything the press changes is the same.
void TestStripCursor::keyPressIsTheMousePress()
{
    QFETCH(int, key);
    QFETCH(QStringList, keys);
    TestWindow byKey;
    TestWindow byMouse;
    for (TestWindow *t : {&byKey, &byMouse}) {
        t->form->show();
        QVERIFY(QTest::qWaitForWindowExposed(t->form.get()));
        t->ui().Check[3]->setValue(1); // Na, kept on the strip
        t->stopAfter(2);
        t->ui().Command3->click();
    }
    forms::PictureBox *strip = byKey.ui().Picture1;
    strip->setFocus(Qt::TabFocusReason);
    pressKeys(strip, keys);
    QTest::keyClick(strip, Qt::Key(key));
    const QPoint pixel = strip->cursor().pixel();
    QTest::mouseClick(byMouse.ui().Picture1, Qt::LeftButton, {}, pixel + QPoint(B, B));

    QCOMPARE(byKey.state().probeWavelength, byMouse.state().probeWavelength);
    QCOMPARE(byKey.ui().Label6->Caption(), byMouse.ui().Label6->Caption());
    QCOMPARE(byKey.ui().Label1->Caption(), byMouse.ui().Label1->Caption());
    QCOMPARE(
        colourText(byKey.ui().Label1->BackColor()), colourText(byMouse.ui().Label1->BackColor()));
    QVERIFY(byKey.strip().canvas() == byMouse.strip().canvas());
    // The keyboard press keeps the cursor where it was, shown.
    QVERIFY(strip->cursor().isShown());
    QCOMPARE(strip->cursor().pixel(), pixel);
}

void TestStripCursor::colourWindowKeysPressBothButtons_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("button");
    QTest::newRow("Space, left") << int(Qt::Key_Space) << 0 << 1;
    QTest::newRow("Return, left") << int(Qt::Key_Return) << 0 << 1;
    QTest::newRow("Menu, right") << int(Qt::Key_Menu) << 0 << 2;
    QTest::newRow("Shift+F10, right") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << 2;
}

// In the colour window the keys make left and right presses as the mouse buttons do: a left
// pick, or a right press that moves the pick cycle and erases the ruler.
void TestStripCursor::colourWindowKeysPressBothButtons()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, button);
    Form12 byKeyWindow;
    Form12 byMouseWindow;
    for (Form12 *w : {&byKeyWindow, &byMouseWindow}) {
        Form12_Load(w->colourMix());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    ColourMix &byKey = byKeyWindow.colourMix();
    ColourMix &byMouse = byMouseWindow.colourMix();
    byKey.ui.Picture1->setFocus(Qt::TabFocusReason);
    pressKeys(byKey.ui.Picture1, {"Home", "30*Shift+Right"});
    QTest::keyClick(byKey.ui.Picture1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const QPoint pixel = byKey.ui.Picture1->cursor().pixel() + QPoint(B, B);
    QTest::mouseClick(
        byMouse.ui.Picture1, button == 1 ? Qt::LeftButton : Qt::RightButton, {}, pixel);

    QCOMPARE(byKey.state.pickIndex, std::int16_t(1));
    QCOMPARE(byKey.state.pickIndex, byMouse.state.pickIndex);
    QCOMPARE(byKey.ui.Label1->Caption(), byMouse.ui.Label1->Caption());
    QCOMPARE(byKey.ui.Label3->Caption(), byMouse.ui.Label3->Caption());
    QVERIFY(byKey.strip().canvas() == byMouse.strip().canvas());
    if (button == 1)
        QCOMPARE(wavelengthIn(byKey.ui.Label1->Caption()), 680);
    else
        QCOMPARE(byKey.ui.Label1->Caption(), QStringLiteral("Label1")); // nothing picked
}

QTEST_MAIN(TestStripCursor)
#include "tst_stripcursor.moc"
