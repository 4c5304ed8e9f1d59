#include "SpinButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>
#include <array>

namespace {

constexpr int kGlyphWidth = 9;
constexpr int kGlyphHeight = 6;
// Lit pixels in each glyph row, centred: the up triangle; the down one is its mirror.
constexpr std::array<int, kGlyphHeight> kUpGlyphRows = { 0, 1, 3, 5, 7, 0 };

} // namespace

TSpinButton::TSpinButton(QWidget* Parent) : QWidget(Parent)
{
    setFocusPolicy(Qt::NoFocus);
    RepeatTimer.setSingleShot(true);
    RepeatTimer.setTimerType(Qt::PreciseTimer);
    connect(&RepeatTimer, &QTimer::timeout, this, &TSpinButton::Repeat);
}

TSpinButton::THalf TSpinButton::HalfAt(QPoint Position)
{
    if (Position.x() < 0 || Position.x() >= kWidth || Position.y() < 0 || Position.y() >= kHeight)
        return THalf::None;
    return Position.y() < kUpperRows - 1 ? THalf::Up : THalf::Down;
}

// A button made larger than designed (a page's larger touch targets) keeps the halves'
// proportions; at the designed size the mapping is the identity.
TSpinButton::THalf TSpinButton::HalfUnder(QPoint Position) const
{
    if (Position.x() < 0 || Position.x() >= width() || Position.y() < 0 || Position.y() >= height())
        return THalf::None;
    return HalfAt({ Position.x() * kWidth / width(), Position.y() * kHeight / height() });
}

QRect TSpinButton::FaceOf(THalf Half) const
{
    const int UpperRows = kUpperRows * height() / kHeight;
    if (Half == THalf::Up)
        return QRect(0, 0, width(), UpperRows);
    return QRect(0, UpperRows - 1, width(), height() - UpperRows + 1);
}

void TSpinButton::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    for (const THalf Half : { THalf::Up, THalf::Down }) {
        QStyleOptionButton Face;
        Face.initFrom(this);
        // The faces look the same with and without the focus; the frame below shows it.
        Face.state &= ~(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
        Face.rect = FaceOf(Half);
        Face.state |= ShowsPressed(Half) ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &Face, &Painter, this);

        const int Shift = ShowsPressed(Half) ? 1 : 0;
        const int Left = Face.rect.left() + (Face.rect.width() - kGlyphWidth) / 2 + Shift;
        const int Top = Face.rect.top() + (Face.rect.height() - kGlyphHeight) / 2 + Shift;
        for (int Row = 0; Row < kGlyphHeight; ++Row) {
            const int Lit = kUpGlyphRows[Half == THalf::Up ? Row : kGlyphHeight - 1 - Row];
            if (Lit > 0)
                Painter.fillRect(Left + (kGlyphWidth - Lit) / 2, Top + Row, Lit, 1, Qt::black);
        }
    }
    // The arrow keys bring the focus here without a click: a dotted frame inside the faces shows
    // where the keys now go, as a focused button shows it, clear of the glyphs. Without the
    // focus nothing of it is drawn.
    if (hasFocus()) {
        Painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

void TSpinButton::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton || Pressed != THalf::None)
        return;
    Pressed = HalfUnder(Event->position().toPoint());
    if (Pressed == THalf::None)
        return;
    PointerOnPressed = true;
    SincePress.start();
    NextRepeatAtMs = kFirstRepeatMs;
    ScheduleNextRepeat();
    update();
}

void TSpinButton::mouseMoveEvent(QMouseEvent* Event)
{
    if (Pressed == THalf::None)
        return;
    const bool OnPressed = HalfUnder(Event->position().toPoint()) == Pressed;
    if (OnPressed != PointerOnPressed) {
        PointerOnPressed = OnPressed;
        update();
    }
}

void TSpinButton::mouseReleaseEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton || Pressed == THalf::None)
        return;
    const THalf Released = Pressed;
    const bool OnPressed = HalfUnder(Event->position().toPoint()) == Released;
    RepeatTimer.stop();
    Pressed = THalf::None;
    PointerOnPressed = false;
    update();
    if (OnPressed)
        ClickHalf(Released);
}

// Repeats are timed from the press, not from the previous repeat, so a slow handler
// cannot make them drift.
void TSpinButton::ScheduleNextRepeat()
{
    RepeatTimer.start(static_cast<int>(std::max<qint64>(0, NextRepeatAtMs - SincePress.elapsed())));
}

void TSpinButton::Repeat()
{
    if (Pressed == THalf::None)
        return;
    if (!PressCanEndHere())
        return DropPress();
    NextRepeatAtMs += kRepeatMs;
    ScheduleNextRepeat();
    if (PointerOnPressed)
        ClickHalf(Pressed);
}

// The release may never reach the button: a modal box or another window took the mouse, or
// the button was let go while the events went elsewhere.
bool TSpinButton::PressCanEndHere() const
{
    if (!isEnabled() || !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        return false;
    const QWidget* Modal = QApplication::activeModalWidget();
    return !Modal || Modal == window();
}

void TSpinButton::DropPress()
{
    if (Pressed == THalf::None)
        return;
    RepeatTimer.stop();
    Pressed = THalf::None;
    PointerOnPressed = false;
    update();
}

bool TSpinButton::event(QEvent* Event)
{
    switch (Event->type()) {
    case QEvent::FocusIn:
        update();
        break;
    case QEvent::FocusOut:
        update();
        DropPress();
        break;
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
    case QEvent::UngrabMouse:
        DropPress();
        break;
    default:
        break;
    }
    return QWidget::event(Event);
}

void TSpinButton::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::EnabledChange && !isEnabled())
        DropPress();
    QWidget::changeEvent(Event);
}

void TSpinButton::hideEvent(QHideEvent* Event)
{
    DropPress();
    QWidget::hideEvent(Event);
}

void TSpinButton::keyPressEvent(QKeyEvent* Event)
{
    switch (Event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Space:
        ClickHalf(THalf::Up);
        break;
    case Qt::Key_Down:
        ClickHalf(THalf::Down);
        break;
    default:
        QWidget::keyPressEvent(Event);
    }
}

void TSpinButton::ClickHalf(THalf Half)
{
    if (Half == THalf::Up)
        emit UpClick();
    else if (Half == THalf::Down)
        emit DownClick();
}
