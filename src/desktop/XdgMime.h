#ifndef ZQ_CONSOLE
#pragma once
// CXdgMime: the desktop's default application for each archive kind, through
// the freedesktop "xdg-mime" tool. A kind is a short lower-case name ("zip",
// matched exactly); the table names its MIME types in the order they are set.
//
// Contract: any thread, but every operation blocks it while the tools run
// (up to 30 s for the start, the output and the end of each run). The tools
// always get an argument list, never a shell line. Failures are not
// reported: a tool that does not start makes a query read false and stops
// setting the remaining MIME types of a kind.
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class CXdgMime
{
public:
    CXdgMime();

    // Whether the file manager the context-menu integration targets can run.
    static bool isNautilusInstalled();

    // associate true: "zq.desktop" becomes the default of every MIME type of
    // the kind; false: the types go back to the desktop's archive tool.
    void setAssociationWithApp(const char* kind, bool associate);
    // True when "zq.desktop" is the default of the kind's first MIME type.
    bool getAssociationWithApp(const char* kind);
    // The same for several kinds, in their order; the queries run side by
    // side, so the wait is that of the slowest one, not of all together.
    QVector<bool> getAssociationsWithApp(const QList<const char*>& kinds);

    // The kind's MIME types in table order; empty for an unknown kind.
    QStringList mimeTypes(const char* kind) const;

    static constexpr int kTimeoutMs = 30000;

private:
    QMap<QString, QString> m_types;
};
#endif
