#include "pictures.h"

#include <QString>

static void initAssetsResource()
{
    // Outside any namespace: the macro declares a global function.
    Q_INIT_RESOURCE(assets);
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

QImage strip()
{
    static const QImage picture = embedded("strip.png");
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
    return embedded("icon32.png");
}
QImage icon16()
{
    return embedded("icon16.png");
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
    return embedded("badge.jpg");
}

} // namespace pictures
