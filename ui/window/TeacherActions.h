// The teacher's tools beside the experiment: one action per command, reached through the
// detection screen's context menu and through window-wide shortcuts that no button uses.
#pragma once

#include "tools/kit/ExposurePicture.h"

class QAction;
class QString;
class QMenu;
class QWidget;
class TPaperMenu;

struct TTeacherActions {
    QAction* CopyPicture = nullptr; // Ctrl+C
    QAction* SavePicture = nullptr; // Ctrl+S
    QAction* SavePrintablePicture = nullptr;
    TPaperMenu* SavePicturePdf = nullptr; // the paper sizes, each asking for a file
    QAction* PrintPicture = nullptr; // left out where the platform cannot print
    // What the three above take out, one of the two checked: the screen's dots as they stand
    // (at first) or its exposure. The screen itself always shows its dots.
    QMenu* PictureType = nullptr;
    QAction* DotsPictures = nullptr;
    QAction* ExposurePictures = nullptr;
    QAction* ExperimentSetup = nullptr; // Ctrl+E
    QAction* IntensityProfile = nullptr; // Ctrl+I
    QAction* BuildUpSeries = nullptr; // Ctrl+B
    QAction* ProjectorView = nullptr; // F11
    // Ctrl+M, checkable; its text and state come from the sound's menu (sound/SoundMenu.h).
    QAction* Sound = nullptr;
    // A switch (checked while on) that leaves out what the students are to find, and the
    // command that shows it again (enabled while something is left out); both act on
    // ProgramPredictFirst().
    QAction* PredictFirst = nullptr; // F7
    QAction* Reveal = nullptr; // F8
    QAction* Help = nullptr; // F1
    QAction* About = nullptr;
};

// The actions belong to Window, so their shortcuts work wherever the focus is in it.
TTeacherActions CreateTeacherActions(QWidget* Window);
// The choice's texts, for the build-up series dialog to name it alike.
QString PictureTypeText();
QString DotsPicturesText();
QString ExposurePicturesText();
// The look the picture's copy and saves take, as the menu has it.
TPictureLook ChosenPictureLook(const TTeacherActions& Actions);
// Their texts in the language in effect.
void RetranslateTeacherActions(const TTeacherActions& Actions);

// The menu opens on a right click on Screen only, and at Screen's centre for the Menu key and
// Shift+F10 from anywhere in Window.
QMenu* InstallScreenMenu(QWidget* Window, QWidget* Screen, const TTeacherActions& Actions);
