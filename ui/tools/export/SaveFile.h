// Saving a file the user names: the save dialog (or what tests answer in its place), the folder
// it opens in, and the writing, which puts the whole file in place or leaves none and says why.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

// What one save command offers and says.
struct TSaveCommand {
    QString Title; // the dialog's caption
    QString FileName; // offered in the folder the dialog opens in
    QString Failure; // the error box's text, with %1 for the path and %2 for the reason
};

// Writes the file at Path; returns the reason of a failure, or an empty string.
using TFileWriter = std::function<QString(const QString& Path)>;

// Asks where to save, in SaveFolder(Parent), then writes there. A failed write shows the failure
// in the handler error box and leaves no file behind. The folder chosen is where the next
// dialog of Parent's main window opens.
void SaveWithDialog(QWidget* Parent, const TSaveCommand& Command, const TFileWriter& Write);

// Through a temporary file that replaces Path only once all of Contents is written, so a
// failure leaves no partial file. Returns the reason of a failure, or an empty string.
QString WriteWholeFile(const QString& Path, const QByteArray& Contents);

// The folder the save dialog opens in at first: the user's Pictures folder, or home where there
// is none.
QString PictureFolder();
// The folder the save dialog opens in for Parent: the one last chosen in a dialog of Parent's
// main window (the window Parent belongs to, through the windows that own it) in this run, while
// it exists, else PictureFolder(). Each main window starts afresh.
QString SaveFolder(const QWidget* Parent);

// Asks the user where to save; returns the chosen path, or an empty string when cancelled.
using TSavePathChooser
    = std::function<QString(QWidget* Parent, const QString& Title, const QString& Suggested)>;
// The chooser the save commands use from now on (an empty one restores the file dialog); returns
// the one it replaces. Tests answer in place of the dialog.
TSavePathChooser ReplaceSavePathChooser(TSavePathChooser Chooser);
