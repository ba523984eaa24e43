#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace forms {

namespace {

class Notice : public QWidget
{
public:
    explicit Notice(QWidget *control)
        : QWidget(control)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        hide();
    }
};

QAccessibleInterface *notificationFor(const QString &, QObject *object)
{
    if (auto *notice = dynamic_cast<Notice *>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *control)
    : QObject(control)
{
    static const bool installed = [] {
        QAccessible::installFactory(notificationFor);
        return true;
    }();
    (void)installed;
    for (QWidget *&notice : m_notices)
        notice = new Notice(control);
}

void Announcer::announce(const QString &text)
{
    m_last = text;
    QWidget *notice = m_notices[size_t(m_count) % m_notices.size()];
    ++m_count;
    notice->setAccessibleName(text);
    notice->show();
    notice->hide();
}

} // namespace forms
