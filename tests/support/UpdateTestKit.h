#ifndef ZQ_CONSOLE
#pragma once
// What the tests of the update service share: a key pair of their own with
// signed offers, and a private world for the service (settings, runtime and
// cache folders, the running version 1.5.86.4890, a clock, the endpoint of a
// loopback server, a recording spawner and scripted dialog answers).
//
// Main thread of a graphical test program. IsolateUpdateSettings() runs
// before main (namespace-scope initialiser), before the first settings
// object exists. An UpdateWorld puts the service's hooks in place for its
// life and clears every update key of the store when made.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

#include "web/UpdateInfo.h"

class QDialog;

// Isolated user scope, a system scope of its own (SystemScopeFolder) and no
// proxy; returns true.
bool IsolateUpdateSettings();
QString SystemScopeFolder();
// Writes a system-scope value of organisation "Zq", application "ZqManager";
// an invalid value removes the key.
void SetSystemValue(const QString& key, const QVariant& value);

class UpdateKeyPair
{
public:
    UpdateKeyPair();
    QByteArray publicKey() const { return m_public; }
    QByteArray Sign(const QByteArray& message) const;

private:
    QByteArray m_secret;
    QByteArray m_public;
};

// "version=V\nsize=S\nsha256=H\nname=N\n" and its "sig=" line.
QByteArray SignedManifest(const UpdateKeyPair& key, const QString& version, qint64 size, const QString& sha256,
                          const QString& name);
QString Sha256Hex(const QByteArray& data);

class UpdateWorld
{
public:
    UpdateWorld();
    ~UpdateWorld();
    UpdateWorld(const UpdateWorld&) = delete;
    UpdateWorld& operator=(const UpdateWorld&) = delete;

    // Empty: no endpoint.
    void SetEndpoint(const QString& host);
    void SetAgreed(bool agreed);
    void SetAutoUpdate(bool enabled);
    // Writes a record as the download process would leave it.
    void StoreRecord(const QString& version, int state, const QString& path, const QByteArray& content,
                     const QString& url = QStringLiteral("http://127.0.0.1:9/getone.jsp"));
    QVariant Stored(const QString& key) const;

    QTemporaryDir dir;
    UpdateKeyPair key;
    qint64 now = 1700000000000;
    // "PATH [ARGS]" of every spawn.
    QStringList spawned;
    int spawnResult = 0;
    // Object names of the dialogs run, in order, and the scripted answer.
    QStringList dialogs;
    std::function<int(QDialog&)> answer;
};
#endif
