#include "form5.h"
#include "windowkeys.h"
#include "windowpictures.h"

#include "colourmix/form12.h"
#include "colourmix/mixing.h"
#include "forms/picturebox.h"
#include "forms/snapshot.h"

#include <QDateTime>

#include <cmath>

void Form5::Label5_Click()
{
    if (!m_form12) {
        m_form12 = std::make_unique<Form12>();
        m_form12->setOnClick([this] { Form12_Click(); });
        m_form12->setOnEscape([this] { Form12_Click(); });
        // Its close box would otherwise leave this window hidden and the program without a
        // window: it comes back here instead, as a click on its free area does.
        m_form12->setOnClose([this] {
            Form12_Click();
            return false;
        });
        Form12_Load(m_form12->colourMix());
        m_view.addWindow(*m_form12);
        forms::PictureBox *strip = m_form12->colourMix().ui.Picture1;
        m_form12Pictures = new WindowPictures(*m_form12, *m_saveDialog,
            {strip,
                // Before the first pick the strip says nothing of itself: then its name.
                [strip] {
                    const QString description = strip->speech().description();
                    return description.isEmpty() ? strip->accessibleName() : description;
                },
                [](const QDateTime &time) {
                    return QStringLiteral("Смешение цветов, ") + forms::fileNameTime(time);
                },
                [](const QDateTime &time) {
                    return QStringLiteral("Окно смешения цветов, ") + forms::fileNameTime(time);
                }});
        installWindowKeys(*m_form12, m_view, *m_form12Pictures);
    }
    // The colour-mixing window opens in place of this one, full screen if this window is, else
    // where this window is now, offset as the two windows are placed as created (13 px left, 1 px
    // down, client to client, at 100 %), so that it covers this window as it does at the first
    // start, however far the learner moved it; but inside the screen's area for windows.
    m_view.takeOver(*m_form12, *this);
    const QPoint offset = m_form12->placeAsCreated().topLeft() - placeAsCreated().topLeft();
    const qreal zoom = m_form12->zoom();
    m_form12->placeClient(geometry().topLeft()
        + QPoint(int(std::lround(offset.x() * zoom)), int(std::lround(offset.y() * zoom))));
    m_form12->show();
    // The window shown in place of the other takes the keyboard: with no window manager to give
    // it the focus, keys would go nowhere once the other window is gone.
    m_form12->activateWindow();
    hide();
}

// Every way back to the main window (a click on the free area, Escape, the close box) comes here.
// The main window comes back where it was hidden (see forms::Form::setVisible).
void Form5::Form12_Click()
{
    m_view.takeOver(*this, *m_form12);
    m_form12->hide();
    show();
    activateWindow();
}
