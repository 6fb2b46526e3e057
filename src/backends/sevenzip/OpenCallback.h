#pragma once
// The open side of the binding.
//
// z7::IOpenCallbackUI is what opening an archive asks of the host's reader:
// cancel checks, progress and the password of an archive with encrypted
// headers. z7::COpenCallback is the object handed to the plug-in's Open: it
// forwards those requests and, as the volume callback, names the volume being
// opened and opens sibling volumes of a split set beside it.
//
// Contract: the plug-in calls COpenCallback on the thread that runs the open.
// Every method returns a result and never throws: an exception from the
// reader or the file layer is kept in the exception slot and the plug-in gets
// E_ABORT.
#include "backends/sevenzip/Com.h"
#include "backends/sevenzip/SplicedInStream.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QVector>
#include <QStringList>

#include <memory>

namespace z7 {

// A numbered part of a set, and where its bytes lie in the stream the
// set's parts join to: [begin, end).
struct CPartSpan
{
    QString name;
    qint64 begin = 0;
    qint64 end = 0;
};

class IOpenCallbackUI
{
public:
    virtual ~IOpenCallbackUI() = default;
    virtual HRESULT Open_CheckBreak() = 0;
    virtual HRESULT Open_SetTotal(const std::uint64_t* files, const std::uint64_t* bytes) = 0;
    virtual HRESULT Open_SetCompleted(const std::uint64_t* files, const std::uint64_t* bytes) = 0;
    // S_OK with a non-empty password, or the failure to give the plug-in.
    virtual HRESULT Open_CryptoGetTextPassword(QString& password) = 0;
};

class COpenCallback final
    : public CUnknownImpl<IArchiveOpenCallback, IArchiveOpenVolumeCallback, ICryptoGetTextPassword>
{
public:
    // `folder` holds the archive's volumes; `ui` may be null (no password,
    // no progress) and must outlive every open that uses this object.
    COpenCallback(IOpenCallbackUI* ui, const QString& folder, std::shared_ptr<CExceptionSlot> slot);

    // The name that the volume callback reports as the one being opened: the
    // archive's file name, or the name of an archive found inside another.
    void SetSubArchiveName(const QString& name) { m_name = name; }
    // Sibling volumes (by file name) handed out as the stream these pieces
    // make of them: parts that we mended, or stand-ins for parts that are
    // missing (given, and not counted as missing).
    void SetVolumePieces(const QHash<QString, QVector<CStreamPiece>>& pieces) { m_volumePieces = pieces; }

    // The sibling volumes that GetStream handed out, and the names it was
    // asked for and found no file of, since the last ForgetVolumes: what
    // one handler's Open joined of a set, and what it missed.
    int VolumesGiven() const { return m_volumesGiven; }
    const QStringList& VolumesMissing() const { return m_volumesMissing; }
    // The parts of the numbered set handed out whose length is not the
    // set's: bytes were put in or taken out somewhere in them. The set's
    // length is the one most parts before the last have (on a tie every
    // part before the last is one of these); a part before the last of
    // another length is one, and so is a last part longer than that (of a
    // set of two, with the first). Each part is given whole all the same:
    // its bytes still belong to the stream, in their order.
    QVector<CPartSpan> VolumesOddLength() const;
    void ForgetVolumes()
    {
        m_volumesGiven = 0;
        m_volumesMissing.clear();
        m_partLengths.clear();
    }

    HRESULT QueryInterface(const GUID& iid, void** out) override;
    // IArchiveOpenCallback
    HRESULT SetTotal(const std::uint64_t* files, const std::uint64_t* bytes) override;
    HRESULT SetCompleted(const std::uint64_t* files, const std::uint64_t* bytes) override;
    // IArchiveOpenVolumeCallback
    HRESULT GetProperty(PROPID propId, PROPVARIANT* value) override;
    HRESULT GetStream(const wchar_t* name, IInStream** stream) override;
    // ICryptoGetTextPassword
    HRESULT CryptoGetTextPassword(BSTR* password) override;

private:
    ~COpenCallback() override = default;

    IOpenCallbackUI* m_ui;
    QString m_folder;
    QString m_name;
    int m_volumesGiven = 0;
    QStringList m_volumesMissing;
    // The numbered parts handed out, the set's first part first, each with
    // its length, as long as they follow one another.
    QVector<QPair<QString, qint64>> m_partLengths;
    QHash<QString, QVector<CStreamPiece>> m_volumePieces;
    std::shared_ptr<CExceptionSlot> m_slot;
};

} // namespace z7
