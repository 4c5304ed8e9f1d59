// Taking the detection screen's picture out of the program: onto the clipboard, into a PNG file,
// or into a PNG made for printing. Images in device pixels, as the screen keeps them.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

// The picture as it stands when the command is chosen, with what the window says about it.
struct TPicture {
    QImage Image; // the screen's backing image
    std::int64_t Count = 0; // electrons on it
    QString TimeText; // the time and flux readouts as their labels show them
    QString FluxText;
};

void CopyPicture(const TPicture& Picture);
// Both ask for a file name and write a PNG whose text chunks name the program and the readouts.
// A failed write shows the reason in the handler error box and leaves no file behind.
void SavePicture(QWidget* Parent, const TPicture& Picture);
void SavePrintablePicture(QWidget* Parent, const TPicture& Picture);
// The same for any image: asks with Title, offering Name in the picture folder, and writes Image
// as it is, text chunks included.
void SaveImage(QWidget* Parent, const QString& Title, const QImage& Image, const QString& Name);

// The folder the save dialog opens in: the user's Pictures folder, or home where there is none.
QString PictureFolder();
// "velmora-5000-electrons.png", or "velmora-5000-electrons-print.png".
QString PictureFileName(std::int64_t Count, bool ForPrinting);

// Asks the user where to save; returns the chosen path, or an empty string when cancelled.
using TSavePathChooser
    = std::function<QString(QWidget* Parent, const QString& Title, const QString& Suggested)>;
// The chooser the save commands use from now on (an empty one restores the file dialog); returns
// the one it replaces. Tests answer in place of the dialog.
TSavePathChooser ReplaceSavePathChooser(TSavePathChooser Chooser);
