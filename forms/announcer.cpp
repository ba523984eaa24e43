#include "announcer.h"

#include "pacedjob.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

// Its text is its own from the start, so that no change of name is ever sent for it.
class Notice : public QWidget
{
public:
    Notice(QWidget *window, const QString &text)
        : QWidget(window)
        , m_text(text)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        hide();
    }
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

class NoticeAccessible : public QAccessibleWidget
{
public:
    explicit NoticeAccessible(Notice *notice)
        : QAccessibleWidget(notice, QAccessible::Notification)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Notice *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *notificationFor(const QString &, QObject *object)
{
    if (auto *notice = dynamic_cast<Notice *>(object))
        return new NoticeAccessible(notice);
    return nullptr;
}

void sayBy(Notice *notice)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(notice, notice->text());
    // Said at once, in place of what is being said: the answer to the key just pressed.
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
#else
    // With no screen reader listening there is no one to show it to, and showing a widget asks
    // the X server where the pointer is: a wait at every message.
    if (!QAccessible::isActive())
        return;
    notice->show();
    notice->hide();
#endif
}

} // namespace

Announcer::Announcer(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    static const bool installed = [] {
        QAccessible::installFactory(notificationFor);
        return true;
    }();
    (void)installed;
    m_readoutTimer.setSingleShot(true);
    m_readoutTimer.setInterval(ReadoutDelayMs);
    connect(&m_readoutTimer, &QTimer::timeout, this, [this] {
        const QString readout = m_readout;
        m_readout.clear();
        say(readout, Kind::Readout);
    });
    m_turnTimer.setSingleShot(true);
    m_turnTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_turnTimer, &QTimer::timeout, this, [this] { sayWaitingMessage(); });
    m_clock.start();
}

bool Announcer::takeTurn()
{
    const qint64 now = m_clock.nsecsElapsed();
    const double period = PacedJob::periodMs() * 1e6;
    m_turns = std::min(double(MessageBurst), m_turns + double(now - m_refilledNs) / period);
    m_refilledNs = now;
    if (m_turns >= 1) {
        m_turns -= 1;
        return true;
    }
    // Rounded up: the timer must not fire before the turn has come back.
    if (!m_turnTimer.isActive())
        m_turnTimer.start(int(std::ceil((1 - m_turns) * PacedJob::periodMs())));
    return false;
}

void Announcer::sayWaitingMessage()
{
    if (m_waitingMessage.isEmpty() || !takeTurn())
        return;
    const QString message = m_waitingMessage;
    m_waitingMessage.clear();
    say(message, Kind::Message);
}

void Announcer::announce(const QString &text, Kind kind)
{
    m_last = text;
    ++m_count;
    // Whatever comes now supersedes a readout still waiting.
    m_readoutTimer.stop();
    m_readout.clear();
    if (kind == Kind::Readout) {
        m_readout = text;
        m_readoutTimer.start();
        return;
    }
    m_waitingMessage = text;
    sayWaitingMessage();
}

void Announcer::say(const QString &text, Kind kind)
{
    auto *notice = new Notice(m_window, text);
    m_notices.emplace_back(notice);
    while (m_notices.size() > KeptNotices) {
        delete m_notices.front();
        m_notices.pop_front();
    }
    sayBy(notice);
    ++m_said;
    if (m_listener)
        m_listener(text, kind);
}

QStringList Announcer::waiting() const
{
    QStringList texts;
    for (const QPointer<QWidget> &notice : m_notices) {
        if (notice)
            texts << static_cast<const Notice *>(notice.data())->text();
    }
    if (!m_waitingMessage.isEmpty())
        texts << m_waitingMessage;
    if (!m_readout.isEmpty())
        texts << m_readout;
    return texts;
}

} // namespace forms
