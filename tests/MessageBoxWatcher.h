// Closes the next message box as soon as it shows, keeping its caption and text.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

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
