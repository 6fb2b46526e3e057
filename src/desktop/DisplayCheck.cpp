#include "desktop/DisplayCheck.h"

#include <QByteArray>
#include <QList>

#include <X11/Xlib.h>

namespace
{
// The toolkit's own option names take one or two dashes.
QByteArray OptionName(const char* arg)
{
    QByteArray name(arg);
    if (name.startsWith("--"))
        name.remove(0, 1);
    return name;
}

// Whether every platform of a "-platform" value ("xcb", "xcb:option",
// "wayland;xcb") is X: the toolkit tries them in turn, and only a run on X
// alone ends at an unreachable X server.
bool OnlyX(const QByteArray& platforms)
{
    for (const QByteArray& platform : platforms.split(';')) {
        if (platform.split(':').first().trimmed() != "xcb")
            return false;
    }
    return true;
}
} // namespace

bool XDisplayReachable(int argc, const char* const* argv, QString& display)
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    QByteArray name = qgetenv("DISPLAY");
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray option = OptionName(argv[i]);
        if (option == "-platform")
            platform = argv[++i];
        else if (option == "-display")
            name = argv[++i];
    }
    // Without a choice the toolkit runs on X.
    if (!platform.isEmpty() && !OnlyX(platform))
        return true;
    display = QString::fromLocal8Bit(name);
    if (name.isEmpty())
        return false;
    Display* connection = XOpenDisplay(name.constData());
    if (!connection)
        return false;
    XCloseDisplay(connection);
    return true;
}
