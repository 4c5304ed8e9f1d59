// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectorView.h"

#include "base/DesignFont.h"
#include "controls/DetectionScreen.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int kMinTextPx = 8;
// Beyond this many changed runs of tiles one rectangle around them all costs less to repaint.
constexpr std::size_t kMaxUpdateRects = 32;

bool TileDiffers(const QImage& Now, const QImage& Before, const QRect& Tile)
{
    const auto Bytes = static_cast<std::size_t>(Tile.width()) * sizeof(QRgb);
    const auto Offset = static_cast<std::size_t>(Tile.left()) * sizeof(QRgb);
    for (int Row = Tile.top(); Row <= Tile.bottom(); ++Row) {
        if (std::memcmp(Now.constScanLine(Row) + Offset, Before.constScanLine(Row) + Offset, Bytes))
            return true;
    }
    return false;
}

void CopyTile(const QImage& From, QImage& To, const QRect& Tile)
{
    const auto Bytes = static_cast<std::size_t>(Tile.width()) * sizeof(QRgb);
    const auto Offset = static_cast<std::size_t>(Tile.left()) * sizeof(QRgb);
    for (int Row = Tile.top(); Row <= Tile.bottom(); ++Row)
        std::memcpy(To.scanLine(Row) + Offset, From.constScanLine(Row) + Offset, Bytes);
}

} // namespace

TProjectorLayout LayOutProjector(QSize View, QSize Image)
{
    TProjectorLayout Layout;
    if (Image.isEmpty() || View.isEmpty())
        return Layout;
    const int MinBand = static_cast<int>(std::ceil(View.height() * TProjectorView::kMinBandShare));
    const int Fits
        = std::min(View.width() / Image.width(), (View.height() - 2 * MinBand) / Image.height());
    // Where not even twice the picture fits (a screen smaller than twice the picture and its
    // texts), it is shown as it is, at a factor of 1: a scale between 1 and 2 would make some
    // pixels of a dot one device pixel wide and others two, so dots of the same size would look
    // different, and smoothing would blur them. Centred; on a screen smaller than the picture
    // itself its edges are cut off and the texts stand over its top and bottom.
    Layout.Factor = std::max(Fits, 1);
    const QSize Scaled = Image * Layout.Factor;
    Layout.Picture = QRect(
        QPoint((View.width() - Scaled.width()) / 2, (View.height() - Scaled.height()) / 2), Scaled);
    const int Top = std::max(Layout.Picture.top(), MinBand);
    const int Bottom = std::max(View.height() - 1 - Layout.Picture.bottom(), MinBand);
    Layout.TopBand = QRect(0, 0, View.width(), Top);
    Layout.BottomBand = QRect(0, View.height() - Bottom, View.width(), Bottom);
    return Layout;
}

TProjectorView::TProjectorView(
    QWidget& Owner, const TDetectionScreen& Screen, TReadoutSource Readouts)
    : QWidget(&Owner, Qt::Window), Screen(Screen), Readouts(std::move(Readouts))
{
    setObjectName(QStringLiteral("ProjectorView"));
    Retranslate();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    QPalette Colours = palette();
    Colours.setColor(QPalette::Window, Qt::black);
    setPalette(Colours);

    Due = new QTimer(this);
    Due->setSingleShot(true);
    Due->setTimerType(Qt::PreciseTimer);
    connect(Due, &QTimer::timeout, this, &TProjectorView::RedrawWhenDue);
    connect(&Screen, &TDetectionScreen::Presented, this, &TProjectorView::ScreenPresented);
}

void TProjectorView::ShowOn(QScreen* Target)
{
    // A window manager makes a window full screen on the screen it stands on.
    if (Target && (!isVisible() || screen() != Target)) {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        setScreen(Target);
        setGeometry(Target->geometry());
    }
    showFullScreen();
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

bool TProjectorView::RedrawPending() const
{
    return Due->isActive();
}

QString TProjectorView::StateText() const
{
    //: The projector view's running state, in large letters at the top right; keep the sign.
    return Shown.Running ? tr("● Running") : tr("■ Stopped");
}

void TProjectorView::Retranslate()
{
    //: The projector view's title, which the task bar shows.
    setWindowTitle(tr("Velmora — projector view"));
    setAccessibleName(tr("Projector view"));
}

void TProjectorView::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    // While hidden it kept nothing; show the picture as it stands now.
    Stale = true;
    Redraw();
}

void TProjectorView::hideEvent(QHideEvent* Event)
{
    QWidget::hideEvent(Event);
    Due->stop();
    // Closed it holds no copy of the picture.
    Kept = QImage();
    Scaled = QImage();
    Stale = true;
}

// Minimised it skipped the changes; back on the desktop it catches up at once.
void TProjectorView::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange) {
        Retranslate();
        update();
        ScheduleRedraw();
        return;
    }
    if (Event->type() == QEvent::WindowStateChange && isVisible() && !isMinimized())
        Redraw();
}

// The main window takes the keyboard back.
void TProjectorView::closeEvent(QCloseEvent* Event)
{
    QWidget::closeEvent(Event);
    if (QWidget* Owner = parentWidget())
        Owner->activateWindow();
}

void TProjectorView::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    Stale = true;
    if (isVisible())
        Redraw();
}

void TProjectorView::ScreenPresented(const QRect& Area)
{
    if (!isVisible() || Stale)
        return;
    // The changed logical pixels as device pixels of the image, rounded outwards.
    const qreal Ratio = Screen.Image().devicePixelRatio();
    const QRect Device(QPoint(static_cast<int>(std::floor(Area.left() * Ratio)),
                           static_cast<int>(std::floor(Area.top() * Ratio))),
        QPoint(static_cast<int>(std::ceil((Area.right() + 1) * Ratio)) - 1,
            static_cast<int>(std::ceil((Area.bottom() + 1) * Ratio)) - 1));
    Pending |= Device & Screen.Image().rect();
    ScheduleRedraw();
}

// Changes arriving while a redraw is due fold into it, so a stream of ticks costs one redraw
// per interval, and nothing at all while the view is closed or minimised.
void TProjectorView::ScheduleRedraw()
{
    if (!isVisible() || isMinimized() || Due->isActive())
        return;
    const qint64 Since = SinceRedraw.isValid() ? SinceRedraw.elapsed() : kMinRedrawIntervalMs;
    Due->start(static_cast<int>(std::max<qint64>(0, kMinRedrawIntervalMs - Since)));
}

// A timer may fire a little early; the interval between redraws is kept by the clock.
void TProjectorView::RedrawWhenDue()
{
    const qint64 Since = SinceRedraw.isValid() ? SinceRedraw.elapsed() : kMinRedrawIntervalMs;
    if (Since < kMinRedrawIntervalMs) {
        Due->start(static_cast<int>(kMinRedrawIntervalMs - Since));
        return;
    }
    Redraw();
}

void TProjectorView::Redraw()
{
    Due->stop();
    const QImage& Source = Screen.Image();
    ScaledPixels = 0;
    if (Stale || Source.size() != Kept.size() || Scaled.devicePixelRatio() != devicePixelRatioF()) {
        Rebuild();
    } else if (!Pending.isEmpty()) {
        const QRegion Changed = RefreshTiles(Pending);
        if (!Changed.isEmpty())
            update(Changed);
    }
    Pending = QRect();

    const TProjectorReadouts Now = Readouts();
    if (Now.Count != Shown.Count || Now.Running != Shown.Running)
        update(ToLogical(Placed.TopBand));
    if (Now.Time != Shown.Time || Now.Flux != Shown.Flux)
        update(ToLogical(Placed.BottomBand));
    Shown = Now;
    ++Redraws;
    SinceRedraw.start();
}

// The whole picture anew: at first, after a resize, or when the image changed its size.
void TProjectorView::Rebuild()
{
    const qreal Ratio = devicePixelRatioF();
    const QSize ViewPixels(qRound(width() * Ratio), qRound(height() * Ratio));
    // The screen keeps its image in 32-bit pixels; the tiles are compared and copied as such.
    Kept = Screen.Image().convertToFormat(QImage::Format_RGB32).copy();
    Placed = LayOutProjector(ViewPixels, Kept.size());
    Scaled = QImage(Kept.size() * Placed.Factor, QImage::Format_RGB32);
    Scaled.setDevicePixelRatio(Ratio);
    ScaleInto(Kept.rect());
    ScaledPixels = static_cast<qint64>(Kept.width()) * Kept.height();

    // As large as kTextShare of the height where both bands have room for it.
    const int Band = ToLogical(Placed.TopBand).height();
    const int Room = std::min(Band, ToLogical(Placed.BottomBand).height());
    TextPx = std::max(kMinTextPx, static_cast<int>(std::lround(height() * kTextShare)));
    while (TextPx > kMinTextPx && QFontMetrics(DesignFont(TextPx, true)).height() > Room)
        --TextPx;
    Stale = false;
    update();
}

// Compares the screen image with the kept copy in tiles over Area and scales those that differ;
// returns the view's logical pixels to repaint.
QRegion TProjectorView::RefreshTiles(const QRect& Area)
{
    const QImage& Source = Screen.Image();
    std::vector<QRect> Runs; // changed tiles side by side in a row, in pixels of the image
    const int FirstLeft = Area.left() / kTilePx * kTilePx;
    for (int Top = Area.top() / kTilePx * kTilePx; Top <= Area.bottom(); Top += kTilePx) {
        QRect Run;
        for (int Left = FirstLeft; Left <= Area.right(); Left += kTilePx) {
            const QRect Tile = QRect(Left, Top, kTilePx, kTilePx) & Source.rect();
            if (!TileDiffers(Source, Kept, Tile)) {
                if (!Run.isNull())
                    Runs.push_back(Run);
                Run = QRect();
                continue;
            }
            CopyTile(Source, Kept, Tile);
            ScaleInto(Tile);
            ScaledPixels += static_cast<qint64>(Tile.width()) * Tile.height();
            Run = Run.isNull() ? Tile : Run.united(Tile);
        }
        if (!Run.isNull())
            Runs.push_back(Run);
    }

    const auto InView = [this](const QRect& Part) {
        return ToLogical(QRect(Placed.Picture.topLeft() + Part.topLeft() * Placed.Factor,
            Part.size() * Placed.Factor));
    };
    if (Runs.size() > kMaxUpdateRects) {
        QRect Around;
        for (const QRect& Run : Runs)
            Around |= Run;
        return InView(Around);
    }
    QRegion Changed;
    for (const QRect& Run : Runs)
        Changed += InView(Run);
    return Changed;
}

// Each pixel of the kept image in Area becomes a Factor x Factor square of the scaled picture:
// its first row made pixel by pixel, the others copies of it.
void TProjectorView::ScaleInto(const QRect& Area)
{
    const int Factor = Placed.Factor;
    const int Left = Area.left() * Factor;
    const auto RowBytes = static_cast<std::size_t>(Area.width() * Factor) * sizeof(QRgb);
    for (int Row = Area.top(); Row <= Area.bottom(); ++Row) {
        const auto* From = reinterpret_cast<const QRgb*>(Kept.constScanLine(Row)) + Area.left();
        auto* To = reinterpret_cast<QRgb*>(Scaled.scanLine(Row * Factor)) + Left;
        for (int Column = 0; Column < Area.width(); ++Column)
            std::fill_n(To + Column * Factor, Factor, From[Column]);
        for (int Copy = 1; Copy < Factor; ++Copy)
            std::memcpy(
                reinterpret_cast<QRgb*>(Scaled.scanLine(Row * Factor + Copy)) + Left, To, RowBytes);
    }
}

// Device pixels of the view as the logical pixels that cover them.
QRect TProjectorView::ToLogical(const QRect& Device) const
{
    const qreal Ratio = devicePixelRatioF();
    return QRect(QPoint(static_cast<int>(std::floor(Device.left() / Ratio)),
                     static_cast<int>(std::floor(Device.top() / Ratio))),
        QPoint(static_cast<int>(std::ceil((Device.right() + 1) / Ratio)) - 1,
            static_cast<int>(std::ceil((Device.bottom() + 1) / Ratio)) - 1));
}

void TProjectorView::paintEvent(QPaintEvent* Event)
{
    QPainter Painter(this);
    const qreal Ratio = devicePixelRatioF();
    // Black all round the picture, the picture itself pixel for pixel, the texts over both.
    const QRect Inside(QPoint(static_cast<int>(std::ceil(Placed.Picture.left() / Ratio)),
                           static_cast<int>(std::ceil(Placed.Picture.top() / Ratio))),
        QPoint(static_cast<int>(std::floor((Placed.Picture.right() + 1) / Ratio)) - 1,
            static_cast<int>(std::floor((Placed.Picture.bottom() + 1) / Ratio)) - 1));
    for (const QRect& Part : Event->region() - (Scaled.isNull() ? QRect() : Inside))
        Painter.fillRect(Part, Qt::black);
    if (!Scaled.isNull())
        Painter.drawImage(QPointF(Placed.Picture.topLeft()) / Ratio, Scaled);

    const QRect Top = ToLogical(Placed.TopBand);
    const QRect Bottom = ToLogical(Placed.BottomBand);
    if (Event->region().intersects(Top))
        DrawLine(Painter, Top, Shown.Count, QColor(kTextColour), StateText(),
            QColor(Shown.Running ? kRunningColour : kStoppedColour));
    if (Event->region().intersects(Bottom))
        DrawLine(Painter, Bottom, Shown.Time, QColor(kTimeColour), Shown.Flux, QColor(kTextColour));
}

// Left and Right at the band's two ends, vertically centred; smaller where they would meet.
void TProjectorView::DrawLine(QPainter& Painter, const QRect& Band, const QString& Left,
    const QColor& LeftColour, const QString& Right, const QColor& RightColour) const
{
    const int Margin = Band.width() / 50;
    QFont Font = DesignFont(TextPx, true);
    const QFontMetrics Metrics(Font);
    const int Room = Band.width() - 3 * Margin;
    const int Needed = Metrics.horizontalAdvance(Left) + Metrics.horizontalAdvance(Right);
    if (Needed > Room && Room > 0)
        Font.setPixelSize(std::max(kMinTextPx, TextPx * Room / Needed));
    Painter.setFont(Font);
    const QRect Inner = Band.adjusted(Margin, 0, -Margin, 0);
    Painter.setPen(LeftColour);
    Painter.drawText(Inner, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Left);
    Painter.setPen(RightColour);
    Painter.drawText(Inner, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, Right);
}

void TProjectorView::Request(void (TProjectorView::*Signal)())
{
    emit(this->*Signal)();
    // Run, Stop and the flux change what the view writes without changing the picture.
    ScheduleRedraw();
}

// Each key once per press, as a button clicks once however long it is held; only the flux
// keys repeat, as the arrow button does when held down. Keys with Ctrl, Alt or Meta are not
// the view's.
void TProjectorView::keyPressEvent(QKeyEvent* Event)
{
    if (Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(Event);
        return;
    }
    void (TProjectorView::*Signal)() = nullptr;
    bool Repeats = false;
    switch (Event->key()) {
    case Qt::Key_Space:
        Signal
            = Readouts().Running ? &TProjectorView::StopRequested : &TProjectorView::RunRequested;
        break;
    case Qt::Key_S:
        Signal = &TProjectorView::StepRequested;
        break;
    case Qt::Key_A:
        Signal = &TProjectorView::AddOneRequested;
        break;
    case Qt::Key_Up:
        Signal = &TProjectorView::FluxUpRequested;
        Repeats = true;
        break;
    case Qt::Key_Down:
        Signal = &TProjectorView::FluxDownRequested;
        Repeats = true;
        break;
    case Qt::Key_Delete:
        Signal = &TProjectorView::ClearRequested;
        break;
    case Qt::Key_F1:
        Signal = &TProjectorView::HelpRequested;
        break;
    case Qt::Key_Escape:
    case Qt::Key_F11:
        // The repeats of the F11 that opened the view must not close it again.
        if (!Event->isAutoRepeat())
            close();
        return;
    default:
        QWidget::keyPressEvent(Event);
        return;
    }
    if (Repeats || !Event->isAutoRepeat())
        Request(Signal);
}

TProjectorView* ShowProjectorWindow(
    QWidget& Owner, const TDetectionScreen& Screen, TProjectorView::TReadoutSource Readouts)
{
    auto* View = Owner.findChild<TProjectorView*>(QString(), Qt::FindDirectChildrenOnly);
    if (!View)
        View = new TProjectorView(Owner, Screen, std::move(Readouts));
    View->ShowOn(Owner.screen());
    return View;
}
