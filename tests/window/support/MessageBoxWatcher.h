// Closes message boxes as soon as they show, keeping their captions and texts.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

struct TSeenBox {
    QString Title;
    QString Text;
};

inline void CloseNextMessageBox(TSeenBox& Seen)
{
    QTimer::singleShot(10, [&Seen] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Box)
            return CloseNextMessageBox(Seen);
        Seen = { Box->windowTitle(), Box->text() };
        Box->accept();
    });
}

// Watches every message box while it lives: counts the boxes, the most open at once, and
// closes them. WhileFirstOpen runs once from the event loop while the first box is open, and
// that box stays open until it has returned; a box opened on top of another is closed at once.
class TBoxCounter {
public:
    explicit TBoxCounter(std::function<void()> WhileFirstOpen = {})
        : Action(std::move(WhileFirstOpen)), ActionDone(!Action)
    {
        Poll.setInterval(5);
        QObject::connect(&Poll, &QTimer::timeout, [this] { Look(); });
        Poll.start();
    }

    int Shown = 0;
    int MostOpenAtOnce = 0;
    QStringList Texts;

private:
    void Look()
    {
        QList<QMessageBox*> Open;
        for (QWidget* Window : QApplication::topLevelWidgets())
            if (auto* Box = qobject_cast<QMessageBox*>(Window); Box && Box->isVisible())
                Open.append(Box);
        MostOpenAtOnce = std::max(MostOpenAtOnce, static_cast<int>(Open.size()));
        for (QMessageBox* Box : Open)
            if (!Seen.contains(Box)) {
                Seen.append(Box);
                ++Shown;
                Texts.append(Box->text());
            }
        if (Open.isEmpty())
            return;
        if (!ActionScheduled && Action) {
            ActionScheduled = true;
            QTimer::singleShot(0, [this] {
                Action();
                ActionDone = true;
            });
        }
        if (Open.size() > 1 || ActionDone)
            if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                Box->accept();
    }

    std::function<void()> Action;
    bool ActionScheduled = false;
    bool ActionDone = true;
    QList<QPointer<QMessageBox>> Seen;
    QTimer Poll;
};
