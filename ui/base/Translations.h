// SPDX-License-Identifier: GPL-3.0-or-later
// The program's languages: English, in which its texts are written, and each translation found
// as velmora_<code>.qm in the translation folders; Qt's own texts (the file dialog, the message
// boxes) come from qtbase_<code>.qm for the same language where there is one. The language is
// the system's (its user-interface languages in their order) unless the user chose one, which
// the settings file keeps (ui/base/SettingsFile.h, beside Predict first's switch). A settings file
// that is missing, unreadable or corrupt means the system's language, without a word.
#pragma once

#include "SettingsFile.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QTranslator;
class QWidget;

struct TLanguage {
    QString Code; // "de", "pt_BR"; "en" for English
    QString Name; // in the language itself: "Deutsch", "Português (Brasil)"
};

class TTranslations : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kEnglish = "en";
    // The settings file's one key; an empty or missing value follows the system.
    static constexpr const char* kLanguageKey = "language";

    // Translations looked for in Folders in order (the first file found for a language wins);
    // the choice kept in SettingsFile, an INI file.
    TTranslations(QStringList Folders, QString SettingsFile, QObject* Parent = nullptr);
    ~TTranslations() override;

    // English first, then the translations found, by their names.
    const QList<TLanguage>& Available() const { return Languages; }
    // The language chosen, as the settings file kept it at the start and Choose since; an empty
    // string for the system's.
    QString Chosen() const { return Choice; }
    // The language in effect.
    QString Current() const { return InEffect; }
    // Puts the chosen language, or the system's, in effect.
    void Start();
    // An empty Code follows the system. The choice is kept and in effect at once: every open
    // window is told to retranslate itself.
    void Choose(const QString& Code);

    // The first of the system's languages ("de-DE", "pt-BR", "en-US") that Codes has, exactly or
    // by the language alone; English when none.
    static QString Match(const QStringList& UiLanguages, const QStringList& Codes);
    // The settings file the choice is kept in, which the program's other settings share.
    TSettingsFile& Settings() { return Kept; }

signals:
    // After Choose, once the new language is in effect.
    void LanguageChosen();

private:
    QString SystemLanguage() const;
    void PutInEffect(const QString& Code);
    QString FileFor(const QString& Prefix, const QString& Code) const;

    QStringList Folders;
    TSettingsFile Kept;
    QList<TLanguage> Languages;
    QString Choice;
    QString InEffect = QString::fromLatin1(kEnglish);
    std::vector<std::unique_ptr<QTranslator>> Installed;
};

// Where the program looks for its translations: built into it (":/translations"), beside it
// (Windows), and in share/velmora/translations beside its bin folder (the installed program, and
// the build folder's).
QStringList DefaultTranslationFolders();
// velmora/velmora.ini in the user's configuration folder.
QString DefaultSettingsFile();

// The program's languages: made once by InstallProgramTranslations, which main() calls and a
// test may call with folders and a settings file of its own; null before.
TTranslations* ProgramTranslations();
TTranslations* InstallProgramTranslations(QStringList Folders = DefaultTranslationFolders(),
    QString SettingsFile = DefaultSettingsFile());
// Removes the program's translations again (English is in effect), for tests.
void RemoveProgramTranslations();

// The language in effect as a locale, for the numbers written in its texts: English where the
// program has no translations installed.
QLocale LanguageLocale();
// Text with each decimal point between two digits written as LanguageLocale() writes it.
QString WithLocalDecimals(QString Text);

// Calls Retranslate whenever Widget is told that the language changed, for widgets of Qt's own
// classes; the program's own classes do so in their changeEvent.
void RetranslateOnLanguageChange(QWidget* Widget, std::function<void()> Retranslate);
