// Identification of a found unit (type, version, name, network settings)
// and the firmware transfer.
#include "QVTCommon/IPCtlrManagerBase.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/FileEventLogger/EventLogger.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace IPCtlrUnit = IPControllerUnitProtocol;

namespace IPCtlrManagerBaseDetail
{
// The firmware files in the device firmware folder, by unit type code;
// null for a code that is never updated.
struct sFirmwareFiles
{
    ULONG mUnitType;
    const char *mImage;
    const char *mVersion;
};
constexpr sFirmwareFiles FIRMWARE_FILES[] = {
    {IPCtlrUnit::UNIT_TYPE_NR5, "NR5Firmware.bin", "NR5FirmwareVersion.txt"},
    {IPCtlrUnit::UNIT_TYPE_NR9, "NR9Firmware.bin", "NR9FirmwareVersion.txt"},
    {IPCtlrUnit::UNIT_TYPE_NR2, "NR2Firmware.bin", "NR2FirmwareVersion.txt"},
    {IPCtlrUnit::UNIT_TYPE_GPIO, "NRG9Firmware.bin", "NRG9FirmwareVersion.txt"},
};

const sFirmwareFiles *FirmwareFilesOf(ULONG unitType)
{
    for (const sFirmwareFiles &files : FIRMWARE_FILES)
        if (files.mUnitType == unitType)
            return &files;
    return nullptr;
}

// The payload a step's M_REPLY_OK must hold at least; a shorter one counts
// as M_REPLY_FAIL.
int RequiredReplyLength(ULONG state)
{
    switch (state)
    {
    case cIPCtlrManagerBase::ID_STATE_FINDING: return 2; // the handle
    case cIPCtlrManagerBase::ID_STATE_UNIT_TYPE_ASKED:
    case cIPCtlrManagerBase::ID_STATE_VERSION_ASKED:
    case cIPCtlrManagerBase::ID_STATE_UNIT_NAME_ASKED: return 1;
    case cIPCtlrManagerBase::ID_STATE_NETWORK_SETTINGS_ASKED: return IPCtlrUnit::NETWORK_SETTINGS_LENGTH;
    default: return 0;
    }
}

void ReportToEventLog(const QByteArray &text, bool explicitError)
{
    if (cEventLogger *logger = cEventLogger::Instance())
    {
        if (explicitError)
            logger->EventLoggerReportExplicitErrorEvent(text.constData());
        else
            logger->EventLoggerReportEvent(text.constData());
    }
}
} // namespace IPCtlrManagerBaseDetail
using namespace IPCtlrManagerBaseDetail;

const cIPCtlrManagerBase::sFSMEntry cIPCtlrManagerBase::FSM[NUMBER_OF_ID_STATES][NUMBER_OF_EVENTS] = {
    {{ID_STATE_UNIT_TYPE_ASKED, ACTION_STORE_ID}, {ID_STATE_FINDING, ACTION_NOT_FOUND}},
    {{ID_STATE_VERSION_ASKED, ACTION_STORE_UNIT_TYPE}, {ID_STATE_UNIT_TYPE_ASKED, ACTION_UNIT_TYPE_FAILED}},
    {{ID_STATE_UNIT_NAME_ASKED, ACTION_STORE_VERSION}, {ID_STATE_VERSION_ASKED, ACTION_VERSION_FAILED}},
    {{ID_STATE_NETWORK_SETTINGS_ASKED, ACTION_STORE_UNIT_NAME}, {ID_STATE_UNIT_NAME_ASKED, ACTION_UNIT_NAME_FAILED}},
    {{ID_STATE_IDENTIFIED, ACTION_STORE_NETWORK_SETTINGS},
     {ID_STATE_NETWORK_SETTINGS_ASKED, ACTION_NETWORK_SETTINGS_FAILED}},
    {{ID_STATE_IDENTIFIED, ACTION_ERROR}, {ID_STATE_IDENTIFIED, ACTION_ERROR}},
    {{ID_STATE_UPDATING_FIRMWARE, ACTION_SEND_FIRMWARE_DATA}, {ID_STATE_IDENTIFIED, ACTION_ERROR}},
};

QString cIPCtlrManagerBase::FirmwareDirectory() { return GetServicePaths().mDeviceFirmwareDirectory; }

void cIPCtlrManagerBase::ProcessEvent(eEventType event, const cJTNetMessage &message)
{
    if (mIdentificationState >= NUMBER_OF_ID_STATES || event >= NUMBER_OF_EVENTS)
    {
        ERR_TRACE("%s: identification state %d, event %d out of range", GetName(), int(mIdentificationState),
                  int(event));
        return;
    }
    if (event == EVENT_REPLY_OK && message.GetLength() < RequiredReplyLength(mIdentificationState))
    {
        ERR_TRACE("%s: reply of %d bytes too short in identification state %d", GetName(), int(message.GetLength()),
                  int(mIdentificationState));
        event = EVENT_REPLY_FAIL;
    }
    const sFSMEntry &entry = FSM[mIdentificationState][event];
    mIdentificationState = entry.mNextState;
    switch (entry.mAction)
    {
    case ACTION_STORE_ID: StoreId(message); break;
    case ACTION_NOT_FOUND:
        ForgetPendingFind();
        SetAndInformIPConnectionState(IP_CONNECTION_STATE_NOT_CONNECTED);
        break;
    case ACTION_STORE_UNIT_TYPE:
        StoreUnitType(message);
        if (!mErrorState)
            FindVersion();
        break;
    case ACTION_STORE_VERSION: StoreVersion(message); break;
    case ACTION_STORE_UNIT_NAME: StoreUnitName(message); break;
    case ACTION_STORE_NETWORK_SETTINGS:
        StoreNetworkSettings(message);
        CreateAssignments();
        break;
    case ACTION_SEND_FIRMWARE_DATA: SendFirmwareData(); break;
    case ACTION_ERROR:
        ERR_TRACE("ACTION_ERROR");
        // The transfer is abandoned; the state stays until the link ends.
        CloseFirmwareBinaryFile();
        break;
    case ACTION_UNIT_TYPE_FAILED:
    case ACTION_VERSION_FAILED:
    case ACTION_UNIT_NAME_FAILED:
    case ACTION_NETWORK_SETTINGS_FAILED: break;
    default: ERR_TRACE("Unhandled eActionType - , %d", int(entry.mAction)); break;
    }
}

void cIPCtlrManagerBase::StoreId(const cJTNetMessage &reply)
{
    mFindPending = false;
    mUnitConnectionId = reply.mConnectionId;
    mUnitHandle = reply.GetDataBufferUWORD(0);
    FindUnitType();
}

void cIPCtlrManagerBase::FindUnitType()
{
    mMessage.SetLength(0);
    SendToUnit(IPCtlrUnit::M_GET_UNIT_TYPE);
}

void cIPCtlrManagerBase::StoreUnitType(const cJTNetMessage &reply)
{
    mUnitType = reply.GetDataBufferUBYTE(0);
    if (IPCtlrUnit::UnitTypeAccepted(int(mManagerType), mUnitType))
        return;
    SetAndInformErrorState(true);
    ReportToEventLog(QStringLiteral("Invalid IP Controller: MT: %1, UT: %2")
                         .arg(int(mManagerType))
                         .arg(qulonglong(mUnitType))
                         .toUtf8(),
                     true);
}

void cIPCtlrManagerBase::FindVersion()
{
    mMessage.SetLength(0);
    SendToUnit(IPCtlrUnit::M_GET_VERSION);
}

void cIPCtlrManagerBase::StoreVersion(const cJTNetMessage &reply)
{
    const int length = std::min(reply.GetDataBufferStringLength(0), MAX_VERSION_LENGTH);
    memcpy(mUnitVersion, reply.GetDataBufferString(0), size_t(length));
    mUnitVersion[length] = '\0';

    const sFirmwareFiles *files = FirmwareFilesOf(mUnitType);
    if (!files)
    {
        ERR_TRACE("Invalid unit type (%d) for checking firmware version", int(mUnitType));
        return;
    }
    bool update = false;
    QByteArray fileVersion;
    const char *const neverUpdated = IPCtlrUnit::NEVER_UPDATE_VERSION_PREFIX;
    if (strncmp(mUnitVersion, neverUpdated, strlen(neverUpdated)) != 0)
    {
        QFile versionFile(FirmwareDirectory() + QLatin1String(files->mVersion));
        if (!versionFile.open(QIODevice::ReadOnly | QIODevice::Text))
            ERR_TRACE("Could not open Firmware Version file %s. Update will not complete.", files->mVersion);
        else
        {
            // A version file is a line or so; more is not a version.
            fileVersion = versionFile.read(256);
            const int nul = fileVersion.indexOf('\0');
            if (nul >= 0)
                fileVersion.truncate(nul);
            fileVersion = fileVersion.simplified();
            update = fileVersion != QByteArray(mUnitVersion);
        }
    }
    if (!update)
    {
        SetAndInformIPConnectionState(IP_CONNECTION_STATE_CONNECTED);
        FindUnitName();
        return;
    }
    ReportToEventLog(QByteArray("Updating IP Controller Firmware to - ") + fileVersion, false);
    if (!OpenFirmwareBinaryFile())
        return;
    SetAndInformIPConnectionState(IP_CONNECTION_STATE_UPDATING_FIRMWARE);
    SendFirmwareHeader();
    mIdentificationState = ID_STATE_UPDATING_FIRMWARE;
}

void cIPCtlrManagerBase::FindUnitName()
{
    mMessage.SetLength(0);
    SendToUnit(IPCtlrUnit::M_GET_UNIT_NAME);
}

void cIPCtlrManagerBase::StoreUnitName(const cJTNetMessage &reply)
{
    char name[MAX_UNIT_NAME_LENGTH + 1];
    const int length = std::min(reply.GetDataBufferStringLength(0), MAX_UNIT_NAME_LENGTH);
    memcpy(name, reply.GetDataBufferString(0), size_t(length));
    name[length] = '\0';
    SetAndInformUnitName(name);
    FindNetworkSettings();
}

void cIPCtlrManagerBase::FindNetworkSettings()
{
    mMessage.SetLength(0);
    SendToUnit(IPCtlrUnit::M_GET_NETWORK_SETTINGS);
}

void cIPCtlrManagerBase::StoreNetworkSettings(const cJTNetMessage &reply)
{
    sNetworkSettings settings;
    ReadNetworkSettings(reply, 0, settings);
    SetAndInformNetworkSettings(settings.mDHCPEnabled, settings.mIPAddress, settings.mSubnetMask,
                                settings.mDefaultGateway, settings.mHTTPEnabled);
}

bool cIPCtlrManagerBase::OpenFirmwareBinaryFile()
{
    CloseFirmwareBinaryFile();
    const sFirmwareFiles *files = FirmwareFilesOf(mUnitType);
    if (!files)
    {
        ERR_TRACE("Invalid mUnitType = %d", int(mUnitType));
        return false;
    }
    auto file = std::make_unique<QFile>(FirmwareDirectory() + QLatin1String(files->mImage));
    if (!file->open(QIODevice::ReadOnly))
    {
        ERR_TRACE("Could not open Firmware Binary file. Connection will not be completed.");
        return false;
    }
    mFirmwareBinaryFile = std::move(file);
    return true;
}

void cIPCtlrManagerBase::CloseFirmwareBinaryFile()
{
    mFirmwareBinaryFile.reset();
    mFirmwareBinaryFileSize = 0;
}

void cIPCtlrManagerBase::SendFirmwareHeader()
{
    if (!mFirmwareBinaryFile)
        return;
    const qint64 size = mFirmwareBinaryFile->size();
    mFirmwareBinaryFileSize = size > 0 && size <= qint64(0xFFFFFFFF) ? ULONG(size) : 0;
    ULONG checksum = 0;
    mFirmwareBinaryFile->seek(0);
    char buffer[4096];
    qint64 total = 0;
    while (total < qint64(mFirmwareBinaryFileSize))
    {
        const qint64 got = mFirmwareBinaryFile->read(buffer, sizeof buffer);
        if (got <= 0)
            break;
        for (qint64 i = 0; i < got; ++i)
            checksum += ULONG(UBYTE(buffer[i]));
        total += got;
    }
    mFirmwareBinaryFile->seek(0);
    mMessage.SetLength(IPCtlrUnit::FIRMWARE_HEADER_LENGTH);
    mMessage.SetDataBufferULONG(checksum, 0);
    mMessage.SetDataBufferULONG(mFirmwareBinaryFileSize, 4);
    SendToUnit(IPCtlrUnit::M_FIRMWARE_HEADER);
}

void cIPCtlrManagerBase::SendFirmwareData()
{
    if (!mFirmwareBinaryFile)
    {
        ERR_TRACE("%s: firmware data asked with no image open", GetName());
        return;
    }
    const qint64 position = mFirmwareBinaryFile->pos();
    const qint64 remaining = qint64(mFirmwareBinaryFileSize) - position;
    if (remaining > 0)
    {
        const int count = int(std::min<qint64>(remaining, MAX_MESSAGE_LENGTH));
        mMessage.SetLength(UWORD(count));
        const qint64 got = mFirmwareBinaryFile->read(reinterpret_cast<char *>(mMessage.GetDataBuffer()), count);
        if (got == count)
        {
            SendToUnit(IPCtlrUnit::M_FIRMWARE_DATA);
            return;
        }
        // The image changed under the transfer: it cannot be completed.
        ERR_TRACE("%s: firmware image ended at %lld of %u bytes", GetName(), static_cast<long long>(position),
                  unsigned(mFirmwareBinaryFileSize));
    }
    CloseFirmwareBinaryFile();
    if (mLocalDeviceLinking)
        InitialiseValues();
}
