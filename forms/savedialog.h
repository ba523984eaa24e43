#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace forms {

// Where a picture goes: the desktop's save dialog, and the message box that tells why a picture
// was not saved. A seam, so that tests answer the dialog themselves.
//
// Neither runs an event loop of its own: each opens its window and returns, and the learner's
// answer comes through the events that are dispatched anyway. So a display that runs, nested in a
// frame's wait, goes on while a dialog is open, and the handler that opened it has returned.
class SaveDialog
{
public:
    // The path the learner chose, an existing file's replacement confirmed by the dialog itself;
    // empty when the dialog was cancelled.
    using Chosen = std::function<void(const QString &path)>;

    virtual ~SaveDialog() = default;
    // Asks where to save a PNG picture, starting at `suggested` (a whole path), modal to `window`.
    virtual void choose(
        QWidget *window, const QString &title, const QString &suggested, Chosen chosen)
        = 0;
    // Tells of a failure in a message box, modal to `window`.
    virtual void tellFailure(QWidget *window, const QString &title, const QString &text) = 0;
};

// The desktop's own save dialog where the platform has one, else Qt's; on a Windows Qt built
// without its file dialog, the system's own, whose window runs its own loop until it is closed.
class SystemSaveDialog : public SaveDialog
{
public:
    void choose(
        QWidget *window, const QString &title, const QString &suggested, Chosen chosen) override;
    void tellFailure(QWidget *window, const QString &title, const QString &text) override;
};

} // namespace forms
