#pragma once

#include <QObject>
#include <QString>

#include <vector>

class QWidget;

namespace forms {

// Says a short message through a screen reader, whatever has the focus, and draws nothing.
//
// Where Qt has announcements (6.8 and later) each message is one, made by the control and
// assertive (said at once, in place of what is being said): Orca 48 speaks it as it comes.
// Older Qt has none, so there a notification appears and goes again at once: Orca 43 speaks a
// notification as it appears (and speaks no change of a description or a name that this Qt
// sends: those events carry the object, not the new text) and keeps it in its list of
// notifications. The notifications are empty children of the control, never shown on the
// screen; Orca reads a notification's text when it comes to the event, which may be after the
// next message, so messages take turns on a few of them, each keeping its text until its turn
// comes again. (Orca 48 drops a notification that is gone by the time it looks.)
class Announcer : public QObject
{
public:
    explicit Announcer(QWidget *control);

    void announce(const QString &text);
    const QString &lastMessage() const { return m_last; }
    int count() const { return m_count; }

private:
    QWidget *m_control;
    std::vector<QWidget *> m_notices; // none where Qt has announcements
    QString m_last;
    int m_count = 0;
};

} // namespace forms
