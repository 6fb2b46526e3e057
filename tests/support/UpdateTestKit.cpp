/*
 * Gives update tests surroundings of their own: settings scopes below an isolated folder, a fresh
 * Ed25519 key that signs manifests, and service hooks that record a request instead of carrying it
 * out. IsolateUpdateSettings() has to come first, because the UpdateWorld constructor removes keys
 * through those same settings scopes. The constructor then fills the shared UpdateServices()
 * object with lambdas that point back at the world, and the destructor puts the defaults back.
 * Since that object is shared, two worlds alive at once would replace each other's hooks.
 */
#ifndef ZQ_CONSOLE
#include "support/UpdateTestKit.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <crypto++/osrng.h>
#include <crypto++/xed25519.h>

#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "support/IsolatedSettings.h"
#include "support/TestFiles.h"
#include "web/UpdateServices.h"

bool IsolateUpdateSettings()
{
    IsolateSettings();
    // setPath() does not reach QSettings objects that already exist, hence the call this early;
    // without it SetSystemValue() would aim at the machine's own system settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, SystemScopeFolder());
    // Both spellings go, as libraries differ in which one they read, and a leftover proxy could
    // divert requests meant for a loopback server.
    for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
    return true;
}

QString SystemScopeFolder()
{
    return IsolatedConfigHome().filePath(QStringLiteral("system"));
}

void SetSystemValue(const QString& key, const QVariant& value)
{
    // Settings objects of one file share their contents within a process,
    // so the store sees the change at once.
    QSettings system(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Zq"),
                     QStringLiteral("ZqManager"));
    if (value.isValid())
        system.setValue(key, value);
    else
        system.remove(key);
    system.sync();
}

UpdateKeyPair::UpdateKeyPair()
{
    CryptoPP::AutoSeededRandomPool rng;
    CryptoPP::ed25519Signer signer(rng);
    // The cast reaches the raw 32-byte keys behind the signer's general key interface. They are
    // copied out because the signer ends with this constructor.
    const auto& secret = static_cast<const CryptoPP::ed25519PrivateKey&>(signer.GetPrivateKey());
    m_secret = QByteArray(reinterpret_cast<const char*>(secret.GetPrivateKeyBytePtr()),
                          int(CryptoPP::ed25519PrivateKey::SECRET_KEYLENGTH));
    m_public = QByteArray(reinterpret_cast<const char*>(secret.GetPublicKeyBytePtr()),
                          int(CryptoPP::ed25519PrivateKey::PUBLIC_KEYLENGTH));
}

QByteArray UpdateKeyPair::Sign(const QByteArray& message) const
{
    CryptoPP::AutoSeededRandomPool rng;
    // The public key comes first, then the secret one. Both are plain byte pointers, so swapped
    // arguments would still compile.
    CryptoPP::ed25519Signer signer(reinterpret_cast<const CryptoPP::byte*>(m_public.constData()),
                                   reinterpret_cast<const CryptoPP::byte*>(m_secret.constData()));
    QByteArray signature(int(signer.MaxSignatureLength()), '\0');
    const size_t n = signer.SignMessage(rng, reinterpret_cast<const CryptoPP::byte*>(message.constData()),
                                        size_t(message.size()), reinterpret_cast<CryptoPP::byte*>(signature.data()));
    signature.resize(int(n));
    return signature;
}

QByteArray SignedManifest(const UpdateKeyPair& key, const QString& version, qint64 size, const QString& sha256,
                          const QString& name)
{
    // The signature covers exactly these bytes, the last newline included; the "sig=" line is
    // added afterwards and lies outside it. A changed field order or line end changes what is
    // signed.
    const QByteArray body = "version=" + version.toUtf8() + "\nsize=" + QByteArray::number(size) +
                            "\nsha256=" + sha256.toUtf8() + "\nname=" + name.toUtf8() + "\n";
    return body + "sig=" + key.Sign(body).toBase64() + "\n";
}

QString Sha256Hex(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

UpdateWorld::UpdateWorld()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("1.5.86.4890"));
    QDir().mkpath(dir.filePath(QStringLiteral("run")));
    QFile::setPermissions(dir.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath(QStringLiteral("run"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("cache"))));

    CZqArcSettings& store = CZqArcSettings::instance();
    {
        // Settings objects of one file share their contents within a
        // process: removing the keys here removes them from the store.
        QSettings user(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zq"),
                       QStringLiteral("ZqManager"));
        for (const char* group : {"UpdateInfo", "UpdateCheck", "UpdateInstall"})
            user.remove(QLatin1String(group));
        for (const char* key : {Const::UID, Const::ChannelID})
            user.remove(QLatin1String(key));
        user.sync();
    }
    // An invalid value removes the key, so a system value set by an earlier test does not show
    // through once the user's own is gone.
    for (const char* key : {Const::UID, Const::ChannelID})
        SetSystemValue(QLatin1String(key), QVariant());
    store.Sync();
    SetEndpoint(QString());
    SetAgreed(false);
    SetAutoUpdate(true);

    SUpdateServices& services = UpdateServices();
    // Starting from the defaults drops whatever an earlier test changed in the shared object; the
    // overrides below then apply to a known state.
    services = SUpdateServices();
    // Reads the member at each call, so a test moves time by assigning `now`.
    services.clock = [this] { return now; };
    services.keyGiven = true;
    services.publicKey = key.publicKey();
    services.downloadFolder = dir.filePath(QStringLiteral("updates"));
    QDir().mkpath(services.downloadFolder);
    services.retryDelay = 10;
    services.restartDelay = 20;
    // Starts no process: "/a/b" with arguments "-x" is recorded as "/a/b -x", and the caller gets
    // whatever `spawnResult` holds at that moment.
    services.spawn = [this](const QString& path, const QString& arguments) {
        spawned << (arguments.isEmpty() ? path : path + QLatin1Char(' ') + arguments);
        return spawnResult;
    };
    // The name is recorded before the answer runs. Without a scripted answer the result is 0,
    // which is QDialog::Rejected.
    services.runDialog = [this](QDialog& dialog) {
        dialogs << dialog.objectName();
        return answer ? answer(dialog) : 0;
    };
}

UpdateWorld::~UpdateWorld()
{
    // The hooks hold a pointer to this world, so they are replaced here, while its members still
    // exist.
    UpdateServices() = SUpdateServices();
    SetEndpoint(QString());
}

void UpdateWorld::SetEndpoint(const QString& host)
{
    CZqArcSettings& store = CZqArcSettings::instance();
    store.SetUserValue(QLatin1String(Const::MakerEndpointHost), host);
    store.Sync();
}

void UpdateWorld::SetAgreed(bool agreed)
{
    CZqArcSettings::instance().SetUserValue(QLatin1String(Const::SendStats), agreed);
}

void UpdateWorld::SetAutoUpdate(bool enabled)
{
    CZqArcSettings::instance().SetUserValue(QLatin1String(Const::AutoUpdateEnabled), enabled);
}

void UpdateWorld::StoreRecord(const QString& version, int state, const QString& path, const QByteArray& content,
                              const QString& url)
{
    SUpdateInfo info;
    // Loading first lets fields that are not assigned below keep what was stored. `content` serves
    // for the size and hash alone: it is not written to `path`, so a test that needs the file
    // makes it itself.
    info.load();
    SUpdateInfo::Str2Ver(info.version, version);
    info.url = url;
    info.filePath = path;
    info.size = content.size();
    info.sha256 = Sha256Hex(content);
    info.name = QStringLiteral("zq-%1.bin").arg(version);
    info.state = state;
    info.save();
}

QVariant UpdateWorld::Stored(const QString& key) const
{
    return CZqArcSettings::instance().GetUserValue(key);
}
#endif
