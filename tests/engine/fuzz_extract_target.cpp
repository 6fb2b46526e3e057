// Fuzz target: the extraction target rule over arbitrary in-archive names
// and existing trees with links. The input is text: lines up to the first
// empty line build a tree below a scratch root that holds the destination
// "dest" and its neighbour "out" ("d PATH" a folder, "f PATH" a file,
// "l PATH TARGET" a symbolic link with any target text); every later line is
// an in-archive name ("\0" in it stands for a NUL character).
// Oracles: a name the rule accepts gives a target below the destination,
// whose existing part never resolves outside it (no link on the way leads
// out or dangles); the rule gives the same answer with and without the
// folder cache of an extraction scope.
#include <cstddef>
#include <cstdint>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/ExtractTarget.h"
#include "fuzzkit/FuzzKit.h"

namespace {

constexpr int kMaxNames = 64;

// The existing part of `target` (below `dest`) stays inside `dest`: every
// existing component, resolved, is `dest` or below it; a dangling link on
// the way fails.
bool StaysInside(const QString& dest, const QString& target)
{
    const QString realDest = QFileInfo(dest).canonicalFilePath();
    const QString rel = target.mid(dest.size() + 1);
    QString at = dest;
    for (const QString& part : rel.split('/'))
    {
        at += "/" + part;
        struct stat st;
        if (lstat(at.toLocal8Bit().constData(), &st) != 0)
            return true; // the rest will be made fresh
        const QString real = QFileInfo(at).canonicalFilePath();
        if (real.isEmpty())
            return false; // a dangling link
        if (realDest.isEmpty() || (real != realDest && !real.startsWith(realDest + "/")))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t len)
{
    FuzzKit::Init();
    QString dest;
    const QStringList names = FuzzKit::TreeInput("target", reinterpret_cast<const char*>(bytes), len, dest);

    // First without the folder cache, then all names again under one scope.
    QStringList clean;
    for (QString name : names.mid(0, kMaxNames))
        clean << name.replace(QLatin1String("\\0"), QString(QChar(0)));
    QList<int> codes;
    QStringList targets;
    for (const QString& name : clean)
    {
        QString target;
        codes << MakeExtractTarget(dest, name, target);
        targets << target;
    }
    {
        CExtractTargetScope scope;
        for (int i = 0; i < clean.size(); ++i)
        {
            QString target;
            if (MakeExtractTarget(dest, clean.at(i), target) != codes.at(i) || target != targets.at(i))
                FuzzKit::Fail("the folder cache changed the rule's answer");
        }
    }
    for (int i = 0; i < clean.size(); ++i)
    {
        const QString& target = targets.at(i);
        if (codes.at(i) != 0)
        {
            if (codes.at(i) != Rc::kCannotCreateFile || !target.isEmpty())
                FuzzKit::Fail("a refusal with a target or an unknown code");
            continue;
        }
        if (!target.startsWith(dest + "/") || target.contains(QChar(0)))
            FuzzKit::Fail("an accepted name outside the destination");
        for (const QString& part : target.mid(dest.size() + 1).split('/'))
            if (part.isEmpty() || part == "." || part == "..")
                FuzzKit::Fail("an accepted target with an empty, \".\" or \"..\" component");
        if (!StaysInside(dest, target))
            FuzzKit::Fail("an accepted name resolves outside the destination");
    }
    return 0;
}
