// A modal dialog whose answer the program waits for. The desktop waits in the dialog's own
// event loop (exec()); a page in a browser cannot wait inside a handler, so there the dialog is
// opened (open()) and the answer comes later, from the event loop (ModalDialogsDesktop.cpp,
// ModalDialogsWeb.cpp).
#pragma once

#include <functional>

class QDialog;

// Shows Dialog, which has no other owner than its parent, modally; once it is closed, Closed
// runs with the dialog and its result, and then the dialog is deleted. On the desktop all that
// has happened when this returns; in a browser this returns at once.
void ShowModal(QDialog* Dialog, std::function<void(QDialog& Dialog, int Result)> Closed);
