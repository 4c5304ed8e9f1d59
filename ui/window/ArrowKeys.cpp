// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArrowKeys.h"

#include <QKeyEvent>
#include <QPushButton>

TArrowKeys::TArrowKeys(std::vector<QWidget*> Order, QWidget* Spin, QObject* Parent)
    : QObject(Parent), Order(std::move(Order)), Spin(Spin)
{
    for (QWidget* Control : this->Order)
        Control->installEventFilter(this);
}

bool TArrowKeys::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() != QEvent::KeyPress)
        return QObject::eventFilter(Watched, Event);
    auto* Control = static_cast<QWidget*>(Watched);
    const auto* Press = static_cast<QKeyEvent*>(Event);
    const int Key = Press->key();
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* Button = qobject_cast<QPushButton*>(Control)) {
            // One click a press, as Space gives: the repeats of a held key click nothing, nor
            // do those of a press that closed a dialog and so came back to this button.
            if (!Press->isAutoRepeat())
                Button->click();
            return true;
        }
        return false;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (Control == Spin)
            return false;
        MoveFocusAlong(Control, Key == Qt::Key_Down);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        MoveFocusAlong(Control, Key == Qt::Key_Right);
        return true;
    default:
        return QObject::eventFilter(Watched, Event);
    }
}

void TArrowKeys::MoveFocusAlong(QWidget* From, bool Forward)
{
    for (std::size_t I = 0; I < Order.size(); ++I) {
        if (Order[I] != From)
            continue;
        const std::size_t Next
            = Forward ? (I + 1) % Order.size() : (I + Order.size() - 1) % Order.size();
        Order[Next]->setFocus(Qt::OtherFocusReason);
        return;
    }
}
