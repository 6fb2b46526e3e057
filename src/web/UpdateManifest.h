#pragma once
// The signed answer of the update check: which file is the newest version
// for this installation, how large it is and its SHA-256. The answer is the
// lines "version=", "size=", "sha256=", "name=" in this order, then "sig="
// with the Base64 Ed25519 signature of every byte before that line. Only an
// answer signed with the program's public key counts: anything a network
// can alter in it would otherwise decide what the program downloads.
//
// Contract: pure functions, any thread; nothing throws. A public key is 32
// raw bytes; the compiled-in one comes from the build (empty when the build
// names none, and then no answer is ever accepted).
#include <QByteArray>
#include <QString>

#include "web/UpdateInfo.h"

struct SUpdateManifest
{
    Version version;
    qint64 size = 0;
    QString sha256;  // lower-case hex
    QString name;    // a plain file name
};

// Fills `manifest` and returns true only when `body` has exactly the five
// lines (each ended by "\n"), every value is well formed (version fields
// that are all 0, a size of 0 or one that is not decimal, a hash that is not
// 64 lower-case hex digits or a name with "/" fail) and the signature is
// that of `publicKey` over the bytes before "sig=".
bool ReadSignedManifest(const QByteArray& body, const QByteArray& publicKey, SUpdateManifest& manifest);

// True for a name that stays inside the folder it is put in: not empty, not
// "." or "..", without "/" or NUL.
bool IsPlainFileName(const QString& name);

// The public key compiled into the program; empty when none was given.
QByteArray CompiledUpdatePublicKey();
