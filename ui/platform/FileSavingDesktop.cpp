// The desktop: the user names the path, and the file stays where it was written.
#include "FileSaving.h"

QString SavePathFor(
    QWidget* Parent, const QString& Title, const QString& Suggested, const TSavePathAsker& Ask)
{
    return Ask(Parent, Title, Suggested);
}

void HandOverSavedFile(const QString&) { }
