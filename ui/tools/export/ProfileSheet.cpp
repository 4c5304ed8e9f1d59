#include "ProfileSheet.h"

#include "PaperMenu.h"
#include "tools/kit/Retranslator.h"
#include "WorksheetPages.h"
#include "WorksheetPdf.h"
#include "base/HandlerErrors.h"
#include "base/ReadoutTexts.h"
#include "platform/Printing.h"
#include "tools/profile/ProfilePlot.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QPainter>

namespace {

// The texts a person reads, in their own translation context.
struct ProfileSheet {
    Q_DECLARE_TR_FUNCTIONS(ProfileSheet)
};

// Logical pixels of the plot made for the page: wider than the window's, so its texts and bars
// stand at a worksheet's size at the page's width.
constexpr QSize kPagePlotSize { 760, 440 };

TProfileData PlotData(const TProfilePlot& Live, const TProfileSnapshot& Profile, bool Full)
{
    TProfileData Data;
    Data.Bars = Live.Bars();
    Data.WidthMm = Profile.WidthMm;
    if (!Full) {
        Data.Summary = ElectronCount(Profile.Count);
        return Data;
    }
    Data.Theory = Live.TheoryCurve();
    Data.Summary = Live.Summary();
    Data.Period = Live.PeriodLine();
    Data.Setup = Live.SetupLine();
    Data.TheoryValues = Live.TheoryValues();
    Data.Reference = Live.Reference();
    Data.ReferenceName = Live.ReferenceLegend();
    Data.ReferenceScale = Live.ReferenceScale();
    return Data;
}

QString SheetFileName(const TProfileSheet& Sheet, TProfileTableContent Content)
{
    QString Name = ProfileFileName(Sheet.Count, QStringLiteral("pdf"));
    if (Content == TProfileTableContent::ForStudents)
        Name.insert(Name.size() - 4, QStringLiteral("-students"));
    return Name;
}

TPagePainter ProfilePages(const TProfileSheet& Sheet)
{
    return [Sheet](QPagedPaintDevice& Device) {
        return PaintProfilePages(
            Device, Sheet.Plot, Sheet.Csv, WorksheetFooter(QDate::currentDate()));
    };
}

} // namespace

TProfileSheet MakeProfileSheet(
    const TProfilePlot& Live, const TProfileSnapshot& Profile, TProfileTableContent Content)
{
    const bool Full = Content == TProfileTableContent::Full;
    TProfilePlot Page(nullptr);
    Page.setAttribute(Qt::WA_DontShowOnScreen);
    Page.resize(kPagePlotSize);
    if (Full)
        Page.SetTheoryName(Live.TheoryLegend());
    Page.SetData(PlotData(Live, Profile, Full));
    QImage Plot(kPagePlotSize, QImage::Format_RGB32);
    Plot.fill(Qt::white);
    Page.render(&Plot);
    return { Plot, ProfileCsv(Profile, Content), Profile.Count };
}

void AddProfileWorksheetCommands(
    QWidget& Window, TProfilePlot& Plot, const std::function<TProfileSnapshot()>& Snapshot)
{
    struct TCommand {
        const char* Name;
        TProfileTableContent Content;
    };
    const TCommand Commands[] = { { "ProfilePdf", TProfileTableContent::Full },
        { "StudentProfilePdf", TProfileTableContent::ForStudents } };
    QWidget* Parent = &Window;
    const TProfilePlot* Live = &Plot;
    std::vector<QAction*> Actions;
    for (const TCommand& Command : Commands) {
        const TProfileTableContent Content = Command.Content;
        auto* Papers = new TPaperMenu(&Window, Command.Name);
        QObject::connect(Papers, &TPaperMenu::Chosen, &Window,
            [Parent, Live, Snapshot, Content](TPaperSize Paper) {
                RunGuarded(Parent, [&] {
                    const TProfileSheet Sheet = MakeProfileSheet(*Live, Snapshot(), Content);
                    SavePdf(Parent, SheetFileName(Sheet, Content), Paper, ProfilePages(Sheet));
                });
            });
        Papers->menuAction()->setObjectName(QLatin1String(Command.Name) + QLatin1String("Action"));
        Plot.addAction(Papers->menuAction());
        Actions.push_back(Papers->menuAction());
    }
    if (CanPrint()) {
        for (const TCommand& Command : Commands) {
            const TProfileTableContent Content = Command.Content;
            auto* Print = new QAction(&Window);
            Print->setObjectName(QLatin1String(Command.Name) + QLatin1String("PrintAction"));
            QObject::connect(
                Print, &QAction::triggered, &Window, [Parent, Live, Snapshot, Content] {
                    RunGuarded(Parent, [&] {
                        PrintPages(
                            Parent, ProfilePages(MakeProfileSheet(*Live, Snapshot(), Content)));
                    });
                });
            Plot.addAction(Print);
            Actions.push_back(Print);
        }
    }
    new TRetranslator(&Window, [Actions] {
        Actions[0]->setText(ProfileSheet::tr("Save as PD&F"));
        //: On the plot's menu: the worksheet without the answers, as the students' table.
        Actions[1]->setText(ProfileSheet::tr("Save as PDF for st&udents"));
        if (Actions.size() > 2) {
            Actions[2]->setText(ProfileSheet::tr("&Print…"));
            Actions[3]->setText(ProfileSheet::tr("Print for stude&nts…"));
        }
    });
}
