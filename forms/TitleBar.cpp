#include "forms/TitleBar.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstdint>
#include <cstdlib>

#include <xcb/xcb.h>

namespace {

// The Motif window manager hints, as window managers read them from _MOTIF_WM_HINTS.
struct MotifHints
{
    std::uint32_t flags;
    std::uint32_t functions;
    std::uint32_t decorations;
    std::int32_t inputMode;
    std::uint32_t status;
};

enum : std::uint32_t {
    hintsFunctions = 1u << 0,
    hintsDecorations = 1u << 1,
    functionMove = 1u << 2,
    functionMinimise = 1u << 3,
    functionClose = 1u << 5,
    decorationBorder = 1u << 1,
    decorationTitle = 1u << 3,
    decorationMenu = 1u << 4,
    decorationMinimise = 1u << 5,
};

xcb_atom_t motifHintsAtom(xcb_connection_t *connection)
{
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (atom == XCB_ATOM_NONE) {
        static const char name[] = "_MOTIF_WM_HINTS";
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, sizeof name - 1, name);
        if (xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr)) {
            atom = reply->atom;
            std::free(reply);
        }
    }
    return atom;
}

} // namespace

namespace TitleBar {

void withoutMaximise(QWidget *window)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_atom_t atom = motifHintsAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return;
    const MotifHints hints{
        hintsFunctions | hintsDecorations,
        functionMove | functionMinimise | functionClose,
        decorationBorder | decorationTitle | decorationMenu | decorationMinimise,
        0,
        0,
    };
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), atom, atom, 32,
                        sizeof hints / 4, &hints);
    xcb_flush(connection);
}

} // namespace TitleBar
