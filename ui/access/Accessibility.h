// What a screen reader finds in the window: the application named "Velmora", the main window as
// a window, the detection screen as an image whose description counts its electrons, with one
// part, "Pattern", whose description tells what the dots show, and the
// spin button as a spin box whose value is the flux, with two halves, "Flux up" and "Flux down",
// that can be pressed by assistive tools; and any widget that keeps a spoken description.
#pragma once

#include <QAccessible>

class QString;
class QWidget;

void InstallAccessibleFactory();
// Windows of Type (or of a type derived from it) are the main window to assistive tools. Call
// before they first ask about one, as in its constructor.
void RecogniseMainWindow(const QMetaObject& Type);

// The flux the spin button stands for: its value to assistive tools, announced as a change.
void ShowSpinValue(QWidget* Spin, int Flux);

// Gives Widget the role Role and a description for assistive tools kept apart from QWidget's
// own, whose every change is announced: SetSpokenDescription changes it without a word, and a
// TPacedAnnouncer tells of the change. Call before assistive tools first ask about Widget, as
// in its constructor.
void KeepSpokenDescription(QWidget* Widget, QAccessible::Role Role);
void SetSpokenDescription(QWidget* Widget, const QString& Text);

// The words for the pattern the detection screen shows: its part "Pattern"'s description, set
// without a word; AnnouncePatternDescription tells assistive tools of it.
void SetPatternDescription(QWidget* Screen, const QString& Text);
void AnnouncePatternDescription(QWidget* Screen);
