// SPDX-License-Identifier: GPL-3.0-or-later
#include "PredictFirst.h"

#include "Translations.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

QPointer<TPredictFirst> Program;

} // namespace

TPredictFirst::TPredictFirst(QString SettingsFile, QObject* Parent)
    : QObject(Parent), SettingsFile(std::move(SettingsFile))
{
    if (!this->SettingsFile.isEmpty())
        On = ReadKeptSetting(this->SettingsFile, QLatin1String(kPredictFirstKey), SettingsCorrupt)
                 .toBool();
}

void TPredictFirst::SetOn(bool SwitchedOn)
{
    if (SwitchedOn != On
        && WriteKeptSetting(SettingsFile, QLatin1String(kPredictFirstKey),
            SwitchedOn ? QVariant(true) : QVariant(), SettingsCorrupt))
        SettingsCorrupt = false;
    Set(SwitchedOn, false);
}

void TPredictFirst::Reveal()
{
    Set(On, true);
}

void TPredictFirst::Set(bool SwitchedOn, bool Shown)
{
    const bool Hid = Hides();
    On = SwitchedOn;
    Revealed = Shown;
    if (Hides() != Hid)
        emit Changed();
}

TPredictFirst& ProgramPredictFirst()
{
    if (!Program)
        Program = new TPredictFirst(QString(), QCoreApplication::instance());
    return *Program;
}

TPredictFirst& InstallProgramPredictFirst(QString SettingsFile)
{
    RemoveProgramPredictFirst();
    Program = new TPredictFirst(std::move(SettingsFile), QCoreApplication::instance());
    return *Program;
}

void RemoveProgramPredictFirst()
{
    delete Program.data();
}

bool AnswersHidden()
{
    return Program && Program->Hides();
}
