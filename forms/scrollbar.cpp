#include "scrollbar.h"

namespace forms {

ScrollBar::ScrollBar(QWidget *parent, int minimum, int maximum, int value)
    : QScrollBar(Qt::Horizontal, parent)
{
    setRange(minimum, maximum);
    setSingleStep(1);
    setPageStep(1);
    setValue(value);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (m_onChange)
            m_onChange();
    });
}

} // namespace forms
