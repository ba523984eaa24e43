#include "pictures.h"

#include <QByteArray>
#include <QResource>
#include <QString>

static void initAssetsResource()
{
    // Outside any namespace: the macro declares a global function.
    Q_INIT_RESOURCE(assets);
    Q_INIT_RESOURCE(pixels);
}

namespace pictures {

void init()
{
    initAssetsResource();
}

QImage embedded(const char *name)
{
    const QString path = QStringLiteral(":/assets/") + QLatin1String(name);
    QImage image(path);
    // A null picture would pass unnoticed: a strip of 0 x 0 pixels, a window without its images.
    if (image.isNull())
        qFatal("The embedded picture %s is missing or unreadable (assets/assets.qrc; "
               "pictures::init() called?)",
            qPrintable(path));
    return image;
}

namespace {

// The undecoded pictures (pixels.qrc): NAME.bgrx, 4 bytes a pixel (blue, green, red, 255) row
// after row, embedded as they are. Their pixels are the program's own bytes, read in place: no
// decoding (the strip's PNG took 8.5 million instructions, 2.5 ms), no copy in memory, and no
// image reader, which loads every image format plugin to ask whether it reads PNG.
QImage unpacked(const char *name, int width, int height)
{
    const QString path = QStringLiteral(":/assets/") + QLatin1String(name);
    auto *bytes = new QByteArray(QResource(path).uncompressedData());
    if (bytes->size() != qsizetype(width) * height * 4)
        qFatal("The embedded picture %s is missing or not %d x %d pixels (assets/pixels.qrc; "
               "pictures::init() called?)",
            qPrintable(path), width, height);
    // 32-bit pixels lie on 4-byte boundaries, as their list places them; copied if not.
    if (quintptr(bytes->constData()) % 4 != 0)
        bytes->detach();
    const auto *bits = reinterpret_cast<const uchar *>(bytes->constData());
    const auto release = [](void *held) { delete static_cast<QByteArray *>(held); };
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // In memory, QImage's 0xffRRGGBB pixels are these very bytes.
    return QImage(bits, width, height, width * 4, QImage::Format_RGB32, release, bytes);
#else
    const QImage bgrx(bits, width, height, width * 4, QImage::Format_RGBX8888, release, bytes);
    return bgrx.rgbSwapped().convertToFormat(QImage::Format_RGB32);
#endif
}

} // namespace

QImage strip()
{
    static const QImage picture = unpacked("strip.bgrx", 755, 183);
    return picture;
}

QImage colourStrip()
{
    // A view of the strip's first rows, which lie first in its memory: no copy. The pixels it
    // looks at stay as long as the program runs; a view that were written to would copy them.
    const QImage whole = strip();
    return QImage(whole.constBits(), whole.width(), 143, whole.bytesPerLine(), whole.format());
}
QImage icon32()
{
    return unpacked("icon32.bgrx", 32, 32);
}
QImage icon16()
{
    return unpacked("icon16.bgrx", 16, 16);
}
QImage portrait1()
{
    return embedded("portrait1.jpg");
}
QImage portrait2()
{
    return embedded("portrait2.jpg");
}
QImage badge()
{
    return unpacked("badge.bgrx", 98, 26);
}

} // namespace pictures
