#include "pictures.h"

#include <QString>

namespace {

QImage load(const char *name)
{
    return QImage(QStringLiteral(":/assets/") + QLatin1String(name));
}

} // namespace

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

QImage strip()
{
    return load("strip.png");
}
QImage icon32()
{
    return load("icon32.png");
}
QImage icon16()
{
    return load("icon16.png");
}
QImage portrait1()
{
    return load("portrait1.jpg");
}
QImage portrait2()
{
    return load("portrait2.jpg");
}
QImage badge()
{
    return load("badge.jpg");
}

} // namespace pictures
