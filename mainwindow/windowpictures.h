#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QDateTime;
class QImage;
namespace forms {
class Form;
class PictureBox;
class SaveDialog;
} // namespace forms

// The pictures a window gives for a lab report, by its keys (windowkeys.h): what its strip shows
// copied (Ctrl+C) or saved (Ctrl+S), and the whole window saved (Ctrl+Shift+S).
//
// The strip's picture is its canvas as the screen shows it, ruler included, at the device's
// resolution: neither the keyboard cursor nor the focus mark, which are drawn over it. The copy
// puts the picture and the strip's description (what a screen reader hears of it) into one
// clipboard entry. A save asks for the file through the save dialog, in the pictures folder under
// a name that says what the picture shows and when, and writes the picture taken when the key was
// pressed: the strip goes on changing meanwhile if a display runs. Each copy and save is said
// through the strip's announcer; a save that fails, by a message box as well. Nothing is written
// but the file the learner chose.
class WindowPictures : public QObject
{
public:
    struct Source
    {
        forms::PictureBox *strip = nullptr;
        // What the strip shows, in words: its description.
        std::function<QString()> description;
        // The names of the files, without ".png", for a picture taken at the given time.
        std::function<QString(const QDateTime &)> stripName;
        std::function<QString(const QDateTime &)> windowName;
    };

    WindowPictures(forms::Form &window, forms::SaveDialog &dialog, Source source);

    void copyStrip();
    void saveStrip();
    void saveWindow();

    // The picture of the strip that a copy or a save takes now.
    QImage stripPicture() const;

    // The folder a save dialog starts in (the pictures folder unless set; tests set their own).
    void setFolder(const QString &folder) { m_folder = folder; }

private:
    void save(const QImage &picture, const QString &name);
    void chosen(const QImage &picture, const QString &path);
    void announce(const QString &text);

    forms::Form &m_window;
    forms::SaveDialog &m_dialog;
    Source m_source;
    QString m_folder;
};
