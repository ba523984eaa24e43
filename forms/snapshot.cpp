#include "snapshot.h"

#include <QBuffer>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMimeData>
#include <QSaveFile>
#include <QStandardPaths>

namespace forms {

void copyToClipboard(const QImage &picture, const QString &text)
{
    auto *data = new QMimeData;
    data->setImageData(picture);
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data); // the clipboard owns it
}

QString writePng(const QImage &picture, const QString &path)
{
    const QFileInfo target(path);
    const QString folder = QDir::toNativeSeparators(target.absolutePath());
    if (target.isDir())
        return QStringLiteral("«%1» — это папка, а не файл.").arg(target.fileName());
    if (!QFileInfo(target.absolutePath()).isDir())
        return QStringLiteral("Папки «%1» нет.").arg(folder);
    // Encoded whole before the file is made: what is written is then known to be complete.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "png").write(picture))
        return QStringLiteral("Снимок не удалось записать в формате PNG.");
    QSaveFile file(path);
    // Not even for a file that cannot be renamed over: a half-written picture is worse than none.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a short write shows here: Qt takes a write cut short by a full disk (or a
    // limit on a file's size) for done, and the buffer's flush would commit a truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QStringLiteral("В папку «%1» нельзя записать файл.").arg(folder);
    if (file.write(png) != png.size() || !file.commit()) // else the destructor drops the temporary
        return QStringLiteral("Файл не удалось записать целиком: возможно, на диске нет места.");
    return QString();
}

QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

QString fileNameTime(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd HH-mm"));
}

QString fileNameOf(const QString &text)
{
    QString name = text;
    for (QChar &c : name) {
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('-');
    }
    while (name.endsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name;
}

} // namespace forms
