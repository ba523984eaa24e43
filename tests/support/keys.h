#pragma once

#include <QStringList>
#include <Qt>

#include <vector>

// Keys written as a test writes them: "Home", "Shift+Right", "21*Shift+Right" (21 presses).
// Names: Left, Right, Home, End, Up, Down.
struct KeyPress
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
std::vector<KeyPress> keyPresses(const QStringList &steps);
