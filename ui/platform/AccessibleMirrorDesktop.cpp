// The desktop: screen readers read Qt's own widgets through the system's accessibility bridge.
#include "AccessibleMirror.h"

#include <QWidget>

struct TAccessibleMirror::TPage { };

bool TAccessibleMirror::Available()
{
    return false;
}

TAccessibleMirror::TAccessibleMirror(QWidget& Main) : QObject(&Main) { }

TAccessibleMirror::~TAccessibleMirror() = default;

void TAccessibleMirror::AddButton(QAbstractButton&) { }

void TAccessibleMirror::AddSpinButton(QWidget&, int, int, std::function<void(int)>) { }

void TAccessibleMirror::SetSpinValue(int) { }

void TAccessibleMirror::SetLine(TLine, const QString&) { }

void TAccessibleMirror::SetTexts(const TTexts&) { }

bool TAccessibleMirror::eventFilter(QObject* Watched, QEvent* Event)
{
    return QObject::eventFilter(Watched, Event);
}
