/*
 * Carries an object's status bytes between the network and a small text file. Archiving is
 * asynchronous: Archive sends a request and returns, EntrypointMessage recognises the reply, and
 * StoreStatus formats and writes it, with mArchiveDone telling when it is over. Restoring runs
 * straight through: Restore checks the version, then SetStatus parses the line and sends the
 * bytes. Both directions need the target to have been found by the seek that the constructor
 * begins.
 */
#include "Surface/Core/ShowManagement/StatusTextArchiverRestorer.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

cStatusTextArchiverRestorer::cStatusTextArchiverRestorer(const sStatusTextSetup &setup)
    : cArchiverRestorerSeekObjectBase(setup.mNetObjectName)
    , mSetup(setup)
    , mTargetNameBytes(setup.mTargetName.toUtf8().left(127))
{
    // The name is cut to 127 bytes of UTF-8 and kept in a member, so the pointer passed here stays
    // valid as long as the object lives.
    SeekObject(mTargetNameBytes.constData());
}

void cStatusTextArchiverRestorer::Archive(QDir showFolder)
{
    mArchiveDone = false;
    if (!mFound)
    {
        ERR_TRACE("%s::Seek Failed / Incomplete.", mSetup.mClassName);
        // Nothing will be written, but the archive must still count as over, or a caller polling
        // GetArchiveComplete would wait for ever.
        mArchiveDone = true;
        return;
    }
    mShowFolder = showFolder;
    GetStatus();
}

void cStatusTextArchiverRestorer::GetStatus()
{
    // Set before the request goes out, because EntrypointMessage takes a reply as the status only
    // in this state.
    mState = STATE_ARCHIVING;
    SendToTarget(M_ALL_GET_CURRENT_STORE, QByteArray());
}

void cStatusTextArchiverRestorer::SendToTarget(UWORD method, const QByteArray &payload)
{
    SendToFound(method, payload);
}

void cStatusTextArchiverRestorer::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod == M_REPLY_FAIL && mState == STATE_ARCHIVING)
    {
        ERR_TRACE("Archive Failure");
        mArchiveDone = true;
        return;
    }
    if (message.mMethod == M_REPLY_FAIL)
    {
        ERR_TRACE("M_REPLY_FAIL, in State %d", int(mState));
        mState = STATE_IDLE;
        cSeekObject::EntrypointMessage(message);
        return;
    }
    // Only an answer from the very object that was found, on its own connection, is the status;
    // other OK replies go on to cSeekObject.
    if (message.mMethod == M_REPLY_OK && mState == STATE_ARCHIVING && mFound &&
        message.mConnectionId == mFoundConnectionId && message.mSource == mFoundHandle)
    {
        // The state stays at archiving after a store, so this flag is what keeps a second reply
        // from writing the file again.
        if (!mArchiveDone)
            StoreStatus(message);
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

QString cStatusTextArchiverRestorer::FormatStatusLine(const UBYTE *bytes, int count)
{
    QString line;
    for (int i = 0; i < count; ++i)
    {
        // Bytes 0, 12 and 255 become "0,12,255,". The comma after the last value is needed, as
        // ParseStatusLine drops whatever follows the final comma.
        line += QString::number(bytes[i]);
        line += QLatin1Char(DATA_SEPERATOR);
    }
    return line;
}

bool cStatusTextArchiverRestorer::FormatStatus(const cJTNetMessage &reply, QString &line)
{
    line = FormatStatusLine(reply.GetDataBuffer(), reply.GetLength());
    return true;
}

void cStatusTextArchiverRestorer::StoreStatus(const cJTNetMessage &reply)
{
    QString line;
    if (!FormatStatus(reply, line))
    {
        mArchiveDone = true;
        return;
    }
    WriteStatusFile(mShowFolder.absolutePath() + QLatin1Char('/') + mSetup.mFolderName, mSetup.mFileName, line);
    // Set whether or not the write succeeded, so a disk error ends the archive instead of stalling
    // it.
    mArchiveDone = true;
}

bool cStatusTextArchiverRestorer::WriteStatusFile(const QString &folderPath, const QString &fileName,
                                                  const QString &line)
{
    if (!QDir().mkpath(folderPath))
    {
        ERR_TRACE("Could not create path %s", qPrintable(folderPath));
        return false;
    }
    QFile file(folderPath + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        ERR_TRACE("Could not write to file %s", qPrintable(fileName));
        return false;
    }
    QTextStream stream(&file);
    stream << CURRENT_VERSION << '\n' << line << '\n';
    // The stream buffers its text, so it has to be flushed while the file is still open.
    stream.flush();
    file.close();
    return true;
}

bool cStatusTextArchiverRestorer::ReadStatusFile(const QString &path, const char *openFailureTrace, QByteArray &bytes)
{
    QFile file(path);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        if (openFailureTrace != nullptr)
            ERR_TRACE(openFailureTrace, qPrintable(QFileInfo(path).fileName()));
        return false;
    }
    QTextStream stream(&file);
    // An empty file reads as version 0 and is refused here as well.
    if (UBYTE(stream.readLine().toInt()) != CURRENT_VERSION)
    {
        ERR_TRACE("Invalid Version");
        return false;
    }
    return ParseStatusLine(stream.readLine(), bytes);
}

bool cStatusTextArchiverRestorer::ParseStatusLine(const QString &line, QByteArray &bytes)
{
    const QStringList pieces = line.split(QLatin1Char(DATA_SEPERATOR), Qt::KeepEmptyParts);
    // "0,12,255," splits into four pieces, the last one empty, which gives 3. An empty line still
    // splits into one piece, so it gives 0 and counts as a valid status without bytes.
    const int count = pieces.size() - 1;
    if (count > MAX_STATUS_BYTES)
    {
        ERR_TRACE("Status line of %d values refused", count);
        return false;
    }
    bytes.resize(count > 0 ? count : 0);
    // Values outside a byte wrap: 300 is stored as 44.
    for (int i = 0; i < count; ++i)
        bytes[i] = char(UBYTE(pieces.at(i).toInt()));
    return true;
}

void cStatusTextArchiverRestorer::Restore(QDir showFolder, UBYTE /*showVersion*/)
{
    const QString path = showFolder.absolutePath() + QLatin1Char('/') + mSetup.mFolderName + QLatin1Char('/') +
                         mSetup.mFileName;
    QFile file(path);
    // With mTraceMissingFile set, a missing file passes this test, fails to open below and is
    // traced there.
    if (!file.exists() && !mSetup.mTraceMissingFile)
    {
        RestoreWithoutFile();
        return;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE(mSetup.mOpenFailureTrace, qPrintable(mSetup.mFileName));
        return;
    }
    QTextStream stream(&file);
    if (UBYTE(stream.readLine().toInt()) == CURRENT_VERSION)
        SetStatus(stream);
    else
        ERR_TRACE("Invalid Version");
    file.close();
    AfterFileRead();
}

void cStatusTextArchiverRestorer::SetStatus(QTextStream &stream)
{
    QByteArray bytes;
    if (!ParseStatusLine(stream.readLine(), bytes))
        return;
    if (!mFound)
    {
        ERR_TRACE("%s::Seek Failed / Incomplete.", mSetup.mClassName);
        return;
    }
    SendToTarget(M_ALL_SET_CURRENT_STORE, bytes);
}
