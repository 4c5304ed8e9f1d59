// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenFitX11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kExtentsName = "_NET_FRAME_EXTENTS";

xcb_connection_t* X11Connection()
{
    auto* X11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return X11 ? X11->connection() : nullptr;
}

xcb_atom_t ExtentsAtom(xcb_connection_t* Connection)
{
    static xcb_atom_t Atom = XCB_ATOM_NONE;
    if (Atom != XCB_ATOM_NONE)
        return Atom;
    const auto Cookie = xcb_intern_atom(
        Connection, 0, static_cast<std::uint16_t>(std::strlen(kExtentsName)), kExtentsName);
    xcb_intern_atom_reply_t* Reply = xcb_intern_atom_reply(Connection, Cookie, nullptr);
    Atom = Reply ? Reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(Reply);
    return Atom;
}

class TExtentsWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    TExtentsWatch(
        xcb_window_t Id, xcb_atom_t Extents, QObject& Owner, std::function<void()> Changed)
        : QObject(&Owner), Id(Id), Extents(Extents), Changed(std::move(Changed))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~TExtentsWatch() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& Type, void* Message, qintptr*) override
    {
        if (Type != "xcb_generic_event_t")
            return false;
        const auto* Event = static_cast<const xcb_generic_event_t*>(Message);
        if ((Event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* Change = static_cast<const xcb_property_notify_event_t*>(Message);
        if (Change->window == Id && Change->atom == Extents)
            Changed();
        return false;
    }

private:
    xcb_window_t Id;
    xcb_atom_t Extents;
    std::function<void()> Changed;
};

} // namespace

std::optional<QMargins> X11FrameMargins(const QWidget& Window)
{
    xcb_connection_t* Connection = X11Connection();
    if (!Connection || !Window.testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const auto Cookie = xcb_get_property(Connection, 0, static_cast<xcb_window_t>(Window.winId()),
        ExtentsAtom(Connection), XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* Reply = xcb_get_property_reply(Connection, Cookie, nullptr);
    if (!Reply)
        return std::nullopt;
    std::optional<QMargins> Margins;
    if (Reply->format == 32 && xcb_get_property_value_length(Reply) == 4 * 4) {
        const auto* Values = static_cast<const std::uint32_t*>(xcb_get_property_value(Reply));
        const qreal Ratio = Window.devicePixelRatioF();
        const auto Logical
            = [Ratio](std::uint32_t Value) { return static_cast<int>(std::ceil(Value / Ratio)); };
        // Left, right, top, bottom.
        Margins = QMargins(
            Logical(Values[0]), Logical(Values[2]), Logical(Values[1]), Logical(Values[3]));
    }
    std::free(Reply);
    return Margins;
}

void WatchX11FrameMargins(const QWidget& Window, QObject& Owner, std::function<void()> Changed)
{
    xcb_connection_t* Connection = X11Connection();
    if (!Connection)
        return;
    new TExtentsWatch(static_cast<xcb_window_t>(Window.winId()), ExtentsAtom(Connection), Owner,
        std::move(Changed));
}
