// Helpers shared by the window tests: finding controls by name, the detection screen's place
// and the picture it must show. Pixels of the window's client area, origin top-left.
#pragma once

#include "Arrival.h"
#include "ExpectedReadouts.h"
#include "controls/DetectionScreen.h"
#include "controls/FitLabel.h"
#include "window/Main.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <vector>

constexpr QRgb kScreenBlack = 0xff000000;
constexpr QRgb kScreenWhite = 0xffffffff;
constexpr QRect kScreenGeometry { 8, 40, kScreenWidth, kScreenHeight };

// The 4 x 4 box a dot is inscribed in: columns X-2 … X+1, rows Y-2 … Y+1.
// HOME and the configuration folder in Home, so that save dialogs and settings keep the user's
// own out of the tests.
inline void UseTemporaryHome(const QTemporaryDir& Home)
{
    qputenv("HOME", Home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", Home.filePath(QStringLiteral(".config")).toLocal8Bit());
}

inline QRect DotBox(const TArrival& Hit)
{
    return QRect(Hit.X - 2, Hit.Y - 2, 4, 4);
}

// The screen as it must look at 96 dpi after start (black inside the one-pixel edge of the
// window's colour, last column and row not yet blackened), then these dots: each its 4 x 4 box
// without the corners, cut at the screen's edges.
inline QImage ExpectedScreen(const QColor& Background, const std::vector<TArrival>& Hits)
{
    QImage Image(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    Image.fill(Background);
    QPainter(&Image).fillRect(1, 1, kScreenWidth - 2, kScreenHeight - 2, Qt::black);
    for (const auto& Hit : Hits) {
        const int Rows[4][2] = { { -1, 0 }, { -2, 1 }, { -2, 1 }, { -1, 0 } };
        for (int Row = 0; Row < 4; ++Row)
            for (int Column = Rows[Row][0]; Column <= Rows[Row][1]; ++Column) {
                const QPoint Pixel(Hit.X + Column, Hit.Y - 2 + Row);
                if (Image.rect().contains(Pixel))
                    Image.setPixel(Pixel, kScreenWhite);
            }
    }
    return Image;
}

inline int CountPixels(const QImage& Image, QRgb Colour)
{
    int Count = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            Count += Image.pixel(X, Y) == Colour;
    return Count;
}

template <typename Control> Control* Find(const QWidget& Form, const char* Name)
{
    auto* Found = Form.findChild<Control*>(QLatin1String(Name));
    if (!Found)
        qFatal("no control named %s", Name);
    return Found;
}

// Moves the window's flux along the ladder by its spin button's handlers.
inline void SetFlux(TForm1& Form, int Flux)
{
    for (int Click = 0; Click < 40 && Form.Experiment().CurrentState().Flux < Flux; ++Click)
        Form.SpinButton1UpClick();
    for (int Click = 0; Click < 40 && Form.Experiment().CurrentState().Flux > Flux; ++Click)
        Form.SpinButton1DownClick();
}

// A window whose timer's ticks reach nobody, so the test drives every tick itself. The timer
// itself keeps running: Run starts a stopped one again.
struct TQuietForm {
    explicit TQuietForm(std::uint32_t Seed = 1234) : Form(Seed) { Silence(Form); }

    static void Silence(TForm1& Window)
    {
        QObject::disconnect(Find<QTimer>(Window, "Timer1"), &QTimer::timeout, &Window, nullptr);
    }

    QString Text(const char* Label) const { return Find<TFitLabel>(Form, Label)->text(); }
    const QImage& Screen() const { return Find<TDetectionScreen>(Form, "PaintBox1")->Image(); }
    QPushButton* Button(const char* Name) const { return Find<QPushButton>(Form, Name); }
    void Click(const char* Name) const { QTest::mouseClick(Button(Name), Qt::LeftButton); }

    TForm1 Form;
};
