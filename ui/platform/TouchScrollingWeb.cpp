// A browser: a touch on a text area (the Help's) moves its text with the finger, as a page in
// the browser moves, instead of becoming the mouse, which would select the text. Qt's own
// scroller was tried first: after its first swipe it passes the next touches on as the mouse,
// and the text is selected.
#include "TouchScrolling.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextEdit>
#include <QTouchEvent>

namespace {

constexpr const char* kScrollsByTouch = "velmoraScrollsByTouch";

class TSwipeScrolling : public QObject {
public:
    TSwipeScrolling() : QObject(qApp) { }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        const QEvent::Type Type = Event->type();
        if (Type == QEvent::Show) {
            auto* Text = qobject_cast<QTextEdit*>(Watched);
            if (Text && !Text->property(kScrollsByTouch).toBool()) {
                Text->setProperty(kScrollsByTouch, true);
                Text->viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
                Text->viewport()->setProperty(kScrollsByTouch, true);
            }
            return QObject::eventFilter(Watched, Event);
        }
        if ((Type != QEvent::TouchBegin && Type != QEvent::TouchUpdate && Type != QEvent::TouchEnd
                && Type != QEvent::TouchCancel)
            || !Watched->property(kScrollsByTouch).toBool() || !Watched->isWidgetType())
            return QObject::eventFilter(Watched, Event);
        auto* Text = qobject_cast<QTextEdit*>(static_cast<QWidget*>(Watched)->parentWidget());
        const auto* Touch = static_cast<QTouchEvent*>(Event);
        if (!Text || Touch->points().isEmpty())
            return QObject::eventFilter(Watched, Event);
        const QPointF At = Touch->points().constFirst().globalPosition();
        QScrollBar* Down = Text->verticalScrollBar();
        QScrollBar* Across = Text->horizontalScrollBar();
        if (Type == QEvent::TouchBegin) {
            Start = At;
            StartedAt = { Across->value(), Down->value() };
        } else if (Type == QEvent::TouchUpdate) {
            const QPoint Moved = (At - Start).toPoint();
            Down->setValue(StartedAt.y() - Moved.y());
            Across->setValue(StartedAt.x() - Moved.x());
        }
        Event->accept();
        return true;
    }

private:
    // Where the finger came down, and the text's scroll then.
    QPointF Start;
    QPoint StartedAt;
};

} // namespace

void ScrollByTouch()
{
    qApp->installEventFilter(new TSwipeScrolling);
}
