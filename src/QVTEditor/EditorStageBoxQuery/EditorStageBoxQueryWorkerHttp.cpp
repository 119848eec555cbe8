// The worker's HTTP requests to the rack and the readers of its replies.
#include "QVTEditor/EditorStageBoxQuery/EditorStageBoxQueryWorker.h"

#include "JTNet/Core/Trace.h"
#include "Updater/Common/UpdateArchiveCheck.h"
#include "Updater/Common/UpdateFileHelpers.h"
#include "Updater/Common/UpdateReplyReaders.h"
#include "Updater/Common/UpdaterEndpoint.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

const char *const cEditorStageBoxQueryWorker::VERSIONS_PATH = "/cgi-bin/getversions.cgi";
const char *const cEditorStageBoxQueryWorker::UPLOAD_PATH = "/cgi-bin/uploadfirmware.cgi";
const char *const cEditorStageBoxQueryWorker::UPLOAD_CHECKSUM_PATH = "/cgi-bin/uploadfirmwarechecksum.cgi";
const char *const cEditorStageBoxQueryWorker::EXTRACT_PATH = "/cgi-bin/extractfirmware.cgi";
const char *const cEditorStageBoxQueryWorker::UPDATE_PATH = "/cgi-bin/updatefirmware.cgi";
const char *const cEditorStageBoxQueryWorker::UPDATE_DSP_PATH = "/cgi-bin/updatedspfirmware.cgi";
const char *const cEditorStageBoxQueryWorker::STATE_PATH = "/cgi-bin/getfirmwareupdatestate.cgi";
const char *const cEditorStageBoxQueryWorker::REBOOT_PATH = "/cgi-bin/reboot.cgi";

namespace EditorStageBoxQueryWorkerHttpDetail
{
const char *const TOO_LONG = "kvReplyTooLong";
const char *const UPLOAD_FILE = "kvUploadFile";
} // namespace EditorStageBoxQueryWorkerHttpDetail

QNetworkReply *cEditorStageBoxQueryWorker::Get(const char *path, const char *handler)
{
    if (!mHttpAccess || !cUpdaterEndpoint::MayReach(QHostAddress(mRackURL.host())))
    {
        TRACE("VodAzuv Update: request %s to \"%s\" not sent", path, qPrintable(mRackURL.host()));
        return nullptr;
    }
    QUrl url = mRackURL;
    url.setPath(QLatin1String(path));
    QNetworkReply *reply = mHttpAccess->get(QNetworkRequest(url));
    // Nothing the rack says may grow without bound in memory.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > MAX_REPLY_BYTES)
        {
            reply->setProperty(EditorStageBoxQueryWorkerHttpDetail::TOO_LONG, true);
            reply->abort();
        }
    });
    connect(reply, SIGNAL(finished()), this, handler);
    return reply;
}

QNetworkReply *cEditorStageBoxQueryWorker::Post(const char *path, const QString &filePath, const char *handler)
{
    if (!mHttpAccess || !cUpdaterEndpoint::MayReach(QHostAddress(mRackURL.host())))
    {
        TRACE("VodAzuv Update: upload %s to \"%s\" not sent", path, qPrintable(mRackURL.host()));
        return nullptr;
    }
    QFile *file = new QFile(filePath);
    if (!file->open(QIODevice::ReadOnly))
    {
        delete file;
        return nullptr;
    }
    QUrl url = mRackURL;
    url.setPath(QLatin1String(path));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("data"));
    QNetworkReply *reply = mHttpAccess->post(request, file);
    reply->setProperty(EditorStageBoxQueryWorkerHttpDetail::UPLOAD_FILE, QVariant::fromValue<QObject *>(file));
    file->setParent(reply);
    connect(reply, SIGNAL(finished()), this, handler);
    return reply;
}

bool cEditorStageBoxQueryWorker::ReplyBody(QNetworkReply *reply, QByteArray &body)
{
    if (!reply || reply->error() != QNetworkReply::NoError ||
        reply->property(EditorStageBoxQueryWorkerHttpDetail::TOO_LONG).toBool())
        return false;
    body = reply->read(MAX_REPLY_BYTES + 1);
    return body.size() <= MAX_REPLY_BYTES;
}

bool cEditorStageBoxQueryWorker::ReplyTextIs(QNetworkReply *reply, const char *expected)
{
    QByteArray body;
    return ReplyBody(reply, body) && body.trimmed() == QByteArray(expected);
}

QNetworkReply *cEditorStageBoxQueryWorker::TakeReply() { return qobject_cast<QNetworkReply *>(sender()); }

QNetworkReply *cEditorStageBoxQueryWorker::TakePendingReply(QNetworkReply *&pending)
{
    QNetworkReply *reply = TakeReply();
    if (!reply)
        return nullptr;
    reply->deleteLater();
    // A reply for a request a reset forgot is not this target's.
    if (reply != pending)
        return nullptr;
    pending = nullptr;
    return reply;
}

void cEditorStageBoxQueryWorker::DropReply(QNetworkReply *&pending)
{
    QNetworkReply *reply = pending;
    pending = nullptr;
    if (reply)
        reply->abort();
}

void cEditorStageBoxQueryWorker::SendVersionsRequest()
{
    DropReply(mVersionsReply);
    mVersionsReply = Get(VERSIONS_PATH, SLOT(ParseGetVersionsReply()));
    if (!mVersionsReply)
        emit FirmwareVersionRead(false);
}

void cEditorStageBoxQueryWorker::GetVersions() { SendVersionsRequest(); }

void cEditorStageBoxQueryWorker::ParseGetVersionsReply()
{
    QNetworkReply *reply = TakePendingReply(mVersionsReply);
    if (!reply)
        return;
    QByteArray body;
    QString firmware;
    QString dsp;
    if (!ReplyBody(reply, body) || !ReadVersionsReply(body, firmware, dsp))
    {
        emit FirmwareVersionRead(false);
        return;
    }
    DIAGNOSTIC_TRACE("VodAzuv Update: Received Firmware Version: %s", qPrintable(firmware));
    DIAGNOSTIC_TRACE("VodAzuv Update: Received DSP Version: %s", qPrintable(dsp));
    ReadFirmwareVersion(firmware, mFirmwareMajor, mFirmwareMinor);
    emit FirmwareVersion(mFirmwareMajor, mFirmwareMinor);
    emit FirmwareVersionString(firmware);
    emit DSPFirmwareVersionString(dsp);
    emit FirmwareVersionRead(true);
}

void cEditorStageBoxQueryWorker::GetFirmwareUpdateState()
{
    // One request in flight at most: a stalled rack must not gather a pile.
    if (mStateReply)
        return;
    mStateReply = Get(STATE_PATH, SLOT(ParseGetStateReply()));
}

void cEditorStageBoxQueryWorker::ParseGetStateReply()
{
    QNetworkReply *reply = TakePendingReply(mStateReply);
    if (!reply)
        return;
    QByteArray body;
    if (!ReplyBody(reply, body))
    {
        if (mUpdateState == UPDATE_STATE_FAILED)
            return;
        LostComms();
        if (mUpdateTimer != 0)
            StateChanged(UPDATE_STATE_FAILED);
        else if (mUpdateState == UPDATE_STATE_UNKNOWN)
            SetUpdateState(UPDATE_STATE_READY);
        return;
    }
    if (mUpdateState == UPDATE_STATE_FAILED || mUpdateState == UPDATE_STATE_REBOOTING)
        return;
    const int rackState = ReadStateReply(body);
    if (rackState == UPDATE_STATE_FAILED)
        DIAGNOSTIC_TRACE("VodAzuv Update: VodAzuv reports update failed");
    StateChanged(rackState);
}

bool cEditorStageBoxQueryWorker::FirmwareFilesUsable()
{
    if (!QFile::exists(mArchivePath))
    {
        ERR_TRACE("VodAzuv Update: Could not find Archive file: %s\n", qPrintable(mArchivePath));
        return false;
    }
    if (!QFile::exists(mChecksumPath))
    {
        ERR_TRACE("VodAzuvUpdate: Could not find Checksum file: %s\n", qPrintable(mChecksumPath));
        return false;
    }
    // Nothing goes to the rack that is not the archive its checksum names,
    // or that could unpack outside its folder there.
    if (!CheckChecksumFile(mArchivePath, mChecksumPath))
    {
        ERR_TRACE("VodAzuv Update: Archive file does not match its checksum: %s\n", qPrintable(mArchivePath));
        return false;
    }
    const sArchiveCheck check = CheckFirmwareArchive(mArchivePath);
    if (!check.mPassed)
    {
        ERR_TRACE("VodAzuv Update: Archive file refused: %s (%s)\n", qPrintable(mArchivePath),
                  qPrintable(check.mReason));
        return false;
    }
    return true;
}

void cEditorStageBoxQueryWorker::MissingFirmwareFiles()
{
    emit FailedToFindNewFirmwareFiles();
    StopTimer(mStatePollTimer);
    if (mUpdateState == UPDATE_STATE_UNKNOWN)
        SetUpdateState(UPDATE_STATE_READY);
}

void cEditorStageBoxQueryWorker::UploadFirmware()
{
    DIAGNOSTIC_TRACE("VodAzuv Update: Uploading Firmware\n");
    if (mUpdateState == UPDATE_STATE_UNKNOWN)
        SetUpdateState(UPDATE_STATE_READY);
    if (mUpdateState == UPDATE_STATE_READY || mUpdateState == UPDATE_STATE_FAILED ||
        mUpdateState == UPDATE_STATE_NEEDS_REBOOT || mUpdateState == UPDATE_STATE_UPDATED_DSP)
        SetUpdateState(UPDATE_STATE_UPLOADING);
    if (!FirmwareFilesUsable())
    {
        MissingFirmwareFiles();
        return;
    }
    QNetworkReply *archive = Post(UPLOAD_PATH, mArchivePath, SLOT(ArchiveUploaded()));
    QNetworkReply *checksum = archive ? Post(UPLOAD_CHECKSUM_PATH, mChecksumPath, SLOT(ChecksumUploaded())) : nullptr;
    if (!archive || !checksum)
        StateChanged(UPDATE_STATE_FAILED);
}

void cEditorStageBoxQueryWorker::HandleUploadReply(QNetworkReply *reply, bool &uploaded, bool archive)
{
    if (!reply)
        return;
    if (QObject *file = reply->property(EditorStageBoxQueryWorkerHttpDetail::UPLOAD_FILE).value<QObject *>())
    {
        static_cast<QFile *>(file)->close();
        file->deleteLater();
    }
    if (reply->error() != QNetworkReply::NoError)
    {
        StateChanged(UPDATE_STATE_FAILED);
        return;
    }
    uploaded = true;
    if (mArchiveUploaded && mChecksumUploaded)
    {
        if (archive)
            DIAGNOSTIC_TRACE("VodAzuv Update: Firmware upload complete\n");
        StateChanged(UPDATE_STATE_UPLOADED);
    }
}

void cEditorStageBoxQueryWorker::ArchiveUploaded() { HandleUploadReply(TakeReply(), mArchiveUploaded, true); }

void cEditorStageBoxQueryWorker::ChecksumUploaded() { HandleUploadReply(TakeReply(), mChecksumUploaded, false); }

void cEditorStageBoxQueryWorker::ExtractFirmware()
{
    if (!Get(EXTRACT_PATH, SLOT(ExtractFirmwareReply())))
        StateChanged(UPDATE_STATE_FAILED);
}

bool cEditorStageBoxQueryWorker::TakeExpectedReply(const char *expected)
{
    QNetworkReply *reply = TakeReply();
    if (!reply)
        return false;
    reply->deleteLater();
    if (ReplyTextIs(reply, expected))
        return true;
    StateChanged(UPDATE_STATE_FAILED);
    return false;
}

void cEditorStageBoxQueryWorker::ExtractFirmwareReply()
{
    if (!TakeExpectedReply("extracting"))
        return;
    if (mUpdateState == UPDATE_STATE_UNKNOWN)
        SetUpdateState(UPDATE_STATE_READY);
    else if (mUpdateState == UPDATE_STATE_UPLOADING)
        SetUpdateState(UPDATE_STATE_EXTRACTING);
}

void cEditorStageBoxQueryWorker::UpdateFirmware()
{
    DIAGNOSTIC_TRACE("VodAzuv Update: Updating Firmware\n");
    if (mUpdateState == UPDATE_STATE_EXTRACTING || mUpdateState == UPDATE_STATE_UNKNOWN)
        SetUpdateState(UPDATE_STATE_UPDATING);
    if (!Get(UPDATE_PATH, SLOT(UpdateFirmwareReply())))
        StateChanged(UPDATE_STATE_FAILED);
}

void cEditorStageBoxQueryWorker::UpdateFirmwareReply()
{
    if (!TakeExpectedReply("Started firmware update"))
        return;
    if (mUpdateState == UPDATE_STATE_EXTRACTING || mUpdateState == UPDATE_STATE_UNKNOWN)
        SetUpdateState(UPDATE_STATE_UPDATING);
}

void cEditorStageBoxQueryWorker::UpdateDSPFirmware()
{
    DIAGNOSTIC_TRACE("VodAzuv Update: Updating DSP Firmware\n");
    if (mUpdateState == UPDATE_STATE_UNKNOWN)
        SetUpdateState(UPDATE_STATE_READY);
    else if (mUpdateState == UPDATE_STATE_UPDATING)
        SetUpdateState(UPDATE_STATE_UPDATING_DSP);
    Get(UPDATE_DSP_PATH, SLOT(DSPUpdateFinished()));
}

void cEditorStageBoxQueryWorker::DSPUpdateFinished()
{
    // The end of the DSP update is learnt from the state poll alone.
    if (QNetworkReply *reply = TakeReply())
        reply->deleteLater();
}

void cEditorStageBoxQueryWorker::Reboot()
{
    DIAGNOSTIC_TRACE("VodAzuvUpdate: Rebooting VodAzuv after update");
    if (!Get(REBOOT_PATH, SLOT(RebootReply())))
    {
        Reset(false);
        emit UpdateComplete(false);
    }
}

void cEditorStageBoxQueryWorker::RebootReply()
{
    QNetworkReply *reply = TakeReply();
    if (!reply)
        return;
    reply->deleteLater();
    if (!ReplyTextIs(reply, "rebooting"))
    {
        Reset(false);
        emit UpdateComplete(false);
        return;
    }
    DIAGNOSTIC_TRACE("VodAzuv Update: VodAzuv Rebooting...\n");
    StartTimer(mRebootTimer, REBOOT_MS);
    if (mUpdateState == UPDATE_STATE_UNKNOWN)
        SetUpdateState(UPDATE_STATE_READY);
    else if (mUpdateState == UPDATE_STATE_NEEDS_REBOOT || mUpdateState == UPDATE_STATE_UPDATED_DSP)
        SetUpdateState(UPDATE_STATE_REBOOTING);
}
