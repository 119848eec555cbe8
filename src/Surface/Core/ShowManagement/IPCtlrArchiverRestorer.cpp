/*
 * Stores and recalls host names held by another object, which must first be found through the seek
 * started in the constructor. A store is asynchronous: Archive opens the file and PullSettings
 * sends all requests, then each reply reaches ArchiveSettings through EntrypointMessage, and the
 * last one closes the file and reports completion. The file and stream members therefore stay open
 * between messages. A recall is done within Restore, which reads the lines and sends each one out
 * without waiting for an answer.
 */
#include "Surface/Core/ShowManagement/IPCtlrArchiverRestorer.h"

#include "Constants/ShowArchiveNames.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"

#include <cstring>

namespace IPH = IPControllerHolderProtocol;

const QString &cIPCtlrArchiverRestorer::IP_CTLR_SUBDIRECTORY = SHOW_SUBFOLDER_IP_CONTROLLER;

cIPCtlrArchiverRestorer::cIPCtlrArchiverRestorer(const char *name, const std::string &prefix, const char *holderName,
                                                 const char *filePrefix)
    : cArchiverRestorerSeekObjectBase(name)
    , mHolderName(prefix + holderName)
    , mFileName(IP_CTLR_BASE_FILE_NAME.arg(QLatin1String(filePrefix)))
{
    SeekObject(mHolderName.c_str());
}

cIPCtlrArchiverRestorer::~cIPCtlrArchiverRestorer()
{
    // The stream is detached before the file is closed, because detaching flushes its buffered
    // text into the file.
    mStream.setDevice(nullptr);
    mFile.close();
}

// Every path that writes no file reports the archive done: the manager
// would otherwise wait on it until its stall limit.
void cIPCtlrArchiverRestorer::Archive(QDir showFolder)
{
    // A store still waiting for replies is abandoned here, and its file is closed with the lines
    // received so far.
    mStream.setDevice(nullptr);
    mFile.close();
    mArchiving = false;
    if (!mFound)
    {
        ERR_TRACE("Archive called before IPManagerHolder found");
        mArchiveDone = true;
        return;
    }
    mArchiveDone = false;
    const QString folder = showFolder.absolutePath() + QLatin1Char('/') + IP_CTLR_SUBDIRECTORY;
    if (!QDir().mkpath(folder))
    {
        ERR_TRACE("Could not create path %s", qPrintable(folder));
        mArchiveDone = true;
        return;
    }
    mFile.setFileName(folder + QLatin1Char('/') + mFileName);
    if (!mFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        ERR_TRACE("Could not write to file %s", qPrintable(mFileName));
        mArchiveDone = true;
        return;
    }
    mStream.setDevice(&mFile);
    mStream << CURRENT_VERSION << '\n';
    PullSettings();
}

void cIPCtlrArchiverRestorer::PullSettings()
{
    // Set before the first request goes out, so that a reply is accepted however early it comes.
    mArchiving = true;
    // Holds the number of the reply expected next, so it starts at 1 and not at 0.
    mReplyCounter = 1;
    for (int type = 0; type < IPH::NUMBER_OF_MANAGER_TYPES; ++type)
        for (int index = 0; index < IPH::SlotsOfType(type); ++index)
        {
            QByteArray slot;
            slot.append(char(type)).append(char(index));
            SendToFound(IPH::M_GET_TARGET_HOST, slot);
        }
}

// Only the holder's answers count: an OK carries the host name (to the
// first NUL, or the end of the payload), a refusal an empty line.
void cIPCtlrArchiverRestorer::EntrypointMessage(cJTNetMessage &message)
{
    const bool fromHolder = message.mConnectionId == mFoundConnectionId && message.mSource == mFoundHandle;
    if (mArchiving && fromHolder && (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL))
    {
        QString hostName;
        if (message.mMethod == M_REPLY_OK)
        {
            const char *text = reinterpret_cast<const char *>(message.GetDataBuffer());
            // The search is bounded by the payload length, so a name without a closing NUL is not
            // read past its end.
            const void *nul = std::memchr(text, 0, message.GetLength());
            const int length = nul ? int(static_cast<const char *>(nul) - text) : int(message.GetLength());
            hostName = QString::fromLocal8Bit(text, length);
        }
        // A refusal is written as well: without its empty line the later names would move up one
        // slot, and the reply count would never reach its end.
        ArchiveSettings(hostName);
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

void cIPCtlrArchiverRestorer::ArchiveSettings(const QString &hostName)
{
    mStream << hostName << '\n';
    const UBYTE count = mReplyCounter;
    mReplyCounter = UBYTE(count + 1);
    // Replies 1 to 55 return here. Number 56, from 16 + 16 + 16 + 8 slots, goes on to close the
    // file.
    if (count < NUMBER_DEVICES_TO_ARCHIVE)
        return;
    mStream.flush();
    mStream.setDevice(nullptr);
    mFile.close();
    // Set only after the file is closed, so whoever sees the archive as complete finds the whole
    // file on disk.
    mArchiveDone = true;
    mArchiving = false;
}

// The payload is the type byte, the index byte, the name and a closing NUL: type 2, index 5 and
// "desk" make 7 bytes.
void cIPCtlrArchiverRestorer::PushSettings(UBYTE type, UBYTE index, const QByteArray &hostName)
{
    QByteArray payload;
    payload.append(char(type)).append(char(index)).append(hostName).append('\0');
    SendToFound(IPH::M_SET_TARGET_HOST, payload);
}

void cIPCtlrArchiverRestorer::Restore(QDir showFolder, UBYTE /*showVersion*/)
{
    QFile file(showFolder.absolutePath() + QLatin1Char('/') + IP_CTLR_SUBDIRECTORY + QLatin1Char('/') + mFileName);
    // Tested before the holder check, so a show without this file causes no trace even if the
    // holder is not found.
    if (!file.exists())
        return;
    if (!mFound)
    {
        ERR_TRACE("Restore called before IPManagerHolder found");
        return;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not read from file %s", qPrintable(mFileName));
        return;
    }
    QTextStream stream(&file);
    const UBYTE version = UBYTE(stream.readLine().toInt());
    // A version line that is not a number reads as 0 and is refused here, before anything is sent.
    if (version != IP_CTLR_ARCHIVER_RESTORER_VERSION_1 && version != IP_CTLR_ARCHIVER_RESTORER_VERSION_2)
    {
        ERR_TRACE("Invalid IP Controller Version");
        return;
    }
    // Version 1 gives 2 types of 16 slots, so 32 lines are read; version 2 gives all 56.
    const int types = version == IP_CTLR_ARCHIVER_RESTORER_VERSION_2 ? IPH::NUMBER_OF_MANAGER_TYPES : 2;
    for (int type = 0; type < types; ++type)
        for (int index = 0; index < IPH::SlotsOfType(type); ++index)
            PushSettings(UBYTE(type), UBYTE(index), stream.readLine().toLocal8Bit());
}
