#include "togglebutton.h"

#include <QSignalBlocker>

namespace forms {

ToggleButton::ToggleButton(QWidget *parent)
    : QPushButton(parent)
{
    setCheckable(true);
    setAutoDefault(false);
    // Qt emits clicked only for the user (mouse or keyboard), after it has toggled the button;
    // stores from code go through setValue, which raises Click itself.
    connect(this, &QPushButton::clicked, this, [this](bool checked) {
        m_value = checked ? 1 : 0;
        raiseClick();
    });
}

void ToggleButton::setValue(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    {
        const QSignalBlocker blocker(this);
        setChecked(value == 1);
    }
    raiseClick();
}

void ToggleButton::raiseClick()
{
    if (m_onClick)
        m_onClick();
}

} // namespace forms
