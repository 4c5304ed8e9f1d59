// A browser: Module.velmoraWindows() returns, as JSON text, the program's visible windows from
// the back to the front: each with its class, object name, title, geometry in CSS pixels of the
// canvas and that of its frame, whether it is active and modal, and its controls (those with a
// name, and unnamed ones with a text) with their geometry and text. "focus" names the control
// with the keyboard focus. Module.velmoraWindowPicture(name) returns what the program itself
// paints of the visible window of that object name, as base64 PNG (empty when there is none),
// for comparing with what the page shows of it.
#include "WindowReport.h"

#include "PageFit.h"

#include <QApplication>
#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

#include <emscripten/bind.h>

#include <string>

namespace {

// In CSS pixels of the page, which the program's layout is scaled to (PageFit.h).
QJsonObject Geometry(const QRect& Area)
{
    const double Scale = PageScale();
    return { { QStringLiteral("x"), Area.x() * Scale }, { QStringLiteral("y"), Area.y() * Scale },
        { QStringLiteral("width"), Area.width() * Scale },
        { QStringLiteral("height"), Area.height() * Scale } };
}

QJsonObject Describe(const QWidget& Widget, QPoint At)
{
    QJsonObject Entry = Geometry(QRect(At, Widget.size()));
    Entry.insert(QStringLiteral("class"), QString::fromLatin1(Widget.metaObject()->className()));
    Entry.insert(QStringLiteral("name"), Widget.objectName());
    const QVariant Text = Widget.property("text");
    if (Text.canConvert<QString>())
        Entry.insert(QStringLiteral("text"), Text.toString());
    return Entry;
}

std::string WindowsAsJson()
{
    QJsonArray Windows;
    for (QWidget* Window : QApplication::topLevelWidgets()) {
        if (!Window->isVisible())
            continue;
        QJsonObject Entry = Describe(*Window, Window->geometry().topLeft());
        Entry.insert(QStringLiteral("title"), Window->windowTitle());
        // The area with the frame and title bar that Qt draws around it on the page.
        Entry.insert(QStringLiteral("frame"), Geometry(Window->frameGeometry()));
        Entry.insert(QStringLiteral("active"), Window->isActiveWindow());
        Entry.insert(QStringLiteral("modal"), Window->isModal());
        QJsonArray Controls;
        for (QWidget* Control : Window->findChildren<QWidget*>()) {
            const QString Name = Control->objectName();
            const QJsonObject Described = Describe(*Control, Control->mapToGlobal(QPoint(0, 0)));
            // Named controls, and unnamed ones with a text (a message box's buttons).
            const bool Known = !Name.isEmpty() && !Name.startsWith(QLatin1String("qt_"));
            if ((Known || !Described.value(QStringLiteral("text")).toString().isEmpty())
                && Control->isVisibleTo(Window))
                Controls.append(Described);
        }
        Entry.insert(QStringLiteral("controls"), Controls);
        Windows.append(Entry);
    }
    const QWidget* Focus = QApplication::focusWidget();
    const QJsonObject Report { { QStringLiteral("windows"), Windows },
        { QStringLiteral("focus"), Focus ? Focus->objectName() : QString() } };
    return QJsonDocument(Report).toJson(QJsonDocument::Compact).toStdString();
}

std::string WindowPictureAsPng(const std::string& Name)
{
    const QString Wanted = QString::fromStdString(Name);
    for (QWidget* Window : QApplication::topLevelWidgets()) {
        if (!Window->isVisible() || Window->objectName() != Wanted)
            continue;
        QByteArray Png;
        QBuffer Into(&Png);
        Into.open(QIODevice::WriteOnly);
        Window->grab().save(&Into, "PNG");
        return Png.toBase64().toStdString();
    }
    return {};
}

} // namespace

EMSCRIPTEN_BINDINGS(velmora_window_report)
{
    emscripten::function("velmoraWindows", &WindowsAsJson);
    emscripten::function("velmoraWindowPicture", &WindowPictureAsPng);
}

void OfferWindowReport() { }
