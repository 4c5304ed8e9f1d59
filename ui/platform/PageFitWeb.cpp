// A browser: the canvas is laid out as large as the page divided by the factor, and a CSS
// transform scales it back to the page's size; Qt lays out, paints and places the pointer on
// the canvas as laid out. Qt 6.4's WebAssembly platform takes the canvas's size, and the place
// of a pointer or touch on it, from its bounding rectangle, which the transform changes too:
// that rectangle is given as laid out, and the pointer's and the touches' page coordinates are
// given in the canvas's pixels likewise.
// Qt's own high-DPI scaling (QT_SCALE_FACTOR, or a factor for the screen) does not serve: measured
// with Qt 6.4.2 in Chromium, the windows and controls take their scaled places and sizes, but the
// platform paints them unscaled, cut off at their scaled size, and places the pointer in the
// platform's own pixels.
#include "PageFit.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/bind.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The least size of a control's target each way, and from which width of the page on.
constexpr double kLeastTargetCssPx = 24;
constexpr double kLargeTargetsFromCssPx = 768;
// Between a control made larger and the window's edge.
constexpr int kMarginPx = 8;
constexpr int kHintFontPx = 36;
constexpr int kHintGapPx = 16;
// The factor and the targets' sizes depend on each other; they settle within a few rounds.
constexpr int kFitRounds = 8;

// CSS pixels per pixel of the program, as the page shows it now.
double Scale = 1.0;

// The page's own size in CSS pixels (the layout viewport, which a pinch's zoom leaves alone).
EM_JS(double, PageWidth, (), { return document.documentElement.clientWidth; });
EM_JS(double, PageHeight, (), { return document.documentElement.clientHeight; });

// The canvas laid out as large as the page divided by Factor and scaled back by the transform,
// and Qt told its new size. Once: the canvas's rectangle and the pointer's and the touches'
// coordinates as laid out, and a new fit whenever the page's size changes (a tablet turned, the
// browser's zoom).
// clang-format off
EM_JS(void, ScaleCanvas, (double Factor), {
    const canvas = (Module["qtCanvasElements"] || [])[0] || document.querySelector("canvas");
    if (!canvas)
        return;
    if (!Module.velmoraPageScale) {
        const boxOf = Element.prototype.getBoundingClientRect;
        canvas.getBoundingClientRect = function() {
            const box = boxOf.call(this);
            const scale = Module.velmoraPageScale;
            return new DOMRect(box.left, box.top, box.width / scale, box.height / scale);
        };
        const patched = new Set();
        const inCanvasPixels = prototype => {
            if (!prototype || patched.has(prototype))
                return;
            patched.add(prototype);
            for (const name of ["clientX", "clientY"]) {
                const own = Object.getOwnPropertyDescriptor(prototype, name);
                if (!own || !own.get)
                    continue;
                Object.defineProperty(prototype, name, {
                    configurable: true,
                    enumerable: own.enumerable,
                    get() { return own.get.call(this) / Module.velmoraPageScale; }
                });
            }
        };
        inCanvasPixels(window.MouseEvent && MouseEvent.prototype);
        inCanvasPixels(window.Touch && Touch.prototype);
        // Firefox can send touches while it hides their interface (a desktop without a touch
        // screen, a driven browser): their prototype is taken from the first one, before the
        // canvas's own listeners read it.
        for (const name of ["touchstart", "touchmove", "touchend", "touchcancel"])
            window.addEventListener(name, event => {
                for (const touch of event.changedTouches || [])
                    inCanvasPixels(Object.getPrototypeOf(touch));
            }, { capture: true, passive: true });
        window.addEventListener("resize", () => Module["velmoraFitPage"]());
    }
    Module.velmoraPageScale = Factor;
    const page = document.documentElement;
    Object.assign(canvas.style, {
        position: "fixed",
        left: "0",
        top: "0",
        width: page.clientWidth / Factor + "px",
        height: page.clientHeight / Factor + "px",
        transformOrigin: "0 0",
        transform: Factor === 1 ? "" : "scale(" + Factor + ")"
    });
    if (Module["qtResizeContainerElement"])
        Module["qtResizeContainerElement"](canvas);
});
// clang-format on

struct TTarget {
    QPointer<QWidget> Control;
    QRect Designed;
    // Targets stacked in it from the top down: the flux button has two halves.
    int Rows = 1;
};

double FactorFor(QSizeF Page, QSize Layout)
{
    return std::min({ 1.0, Page.width() / Layout.width(), Page.height() / Layout.height() });
}

// Designed, made at least the least target's size at Factor, to the right and downward, where
// the controls of the designed layout leave room for it. No larger where Factor is 0.
QRect Grown(const TTarget& Target, double Factor)
{
    if (Factor <= 0)
        return Target.Designed;
    const int Least = int(std::ceil(kLeastTargetCssPx / Factor - 1e-9));
    return { Target.Designed.topLeft(),
        Target.Designed.size().expandedTo({ Least, Least * Target.Rows }) };
}

class TPageFit : public QObject {
public:
    explicit TPageFit(QWidget& Main) : QObject(&Main), Main(&Main), Designed(Main.size())
    {
        for (QWidget* Child : Main.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<QAbstractButton*>(Child))
                Targets.push_back({ Child, Child->geometry(), 1 });
            else if (Child->inherits("TSpinButton"))
                Targets.push_back({ Child, Child->geometry(), 2 });
        }
        Hint = new QLabel(&Main);
        Hint->setObjectName(QStringLiteral("TurnHint"));
        Hint->setWordWrap(true);
        Hint->setAlignment(Qt::AlignCenter);
        QFont Font = Main.font();
        Font.setPixelSize(kHintFontPx);
        Font.setBold(true);
        Hint->setFont(Font);
        Hint->hide();
        Hint->installEventFilter(this);
        Retranslate();
        Fit();
    }

    void Fit()
    {
        if (!Main || Fitting)
            return;
        Fitting = true;
        const QSizeF Page(PageWidth(), PageHeight());
        // The canvas is hidden while the program loads.
        if (!Page.isEmpty())
            FitTo(Page);
        Fitting = false;
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == Hint && Event->type() == QEvent::LanguageChange)
            Retranslate();
        return QObject::eventFilter(Watched, Event);
    }

private:
    void Retranslate()
    {
        //: Under the window on a phone held upright, in a browser.
        Hint->setText(QCoreApplication::translate(
            "PageFit", "Turn the phone on its side for a larger picture and larger buttons."));
    }

    void FitTo(QSizeF Page)
    {
        const bool LargeTargets = Page.width() >= kLargeTargetsFromCssPx;
        const bool Upright = Page.width() < kLargeTargetsFromCssPx && Page.height() > Page.width();
        double Factor = FactorFor(Page, Designed);
        std::vector<QRect> Placed;
        QSize Layout;
        for (int Round = 0; Round < kFitRounds; ++Round) {
            Placed.clear();
            Layout = Designed;
            for (const TTarget& Target : Targets) {
                Placed.push_back(Grown(Target, LargeTargets ? Factor : 0));
                Layout = Layout.expandedTo(
                    QSize(Placed.back().right() + 1, Placed.back().bottom() + 1 + kMarginPx));
            }
            if (Upright)
                Layout.rheight() += kHintGapPx + HintHeight(Layout.width());
            const double Next = FactorFor(Page, Layout);
            if (Next >= Factor)
                break;
            Factor = Next;
        }
        Scale = Factor;
        ScaleCanvas(Factor);
        for (std::size_t I = 0; I < Targets.size(); ++I)
            if (Targets[I].Control)
                Targets[I].Control->setGeometry(Placed[I]);
        if (Upright) {
            const int Width = Layout.width() - 2 * kMarginPx;
            const int Height = HintHeight(Layout.width());
            Hint->setGeometry(kMarginPx, Layout.height() - Height, Width, Height);
        }
        Hint->setVisible(Upright);
    }

    int HintHeight(int LayoutWidth) const
    {
        return Hint->heightForWidth(LayoutWidth - 2 * kMarginPx);
    }

    QPointer<QWidget> Main;
    QSize Designed;
    std::vector<TTarget> Targets;
    QLabel* Hint = nullptr;
    bool Fitting = false;
};

QPointer<TPageFit> Fitter;

void FitPage()
{
    if (Fitter)
        Fitter->Fit();
}

} // namespace

EMSCRIPTEN_BINDINGS(velmora_page_fit)
{
    emscripten::function("velmoraFitPage", &FitPage);
}

void FitMainWindowToPage(QWidget& Main)
{
    Fitter = new TPageFit(Main);
}

double PageScale()
{
    return Scale;
}
