// SPDX-License-Identifier: GPL-3.0-or-later
#include "LanguageMenu.h"

#include "base/Translations.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

namespace {

class TLanguageMenu : public QMenu {
    Q_OBJECT

public:
    TLanguageMenu(QWidget* Parent, TTranslations& Translations)
        : QMenu(Parent), Translations(Translations)
    {
        setObjectName(QStringLiteral("LanguageMenu"));
        auto* Group = new QActionGroup(this);
        Group->setExclusive(true);
        System = AddChoice(Group, "SystemLanguageAction", QString(), QString());
        addSeparator();
        for (const TLanguage& Language : Translations.Available())
            AddChoice(Group, "LanguageAction", Language.Code, Language.Name);
        connect(&Translations, &TTranslations::LanguageChosen, this, &TLanguageMenu::ShowChoice);
        Retranslate();
        ShowChoice();
    }

protected:
    void changeEvent(QEvent* Event) override
    {
        QMenu::changeEvent(Event);
        if (Event->type() == QEvent::LanguageChange)
            Retranslate();
    }

private:
    QAction* AddChoice(
        QActionGroup* Group, const char* Name, const QString& Code, const QString& Text)
    {
        auto* Action = addAction(Text);
        Action->setObjectName(QLatin1String(Name));
        Action->setData(Code);
        Action->setCheckable(true);
        Group->addAction(Action);
        connect(Action, &QAction::triggered, this, [this, Code] { Translations.Choose(Code); });
        return Action;
    }

    // Someone who cannot read the language in effect still finds the menu by its English name.
    void Retranslate()
    {
        //: The screen menu's submenu that lists the languages.
        const QString Title = tr("&Language");
        QString Plain = Title;
        Plain.remove(QLatin1Char('&'));
        setTitle(
            Plain == QLatin1String("Language") ? Title : Title + QStringLiteral(" (Language)"));
        //: The first item of the Language submenu: the language of the computer's own settings.
        System->setText(tr("&System language"));
    }

    void ShowChoice()
    {
        const QString Chosen = Translations.Chosen();
        for (QAction* Action : actions())
            if (Action->isCheckable())
                Action->setChecked(Action->data().toString() == Chosen);
    }

    TTranslations& Translations;
    QAction* System = nullptr;
};

} // namespace

QMenu* CreateLanguageMenu(QWidget* Parent, TTranslations& Translations)
{
    return new TLanguageMenu(Parent, Translations);
}

#include "LanguageMenu.moc"
