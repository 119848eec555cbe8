// The chunked upload of a new configuration file: the chunks go to a
// temporary file beside it, which replaces the file once the last chunk has
// arrived.
#include "CustomController/Global/ConfigManager.h"
#include "CustomController/Global/ReplyWorkerThread.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/CustomControllerProtocol.h"

#include <QMutexLocker>

namespace CustomController
{
namespace UploadProtocol = CustomControllerProtocol;

QString cConfigManager::TempFilePath() const { return mConfigPath + QLatin1String(UploadProtocol::TEMP_FILE_SUFFIX); }

bool cConfigManager::HasConfigFile() const { return QFile::exists(mConfigPath); }

void cConfigManager::UpdatedConfigFile()
{
    cSyscallPollLocker lock;
    cJTNetMessage payload(1);
    payload.SetLength(1);
    payload.SetDataBufferUBYTE(HasConfigFile() ? 1 : 0, 0);
    Publish(UploadProtocol::P_CONFIG_FILE_EXISTS, payload);
}

void cConfigManager::StoreConfig(const cJTNetMessage &message)
{
    const UWORD connection = message.mConnectionId;
    const UWORD client = message.mSource;
    if (message.GetLength() < UploadProtocol::STORE_HEADER_SIZE)
    {
        ERR_TRACE("Unexpected message size");
        return;
    }
    if (!Authenticated(connection, client))
        return SendStatus(connection, client, UploadProtocol::STATUS_NOT_AUTHENTICATED);

    const UWORD sequence = message.GetDataBufferUWORD(0);
    const UWORD last = message.GetDataBufferUWORD(2);
    if (sequence == 0)
    {
        if (mUploadingConnection != 0xFFFF)
            return SendStatus(connection, client, UploadProtocol::STATUS_BUSY);
        if (!CreateTempFile())
            return SendStatus(connection, client, UploadProtocol::STATUS_FILE_ERROR);
        mUploadingConnection = connection;
    }
    else if (mUploadingConnection == 0xFFFF || mUploadingConnection != connection)
        return;

    if (!mTempFile.isOpen())
    {
        ERR_TRACE("Temp file not open");
        return;
    }
    const qint64 bytes = message.GetLength() - UploadProtocol::STORE_HEADER_SIZE;
    const char *data = reinterpret_cast<const char *>(message.GetDataBuffer()) + UploadProtocol::STORE_HEADER_SIZE;
    if (mTempFileBytes + bytes > MAX_UPLOAD_BYTES || (bytes > 0 && mTempFile.write(data, bytes) != bytes))
    {
        EndUpload(true);
        ERR_TRACE("Failed to write to temp file");
        return SendStatus(connection, client, UploadProtocol::STATUS_FILE_ERROR);
    }
    mTempFileBytes += bytes;

    if (sequence > last)
    {
        ERR_TRACE("Unexpected sequence number %d %d", sequence, last);
        return SendStatus(connection, client, UploadProtocol::STATUS_SEQUENCE_ERROR);
    }
    mMessage.SetLength(4);
    mMessage.SetDataBufferUWORD(sequence, 0);
    mMessage.SetDataBufferUWORD(last, 2);
    SendToClient(connection, client, UploadProtocol::CLIENT_M_UPLOAD_PROGRESS);
    if (sequence < last)
        return;

    const bool committed = CommitTempFile();
    mUploadingConnection = 0xFFFF;
    mTempFileBytes = 0;
    if (!committed)
        return SendStatus(connection, client, UploadProtocol::STATUS_FILE_ERROR);
    UpdatedConfigFile();
    SendStatus(connection, client, UploadProtocol::STATUS_OK);
    InformConfigUpdated(connection, client);
}

bool cConfigManager::CreateTempFile()
{
    if (mTempFile.isOpen())
    {
        ERR_TRACE("Temp file was open");
        mTempFile.close();
    }
    mTempFile.setFileName(TempFilePath());
    if (mTempFile.exists() && !mTempFile.remove())
    {
        ERR_TRACE("Unable to delete temp file");
        return false;
    }
    if (!mTempFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
    {
        ERR_TRACE("Unable to open temp file");
        return false;
    }
    mTempFileBytes = 0;
    return true;
}

bool cConfigManager::CommitTempFile()
{
    // Readers hold the file lock only to open the file; one that has it open
    // keeps reading the old content after the rename.
    QMutexLocker lock(&GetWorker().GetFileLock());
    mTempFile.close();
    if (QFile::exists(mConfigPath) && !QFile::remove(mConfigPath))
    {
        ERR_TRACE("Unable to remove existing config file");
        return false;
    }
    if (!mTempFile.rename(mConfigPath))
    {
        mTempFile.remove();
        ERR_TRACE("Unable to move temp file");
        return false;
    }
    return true;
}

void cConfigManager::EndUpload(bool removeTempFile)
{
    mTempFile.close();
    if (removeTempFile)
        QFile::remove(TempFilePath());
    mUploadingConnection = 0xFFFF;
    mTempFileBytes = 0;
}

void cConfigManager::InformConfigUpdated(UWORD uploaderConnection, UWORD uploaderHandle)
{
    for (const sRunnerInformItem &runner : mRunnerInformList)
    {
        mMessage.SetLength(0);
        SendToClient(runner.mConnectionId, runner.mHandle, UploadProtocol::CLIENT_M_CONFIG_UPDATED);
    }
    for (const tClientKey &sync : mSyncClientInformList)
    {
        if (sync.first == uploaderConnection && sync.second == uploaderHandle)
            continue;
        mMessage.SetLength(0);
        SendToClient(sync.first, sync.second, UploadProtocol::CLIENT_M_CONFIG_UPDATED);
    }
}
} // namespace CustomController
