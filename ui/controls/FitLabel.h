// A label that takes exactly the width of its text whenever the text is set, its left edge
// and its height staying where they are; the window's colour fills behind the text.
#pragma once

#include <QLabel>

class TFitLabel : public QLabel {
    Q_OBJECT

public:
    static constexpr int kHeight = 24;

    TFitLabel(
        QWidget* Parent, const QString& Text, const QFont& Font, const QColor& Colour, QPoint At);
    void SetCaption(const QString& Text);

signals:
    // After every SetCaption: what the label stands for may be spoken anew.
    void CaptionChanged();
};
