#include "FitLabel.h"

TFitLabel::TFitLabel(
    QWidget* Parent, const QString& Text, const QFont& Font, const QColor& Colour, QPoint At)
    : QLabel(Parent)
{
    setFont(Font);
    QPalette Colours = palette();
    Colours.setColor(QPalette::WindowText, Colour);
    setPalette(Colours);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
    move(At);
    SetCaption(Text);
}

void TFitLabel::SetCaption(const QString& Text)
{
    // QLabel tells screen readers of the new text unless the label has an accessible name of
    // its own; then CaptionChanged lets the owner speak it anew.
    setText(Text);
    resize(fontMetrics().horizontalAdvance(Text), kHeight);
    emit CaptionChanged();
}
