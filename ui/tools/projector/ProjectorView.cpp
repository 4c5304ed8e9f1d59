// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectorView.h"

#include "ExposureCount.h"
#include "SquarePixels.h"
#include "base/DesignFont.h"
#include "base/PredictFirst.h"
#include "controls/DetectionScreen.h"
#include "tools/kit/OwnedWindow.h"
#include "tools/kit/RedrawPacer.h"
#include "tools/profile/ProfilePlot.h"
#include "window/TeacherActions.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

TProjectorLayout LayOutProjector(QSize View, QSize Image)
{
    TProjectorLayout Layout;
    if (Image.isEmpty() || View.isEmpty())
        return Layout;
    const int MinBand = static_cast<int>(std::ceil(View.height() * TProjectorView::kMinBandShare));
    const int Fits
        = std::min(View.width() / Image.width(), (View.height() - 2 * MinBand) / Image.height());
    // Where not even twice the picture fits (a screen smaller than twice the picture and its
    // texts), a whole factor of 1 would leave much of the screen empty: there a fractional factor
    // gives each pixel one or two device pixels (SquarePixels.h), so dots differ by a device
    // pixel in size but stay sharp and at full brightness, which a smooth fit would blur. Only
    // there, and where it gains kFractionGain or more: on a screen barely larger than the
    // picture the picture is shown as it is, and from twice up the squares stay all alike. Centred;
    // on a screen smaller than the picture itself its edges are cut off and the texts stand over
    // its top and bottom.
    Layout.Factor = std::max(Fits, 1);
    Layout.Scale = TPixelScale { Layout.Factor, 1 };
    constexpr int kSteps = TProjectorView::kScaleSteps;
    const int Fraction = static_cast<int>(std::min(qint64(View.width()) * kSteps / Image.width(),
        qint64(std::max(View.height() - 2 * MinBand, 0)) * kSteps / Image.height()));
    if (Fits <= 1 && Fraction >= TProjectorView::kFractionGain * kSteps)
        Layout.Scale = TPixelScale { Fraction, kSteps };
    const QSize Scaled = Layout.Scale.Of(Image);
    Layout.Picture = QRect(
        QPoint((View.width() - Scaled.width()) / 2, (View.height() - Scaled.height()) / 2), Scaled);
    const int Top = std::max(Layout.Picture.top(), MinBand);
    const int Bottom = std::max(View.height() - 1 - Layout.Picture.bottom(), MinBand);
    Layout.TopBand = QRect(0, 0, View.width(), Top);
    Layout.BottomBand = QRect(0, View.height() - Bottom, View.width(), Bottom);
    return Layout;
}

TProjectorView::TProjectorView(QWidget& Owner, const TDetectionScreen& Screen,
    TReadoutSource Readouts, const TExposureCount* Exposure)
    : QWidget(&Owner, Qt::Window), Screen(Screen), Readouts(std::move(Readouts)), Exposure(Exposure)
{
    setObjectName(QStringLiteral("ProjectorView"));
    Retranslate();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    QPalette Colours = palette();
    Colours.setColor(QPalette::Window, Qt::black);
    setPalette(Colours);

    Pacer = new TRedrawPacer(
        kMinRedrawIntervalMs, [this] { Redraw(); }, this);
    connect(&Screen, &TDetectionScreen::Presented, this, &TProjectorView::ScreenPresented);
    Owner.installEventFilter(this);
}

TProjectorView::~TProjectorView()
{
    ReleaseOwner();
}

bool TProjectorView::CoversOwner() const
{
    const QWidget* Owner = parentWidget();
    if (!Owner || !isVisible() || isMinimized() || !isFullScreen() || !isActiveWindow()
        || !Owner->isVisible() || Owner->screen() != screen())
        return false;
    // What lies beyond every screen nobody sees either.
    return geometry().contains(Owner->frameGeometry() & screen()->virtualGeometry());
}

// On one screen (a projector showing what the laptop shows) the view covers the main window,
// which would otherwise repaint its screen at every tick for nobody: most of the stream's cost.
// Its repaint request is held, so that Qt keeps gathering what to repaint and sends no other,
// and given back the moment the view stops covering it (closed, minimised, another window
// active, moved to another screen). Nothing is lost: the picture and the readouts are there as
// they stand then.
bool TProjectorView::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == parentWidget()) {
        switch (Event->type()) {
        case QEvent::UpdateRequest:
            if (CoversOwner()) {
                OwnerHeld = true;
                return true;
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::ScreenChangeInternal:
        case QEvent::WindowActivate:
            ReleaseOwnerIfUncovered();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

void TProjectorView::ReleaseOwnerIfUncovered()
{
    if (!CoversOwner())
        ReleaseOwner();
}

void TProjectorView::ReleaseOwner()
{
    if (!OwnerHeld)
        return;
    OwnerHeld = false;
    if (QWidget* Owner = parentWidget())
        QCoreApplication::postEvent(Owner, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void TProjectorView::moveEvent(QMoveEvent* Event)
{
    QWidget::moveEvent(Event);
    ReleaseOwnerIfUncovered();
}

void TProjectorView::ShowOn(QScreen* Target)
{
    // A window manager makes a window full screen on the screen it stands on.
    if (Target && (!isVisible() || screen() != Target)) {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        setScreen(Target);
        setGeometry(Target->geometry());
    }
    ShowInFront(*this, TShowing::FullScreen);
    setFocus(Qt::ActiveWindowFocusReason);
}

void TProjectorView::SetProfileSource(TProfileSource Source)
{
    ProfileSource = std::move(Source);
    if (!ProfileSource && ShowsProfile)
        ToggleProfile();
}

const TProfilePlot* TProjectorView::ProfilePanel() const
{
    return ShowsProfile ? Profile : nullptr;
}

void TProjectorView::ToggleProfile()
{
    ShowsProfile = !ShowsProfile && ProfileSource;
    if (ShowsProfile && !Profile)
        Profile = new TProfilePlot(this);
    if (Profile)
        Profile->setVisible(ShowsProfile);
    Stale = true;
    if (isVisible())
        Redraw();
}

void TProjectorView::FillProfile()
{
    if (ShowsProfile && Profile && ProfileSource)
        ProfileSource(*Profile);
}

bool TProjectorView::RedrawPending() const
{
    return Pacer->Due();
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
    if (!Following)
        Screen.FollowChanges();
    Following = true;
    // While hidden it kept nothing; show the picture as it stands now.
    Stale = true;
    Redraw();
}

void TProjectorView::hideEvent(QHideEvent* Event)
{
    QWidget::hideEvent(Event);
    ReleaseOwner();
    if (Following)
        Screen.StopFollowingChanges();
    Following = false;
    Pacer->Cancel();
    // Closed it follows nothing.
    PlacedImage = QSize();
    Changes.Forget();
    Written = {};
    WrittenArea = QRegion();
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
    if (Event->type() == QEvent::ActivationChange || Event->type() == QEvent::WindowStateChange)
        ReleaseOwnerIfUncovered();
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
    ReleaseOwnerIfUncovered();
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

// Nothing at all while the view is closed or minimised.
void TProjectorView::ScheduleRedraw()
{
    if (!isVisible() || isMinimized())
        return;
    Pacer->Schedule();
}

void TProjectorView::Redraw()
{
    Pacer->Cancel();
    const QImage& Source = Screen.Image();
    ScaledPixels = 0;
    if (Stale || Source.size() != PlacedImage || PlacedRatio != devicePixelRatioF()) {
        MakeExposureImage();
        Rebuild();
    } else if (!Pending.isEmpty() && ShowsExposure) {
        MakeExposureImage();
        update(ToLogical(Placed.Picture));
    } else if (!Pending.isEmpty()) {
        const QRegion Changed = TakeChanges(Pending);
        if (!Changed.isEmpty())
            update(Changed);
    }
    Pending = QRect();
    FillProfile();

    Shown = Readouts();
    ShowLine(TopLine, Shown.Count, TopRightText());
    ShowLine(BottomLine, Shown.Time, Shown.Flux);
    ++Redraws;
    Pacer->Redrawn();
}

// The whole picture anew: at first, after a resize, or when the image changed its size.
void TProjectorView::Rebuild()
{
    const qreal Ratio = devicePixelRatioF();
    // The profile's panel, while open, takes the view's lower part, as much of kProfileShare as
    // leaves the picture room at a factor of 1 and its texts; the picture and its texts the rest.
    PlacedImage = Screen.Image().size();
    const int ViewHeight = qRound(height() * Ratio);
    const int PictureNeeds
        = static_cast<int>(std::ceil(PlacedImage.height() / (1 - 2 * kMinBandShare))) + 2;
    const int PanelHeight = ShowsProfile
        ? static_cast<int>(std::max(0.0,
            std::floor(
                std::min(ViewHeight * kProfileShare, double(ViewHeight - PictureNeeds)) / Ratio)))
        : 0;
    if (ShowsProfile && Profile)
        Profile->setGeometry(0, height() - PanelHeight, width(), PanelHeight);
    const QSize ViewPixels(qRound(width() * Ratio), qRound((height() - PanelHeight) * Ratio));
    Room = QRect(QPoint(0, 0), ViewPixels);
    Placed = LayOutProjector(ViewPixels, PlacedImage);
    Changes.Restart(Screen.Changes(), Screen.PresentCount());
    PlacedRatio = Ratio;
    ScaledPixels = static_cast<qint64>(PlacedImage.width()) * PlacedImage.height();

    // As large as kTextShare of the height where both bands have room for it.
    const int Band = ToLogical(Placed.TopBand).height();
    const int Room = std::min(Band, ToLogical(Placed.BottomBand).height());
    constexpr int kMinTextPx = TProjectorLine::kMinTextPx;
    TextPx = std::max(kMinTextPx, static_cast<int>(std::lround(height() * kTextShare)));
    while (TextPx > kMinTextPx && QFontMetrics(DesignFont(TextPx, true)).height() > Room)
        --TextPx;
    TextFont = DesignFont(TextPx, true);
    // The count and the time change at every redraw and are laid out anew each time; text that
    // needs no shaping (every language the program has) is then laid out glyph by glyph, a
    // quarter of the cost, without kerning.
    TextFont.setStyleStrategy(QFont::PreferNoShaping);
    TextHeight = QFontMetrics(TextFont).height();
    TopLine = TProjectorLine(
        ToLogical(Placed.TopBand), TextFont, Shown.Count, TopRightText(), layoutDirection());
    BottomLine = TProjectorLine(
        ToLogical(Placed.BottomBand), TextFont, Shown.Time, Shown.Flux, layoutDirection());
    Stale = false;
    Written.clear();
    WrittenArea = QRegion();
    update();
}

// Takes what changed on the screen over Area since the last look (TChangeFinder); returns the
// view's logical pixels to repaint. Where the screen changed only by dots, the pixels that
// turned white are kept in Written, and the region returned holds the larger rectangles the
// window system is handed. Otherwise the whole picture.
QRegion TProjectorView::TakeChanges(const QRect& Area)
{
    const TChangeMap& Map = Screen.Changes();
    const TFoundChanges& Found = Changes.Take(Map, Screen.PresentCount(), Area);
    if (Found.Whole) {
        Written.clear();
        WrittenArea = QRegion();
        ScaledPixels = static_cast<qint64>(Map.Width()) * Map.Height();
        return ToLogical(Placed.Picture, PlacedRatio);
    }

    const TPixelScale Scale = Placed.Scale;
    const QPoint Corner = Placed.Picture.topLeft();
    const auto InDevice = [&](const QRect& Run) {
        return QRect(Corner + QPoint(Scale.Start(Run.left()), Scale.Start(Run.top())),
            Corner + QPoint(Scale.Start(Run.right() + 1) - 1, Scale.Start(Run.bottom() + 1) - 1));
    };
    for (const QRect& Run : Found.Written) {
        ScaledPixels += static_cast<qint64>(Run.width()) * Run.height();
        Written.push_back(InDevice(Run));
    }
    // One to one, the rectangles come apart and in the order a region keeps them; scaled, the
    // device pixels of neighbouring bands may share a logical one.
    Repainted.clear();
    QRegion Changed;
    if (PlacedRatio == 1) {
        for (const QRect& Run : Found.Handed)
            Repainted.push_back(ToLogical(InDevice(Run), PlacedRatio));
        Changed.setRects(Repainted.data(), static_cast<int>(Repainted.size()));
    } else {
        for (const QRect& Run : Found.Handed)
            Changed += ToLogical(InDevice(Run), PlacedRatio);
    }
    WrittenArea += Changed;
    return Changed;
}

// The picture's part of Region, scaled from the screen's image straight into Target where the
// painter paints on a plain image (see PlainTarget); elsewhere (a screen of a fractional scale,
// another paint engine) part by part through an image of the part's size.
void TProjectorView::PaintPicture(
    QPainter& Painter, const QRegion& Region, QImage* Target, QPoint Offset) const
{
    const qreal Ratio = devicePixelRatioF();
    const QRect Picture = Placed.Picture & PictureRoom();
    if (Target) {
        const int Whole = static_cast<int>(Ratio);
        std::vector<QRect> Parts;
        Parts.reserve(static_cast<std::size_t>(Region.rectCount()));
        for (const QRect& Part : Region)
            Parts.push_back(QRect(Part.topLeft() * Whole, Part.size() * Whole));
        WriteSquares(*Target, Offset, Parts);
        return;
    }
    for (const QRect& Part : Region) {
        const QRect Device = QRect(QPoint(static_cast<int>(std::floor(Part.left() * Ratio)),
                                       static_cast<int>(std::floor(Part.top() * Ratio))),
                                 QPoint(static_cast<int>(std::ceil((Part.right() + 1) * Ratio)) - 1,
                                     static_cast<int>(std::ceil((Part.bottom() + 1) * Ratio)) - 1))
            & Picture;
        if (Device.isEmpty())
            continue;
        QImage Squares(Device.size(), QImage::Format_RGB32);
        Squares.setDevicePixelRatio(Ratio);
        ScaleSquares(Source(), Placed.Picture.topLeft(), Placed.Scale, Squares.bits(),
            Squares.bytesPerLine(), Device.topLeft(), Device);
        Painter.drawImage(QPointF(Device.topLeft()) / Ratio, Squares);
    }
}

// The picture's squares over the view's device pixels Parts, written straight into Target, the
// image the painter paints on, whose origin lies at -Offset.
// The device pixels the picture may take now: the view as it stands but for the profile's
// panel (a window system may change the view's size before the next layout).
QRect TProjectorView::PictureRoom() const
{
    const int Panel = ShowsProfile && Profile ? Profile->height() : 0;
    return QRect(QPoint(0, 0), QSize(width(), height() - Panel) * devicePixelRatioF());
}

void TProjectorView::WriteSquares(
    QImage& Target, QPoint Offset, const std::vector<QRect>& Parts) const
{
    const QRect Picture = Placed.Picture & PictureRoom();
    const QRect Writable = Picture & QRect(-Offset, Target.size());
    uchar* Bits = Target.bits();
    const qsizetype Stride = Target.bytesPerLine();
    // The memory of the parts a few ahead is asked for while a part is written.
    constexpr std::size_t kAhead = 8;
    const auto Prefetch = [&](std::size_t Index) {
        if (Index >= Parts.size())
            return;
        const QRect Device = Parts[Index] & Writable;
        if (!Device.isEmpty())
            PrefetchSquares(
                Source(), Placed.Picture.topLeft(), Placed.Scale, Bits, Stride, -Offset, Device);
    };
    for (std::size_t Index = 0; Index < kAhead; ++Index)
        Prefetch(Index);
    for (std::size_t Index = 0; Index < Parts.size(); ++Index) {
        Prefetch(Index + kAhead);
        const QRect Device = Parts[Index] & Writable;
        if (!Device.isEmpty())
            ScaleSquares(
                Source(), Placed.Picture.topLeft(), Placed.Scale, Bits, Stride, -Offset, Device);
    }
}

// Device pixels of the view as the logical pixels that cover them.
QRect TProjectorView::ToLogical(const QRect& Device) const
{
    return ToLogical(Device, devicePixelRatioF());
}

QRect TProjectorView::ToLogical(const QRect& Device, qreal Ratio)
{
    if (Ratio == 1)
        return Device;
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
    // The screen's image as the layout was made for it; in the moment between a change of its
    // size and the redraw that follows, black.
    const QImage& ShownImage = Source();
    const bool Fits = ShownImage.size() == PlacedImage && ShownImage.depth() == 32;
    if (!Fits && !PlacedImage.isEmpty())
        ScheduleRedraw();
    const bool Shows = Fits && !PlacedImage.isEmpty();

    // Where the last changes are repainted and what the window holds is known to stand as
    // painted before (the same layout, at the same scale), only the pixels that turned white are
    // written; the texts' bands, which are drawn over, are painted whole.
    QRegion Partly;
    QPoint Offset;
    QImage* Target = PlainTarget(Painter, Ratio, Offset);
    if (Shows && Target && PlacedRatio == Ratio && !WrittenArea.isEmpty()) {
        // A band too low for the smallest text has its glyphs reach beyond it.
        Partly = WrittenArea - ToLogical(Placed.TopBand).adjusted(0, 0, 0, TextHeight)
            - ToLogical(Placed.BottomBand).adjusted(0, -TextHeight, 0, 0);
        if ((Partly - Event->region()).isEmpty())
            WriteSquares(*Target, Offset, Written);
        else
            Partly = QRegion();
    }
    Written.clear();
    WrittenArea = QRegion();
    const QRegion Region = Partly.isEmpty() ? Event->region() : Event->region() - Partly;

    for (const QRect& Part : Region - (Shows ? Inside : QRect()))
        Painter.fillRect(Part, Qt::black);
    if (Shows)
        PaintPicture(Painter, Region & ToLogical(Placed.Picture), Target, Offset);

    TopLine.Draw(Painter, Region, QColor(kTextColour),
        QColor(Shown.Running ? kRunningColour : kStoppedColour));
    BottomLine.Draw(Painter, Region, QColor(kTimeColour), QColor(kTextColour));
}

QString TProjectorView::TopRightText() const
{
    if (!ShowsExposure)
        return StateText();
    return ExposurePicturesText().remove(QLatin1Char('&')) + QStringLiteral(" · ") + StateText();
}

void TProjectorView::MakeExposureImage()
{
    if (!ShowsExposure || !Exposure) {
        ExposureImage = QImage();
        return;
    }
    const QImage& Dots = Screen.Image();
    ExposureImage = ExposurePicture(*Exposure, Dots.size(), Dots.devicePixelRatio());
}

// The whole picture anew in the other look. The dots' map as shown starts from the screen's as
// it stands, since the exposure did not follow it.
void TProjectorView::SwitchLook()
{
    ShowsExposure = !ShowsExposure;
    MakeExposureImage();
    if (!isVisible() || Stale || PlacedImage.isEmpty())
        return;
    Changes.Restart(Screen.Changes(), Screen.PresentCount());
    Pending = QRect();
    Written.clear();
    WrittenArea = QRegion();
    update(ToLogical(Placed.Picture));
    ShowLine(TopLine, Shown.Count, TopRightText());
}

// Repaints what changes on the band to show Left and Right.
void TProjectorView::ShowLine(TProjectorLine& Line, const QString& Left, const QString& Right)
{
    if (Left == Line.Left() && Right == Line.Right())
        return;
    TProjectorLine Now(Line.Band(), TextFont, Left, Right, layoutDirection(), &Line);
    update(Line.ChangedArea(Now));
    Line = std::move(Now);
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
    case Qt::Key_E:
        if (!Exposure) {
            QWidget::keyPressEvent(Event);
            return;
        }
        if (!Event->isAutoRepeat())
            SwitchLook();
        return;
    // Predict first and Reveal, as in the screen's menu.
    case Qt::Key_F7:
        if (!Event->isAutoRepeat())
            ProgramPredictFirst().SetOn(!ProgramPredictFirst().IsOn());
        return;
    case Qt::Key_F8:
        ProgramPredictFirst().Reveal();
        return;
    case Qt::Key_P:
        if (!ProfileSource) {
            QWidget::keyPressEvent(Event);
            return;
        }
        if (!Event->isAutoRepeat())
            ToggleProfile();
        return;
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

TProjectorView* ShowProjectorWindow(QWidget& Owner, const TDetectionScreen& Screen,
    const TExposureCount* Exposure, TProjectorView::TReadoutSource Readouts)
{
    auto* View = OwnedWindow<TProjectorView>(
        Owner, [&] { return new TProjectorView(Owner, Screen, std::move(Readouts), Exposure); });
    View->ShowOn(Owner.screen());
    return View;
}
