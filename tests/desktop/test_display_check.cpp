// Whether the graphical program's X display can be reached, asked before the
// toolkit starts (which aborts where it cannot be): the platform and display
// are taken from the environment and the toolkit's own options, a program on
// another platform is not held back, and a display nobody serves is found
// out. The display that can be reached is the one the start tests of the
// program run under.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <cstdlib>
#include <vector>

#include "desktop/DisplayCheck.h"

namespace
{
// A display number no X server serves here: no socket and no lock of it.
QByteArray DeadDisplay()
{
    for (int n = 977; n < 1077; ++n) {
        const QString number = QString::number(n);
        if (!QFileInfo::exists("/tmp/.X11-unix/X" + number) && !QFileInfo::exists("/tmp/.X" + number + "-lock"))
            return ":" + number.toLatin1();
    }
    return QByteArray();
}

// Sets or (for a null value) removes a variable for its lifetime.
class ScopedVariable
{
public:
    ScopedVariable(const char* name, const QByteArray& value) : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    QByteArray m_old;
    bool m_had;
};
} // namespace

TEST(DisplayCheck, AnUnreachableXDisplayIsFoundAndOtherPlatformsAreNotHeldBack)
{
    const QByteArray dead = DeadDisplay();
    ASSERT_FALSE(dead.isEmpty());
    const struct
    {
        const char* what;
        QByteArray platform; // QT_QPA_PLATFORM; null: unset
        QByteArray display;  // DISPLAY; null: unset
        std::vector<QByteArray> args;
        bool reachable;
        QByteArray named; // the display named when not reachable
    } rows[] = {
        {"no platform chosen: X", QByteArray(), dead, {}, false, dead},
        {"X chosen", "xcb", dead, {}, false, dead},
        {"X with an option", "xcb:nodesktop", dead, {}, false, dead},
        {"no display at all", QByteArray(), QByteArray(), {}, false, ""},
        {"an empty display", "xcb", "", {}, false, ""},
        {"the display option", QByteArray(), ":0.0", {"-display", dead}, false, dead},
        {"the display option with two dashes", QByteArray(), ":0.0", {"--display", dead}, false, dead},
        {"another platform", "offscreen", dead, {}, true, ""},
        {"another platform tried first", "wayland;xcb", dead, {}, true, ""},
        {"the platform option", "xcb", dead, {"-platform", "offscreen"}, true, ""},
        {"the platform option as the last argument", "offscreen", dead, {"-platform"}, true, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const ScopedVariable platform("QT_QPA_PLATFORM", row.platform);
        const ScopedVariable display("DISPLAY", row.display);
        std::vector<const char*> argv{"ZqManager"};
        for (const QByteArray& arg : row.args)
            argv.push_back(arg.constData());
        QString named = "untouched";
        EXPECT_EQ(row.reachable, XDisplayReachable(int(argv.size()), argv.data(), named));
        if (!row.reachable) {
            EXPECT_EQ(QString::fromLatin1(row.named), named);
        }
    }
}
