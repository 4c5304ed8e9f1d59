// SPDX-License-Identifier: GPL-3.0-or-later
// Predict first: while it is on, the windows leave out what the students are to find (the
// profile's theory and measured numbers, the setup's fringe counts and spacings, the Help's
// notes for the teacher, the spoken stripe counts), so that they predict before they see.
// Reveal shows it all again at once; switched on again, it hides again. The switch is kept
// beside the language; the experiment never hears of it. One owner for the program, whose
// Changed every window listens to.
#pragma once

#include "SettingsFile.h"

#include <QObject>
#include <QString>

#include <memory>

class TPredictFirst : public QObject {
    Q_OBJECT

public:
    // The settings file's key, beside the language's.
    static constexpr const char* kPredictFirstKey = "predictFirst";

    // The switch as SettingsFile keeps it (off where it is missing or unreadable); an empty
    // SettingsFile keeps nothing.
    explicit TPredictFirst(QString SettingsFile, QObject* Parent = nullptr);
    // The same kept in Settings, the file object the language is kept through (one object a
    // file: only its first reader hears that the file is corrupt).
    TPredictFirst(TSettingsFile& Settings, QObject* Parent);

    // The switch, as the menu shows it.
    bool IsOn() const { return On; }
    // Whether the answers are left out now: on, and not revealed since.
    bool Hides() const { return On && !Revealed; }

    // Kept at once; on, it hides the answers (again).
    void SetOn(bool SwitchedOn);
    // Shows everything again; the switch stays on for the next run.
    void Reveal();

signals:
    // Hides() changed.
    void Changed();

private:
    void Set(bool SwitchedOn, bool Shown);

    std::unique_ptr<TSettingsFile> Own;
    TSettingsFile* Settings = nullptr;
    bool On = false;
    bool Revealed = false;
};

// The program's one: made by InstallProgramPredictFirst, which main() calls, or on first use
// without a settings file (for tests, and windows made without main()).
TPredictFirst& ProgramPredictFirst();
TPredictFirst& InstallProgramPredictFirst(QString SettingsFile);
TPredictFirst& InstallProgramPredictFirst(TSettingsFile& Settings);
// Removes it again, for tests.
void RemoveProgramPredictFirst();
// Whether the program's windows leave the answers out now.
bool AnswersHidden();
