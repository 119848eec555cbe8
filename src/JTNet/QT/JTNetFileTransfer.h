// One file travelling as a series of net messages, on the sending or the
// receiving side. The first message carries a header (u16 header size H,
// u16 message count N, u32 file size, the NUL-terminated file name) and the
// first part of the file; every later message up to 40000 bytes of data;
// an empty message cancels. Not thread safe: its owner guards it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QString>
#include <QtGlobal>
#include <memory>

class cJTNetMessage;
class QDir;
class QFile;


class cJTNetFileTransfer
{
public:
    static constexpr int MAX_MESSAGE_LENGTH = 40000;
    static constexpr int FIXED_HEADER_LENGTH = 8;

    // A sending transfer of the file at `path`; null, with a trace, when it
    // cannot be opened or is too big for 65535 messages.
    static std::unique_ptr<cJTNetFileTransfer> Construct(const QString &path);
    // A receiving transfer; the file is named by the first message.
    static std::unique_ptr<cJTNetFileTransfer> Construct();

    cJTNetFileTransfer();
    explicit cJTNetFileTransfer(std::unique_ptr<QFile> file);
    ~cJTNetFileTransfer();
    cJTNetFileTransfer(const cJTNetFileTransfer &) = delete;
    cJTNetFileTransfer &operator=(const cJTNetFileTransfer &) = delete;

    // Fills the next message (length and payload; the caller addresses it).
    // False when already finished or the file cannot be read.
    bool PackMessage(cJTNetMessage &message);

    // Takes the next message into `folder`; the stored name is `prefix` and
    // the received name reduced to its last path component. True when taken
    // (the transfer goes on or just completed); false when refused, a cancel,
    // or the last message leaves the file shorter than its header said. The
    // file is written to a new temporary file in the folder and renamed over
    // the target only when complete, so a refused, cancelled or short
    // transfer leaves nothing, and a link in the folder is replaced, never
    // written through.
    bool UnpackMessage(const cJTNetMessage &message, const QDir &folder, const QString &prefix,
                       QString *nameOut = nullptr);

    // Drops a partly received file (the transfer ends).
    void Discard();

    float Progress() const;
    bool IsFinished() const { return mFinished; }
    UWORD GetMessagesDone() const { return mMessagesDone; }
    UWORD GetMessageCount() const { return mMessageCount; }

private:
    bool UnpackHeader(const cJTNetMessage &message, const QDir &folder, const QString &prefix, QString *nameOut);
    bool WriteData(const char *data, qint64 length);
    void Finish();
    // Receiving: the temporary file becomes the target; false (traced, the
    // temporary file removed) when it cannot.
    bool Commit();

    bool mHeaderDone = false;
    std::unique_ptr<QFile> mFile;
    QString mTargetPath; // receiving: where the complete file goes
    UWORD mMessagesDone = 0;
    UWORD mMessageCount = 0;
    ULONG mBytesLeft = 0;
    bool mFinished = false;
    bool mReceiving = false;
};
