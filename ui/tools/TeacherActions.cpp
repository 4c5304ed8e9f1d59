#include "TeacherActions.h"

#include "platform/PopupMenus.h"

#include <QAction>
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
    auto* Action = new QAction(Text, Window);
    Action->setObjectName(QLatin1String(Name));
    Action->setShortcut(Keys);
    Action->setShortcutContext(Qt::WindowShortcut);
    Window->addAction(Action);
    return Action;
}

} // namespace

TTeacherActions CreateTeacherActions(QWidget* Window)
{
    TTeacherActions Actions;
    Actions.CopyPicture = CreateAction(Window, "CopyPictureAction", QString(), QKeySequence::Copy);
    Actions.SavePicture = CreateAction(Window, "SavePictureAction", QString(), QKeySequence::Save);
    Actions.SavePrintablePicture
        = CreateAction(Window, "SavePrintablePictureAction", QString(), QKeySequence());
    Actions.ExperimentSetup = CreateAction(
        Window, "ExperimentSetupAction", QString(), QKeySequence(Qt::CTRL | Qt::Key_E));
    Actions.IntensityProfile = CreateAction(
        Window, "IntensityProfileAction", QString(), QKeySequence(Qt::CTRL | Qt::Key_I));
    Actions.BuildUpSeries = CreateAction(
        Window, "BuildUpSeriesAction", QString(), QKeySequence(Qt::CTRL | Qt::Key_B));
    Actions.ProjectorView
        = CreateAction(Window, "ProjectorViewAction", QString(), QKeySequence(Qt::Key_F11));
    Actions.Sound
        = CreateAction(Window, "SoundAction", QString(), QKeySequence(Qt::CTRL | Qt::Key_M));
    Actions.Sound->setCheckable(true);
    Actions.Help = CreateAction(Window, "HelpAction", QString(), QKeySequence(Qt::Key_F1));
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
    //: Menu item: opens the panel that chooses the beams, the biprism voltage, the source's
    //: coherence and the arrival times.
    Actions.ExperimentSetup->setText(TeacherActions::tr("&Experiment setup…"));
    //: Menu item: opens the window with the histogram of the hits across the screen.
    Actions.IntensityProfile->setText(TeacherActions::tr("&Intensity profile"));
    //: Menu item: pictures of one screen at growing electron counts.
    Actions.BuildUpSeries->setText(TeacherActions::tr("&Build-up series…"));
    //: Menu item: the detection screen full screen, for a projector.
    Actions.ProjectorView->setText(TeacherActions::tr("Projector &view"));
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
    Menu->addSeparator();
    Menu->addAction(Actions.ExperimentSetup);
    Menu->addAction(Actions.IntensityProfile);
    Menu->addAction(Actions.BuildUpSeries);
    Menu->addAction(Actions.ProjectorView);
    Menu->addSeparator();
    Menu->addAction(Actions.Sound);
    Menu->addSeparator();
    Menu->addAction(Actions.Help);
    Menu->addAction(Actions.About);

    Screen->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(Screen, &QWidget::customContextMenuRequested, Menu,
        [Menu, Screen](const QPoint& At) { OpenPopupMenu(*Menu, Screen->mapToGlobal(At)); });
    // The focus is always on a button, never on the screen, so the keyboard's menu keys are
    // window shortcuts that open the screen's menu.
    for (const QKeySequence& Keys :
        { QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10) }) {
        auto* Shortcut = new QShortcut(Keys, Window);
        QObject::connect(Shortcut, &QShortcut::activated, Menu,
            [Menu, Screen] { OpenPopupMenu(*Menu, Screen->mapToGlobal(Screen->rect().center())); });
    }
    return Menu;
}
