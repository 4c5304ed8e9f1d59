#include "HandlerErrors.h"

#include "ProgramNames.h"
#include "platform/ModalDialogs.h"

#include <QMessageBox>
#include <QPointer>

namespace {

// One box at a time: an error while a box is open (a repaint behind the box that fails again,
// say) is not shown on top of it, so boxes never nest.
bool BoxShowing = false;

} // namespace

QString HandlerErrorText(const QString& Message)
{
    return Message.endsWith(QLatin1Char('.')) ? Message : Message + QLatin1Char('.');
}

void ShowHandlerError(QWidget* Parent, const QString& Message)
{
    if (BoxShowing)
        return;
    BoxShowing = true;
    // Captioned with the name a person knows the program by, not the name the system files it
    // under.
    auto* Box = new QMessageBox(QMessageBox::Critical, QString::fromLatin1(kProgramTitle),
        HandlerErrorText(Message), QMessageBox::Ok, Parent);
    Box->setDefaultButton(QMessageBox::Ok);
    // Closed, or gone with its parent: the box is over once it is destroyed.
    QObject::connect(Box, &QObject::destroyed, [] { BoxShowing = false; });
    ShowModal(Box, {});
}

TApplication::TApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) { }

// The box is posted to the event loop rather than shown here: a modal loop inside notify()
// would run every other event nested inside the one that failed.
bool TApplication::notify(QObject* Receiver, QEvent* Event)
{
    try {
        return QApplication::notify(Receiver, Event);
    } catch (const std::exception& Error) {
        PostHandlerError(QString::fromLocal8Bit(Error.what()));
    } catch (...) {
        //: An error box's text for a failure that carries no message of its own.
        PostHandlerError(HandlerErrors::tr("Unknown error"));
    }
    return false;
}

void TApplication::PostHandlerError(const QString& Message)
{
    QMetaObject::invokeMethod(
        this,
        [Parent = QPointer<QWidget>(activeWindow()), Message] {
            ShowHandlerError(Parent, Message);
        },
        Qt::QueuedConnection);
}
