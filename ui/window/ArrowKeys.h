// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keys on its controls: the arrow keys walk every control in a fixed order,
// the spin button included, which Tab skips (Up and Down on it stay its own); Enter clicks the
// focused button as Space does.
#pragma once

#include <QObject>

#include <vector>

class QWidget;

class TArrowKeys : public QObject {
public:
    // Watches the keys on each of Order, in whose order the arrows walk; Spin is one of them.
    TArrowKeys(std::vector<QWidget*> Order, QWidget* Spin, QObject* Parent);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void MoveFocusAlong(QWidget* From, bool Forward);

    std::vector<QWidget*> Order;
    QWidget* Spin = nullptr;
};
