// The screen's picture as a worksheet: the screen's menu's Save as PDF and Print.
#pragma once

#include "tools/export/PictureExport.h"
#include "window/TeacherActions.h"

#include <functional>

class QWidget;

// Both take the picture as Picture gives it at the moment of the command.
void ConnectPictureWorksheet(
    QWidget* Window, const TTeacherActions& Actions, const std::function<TPicture()>& Picture);
