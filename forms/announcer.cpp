#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace forms {

namespace {

QAccessibleInterface *notificationFor(const QString &, QObject *object)
{
    if (auto *announcer = dynamic_cast<Announcer *>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *control)
    : QWidget(control)
{
    static const bool installed = [] {
        QAccessible::installFactory(notificationFor);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::announce(const QString &text)
{
    m_last = text;
    ++m_count;
    setAccessibleName(text);
    // The screen reader reads the name when it learns of the showing, which may be after the
    // hide: the object and its name are still there.
    show();
    hide();
}

} // namespace forms
