// Texts set again whenever the language of the object they belong to changes, for commands
// added to a window that retranslates only its own.
#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

class TRetranslator : public QObject {
public:
    // Belongs to Watched; runs Retranslate now and on each of Watched's language changes.
    TRetranslator(QObject* Watched, std::function<void()> Retranslate)
        : QObject(Watched), Retranslate(std::move(Retranslate))
    {
        Watched->installEventFilter(this);
        this->Retranslate();
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == parent() && Event->type() == QEvent::LanguageChange)
            Retranslate();
        return false;
    }

private:
    std::function<void()> Retranslate;
};
