// Taking the intensity profile out of the program: its plot onto the clipboard or into a PNG,
// its numbers into a CSV table a spreadsheet reads as numbers. Millimetres of the detection
// screen; counts in electrons.
#pragma once

#include "ProfilePlot.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

class QWidget;

// The profile as it stands when the command is chosen, with what the windows say about it.
struct TProfileSnapshot {
    QImage Plot; // the plot as painted, in device pixels; only for the plot's commands
    std::vector<TProfileBar> Bars;
    double WidthMm = 0; // the screen's
    std::int64_t Count = 0; // electrons on the screen
    QString Summary; // the plot's summary line, with the setups behind the hits
    QString Setup; // those setups alone, empty for the standard one alone
    QString Visibility; // its visibility part, "visibility 0.79 ± 0.02 (theory 0.80)"
    QString Period; // "period 3.45 ± 0.02 mm", empty where the plot shows none
    QString TimeText; // the time and flux readouts as the main window shows them
    QString FluxText;
};

// What a saved table holds: everything, or only what the students measure from (the counts,
// the bins and the screen) without what they are to find: the measured visibility and period,
// the theory's column and the setup, whose fringe count and coherence give the answers away.
enum class TProfileTableContent {
    Full,
    ForStudents,
};

void CopyProfilePlot(const TProfileSnapshot& Profile);
// Both ask for a file name in the save folder. A failed write shows the reason in the handler
// error box and leaves no file behind.
// The PNG's text chunks name the program, the count, the readouts and the summary.
void SaveProfilePlot(QWidget* Parent, const TProfileSnapshot& Profile);
void SaveProfileData(QWidget* Parent, const TProfileSnapshot& Profile,
    TProfileTableContent Content = TProfileTableContent::Full);

// A block of "#" lines (the count, the visibility, the period, the setup, the readouts, the
// screen), the header row
// "bin_centre_mm,bin_width_mm,count,theory,electrons_per_mm,electrons_per_mm_error" and a row
// per bin, where theory is the pattern's mean count in the bin (the column adds up to the
// count), electrons_per_mm the count over the bin's width and its error √count over the width.
// The new columns come last, so the first four stand where they always stood. For students:
// no visibility, period or setup lines and no theory column. Decimal points whatever the
// locale, "\n" line ends; UTF-8 once encoded.
QString ProfileCsv(
    const TProfileSnapshot& Profile, TProfileTableContent Content = TProfileTableContent::Full);

// "velmora-profile-5000-electrons.png", "velmora-profile-5000-electrons.csv".
QString ProfileFileName(std::int64_t Count, const QString& Suffix);
