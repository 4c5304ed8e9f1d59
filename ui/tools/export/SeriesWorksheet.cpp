#include "SeriesWorksheet.h"

#include "PaperMenu.h"
#include "tools/kit/Retranslator.h"
#include "WorksheetPdf.h"
#include "base/HandlerErrors.h"
#include "platform/Printing.h"
#include "tools/buildup/BuildUpSeries.h"

#include <QDialogButtonBox>
#include <QPushButton>

void AddSeriesWorksheetButtons(
    QWidget& Window, QDialogButtonBox& Buttons, const std::vector<TPicture>& Panels)
{
    QWidget* Parent = &Window;
    const std::vector<TPicture>* Pictures = &Panels;
    QPushButton* Pdf = Buttons.addButton(QString(), QDialogButtonBox::ActionRole);
    Pdf->setObjectName(QStringLiteral("SaveSeriesPdfButton"));
    auto* Papers = new TPaperMenu(Pdf, "SaveSeriesPdfMenu");
    Pdf->setMenu(Papers);
    QObject::connect(Papers, &TPaperMenu::Chosen, Parent, [Parent, Pictures](TPaperSize Paper) {
        RunGuarded(Parent, [&] {
            SavePdf(Parent, PdfFileName(BuildUpFileName(*Pictures, false)), Paper,
                SeriesPages(*Pictures));
        });
    });
    QPushButton* Print = nullptr;
    if (CanPrint()) {
        Print = Buttons.addButton(QString(), QDialogButtonBox::ActionRole);
        Print->setObjectName(QStringLiteral("PrintSeriesButton"));
        QObject::connect(Print, &QPushButton::clicked, Parent, [Parent, Pictures] {
            RunGuarded(Parent, [&] { PrintPages(Parent, SeriesPages(*Pictures)); });
        });
    }
    new TRetranslator(Parent, [Pdf, Print] {
        Pdf->setText(SaveAsPdfText());
        if (Print)
            Print->setText(PrintText());
    });
}
