#pragma once

#include <QObject>
#include <QString>

#include <array>

class QWidget;

namespace forms {

// Says a short message through a screen reader, whatever has the focus: for each message a
// notification appears and goes again at once. Orca speaks a notification as it appears (it
// speaks no change of a description or a name that this Qt sends: those events carry the object,
// not the new text) and keeps it in its list of notifications. Nothing is drawn: notifications
// are empty children of the control, never shown on the screen.
//
// Orca reads a notification's text when it comes to the event, which may be after the next
// message: so messages take turns on a few notifications, each keeping its text until its turn
// comes again.
class Announcer : public QObject
{
public:
    explicit Announcer(QWidget *control);

    void announce(const QString &text);
    const QString &lastMessage() const { return m_last; }
    int count() const { return m_count; }

private:
    std::array<QWidget *, 4> m_notices {};
    QString m_last;
    int m_count = 0;
};

} // namespace forms
