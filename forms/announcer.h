#pragma once

#include <QWidget>

namespace forms {

// Says a short message through a screen reader, whatever has the focus: for each message a
// notification appears and goes again at once. Orca speaks a notification as it appears (it
// speaks no change of a description or a name that this Qt sends: those events carry the object,
// not the new text) and keeps it in its list of notifications. Nothing is drawn: the
// notification is an empty child of the control, never shown on the screen.
class Announcer : public QWidget
{
public:
    explicit Announcer(QWidget *control);

    void announce(const QString &text);
    const QString &lastMessage() const { return m_last; }
    int count() const { return m_count; }

private:
    QString m_last;
    int m_count = 0;
};

} // namespace forms
