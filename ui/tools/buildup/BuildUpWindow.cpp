#include "BuildUpWindow.h"

#include "BuildUpSeries.h"
#include "ScreenGeometry.h"
#include "base/DesignFont.h"
#include "base/HandlerErrors.h"
#include "base/ReadoutTexts.h"
#include "platform/ModalDialogs.h"
#include "platform/ScreenFit.h"
#include "platform/ToolWindows.h"
#include "tools/export/SeriesWorksheet.h"
#include "tools/kit/OwnedWindow.h"
#include "tools/kit/Placement.h"
#include "window/TeacherActions.h"

#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr const char* kDialogName = "BuildUpDialog";
constexpr const char* kProgressName = "BuildUpProgress";
// Between the progress window and the main window.
constexpr int kProgressGapPx = 8;
const QColor kProblemRed { 192, 0, 0 };
// Room for the default counts on one line and a reason on two.
constexpr int kDialogMinWidthPx = 420;
// The view: the room between the pictures and around them, the caption's character height and
// the width a picture starts with.
constexpr qreal kViewGapPx = 12;
constexpr int kViewCaptionFontPx = 15;
constexpr qreal kStartPictureWidthPx = 260;
// Room the window leaves free on its screen when it starts.
constexpr int kScreenMarginPx = 48;
// The least size the pictures are shown at under or over the main window, rather than over its
// detection screen.
constexpr QSize kLeastBesideSize { 600, 220 };

// The screen's shape, for a view that has no pictures to take it from.
constexpr qreal kScreenHeightPerWidth
    = qreal(TScreenGeometry::kLayoutHeight) / TScreenGeometry::kLayoutWidth;

} // namespace

TBuildUpDialog::TBuildUpDialog(QWidget* Owner) : QDialog(Owner)
{
    setObjectName(QLatin1String(kDialogName));

    Prompt = new QLabel(this);
    CountsEdit = new QLineEdit(BuildUpCountsText(DefaultBuildUpCounts()), this);
    CountsEdit->setObjectName(QStringLiteral("CountsEdit"));
    Prompt->setBuddy(CountsEdit);

    Problem = new QLabel(this);
    Problem->setObjectName(QStringLiteral("CountsProblem"));
    Problem->setWordWrap(true);
    QPalette Red = Problem->palette();
    Red.setColor(QPalette::WindowText, kProblemRed);
    Problem->setPalette(Red);
    Problem->hide();
    // The reason stands until the counts are changed.
    connect(CountsEdit, &QLineEdit::textEdited, this, [this] {
        Problem->hide();
        CountsEdit->setAccessibleDescription(QString());
    });

    // The same choice as the screen's menu has for a single picture.
    Looks = new QGroupBox(this);
    Looks->setObjectName(QStringLiteral("PictureTypeBox"));
    Dots = new QRadioButton(Looks);
    Dots->setObjectName(QStringLiteral("DotsButton"));
    Dots->setChecked(true);
    Exposure = new QRadioButton(Looks);
    Exposure->setObjectName(QStringLiteral("ExposureButton"));
    auto* LookRow = new QHBoxLayout(Looks);
    LookRow->addWidget(Dots);
    LookRow->addWidget(Exposure);
    LookRow->addStretch(1);

    Note = new QLabel(this);
    Note->setObjectName(QStringLiteral("CountsNote"));
    Note->setWordWrap(true);

    auto* Buttons = new QDialogButtonBox(this);
    Start = Buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    Start->setObjectName(QStringLiteral("StartButton"));
    Start->setDefault(true);
    Buttons->addButton(QDialogButtonBox::Cancel);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Prompt);
    Layout->addWidget(CountsEdit);
    Layout->addWidget(Problem);
    Layout->addWidget(Looks);
    Layout->addWidget(Note);
    Layout->addWidget(Buttons);
    setMinimumWidth(kDialogMinWidthPx);
    Retranslate();
    FitOnScreen(*this);
}

void TBuildUpDialog::Retranslate()
{
    setWindowTitle(tr("Build-up series"));
    Prompt->setText(tr("A picture of the screen at each of these &electron counts:"));
    CountsEdit->setAccessibleName(tr("Electron counts"));
    Looks->setTitle(PictureTypeText());
    Dots->setText(DotsPicturesText());
    Exposure->setText(ExposurePicturesText());
    //: %1 and %2 are the smallest and largest counts. Name the Clear button by its caption.
    //: A thousands separator (a comma, a point or a space) splits a count in two, so the
    //: example shows the separator your language writes.
    Note->setText(tr("Rising from left to right, from %1 to %2, separated by commas, each "
                     "written without thousands separators (3000, not 3,000). Start clears "
                     "the screen as Clear does and runs at the current flux; the run stops at "
                     "the last count.")
                      .arg(kBuildUpMinCount)
                      .arg(kBuildUpMaxCount));
    //: Starts the build-up series.
    Start->setText(tr("&Start"));
    // A reason shown stays, in the new language.
    if (Problem->isVisibleTo(this)) {
        const QString Reason = ParseBuildUpCounts(CountsEdit->text()).Error;
        Problem->setText(Reason);
        CountsEdit->setAccessibleDescription(Reason);
    }
    // Before it is first shown the dialog takes the size its layout asks for.
    if (isVisible())
        GrowToFit();
}

// The reason and the note wrap, and a layout's minimum size leaves out the height a wrapped
// text needs at the width it has: without this the last line of the note is cut off once the
// reason shows, or in a language whose note is longer. The prompt does not wrap, and the
// dialog's own minimum width keeps the layout from widening it for a longer one.
void TBuildUpDialog::GrowToFit()
{
    QLayout* Rows = layout();
    if (!Rows)
        return;
    Rows->activate();
    const int Wide = std::max(width(), Rows->minimumSize().width());
    const int Needed = Rows->totalHeightForWidth(Wide);
    if (Wide > width() || Needed > height())
        resize(Wide, std::max(height(), Needed));
}

void TBuildUpDialog::changeEvent(QEvent* Event)
{
    QDialog::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange)
        Retranslate();
}

TPictureLook TBuildUpDialog::Look() const
{
    return Exposure->isChecked() ? TPictureLook::Exposure : TPictureLook::Dots;
}

void TBuildUpDialog::accept()
{
    TBuildUpCounts Parsed = ParseBuildUpCounts(CountsEdit->text());
    if (!Parsed.Error.isEmpty()) {
        Problem->setText(Parsed.Error);
        Problem->show();
        GrowToFit();
        CountsEdit->setAccessibleDescription(Parsed.Error);
        CountsEdit->setFocus(Qt::OtherFocusReason);
        CountsEdit->selectAll();
        return;
    }
    Problem->hide();
    Accepted = std::move(Parsed.Counts);
    QDialog::accept();
}

TBuildUpDialog* ShowBuildUpDialog(
    QWidget& Owner, const std::function<void(std::vector<std::int64_t>, TPictureLook)>& Started)
{
    auto* Dialog = OwnedWindow<TBuildUpDialog>(
        Owner,
        [&] {
            auto* Made = new TBuildUpDialog(&Owner);
            QObject::connect(Made, &QDialog::accepted, &Owner,
                [Made, Started] { Started(Made->Counts(), Made->Look()); });
            return Made;
        },
        QLatin1String(kDialogName));
    ShowInFront(*Dialog, TShowing::WindowModal);
    return Dialog;
}

void ConfirmClearingForSeries(
    QWidget* Parent, std::int64_t Count, const std::function<void()>& Confirmed)
{
    auto* Box = new QMessageBox(QMessageBox::Question, TBuildUpDialog::tr("Build-up series"),
        TBuildUpDialog::tr("The screen shows %1. A build-up series starts on a blank screen: "
                           "clear it now?")
            .arg(ElectronCount(Count)),
        QMessageBox::NoButton, Parent);
    Box->setObjectName(QStringLiteral("ClearForSeriesBox"));
    QPushButton* Start
        = Box->addButton(TBuildUpDialog::tr("Clear and &start"), QMessageBox::AcceptRole);
    Start->setObjectName(QStringLiteral("ClearAndStartButton"));
    Box->addButton(QMessageBox::Cancel);
    Box->setDefaultButton(Start);
    ShowModal(Box, [Box, Start, Confirmed](QDialog&, int) {
        if (Box->clickedButton() == Start)
            Confirmed();
    });
}

TBuildUpView::TBuildUpView(QWidget* Parent, std::vector<TPicture> Panels)
    : QWidget(Parent), Panels(std::move(Panels))
{
    setObjectName(QStringLiteral("BuildUpView"));
    setFont(DesignFont(kViewCaptionFontPx, false));
    Retranslate();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TBuildUpView::Retranslate()
{
    setAccessibleName(tr("Build-up series"));
    QStringList Counts;
    for (const TPicture& Panel : Panels)
        Counts.append(QString::number(Panel.Count));
    //: What a screen reader says of the pictures; %1 lists the counts, "10, 100, 3000".
    setAccessibleDescription(
        tr("Pictures of the screen at %1 electrons").arg(Counts.join(QStringLiteral(", "))));
}

// The captions are painted in the language in effect.
void TBuildUpView::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() != QEvent::LanguageChange)
        return;
    Retranslate();
    update();
}

QStringList TBuildUpView::Captions() const
{
    QStringList Captions;
    for (const TPicture& Panel : Panels)
        Captions.append(BuildUpPanelCaption(Panel.Count));
    return Captions;
}

qreal TBuildUpView::CaptionHeight() const
{
    return QFontMetricsF(font()).height() + kViewGapPx / 2;
}

// As large as the room allows, in the screen's shape.
QSizeF TBuildUpView::PictureSize() const
{
    const qreal HeightPerWidth = Panels.empty() || Panels.front().Image.isNull()
        ? kScreenHeightPerWidth
        : qreal(Panels.front().Image.height()) / Panels.front().Image.width();
    const auto Count = static_cast<qreal>(std::max<std::size_t>(Panels.size(), 1));
    const qreal Across = (width() - (Count + 1) * kViewGapPx) / Count;
    const qreal Down = height() - 2 * kViewGapPx - CaptionHeight();
    const qreal Width = std::max<qreal>(1, std::min(Across, Down / HeightPerWidth));
    return { Width, std::max<qreal>(1, Width * HeightPerWidth) };
}

QSize TBuildUpView::sizeHint() const
{
    const auto Count = static_cast<qreal>(std::max<std::size_t>(Panels.size(), 1));
    const qreal Width = Count * kStartPictureWidthPx + (Count + 1) * kViewGapPx;
    const qreal Height
        = kStartPictureWidthPx * kScreenHeightPerWidth + 2 * kViewGapPx + CaptionHeight();
    return QSizeF(Width, Height).toSize();
}

void TBuildUpView::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    Painter.fillRect(rect(), palette().color(QPalette::Window));
    if (Panels.empty())
        return;
    const QSizeF Picture = PictureSize();
    const qreal Ratio = devicePixelRatioF();
    const QSize Device(qRound(Picture.width() * Ratio), qRound(Picture.height() * Ratio));
    // Averaged down once per size, so a dot leaves its light however small the picture.
    if (Scaled.size() != Panels.size() || Scaled.front().size() != Device) {
        Scaled.clear();
        for (const TPicture& Panel : Panels) {
            QImage Small
                = Panel.Image.scaled(Device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            Small.setDevicePixelRatio(Ratio);
            Scaled.push_back(std::move(Small));
        }
    }
    const auto Count = static_cast<qreal>(Panels.size());
    const qreal Cell = (width() - kViewGapPx) / Count;
    const qreal Top = std::max(kViewGapPx, (height() - Picture.height() - CaptionHeight()) / 2);
    Painter.setPen(palette().color(QPalette::WindowText));
    for (std::size_t Index = 0; Index < Panels.size(); ++Index) {
        const qreal Left = kViewGapPx + static_cast<qreal>(Index) * Cell
            + (Cell - kViewGapPx - Picture.width()) / 2;
        const QPointF At(std::round(Left), std::round(Top));
        Painter.drawImage(At, Scaled[Index]);
        const QRectF Caption(At.x(), At.y() + Picture.height(), Picture.width(), CaptionHeight());
        Painter.drawText(
            Caption, Qt::AlignHCenter | Qt::AlignBottom, BuildUpPanelCaption(Panels[Index].Count));
    }
}

TBuildUpWindow::TBuildUpWindow(QWidget& Owner, std::vector<TPicture> Panels)
    : QWidget(&Owner, Qt::Window), Pictures(std::move(Panels))
{
    setObjectName(QStringLiteral("BuildUpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    View = new TBuildUpView(this, Pictures);

    auto* Buttons = new QDialogButtonBox(this);
    Save = Buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    Save->setObjectName(QStringLiteral("SaveStripButton"));
    Print = Buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    Print->setObjectName(QStringLiteral("SavePrintableStripButton"));
    AddSeriesWorksheetButtons(*this, *Buttons, Pictures);
    Buttons->addButton(QDialogButtonBox::Close);
    connect(Save, &QPushButton::clicked, this,
        [this] { RunGuarded(this, [this] { SaveBuildUpStrip(this, Pictures); }); });
    connect(Print, &QPushButton::clicked, this,
        [this] { RunGuarded(this, [this] { SavePrintableBuildUpStrip(this, Pictures); }); });
    connect(Buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    auto* Close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(Close, &QShortcut::activated, this, &QWidget::close);

    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(View, 1);
    Layout->addWidget(Buttons);

    QSize Start = sizeHint();
    if (const QScreen* Shown = Owner.screen()) {
        const QSize Room
            = Shown->availableGeometry().size() - QSize(kScreenMarginPx, kScreenMarginPx);
        Start = Start.boundedTo(Room);
    }
    resize(Start);
    Retranslate();
}

void TBuildUpWindow::Retranslate()
{
    setWindowTitle(tr("Velmora — build-up series"));
    //: Saves the pictures side by side as one PNG.
    Save->setText(tr("&Save…"));
    //: Saves them inverted (black dots on white), each with its readouts.
    Print->setText(tr("Save for &printing…"));
}

void TBuildUpWindow::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange)
        Retranslate();
}

QStringList TBuildUpWindow::Captions() const
{
    return View->Captions();
}

TBuildUpWindow* ShowBuildUpWindow(QWidget& Owner, std::vector<TPicture> Panels)
{
    auto* Window = new TBuildUpWindow(Owner, std::move(Panels));
    // A strip as wide as the screen allows: under the main window or over it.
    PlaceBesideMainWindow(*Window, Owner, { TSide::Below, TSide::Above }, kLeastBesideSize);
    FitOnScreen(*Window);
    ShowInFront(*Window);
    return Window;
}

TBuildUpProgress::TBuildUpProgress(QWidget& Owner, std::function<QString()> Line)
    : QWidget(&Owner, Qt::Tool), Line(std::move(Line))
{
    setObjectName(QLatin1String(kProgressName));
    setAttribute(Qt::WA_ShowWithoutActivating);
    Shown = new QLabel(this);
    Shown->setObjectName(QStringLiteral("ProgressLine"));
    Shown->setTextFormat(Qt::PlainText);
    Pending = new QTimer(this);
    Pending->setSingleShot(true);
    Pending->setInterval(kRefreshMs);
    connect(Pending, &QTimer::timeout, this, &TBuildUpProgress::ShowLine);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Shown);
    // The dialog's title, so that the window of the pictures, once it opens, is told apart.
    setWindowTitle(TBuildUpDialog::tr("Build-up series"));
    ShowLine();
}

QString TBuildUpProgress::Text() const
{
    return Shown->text();
}

void TBuildUpProgress::Refresh()
{
    if (!Pending->isActive())
        Pending->start();
}

// The line's width changes with its digits; the window grows with it, and never shrinks, so it
// does not jitter.
void TBuildUpProgress::ShowLine()
{
    const QString Now = Line();
    if (Now == Shown->text())
        return;
    Shown->setText(Now);
    const QSize Needed = sizeHint();
    if (Needed.width() > width() || Needed.height() > height())
        resize(size().expandedTo(Needed));
}

void TBuildUpProgress::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() != QEvent::LanguageChange)
        return;
    setWindowTitle(TBuildUpDialog::tr("Build-up series"));
    ShowLine();
}

TBuildUpProgress* ShowBuildUpProgress(QWidget& Owner, QRect Over, std::function<QString()> Line)
{
    CloseBuildUpProgress(Owner);
    auto* Window = new TBuildUpProgress(Owner, std::move(Line));
    Window->adjustSize();
    const QRect Main = MainWindowArea(Owner);
    const QRect Room = Owner.screen() ? Owner.screen()->availableGeometry() : Main;
    const QSize Size = Window->frameGeometry().size();
    const int Left = std::clamp(
        Main.left(), Room.left(), std::max(Room.left(), Room.right() + 1 - Size.width()));
    if (const int Under = Main.bottom() + 1 + kProgressGapPx;
        Under + Size.height() <= Room.bottom() + 1)
        Window->move(Left, Under);
    else if (const int Above = Main.top() - kProgressGapPx - Size.height(); Above >= Room.top())
        Window->move(Left, Above);
    else
        Window->move(Over.right() + 1 - Size.width(), Over.bottom() + 1 - Size.height());
    FitOnScreen(*Window);
    ShowToolWindow(*Window);
    return Window;
}

void CloseBuildUpProgress(QWidget& Owner)
{
    if (auto* Window = Owner.findChild<TBuildUpProgress*>(
            QLatin1String(kProgressName), Qt::FindDirectChildrenOnly))
        delete Window;
}
