// What a teacher sees of a build-up series: the dialog that asks for the counts, the question
// before a series clears a screen with dots on it, and the window with the pictures side by side.
// Sizes in logical pixels.
#pragma once

#include "tools/export/PictureExport.h"
#include "tools/kit/ExposurePicture.h"

#include <QDialog>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

// The counts, editable, the pictures' look (dots or exposure), and Start. Start checks them:
// refused counts keep the dialog open with the reason beneath them; good ones close it as accepted.
class TBuildUpDialog : public QDialog {
    Q_OBJECT

public:
    explicit TBuildUpDialog(QWidget* Owner);

    // The counts Start last accepted.
    const std::vector<std::int64_t>& Counts() const { return Accepted; }
    TPictureLook Look() const;
    void accept() override;

protected:
    void changeEvent(QEvent* Event) override;

private:
    void Retranslate();
    // As tall as its texts need at its width, however they wrap.
    void GrowToFit();

    QLabel* Prompt = nullptr;
    QLineEdit* CountsEdit = nullptr;
    QLabel* Problem = nullptr;
    QGroupBox* Looks = nullptr;
    QRadioButton* Dots = nullptr;
    QRadioButton* Exposure = nullptr;
    QLabel* Note = nullptr;
    QPushButton* Start = nullptr;
    std::vector<std::int64_t> Accepted;
};

// Opens Owner's one dialog, window-modal, making it on first use; it keeps the counts typed last.
// Start hands the accepted counts and the look chosen to Started.
TBuildUpDialog* ShowBuildUpDialog(
    QWidget& Owner, const std::function<void(std::vector<std::int64_t>, TPictureLook)>& Started);

// Asks whether the Count electrons on the screen may be cleared for a series; Confirmed runs
// on "Clear and start", nothing on Cancel or a closed box. (On the desktop before this returns,
// in a browser once the box is answered.)
void ConfirmClearingForSeries(
    QWidget* Parent, std::int64_t Count, const std::function<void()>& Confirmed);

// The pictures side by side, each scaled to fit with its "N = 10" beneath, across the width.
class TBuildUpView : public QWidget {
    Q_OBJECT

public:
    TBuildUpView(QWidget* Parent, std::vector<TPicture> Panels);

    QStringList Captions() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void Retranslate();
    // Where each picture goes in the view, and how tall a caption line is.
    QSizeF PictureSize() const;
    qreal CaptionHeight() const;

    std::vector<TPicture> Panels;
    // The pictures at the size last painted, smoothly scaled in device pixels.
    std::vector<QImage> Scaled;
};

// A window of Owner's (closing it leaves the experiment as it is) with the series and Save… and
// Save for printing… for its strip. It goes when closed.
class TBuildUpWindow : public QWidget {
    Q_OBJECT

public:
    TBuildUpWindow(QWidget& Owner, std::vector<TPicture> Panels);

    const std::vector<TPicture>& Panels() const { return Pictures; }
    QStringList Captions() const;

protected:
    void changeEvent(QEvent* Event) override;

private:
    void Retranslate();

    std::vector<TPicture> Pictures;
    TBuildUpView* View = nullptr;
    QPushButton* Save = nullptr;
    QPushButton* Print = nullptr;
};

// A new window with these pictures, shown and brought to the front.
TBuildUpWindow* ShowBuildUpWindow(QWidget& Owner, std::vector<TPicture> Panels);

// While a series runs, a small window of Owner's with its progress line, which Line gives. It
// reads the line a moment after each Refresh, at most kRefreshMs apart, so a fast stream costs
// it a few label updates a second. It shows without taking the focus from the main window.
class TBuildUpProgress : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRefreshMs = 200;

    TBuildUpProgress(QWidget& Owner, std::function<QString()> Line);

    QString Text() const;

public slots:
    // The screen changed: the line follows within kRefreshMs.
    void Refresh();

protected:
    void changeEvent(QEvent* Event) override;

private:
    void ShowLine();

    std::function<QString()> Line;
    QLabel* Shown = nullptr;
    QTimer* Pending = nullptr;
};

// Shows Owner's one progress window: under Owner where its screen has room, else above it, else
// at the bottom right of Over (the detection screen, in global coordinates), away from the
// controls.
TBuildUpProgress* ShowBuildUpProgress(QWidget& Owner, QRect Over, std::function<QString()> Line);
// Closes it for good, if there is one.
void CloseBuildUpProgress(QWidget& Owner);
