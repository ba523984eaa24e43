#include "stripspeech.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace forms {

// Gives the strip its description as it gets the focus: the focus-in event comes before the
// focus is told to a screen reader.
class DescriptionOnFocus : public QObject
{
public:
    DescriptionOnFocus(QWidget *control, StripSpeech *speech)
        : QObject(control)
        , m_speech(speech)
    {
        control->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_speech->publish();
        return false;
    }

private:
    StripSpeech *m_speech;
};

StripSpeech::StripSpeech(QWidget *control)
    : m_control(control)
    , m_onFocus(new DescriptionOnFocus(control, this))
{
}

StripSpeech::~StripSpeech()
{
    delete m_onFocus;
}

void StripSpeech::setDescriber(Describe describer)
{
    m_describer = std::move(describer);
    m_pictureText = m_describer ? m_describer() : QString();
    describe();
}

void StripSpeech::pictureChanged()
{
    if (!m_describer)
        return;
    const QString text = m_describer();
    if (text == m_pictureText)
        return;
    m_pictureText = text;
    describe();
}

void StripSpeech::setResultText(const QString &text)
{
    m_resultText = text;
    describe();
    if (!text.isEmpty())
        announce(text); // a second press at the same place is said again, as it is drawn again
}

QString StripSpeech::description() const
{
    if (m_resultText.isEmpty() || m_pictureText.isEmpty())
        return m_resultText + m_pictureText;
    return m_resultText + QLatin1Char(' ') + m_pictureText;
}

void StripSpeech::describe()
{
    if (!m_control->hasFocus()) // else when it next gets the focus
        publish();
}

void StripSpeech::publish()
{
    // Raises the change event itself, and only when the text differs.
    m_control->setAccessibleDescription(description());
}

} // namespace forms
