#include "snapshot.h"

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
    QSaveFile file(path);
    // Not even for a file that cannot be renamed over: a half-written picture is worse than none.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("В папку «%1» нельзя записать файл.").arg(folder);
    QImageWriter writer(&file, "png");
    if (!writer.write(picture) || !file.commit()) // the destructor then removes the temporary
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
