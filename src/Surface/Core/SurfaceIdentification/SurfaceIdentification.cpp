/*
 * Answers requests about the surface's model, boards and network settings, and keeps the target
 * rack, its offline mode and the surface lock. The constructor loads the stored values from text
 * files; after that, EntrypointMessage dispatches each request to a reply, a state change or a
 * call on the handler, and leaves unknown methods to the base class. UpdateNewObject sends a new
 * listener the current value, and later changes go to listeners as they happen. Replies are built
 * in the shared mMessage, so they belong to the dispatch thread; ApplicationStateChanged takes the
 * lock and uses its own message instead.
 */
#include "Surface/Core/SurfaceIdentification/SurfaceIdentification.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ProductVersion.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <cstring>
#include <string>

namespace SurfaceIdentificationDetail
{
namespace Ident = IdentificationProtocol;

// These stand in when the interfaces file is absent or cannot be opened, and for any field that
// the file does not mention.
constexpr const char *DEFAULT_ADDRESS = "192.168.1.71";
constexpr const char *DEFAULT_NETMASK = "255.255.255.0";
constexpr const char *DEFAULT_GATEWAY = "192.168.1.254";

// Copies `text` into a 16-byte address field: at most 15 bytes, the rest NUL.
void CopyAddress(char (&field)[16], const QByteArray &text)
{
    // strncpy writes no NUL when the text fills its 15 bytes, so the last byte relies on this
    // clearing.
    std::memset(field, 0, sizeof field);
    std::strncpy(field, text.constData(), sizeof(field) - 1);
}

// Bytes 0..14 of a blank-padded 16-byte text, blanks at the end removed.
void CopyPaddedAddress(char (&field)[16], const UBYTE *bytes)
{
    std::memset(field, 0, sizeof field);
    std::memcpy(field, bytes, sizeof(field) - 1);
    for (int i = int(sizeof field) - 2; i >= 0 && (field[i] == ' ' || field[i] == '\0'); --i)
        field[i] = '\0';
}

// The first line of a text file in the local 8-bit form, or false when the
// file cannot be opened (traced).
bool ReadFirstLine(const QString &path, QByteArray &line)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(path));
        return false;
    }
    // An empty file still counts as success and gives an empty line, so callers then store an
    // empty value rather than keep the old one.
    QTextStream stream(&file);
    line = stream.readLine().toLocal8Bit();
    return true;
}
} // namespace SurfaceIdentificationDetail

// Each stage box file is read if it exists and otherwise created with the member's initial value:
// an empty host name and offline mode off. A file that exists but cannot be opened is left alone,
// and the initial value stays in use.
cSurfaceIdentification::cSurfaceIdentification(cSurfaceIdentificationHandler *handler, eUnitType unitType,
                                               const sSurfaceIdentificationFiles &files)
    : cZKBoxIdentificationBase(IdentificationProtocol::SURFACE_IDENTIFICATION_NAME, NUMBER_OF_PARAMETERS)
    , mHandler(handler)
    , mFiles(files)
    , mUnitType(unitType)
{
    using namespace SurfaceIdentificationDetail;
    QByteArray line;
    if (QFile::exists(mFiles.mStageBoxHostNameFile))
    {
        // The buffer has 17 bytes, zeroed by its initialiser, and at most 16 are copied, so byte
        // 16 remains the terminating NUL.
        if (ReadFirstLine(mFiles.mStageBoxHostNameFile, line))
            std::strncpy(mStageBoxHostName, line.left(HOST_NAME_LENGTH).constData(), HOST_NAME_LENGTH);
    }
    else
        WriteTextFile(mFiles.mStageBoxHostNameFile, QByteArray(mStageBoxHostName));
    if (QFile::exists(mFiles.mStageBoxOfflineModeFile))
    {
        // The whole line must equal the offline keyword; other text, even with an extra blank,
        // means offline mode is off.
        if (ReadFirstLine(mFiles.mStageBoxOfflineModeFile, line))
            mStageBoxOfflineMode = line == SURFACE_IDENT_OFFLINE_STRING.toLocal8Bit();
    }
    else
        WriteTextFile(mFiles.mStageBoxOfflineModeFile, OfflineModeText());
    // The defaults must come first, because LoadNetworkSettings returns without touching the
    // fields when there is no file and otherwise overwrites only what the file names.
    InitialiseToDefaultNetworkSettings();
    LoadNetworkSettings();
}

cSurfaceIdentification::~cSurfaceIdentification() = default;

void cSurfaceIdentification::CopyVersion(char (&field)[BOARD_VERSION_SIZE], const char *text)
{
    // Keeps at most 12 characters and a NUL: a 15-character version loses its last three. A null
    // text leaves the field empty.
    std::memset(field, 0, sizeof field);
    if (text != nullptr)
        std::strncpy(field, text, sizeof(field) - 1);
}

void cSurfaceIdentification::InitialiseToDefaultNetworkSettings()
{
    using namespace SurfaceIdentificationDetail;
    mDHCP = false;
    CopyAddress(mAddress, DEFAULT_ADDRESS);
    CopyAddress(mNetmask, DEFAULT_NETMASK);
    CopyAddress(mGateway, DEFAULT_GATEWAY);
}

void cSurfaceIdentification::LoadNetworkSettings()
{
    using namespace SurfaceIdentificationDetail;
    // An absent file keeps the current settings, whereas one that exists but fails to open resets
    // them to the defaults below.
    if (!QFile::exists(mFiles.mNetworkInterfacesFile))
        return;
    QFile file(mFiles.mNetworkInterfacesFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s. Going to use default settings...",
                  qPrintable(mFiles.mNetworkInterfacesFile));
        InitialiseToDefaultNetworkSettings();
        return;
    }
    static const QRegularExpression digits(QStringLiteral("\\d{1,3}"));
    QTextStream stream(&file);
    // The first keyword found in a line decides its meaning, so the order of the tests matters.
    // When a setting occurs twice, the later line wins.
    while (!stream.atEnd())
    {
        const QString line = stream.readLine();
        char(*field)[16] = nullptr;
        if (line.contains(STATIC_STRING))
            mDHCP = false;
        else if (line.contains(DHCP_STRING))
            mDHCP = true;
        else if (line.contains(ADDRESS_STRING))
            field = &mAddress;
        else if (line.contains(NETMASK_STRING))
            field = &mNetmask;
        else if (line.contains(GATEWAY_STRING))
            field = &mGateway;
        if (field == nullptr)
            continue;
        const QRegularExpressionMatch match = digits.match(line);
        CopyAddress(*field, (match.hasMatch() ? line.mid(match.capturedStart()) : line).toLocal8Bit());
    }
}

void cSurfaceIdentification::ReadUnitNameFromFile()
{
    // If the file cannot be read, the unit name stays as it was.
    QByteArray line;
    if (!SurfaceIdentificationDetail::ReadFirstLine(mFiles.mUnitNameFile, line))
        return;
    line = line.left(IdentificationProtocol::UNIT_NAME_LENGTH);
    SetUnitName(line.constData(), line.size());
}

void cSurfaceIdentification::WriteTextFile(const QString &path, const QByteArray &text) const
{
    // Replaces the whole file, without a line end. A failure is only traced: callers are not told,
    // and the value in memory stays in force.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(path));
        return;
    }
    file.write(text);
}

QByteArray cSurfaceIdentification::OfflineModeText() const
{
    // Must produce the same keyword that the constructor compares with, or the mode would be lost
    // at the next start.
    return (mStageBoxOfflineMode ? SURFACE_IDENT_OFFLINE_STRING : SURFACE_IDENT_OFF_STRING).toLocal8Bit();
}

void cSurfaceIdentification::WriteStageBoxFiles() const
{
    using namespace SurfaceIdentificationDetail;
    WriteTextFile(mFiles.mStageBoxHostNameFile, QByteArray(mStageBoxHostName));
    WriteTextFile(mFiles.mStageBoxOfflineModeFile, OfflineModeText());
}

void cSurfaceIdentification::UnitNameChanged()
{
    // Stores the name that ReadUnitNameFromFile loads again.
    WriteTextFile(mFiles.mUnitNameFile, QByteArray(GetUnitName()));
}

const char *cSurfaceIdentification::GetStageBoxHostName() const
{
    // The shared offline host in the 8-bit form the callers take.
    static const QByteArray offlineHost = OFFLINE_MIX_RACK_HOST.toLatin1();
    // The offline text is static so that the returned pointer outlives the call. The other pointer
    // refers to the member itself, whose text changes when SetTargetRack stores a new rack.
    return mStageBoxOfflineMode ? offlineHost.constData() : mStageBoxHostName;
}

void cSurfaceIdentification::ReplyBytes(const cJTNetMessage &request, const UBYTE *bytes, UWORD length)
{
    // The length is set before the copy so that the buffer is sized for the payload. This
    // overwrites whatever mMessage held before.
    mMessage.SetLength(length);
    std::memcpy(mMessage.GetDataBuffer(), bytes, length);
    ReplyOK(request, length);
}

void cSurfaceIdentification::ReplyVersion(const cJTNetMessage &request, const char (&field)[BOARD_VERSION_SIZE])
{
    // Sends the full 13 bytes, NUL padding included, whatever the length of the text; a version
    // never set goes out as 13 NULs.
    ReplyBytes(request, reinterpret_cast<const UBYTE *>(field), BOARD_VERSION_SIZE);
}

void cSurfaceIdentification::GetBoxType(const cJTNetMessage &request)
{
    // Both a type that is no surface type and a surface type without a text end up null here and
    // get the unknown-surface text.
    const char *text = IsSurfaceUnitType(mUnitType) ? UnitTypeText(mUnitType) : nullptr;
    if (text == nullptr || mUnitType == UNIT_TYPE_UNKNOWN_SURFACE)
    {
        ERR_TRACE("Unknown UnitType: %d", int(mUnitType));
        text = UnknownUnitTypeText(true);
    }
    const std::string reply = std::string(text) + " " + GetVersionText();
    // The added one sends the terminating NUL too: a reply text of six characters takes seven
    // bytes.
    ReplyBytes(request, reinterpret_cast<const UBYTE *>(reply.c_str()), UWORD(reply.size() + 1));
}

void cSurfaceIdentification::GetNetworkSettings(const cJTNetMessage &request)
{
    namespace Ident = IdentificationProtocol;
    // The three addresses are sent even while DHCP is on; byte 0 tells the receiver which case
    // applies.
    UBYTE out[Ident::NETWORK_SETTINGS_LENGTH];
    out[0] = mDHCP ? 1 : 0;
    std::memcpy(out + Ident::NETWORK_SETTINGS_IP_OFFSET, mAddress, sizeof mAddress);
    std::memcpy(out + Ident::NETWORK_SETTINGS_MASK_OFFSET, mNetmask, sizeof mNetmask);
    std::memcpy(out + Ident::NETWORK_SETTINGS_GATEWAY_OFFSET, mGateway, sizeof mGateway);
    // Addresses travel padded with blanks, so their NULs are replaced. The loop starts at 1
    // because a zero in byte 0 means DHCP is off and must stay zero.
    for (int i = 1; i < Ident::NETWORK_SETTINGS_LENGTH; ++i)
        if (out[i] == 0)
            out[i] = ' ';
    ReplyBytes(request, out, Ident::NETWORK_SETTINGS_LENGTH);
}

void cSurfaceIdentification::SetNetworkSettingsFromMessage(const cJTNetMessage &message)
{
    namespace Ident = IdentificationProtocol;
    using namespace SurfaceIdentificationDetail;
    if (!IsLongEnough(message, 1, "network settings"))
        return;
    // Turning DHCP on needs only this one byte; the stored static addresses are kept.
    if (message.GetDataBufferUBYTE(0) != 0)
    {
        mDHCP = true;
        return;
    }
    // Checked before anything is changed, so a static request that is too short leaves both the
    // DHCP flag and the addresses as they were.
    if (!IsLongEnough(message, Ident::NETWORK_SETTINGS_LENGTH, "static network settings"))
        return;
    mDHCP = false;
    const UBYTE *bytes = message.GetDataBuffer();
    CopyPaddedAddress(mAddress, bytes + Ident::NETWORK_SETTINGS_IP_OFFSET);
    CopyPaddedAddress(mNetmask, bytes + Ident::NETWORK_SETTINGS_MASK_OFFSET);
    CopyPaddedAddress(mGateway, bytes + Ident::NETWORK_SETTINGS_GATEWAY_OFFSET);
}

void cSurfaceIdentification::FillTargetRack(cJTNetMessage &message) const
{
    // Uses the layout that SetTargetRack reads: byte 0 is the restart request, always 0 here, byte
    // 1 the offline flag, bytes 2 to 18 the host name with its NUL, and the rest zero. The stored
    // host name is sent even in offline mode.
    message.SetLength(TARGET_RACK_LENGTH);
    UBYTE *out = message.GetDataBuffer();
    std::memset(out, 0, TARGET_RACK_LENGTH);
    out[1] = mStageBoxOfflineMode ? 1 : 0;
    std::memcpy(out + 2, mStageBoxHostName, sizeof mStageBoxHostName);
}

void cSurfaceIdentification::SetTargetRack(const cJTNetMessage &message)
{
    if (!IsLongEnough(message, 2, "target rack"))
        return;
    // The name ends at its NUL or at the end of the payload, whichever
    // comes first.
    std::memset(mStageBoxHostName, 0, sizeof mStageBoxHostName);
    // A two-byte message leaves nothing for the name and so clears it, while six bytes allow at
    // most four characters. The loop never writes index 16, which keeps the NUL.
    const int available = message.GetLength() - 2;
    const char *name = message.GetDataBufferString(2);
    for (int i = 0; i < HOST_NAME_LENGTH && i < available && name[i] != '\0'; ++i)
        mStageBoxHostName[i] = name[i];
    mStageBoxOfflineMode = message.GetDataBufferUBYTE(1) != 0;
    // The files must be written before the restart request below, since the constructor reads the
    // target from them.
    WriteStageBoxFiles();
    InformOtherObjects(message);
    // A shutdown for a restart: the next pass reads the new target and
    // connects to it.
    if (message.GetDataBufferUBYTE(0) != 0 && mHandler != nullptr)
        mHandler->RestartRequested();
}

void cSurfaceIdentification::EntrypointMessage(cJTNetMessage &message)
{
    namespace Ident = IdentificationProtocol;
    switch (message.mMethod)
    {
    case Ident::M_SURFACE_FIND_PROCESSING_BOARD_VERSION: ReplyVersion(message, mProcessingBoardVersion); break;
    case Ident::M_SURFACE_FIND_DIGITAL_AUDIO_BOARD_VERSION: ReplyVersion(message, mDigitalAudioBoardVersion); break;
    case Ident::M_SURFACE_FIND_MOTOR_FADER_LEFT_VERSION: ReplyVersion(message, mMotorFaderLeftVersion); break;
    case Ident::M_SURFACE_FIND_MOTOR_FADER_MID_VERSION: ReplyVersion(message, mMotorFaderMidVersion); break;
    case Ident::M_SURFACE_FIND_MOTOR_FADER_RIGHT_VERSION: ReplyVersion(message, mMotorFaderRightVersion); break;
    case Ident::M_SURFACE_FIND_PROCESSING_BOARD_HW_CONFIG:
    {
        const UBYTE config = mProcessingBoardHWConfig ? 1 : 0;
        ReplyBytes(message, &config, 1);
        break;
    }
    case Ident::M_SURFACE_FIND_MOTOR_FADER_LEFT_HW_CONFIG:
    case Ident::M_SURFACE_FIND_MOTOR_FADER_MID_HW_CONFIG:
    case Ident::M_SURFACE_FIND_MOTOR_FADER_RIGHT_HW_CONFIG:
    {
        // Only the three motor fader methods reach this point, so the last branch can only be the
        // right one.
        const bool *pair = message.mMethod == Ident::M_SURFACE_FIND_MOTOR_FADER_LEFT_HW_CONFIG  ? mMotorFaderLeftHWConfig
                           : message.mMethod == Ident::M_SURFACE_FIND_MOTOR_FADER_MID_HW_CONFIG ? mMotorFaderMidHWConfig
                                                                                                 : mMotorFaderRightHWConfig;
        const UBYTE config[2] = {UBYTE(pair[0] ? 1 : 0), UBYTE(pair[1] ? 1 : 0)};
        ReplyBytes(message, config, 2);
        break;
    }
    case Ident::M_SURFACE_SAFE_SHUTDOWN:
        // A non-zero first byte asks the surface to quit; a message without it is ignored.
        if (IsLongEnough(message, 1, "safe shutdown"))
            StartSafeShutdown(message.GetDataBufferUBYTE(0) != 0);
        break;
    case Ident::M_SURFACE_FIND_HARDWARE_IDENTS:
    {
        const UBYTE ids[2] = {mProcessingBoardHardwareId, mAudioBoardHardwareId};
        ReplyBytes(message, ids, 2);
        break;
    }
    case Ident::P_SURFACE_TARGET_RACK: SetTargetRack(message); break;
    case Ident::P_SURFACE_CANCEL_CONNECTION:
        if (mHandler != nullptr)
            mHandler->StageboxConnectionCancelRequested();
        break;
    case Ident::P_SURFACE_LOCK:
        if (!IsLongEnough(message, 1, "surface lock"))
            break;
        // The lock is stored and passed on to listeners even without a handler, so GetSurfaceLock
        // and new listeners agree with what was sent.
        mSurfaceLock = message.GetDataBufferUBYTE(0) != 0;
        if (mHandler != nullptr)
            mHandler->SetSurfaceLock(mSurfaceLock);
        InformOtherObjects(message);
        break;
    case Ident::P_SURFACE_LOAD_VIRTUAL_DEVICE:
        if (IsLongEnough(message, 1, "offline remote I/O device") && mHandler != nullptr)
            mHandler->LoadOfflineStrondDevice(message.GetDataBufferUBYTE(0));
        break;
    case Ident::P_SURFACE_RESPAWN_ACKNOWLEDGED:
        if (mHandler != nullptr)
            mHandler->WatchTouchScreen();
        break;
    default: cZKBoxIdentificationBase::EntrypointMessage(message); break;
    }
}

void cSurfaceIdentification::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    namespace Ident = IdentificationProtocol;
    switch (sourceMethod)
    {
    case Ident::P_SURFACE_APPLICATION_STATE:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUBYTE(UBYTE(mSurfaceApplicationState), 0);
        mMessage.SetDataBufferUBYTE(UBYTE(mConnectionFailedSubType), 1);
        break;
    case Ident::P_SURFACE_TARGET_RACK: FillTargetRack(mMessage); break;
    case Ident::P_SURFACE_LOCK:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mSurfaceLock ? 1 : 0, 0);
        break;
    // Returns at once, since mMessage has not been filled here and the SendReply below would send
    // old contents.
    default: cZKBoxIdentificationBase::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod); return;
    }
    SendReply(connectionId, handle, destinationMethod);
}

void cSurfaceIdentification::ApplicationStateChanged(int state, int subType)
{
    // The dispatch thread reads the state for new listeners: change it and
    // tell the listeners under the dispatch lock, in a message of its own.
    cSyscallPollLocker lock;
    // State and subtype change together under the lock, so a new listener never gets one without
    // the other. Only the low eight bits are sent: a state of 258 would arrive as 2.
    mSurfaceApplicationState = state;
    mConnectionFailedSubType = subType;
    cJTNetMessage change(2);
    change.SetLength(2);
    change.SetDataBufferUBYTE(UBYTE(state), 0);
    change.SetDataBufferUBYTE(UBYTE(subType), 1);
    Publish(IdentificationProtocol::P_SURFACE_APPLICATION_STATE, change);
}

void cSurfaceIdentification::StartSafeShutdown(bool quit)
{
    DIAGNOSTIC_TRACE("Surface Shutdown Requested");
    // Without a handler the request is only traced.
    if (mHandler != nullptr)
        mHandler->ShutDownRequested(quit);
}
