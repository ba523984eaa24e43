#include "savedialog.h"

#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#if QT_CONFIG(filedialog)
#include <QFileDialog>
#elif defined(Q_OS_WIN)
#include <QFileInfo>
#include <commdlg.h>
#include <vector>
#include <windows.h>
#endif

namespace forms {

void SystemSaveDialog::choose(
    QWidget *window, const QString &title, const QString &suggested, Chosen chosen)
{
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
    name.left(int(file.size()) - 1).toWCharArray(file.data());
    const QString folder = QDir::toNativeSeparators(QFileInfo(suggested).absolutePath());
    const std::wstring folderText = folder.toStdWString();
    const std::wstring titleText = title.toStdWString();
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
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

} // namespace forms
