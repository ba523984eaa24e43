#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

class QWidget;

namespace forms {

// Says short messages through a screen reader, whatever has the focus, and draws nothing. One
// announcer serves a window: its strip's results and cursor readouts and the window's own news
// take turns in one order.
//
// Each message has a notice of its own: an empty, hidden child of the window that a screen reader
// sees as a notification named by the message, whose text never changes. Where Qt has
// announcements (6.8 and later) the message is announced by its notice: Orca 48 speaks it as it
// comes (it ignores no notification for coming soon after another, and what an announcement says
// travels with it). Older Qt has none, so there the notice appears and goes again at once: Orca 43
// speaks a notification as it appears, reading its name when it comes to the event, which may be
// well after later messages. So a notice keeps its text, and stays until many newer ones have
// come: a notice that changed its text would be heard with a later message's text, and one that
// is gone by the time the screen reader reads it would be heard as an empty notification.
//
// A readout (where the keyboard cursor stands) waits a moment before it is said, and a newer
// readout or message in that moment supersedes it: it is dropped, never said. So at any key rate
// each readout is said once or not at all, in order, and the last one always; readouts that come
// more slowly than the moment are each said.
//
// Messages are said at once while the announcer has turns in hand: `MessageBurst` of them, and
// one more comes back each screen refresh. A message that finds none left waits for the next turn,
// and a newer one that comes meanwhile takes its place: in a flood of results the screen reader
// hears one a refresh, the last, which is the one that stays true, and the program makes no more
// notices than that (each notice shown asks the X server where the pointer is, a wait).
class Announcer : public QObject
{
public:
    explicit Announcer(QWidget *window);

    enum class Kind {
        Message, // a result or a change the learner should hear: said at once
        Readout, // where a cursor stands: said after the moment, unless superseded
    };
    void announce(const QString &text, Kind kind = Kind::Message);

    // The last text given to announce, and how many were given, said or superseded.
    const QString &lastMessage() const { return m_last; }
    int count() const { return m_count; }
    // How many messages and readouts were said.
    int saidCount() const { return m_said; }
    // The texts of the notices still there, oldest first, and a readout or message still waiting.
    QStringList waiting() const;
    // Told of every message as it is said (a superseded readout never is); tests listen with it.
    using Listener = std::function<void(const QString &text, Kind kind)>;
    void setListener(Listener listener) { m_listener = std::move(listener); }

    static constexpr int ReadoutDelayMs = 25;
    static constexpr size_t KeptNotices = 16;
    static constexpr int MessageBurst = 16;

private:
    void say(const QString &text, Kind kind);
    bool takeTurn();
    void sayWaitingMessage();

    QWidget *m_window;
    std::deque<QPointer<QWidget>> m_notices; // oldest first
    QTimer m_readoutTimer;
    QString m_readout; // waiting for the timer
    QTimer m_turnTimer;
    QString m_waitingMessage; // waiting for a turn
    QElapsedTimer m_clock;
    qint64 m_refilledNs = 0;
    double m_turns = MessageBurst; // turns in hand
    int m_said = 0;
    Listener m_listener;
    QString m_last;
    int m_count = 0;
};

} // namespace forms
