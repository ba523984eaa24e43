/*
 * Takes a picture of the strip or of the whole window and hands it to the clipboard or to a PNG
 * file. A save runs in two parts: it fixes the picture and the name and opens the dialog, then
 * writes the file once the dialog answers with a path. The strip serves both as the source of the
 * pictures and as the voice that tells how a copy or a save ended.
 */
#include "windowpictures.h"

#include "forms/form.h"
#include "forms/picturebox.h"
#include "forms/savedialog.h"
#include "forms/snapshot.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QPointer>

// The window, as QObject parent, deletes this object; the dialog is held by reference and must
// outlive it. The strip and the three functions of the source are used unchecked, so all must be
// set.
WindowPictures::WindowPictures(forms::Form &window, forms::SaveDialog &dialog, Source source)
    : QObject(&window)
    , m_window(window)
    , m_dialog(dialog)
    , m_source(std::move(source))
{
}

QImage WindowPictures::stripPicture() const
{
    // A deep copy: later drawing on the strip cannot reach a picture that waits for the dialog.
    return m_source.strip->shownImage().copy();
}

void WindowPictures::copyStrip()
{
    forms::copyToClipboard(stripPicture(), m_source.description());
    announce(QStringLiteral("Снимок скопирован"));
}

void WindowPictures::saveStrip()
{
    const QDateTime now = QDateTime::currentDateTime();
    save(stripPicture(), m_source.stripName(now));
}

void WindowPictures::saveWindow()
{
    const QDateTime now = QDateTime::currentDateTime();
    save(m_window.grab().toImage(), m_source.windowName(now));
}

void WindowPictures::save(const QImage &picture, const QString &name)
{
    const QString folder = m_folder.isEmpty() ? forms::picturesFolder() : m_folder;
    const QString suggested
        = QDir(folder).filePath(forms::fileNameOf(name) + QStringLiteral(".png"));
    // The dialog may answer after this window is gone (the program closed meanwhile).
    QPointer<WindowPictures> self(this);
    // The picture is captured by value, since the caller's image may be gone when the answer
    // comes.
    m_dialog.choose(&m_window, QStringLiteral("Сохранить снимок"), suggested,
        [self, picture](const QString &path) {
            if (self)
                self->chosen(picture, path);
        });
}

void WindowPictures::chosen(const QImage &picture, const QString &path)
{
    // An empty path is the dialog's answer for a cancelled save.
    if (path.isEmpty()) {
        announce(QStringLiteral("Снимок не сохранён: сохранение отменено"));
        return;
    }
    const QString fileName = QFileInfo(path).fileName();
    const QString failure = forms::writePng(picture, path);
    if (failure.isEmpty()) {
        announce(QStringLiteral("Снимок сохранён: ") + fileName);
        return;
    }
    // Both values go into one arg call, so a file name that itself contains "%2" is not filled in
    // with the failure text.
    const QString text = QStringLiteral("Снимок не сохранён в файл «%1». %2 Прежние файлы не "
                                        "тронуты; выберите другую папку или освободите место.")
                             .arg(fileName, failure);
    announce(text);
    m_dialog.tellFailure(&m_window, QStringLiteral("Снимок не сохранён"), text);
}

void WindowPictures::announce(const QString &text)
{
    m_source.strip->speech().announce(text);
}
