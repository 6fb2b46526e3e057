#pragma once
// COpenCallbackZq: what the 7-Zip reader answers while the plug-in opens an
// archive: the password of an archive with encrypted headers, asked through
// the reader's password question (nothing is asked in probe mode). Opening
// reports no progress and is neither paused nor cancelled here.
//
// Contract: lives on the reader's stack for one open and is called on the
// opening thread. The password question may block that thread until the
// main thread answers; its exceptions pass to the caller of the open. The
// reader reads the flags afterwards to choose between -6 and -9.
#include "backends/sevenzip/OpenCallback.h"

#include <QString>

class IUnarc;

class COpenCallbackZq : public z7::IOpenCallbackUI
{
public:
    // Starts with the password the reader's emitter holds, if any.
    explicit COpenCallbackZq(IUnarc* reader);

    z7::HRESULT Open_CheckBreak() override;
    z7::HRESULT Open_SetTotal(const std::uint64_t* files, const std::uint64_t* bytes) override;
    z7::HRESULT Open_SetCompleted(const std::uint64_t* files, const std::uint64_t* bytes) override;
    // Asks when no password is at hand; E_OUTOFMEMORY when none is given.
    z7::HRESULT Open_CryptoGetTextPassword(QString& password) override;

    // The password when one is defined; always S_OK.
    z7::HRESULT Open_GetPasswordIfAny(QString& password) const;
    bool Open_WasPasswordAsked() const { return m_passwordAsked; }
    bool Open_WasPasswordDefined() const { return m_passwordDefined; }
    void Open_ClearPasswordWasAskedFlag() { m_passwordAsked = false; }

private:
    IUnarc* m_reader;
    bool m_passwordDefined;
    bool m_passwordAsked = false;
    QString m_password;
};
