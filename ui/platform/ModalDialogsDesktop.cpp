// The desktop: the dialog's own event loop, as QDialog::exec() runs it.
#include "ModalDialogs.h"

#include "ScreenFit.h"

#include <QDialog>
#include <QPointer>

void ShowModal(QDialog* Dialog, std::function<void(QDialog& Dialog, int Result)> Closed)
{
    // Its parent may go while it is open, and the dialog with it.
    const QPointer<QDialog> Open(Dialog);
    // A message box centred over a main window larger than the screen would reach past it.
    FitOnScreen(*Dialog);
    const int Result = Dialog->exec();
    if (!Open)
        return;
    if (Closed)
        Closed(*Dialog, Result);
    delete Dialog;
}
