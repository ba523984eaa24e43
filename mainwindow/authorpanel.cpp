#include "authorpanel.h"

#include "forms/frame.h"
#include "forms/twips.h"
#include "spectroscope/spectroscope.h"

void Image1_Click(Spectroscope &sp)
{
    sp.ui.Frame1->setVisible(true);
}

void Image2_Click(Spectroscope &sp)
{
    sp.ui.Frame1->setVisible(false);
}

void Image3_Click(Spectroscope &sp)
{
    sp.ui.Frame1->setVisible(false);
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
    forms::moveTwips(sp.ui.Frame1, x, forms::topTwips(sp.ui.Frame1));
    forms::moveTwips(sp.ui.Frame1, forms::leftTwips(sp.ui.Frame1), y);
}

void Frame1_MouseUp(Spectroscope &sp, int button, int, float, float)
{
    if (button == 2)
        sp.state.dragging = false;
}
