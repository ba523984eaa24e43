#include "scrollbar.h"

namespace forms {

ScrollBar::ScrollBar(QWidget *parent, int minimum, int maximum, int value)
    : QScrollBar(Qt::Horizontal, parent)
{
    setRange(minimum, maximum);
    setSingleStep(1);
    setPageStep(1);
    // QScrollBar inverts its keys by default, so that Right would narrow the slit.
    setInvertedControls(false);
    setValue(value);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (m_onChange)
            m_onChange();
    });
}

} // namespace forms
