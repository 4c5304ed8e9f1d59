#include "PrintablePicture.h"

#include "base/DesignFont.h"
#include "base/ReadoutTexts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <cstring>

namespace {

// The texts a person reads, in their own translation context.
struct PrintablePicture {
    Q_DECLARE_TR_FUNCTIONS(PrintablePicture)
};

// Logical pixels: the caption's character height, the smallest it may shrink to when a long
// readout would not fit, and the strip it sits in.
constexpr int kCaptionFontPx = 14;
constexpr int kSmallestCaptionFontPx = 8;
constexpr int kCaptionStripPx = 28;
constexpr int kCaptionMarginPx = 6;

// The readouts pad their numbers to a five-character field; in running text one blank reads right.
QString CollapseBlanks(const QString& Text)
{
    return Text.simplified();
}

} // namespace

QString PrintCaption(
    std::int64_t Count, const QString& TimeText, const QString& FluxText, const QString& Setup)
{
    //: The caption under a picture for printing: %1 the electron count ("5000 electrons"),
    //: %2 the time readout, %3 the flux readout; the screen stands for 1 cm².
    QString Caption
        = PrintablePicture::tr("%1 · %2 · %3 · screen 1 cm²")
              .arg(ElectronCount(Count), CollapseBlanks(TimeText), CollapseBlanks(FluxText));
    // A setup other than the standard one, in words, after the rest.
    if (!Setup.isEmpty())
        Caption += QStringLiteral(" · ") + Setup;
    return Caption;
}

QImage CaptionedPicture(const QImage& Picture, const QString& Caption)
{
    const qreal Ratio = Picture.devicePixelRatio();
    const QImage Pixels = Picture.convertToFormat(QImage::Format_RGB32);

    const int StripHeight = qRound(kCaptionStripPx * Ratio);
    QImage Page(Pixels.width(), Pixels.height() + StripHeight, QImage::Format_RGB32);
    Page.setDevicePixelRatio(Ratio);
    Page.setDotsPerMeterX(Picture.dotsPerMeterX());
    Page.setDotsPerMeterY(Picture.dotsPerMeterY());
    Page.fill(Qt::white);
    // Row by row, so the picture part is exactly Picture's pixels whatever the ratio.
    const auto RowBytes = static_cast<std::size_t>(Pixels.width()) * sizeof(QRgb);
    for (int Row = 0; Row < Pixels.height(); ++Row)
        std::memcpy(Page.scanLine(Row), Pixels.constScanLine(Row), RowBytes);

    if (Caption.isEmpty())
        return Page;
    QPainter Painter(&Page);
    const QRectF Strip(0, Pixels.height() / Ratio, Page.width() / Ratio, kCaptionStripPx);
    const qreal Room = Strip.width() - 2 * kCaptionMarginPx;
    QFont Font = DesignFont(kCaptionFontPx, false);
    while (Font.pixelSize() > kSmallestCaptionFontPx
        && QFontMetricsF(Font).horizontalAdvance(Caption) > Room)
        Font.setPixelSize(Font.pixelSize() - 1);
    Painter.setFont(Font);
    Painter.setPen(Qt::black);
    Painter.drawText(Strip, Qt::AlignCenter, Caption);
    return Page;
}

QImage PrintablePicture(const QImage& Screen, const QString& Caption)
{
    QImage Inverted = Screen.convertToFormat(QImage::Format_RGB32);
    Inverted.invertPixels();
    return CaptionedPicture(Inverted, Caption);
}
