#include "togglebutton.h"

#include "focusvisible.h"
#include "keyclick.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace forms {

ToggleButton::ToggleButton(QWidget *parent)
    : QPushButton(parent)
{
    installFocusVisibleRule(); // the style draws the focus by it
    setCheckable(true);
    setAutoDefault(false);
    // Every turn that does not come from setValue (which blocks signals and raises Click itself):
    // a click, a key, or a screen reader's "Toggle", which turns the button without a click.
    connect(this, &QPushButton::toggled, this, [this](bool checked) {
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

// Return presses the button as Space does: down while the key is down, a click on its release.
void ToggleButton::keyPressEvent(QKeyEvent *event)
{
    handleReturnAsSpace(event, [this](QKeyEvent *key) { QPushButton::keyPressEvent(key); });
}

void ToggleButton::keyReleaseEvent(QKeyEvent *event)
{
    handleReturnAsSpace(event, [this](QKeyEvent *key) { QPushButton::keyReleaseEvent(key); });
}

} // namespace forms
