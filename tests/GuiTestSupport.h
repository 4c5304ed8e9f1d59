// Helpers shared by the window tests: finding controls by name and reading the screen image.
#pragma once

#include "DetectionScreen.h"
#include "FitLabel.h"
#include "Main.h"

#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

constexpr QRgb kScreenBlack = 0xff000000;
constexpr QRgb kScreenWhite = 0xffffffff;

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
