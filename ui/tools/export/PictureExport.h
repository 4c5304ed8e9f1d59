// Taking the detection screen's picture out of the program: onto the clipboard, into a PNG file,
// or into a PNG made for printing. Images in device pixels, as the screen keeps them.
#pragma once

#include "Picture.h"
#include "SaveFile.h"

#include <QImage>
#include <QString>

#include <cstdint>

class QWidget;

void CopyPicture(const TPicture& Picture);
// Both ask for a file name and write a PNG whose text chunks name the program and the readouts.
// A failed write shows the reason in the handler error box and leaves no file behind.
void SavePicture(QWidget* Parent, const TPicture& Picture);
void SavePrintablePicture(QWidget* Parent, const TPicture& Picture);
// The same for any image: asks with Title, offering Name in the picture folder, and writes Image
// as it is, text chunks included.
void SaveImage(QWidget* Parent, const QString& Title, const QImage& Image, const QString& Name);

// Image encoded as a PNG and written with WriteWholeFile; returns the reason of a failure, or an
// empty string.
QString WritePng(const QImage& Image, const QString& Path);

// "velmora-5000-electrons.png", or "velmora-5000-electrons-print.png".
QString PictureFileName(std::int64_t Count, bool ForPrinting);
