// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the texts of a language have room where the windows put them. The main window's
// controls have fixed places and sizes: a button's caption needs its width plus the style's own
// margins, and a label (which takes its text's width from a fixed left edge) stays inside the
// client area and overlaps no other control, at its widest readouts too. Elsewhere, in windows
// with layouts, no button or label may get less room than its text needs. Pixels of the
// widget's parent, at the design font.
#pragma once

#include "FluxLadder.h"
#include "GuiTestSupport.h"
#include "Readout.h"
#include "base/ReadoutTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <vector>

// The width a button needs for its caption: the text and the style's margins around it, as the
// style's own size hint reckons them, but without its smallest width for a button with text.
inline QSize ButtonNeeds(const QAbstractButton& Button)
{
    QStyleOptionButton Option;
    Option.initFrom(&Button);
    Option.features = QStyleOptionButton::None;
    const QSize Text = Button.fontMetrics().size(Qt::TextShowMnemonic, Button.text());
    return Button.style()->sizeFromContents(QStyle::CT_PushButton, &Option, Text, &Button);
}

inline QString Quoted(const QString& Text)
{
    return QStringLiteral("\"%1\"").arg(Text);
}

// One line per text without its room, empty where all fit.
inline QStringList MainWindowOverflows(TForm1& Form)
{
    QStringList Problems;
    const QRect Client(QPoint(0, 0), TForm1::kClientSize);
    for (const char* Name : { "Add1Btn", "StepBtn", "Run_BTN", "Stop_BTN", "Clear_BTN" }) {
        const auto* Button = Find<QPushButton>(Form, Name);
        const QSize Needs = ButtonNeeds(*Button);
        if (Needs.width() > Button->width() || Needs.height() > Button->height())
            Problems << QStringLiteral("%1 %2 needs %3 x %4, has %5 x %6")
                            .arg(QLatin1String(Name), Quoted(Button->text()))
                            .arg(Needs.width())
                            .arg(Needs.height())
                            .arg(Button->width())
                            .arg(Button->height());
    }

    std::vector<QWidget*> Others;
    for (const char* Name : { "PaintBox1", "SpinButton1", "Add1Btn", "StepBtn", "Run_BTN",
             "Stop_BTN", "Clear_BTN", "Label1", "Label2", "Label3" })
        Others.push_back(Find<QWidget>(Form, Name));
    const auto CheckLabel = [&](const char* Name) {
        const auto* Label = Find<TFitLabel>(Form, Name);
        const QRect At = Label->geometry();
        if (!Client.contains(At))
            Problems << QStringLiteral("%1 %2 at %3 … %4 leaves the client area (0 … %5)")
                            .arg(QLatin1String(Name), Quoted(Label->text()))
                            .arg(At.left())
                            .arg(At.right())
                            .arg(Client.right());
        for (const QWidget* Other : Others)
            if (Other != Label && At.intersects(Other->geometry()))
                Problems << QStringLiteral("%1 %2 ends at %3 and reaches %4 at %5")
                                .arg(QLatin1String(Name), Quoted(Label->text()))
                                .arg(At.right())
                                .arg(Other->objectName())
                                .arg(Other->x());
    };

    CheckLabel("Label1");
    // A label grows to the right only: its widest text decides. The time label before the clock
    // moves and at 99999 s; the flux label at every rung of the ladder.
    auto* Time = Find<TFitLabel>(Form, "Label2");
    const QString Shown = Time->text();
    const QString Time99999
        = QString::fromStdString(TimeReadoutText(99999 * 1000.0, TranslatedReadoutFormats()));
    const QFontMetrics Metrics(Time->font());
    Time->SetCaption(
        Metrics.horizontalAdvance(Time99999) < Metrics.horizontalAdvance(UnstartedTimeText())
            ? UnstartedTimeText()
            : Time99999);
    CheckLabel("Label2");
    Time->SetCaption(Shown);
    const int Flux = Form.Experiment().CurrentState().Flux;
    int Widest = kMinFlux;
    for (const int Rung : kLadder) {
        const auto Width = [&Metrics](int Value) {
            return Metrics.horizontalAdvance(
                QString::fromStdString(FluxReadoutText(Value, TranslatedReadoutFormats())));
        };
        if (Width(Rung) > Width(Widest))
            Widest = Rung;
    }
    SetFlux(Form, Widest);
    CheckLabel("Label3");
    SetFlux(Form, Flux);
    Problems.removeDuplicates();
    return Problems;
}

// The buttons, combo boxes (and their popups) and labels of Window that have less room than
// their texts need.
inline QStringList ClippedTexts(QWidget& Window)
{
    QStringList Problems;
    const QString Where = Window.objectName();
    for (const QAbstractButton* Button : Window.findChildren<QAbstractButton*>()) {
        if (!Button->isVisibleTo(&Window) || Button->text().isEmpty())
            continue;
        const QSize Needs = ButtonNeeds(*Button);
        if (Needs.width() > Button->width())
            Problems << QStringLiteral("%1: button %2 needs %3, has %4")
                            .arg(Where, Quoted(Button->text()))
                            .arg(Needs.width())
                            .arg(Button->width());
    }
    // A combo box shows its current item in its edit field, and every item may be the current
    // one; its popup lists them all.
    for (QComboBox* Combo : Window.findChildren<QComboBox*>()) {
        if (!Combo->isVisibleTo(&Window))
            continue;
        QStyleOptionComboBox Option;
        Option.initFrom(Combo);
        Option.editable = Combo->isEditable();
        Option.frame = Combo->hasFrame();
        const int Room = Combo->style()
                             ->subControlRect(
                                 QStyle::CC_ComboBox, &Option, QStyle::SC_ComboBoxEditField, Combo)
                             .width();
        for (int Index = 0; Index < Combo->count(); ++Index) {
            const int Needs = Combo->fontMetrics().horizontalAdvance(Combo->itemText(Index));
            if (Needs > Room)
                Problems << QStringLiteral("%1: combo box item %2 needs %3, has %4")
                                .arg(Where, Quoted(Combo->itemText(Index)))
                                .arg(Needs)
                                .arg(Room);
        }
        Combo->showPopup();
        const QAbstractItemView* List = Combo->view();
        // Each item's text and the margins the style paints on either side of it.
        const int Margins
            = 2 * (List->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, List) + 1);
        int ListNeeds = 0;
        for (int Index = 0; Index < Combo->count(); ++Index)
            ListNeeds = std::max(
                ListNeeds, List->fontMetrics().horizontalAdvance(Combo->itemText(Index)) + Margins);
        const int ListHas = List->viewport()->width();
        Combo->hidePopup();
        if (ListNeeds > ListHas)
            Problems << QStringLiteral("%1: the popup of %2 needs %3, has %4")
                            .arg(Where, Combo->objectName())
                            .arg(ListNeeds)
                            .arg(ListHas);
    }
    for (const QLabel* Label : Window.findChildren<QLabel*>()) {
        if (!Label->isVisibleTo(&Window) || Label->text().isEmpty())
            continue;
        if (Label->wordWrap()) {
            const int Needs = Label->heightForWidth(Label->width());
            if (Needs > Label->height())
                Problems << QStringLiteral("%1: label %2 needs %3 high, has %4")
                                .arg(Where, Quoted(Label->text().left(40)))
                                .arg(Needs)
                                .arg(Label->height());
        } else if (Label->sizeHint().width() > Label->width()) {
            Problems << QStringLiteral("%1: label %2 needs %3, has %4")
                            .arg(Where, Quoted(Label->text().left(40)))
                            .arg(Label->sizeHint().width())
                            .arg(Label->width());
        }
    }
    return Problems;
}
