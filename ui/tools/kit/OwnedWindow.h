// SPDX-License-Identifier: GPL-3.0-or-later
// The tools' windows: one of each per owner, made on first use, and brought to the user shown,
// raised and activated whenever the command is chosen again.
#pragma once

#include <QString>
#include <QWidget>

// How a tool window is shown before it is raised and activated.
enum class TShowing {
    ToolWindow, // where it was placed, beside the main window (ShowToolWindow)
    Window, // show()
    WindowModal, // QDialog::open(): the dialog blocks its owner until it is closed
    FullScreen, // showFullScreen()
};

// Owner's one window of type TWindow (of that object name where Name is given), made by Make()
// where it has none yet. Make returns the new window, a child of Owner.
template <class TWindow, class TMake>
TWindow* OwnedWindow(QWidget& Owner, TMake&& Make, const QString& Name = QString())
{
    if (auto* Window = Owner.findChild<TWindow*>(Name, Qt::FindDirectChildrenOnly))
        return Window;
    return Make();
}

// Window shown as How says, in front of the others and with the keyboard.
void ShowInFront(QWidget& Window, TShowing How = TShowing::ToolWindow);
