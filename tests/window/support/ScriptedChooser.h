// Answers the save dialog in place of the user: with a fixed path (empty: cancelled), keeping
// what it was offered; WhileOpen runs as if while the dialog were open.
#pragma once

#include "tools/export/SaveFile.h"

#include <QString>

#include <functional>

struct TScriptedChooser {
    explicit TScriptedChooser(QString Answer, std::function<void()> WhileOpen = {})
    {
        Previous = ReplaceSavePathChooser(
            [this, Answer, WhileOpen](QWidget*, const QString&, const QString& Suggested) {
                Offered = Suggested;
                if (WhileOpen)
                    WhileOpen();
                return Answer;
            });
    }
    ~TScriptedChooser() { ReplaceSavePathChooser(Previous); }
    TScriptedChooser(const TScriptedChooser&) = delete;
    TScriptedChooser& operator=(const TScriptedChooser&) = delete;

    QString Offered;
    TSavePathChooser Previous;
};
