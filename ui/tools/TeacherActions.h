// The teacher's tools beside the experiment: one action per command, reached through the
// detection screen's context menu and through window-wide shortcuts that no button uses.
#pragma once

class QAction;
class QMenu;
class QWidget;

struct TTeacherActions {
    QAction* CopyPicture = nullptr; // Ctrl+C
    QAction* SavePicture = nullptr; // Ctrl+S
    QAction* SavePrintablePicture = nullptr;
    QAction* ExperimentSetup = nullptr; // Ctrl+E
    QAction* IntensityProfile = nullptr; // Ctrl+I
    QAction* BuildUpSeries = nullptr; // Ctrl+B
    QAction* ProjectorView = nullptr; // F11
    // Ctrl+M, checkable; its text and state come from the sound's menu (sound/SoundMenu.h).
    QAction* Sound = nullptr;
    QAction* Help = nullptr; // F1
    QAction* About = nullptr;
};

// The actions belong to Window, so their shortcuts work wherever the focus is in it.
TTeacherActions CreateTeacherActions(QWidget* Window);
// Their texts in the language in effect.
void RetranslateTeacherActions(const TTeacherActions& Actions);

// The menu opens on a right click on Screen only, and at Screen's centre for the Menu key and
// Shift+F10 from anywhere in Window.
QMenu* InstallScreenMenu(QWidget* Window, QWidget* Screen, const TTeacherActions& Actions);
