// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageMirror.h"

#include "Main.h"
#include "access/PacedAnnouncer.h"
#include "access/PatternAnnouncer.h"
#include "base/ReadoutTexts.h"
#include "base/Translations.h"
#include "controls/SpinButton.h"
#include "platform/AccessibleMirror.h"
#include "tools/kit/Retranslator.h"
#include "tools/profile/ProfileWindow.h"

#include "FluxLadder.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

// The texts a person hears, in their own translation context.
struct PageMirror {
    Q_DECLARE_TR_FUNCTIONS(PageMirror)
};

constexpr const char* kProfileMirroredProperty = "velmoraProfileMirrored";

// A line of the live region: what it is about, and what it says ("Pattern: empty").
QString Line(const QString& About, const QString& Text)
{
    //: A line a screen reader says in a web page: %1 names the thing, %2 tells of it, as in
    //: "Pattern: stripes begin to show".
    return PageMirror::tr("%1: %2").arg(About, Text);
}

QString PatternLine(const QString& Description)
{
    return Line(QCoreApplication::translate("Accessibility", "Pattern"), Description);
}

// The language in effect as a web page names it: "pt-BR".
QString PageLanguage()
{
    const TTranslations* Languages = ProgramTranslations();
    return Languages ? QString(Languages->Current()).replace(QLatin1Char('_'), QLatin1Char('-'))
                     : QStringLiteral("en");
}

// The flux rung by rung in the direction of Asked, as the spin button's halves move it, to the
// first rung at or beyond it, or to the ladder's end.
void AskForFlux(TForm1& Form, TSpinButton& Spin, int Asked)
{
    const auto Flux = [&Form] { return Form.Experiment().CurrentState().Flux; };
    const bool Up = Asked > Flux();
    const auto Half = Up ? TSpinButton::THalf::Up : TSpinButton::THalf::Down;
    while (Up ? Flux() < Asked : Flux() > Asked) {
        const auto Before = Flux();
        Spin.ClickHalf(Half);
        if (Flux() == Before)
            return;
    }
}

// The profile's line while it is open: at once when it opens, then as it is announced.
class TProfileFollower : public QObject {
public:
    TProfileFollower(TProfileWindow& Profile, TAccessibleMirror& Mirror)
        : QObject(&Profile), Profile(Profile), Mirror(Mirror)
    {
        Profile.installEventFilter(this);
        connect(&Profile, &TProfileWindow::SummaryAnnounced, this, &TProfileFollower::Show);
        if (Profile.isVisible())
            Show();
    }

    void Show()
    {
        Mirror.SetLine(TAccessibleMirror::TLine::Profile,
            Profile.isVisible()
                ? Line(QCoreApplication::translate("TProfilePlot", "Intensity profile"),
                    Profile.SummaryText())
                : QString());
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == &Profile && (Event->type() == QEvent::Show || Event->type() == QEvent::Hide))
            Show();
        return QObject::eventFilter(Watched, Event);
    }

private:
    TProfileWindow& Profile;
    TAccessibleMirror& Mirror;
};

} // namespace

void MirrorOnPage(TForm1& Form, const TMirroredControls& Controls)
{
    if (!TAccessibleMirror::Available())
        return;
    auto* Mirror = new TAccessibleMirror(Form);
    TSpinButton* Spin = Controls.Spin;
    Mirror->AddSpinButton(
        *Spin, kMinFlux, kMaxFlux, [&Form, Spin](int Asked) { AskForFlux(Form, *Spin, Asked); });
    for (QAbstractButton* Button : Controls.Buttons)
        Mirror->AddButton(*Button);

    // The readouts and the count as the desktop's screen reader hears them: the labels' spoken
    // names and the screen's description, all at the pace of the screen's announcements.
    const auto ShowReadouts = [&Form, Mirror] {
        const auto State = Form.Experiment().CurrentState();
        Mirror->SetLine(TAccessibleMirror::TLine::Time, SpokenTime(State.ElapsedMs));
        Mirror->SetLine(TAccessibleMirror::TLine::Flux, SpokenFlux(State.Flux));
        Mirror->SetLine(TAccessibleMirror::TLine::Count, ScreenCount(Form.Tally().Count()));
    };
    auto* Readouts = new TPacedAnnouncer(Mirror, TPacedAnnouncer::kQuietMs, ShowReadouts);
    QObject::connect(&Form, &TForm1::ScreenChanged, Readouts, &TPacedAnnouncer::DescriptionChanged);
    QObject::connect(
        &Form, &TForm1::ReadoutChanged, Readouts, &TPacedAnnouncer::DescriptionChanged);
    // The spin button's value follows the flux at once, as the window's does.
    QObject::connect(&Form, &TForm1::ReadoutChanged, Mirror,
        [&Form, Mirror] { Mirror->SetSpinValue(Form.Experiment().CurrentState().Flux); });

    TPatternAnnouncer* Pattern = Controls.Pattern;
    QObject::connect(Pattern, &TPatternAnnouncer::Announced, Mirror, [Mirror](const QString& Said) {
        Mirror->SetLine(TAccessibleMirror::TLine::Pattern, PatternLine(Said));
    });

    const auto ShowTexts = [Mirror, Pattern, Readouts, &Form] {
        TAccessibleMirror::TTexts Texts;
        //: The web page's name for the picture the program draws, as a screen reader says it.
        Texts.Canvas = PageMirror::tr("Velmora, electron biprism simulation, drawn as one picture. "
                                      "For a screen reader its readouts and controls come just "
                                      "before it.");
        //: The web page's group of lines a screen reader says as they change.
        Texts.Readouts = PageMirror::tr("Readouts");
        //: The web page's group of the main window's buttons and flux, for a screen reader.
        Texts.Controls = PageMirror::tr("Controls");
        Texts.Language = PageLanguage();
        Mirror->SetTexts(Texts);
        Mirror->SetSpinValue(Form.Experiment().CurrentState().Flux);
        Mirror->SetLine(TAccessibleMirror::TLine::Pattern, PatternLine(Pattern->Description()));
        Readouts->DescriptionChanged();
    };
    // Now and at each language change; a change reaches Form's own texts only after its event
    // filters, so the page reads them once Form has retranslated itself.
    new TRetranslator(&Form, [Mirror, ShowTexts] { QTimer::singleShot(0, Mirror, ShowTexts); });
}

void MirrorProfileOnPage(TForm1& Form, TProfileWindow& Profile)
{
    auto* Mirror = Form.findChild<TAccessibleMirror*>(QString(), Qt::FindDirectChildrenOnly);
    if (!Mirror || Profile.property(kProfileMirroredProperty).toBool())
        return;
    Profile.setProperty(kProfileMirroredProperty, true);
    new TProfileFollower(Profile, *Mirror);
}
