// SPDX-License-Identifier: GPL-3.0-or-later
// Qt names its dialogs' standard buttons (Close, Cancel, OK) from its own catalogue,
// qtbase_<language>.qm, which Debian ships for every language of the program but Greek, and a
// web page does not load. So the program's own catalogues carry these few of Qt's texts, in the
// contexts Qt asks them in (QPlatformTheme, and QGnomeTheme on a GNOME desktop), and the
// buttons speak the language wherever Qt's catalogue is missing. Where it is there, they are
// translated as Qt's catalogue does; English is Qt's own.
#include <QtGlobal>

namespace {

[[maybe_unused]] constexpr const char* kQtButtonTexts[] = {
    //: A dialog's button that closes it.
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    //: A dialog's button that closes it and does nothing.
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    //: The Close button on a GNOME desktop, with its underlined letter.
    QT_TRANSLATE_NOOP("QGnomeTheme", "&Close"),
    //: The Cancel button on a GNOME desktop, with its underlined letter.
    QT_TRANSLATE_NOOP("QGnomeTheme", "&Cancel"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&OK"),
};

} // namespace
