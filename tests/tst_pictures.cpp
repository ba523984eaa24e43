// The pictures a learner takes for a report: Ctrl+C copies what a strip shows (its picture and
// its description), Ctrl+S saves it as PNG, Ctrl+Shift+S the whole window; and what a save that
// cannot be done leaves behind.
#include "support/testwindow.h"

#include "colourmix/form12.h"
#include "forms/announcer.h"
#include "forms/commandbutton.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/savedialog.h"
#include "forms/scrollbar.h"
#include "forms/snapshot.h"
#include "forms/togglebutton.h"
#include "mainwindow/windowpictures.h"
#include "spectroscope/displayloop.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#if QT_CONFIG(filedialog)
#include <QFileDialog>
#endif
#include <QMessageBox>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <memory>

namespace {

// The same pixels, whatever the formats.
bool samePixels(const QImage &a, const QImage &b)
{
    return a.size() == b.size()
        && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QRegularExpression TimeInName(QStringLiteral(", \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d\\.png$"));

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyHoldsStripPictureAndDescription_data();
    void copyHoldsStripPictureAndDescription();
    void saveWritesThePictureOfTheKeyPress();
    void saveWindowWritesTheWindowAsShown();
    void namesSayWhatThePictureShows_data();
    void namesSayWhatThePictureShows();
    void savesStartInThePicturesFolder();
    void failedSaveLosesNothing_data();
    void failedSaveLosesNothing();
    void fileNamesTakeNoForbiddenCharacters();
    void systemDialogsLeaveTheDisplayRunning();

private:
    void showAndStop(const std::vector<int> &buttons);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier);
    forms::PictureBox *strip() { return m_window->ui().Picture1; }
    const forms::Announcer &announcer() { return *m_window->sp().announcer; }

    std::unique_ptr<TestWindow> m_window;
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestPictures::init()
{
    m_window = std::make_unique<TestWindow>();
    m_window->form->show();
    m_window->form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window->form.get()));
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_window->form->pictures().setFolder(m_folder->path());
}

void TestPictures::cleanup()
{
    m_window.reset();
    m_folder.reset();
}

void TestPictures::showAndStop(const std::vector<int> &buttons)
{
    for (int button : buttons)
        m_window->ui().Check[size_t(button)]->setValue(1);
    m_window->stopAfter(2);
    m_window->ui().Command3->click();
    QVERIFY(!m_window->waiter.overran());
    QCoreApplication::processEvents(); // the repaint check: the screen shows the last frame
}

// A key of the window's own, where the focus is, as the learner presses it.
void TestPictures::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *window = QApplication::activeWindow();
    QVERIFY(window);
    QWidget *focus = window->focusWidget();
    QTest::keyClick(focus ? focus : window, key, modifiers);
    QCoreApplication::processEvents();
}

void TestPictures::copyHoldsStripPictureAndDescription_data()
{
    QTest::addColumn<bool>("colourWindow");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("cursorShown");
    QTest::addColumn<QString>("said"); // a part of the text

    QTest::newRow("main window") << false << 100 << false << "656 нм";
    QTest::newRow("main window at 200 %") << false << 200 << false << "656 нм";
    QTest::newRow("main window, cursor and focus mark shown") << false << 100 << true << "656 нм";
    QTest::newRow("colour window after a pick") << true << 100 << true << "1-й цвет: ";
}

// The clipboard's picture is the strip's canvas as the screen shows it, at the device's
// resolution, and never the cursor or focus mark drawn over it; its text is the description a
// screen reader hears. Both in one entry.
void TestPictures::copyHoldsStripPictureAndDescription()
{
    QFETCH(bool, colourWindow);
    QFETCH(int, zoom);
    QFETCH(bool, cursorShown);
    QFETCH(QString, said);

    showAndStop({1, 3}); // H and Na
    while (m_window->form->view().zoom() < zoom)
        key(Qt::Key_Plus);
    forms::PictureBox *box = strip();
    const forms::Announcer *heard = &announcer();
    if (colourWindow) {
        QTest::mouseClick(m_window->ui().Label5, Qt::LeftButton);
        Form12 *form12 = m_window->form->form12();
        QVERIFY(form12 && form12->isVisible());
        form12->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form12));
        box = form12->colourMix().ui.Picture1;
        heard = form12->colourMix().announcer;
    }
    QCOMPARE(box->surface().scale(), zoom / 100.0);
    if (cursorShown) {
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Right);
        QTest::keyClick(box, Qt::Key_Space); // a probe or a pick at the cursor
        QCoreApplication::processEvents();
        QVERIFY(box->cursor().isShown());
        QVERIFY(box->focusVisible()->isVisible());
    }
    QApplication::clipboard()->clear();
    key(Qt::Key_C);

    const QMimeData *copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->hasImage() && copied->hasText());
    const QImage picture = qvariant_cast<QImage>(copied->imageData());
    QCOMPARE(picture.size(), box->canvasRect().size());
    QVERIFY(samePixels(picture, box->shownImage()));
    // What the screen shows of the canvas, less what is drawn over it.
    const QImage onScreen = box->grab().toImage().copy(box->canvasRect());
    QCOMPARE(samePixels(picture, onScreen), !cursorShown);

    QCOMPARE(copied->text(), box->speech().description());
    QVERIFY2(copied->text().contains(said), qPrintable(copied->text()));
    QCOMPARE(heard->lastMessage(), QStringLiteral("Снимок скопирован"));
}

// The file holds the picture shown when Ctrl+S was pressed, whatever the strip shows by the time
// the learner has chosen the file.
void TestPictures::saveWritesThePictureOfTheKeyPress()
{
    showAndStop({1});
    const QImage shown = strip()->shownImage().copy();
    key(Qt::Key_S);
    ScriptedSaveDialog &dialog = m_window->saveDialog;
    QVERIFY(dialog.isOpen());
    QCOMPARE(dialog.window(), m_window->form.get());
    showAndStop({11}); // the learner goes on: another gas
    QVERIFY(!samePixels(strip()->shownImage(), shown));

    const QString path = m_folder->filePath(QStringLiteral("отчёт.png"));
    dialog.answer(path);
    QVERIFY(samePixels(QImage(path, "png"), shown));
    QCOMPARE(filesIn(m_folder->path()), QStringList {QStringLiteral("отчёт.png")});
    QCOMPARE(announcer().lastMessage(), QStringLiteral("Снимок сохранён: отчёт.png"));
    QVERIFY(dialog.failures().isEmpty());
}

// Ctrl+Shift+S: the window as it draws itself at its zoom, strip and all.
void TestPictures::saveWindowWritesTheWindowAsShown()
{
    showAndStop({1});
    key(Qt::Key_Plus);
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage window = m_window->form->grab().toImage();
    QCOMPARE(m_window->form->zoom(), 1.1);
    QCOMPARE(window.size(), m_window->form->size());
    ScriptedSaveDialog &dialog = m_window->saveDialog;
    QVERIFY(dialog.isOpen());
    QVERIFY2(QFileInfo(dialog.suggested())
                 .fileName()
                 .startsWith(QStringLiteral("Окно «Спектры», H, щель .3 мм, ")),
        qPrintable(dialog.suggested()));
    dialog.answer(dialog.suggested());
    const QImage saved(dialog.suggested(), "png");
    QVERIFY(samePixels(saved, window));
}

void TestPictures::namesSayWhatThePictureShows_data()
{
    QTest::addColumn<QString>("run"); // what the learner did
    QTest::addColumn<QString>("name");

    QTest::newRow("nothing painted") << ""
                                     << "Спектр";
    QTest::newRow("H and Na, pressed Na first") << "Na H"
                                                << "Спектр H Na, щель .3 мм";
    QTest::newRow("the widest slit") << "Xe slit10"
                                     << "Спектр Xe, щель 1 мм";
    QTest::newRow("a quiz") << "quiz"
                            << "Спектр смесь для проверки, щель .3 мм";
    QTest::newRow("colour window") << "colour"
                                   << "Смешение цветов";
}

// The name the dialog suggests says what the strip shows, with the local date and time.
void TestPictures::namesSayWhatThePictureShows()
{
    QFETCH(QString, run);
    QFETCH(QString, name);
    MainControls &ui = m_window->ui();
    if (run == QLatin1String("quiz")) {
        m_window->random.plan(0.0f);
        m_window->random.plan(0.0f);
        m_window->stopAfter(2);
        ui.Command1->click();
    } else if (run == QLatin1String("colour")) {
        QTest::mouseClick(ui.Label5, Qt::LeftButton);
        m_window->form->form12()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window->form->form12()));
        m_window->form->form12Pictures()->setFolder(m_folder->path());
    } else if (!run.isEmpty()) {
        const QStringList steps = run.split(QLatin1Char(' '));
        for (const QString &step : steps) {
            if (step == QLatin1String("slit10")) {
                ui.HScroll1->setValue(10);
                continue;
            }
            for (int i = 1; i <= 11; ++i) {
                if (ui.Check[i]->text() == step)
                    ui.Check[i]->setValue(1);
            }
        }
        m_window->stopAfter(2);
        ui.Command3->click();
    }
    QVERIFY(!m_window->waiter.overran());
    key(Qt::Key_S);
    const QString suggested = m_window->saveDialog.suggested();
    QCOMPARE(QFileInfo(suggested).absolutePath(), QFileInfo(m_folder->path()).absoluteFilePath());
    const QString fileName = QFileInfo(suggested).fileName();
    QVERIFY2(fileName.startsWith(name + QStringLiteral(", ")), qPrintable(fileName));
    QVERIFY2(TimeInName.match(fileName).hasMatch(), qPrintable(fileName));
    QCOMPARE(fileName.size(), name.size() + QStringLiteral(", 2026-12-24 10-15.png").size());
    m_window->saveDialog.answer(QString());
}

// The learner's folder of pictures, or the home folder where there is none; nothing is made.
void TestPictures::savesStartInThePicturesFolder()
{
#ifndef Q_OS_UNIX
    QSKIP("The home folder is read from HOME on Unix only");
#endif
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString withoutFolder = forms::picturesFolder();
    QDir().mkpath(pictures);
    const QString withFolder = forms::picturesFolder();
    qputenv("HOME", oldHome);
    QCOMPARE(
        QFileInfo(withoutFolder).canonicalFilePath(), QFileInfo(home.path()).canonicalFilePath());
    QCOMPARE(withFolder, pictures);
    QVERIFY(pictures != withoutFolder);
}

void TestPictures::failedSaveLosesNothing_data()
{
    QTest::addColumn<QString>("where"); // the file the learner chooses, and what is there
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("told"); // a part of the message; empty: no message box

    QTest::newRow("cancelled") << "cancel" << false << "";
    QTest::newRow("a file that exists, replaced") << "existing" << true << "";
    QTest::newRow("a folder that is not there") << "no folder" << false << "Папки «";
    QTest::newRow("a folder that cannot be written")
        << "read-only folder" << false << "нельзя записать";
    QTest::newRow("the name of a folder") << "folder" << false << "это папка";
    QTest::newRow("a full disk") << "full disk" << false << "на диске нет места";
}

// A save that cannot be done says why, in a message box and aloud, and leaves every file as it
// was: no half-written picture, no temporary file, an existing file untouched. A file that exists
// is replaced (the dialog has asked), completely.
void TestPictures::failedSaveLosesNothing()
{
    QFETCH(QString, where);
    QFETCH(bool, saved);
    QFETCH(QString, told);

    showAndStop({1});
    const QString folder = m_folder->path();
    QString path = m_folder->filePath(QStringLiteral("снимок.png"));
    const QByteArray old("a picture of last week");
    QFile existing(path);
    QVERIFY(existing.open(QIODevice::WriteOnly) && existing.write(old) == old.size());
    existing.close();
    QString readOnly;
#ifdef Q_OS_UNIX
    struct rlimit oldLimit = {};
    bool limited = false;
#endif
    if (where == QLatin1String("no folder")) {
        path = m_folder->filePath(QStringLiteral("нет такой/снимок.png"));
    } else if (where == QLatin1String("folder")) {
        QVERIFY(QDir(folder).mkdir(QStringLiteral("папка.png")));
        path = m_folder->filePath(QStringLiteral("папка.png"));
    } else if (where == QLatin1String("read-only folder")) {
#ifdef Q_OS_UNIX
        readOnly = m_folder->filePath(QStringLiteral("закрыта"));
        QVERIFY(QDir(folder).mkdir(QStringLiteral("закрыта")));
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        path = readOnly + QStringLiteral("/снимок.png");
        if (geteuid() == 0) // the superuser writes anywhere, but not into /proc
            path = QStringLiteral("/proc/снимок.png");
#else
        QSKIP("A folder closed for writing is made with Unix permissions");
#endif
    } else if (where == QLatin1String("full disk")) {
#ifdef Q_OS_UNIX
        // Files may grow to 100 bytes: a write beyond fails as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        QVERIFY(getrlimit(RLIMIT_FSIZE, &oldLimit) == 0);
        struct rlimit small = oldLimit;
        small.rlim_cur = 100;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        limited = true;
#else
        QSKIP("The size limit of a file is Unix's");
#endif
    }
    const QStringList before = filesIn(folder);

    key(Qt::Key_S);
    m_window->saveDialog.answer(where == QLatin1String("cancel") ? QString() : path);
#ifdef Q_OS_UNIX
    if (limited)
        setrlimit(RLIMIT_FSIZE, &oldLimit);
#endif
    if (!readOnly.isEmpty())
        QFile::setPermissions(
            readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const QStringList &failures = m_window->saveDialog.failures();
    QCOMPARE(filesIn(folder), before); // no temporary file left behind
    if (saved) {
        QVERIFY(samePixels(QImage(path, "png"), strip()->shownImage()));
        QCOMPARE(announcer().lastMessage(), QStringLiteral("Снимок сохранён: снимок.png"));
        QVERIFY(failures.isEmpty());
        return;
    }
    QCOMPARE(contentsOf(m_folder->filePath(QStringLiteral("снимок.png"))), old);
    if (told.isEmpty()) {
        QVERIFY(failures.isEmpty());
        QCOMPARE(
            announcer().lastMessage(), QStringLiteral("Снимок не сохранён: сохранение отменено"));
        return;
    }
    QCOMPARE(failures.size(), 1);
    QVERIFY2(failures.front().contains(told), qPrintable(failures.front()));
    QVERIFY(failures.front().startsWith(QStringLiteral("Снимок не сохранён в файл «")));
    QCOMPARE(announcer().lastMessage(), failures.front());
}

void TestPictures::fileNamesTakeNoForbiddenCharacters()
{
    QCOMPARE(forms::fileNameOf(QStringLiteral("a:b/c\\d*e?f\"g<h>i|j\tk. ")),
        QStringLiteral("a-b-c-d-e-f-g-h-i-j-k"));
    QCOMPARE(forms::fileNameOf(QStringLiteral("Спектр H Na, щель .3 мм, 2026-12-24 10-15")),
        QStringLiteral("Спектр H Na, щель .3 мм, 2026-12-24 10-15"));
}

// The real dialog and message box open and return at once, with no loop of their own: a display
// running below the key's handler goes on meanwhile. The dialog asks before it replaces a file.
void TestPictures::systemDialogsLeaveTheDisplayRunning()
{
#if QT_CONFIG(filedialog)
    forms::SystemSaveDialog system;
    QString chosen = QStringLiteral("none yet");
    auto answer = [&chosen](const QString &path) { chosen = path; };
    const QString suggested = m_folder->filePath(QStringLiteral("Спектр H, щель .3 мм.png"));
    int framesWhileOpen = 0;
    QFileDialog *dialog = nullptr;
    m_window->waiter.plan([&] {
        system.choose(m_window->form.get(), QStringLiteral("Сохранить снимок"), suggested, answer);
        dialog = m_window->form->findChild<QFileDialog *>();
    });
    for (int i = 0; i < 5; ++i)
        m_window->waiter.plan([&] { framesWhileOpen += dialog && dialog->isVisible(); });
    m_window->waiter.plan([&] { stopAllLoops(m_window->sp()); });
    m_window->ui().Check[1]->setValue(1);
    m_window->ui().Command3->click();
    QCOMPARE(framesWhileOpen, 5);
    QVERIFY(dialog);
    QCOMPARE(chosen, QStringLiteral("none yet"));
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(dialog->defaultSuffix(), QStringLiteral("png"));
    QCOMPARE(
        QFileInfo(dialog->selectedFiles().value(0)).fileName(), QFileInfo(suggested).fileName());
    QCOMPARE(QFileInfo(dialog->directory().absolutePath()).canonicalFilePath(),
        QFileInfo(m_folder->path()).canonicalFilePath());
    dialog->reject();
    QCOMPARE(chosen, QString());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed dialog

    system.choose(m_window->form.get(), QStringLiteral("Сохранить снимок"), suggested, answer);
    dialog = m_window->form->findChild<QFileDialog *>();
    QVERIFY(dialog);
    dialog->selectFile(suggested);
    static_cast<QDialog *>(dialog)->accept(); // as its button does
    QCOMPARE(QFileInfo(chosen).fileName(), QFileInfo(suggested).fileName());

    system.tellFailure(m_window->form.get(), QStringLiteral("Снимок не сохранён"),
        QStringLiteral("Папки «x» нет."));
    auto *box = m_window->form->findChild<QMessageBox *>();
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->text(), QStringLiteral("Папки «x» нет."));
    box->close();
#else
    QSKIP("This Qt has no file dialog: the system's own is used, with a loop of its own");
#endif
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
