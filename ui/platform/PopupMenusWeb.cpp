// A browser: menus open from a zero-time timer, once the press that asked for one is over. A
// tablet has no right button: a long press stands for it.
#include "PopupMenus.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputDevice>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace {

// How long a touch is held, and how far it may wander, to ask for the menu.
constexpr int kLongPressMs = 500;
constexpr int kStillPx = 10;

bool HasOwnMenu(const QWidget& Widget)
{
    return Widget.contextMenuPolicy() == Qt::CustomContextMenu
        || (Widget.contextMenuPolicy() == Qt::ActionsContextMenu && !Widget.actions().isEmpty());
}

// Qt gives a touch that no widget takes as the left button, from the touch screen.
class TLongPress : public QObject {
public:
    TLongPress() : QObject(qApp)
    {
        Held.setSingleShot(true);
        Held.setInterval(kLongPressMs);
        connect(&Held, &QTimer::timeout, this, &TLongPress::AskForMenu);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        const QEvent::Type Type = Event->type();
        if (Type != QEvent::MouseButtonPress && Type != QEvent::MouseMove
            && Type != QEvent::MouseButtonRelease)
            return QObject::eventFilter(Watched, Event);
        const auto* Mouse = static_cast<QMouseEvent*>(Event);
        const QPoint At = Mouse->globalPosition().toPoint();
        if (Type == QEvent::MouseButtonPress) {
            auto* Widget = qobject_cast<QWidget*>(Watched);
            const bool ByTouch = Mouse->device()
                && Mouse->device()->type() == QInputDevice::DeviceType::TouchScreen;
            if (Widget && ByTouch && Mouse->button() == Qt::LeftButton && HasOwnMenu(*Widget)) {
                Target = Widget;
                PressedAt = At;
                Opened = false;
                Held.start();
            }
        } else if (Type == QEvent::MouseMove) {
            if (Held.isActive() && (At - PressedAt).manhattanLength() > kStillPx)
                Held.stop();
        } else {
            Held.stop();
            // The finger lifted from the menu it opened chooses nothing.
            if (std::exchange(Opened, false))
                return true;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    void AskForMenu()
    {
        if (!Target || !Target->isVisible())
            return;
        QContextMenuEvent Asked(
            QContextMenuEvent::Mouse, Target->mapFromGlobal(PressedAt), PressedAt);
        Opened = true;
        QCoreApplication::sendEvent(Target, &Asked);
    }

    QTimer Held;
    QPointer<QWidget> Target;
    QPoint PressedAt;
    bool Opened = false;
};

} // namespace

void OpenPopupMenu(QMenu& Menu, QPoint At)
{
    QTimer::singleShot(0, &Menu, [Menu = QPointer<QMenu>(&Menu), At] {
        if (Menu)
            Menu->popup(At);
    });
}

void InstallActionsContextMenu(QWidget& Widget)
{
    Widget.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        &Widget, &QWidget::customContextMenuRequested, &Widget, [&Widget](const QPoint& At) {
            auto* Menu = new QMenu(&Widget);
            Menu->setAttribute(Qt::WA_DeleteOnClose);
            Menu->addActions(Widget.actions());
            OpenPopupMenu(*Menu, Widget.mapToGlobal(At));
        });
}

void OpenContextMenusByLongPress()
{
    qApp->installEventFilter(new TLongPress);
}
