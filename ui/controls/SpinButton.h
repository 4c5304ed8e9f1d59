// An up/down spin button: the upper half (top 17 rows) clicks up, the lower half (bottom 18
// rows, owning the row the halves share) clicks down. A click fires on release over the half
// that was pressed; holding repeats it 400 ms after the press and every 100 ms after that.
// A press that can no longer end on the button (hidden, disabled, its window deactivated or
// blocked by a modal box, the left button let go elsewhere) ends without a click.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class TSpinButton : public QWidget {
    Q_OBJECT

public:
    enum class THalf { None, Up, Down };

    static constexpr int kWidth = 20;
    static constexpr int kHeight = 34;
    static constexpr int kUpperRows = 17;
    static constexpr int kFirstRepeatMs = 400;
    static constexpr int kRepeatMs = 100;

    explicit TSpinButton(QWidget* Parent);

    // The half at Position on a button of the designed size, and on this one as it is sized.
    static THalf HalfAt(QPoint Position);
    THalf HalfUnder(QPoint Position) const;
    THalf PressedHalf() const { return Pressed; }
    bool ShowsPressed(THalf Half) const { return Pressed == Half && PointerOnPressed; }
    QRect FaceOf(THalf Half) const;
    // A click on one half, as a release over it gives; also for keys and assistive tools.
    void ClickHalf(THalf Half);

signals:
    void UpClick();
    void DownClick();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    bool event(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    void Repeat();
    void DropPress();
    bool PressCanEndHere() const;
    void ScheduleNextRepeat();

    THalf Pressed = THalf::None;
    bool PointerOnPressed = false;
    QTimer RepeatTimer;
    QElapsedTimer SincePress;
    qint64 NextRepeatAtMs = 0;
};
