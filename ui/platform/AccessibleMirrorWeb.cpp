// A browser: the page's copy of the main window for a screen reader, built before the canvas,
// kept out of sight by the page's style (the class velmora-access) but not from a screen
// reader, which reads the live region's lines and presses the buttons and the spin button.
// Module.velmoraAccessPress(index) clicks the program's button of that place;
// Module.velmoraAccessAsk(value) asks for a spin button value.
#include "AccessibleMirror.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

namespace {

// Makes the page's elements, once, and Module.velmoraAccess, which keeps them in step.
// clang-format off
EM_JS(void, velmora_access_make, (), {
  if (Module.velmoraAccess)
    return;
  const make = (tag, id) => {
    const element = document.createElement(tag);
    element.id = "velmora-access-" + id;
    return element;
  };
  const layer = make("div", "layer");
  layer.className = "velmora-access";
  layer.lang = "en";
  const readouts = make("div", "readouts");
  readouts.setAttribute("role", "group");
  readouts.setAttribute("aria-live", "polite");
  const lines = ["time", "flux", "count", "pattern", "profile"].map(name => {
    const line = make("div", name);
    readouts.appendChild(line);
    return line;
  });
  const controls = make("div", "controls");
  controls.setAttribute("role", "group");
  layer.append(readouts, controls);
  const canvas = document.querySelector("canvas");
  if (canvas)
    canvas.parentNode.insertBefore(layer, canvas);
  else
    document.body.appendChild(layer);
  let spin = null;
  Module.velmoraAccess = {
    addButton() {
      const button = make("button", "button-" + controls.children.length);
      button.type = "button";
      const index = controls.children.length;
      button.addEventListener("click", () => {
        if (button.getAttribute("aria-disabled") !== "true")
          Module.velmoraAccessPress(index);
      });
      controls.appendChild(button);
    },
    setButton(index, name, description, enabled) {
      const button = controls.children[index];
      if (button.textContent !== name)
        button.textContent = name;
      if (description)
        button.setAttribute("aria-description", description);
      else
        button.removeAttribute("aria-description");
      button.setAttribute("aria-disabled", enabled ? "false" : "true");
    },
    addSpin(minimum, maximum) {
      spin = make("input", "spin");
      spin.type = "number";
      spin.min = minimum;
      spin.max = maximum;
      spin.step = 1;
      // A value typed in counts once it is entered; the arrow keys' steps at once.
      spin.addEventListener("change", () => {
        const value = Number.parseInt(spin.value, 10);
        if (Number.isFinite(value))
          Module.velmoraAccessAsk(value);
      });
      controls.appendChild(spin);
    },
    setSpin(name, value) {
      spin.setAttribute("aria-label", name);
      if (spin.value !== String(value))
        spin.value = value;
    },
    setLine(index, text) {
      if (lines[index].textContent !== text)
        lines[index].textContent = text;
    },
    setTexts(canvasName, readoutsName, controlsName, language) {
      if (canvas)
        canvas.setAttribute("aria-label", canvasName);
      readouts.setAttribute("aria-label", readoutsName);
      controls.setAttribute("aria-label", controlsName);
      layer.lang = language;
    },
  };
});
// clang-format on

emscripten::val Layer()
{
    return emscripten::val::module_property("velmoraAccess");
}

std::string Utf8(const QString& Text)
{
    return Text.toStdString();
}

// What the page's elements press: the main window's buttons and spin button.
struct TPressed {
    // Where a button stands among the page's controls.
    static constexpr const char* kPlaceProperty = "velmoraPagePlace";

    std::vector<QPointer<QAbstractButton>> Buttons;
    QPointer<QWidget> Spin;
    std::function<void(int)> Ask;
    int Controls = 0;

    void ShowButton(const QAbstractButton& Button) const
    {
        const QString Name
            = Button.accessibleName().isEmpty() ? Button.text() : Button.accessibleName();
        Layer().call<void>("setButton", Button.property(kPlaceProperty).toInt(), Utf8(Name),
            Utf8(Button.accessibleDescription()), Button.isEnabled());
    }

    void ShowButtons() const
    {
        for (const QPointer<QAbstractButton>& Button : Buttons)
            if (Button)
                ShowButton(*Button);
    }
};

TPressed* Shown = nullptr;

// A modal window of the program other than the main window is open.
bool Blocked()
{
    const QWidget* Modal = QApplication::activeModalWidget();
    return Modal && Shown->Spin && Modal != Shown->Spin->window();
}

// A press on the page's button of that place clicks the program's, which does nothing while
// disabled, nor while a modal window (a question) keeps the mouse and keys from the main window;
// a value asked for on the spin button neither.
void PressButton(int Place)
{
    if (!Shown || Blocked())
        return;
    for (const QPointer<QAbstractButton>& Button : Shown->Buttons)
        if (Button && Button->property(TPressed::kPlaceProperty).toInt() == Place) {
            Button->click();
            return;
        }
}

void AskSpinValue(int Value)
{
    if (Shown && Shown->Spin && Shown->Ask && !Blocked())
        Shown->Ask(Value);
}

} // namespace

EMSCRIPTEN_BINDINGS(velmora_accessible_mirror)
{
    emscripten::function("velmoraAccessPress", &PressButton);
    emscripten::function("velmoraAccessAsk", &AskSpinValue);
}

struct TAccessibleMirror::TPage : TPressed { };

bool TAccessibleMirror::Available()
{
    return true;
}

TAccessibleMirror::TAccessibleMirror(QWidget& Main)
    : QObject(&Main), Page(std::make_unique<TPage>())
{
    velmora_access_make();
    Shown = Page.get();
}

TAccessibleMirror::~TAccessibleMirror()
{
    if (Shown == Page.get())
        Shown = nullptr;
}

void TAccessibleMirror::AddButton(QAbstractButton& Button)
{
    Layer().call<void>("addButton");
    Button.setProperty(TPressed::kPlaceProperty, Page->Controls++);
    Page->Buttons.emplace_back(&Button);
    Button.installEventFilter(this);
    Page->ShowButton(Button);
}

void TAccessibleMirror::AddSpinButton(
    QWidget& Spin, int Minimum, int Maximum, std::function<void(int)> Ask)
{
    Layer().call<void>("addSpin", Minimum, Maximum);
    ++Page->Controls;
    Page->Spin = &Spin;
    Page->Ask = std::move(Ask);
}

void TAccessibleMirror::SetSpinValue(int Value)
{
    if (Page->Spin)
        Layer().call<void>("setSpin", Utf8(Page->Spin->accessibleName()), Value);
}

void TAccessibleMirror::SetLine(TLine Line, const QString& Text)
{
    Layer().call<void>("setLine", static_cast<int>(Line), Utf8(Text));
}

void TAccessibleMirror::SetTexts(const TTexts& Texts)
{
    Layer().call<void>("setTexts", Utf8(Texts.Canvas), Utf8(Texts.Readouts), Utf8(Texts.Controls),
        Utf8(Texts.Language));
    Page->ShowButtons();
}

// A button enabled or disabled is so on the page at once.
bool TAccessibleMirror::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::EnabledChange)
        if (auto* Button = qobject_cast<QAbstractButton*>(Watched))
            Page->ShowButton(*Button);
    return QObject::eventFilter(Watched, Event);
}
