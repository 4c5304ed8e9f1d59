// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetupPanel.h"

#include "ScreenGeometry.h"
#include "base/PredictFirst.h"
#include "base/Translations.h"
#include "platform/ScreenFit.h"
#include "tools/kit/OwnedWindow.h"
#include "tools/kit/Placement.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// The texts a person reads, in their own translation context.
struct SetupPanel {
    Q_DECLARE_TR_FUNCTIONS(SetupPanel)
};

constexpr const char* kPanelName = "SetupPanel";

struct TBeamChoice {
    TBeams Beams;
    const char* Name;
    const char* Text;
    const char* Description;
};

// The radio buttons' texts, translated where they are shown.
constexpr TBeamChoice kBeamChoices[] = {
    //: The biprism's two beams, left and right of its wire, both reaching the screen.
    { TBeams::Both, "BothBeamsRadio", QT_TRANSLATE_NOOP("SetupPanel", "&Both beams (standard)"),
        QT_TRANSLATE_NOOP("SetupPanel", "The two beams overlap on the screen and interfere") },
    { TBeams::LeftOnly, "LeftOnlyRadio",
        //: A blocker stops the beam right of the wire; the left one alone reaches the screen.
        QT_TRANSLATE_NOOP("SetupPanel", "&Left beam only (right beam blocked)"),
        QT_TRANSLATE_NOOP("SetupPanel", "A blocker stops the right beam: half the electrons") },
    { TBeams::RightOnly, "RightOnlyRadio",
        //: A blocker stops the beam left of the wire; the right one alone reaches the screen.
        QT_TRANSLATE_NOOP("SetupPanel", "&Right beam only (left beam blocked)"),
        QT_TRANSLATE_NOOP("SetupPanel", "A blocker stops the left beam: half the electrons") },
    { TBeams::BothMarked, "MarkedRadio",
        //: Both beams reach the screen, but a which-way detector marks which side of the
        //: wire each electron passed, so the beams no longer interfere.
        QT_TRANSLATE_NOOP("SetupPanel", "Both beams, &marked by a which-way detector"),
        QT_TRANSLATE_NOOP("SetupPanel",
            "Each electron is marked with the side it passed: all of them arrive, no "
            "interference") },
};

// The source sizes, largest modulation first, as the ladder runs.
constexpr const char* kSourceSizes[] = {
    //: The electron source's size, which sets how far the fringes are washed out.
    QT_TRANSLATE_NOOP("SetupPanel", "point source"),
    QT_TRANSLATE_NOOP("SetupPanel", "small source"),
    QT_TRANSLATE_NOOP("SetupPanel", "medium source"),
    QT_TRANSLATE_NOOP("SetupPanel", "large source"),
    QT_TRANSLATE_NOOP("SetupPanel", "very large source"),
};
static_assert(std::size(kSourceSizes) == TExperimentSetup::kModulationLadder.size());

QString Translated(const char* Text)
{
    return SetupPanel::tr(Text);
}

QString VoltageItem(std::int32_t FringeCount)
{
    const double Relative
        = static_cast<double>(FringeCount) / TExperimentSetup::kDefaultFringeCount;
    const QString Times = LanguageLocale().toString(Relative, 'g', 3);
    QString Item;
    if (AnswersHidden()) {
        // Predict first: the voltage alone, for the students to say what it does.
        //: The biprism voltage relative to the standard one, "×2", while "Predict first"
        //: hides the fringes it gives.
        Item = SetupPanel::tr("×%1").arg(Times);
    } else {
        const double SpacingMm = TScreenGeometry::FringePeriodMm(
            TScreenGeometry::kLayoutWidth, TScreenGeometry::kLayoutHeight, FringeCount);
        //: The biprism voltage relative to the standard one, the number of fringe periods
        //: across the screen it gives, and their spacing on the screen.
        Item = SetupPanel::tr("×%1 — %n fringes, %2 mm apart", nullptr, FringeCount)
                   .arg(Times)
                   .arg(LanguageLocale().toString(SpacingMm, 'f', 2));
    }
    if (FringeCount == TExperimentSetup::kDefaultFringeCount)
        //: Marks the choice of the standard experiment.
        Item += SetupPanel::tr(" (standard)");
    return Item;
}

QString CoherenceItem(std::size_t Rung)
{
    const double Modulation = TExperimentSetup::kModulationLadder[Rung];
    //: A source size and the fringes' visibility V it gives (1 for a point source, 0 for no
    //: fringes at all).
    QString Item = SetupPanel::tr("%1 — visibility %2")
                       .arg(Translated(kSourceSizes[Rung]))
                       .arg(LanguageLocale().toString(Modulation, 'f', 1));
    if (Modulation == TExperimentSetup::kDefaultModulation)
        Item += SetupPanel::tr(" (standard)");
    return Item;
}

} // namespace

TSetupPanel::TSetupPanel(QWidget& Owner, TChosen Chosen)
    : QDialog(&Owner), Chosen(std::move(Chosen))
{
    setObjectName(QLatin1String(kPanelName));
    setModal(false);
    CreateControls();
    Retranslate();
    ShowSetup({});
    // The voltage's texts follow Predict first at once; the choices stay as they are.
    connect(&ProgramPredictFirst(), &TPredictFirst::Changed, this, [this] {
        Showing = true;
        Retranslate();
        Showing = false;
    });
}

// The beams on the left; the voltage, the source and the timing on the right, over the buttons.
// Small enough to stand under the main window on a screen of 1600 x 900. The texts come from
// Retranslate.
void TSetupPanel::CreateControls()
{
    auto* Columns = new QHBoxLayout(this);

    BeamBox = new QGroupBox(this);
    BeamBox->setObjectName(QStringLiteral("BeamsGroup"));
    auto* BeamLayout = new QVBoxLayout(BeamBox);
    Beams = new QButtonGroup(this);
    for (const TBeamChoice& Choice : kBeamChoices) {
        auto* Radio = new QRadioButton(BeamBox);
        Radio->setObjectName(QLatin1String(Choice.Name));
        Beams->addButton(Radio, static_cast<int>(Choice.Beams));
        BeamLayout->addWidget(Radio);
    }
    Columns->addWidget(BeamBox);

    auto* Right = new QVBoxLayout;
    auto* Form = new QFormLayout;
    const auto AddRow = [this, Form](QWidget* Field) {
        auto* Label = new QLabel(this);
        Label->setBuddy(Field);
        Form->addRow(Label, Field);
        return Label;
    };
    Voltage = new QComboBox(this);
    Voltage->setObjectName(QStringLiteral("VoltageCombo"));
    for (const std::int32_t FringeCount : TExperimentSetup::kFringeLadder)
        Voltage->addItem(QString(), FringeCount);
    VoltageLabel = AddRow(Voltage);

    Coherence = new QComboBox(this);
    Coherence->setObjectName(QStringLiteral("CoherenceCombo"));
    for (const double Modulation : TExperimentSetup::kModulationLadder)
        Coherence->addItem(QString(), Modulation);
    CoherenceLabel = AddRow(Coherence);

    Timing = new QComboBox(this);
    Timing->setObjectName(QStringLiteral("TimingCombo"));
    Timing->addItem(QString(), static_cast<int>(TArrivalTiming::Regular));
    Timing->addItem(QString(), static_cast<int>(TArrivalTiming::Random));
    TimingLabel = AddRow(Timing);
    Right->addLayout(Form);
    Right->addStretch();

    auto* Row = new QHBoxLayout;
    Standard = new QPushButton(this);
    Standard->setObjectName(QStringLiteral("StandardSetupButton"));
    Standard->setAutoDefault(false);
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    Buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    Row->addWidget(Standard);
    Row->addStretch();
    Row->addWidget(Buttons);
    Right->addLayout(Row);
    Columns->addLayout(Right);

    connect(Beams, &QButtonGroup::idToggled, this, [this](int, bool On) {
        if (On)
            ControlChanged();
    });
    for (QComboBox* Choice : { Voltage, Coherence, Timing }) {
        // Its size follows its items' texts in every language, not only the first shown.
        Choice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        connect(Choice, &QComboBox::currentIndexChanged, this, &TSetupPanel::ControlChanged);
    }
    connect(Standard, &QPushButton::clicked, this, [this] {
        ShowSetup({});
        ControlChanged();
    });
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
}

// Every text of the panel in the language in effect; the choices stay as they are.
void TSetupPanel::Retranslate()
{
    setWindowTitle(tr("Velmora — experiment setup"));
    //: Which of the biprism's two beams reach the detection screen.
    BeamBox->setTitle(tr("Beams"));
    for (const TBeamChoice& Choice : kBeamChoices) {
        QAbstractButton* Radio = Beams->button(static_cast<int>(Choice.Beams));
        Radio->setText(Translated(Choice.Text));
        Radio->setAccessibleDescription(Translated(Choice.Description));
    }

    for (int Index = 0; Index < Voltage->count(); ++Index)
        Voltage->setItemText(Index, VoltageItem(Voltage->itemData(Index).toInt()));
    //: The voltage on the biprism's wire; a higher one bends the beams more.
    Voltage->setAccessibleName(tr("Biprism voltage"));
    Voltage->setAccessibleDescription(
        AnswersHidden() ? QString() : tr("A higher voltage gives more fringes, closer together"));
    //: The form's label before the voltage's choices.
    VoltageLabel->setText(tr("Biprism &voltage:"));

    for (int Index = 0; Index < Coherence->count(); ++Index)
        Coherence->setItemText(Index, CoherenceItem(static_cast<std::size_t>(Index)));
    //: How coherent the electrons are, set by the source's size.
    Coherence->setAccessibleName(tr("Coherence, by the source's size"));
    Coherence->setAccessibleDescription(tr("A larger source washes the fringes out"));
    CoherenceLabel->setText(tr("&Coherence:"));

    //: Arrivals at a steady beat: each timer tick brings the count the flux gives.
    Timing->setItemText(0, tr("regular: the flux's count every tick (standard)"));
    //: Arrivals at random times, a Poisson process at the set flux.
    Timing->setItemText(1, tr("random: a Poisson process at the flux"));
    //: When the electrons arrive at the screen: at a steady beat or at random.
    Timing->setAccessibleName(tr("Arrival times"));
    Timing->setAccessibleDescription(tr("Random times show the electrons' arrivals as chance"));
    TimingLabel->setText(tr("&Arrival times:"));
    // Qt keeps a combo box's smallest size from its first texts, so a longer language would
    // squeeze the current item to "…(Sta": never narrower than the longest item.
    for (QComboBox* Choice : { Voltage, Coherence, Timing })
        Choice->setMinimumWidth(Choice->sizeHint().width());

    //: Puts every choice back to the standard experiment.
    Standard->setText(tr("&Standard setup"));
    Standard->setAccessibleDescription(
        tr("Both beams, the standard voltage and source, regular arrivals"));
}

void TSetupPanel::changeEvent(QEvent* Event)
{
    QDialog::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange) {
        // Setting the items' texts is no choice of the user's.
        Showing = true;
        Retranslate();
        Showing = false;
        adjustSize();
    }
}

void TSetupPanel::ShowSetup(const TExperimentSetup& Setup)
{
    Showing = true;
    if (QAbstractButton* Radio = Beams->button(static_cast<int>(Setup.Beams)))
        Radio->setChecked(true);
    Timing->setCurrentIndex(Timing->findData(static_cast<int>(Setup.Timing)));
    Voltage->setCurrentIndex(Voltage->findData(Setup.FringeCount));
    Coherence->setCurrentIndex(Coherence->findData(Setup.Modulation));
    Showing = false;
}

TExperimentSetup TSetupPanel::Shown() const
{
    TExperimentSetup Setup;
    Setup.Beams = static_cast<TBeams>(Beams->checkedId());
    Setup.Timing = static_cast<TArrivalTiming>(Timing->currentData().toInt());
    Setup.FringeCount = Voltage->currentData().toInt();
    Setup.Modulation = Coherence->currentData().toDouble();
    return Setup;
}

void TSetupPanel::ControlChanged()
{
    if (!Showing && Chosen)
        Chosen(Shown());
}

TSetupPanel* ShowSetupPanel(
    QWidget& Owner, const TExperimentSetup& Current, TSetupPanel::TChosen Chosen)
{
    auto* Panel = OwnedWindow<TSetupPanel>(
        Owner,
        [&] {
            auto* Made = new TSetupPanel(Owner, std::move(Chosen));
            Made->adjustSize();
            // On a screen narrower than its two columns (800 x 600, in the longer languages), the
            // beams over the other choices.
            const int FrameWidth = Owner.frameGeometry().width() - Owner.width();
            if (const QScreen* Shown = Owner.screen();
                Shown && Made->width() + FrameWidth > Shown->availableGeometry().width())
                if (auto* Columns = qobject_cast<QBoxLayout*>(Made->layout())) {
                    Columns->setDirection(QBoxLayout::TopToBottom);
                    Made->adjustSize();
                }
            // Left of the main window, where the profile does not stand, else under it.
            PlaceBesideMainWindow(*Made, Owner, { TSide::Left, TSide::Below, TSide::Right });
            FitOnScreen(*Made);
            return Made;
        },
        QLatin1String(kPanelName));
    Panel->ShowSetup(Current);
    ShowInFront(*Panel, TShowing::Window);
    return Panel;
}
