// A browser: exec() needs a page built to suspend (asyncify), so the dialog is opened, and its
// answer handled when it finishes.
#include "ModalDialogs.h"

#include <QDialog>

void ShowModal(QDialog* Dialog, std::function<void(QDialog& Dialog, int Result)> Closed)
{
    QObject::connect(Dialog, &QDialog::finished, Dialog, [Dialog, Closed](int Result) {
        Dialog->deleteLater();
        if (Closed)
            Closed(*Dialog, Result);
    });
    Dialog->open();
}
