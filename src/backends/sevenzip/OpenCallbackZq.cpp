/*
 * Answers password requests from a copy of the emitter's password, putting the reader's question
 * only while none is defined, and lets the progress calls succeed without using their counts.
 */
#include "backends/sevenzip/OpenCallbackZq.h"

#include "engine/Unarc.h"
#include "operations/ProgressEmiter.h"

COpenCallbackZq::COpenCallbackZq(IUnarc* reader)
    : m_reader(reader)
    , m_passwordDefined(!reader->m_Emiter->m_password.isEmpty())
    , m_password(reader->m_Emiter->m_password)
{
}

z7::HRESULT COpenCallbackZq::Open_CheckBreak()
{
    return z7::S_OK;
}

z7::HRESULT COpenCallbackZq::Open_SetTotal(const std::uint64_t*, const std::uint64_t*)
{
    return Open_CheckBreak();
}

z7::HRESULT COpenCallbackZq::Open_SetCompleted(const std::uint64_t*, const std::uint64_t*)
{
    return Open_CheckBreak();
}

z7::HRESULT COpenCallbackZq::Open_CryptoGetTextPassword(QString& password)
{
    m_passwordAsked = true;
    // Once a password is defined, a repeated request gets the same text again with no new
    // question.
    if (!m_passwordDefined && m_reader->AskPassword(false)) {
        m_passwordDefined = true;
        m_password = m_reader->m_Emiter->m_password;
    }
    password = m_password;
    // An empty text counts as failure even when the question was answered with true.
    return password.isEmpty() ? z7::E_OUTOFMEMORY : z7::S_OK;
}

z7::HRESULT COpenCallbackZq::Open_GetPasswordIfAny(QString& password) const
{
    if (m_passwordDefined)
        password = m_password;
    return z7::S_OK;
}
