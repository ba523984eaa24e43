/*
 * Shows, hides and drags the author panel in response to mouse events. The press, move and release
 * handlers share only the dragging flag in the state, and moves are ignored until a press sets it.
 */
#include "authorpanel.h"

#include "forms/frame.h"
#include "forms/twips.h"
#include "spectroscope/spectroscope.h"
#include "spectroscope/speech.h"

namespace {

// Showing a shown panel or hiding a hidden one changes nothing, and says nothing.
void showPanel(Spectroscope &sp, bool visible)
{
    // Must be tested before setVisible below; isHidden tells the panel's own setting, even while
    // its window is not shown.
    if (sp.ui.Frame1->isHidden() == visible) {
        say(sp,
            visible ? QStringLiteral("Открыта панель «Автор»: два портрета авторов. Escape "
                                     "или щелчок по портрету закрывает её.")
                    : QStringLiteral("Панель «Автор» закрыта."));
    }
    sp.ui.Frame1->setVisible(visible);
}

} // namespace

void Image1_Click(Spectroscope &sp)
{
    showPanel(sp, true);
}

void Image2_Click(Spectroscope &sp)
{
    showPanel(sp, false);
}

void Image3_Click(Spectroscope &sp)
{
    showPanel(sp, false);
}

void Frame1_MouseDown(Spectroscope &sp, int button, int, float, float)
{
    if (button == 1)
        sp.state.dragging = true;
}

void Frame1_MouseMove(Spectroscope &sp, int, int, float x, float y)
{
    if (!sp.state.dragging)
        return;
    // Each call changes one coordinate and passes the other as read back from the panel's current
    // pixel position.
    forms::moveTwips(sp.ui.Frame1, x, forms::topTwips(sp.ui.Frame1));
    forms::moveTwips(sp.ui.Frame1, forms::leftTwips(sp.ui.Frame1), y);
}

void Frame1_MouseUp(Spectroscope &sp, int button, int, float, float)
{
    if (button == 2)
        sp.state.dragging = false;
}
