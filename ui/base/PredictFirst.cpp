// SPDX-License-Identifier: GPL-3.0-or-later
#include "PredictFirst.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

QPointer<TPredictFirst> Program;

} // namespace

TPredictFirst::TPredictFirst(QString SettingsFile, QObject* Parent)
    : QObject(Parent),
      Own(SettingsFile.isEmpty() ? nullptr
                                 : std::make_unique<TSettingsFile>(std::move(SettingsFile))),
      Settings(Own.get())
{
    if (Settings)
        On = Settings->Read(QLatin1String(kPredictFirstKey)).toBool();
}

TPredictFirst::TPredictFirst(TSettingsFile& Shared, QObject* Parent)
    : QObject(Parent), Settings(&Shared)
{
    On = Settings->Read(QLatin1String(kPredictFirstKey)).toBool();
}

void TPredictFirst::SetOn(bool SwitchedOn)
{
    if (SwitchedOn != On && Settings)
        Settings->Write(QLatin1String(kPredictFirstKey), SwitchedOn ? QVariant(true) : QVariant());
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

TPredictFirst& InstallProgramPredictFirst(TSettingsFile& Settings)
{
    RemoveProgramPredictFirst();
    Program = new TPredictFirst(Settings, QCoreApplication::instance());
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
