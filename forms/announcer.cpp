#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace forms {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

Announcer::Announcer(QWidget *control)
    : QObject(control)
    , m_control(control)
{
}

void Announcer::announce(const QString &text)
{
    m_last = text;
    ++m_count;
    QAccessibleAnnouncementEvent event(m_control, text);
    // Said at once, in place of what is being said: the answer to the key just pressed.
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
}

#else

namespace {

constexpr int NoticeCount = 4;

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
    , m_control(control)
{
    static const bool installed = [] {
        QAccessible::installFactory(notificationFor);
        return true;
    }();
    (void)installed;
    for (int i = 0; i < NoticeCount; ++i)
        m_notices.push_back(new Notice(control));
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

#endif

} // namespace forms
