// The intensity profile as a worksheet: its plot at the page's width and its CSV table beneath,
// whole or for students (without the measured visibility and period, the theory and the setup,
// as the students' CSV), saved as a PDF or printed from the plot's menu.
#pragma once

#include "PaperSize.h"
#include "tools/profile/ProfileExport.h"

#include <QImage>
#include <QString>

#include <functional>

class QWidget;
class TProfilePlot;

// What the pages show.
struct TProfileSheet {
    QImage Plot; // a plot made for the page
    QString Csv; // ProfileCsv of the same content
    std::int64_t Count = 0;
};

// The plot for the page, in the shape of a page's width: Live's data for the whole sheet; for
// students only the bars and the electron count.
TProfileSheet MakeProfileSheet(
    const TProfilePlot& Live, const TProfileSnapshot& Profile, TProfileTableContent Content);

// Save as PDF and Print, whole and for students, as actions of Window on Plot's menu; each
// takes the profile as Snapshot gives it at the moment of the command.
void AddProfileWorksheetCommands(
    QWidget& Window, TProfilePlot& Plot, const std::function<TProfileSnapshot()>& Snapshot);
