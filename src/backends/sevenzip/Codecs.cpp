/*
 * Builds a table of archive formats from what the plug-in offers and the names the host has
 * registered. The names sit in one process-wide list behind a mutex, while each CCodecs holds its
 * own table. Load reads every offered format through ReadFormat and then picks the wanted ones in
 * the order of the names, so names must be registered before Load() is called. The lookups work on
 * the loaded data alone.
 */
#include "backends/sevenzip/Codecs.h"

#include "backends/sevenzip/Com.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstring>

namespace z7 {

namespace {
// Created on first use, so it exists even for a caller that runs during static initialisation.
QMutex& RegistryMutex()
{
    static QMutex mutex;
    return mutex;
}

// Hold RegistryMutex while using the returned reference.
QStringList& RegistryNames()
{
    static QStringList names;
    return names;
}

// Name and class id are required, and without them the format is refused; `info` may then be half
// filled and must be dropped. The other properties are optional and leave their fields empty or 0.
Z7_FOREIGN_CALL bool ReadFormat(const CPlugin& plugin, std::uint32_t index, CArcInfo& info)
{
    CPropVariant name;
    if (plugin.GetHandlerProperty2(index, kHandlerName, name.Receive()) != S_OK)
        return false;
    info.name = name.ToQString();

    CPropVariant classId;
    if (plugin.GetHandlerProperty2(index, kHandlerClassID, classId.Receive()) != S_OK)
        return false;
    const QByteArray idBytes = classId.ToBytes();
    if (idBytes.size() != int(sizeof(GUID)))
        return false;
    std::memcpy(&info.classId, idBytes.constData(), sizeof(GUID));

    CPropVariant exts;
    if (plugin.GetHandlerProperty2(index, kHandlerExtension, exts.Receive()) == S_OK)
        info.exts = exts.ToQString().toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    CPropVariant addExts;
    QStringList added;
    if (plugin.GetHandlerProperty2(index, kHandlerAddExtension, addExts.Receive()) == S_OK)
        added = addExts.ToQString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Keeps addExts as long as exts, so one index serves both: "gz tgz" with "* .tar" gives an
    // empty entry and ".tar".
    for (int i = 0; i < info.exts.size(); ++i) {
        const QString a = i < added.size() ? added[i] : QString();
        info.addExts << (a == QLatin1String("*") ? QString() : a);
    }

    CPropVariant sig;
    if (plugin.GetHandlerProperty2(index, kHandlerSignature, sig.Receive()) == S_OK) {
        const QByteArray bytes = sig.ToBytes();
        if (!bytes.isEmpty())
            info.signatures << bytes;
    }
    CPropVariant multi;
    if (plugin.GetHandlerProperty2(index, kHandlerMultiSignature, multi.Receive()) == S_OK) {
        // A list of signatures, each preceded by its length byte.
        const QByteArray bytes = multi.ToBytes();
        int pos = 0;
        while (pos < bytes.size()) {
            // The bytes 02 50 4B 01 41 give the signatures "PK" and "A". A zero length, or one
            // running past the end, stops the parsing but keeps the signatures already found.
            const int len = static_cast<unsigned char>(bytes[pos++]);
            if (len == 0 || pos + len > bytes.size())
                break;
            info.signatures << bytes.mid(pos, len);
            pos += len;
        }
    }
    CPropVariant offset;
    std::uint64_t off = 0;
    if (plugin.GetHandlerProperty2(index, kHandlerSignatureOffset, offset.Receive()) == S_OK && offset.ToUInt64(off))
        info.signatureOffset = std::uint32_t(off);
    return true;
}
} // namespace

int CArcInfo::FindExtension(const QString& ext) const
{
    const QString lower = ext.toLower();
    // Works because ReadFormat stored the extensions in lower case.
    return exts.indexOf(lower);
}

bool CArcInfo::MatchesSignature(const QByteArray& head) const
{
    for (const QByteArray& sig : signatures) {
        // The sum is made in 64 bits so that a large offset cannot wrap. With offset 257 and a
        // 5-byte signature, `head` must hold at least 262 bytes.
        if (qint64(signatureOffset) + sig.size() <= head.size()
            && std::memcmp(head.constData() + signatureOffset, sig.constData(), size_t(sig.size())) == 0)
            return true;
    }
    return false;
}

void CCodecs::RegisterArc(const QString& name)
{
    // One lock spans the check and the append, so two threads cannot both add the same name.
    QMutexLocker lock(&RegistryMutex());
    if (!RegistryNames().contains(name))
        RegistryNames() << name;
}

QStringList CCodecs::RegisteredArcs()
{
    QMutexLocker lock(&RegistryMutex());
    return RegistryNames();
}

int CCodecs::Load()
{
    return Load(RegisteredArcs());
}

int CCodecs::Load(const QStringList& names)
{
    // Cleared first, so each failing return leaves an empty table and not the previous one.
    m_formats.clear();
    const CPlugin& plugin = CPlugin::Instance();
    if (!plugin.IsLoaded())
        return -1;
    std::uint32_t count = 0;
    if (plugin.GetNumberOfFormats(&count) != S_OK)
        return -1;
    QList<CArcInfo> offered;
    for (std::uint32_t i = 0; i < count; ++i) {
        CArcInfo info;
        // An unreadable format is passed over here; it fails the load only if its name is wanted
        // below.
        if (ReadFormat(plugin, i, info))
            offered << info;
    }
    for (const QString& name : names) {
        bool found = false;
        for (const CArcInfo& info : offered) {
            if (info.name == name) {
                m_formats << info;
                found = true;
                break;
            }
        }
        if (!found) {
            // All or nothing: one missing name discards the formats already matched.
            m_formats.clear();
            return -1;
        }
    }
    return 0;
}

// The name is compared with regard to case, and the index holds only until the next Load.
int CCodecs::FindFormat(const QString& name) const
{
    for (int i = 0; i < m_formats.size(); ++i)
        if (m_formats[i].name == name)
            return i;
    return -1;
}

} // namespace z7
