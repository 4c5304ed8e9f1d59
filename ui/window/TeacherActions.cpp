#include "TeacherActions.h"

#include "base/PredictFirst.h"
#include "base/SecondKeys.h"
#include "platform/PopupMenus.h"
#include "platform/Printing.h"
#include "tools/export/PaperMenu.h"
#include "tools/export/WorksheetPdf.h"
#include "tools/kit/WindowCommands.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

namespace {

// The menu's texts, in their own translation context.
struct TeacherActions {
    Q_DECLARE_TR_FUNCTIONS(TeacherActions)
};

QAction* CreateAction(QWidget* Window, const char* Name, const QString& Text, QKeySequence Keys)
{
    QAction* Action = AddWindowCommand(*Window, QLatin1String(Name), Keys);
    Action->setText(Text);
    return Action;
}

} // namespace

QString PictureTypeText()
{
    //: Submenu, and the build-up series dialog's choice: whether the pictures show the dots as
    //: the screen does, or the exposure, each pixel as bright as the electrons that hit it.
    return TeacherActions::tr("Picture &type");
}

QString DotsPicturesText()
{
    //: A picture's look: a white dot for each electron, as the screen shows them.
    return TeacherActions::tr("&Dots");
}

QString ExposurePicturesText()
{
    //: A picture's look: each pixel as bright as the electrons that hit it, as on a film.
    return TeacherActions::tr("E&xposure");
}

TPictureLook ChosenPictureLook(const TTeacherActions& Actions)
{
    return Actions.ExposurePictures && Actions.ExposurePictures->isChecked()
        ? TPictureLook::Exposure
        : TPictureLook::Dots;
}

namespace {

// The switch and Reveal follow the program's one, whichever window changed it.
void ConnectPredictFirst(const TTeacherActions& Actions)
{
    TPredictFirst& Predict = ProgramPredictFirst();
    QAction* Switch = Actions.PredictFirst;
    QAction* Reveal = Actions.Reveal;
    Switch->setCheckable(true);
    const auto Follow = [&Predict, Switch, Reveal] {
        Switch->setChecked(Predict.IsOn());
        Reveal->setEnabled(Predict.Hides());
    };
    Follow();
    QObject::connect(&Predict, &TPredictFirst::Changed, Switch, Follow);
    QObject::connect(
        Switch, &QAction::triggered, &Predict, [&Predict](bool On) { Predict.SetOn(On); });
    QObject::connect(Reveal, &QAction::triggered, &Predict, &TPredictFirst::Reveal);
}

} // namespace

TTeacherActions CreateTeacherActions(QWidget* Window)
{
    TTeacherActions Actions;
    Actions.CopyPicture = CreateAction(Window, "CopyPictureAction", QString(), QKeySequence::Copy);
    Actions.SavePicture = CreateAction(Window, "SavePictureAction", QString(), QKeySequence::Save);
    Actions.SavePrintablePicture
        = CreateAction(Window, "SavePrintablePictureAction", QString(), QKeySequence());
    Actions.SavePicturePdf = new TPaperMenu(Window, "SavePicturePdfMenu");
    Actions.SavePicturePdf->menuAction()->setObjectName(QStringLiteral("SavePicturePdfAction"));
    if (CanPrint())
        Actions.PrintPicture
            = CreateAction(Window, "PrintPictureAction", QString(), QKeySequence());
    // A choice in the menu, not a command: no shortcut, not among the window's actions.
    Actions.PictureType = new QMenu(Window);
    Actions.PictureType->setObjectName(QStringLiteral("PictureTypeMenu"));
    auto* Looks = new QActionGroup(Actions.PictureType);
    Actions.DotsPictures = Looks->addAction(QString());
    Actions.DotsPictures->setObjectName(QStringLiteral("DotsPicturesAction"));
    Actions.ExposurePictures = Looks->addAction(QString());
    Actions.ExposurePictures->setObjectName(QStringLiteral("ExposurePicturesAction"));
    for (QAction* Look : Looks->actions()) {
        Look->setCheckable(true);
        Actions.PictureType->addAction(Look);
    }
    Actions.DotsPictures->setChecked(true);
    Actions.ExperimentSetup = CreateAction(
        Window, "ExperimentSetupAction", QString(), QKeySequence(Qt::CTRL | Qt::Key_E));
    Actions.IntensityProfile = CreateAction(
        Window, "IntensityProfileAction", QString(), QKeySequence(Qt::CTRL | Qt::Key_I));
    Actions.BuildUpSeries = CreateAction(
        Window, "BuildUpSeriesAction", QString(), QKeySequence(Qt::CTRL | Qt::Key_B));
    Actions.ProjectorView
        = CreateAction(Window, "ProjectorViewAction", QString(), QKeySequence(Qt::Key_F11));
    Actions.ProjectorView->setShortcuts(
        { QKeySequence(Qt::Key_F11), QKeySequence(SecondKeys::kProjectorView) });
    Actions.Sound
        = CreateAction(Window, "SoundAction", QString(), QKeySequence(Qt::CTRL | Qt::Key_M));
    Actions.Sound->setCheckable(true);
    Actions.PredictFirst
        = CreateAction(Window, "PredictFirstAction", QString(), QKeySequence(Qt::Key_F7));
    Actions.Reveal = CreateAction(Window, "RevealAction", QString(), QKeySequence(Qt::Key_F8));
    ConnectPredictFirst(Actions);
    Actions.Help = CreateAction(Window, "HelpAction", QString(), QKeySequence(Qt::Key_F1));
    Actions.Help->setShortcuts({ QKeySequence(Qt::Key_F1), QKeySequence(SecondKeys::kHelp) });
    Actions.About = CreateAction(Window, "AboutAction", QString(), QKeySequence());
    RetranslateTeacherActions(Actions);
    return Actions;
}

// The underlined letters of the screen's menu differ from each other (and from the Language
// submenu's).
void RetranslateTeacherActions(const TTeacherActions& Actions)
{
    //: Menu item: copies the picture of the detection screen to the clipboard.
    Actions.CopyPicture->setText(TeacherActions::tr("&Copy picture"));
    Actions.SavePicture->setText(TeacherActions::tr("&Save picture…"));
    //: Menu item: saves the picture inverted (black dots on white) with a caption.
    Actions.SavePrintablePicture->setText(TeacherActions::tr("Save picture for &printing…"));
    Actions.SavePicturePdf->setTitle(SaveAsPdfText());
    if (Actions.PrintPicture)
        Actions.PrintPicture->setText(PrintText());
    Actions.PictureType->setTitle(PictureTypeText());
    Actions.DotsPictures->setText(DotsPicturesText());
    Actions.ExposurePictures->setText(ExposurePicturesText());
    //: Menu item: opens the panel that chooses the beams, the biprism voltage, the source's
    //: coherence and the arrival times.
    Actions.ExperimentSetup->setText(TeacherActions::tr("&Experiment setup…"));
    //: Menu item: opens the window with the histogram of the hits across the screen.
    Actions.IntensityProfile->setText(TeacherActions::tr("&Intensity profile"));
    //: Menu item: pictures of one screen at growing electron counts.
    Actions.BuildUpSeries->setText(TeacherActions::tr("&Build-up series…"));
    //: Menu item: the detection screen full screen, for a projector.
    Actions.ProjectorView->setText(TeacherActions::tr("Projector &view"));
    //: Menu item, a switch: hides the theory curve, the measured numbers and the teacher's notes
    //: so that the students predict the pattern before they see the answers.
    Actions.PredictFirst->setText(TeacherActions::tr("Predict &first"));
    //: Menu item: shows again everything "Predict first" hides, in every window.
    Actions.Reveal->setText(TeacherActions::tr("Reveal the ans&wers"));
    Actions.Help->setText(TeacherActions::tr("&Help"));
    Actions.About->setText(TeacherActions::tr("&About"));
}

QMenu* InstallScreenMenu(QWidget* Window, QWidget* Screen, const TTeacherActions& Actions)
{
    auto* Menu = new QMenu(Window);
    Menu->setObjectName(QStringLiteral("ScreenMenu"));
    Menu->addAction(Actions.CopyPicture);
    Menu->addAction(Actions.SavePicture);
    Menu->addAction(Actions.SavePrintablePicture);
    Menu->addMenu(Actions.SavePicturePdf);
    if (Actions.PrintPicture)
        Menu->addAction(Actions.PrintPicture);
    Menu->addMenu(Actions.PictureType);
    Menu->addSeparator();
    Menu->addAction(Actions.ExperimentSetup);
    Menu->addAction(Actions.IntensityProfile);
    Menu->addAction(Actions.BuildUpSeries);
    Menu->addAction(Actions.ProjectorView);
    Menu->addSeparator();
    Menu->addAction(Actions.Sound);
    Menu->addAction(Actions.PredictFirst);
    Menu->addAction(Actions.Reveal);
    Menu->addSeparator();
    Menu->addAction(Actions.Help);
    Menu->addAction(Actions.About);

    Screen->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(Screen, &QWidget::customContextMenuRequested, Menu,
        [Menu, Screen](const QPoint& At) { OpenPopupMenu(*Menu, Screen->mapToGlobal(At)); });
    // The focus is always on a button, never on the screen, so the keyboard's menu keys are
    // window shortcuts that open the screen's menu.
    for (const QKeySequence& Keys : { QKeySequence(Qt::Key_Menu),
             QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(SecondKeys::kScreenMenu) }) {
        auto* Shortcut = new QShortcut(Keys, Window);
        QObject::connect(Shortcut, &QShortcut::activated, Menu,
            [Menu, Screen] { OpenPopupMenu(*Menu, Screen->mapToGlobal(Screen->rect().center())); });
    }
    return Menu;
}
