#include "PaperMenu.h"

#include <QAction>
#include <QEvent>

TPaperMenu::TPaperMenu(QWidget* Parent, const char* Name) : QMenu(Parent)
{
    setObjectName(QLatin1String(Name));
    const TPaperSize First = DefaultPaperSize();
    const TPaperSize Other = First == TPaperSize::A4 ? TPaperSize::Letter : TPaperSize::A4;
    for (const TPaperSize Paper : { First, Other }) {
        QAction* Choice = addAction(QString());
        Choice->setObjectName(
            Paper == TPaperSize::A4 ? QStringLiteral("A4Action") : QStringLiteral("LetterAction"));
        connect(Choice, &QAction::triggered, this, [this, Paper] { emit Chosen(Paper); });
    }
    Retranslate();
}

void TPaperMenu::Retranslate()
{
    //: A paper size in a menu; the dots say a file dialog or the print dialog follows.
    findChild<QAction*>(QStringLiteral("A4Action"))->setText(tr("&A4…"));
    //: The US paper size, 8.5 × 11 inches, in a menu.
    findChild<QAction*>(QStringLiteral("LetterAction"))->setText(tr("&Letter…"));
}

void TPaperMenu::changeEvent(QEvent* Event)
{
    QMenu::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange)
        Retranslate();
}
