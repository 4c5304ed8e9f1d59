// A browser: when another window is hidden and no window is left active, the main window is
// activated again, unless a modal window is open.
#include "KeyboardReturn.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class TKeyboardReturn : public QObject {
public:
    explicit TKeyboardReturn(QWidget& Main) : QObject(&Main), Main(&Main) { }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Hide && Watched != Main && Watched->isWidgetType()
            && static_cast<QWidget*>(Watched)->isWindow())
            // Once the closing window is gone and Qt has chosen (or not) the next active one.
            // A modal window opened meanwhile (a question after a dialog) is left to Qt: asked
            // to activate the window it blocks, Qt 6.4's page hands the request back and forth
            // between the two until the stack runs out.
            QTimer::singleShot(0, this, [this] {
                if (Main && Main->isVisible() && !QApplication::activeWindow()
                    && !QApplication::activeModalWidget())
                    Main->activateWindow();
            });
        return QObject::eventFilter(Watched, Event);
    }

private:
    QPointer<QWidget> Main;
};

} // namespace

void ReturnKeyboardToMainWindow(QWidget& Main)
{
    qApp->installEventFilter(new TKeyboardReturn(Main));
}
