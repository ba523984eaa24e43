#include "stripspeech.h"

#include <QWidget>

#include <utility>

namespace forms {

StripSpeech::StripSpeech(QWidget *control)
    : m_control(control)
    , m_announcer(new Announcer(control))
{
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

void StripSpeech::describe()
{
    QString description = m_resultText;
    if (!description.isEmpty() && !m_pictureText.isEmpty())
        description += QLatin1Char(' ');
    // Raises the change event itself, and only when the text differs.
    m_control->setAccessibleDescription(description + m_pictureText);
}

} // namespace forms
