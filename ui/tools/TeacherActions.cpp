#include "TeacherActions.h"

#include "platform/PopupMenus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

namespace {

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
    Actions.CopyPicture = CreateAction(
        Window, "CopyPictureAction", QStringLiteral("&Copy picture"), QKeySequence::Copy);
    Actions.SavePicture = CreateAction(
        Window, "SavePictureAction", QStringLiteral("&Save picture…"), QKeySequence::Save);
    Actions.SavePrintablePicture = CreateAction(Window, "SavePrintablePictureAction",
        QStringLiteral("Save picture for &printing…"), QKeySequence());
    Actions.IntensityProfile = CreateAction(Window, "IntensityProfileAction",
        QStringLiteral("&Intensity profile"), QKeySequence(Qt::CTRL | Qt::Key_I));
    Actions.BuildUpSeries = CreateAction(Window, "BuildUpSeriesAction",
        QCoreApplication::translate("TeacherActions", "&Build-up series…"),
        QKeySequence(Qt::CTRL | Qt::Key_B));
    Actions.ProjectorView = CreateAction(Window, "ProjectorViewAction",
        QCoreApplication::translate("TeacherActions", "Projector &view"),
        QKeySequence(Qt::Key_F11));
    Actions.Help
        = CreateAction(Window, "HelpAction", QStringLiteral("&Help"), QKeySequence(Qt::Key_F1));
    Actions.About = CreateAction(Window, "AboutAction", QStringLiteral("&About"), QKeySequence());
    return Actions;
}

QMenu* InstallScreenMenu(QWidget* Window, QWidget* Screen, const TTeacherActions& Actions)
{
    auto* Menu = new QMenu(Window);
    Menu->setObjectName(QStringLiteral("ScreenMenu"));
    Menu->addAction(Actions.CopyPicture);
    Menu->addAction(Actions.SavePicture);
    Menu->addAction(Actions.SavePrintablePicture);
    Menu->addSeparator();
    Menu->addAction(Actions.IntensityProfile);
    Menu->addAction(Actions.BuildUpSeries);
    Menu->addAction(Actions.ProjectorView);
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
