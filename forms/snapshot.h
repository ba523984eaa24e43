#pragma once

#include <QString>

class QDateTime;
class QImage;

namespace forms {

// A picture of what a window shows, for the learner's report: copied to the clipboard or saved as
// a PNG file.

// One clipboard entry with both: a word processor pastes the picture, a text editor the text.
void copyToClipboard(const QImage &picture, const QString &text);

// Writes `picture` as a PNG file at `path`, completely or not at all: into a temporary file beside
// it, which then takes the name (an existing file stays as it was until then). Empty when written;
// else why not, a Russian sentence for the learner.
QString writePng(const QImage &picture, const QString &path);

// Where pictures are saved unless the learner chooses otherwise: the user's folder of pictures, or
// the home folder where there is none. Only read, never made.
QString picturesFolder();

// "2026-12-24 10-15": the local date and time in a file name (a colon is no character of a name
// on Windows).
QString fileNameTime(const QDateTime &time);

// `text` as a file name on every desktop: a character that some file system does not take in a
// name (/ \ : * ? " < > | and control characters) becomes "-", and a name does not end in a blank
// or a dot.
QString fileNameOf(const QString &text);

} // namespace forms
