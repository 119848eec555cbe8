/*
 * Cuts a file into messages on the sending side and rebuilds it on the receiving side. The first
 * message holds a header (its length, the message count, the file size and the name) followed by
 * the first data; later messages are bare data without a sequence number, so they must be packed
 * and unpacked strictly in order. Both sides follow the transfer with mBytesLeft and
 * mMessagesDone. Received data collects in a temporary file, which Commit renames to its final
 * name and Discard deletes.
 */
#include "JTNet/QT/JTNetFileTransfer.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryFile>
#include <cstdio>
#include <cstring>

namespace
{
// Number of messages for a file of `size` bytes behind a header of `header` bytes.
quint64 MessagesFor(quint64 size, quint64 header)
{
    // Rounds up: a total of exactly MAX_MESSAGE_LENGTH gives 1, one byte more gives 2. An empty
    // file still needs 1, for its header.
    return (size + header + cJTNetFileTransfer::MAX_MESSAGE_LENGTH - 1) / cJTNetFileTransfer::MAX_MESSAGE_LENGTH;
}
} // namespace

std::unique_ptr<cJTNetFileTransfer> cJTNetFileTransfer::Construct(const QString &path)
{
    std::unique_ptr<QFile> file(new QFile(path));
    if (!file->open(QIODevice::ReadOnly))
    {
        ERR_TRACE("Could not open file");
        return nullptr;
    }
    const quint64 size = quint64(file->size());
    const quint64 header = FIXED_HEADER_LENGTH + QFileInfo(path).fileName().toUtf8().size() + 1;
    // Each limit comes from the message format: the size travels as a ULONG and the count as a
    // UWORD, and the whole header must fit in the first message, or the data length worked out in
    // PackMessage would be negative.
    if (size > 0xFFFFFFFFull || header > quint64(MAX_MESSAGE_LENGTH) || MessagesFor(size, header) > 0xFFFF)
    {
        ERR_TRACE("File too big to send: %s (%llu bytes)", qPrintable(path), static_cast<unsigned long long>(size));
        return nullptr;
    }
    std::unique_ptr<cJTNetFileTransfer> transfer(new cJTNetFileTransfer(std::move(file)));
    // The size is fixed here. Bytes added to the file later are not sent, and a file that has
    // shrunk makes a read in PackMessage fail.
    transfer->mBytesLeft = ULONG(size);
    return transfer;
}

std::unique_ptr<cJTNetFileTransfer> cJTNetFileTransfer::Construct()
{
    return std::unique_ptr<cJTNetFileTransfer>(new cJTNetFileTransfer);
}

cJTNetFileTransfer::cJTNetFileTransfer() : mFile(new QFile), mReceiving(true) {}

cJTNetFileTransfer::cJTNetFileTransfer(std::unique_ptr<QFile> file) : mFile(std::move(file)) {}

cJTNetFileTransfer::~cJTNetFileTransfer() = default;

float cJTNetFileTransfer::Progress() const
{
    // Counts messages, not bytes: 3 of 12 gives 0.25. The count is zero until the header has been
    // handled, hence the test.
    return mMessageCount ? float(mMessagesDone) / float(mMessageCount) : 0.0f;
}

void cJTNetFileTransfer::Finish()
{
    mFile->close();
    mFinished = true;
}

// Fills the message with the next piece of the file. On a failed read the counters stay as they
// were while the file position may have moved, so the caller must drop the transfer and not try
// again.
bool cJTNetFileTransfer::PackMessage(cJTNetMessage &message)
{
    if (mFinished || !mFile->isOpen())
        return false;

    if (!mHeaderDone)
    {
        const QByteArray name = QFileInfo(mFile->fileName()).fileName().toUtf8();
        const quint64 header = FIXED_HEADER_LENGTH + quint64(name.size()) + 1;
        // The first message is filled up with file data behind the header, so a small file travels
        // in a single message.
        const quint64 length = qMin<quint64>(quint64(mBytesLeft) + header, MAX_MESSAGE_LENGTH);
        const UWORD count = UWORD(MessagesFor(mBytesLeft, header));
        message.SetLength(UWORD(length));
        message.SetDataBufferUWORD(UWORD(header), 0);
        message.SetDataBufferUWORD(count, 2);
        message.SetDataBufferULONG(mBytesLeft, 4);
        memcpy(message.GetDataBuffer() + FIXED_HEADER_LENGTH, name.constData(), size_t(name.size()));
        // The name's terminating zero is the last byte of the header. For "a.txt" the header is
        // FIXED_HEADER_LENGTH + 6 bytes long, and the data starts right after it.
        message.SetDataBufferUBYTE(0, int(header) - 1);
        const qint64 data = qint64(length - header);
        if (data && mFile->read(reinterpret_cast<char *>(message.GetDataBuffer()) + header, data) != data)
        {
            ERR_TRACE("File read failed while packing message");
            return false;
        }
        mMessageCount = count;
        mBytesLeft -= ULONG(data);
        mHeaderDone = true;
    }
    else
    {
        const qint64 data = qMin<qint64>(mBytesLeft, MAX_MESSAGE_LENGTH);
        message.SetLength(UWORD(data));
        if (data && mFile->read(reinterpret_cast<char *>(message.GetDataBuffer()), data) != data)
        {
            ERR_TRACE("File read failed while packing message");
            return false;
        }
        mBytesLeft -= ULONG(data);
    }
    if (++mMessagesDone >= mMessageCount)
        Finish();
    return true;
}

// Takes the next message of a file. False means that the transfer is over without a stored file;
// true means that the message was accepted and, if it was the last, that the file is in place.
bool cJTNetFileTransfer::UnpackMessage(const cJTNetMessage &message, const QDir &folder, const QString &prefix,
                                       QString *nameOut)
{
    if (mFinished)
        return false;
    if (message.GetLength() == 0)
    {
        // The sender gave up: what arrived so far is worthless.
        Discard();
        return false;
    }
    if (!mHeaderDone)
    {
        if (!UnpackHeader(message, folder, prefix, nameOut))
        {
            mFinished = true;
            return false;
        }
    }
    else
    {
        // Bytes beyond the announced size are ignored, which also keeps mBytesLeft from wrapping
        // below zero.
        const qint64 data = qMin<qint64>(mBytesLeft, message.GetLength());
        if (!WriteData(reinterpret_cast<const char *>(message.GetDataBuffer()), data))
            return false;
    }
    if (++mMessagesDone >= mMessageCount)
    {
        // If 3000 bytes in 2 messages were announced and the two brought only 2500, 500 are left
        // here and the file is dropped.
        if (mBytesLeft != 0)
        {
            // The sender stopped early: half a file is no file.
            ERR_TRACE("File transfer ended %lu bytes short: %s", (unsigned long)mBytesLeft,
                      qPrintable(mTargetPath));
            Discard();
            return false;
        }
        return Commit();
    }
    return true;
}

bool cJTNetFileTransfer::Commit()
{
    // Stored as any other file of the folder would be, not as private as a
    // temporary file starts.
    mFile->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                          QFileDevice::ReadOther);
    // Flushing by hand brings out a late write error, such as a full disk, while it can still stop
    // the rename; close() returns no result.
    const bool flushed = mFile->flush();
    const QString temporary = mFile->fileName();
    mFile->close();
    mFinished = true;
    // rename() replaces whatever has the target's name, a link included,
    // and never follows it.
    if (!flushed || ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(mTargetPath).constData()) != 0)
    {
        ERR_TRACE("Could not store received file %s", qPrintable(mTargetPath));
        QFile::remove(temporary);
        return false;
    }
    return true;
}

bool cJTNetFileTransfer::UnpackHeader(const cJTNetMessage &message, const QDir &folder, const QString &prefix,
                                      QString *nameOut)
{
    // Everything here came from the network: check before use.
    const UWORD length = message.GetLength();
    // The extra byte is the terminator, which even an empty name needs.
    if (length < FIXED_HEADER_LENGTH + 1)
    {
        ERR_TRACE("File transfer header too short (%d bytes)", length);
        return false;
    }
    const UWORD header = message.GetDataBufferUWORD(0);
    const UWORD count = message.GetDataBufferUWORD(2);
    const ULONG size = message.GetDataBufferULONG(4);
    // A header no longer than the message keeps the name search inside the received bytes and the
    // data length below from going negative.
    if (header < FIXED_HEADER_LENGTH + 1 || header > length || count == 0)
    {
        ERR_TRACE("Bad file transfer header: size %d, messages %d, length %d", header, count, length);
        return false;
    }
    const char *name = message.GetDataBufferString(FIXED_HEADER_LENGTH);
    // The search stops at the header's end, so a name without a terminator cannot run on into the
    // file data.
    const void *end = memchr(name, 0, size_t(header - FIXED_HEADER_LENGTH));
    if (!end)
    {
        ERR_TRACE("File transfer name not terminated within its header");
        return false;
    }

    // Only the last path component is kept, so a received name can never
    // place a file outside the folder.
    const QString full = prefix + QString::fromUtf8(name, int(static_cast<const char *>(end) - name));
    // Both kinds of slash separate, whatever the platform: "logs\a/b.txt" becomes "b.txt". A name
    // ending in a slash leaves an empty part, which is refused next.
    const QString local = full.split(QRegularExpression(QStringLiteral("[/\\\\]"))).last();
    if (local.isEmpty() || local == QLatin1String(".") || local == QLatin1String(".."))
    {
        ERR_TRACE("File transfer name \"%s\" names no file", qPrintable(full));
        return false;
    }
    if (nameOut)
        *nameOut = local;

    mTargetPath = folder.filePath(local);
    // A fresh file of a new name, created exclusively: nothing already in
    // the folder (a link planted there included) is opened or written.
    auto *temporary = new QTemporaryFile(folder.filePath(QStringLiteral(".receiving-XXXXXX")));
    // Qt would otherwise delete the file along with its object. Here Commit renames or removes it,
    // and Discard removes it.
    temporary->setAutoRemove(false);
    mFile.reset(temporary);
    if (!temporary->open())
    {
        ERR_TRACE("Could not open file %s", qPrintable(mTargetPath));
        return false;
    }
    // Set only once the temporary file is open and before any data is written: Discard relies on
    // it to know that there is a file to remove if WriteData fails.
    mHeaderDone = true;
    mMessageCount = count;
    mBytesLeft = size;
    const qint64 data = qMin<qint64>(length - header, size);
    return WriteData(reinterpret_cast<const char *>(message.GetDataBuffer()) + header, data);
}

bool cJTNetFileTransfer::WriteData(const char *data, qint64 length)
{
    if (length && mFile->write(data, length) != length)
    {
        ERR_TRACE("File write failed: %s", qPrintable(mFile->fileName()));
        Discard();
        return false;
    }
    mBytesLeft -= ULONG(length);
    return true;
}

void cJTNetFileTransfer::Discard()
{
    // Before the header is done a receiving transfer has no file of its own to remove, and on the
    // sending side mFile is the user's source file, which must only be closed.
    if (mReceiving && mHeaderDone)
    {
        // Only ever the temporary file: the target is untouched until the
        // transfer completes.
        mFile->close();
        mFile->remove();
    }
    else
    {
        mFile->close();
    }
    mFinished = true;
}
