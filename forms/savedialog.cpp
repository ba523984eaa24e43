/*
 * Asks for a picture's file name and shows failure messages, using whichever dialog the build
 * offers. Both entry points first make sure Qt's Russian texts were looked for. With Qt's file
 * dialog, choose() returns while the dialog is open and the answer arrives later through signals;
 * in the other two branches the callback runs before choose() returns. An empty path stands for no
 * choice.
 */
#include "savedialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

#if QT_CONFIG(filedialog)
#include <QFileDialog>
#elif defined(Q_OS_WIN)
#include <QFileInfo>
#include <vector>
#include <windows.h>

#include <commdlg.h> // after windows.h, which it needs
#endif

namespace forms {

namespace {

// Qt's own words in its dialogs ("Save", "Cancel", "Look in"), in Russian as every other text:
// loaded when a dialog is first opened, so that a session without one reads no translation.
void translateQtsWords()
{
    // The static's initializer runs once per process, so a failed load is not tried again. The
    // application object must already exist.
    static const bool loaded = [] {
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(
                QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        delete translator;
        return false;
    }();
    (void)loaded;
}

} // namespace

void SystemSaveDialog::choose(
    QWidget *window, const QString &title, const QString &suggested, Chosen chosen)
{
    translateQtsWords();
#if QT_CONFIG(filedialog)
    auto *dialog = new QFileDialog(window, title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QStringLiteral("Рисунок PNG (*.png)"));
    dialog->setDefaultSuffix(QStringLiteral("png"));
    dialog->selectFile(suggested);
    // Exactly one answer: a file chosen, or the dialog closed without one.
    auto answered = std::make_shared<bool>(false);
    // The flag, shared by both lambdas, is set before the callback runs, so the finished signal
    // that follows a choice finds it set and sends no second, empty answer.
    QObject::connect(
        dialog, &QFileDialog::fileSelected, dialog, [chosen, answered](const QString &path) {
            *answered = true;
            chosen(path);
        });
    QObject::connect(dialog, &QDialog::finished, dialog, [chosen, answered] {
        if (!*answered) {
            *answered = true;
            chosen(QString());
        }
    });
    dialog->open();
#elif defined(Q_OS_WIN)
    std::vector<wchar_t> file(32768, L'\0');
    const QString name = QDir::toNativeSeparators(suggested);
    // toWCharArray writes no terminator. Cutting the name to 32767 characters leaves at least the
    // last of the 32768 zeros to end it.
    name.left(int(file.size()) - 1).toWCharArray(file.data());
    const QString folder = QDir::toNativeSeparators(QFileInfo(suggested).absolutePath());
    const std::wstring folderText = folder.toStdWString();
    const std::wstring titleText = title.toStdWString();
    // Label and pattern form a pair; the written \0 plus the literal's own terminator make the
    // double null that ends the list.
    static const wchar_t filter[] = L"Рисунок PNG (*.png)\0*.png\0";
    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = window ? HWND(window->window()->winId()) : nullptr;
    dialog.lpstrFilter = filter;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = DWORD(file.size());
    dialog.lpstrInitialDir = folderText.c_str();
    dialog.lpstrTitle = titleText.c_str();
    dialog.lpstrDefExt = L"png";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
    // Returns only once the dialog is closed. Cancelling and an error both give false, hence an
    // empty path.
    if (GetSaveFileNameW(&dialog))
        chosen(QDir::fromNativeSeparators(QString::fromWCharArray(file.data())));
    else
        chosen(QString());
#else
    (void)window;
    (void)title;
    (void)suggested;
    chosen(QString());
#endif
}

void SystemSaveDialog::tellFailure(QWidget *window, const QString &title, const QString &text)
{
    translateQtsWords();
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, window);
    // The box deletes itself on closing, since open() returns at once.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

} // namespace forms
