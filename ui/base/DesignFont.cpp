#include "DesignFont.h"

#include <QFontDatabase>
#ifdef Q_OS_WIN
#include "FluxLadder.h"
#include "Readout.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QStringList>
#endif

namespace {

// The family the fonts ask for: the design family, unless InstallDesignFontSubstitute found a
// better name for what Qt would take instead.
QString& RequestedFamily()
{
    static QString Family = QString::fromLatin1(kDesignFamily);
    return Family;
}

} // namespace

#ifdef Q_OS_WIN
namespace {

// The flux label starts at x = 8 and the spin button at x = 320: the longest flux text in the
// controls' bold 19-pixel font must end before the button.
bool FitsTheLayout(const QString& Family)
{
    QFont Font(Family);
    Font.setPixelSize(19);
    Font.setBold(true);
    const QString Longest = QString::fromStdString(FluxReadoutText(kMaxFlux));
    return QFontMetrics(Font).horizontalAdvance(Longest) <= 320 - 8;
}

} // namespace

// Windows' "MS Sans Serif" is a bitmap font, which Qt does not use. Its TrueType successor or
// Arial stands in for it; a system with neither (Wine, by default), or whose font would push
// the flux text under the spin button, gets the metric-compatible font shipped beside the
// program.
void InstallDesignFontSubstitute()
{
    const QStringList Installed = QFontDatabase::families();
    for (const QString& Family :
        { QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial") }) {
        if (Installed.contains(Family, Qt::CaseInsensitive) && FitsTheLayout(Family)) {
            QFont::insertSubstitution(QString::fromLatin1(kDesignFamily), Family);
            return;
        }
    }
    const QString Fonts = QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/");
    QFontDatabase::addApplicationFont(Fonts + QStringLiteral("LiberationSans-Regular.ttf"));
    QFontDatabase::addApplicationFont(Fonts + QStringLiteral("LiberationSans-Bold.ttf"));
    QFont::insertSubstitution(
        QString::fromLatin1(kDesignFamily), QString::fromLatin1(kMetricCompatibleFamily));
}
#elif defined(Q_OS_WASM)
// A web page sees no fonts of the system it runs on: the metric-compatible font is built into
// the program (ui/base/CMakeLists.txt).
void InstallDesignFontSubstitute()
{
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
    QFont::insertSubstitution(
        QString::fromLatin1(kDesignFamily), QString::fromLatin1(kMetricCompatibleFamily));
}
#else
// Where the design family is missing, the fonts ask for the substitute by name: Qt takes the
// same font either way, but looking for a family that is not there first asks fontconfig for
// its fallbacks (a millisecond of the start-up, before the window shows).
void InstallDesignFontSubstitute()
{
    QFont::insertSubstitution(kDesignFamily, kMetricCompatibleFamily);
    if (!QFontDatabase::hasFamily(QString::fromLatin1(kDesignFamily)))
        RequestedFamily() = QString::fromLatin1(kMetricCompatibleFamily);
}
#endif

QFont DesignFont(int PixelHeight, bool Bold)
{
    QFont Font(RequestedFamily());
    Font.setPixelSize(PixelHeight);
    Font.setBold(Bold);
    Font.setStyleHint(QFont::SansSerif);
    return Font;
}
