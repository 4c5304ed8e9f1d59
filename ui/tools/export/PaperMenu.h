// A small menu that asks for the paper: the locale's size first, the other one beneath it.
#pragma once

#include "PaperSize.h"

#include <QMenu>

class TPaperMenu : public QMenu {
    Q_OBJECT

public:
    // Name is the object name; its title is the owner's to set.
    TPaperMenu(QWidget* Parent, const char* Name);

signals:
    void Chosen(TPaperSize Paper);

protected:
    void changeEvent(QEvent* Event) override;

private:
    void Retranslate();
};
