// Where a file the user saves goes, which differs by platform. On the desktop the user names
// the path in a dialog and the file is written there. A page in a browser reaches no folder of
// the user's: the file is written into the page's own memory without a dialog and then handed
// to the browser as a download under its suggested name (FileSavingDesktop.cpp,
// FileSavingWeb.cpp).
#pragma once

#include <QString>

#include <functional>

class QWidget;

// Asks the user for the path to save to; an empty string when cancelled.
using TSavePathAsker
    = std::function<QString(QWidget* Parent, const QString& Title, const QString& Suggested)>;

// The path the file is to be written to, or an empty string when the user cancelled. Suggested
// is a full path whose file name is the one offered.
QString SavePathFor(
    QWidget* Parent, const QString& Title, const QString& Suggested, const TSavePathAsker& Ask);
// Once the file at Path is written whole: in a browser, its download, after which Path is gone.
void HandOverSavedFile(const QString& Path);
