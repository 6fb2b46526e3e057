#pragma once
// z7::CCodecs: the table of archive formats that the host lets the plug-in
// open. Start-up registers the enabled formats by name (RegisterArc, called
// by Init7Z); Load looks each of them up in the plug-in and records its class
// id, extensions and signatures, in registration order. Formats the plug-in
// offers but nobody registered (its Rar, PE, Compound and many more) are
// never tried.
//
// Contract: RegisterArc and RegisteredArcs may be called from any thread
// (they share one lock). Load runs on the calling thread, does not block and
// returns 0, or -1 when the plug-in is missing or lacks a registered format.
// A loaded CCodecs is read-only and may be shared between threads.
#include "backends/sevenzip/Abi.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace z7 {

struct CArcInfo
{
    QString name;
    GUID classId{};
    // Lower-case extensions without the dot; addExts[i] is the extension
    // that an item unpacked from a file with exts[i] gets ("tgz" -> ".tar"),
    // empty for none.
    QStringList exts;
    QStringList addExts;
    // Byte strings expected at signatureOffset; empty when the format has
    // none.
    QList<QByteArray> signatures;
    std::uint32_t signatureOffset = 0;

    // Index into exts of `ext` (compared without regard to case); -1 if none.
    int FindExtension(const QString& ext) const;
    // True when one of the signatures is found at its offset in `head`.
    bool MatchesSignature(const QByteArray& head) const;
};

class CCodecs
{
public:
    // Adds a format by the plug-in's name ("7z", "zip", "gzip", ...); a name
    // already registered is not added twice.
    static void RegisterArc(const QString& name);
    static QStringList RegisteredArcs();

    // Builds the table from the registered names.
    int Load();
    // Builds the table from the given names (in that order).
    int Load(const QStringList& names);

    const QList<CArcInfo>& Formats() const { return m_formats; }
    int FindFormat(const QString& name) const;

private:
    QList<CArcInfo> m_formats;
};

} // namespace z7
