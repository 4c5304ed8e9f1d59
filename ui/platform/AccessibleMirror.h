// The main window's controls and readouts for a screen reader. On the desktop the system's
// accessibility bridge reads Qt's own widgets and nothing more is needed. Qt 6.4's browser
// platform has no such bridge: to a screen reader its page is one canvas. There the page gets
// a copy of the controls as elements of its own, hidden from sight but not from a screen
// reader: buttons and a spin button that press the program's own, and a live region whose
// lines a screen reader says as they change (AccessibleMirrorDesktop.cpp,
// AccessibleMirrorWeb.cpp).
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QAbstractButton;
class QWidget;

class TAccessibleMirror : public QObject {
    Q_OBJECT

public:
    // The live region's lines, each said when its text changes.
    enum class TLine { Time, Flux, Count, Pattern, Profile };

    // Whether there is a page to mirror the window on; where not, the calls below do nothing.
    static bool Available();

    // Belongs to Main, the program's one main window.
    explicit TAccessibleMirror(QWidget& Main);
    ~TAccessibleMirror() override;

    // Button as a button of the page, after those added before: named by its accessible name
    // (else its text), described by its accessible description, enabled as it is, all followed
    // as they change. Pressed, it clicks Button.
    void AddButton(QAbstractButton& Button);
    // The spin button, after the buttons added before: named by Spin's accessible name, its
    // value within Minimum … Maximum. A value asked for on the page goes to Ask; the spin button
    // then shows what SetSpinValue says.
    void AddSpinButton(QWidget& Spin, int Minimum, int Maximum, std::function<void(int)> Ask);
    void SetSpinValue(int Value);
    // Line's text; an empty one says nothing and takes the line away.
    void SetLine(TLine Line, const QString& Text);
    // The page's names for the canvas, the live region and the controls' group, and the
    // language of the texts (a BCP 47 tag, "pt-BR"); the controls' names are read anew.
    struct TTexts {
        QString Canvas;
        QString Readouts;
        QString Controls;
        QString Language;
    };
    void SetTexts(const TTexts& Texts);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    struct TPage;
    std::unique_ptr<TPage> Page;
};
