// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include "ProgramNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <QWidget>

#include <algorithm>

namespace {

constexpr const char* kCatalogue = "velmora_";
constexpr const char* kQtCatalogue = "qtbase_";

TTranslations* Program = nullptr;

// The file the program writes holds one short line; one far larger is nobody's settings, and
// Qt would read it whole (and rewrite it whole) while the window waits.
constexpr qint64 kLargestSettingsBytes = 64 * 1024;
// Another start of the program holds the file's lock for a moment only. A lock held longer, or
// one that cannot be removed (a folder in its place), means the choice is not kept, as where the
// file cannot be written: Qt's own writing would wait for it without end.
constexpr int kLockWaitMs = 200;

// A file of settings the program may read: there, and small enough to be its own.
bool SmallFile(const QFileInfo& File)
{
    return File.isFile() && File.size() <= kLargestSettingsBytes;
}

// "Deutsch", "Español", "Português (Brasil)": the language's own name, capitalised as a menu
// item is, and its country where the translation is for one. Qt names a language by its default
// locale ("español de España"); a translation without a country takes the shortest name of
// another of its locales that begins that name ("español").
QString NativeName(const QString& Code)
{
    if (Code == QLatin1String(TTranslations::kEnglish))
        return QStringLiteral("English");
    const QLocale Locale(Code);
    QString Name = Locale.nativeLanguageName();
    if (!Code.contains(QLatin1Char('_'))) {
        for (const QLocale& Other : QLocale::matchingLocales(
                 Locale.language(), QLocale::AnyScript, QLocale::AnyTerritory)) {
            const QString Own = Other.nativeLanguageName();
            if (!Own.isEmpty() && Own.size() < Name.size()
                && Name.startsWith(Own, Qt::CaseInsensitive))
                Name = Own;
        }
    }
    if (Name.isEmpty())
        return Code;
    Name = Locale.toUpper(Name.left(1)) + Name.mid(1);
    if (Code.contains(QLatin1Char('_')))
        Name += QStringLiteral(" (%1)").arg(Locale.nativeTerritoryName());
    return Name;
}

// Reads the one setting; anything but a readable file with a known language is "the system's".
// Corrupt tells whether the file is there but cannot be read as settings.
QString ReadChoice(const QString& File, const QList<TLanguage>& Languages, bool& Corrupt)
{
    const QString Code
        = ReadKeptSetting(File, QLatin1String(TTranslations::kLanguageKey), Corrupt).toString();
    const bool Known = std::any_of(Languages.begin(), Languages.end(),
        [&Code](const TLanguage& Language) { return Language.Code == Code; });
    return Known ? Code : QString();
}

// Whether Qt's writing of File will find its lock free: tried for a bounded time, then given back
// at once for Qt to take.
bool LockFree(const QString& File)
{
    QLockFile Lock(File + QStringLiteral(".lock"));
    return Lock.tryLock(kLockWaitMs);
}

class TLanguageChangeFilter : public QObject {
public:
    TLanguageChangeFilter(QWidget* Widget, std::function<void()> Retranslate)
        : QObject(Widget), Retranslate(std::move(Retranslate))
    {
        Widget->installEventFilter(this);
    }

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == parent() && Event->type() == QEvent::LanguageChange)
            Retranslate();
        return false;
    }

private:
    std::function<void()> Retranslate;
};

} // namespace

QVariant ReadKeptSetting(const QString& File, const QString& Key, bool& Corrupt)
{
    const QFileInfo Info(File);
    Corrupt = Info.isFile() && !SmallFile(Info);
    if (!SmallFile(Info))
        return {};
    const QSettings Settings(File, QSettings::IniFormat);
    Corrupt = Settings.status() == QSettings::FormatError;
    if (Settings.status() != QSettings::NoError)
        return {};
    return Settings.value(Key);
}

// A file that cannot be read as settings (Corrupt, as found when it was read: Qt reports a
// format error only to the first reader of a file), or far too large to be the program's,
// holds nothing else of the program's: it is replaced. A setting that cannot be written stays
// in effect for this run.
bool WriteKeptSetting(const QString& File, const QString& Key, const QVariant& Value, bool Corrupt)
{
    if (File.isEmpty() || !LockFree(File))
        return false;
    if (const QFileInfo Info(File); Info.isFile()) {
        Corrupt = Corrupt || !SmallFile(Info)
            || QSettings(File, QSettings::IniFormat).status() == QSettings::FormatError;
        if (Corrupt && !QFile::remove(File))
            return false;
    }
    QSettings Settings(File, QSettings::IniFormat);
    if (!Value.isValid())
        Settings.remove(Key);
    else
        Settings.setValue(Key, Value);
    Settings.sync();
    return Settings.status() == QSettings::NoError;
}

TTranslations::TTranslations(QStringList Folders, QString SettingsFile, QObject* Parent)
    : QObject(Parent), Folders(std::move(Folders)), SettingsFile(std::move(SettingsFile))
{
    static const QRegularExpression Name(QStringLiteral("^velmora_([a-z]{2,3}(_[A-Z]{2})?)\\.qm$"));
    QStringList Codes;
    for (const QString& Folder : this->Folders) {
        for (const QString& File : QDir(Folder).entryList({ QStringLiteral("velmora_*.qm") })) {
            const QRegularExpressionMatch Match = Name.match(File);
            if (Match.hasMatch() && !Codes.contains(Match.captured(1)))
                Codes.append(Match.captured(1));
        }
    }
    Codes.removeAll(QLatin1String(kEnglish));
    for (const QString& Code : Codes)
        Languages.append({ Code, NativeName(Code) });
    std::sort(Languages.begin(), Languages.end(), [](const TLanguage& A, const TLanguage& B) {
        return QString::localeAwareCompare(A.Name, B.Name) < 0;
    });
    Languages.prepend({ QString::fromLatin1(kEnglish), NativeName(QString::fromLatin1(kEnglish)) });
    Choice = ReadChoice(this->SettingsFile, Languages, SettingsCorrupt);
}

// As a child of the application object it is destroyed once that object has ended, when Qt
// has no list of translators left to take them from (and says so on the standard error).
TTranslations::~TTranslations()
{
    if (Program == this)
        Program = nullptr;
    if (!QCoreApplication::instance())
        return;
    for (const auto& Translator : Installed)
        QCoreApplication::removeTranslator(Translator.get());
}

QString TTranslations::Match(const QStringList& UiLanguages, const QStringList& Codes)
{
    for (QString Wanted : UiLanguages) {
        Wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString Language = Wanted.section(QLatin1Char('_'), 0, 0);
        if (Language == QLatin1String(kEnglish))
            return QString::fromLatin1(kEnglish);
        // "de_DE" finds "de_DE" or "de"; "pt_PT" finds "pt" or any other Portuguese.
        for (const QString& Code : Codes)
            if (Code.compare(Wanted, Qt::CaseInsensitive) == 0)
                return Code;
        for (const QString& Code : Codes)
            if (Code == Language)
                return Code;
        for (const QString& Code : Codes)
            if (Code.section(QLatin1Char('_'), 0, 0) == Language)
                return Code;
    }
    return QString::fromLatin1(kEnglish);
}

QString TTranslations::SystemLanguage() const
{
    QStringList Codes;
    for (const TLanguage& Language : Languages)
        Codes.append(Language.Code);
    return Match(QLocale::system().uiLanguages(), Codes);
}

void TTranslations::Start()
{
    PutInEffect(Choice.isEmpty() ? SystemLanguage() : Choice);
}

// In effect even where the settings file cannot be written.
void TTranslations::Choose(const QString& Code)
{
    if (WriteKeptSetting(SettingsFile, QLatin1String(kLanguageKey),
            Code.isEmpty() ? QVariant() : QVariant(Code), SettingsCorrupt))
        SettingsCorrupt = false;
    Choice = Code;
    PutInEffect(Code.isEmpty() ? SystemLanguage() : Code);
    emit LanguageChosen();
}

QString TTranslations::FileFor(const QString& Prefix, const QString& Code) const
{
    for (const QString& Folder : Folders) {
        const QString Path = QDir(Folder).filePath(Prefix + Code + QStringLiteral(".qm"));
        if (QFileInfo::exists(Path))
            return Path;
    }
    return {};
}

// English needs no catalogue: its texts are the program's own. Each translator installed tells
// every window that the language changed; Qt folds the news into one event per window.
void TTranslations::PutInEffect(const QString& Code)
{
    for (const auto& Translator : Installed)
        QCoreApplication::removeTranslator(Translator.get());
    Installed.clear();
    InEffect = QString::fromLatin1(kEnglish);
    if (Code == QLatin1String(kEnglish))
        return;

    auto Own = std::make_unique<QTranslator>();
    const QString OwnFile = FileFor(QLatin1String(kCatalogue), Code);
    if (OwnFile.isEmpty() || !Own->load(OwnFile))
        return;
    InEffect = Code;
    // Qt's own texts where Debian (or the Windows build) has them: beside ours, or Qt's folder.
    auto Qt = std::make_unique<QTranslator>();
    QString QtFile = FileFor(QLatin1String(kQtCatalogue), Code);
    if (QtFile.isEmpty())
        QtFile = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                     .filePath(QLatin1String(kQtCatalogue) + Code + QStringLiteral(".qm"));
    if (Qt->load(QtFile)) {
        QCoreApplication::installTranslator(Qt.get());
        Installed.push_back(std::move(Qt));
    }
    QCoreApplication::installTranslator(Own.get());
    Installed.push_back(std::move(Own));
}

QStringList DefaultTranslationFolders()
{
    const QString Program = QCoreApplication::applicationDirPath();
    return { QStringLiteral(":/translations"), Program + QStringLiteral("/translations"),
        QDir::cleanPath(Program + QStringLiteral("/../share/velmora/translations")) };
}

QString DefaultSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/%1/%1.ini").arg(QString::fromLatin1(kProgramName));
}

TTranslations* ProgramTranslations()
{
    return Program;
}

TTranslations* InstallProgramTranslations(QStringList Folders, QString SettingsFile)
{
    RemoveProgramTranslations();
    Program = new TTranslations(std::move(Folders), std::move(SettingsFile), qApp);
    Program->Start();
    return Program;
}

void RemoveProgramTranslations()
{
    delete Program;
    Program = nullptr;
}

QLocale LanguageLocale()
{
    return QLocale(Program ? Program->Current() : QString::fromLatin1(TTranslations::kEnglish));
}

QString WithLocalDecimals(QString Text)
{
    const QString Point = LanguageLocale().decimalPoint();
    if (Point == QLatin1String("."))
        return Text;
    static const QRegularExpression Decimal(QStringLiteral("(?<=[0-9])\\.(?=[0-9])"));
    return Text.replace(Decimal, Point);
}

void RetranslateOnLanguageChange(QWidget* Widget, std::function<void()> Retranslate)
{
    new TLanguageChangeFilter(Widget, std::move(Retranslate));
}
