// Plays a window manager's part for the allowed-actions check: sets _NET_WM_ALLOWED_ACTIONS
// on one window to the atoms named. Usage: SetAllowedActions WINDOW_ID ATOM_NAME...
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

xcb_atom_t Atom(xcb_connection_t* Connection, const char* Name)
{
    const auto Cookie
        = xcb_intern_atom(Connection, 0, static_cast<std::uint16_t>(std::strlen(Name)), Name);
    xcb_intern_atom_reply_t* Reply = xcb_intern_atom_reply(Connection, Cookie, nullptr);
    const xcb_atom_t Result = Reply ? Reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(Reply);
    return Result;
}

} // namespace

int main(int Argc, char** Argv)
{
    if (Argc < 2) {
        std::fprintf(stderr, "usage: %s WINDOW_ID ATOM_NAME...\n", Argv[0]);
        return 2;
    }
    xcb_connection_t* Connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(Connection)) {
        std::fprintf(stderr, "%s: cannot open the display\n", Argv[0]);
        return 1;
    }
    const auto Window = static_cast<xcb_window_t>(std::strtoul(Argv[1], nullptr, 0));
    std::vector<xcb_atom_t> Actions;
    for (int I = 2; I < Argc; ++I)
        Actions.push_back(Atom(Connection, Argv[I]));
    // Checked, so that the server has carried the change out before we hang up: a busy server
    // that sees the socket closed first drops the requests it has not read yet.
    const auto Cookie = xcb_change_property_checked(Connection, XCB_PROP_MODE_REPLACE, Window,
        Atom(Connection, "_NET_WM_ALLOWED_ACTIONS"), XCB_ATOM_ATOM, 32,
        static_cast<std::uint32_t>(Actions.size()), Actions.data());
    xcb_generic_error_t* Error = xcb_request_check(Connection, Cookie);
    const int Status = Error ? 1 : 0;
    if (Error)
        std::fprintf(stderr, "%s: the server refused the change (error %d)\n", Argv[0],
            static_cast<int>(Error->error_code));
    std::free(Error);
    xcb_disconnect(Connection);
    return Status;
}
