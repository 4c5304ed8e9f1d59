#include "PictureWorksheet.h"

#include "PaperMenu.h"
#include "WorksheetPdf.h"
#include "base/HandlerErrors.h"

#include <QAction>

void ConnectPictureWorksheet(
    QWidget* Window, const TTeacherActions& Actions, const std::function<TPicture()>& Picture)
{
    QObject::connect(
        Actions.SavePicturePdf, &TPaperMenu::Chosen, Window, [Window, Picture](TPaperSize Paper) {
            RunGuarded(Window, [&] {
                const TPicture Shown = Picture();
                SavePdf(Window, PdfFileName(PictureFileName(Shown.Count, false)), Paper,
                    PicturePages(Shown));
            });
        });
    if (Actions.PrintPicture) {
        QObject::connect(Actions.PrintPicture, &QAction::triggered, Window, [Window, Picture] {
            RunGuarded(Window, [&] { PrintPages(Window, PicturePages(Picture())); });
        });
    }
}
