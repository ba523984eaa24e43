#pragma once

#include "announcer.h"

#include <QString>

#include <functional>

class QWidget;

namespace forms {

// What a screen reader hears of a strip. Its accessible description, spoken when the strip gets
// the focus: the last result that a handler reported (a probe, a pick), then what the picture
// shows, as the describer reads it. The describer runs when it is set and whenever the shown
// picture changes (the strip's repaint check says so), never once a frame. Results, and
// messages the description does not keep (where a cursor stands), are also said at once through
// an Announcer.
class StripSpeech
{
public:
    explicit StripSpeech(QWidget *control);

    using Describe = std::function<QString()>;
    void setDescriber(Describe describer);
    // The shown picture changed: the describer reads it again, and the description follows
    // if the text differs.
    void pictureChanged();
    const QString &pictureText() const { return m_pictureText; }

    // A result is said at once as well; an empty one, when the labels that showed it are
    // emptied, is said by nothing.
    void setResultText(const QString &text);
    void announce(const QString &text) { m_announcer->announce(text); }
    const Announcer &announcer() const { return *m_announcer; }

private:
    void describe();

    QWidget *m_control;
    Announcer *m_announcer; // a child of the control
    Describe m_describer;
    QString m_pictureText;
    QString m_resultText;
};

} // namespace forms
