// The MIDI network security page's net object: receives the connected
// rack's security status and the results of a credentials upload on the
// dispatch thread and hands them to the page through its signals (connect
// them queued), and tells the rack to get ready for a new upload.
//
// Defined here in full: the page's source compiles it (and includes its
// moc output), and so can a harness that has no widgets.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MIDISecuritySetupProtocol.h"

#include <QObject>
#include <QString>

class cMIDISecuritySetupFormNetObject : public QObject, public cNetObject
{
    Q_OBJECT
public:
    // Under the dispatch lock; `name` is the page's prefixed object name.
    explicit cMIDISecuritySetupFormNetObject(const char *name, QObject *parent = nullptr);
    ~cMIDISecuritySetupFormNetObject() override;

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;
    // Any thread: sends the empty "prepare for upload" change under the
    // dispatch lock.
    void PrepareForUpload();

signals:
    void SSLStatusSignal(UBYTE level, bool installed, bool uploaded, QString installedText1,
                         QString installedText2, QString uploadedText1, QString uploadedText2);
    void SSLUploadCompleteSignal();
    void SSLUploadFailedSignal(bool invalid);

private:
    void ParseStatusMessage(const cJTNetMessage &message);
};

inline cMIDISecuritySetupFormNetObject::cMIDISecuritySetupFormNetObject(const char *name, QObject *parent)
    : QObject(parent), cNetObject(name, MIDISecuritySetupProtocol::NUMBER_OF_PARAMETERS, false, false)
{
}

inline cMIDISecuritySetupFormNetObject::~cMIDISecuritySetupFormNetObject() = default;

inline void cMIDISecuritySetupFormNetObject::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case MIDISecuritySetupProtocol::P_SECURITY_STATUS:
        ParseStatusMessage(message);
        break;
    case MIDISecuritySetupProtocol::P_UPLOAD_COMPLETE:
        emit SSLUploadCompleteSignal();
        break;
    case MIDISecuritySetupProtocol::P_UPLOAD_FAILED:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("MIDI TCP security: upload failure without its byte");
            break;
        }
        emit SSLUploadFailedSignal(message.GetDataBufferUBYTE(0) != 0);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

inline void cMIDISecuritySetupFormNetObject::ParseStatusMessage(const cJTNetMessage &message)
{
    // The texts are read only within the payload: a text without its NUL
    // ends where the payload ends, and texts past the end are empty.
    const int length = message.GetLength();
    if (length < MIDISecuritySetupProtocol::STATUS_HEAD_LENGTH)
    {
        ERR_TRACE("MIDI TCP security: status of %d bytes ignored", length);
        return;
    }
    const UBYTE *data = message.GetDataBuffer();
    QString texts[MIDISecuritySetupProtocol::STATUS_TEXT_COUNT];
    int offset = MIDISecuritySetupProtocol::STATUS_HEAD_LENGTH;
    for (QString &text : texts)
    {
        if (offset >= length)
            break;
        int end = offset;
        while (end < length && data[end] != 0)
            ++end;
        text = QString::fromUtf8(reinterpret_cast<const char *>(data + offset), end - offset);
        offset = end + 1;
    }
    emit SSLStatusSignal(data[0], data[1] != 0, data[2] != 0, texts[0], texts[1], texts[2], texts[3]);
}

inline void cMIDISecuritySetupFormNetObject::PrepareForUpload()
{
    cJTNetMessage prepare(1);
    prepare.SetLength(0);
    cSyscallPollLocker lock;
    Publish(MIDISecuritySetupProtocol::P_PREPARE_FOR_UPLOAD, prepare);
}
