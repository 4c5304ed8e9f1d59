#include "WorksheetPages.h"

#include "ScreenGeometry.h"
#include "base/DesignFont.h"
#include "base/ProgramNames.h"
#include "base/Version.h"
#include "tools/buildup/BuildUpSeries.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The texts a person reads, in their own translation context.
struct WorksheetPages {
    Q_DECLARE_TR_FUNCTIONS(WorksheetPages)
};

using TGeometry = TWorksheetGeometry;

// The painter works in tenths of a millimetre, so a font's pixel size, a whole number, can
// still be set finely.
constexpr double kUnitsPerMm = 10;
constexpr double kMmPerInch = 25.4;
// The footer's and the table's capital letters, and the room between lines and blocks.
constexpr double kFooterCapMm = 2.2;
constexpr double kTableCapMm = 2.2;
constexpr double kNoteCapMm = 2.2;
constexpr double kHeadingCapMm = 4.2;
constexpr double kLineGapMm = 0.8;
constexpr double kBlockGapMm = 4;
constexpr double kScaleBarTickMm = 2.2;
constexpr double kFooterRuleMm = 0.2;

double Units(double Mm)
{
    return Mm * kUnitsPerMm;
}

// The design font at the smallest pixel size whose capital letters stand CapMm tall.
QFont FontWithCapHeight(double CapMm, bool Bold)
{
    QFont Font = DesignFont(100, Bold);
    Font.setHintingPreference(QFont::PreferNoHinting);
    const double CapPerPixel = QFontMetricsF(Font).capHeight() / 100;
    Font.setPixelSize(static_cast<int>(std::ceil(Units(CapMm) / CapPerPixel)));
    return Font;
}

// One page after another on Device, each with its footer; painting in tenths of a millimetre.
class TPages {
public:
    TPages(QPagedPaintDevice& Device, const QString& Footer) : Device(Device), Footer(Footer)
    {
        if (!Painter.begin(&Device))
            return;
        Began = true;
        Painter.setRenderHint(QPainter::Antialiasing);
        Painter.scale(Device.logicalDpiX() / kMmPerInch / kUnitsPerMm,
            Device.logicalDpiY() / kMmPerInch / kUnitsPerMm);
        const QSizeF Paper = Device.pageLayout().fullRect(QPageLayout::Millimeter).size();
        Page = QRectF(0, 0, Units(Paper.width()), Units(Paper.height()));
        PaintFooter();
    }

    bool Began = false;
    QPainter Painter;
    QRectF Page;

    // Where the page's contents go: within the margins, above the footer.
    QRectF Content() const
    {
        const double Margin = Units(TGeometry::kMarginMm);
        return Page.adjusted(Margin, Margin, -Margin, -Margin - FooterHeight());
    }

    void NextPage()
    {
        Device.newPage();
        ++Number;
        PaintFooter();
    }

    QString End()
    {
        if (!Began)
            return WorksheetPages::tr("the pages could not be made");
        Painter.end();
        return {};
    }

private:
    double FooterHeight() const
    {
        return QFontMetricsF(FontWithCapHeight(kFooterCapMm, false)).height() + Units(kBlockGapMm);
    }

    void PaintFooter()
    {
        const QFont Font = FontWithCapHeight(kFooterCapMm, false);
        const double Margin = Units(TGeometry::kMarginMm);
        const double Line = QFontMetricsF(Font).height();
        const QRectF Band(Margin, Page.bottom() - Margin - Line, Page.width() - 2 * Margin, Line);
        Painter.save();
        Painter.setPen(QPen(Qt::black, Units(kFooterRuleMm)));
        Painter.drawLine(Band.topLeft() - QPointF(0, Units(kLineGapMm)),
            Band.topRight() - QPointF(0, Units(kLineGapMm)));
        Painter.setFont(Font);
        Painter.drawText(Band, Qt::AlignLeft | Qt::AlignVCenter, Footer);
        Painter.drawText(Band, Qt::AlignRight | Qt::AlignVCenter, QString::number(Number));
        Painter.restore();
    }

    QPagedPaintDevice& Device;
    QString Footer;
    int Number = 1;
};

// The readouts pad their numbers to a field; on paper one blank reads right.
QStringList CaptionLines(const TPicture& Picture)
{
    QStringList Lines { BuildUpPanelCaption(Picture.Count), Picture.TimeText.simplified(),
        Picture.FluxText.simplified() };
    if (!Picture.Setup.isEmpty())
        Lines.append(Picture.Setup);
    return Lines;
}

double WrappedHeight(const QFont& Font, double Width, const QString& Text)
{
    return QFontMetricsF(Font)
        .boundingRect(QRectF(0, 0, Width, 1e6), Qt::TextWordWrap, Text)
        .height();
}

double CaptionHeight(const QFont& Font, double Width, const TPicture& Picture)
{
    double Height = 0;
    for (const QString& Line : CaptionLines(Picture))
        Height += WrappedHeight(Font, Width, Line);
    return Height;
}

// The bar, its end ticks and its label "2 mm" at the left of Row.
void PaintScaleBar(QPainter& Painter, const QRectF& Row, double UnitsPerScreenMm, const QFont& Font)
{
    const double Length = TGeometry::kScaleBarScreenMm * UnitsPerScreenMm;
    const double Middle = Row.center().y();
    const double Thick = Units(TGeometry::kScaleBarThicknessMm);
    Painter.fillRect(QRectF(Row.left(), Middle - Thick / 2, Length, Thick), Qt::black);
    for (const double X : { Row.left(), Row.left() + Length - Thick })
        Painter.fillRect(
            QRectF(X, Middle - Units(kScaleBarTickMm) / 2, Thick, Units(kScaleBarTickMm)),
            Qt::black);
    Painter.setFont(Font);
    //: The scale bar's label under a printed picture: %1 millimetres of the detection screen.
    Painter.drawText(QRectF(Row.left() + Length + Units(kBlockGapMm) / 2, Row.top(),
                         Row.width() - Length, Row.height()),
        Qt::AlignLeft | Qt::AlignVCenter,
        WorksheetPages::tr("%1 mm").arg(QLocale().toString(TGeometry::kScaleBarScreenMm)));
}

} // namespace

QString WorksheetFooter(const QDate& Date)
{
    return QStringLiteral("%1 %2 · %3")
        .arg(QLatin1String(kProgramTitle), QLatin1String(kProgramVersion),
            QLocale().toString(Date, QLocale::LongFormat));
}

QString PaintPictureGrid(QPagedPaintDevice& Device, const std::vector<TPicture>& Pictures,
    int Columns, int Rows, const QString& Heading, const QString& Footer)
{
    TPages Pages(Device, Footer);
    if (!Pages.Began || Pictures.empty())
        return Pages.End();
    QPainter& Painter = Pages.Painter;
    const QFont Caption = FontWithCapHeight(TGeometry::kCaptionCapMm, false);
    const QFont Title = FontWithCapHeight(kHeadingCapMm, true);
    const double Line = QFontMetricsF(Caption).height();
    const double Gap = Units(TGeometry::kGapMm);
    const double Frame = Units(TGeometry::kFrameMm);

    const QRectF Content = Pages.Content();
    const double HeadingHeight
        = Heading.isEmpty() ? 0 : QFontMetricsF(Title).height() + Units(kBlockGapMm);
    const double CellWidth = (Content.width() - (Columns - 1) * Gap) / Columns;
    double Captions = 0;
    for (const TPicture& Picture : Pictures)
        Captions = std::max(Captions, CaptionHeight(Caption, CellWidth, Picture));
    // Under each picture its frame, the scale bar's row and the caption.
    const double BelowPicture = 2 * Frame + Units(kLineGapMm) + Line + Captions;
    const QImage& First = Pictures.front().Image;
    const double HeightPerWidth = double(First.height()) / std::max(1, First.width());
    const double RowRoom = (Content.height() - HeadingHeight - (Rows - 1) * Gap) / Rows;
    const double PictureWidth
        = std::max(1.0, std::min(CellWidth - 2 * Frame, (RowRoom - BelowPicture) / HeightPerWidth));
    const double PictureHeight = PictureWidth * HeightPerWidth;
    const double RowHeight = PictureHeight + BelowPicture;

    const auto PerPage = static_cast<std::size_t>(Columns * Rows);
    for (std::size_t Index = 0; Index < Pictures.size(); ++Index) {
        const std::size_t OnPage = Index % PerPage;
        if (Index > 0 && OnPage == 0)
            Pages.NextPage();
        if (OnPage == 0 && !Heading.isEmpty()) {
            Painter.setFont(Title);
            Painter.setPen(Qt::black);
            Painter.drawText(QRectF(Content.left(), Content.top(), Content.width(),
                                 QFontMetricsF(Title).height()),
                Qt::AlignLeft | Qt::AlignVCenter, Heading);
        }
        const TPicture& Picture = Pictures[Index];
        const auto Column = static_cast<int>(OnPage % static_cast<std::size_t>(Columns));
        const auto Row = static_cast<int>(OnPage / static_cast<std::size_t>(Columns));
        const double CellLeft = Content.left() + Column * (CellWidth + Gap);
        const double Left = CellLeft + (CellWidth - PictureWidth) / 2;
        const double Top = Content.top() + HeadingHeight + Row * (RowHeight + Gap) + Frame;
        const QRectF Area(Left, Top, PictureWidth, PictureHeight);

        QImage Inverted = Picture.Image.convertToFormat(QImage::Format_RGB32);
        Inverted.invertPixels();
        Inverted.setDevicePixelRatio(1);
        Painter.drawImage(Area, Inverted);
        Painter.setPen(QPen(Qt::black, Frame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(Area.adjusted(-Frame / 2, -Frame / 2, Frame / 2, Frame / 2));

        const double ScreenWidthMm
            = TScreenGeometry::WidthMm(Inverted.width(), std::max(1, Inverted.height()));
        const QRectF BarRow(Left, Area.bottom() + Frame + Units(kLineGapMm), PictureWidth, Line);
        PaintScaleBar(Painter, BarRow, PictureWidth / ScreenWidthMm, Caption);

        Painter.setFont(Caption);
        double Y = BarRow.bottom();
        for (const QString& Text : CaptionLines(Picture)) {
            const double Height = WrappedHeight(Caption, CellWidth, Text);
            Painter.drawText(QRectF(CellLeft, Y, CellWidth, Height),
                Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, Text);
            Y += Height;
        }
    }
    return Pages.End();
}

QString PaintProfilePages(
    QPagedPaintDevice& Device, const QImage& Plot, const QString& Csv, const QString& Footer)
{
    TPages Pages(Device, Footer);
    if (!Pages.Began)
        return Pages.End();
    QPainter& Painter = Pages.Painter;
    Painter.setPen(Qt::black);
    const QRectF Content = Pages.Content();
    const QFont Title = FontWithCapHeight(kHeadingCapMm, true);
    const QFont Note = FontWithCapHeight(kNoteCapMm, false);
    const QFont Cell = FontWithCapHeight(kTableCapMm, false);
    QFont HeaderCell = Cell;
    HeaderCell.setBold(true);

    QStringList Comments;
    std::vector<QStringList> Table;
    for (const QString& Text : Csv.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (Text.startsWith(QLatin1Char('#')))
            Comments.append(Text.mid(1).simplified()); // without the readouts' padding
        else
            Table.push_back(Text.split(QLatin1Char(',')));
    }

    double Y = Content.top();
    if (!Comments.isEmpty()) {
        const QString Heading = Comments.takeFirst();
        const double Height = WrappedHeight(Title, Content.width(), Heading);
        Painter.setFont(Title);
        Painter.drawText(QRectF(Content.left(), Y, Content.width(), Height),
            Qt::AlignLeft | Qt::TextWordWrap, Heading);
        Y += Height + Units(kBlockGapMm);
    }
    if (!Plot.isNull()) {
        const double Height = Content.width() * Plot.height() / std::max(1, Plot.width());
        QImage Pixels = Plot;
        Pixels.setDevicePixelRatio(1);
        Painter.drawImage(QRectF(Content.left(), Y, Content.width(), Height), Pixels);
        Y += Height + Units(kBlockGapMm);
    }
    Painter.setFont(Note);
    for (const QString& Text : Comments) {
        const double Height = WrappedHeight(Note, Content.width(), Text);
        Painter.drawText(QRectF(Content.left(), Y, Content.width(), Height),
            Qt::AlignLeft | Qt::TextWordWrap, Text);
        Y += Height;
    }
    Y += Units(kBlockGapMm);

    if (Table.empty())
        return Pages.End();
    const auto Columns = static_cast<double>(Table.front().size());
    const double ColumnWidth = Content.width() / Columns;
    const double RowHeight = QFontMetricsF(Cell).height() + Units(kLineGapMm);
    const double Padding = Units(kLineGapMm) * 2;
    // The header's names are long identifiers: two lines each.
    const auto PaintRow = [&](const QStringList& Cells, bool Header) {
        Painter.setFont(Header ? HeaderCell : Cell);
        const double Height = Header ? 2 * RowHeight : RowHeight;
        for (qsizetype Index = 0; Index < Cells.size(); ++Index)
            Painter.drawText(QRectF(Content.left() + static_cast<double>(Index) * ColumnWidth, Y,
                                 ColumnWidth - Padding, Height),
                Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, Cells[Index]);
        if (Header) {
            Painter.setPen(QPen(Qt::black, Units(kFooterRuleMm)));
            Painter.drawLine(
                QPointF(Content.left(), Y + Height), QPointF(Content.right(), Y + Height));
        }
        Y += Height;
    };
    // The CSV's own column names, their underscores as blanks so they can wrap.
    QStringList Header = Table.front();
    for (QString& Name : Header)
        Name.replace(QLatin1Char('_'), QLatin1Char(' '));
    // A header alone at a page's foot goes to the next page with its rows.
    if (Y + 4 * RowHeight > Content.bottom()) {
        Pages.NextPage();
        Y = Content.top();
    }
    PaintRow(Header, true);
    for (std::size_t Index = 1; Index < Table.size(); ++Index) {
        if (Y + RowHeight > Content.bottom() - 0.01) {
            Pages.NextPage();
            Y = Content.top();
            PaintRow(Header, true);
        }
        PaintRow(Table[Index], false);
    }
    return Pages.End();
}
