#pragma once

#include "announcer.h"

#include <QString>

#include <functional>

class QWidget;

namespace forms {

// What a screen reader hears of a strip. Its accessible description, spoken when the strip gets
// the focus, is `description()`: the last result that a handler reported (a probe, a pick), then
// what the picture shows, as the describer reads it. The describer runs when it is set and
// whenever the shown picture changes (the strip's repaint check says so), never once a frame.
// Results, and readouts the description does not keep (where a cursor stands), are also said at
// once, by the announcer of the strip's window.
//
// While the strip has the focus its accessible description is left as it is and takes the new
// text when the strip next gets the focus, before a screen reader hears of that: Orca 48 speaks
// every new description of the focused object, which would say each result twice, the second
// time with the whole list of lines.
class StripSpeech
{
public:
    explicit StripSpeech(QWidget *control);
    ~StripSpeech();
    StripSpeech(const StripSpeech &) = delete;
    StripSpeech &operator=(const StripSpeech &) = delete;

    void setAnnouncer(Announcer *announcer) { m_announcer = announcer; }

    using Describe = std::function<QString()>;
    void setDescriber(Describe describer);
    // The shown picture changed: the describer reads it again, and the description follows
    // if the text differs.
    void pictureChanged();
    const QString &pictureText() const { return m_pictureText; }

    // A result is said at once as well; an empty one, when what showed it is gone, is said by
    // nothing.
    void setResultText(const QString &text);
    const QString &resultText() const { return m_resultText; }
    // The whole description: the result, then what the picture shows.
    QString description() const;

    void announce(const QString &text, Announcer::Kind kind = Announcer::Kind::Message)
    {
        if (m_announcer)
            m_announcer->announce(text, kind);
    }
    const Announcer &announcer() const { return *m_announcer; }

private:
    void describe();
    void publish(); // the accessible description takes the text now
    friend class DescriptionOnFocus;

    QWidget *m_control;
    QObject *m_onFocus; // a child of the control that tells of its focus; deleted with this
    Announcer *m_announcer = nullptr; // the window's
    Describe m_describer;
    QString m_pictureText;
    QString m_resultText;
};

} // namespace forms
