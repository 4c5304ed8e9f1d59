// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutBox.h"

#include "base/ProgramNames.h"
#include "base/Translations.h"
#include "base/Version.h"
#include "platform/ScreenFit.h"
#include "tools/kit/OwnedWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The texts a person reads, in their own translation context.
struct AboutBox {
    Q_DECLARE_TR_FUNCTIONS(AboutBox)
};

constexpr const char* kDialogName = "AboutBox";
constexpr int kIconPx = 64;

} // namespace

QString AboutText()
{
    //: The About box's text, in HTML. %1 is the program's name, %2 its version, %3 and %4 Qt's
    //: versions. The licence's name and the link stay as they are.
    return AboutBox::tr(
        "<h3>%1 %2</h3>"
        "<p>Electron biprism simulation: interference fringes from single electron hits.</p>"
        "<p>Copyright © 2026 The Velmora developers</p>"
        "<p>Licence: GPL-3.0-or-later. %1 is free software: you can redistribute it and/or "
        "modify it under the terms of the GNU General Public License as published by the Free "
        "Software Foundation, either version 3 of the License, or (at your option) any later "
        "version. It comes with ABSOLUTELY NO WARRANTY. See "
        "<a href=\"https://www.gnu.org/licenses/gpl-3.0.html\">the GNU General Public "
        "License</a>.</p>"
        "<p>Qt %3 (built with Qt %4)</p>")
        .arg(QString::fromLatin1(kProgramTitle), QString::fromLatin1(kProgramVersion),
            QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR));
}

void ShowAbout(QWidget* Window)
{
    auto* Dialog = Window->findChild<QDialog*>(QLatin1String(kDialogName));
    if (!Dialog) {
        Dialog = new QDialog(Window);
        Dialog->setObjectName(QLatin1String(kDialogName));
        Dialog->setModal(false);
        auto* Icon = new QLabel(Dialog);
        Icon->setPixmap(QApplication::windowIcon().pixmap(kIconPx));
        Icon->setAlignment(Qt::AlignTop);
        auto* Text = new QLabel(Dialog);
        Text->setObjectName(QStringLiteral("AboutText"));
        const auto Retranslate = [Dialog, Text] {
            //: The About box's title; %1 is the program's name.
            Dialog->setWindowTitle(
                AboutBox::tr("About %1").arg(QString::fromLatin1(kProgramTitle)));
            Text->setText(AboutText());
            // As tall as the text wrapped at the width it has, in whatever language: adjustSize
            // reckons the height at the width it would like, then narrows a wide text to fit
            // the screen.
            Dialog->adjustSize();
            if (QLayout* Layout = Dialog->layout())
                Dialog->resize(Dialog->width(),
                    std::max(Dialog->height(), Layout->totalHeightForWidth(Dialog->width())));
        };
        Text->setWordWrap(true);
        Text->setTextInteractionFlags(Qt::TextBrowserInteraction);
        Text->setOpenExternalLinks(true);
        auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, Dialog);
        QObject::connect(Buttons, &QDialogButtonBox::rejected, Dialog, &QDialog::close);
        auto* Row = new QHBoxLayout;
        Row->addWidget(Icon);
        Row->addWidget(Text, 1);
        auto* Layout = new QVBoxLayout(Dialog);
        Layout->addLayout(Row);
        Layout->addWidget(Buttons);
        Dialog->setMinimumWidth(480);
        Retranslate();
        RetranslateOnLanguageChange(Dialog, Retranslate);
        FitOnScreen(*Dialog);
    }
    ShowInFront(*Dialog, TShowing::Window);
}
