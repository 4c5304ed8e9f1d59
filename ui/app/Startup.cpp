#include "Startup.h"

#include "access/Accessibility.h"
#include "base/DesignFont.h"
#include "base/ProgramIcon.h"
#include "platform/FullScreenWindows.h"
#include "platform/KeyboardReturn.h"
#include "platform/PageFit.h"
#include "platform/PopupMenus.h"
#include "platform/ToolWindows.h"
#include "platform/TouchScrolling.h"
#include "platform/WindowReport.h"
#include "window/Main.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <optional>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// A window that never paints (one started minimised) gets the icon after this all the same.
constexpr int kIconAtTheLatestMs = 500;

bool IconDue = false;

// Every window of the program, dialogs too, carries its icon.
void GiveProgramIcon()
{
    IconDue = false;
    QGuiApplication::setWindowIcon(ProgramIcon());
}

// Gives the icon once the window's first paint is done: posted at the lowest priority from its
// first paint event, it waits until the paint is on the screen and whatever else that paint
// left waiting has run.
class TIconAfterFirstPaint : public QObject {
public:
    explicit TIconAfterFirstPaint(QWidget& Window) : QObject(&Window)
    {
        Window.installEventFilter(this);
        QTimer::singleShot(kIconAtTheLatestMs, this, &TIconAfterFirstPaint::Give);
    }

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == parent() && Event->type() == QEvent::Paint) {
            Watched->removeEventFilter(this);
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
        }
        return false;
    }

protected:
    void customEvent(QEvent*) override { Give(); }

private:
    void Give()
    {
        if (IconDue)
            GiveProgramIcon();
        deleteLater();
    }
};

} // namespace

void PrepareApplication(TIconTime Icon)
{
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    if (Icon == TIconTime::Now)
        GiveProgramIcon();
    else
        IconDue = true;
    // Before a screen reader first asks for the application's name.
    InstallAccessibleFactory();
    InstallDesignFontSubstitute();
}

void ShowMainWindow(TForm1& Form)
{
    FitMainWindowToPage(Form);
    Form.winId();
    Form.AskForFixedBorder();
    ReturnKeyboardToMainWindow(Form);
    KeepWindowsInFrontOfMainWindow(Form);
    PlaceWindowsBesideControls(Form);
    AnswerTouchOnTitleBars();
    OpenContextMenusByLongPress();
    ScrollByTouch();
    UseWholeScreenForFullScreenWindows(Form);
    OfferWindowReport();
    if (IconDue)
        new TIconAfterFirstPaint(Form);
    Form.show();
}

namespace {

const QString kNoDisplayLine
    = QStringLiteral("%1: needs a graphical display (X11 or Wayland), and none could be opened");
const QString kUnusableLine = QStringLiteral("%1: could not start on the graphical display");

QString Quoted(const char* Pattern, const QString& Text)
{
    const QRegularExpressionMatch Match = QRegularExpression(QLatin1String(Pattern)).match(Text);
    return Match.hasMatch() ? Match.captured(1) : QString();
}

struct TReason {
    QString Text;
    bool NoDisplay = false; // nothing answered there, as opposed to a plugin or setting at fault
};

std::optional<TReason> ReasonOf(
    const TPlatformMessage& Message, const QString& Fatal, const TDisplayEnvironment& Env)
{
    const QString Missing
        = Quoted(R"re(Could not find the Qt platform plugin "([^"]*)")re", Message.Text);
    if (!Missing.isEmpty() && Missing.startsWith(QLatin1String("wayland"))) {
        if (Env.WaylandSocketThere)
            return TReason { QStringLiteral("a Wayland display is there, but Qt's Wayland plugin "
                                            "is not installed: install qt6-wayland") };
        return TReason { QStringLiteral(
            "Qt's Wayland plugin is not installed: install qt6-wayland") };
    }
    if (!Missing.isEmpty()) {
        const QString Available
            = Quoted(R"re(Available platform plugins are: ([^\n]*[^.\n]))re", Fatal);
        return TReason {
            QStringLiteral("QT_QPA_PLATFORM=%1 names no platform plugin of Qt%2")
                .arg(Env.QpaPlatform.isEmpty() ? Missing : Env.QpaPlatform,
                    Available.isEmpty() ? QString() : QStringLiteral(" (it has %1)").arg(Available))
        };
    }
    if (Message.Text.startsWith(QLatin1String("could not connect to display"))) {
        if (Env.Display.isEmpty())
            return TReason { QStringLiteral("no X11 display: DISPLAY is not set"), true };
        return TReason { QStringLiteral("no X server answers at DISPLAY=%1").arg(Env.Display),
            true };
    }
    if (Message.Text.startsWith(QLatin1String("Failed to create wl_display"))) {
        if (Env.WaylandDisplay.isEmpty() && !Env.WaylandSocketThere)
            return TReason { QStringLiteral("no Wayland display: WAYLAND_DISPLAY is not set"),
                true };
        if (Env.RuntimeDir.isEmpty() && !Env.WaylandDisplay.startsWith(QLatin1Char('/')))
            return TReason { QStringLiteral("no Wayland display: XDG_RUNTIME_DIR is not set"),
                true };
        return TReason { QStringLiteral("no Wayland compositor answers at %1")
                             .arg(Env.WaylandDisplay.isEmpty()
                                     ? QStringLiteral("wayland-0")
                                     : QStringLiteral("WAYLAND_DISPLAY=") + Env.WaylandDisplay),
            true };
    }
    return std::nullopt;
}

// Qt's last word on each platform plugin it tried and could not start.
bool GivesUpOnAPlugin(const TPlatformMessage& Message)
{
    return Message.Text.startsWith(QLatin1String("Could not load the Qt platform plugin"))
        || Message.Text.startsWith(QLatin1String("Could not find the Qt platform plugin"));
}

} // namespace

TDisplayEnvironment CurrentDisplayEnvironment()
{
    TDisplayEnvironment Env { qEnvironmentVariable("DISPLAY"),
        qEnvironmentVariable("WAYLAND_DISPLAY"), qEnvironmentVariable("XDG_RUNTIME_DIR"),
        qEnvironmentVariable("QT_QPA_PLATFORM") };
    // Where a Wayland client looks for its compositor: an absolute WAYLAND_DISPLAY, or that name
    // (wayland-0 when unset) in the runtime directory.
    const QString Name
        = Env.WaylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : Env.WaylandDisplay;
    const QString Socket = Name.startsWith(QLatin1Char('/')) ? Name
        : Env.RuntimeDir.isEmpty()                           ? QString()
                                   : Env.RuntimeDir + QLatin1Char('/') + Name;
#ifndef Q_OS_WIN // Windows has no Wayland, and its C library no sockets among files
    struct stat Status { };
    Env.WaylandSocketThere = !Socket.isEmpty()
        && ::stat(QFile::encodeName(Socket).constData(), &Status) == 0 && S_ISSOCK(Status.st_mode);
#endif
    return Env;
}

bool IsPlatformMessage(const TPlatformMessage& Message)
{
    return Message.Category.startsWith(QLatin1String("qt.qpa"))
        || Message.Text.startsWith(QLatin1String("Failed to create wl_display"));
}

QStringList StartupFailureLines(
    const QList<TPlatformMessage>& Held, const QString& Fatal, const TDisplayEnvironment& Env)
{
    QStringList Reasons;
    bool NoDisplay = true;
    const auto Add = [&](const TReason& Reason) {
        NoDisplay = NoDisplay && Reason.NoDisplay;
        if (!Reasons.contains(Reason.Text))
            Reasons.append(Reason.Text);
    };
    bool SaidWhy = false; // the plugin being tried has said why it failed
    for (const TPlatformMessage& Message : Held) {
        const bool LastWord = GivesUpOnAPlugin(Message);
        if (const auto Reason = ReasonOf(Message, Fatal, Env))
            Add(*Reason);
        else if (!LastWord || !SaidWhy)
            // A failure not known here, or a plugin that failed without a word of why: in the
            // platform's own words, and not known to be for want of a display.
            Add(TReason { Message.Text });
        SaidWhy = !LastWord;
    }
    if (Reasons.isEmpty()) {
        // Nothing held: the platform's last word.
        NoDisplay = false;
        Reasons.append(Fatal.section(QLatin1Char('\n'), 0, 0));
    }
    const QString Program = QString::fromLatin1(kProgramName);
    return { (NoDisplay ? kNoDisplayLine : kUnusableLine).arg(Program),
        QStringLiteral("%1: %2").arg(Program, Reasons.join(QLatin1String("; "))) };
}
