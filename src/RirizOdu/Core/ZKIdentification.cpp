/*
 * Holds the rack's mixer and input-pair configuration, keeps both in non-volatile memory between
 * two sentinels, and answers network requests about them. Construction restores the records from
 * the store or resets them to defaults; after that, a change request runs through unpacking,
 * checking and storing before other objects, the audio core and the scene manager hear of it.
 * Objects that join later fetch the current values through UpdateNewObject. Replies are built in
 * the shared mMessage, so two must not be in progress at once. The store must outlive this object,
 * which keeps raw pointers into it.
 */
#include "RirizOdu/Core/ZKIdentification.h"

#include "RirizOdu/Core/StoredValueCheck.h"

#include "RirizOdu/Core/AudioCoreDM.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "Constants/SettingsKeys.h"
#include "Constants/SettingsReads.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ProductVersion.h"
#include "QVTCommon/ApplicationBase/SyncFS.h"
#include "QVTCommon/StrondDeviceManager.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/Surface/UnitTypes.h"
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"
#include "RirizOdu/Core/StoredValueCheck.h"
#include "RirizOdu/Core/ZKBox.h"
#include "RirizOdu/Core/iMX6GPIO.h"

#include <QFile>
#include <QSaveFile>
#include <cstring>

namespace RackIdent = IdentificationProtocol;

namespace ZKIdentificationDetail
{
// One byte per field. ToStore, FromStore and the defaults in ResetStoredConfigurations must agree
// on this count and on the order of the bytes: an initialiser list that is too short compiles and
// fills the rest with zeros.
constexpr int STORED_MIXER_CONFIGURATION_LENGTH = 11;
constexpr int INPUT_CONFIGURATION_LENGTH = sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS;
// Takes the place of the sender's flag byte when a configuration goes to a newly joined object. A
// set request carries its own flag in the same position.
constexpr UBYTE SYNC_FLAG = 0xFF;

// Copied bytewise because a byte pointer into the store need not be aligned for a UWORD. The value
// lands in the processor's own byte order.
void WriteSentinel(UBYTE *at, UWORD value) { std::memcpy(at, &value, sizeof value); }

// The record's fields in the order they sit in memory.
void ToStore(const sMixerConfigurationSettings &c, UBYTE *to)
{
    // Stereo matrices come before mono matrices here, while the trace below prints them the other
    // way round. Reordering these bytes would make records already in the store read back as
    // different configurations.
    const UBYTE bytes[STORED_MIXER_CONFIGURATION_LENGTH] = {
        c.mNumberOfMonoGroups, c.mNumberOfStereoGroups, c.mNumberOfMonoFXSends, c.mNumberOfStereoFXSends,
        c.mNumberOfMonoAuxes,  c.mNumberOfStereoAuxes,  UBYTE(c.mMainMixMode),  UBYTE(c.mMainLRStereo ? 1 : 0),
        c.mNumberOfStereoMatrices, c.mNumberOfMonoMatrices, c.mNumberOfPAFLs};
    std::memcpy(to, bytes, sizeof bytes);
}

// Checks nothing: byte 6 may become a main mode that does not exist, so a record from the store
// has to pass IsUsable before it is used. For the stereo flag, any non-zero byte counts as true.
sMixerConfigurationSettings FromStore(const UBYTE *from)
{
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = from[0];
    c.mNumberOfStereoGroups = from[1];
    c.mNumberOfMonoFXSends = from[2];
    c.mNumberOfStereoFXSends = from[3];
    c.mNumberOfMonoAuxes = from[4];
    c.mNumberOfStereoAuxes = from[5];
    c.mMainMixMode = eMainMixMode(from[6]);
    c.mMainLRStereo = from[7] != 0;
    c.mNumberOfStereoMatrices = from[8];
    c.mNumberOfMonoMatrices = from[9];
    c.mNumberOfPAFLs = from[10];
    return c;
}

// The format must hold eleven conversions in this order: seven %d, one %s for the stereo flag,
// then three %d. A mismatch would make the trace read the wrong arguments.
void TraceMixerConfiguration(const char *format, const sMixerConfigurationSettings &c)
{
    DIAGNOSTIC_TRACE(format, c.mNumberOfMonoGroups, c.mNumberOfStereoGroups, c.mNumberOfMonoFXSends,
                     c.mNumberOfStereoFXSends, c.mNumberOfMonoAuxes, c.mNumberOfStereoAuxes, int(c.mMainMixMode),
                     c.mMainLRStereo ? "true" : "false", c.mNumberOfPAFLs, c.mNumberOfMonoMatrices,
                     c.mNumberOfStereoMatrices);
}
} // namespace ZKIdentificationDetail


// Points at the instance constructed last, and is set only once its configuration is loaded. It is
// null before the first construction, and again after that instance is destroyed.
cZKIdentification *gZKIdentification = nullptr;

const char *const cZKIdentification::OBJECT_NAME = RackIdent::RACK_IDENTIFICATION_NAME;

cZKIdentification::cZKIdentification(cNonVolatileStorageManager &storage, cZKBox *box)
    : cZKBoxIdentificationBase(OBJECT_NAME, RackIdent::RACK_NUMBER_OF_PARAMETERS)
    , mUnitType(SettingsReads::ReadInt(SETTINGS_MIX_RACK_ID, DEFAULT_MIX_RACK_ID))
    , mBox(box)
{
    InitialiseToDefaultNetworkSettings();
    LoadMixerConfiguration(storage);
    gZKIdentification = this;
}

cZKIdentification::~cZKIdentification()
{
    // Nobody may reach a deleted rack through the global.
    if (gZKIdentification == this)
        gZKIdentification = nullptr;
}

// Ends with a usable mixer configuration in memory, whatever the store held. There are two grounds
// for a reset: wrong sentinels, or a mixer record that IsUsable refuses. Either one resets the
// input pairs as well, since both records share the one pair of sentinels.
void cZKIdentification::LoadMixerConfiguration(cNonVolatileStorageManager &storage)
{
    mBeginSentinel = static_cast<UBYTE *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStoredMixerConfiguration = static_cast<UBYTE *>(storage.AllocateBBSRAM(ZKIdentificationDetail::STORED_MIXER_CONFIGURATION_LENGTH));
    mStoredInputConfiguration = static_cast<UBYTE *>(storage.AllocateBBSRAM(ZKIdentificationDetail::INPUT_CONFIGURATION_LENGTH));
    mEndSentinel = static_cast<UBYTE *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, OBJECT_NAME))
        ResetStoredConfigurations();
    // The whole audio core is built from this record: one it could not
    // build (a damaged store whose sentinels survived) is not taken.
    if (!IsUsable(ZKIdentificationDetail::FromStore(mStoredMixerConfiguration)))
    {
        ERR_TRACE("Stored mixer configuration not valid: the stored configurations are reset");
        ResetStoredConfigurations();
    }
    // Read again from the store rather than reused from the check above, because a reset may have
    // replaced the bytes in between.
    mMixerConfiguration = ZKIdentificationDetail::FromStore(mStoredMixerConfiguration);
    std::memcpy(mInputConfiguration.mStereo, mStoredInputConfiguration, ZKIdentificationDetail::INPUT_CONFIGURATION_LENGTH);
}

// The sentinels go in last. If they were wrong to begin with, a reset cut short before this point
// leaves them wrong, and the next load starts the reset again.
void cZKIdentification::ResetStoredConfigurations()
{
    // In ToStore's order this gives 10 mono groups, 10 mono auxes, main mode 1, a stereo main LR
    // and 1 PAFL; the other counts are 0.
    static const UBYTE defaults[ZKIdentificationDetail::STORED_MIXER_CONFIGURATION_LENGTH] = {10, 0, 0, 0, 10, 0, 1, 1, 0, 0, 1};
    std::memcpy(mStoredMixerConfiguration, defaults, sizeof defaults);
    std::memset(mStoredInputConfiguration, 0, ZKIdentificationDetail::INPUT_CONFIGURATION_LENGTH);
    ZKIdentificationDetail::WriteSentinel(mBeginSentinel, SENTINEL_BEGINNING);
    ZKIdentificationDetail::WriteSentinel(mEndSentinel, SENTINEL_END);
}

// Leaves the sentinels alone: loading has already made them correct, and the record keeps its size
// and place.
void cZKIdentification::WriteMixerConfigurationToStore() { ZKIdentificationDetail::ToStore(mMixerConfiguration, mStoredMixerConfiguration); }

void cZKIdentification::InitialiseToDefaultNetworkSettings()
{
    mNetworkSettings = sNetworkSettings();
    std::strncpy(mNetworkSettings.mAddress, "192.168.1.70", RackIdent::NETWORK_ADDRESS_TEXT_LENGTH);
    std::strncpy(mNetworkSettings.mNetmask, "255.255.255.0", RackIdent::NETWORK_ADDRESS_TEXT_LENGTH);
    std::strncpy(mNetworkSettings.mGateway, "192.168.1.254", RackIdent::NETWORK_ADDRESS_TEXT_LENGTH);
}

// Clearing the whole array first removes the tail of a longer earlier text and keeps the last byte
// zero, as strncpy adds no terminator when the text fills the length. Longer text is cut; null
// leaves an empty version.
void cZKIdentification::SetDSPVersion(const char *text)
{
    std::memset(mDSPVersion, 0, sizeof mDSPVersion);
    if (text != nullptr)
        std::strncpy(mDSPVersion, text, RackIdent::DSP_VERSION_LENGTH);
}

// Takes no ownership; the box holds the audio core. Null is refused, so a core once handed over is
// not cleared by this call. Until then, configuration changes are stored and announced without
// reaching an audio core.
void cZKIdentification::SetACDM(cAudioCoreDM *audioCore)
{
    if (audioCore == nullptr)
    {
        ERR_TRACE("No audio core handed over");
        return;
    }
    mAudioCore = audioCore;
    cJTNetMessage created(1);
    created.SetLength(1);
    created.SetDataBufferUBYTE(1, 0);
    Publish(RackIdent::P_RACK_AUDIO_CORE_CREATED, created);
}

// Replies with the unit type's name, a space and the version, including the terminating zero. With
// the last-resort name of 18 characters and a version of 3, the length is 18 + 1 + 3 + 1 = 23.
void cZKIdentification::GetBoxType(const cJTNetMessage &request)
{
    const char *text = UnitTypeText(mUnitType);
    // A type that has a name but is not a rack is also reported as unknown, so the reply does not
    // name a unit of another kind.
    if (text == nullptr || !IsRackUnitType(mUnitType))
    {
        ERR_TRACE("Unknown UnitType: %d", mUnitType);
        text = UnitTypeText(UNIT_TYPE_UNKNOWN_RACK);
        if (text == nullptr)
            text = "QVTUnknownStagebox";
    }
    const std::string reply = std::string(text) + " " + GetVersionText();
    const UWORD length = UWORD(reply.size() + 1);
    mMessage.SetLength(length);
    std::memcpy(mMessage.GetDataBuffer(), reply.c_str(), length);
    ReplyOK(request, length);
}

void cZKIdentification::GetNetworkSettings(const cJTNetMessage &request)
{
    mMessage.SetLength(RackIdent::NETWORK_SETTINGS_LENGTH);
    UBYTE *out = mMessage.GetDataBuffer();
    out[0] = mNetworkSettings.mDHCP ? 1 : 0;
    std::memcpy(out + RackIdent::NETWORK_SETTINGS_IP_OFFSET, mNetworkSettings.mAddress, 16);
    std::memcpy(out + RackIdent::NETWORK_SETTINGS_MASK_OFFSET, mNetworkSettings.mNetmask, 16);
    std::memcpy(out + RackIdent::NETWORK_SETTINGS_GATEWAY_OFFSET, mNetworkSettings.mGateway, 16);
    // Pads the address texts with spaces in place of zeros. The loop starts at 1 because byte 0 is
    // the DHCP flag, whose 0 means off and must stay 0.
    for (int i = 1; i < RackIdent::NETWORK_SETTINGS_LENGTH; ++i)
        if (out[i] == 0)
            out[i] = ' ';
    ReplyOK(request, RackIdent::NETWORK_SETTINGS_LENGTH);
}

void cZKIdentification::SetNetworkSettingsFromMessage(const cJTNetMessage &)
{
    // The rack keeps the network settings it started with.
}

bool cZKIdentification::IsUsable(const sMixerConfigurationSettings &configuration)
{
    // A main mode above 6 passes the record's own rule but gives no mains.
    return UBYTE(configuration.mMainMixMode) <= HIGHEST_MAIN_MIX_MODE && configuration.IsValid();
}

// Returns true only when the configuration really changed. False covers both an identical request
// and a refused one; the caller tells them apart by comparing its request with mMixerConfiguration
// afterwards.
bool cZKIdentification::SetMixerConfiguration(const sMixerConfigurationSettings &configuration)
{
    if (configuration == mMixerConfiguration)
        return false;
    if (!IsUsable(configuration))
    {
        ERR_TRACE("Not a valid mixer configuration");
        return false;
    }
    ZKIdentificationDetail::TraceMixerConfiguration("Old Mixer Configuration: MG = %d, SG = %d, MFx = %d, SFx = %d, MA = %d, SA = %d, "
                            "MC = %d, MSt = %s, P = %d, MM = %d, SM = %d",
                            mMixerConfiguration);
    ZKIdentificationDetail::TraceMixerConfiguration("New Mixer Configuration: MG = %d, SG = %d, MFx = %d, SFx = %d, MA = %d, SA = %d, "
                            "MC = %d, MSt = %s, P = %d, MM = %d, SM = %d",
                            configuration);
    mMixerConfiguration = configuration;
    WriteMixerConfigurationToStore();
    return true;
}

// `received` means the value going out is the one the sender asked for, so only the others need
// it. The method number is rewritten because the request may have come in under the M_ set method,
// while listeners expect the P_ parameter.
void cZKIdentification::InformConfiguration(cJTNetMessage &message, UWORD parameter, bool received)
{
    if (received)
    {
        message.mMethod = parameter;
        InformOtherObjects(message);
    }
    else
        Publish(parameter, message);
}

// A request equal to the current configuration is passed on but rebuilds nothing. One with main
// mode 7 is refused: the stored configuration is published in its place, and neither the audio
// core nor the scene manager is called.
void cZKIdentification::SetMixerConfigurationFromMessage(cJTNetMessage &message)
{
    // The extra byte is the flag that follows the packed configuration.
    const int length = sMixerConfigurationSettings::MESSAGE_LENGTH + 1;
    if (!IsLongEnough(message, length, "mixer configuration"))
        return;
    sMixerConfigurationSettings requested;
    const UWORD flagOffset = requested.UnpackJTNetMessage(message, 0);
    const UBYTE flag = message.GetDataBufferUBYTE(flagOffset);
    // Copied before the change, because the audio core is given the previous configuration once
    // the new one is in place.
    const sMixerConfigurationSettings old = mMixerConfiguration;
    const bool changed = SetMixerConfiguration(requested);
    // A refused request goes out as what is stored, to its sender too, so
    // that nobody keeps a configuration the rack does not have.
    const bool taken = requested == mMixerConfiguration;
    cJTNetMessage inform(message);
    inform.SetLength(UWORD(length));
    mMixerConfiguration.PackJTNetMessage(inform, 0);
    inform.SetDataBufferUBYTE(flag, flagOffset);
    InformConfiguration(inform, RackIdent::P_RACK_MIXER_CONFIGURATION, taken);
    if (changed && mAudioCore != nullptr)
        mAudioCore->NewMixerConfiguration(old);
    // The scene manager is null when the boot has not reached it, or stopped before it. It comes
    // after the audio core, which by then has taken the new configuration.
    if (changed && mBox != nullptr && mBox->GetSceneManager() != nullptr)
        mBox->GetSceneManager()->NewMixerConfiguration(flag != 0);
}

// Unlike the mixer configuration, this one is neither checked nor compared with the old one: a
// request that is long enough is stored, passed on and handed to the audio core, even when nothing
// differs.
void cZKIdentification::SetInputStereoConfiguration(cJTNetMessage &message)
{
    const int length = ZKIdentificationDetail::INPUT_CONFIGURATION_LENGTH + 1;
    if (!IsLongEnough(message, length, "input stereo configuration"))
        return;
    const sInputConfigurationSettings old = mInputConfiguration;
    mInputConfiguration.UnpackJTNetMessage(message, 0);
    std::memcpy(mStoredInputConfiguration, mInputConfiguration.mStereo, ZKIdentificationDetail::INPUT_CONFIGURATION_LENGTH);
    cJTNetMessage inform(message);
    inform.SetLength(UWORD(length));
    InformConfiguration(inform, RackIdent::P_RACK_INPUT_CONFIGURATION, true);
    if (mAudioCore != nullptr)
        mAudioCore->NewInputStereoConfiguration(old);
    // The byte after the input pairs is the sender's flag. Only 0 brings in the scene manager; any
    // other value, SYNC_FLAG included, leaves it out. For the mixer configuration the scene
    // manager is called either way and receives the flag as an argument.
    if (message.GetDataBufferUBYTE(ZKIdentificationDetail::INPUT_CONFIGURATION_LENGTH) == 0 && mBox != nullptr &&
        mBox->GetSceneManager() != nullptr)
        mBox->GetSceneManager()->NewInputStereoConfiguration();
}

// Reports the mode in force, not the one requested. If mode 0 is in force and 3 is requested,
// nothing is saved and 0 is published, so the sender also learns that its request was not taken.
void cZKIdentification::SetTCPMIDISecurity(cJTNetMessage &message)
{
    if (!IsLongEnough(message, 1, "TCP MIDI security mode"))
        return;
    const UBYTE requested = message.GetDataBufferUBYTE(0);
    if (StoreTCPMIDISecurityMode(requested))
        SaveTCPMIDISecurityMode();
    cJTNetMessage inform(message);
    inform.SetLength(1);
    inform.SetDataBufferUBYTE(mTCPMIDISecurityMode, 0);
    InformConfiguration(inform, RackIdent::P_RACK_TCP_MIDI_SECURITY, requested == mTCPMIDISecurityMode);
}

// Neither writes the file nor informs other objects. A refused mode leaves the current one in
// place, and the caller gets no result.
void cZKIdentification::SetTCPMIDISecurityMode(UBYTE mode)
{
    StoreTCPMIDISecurityMode(mode);
}

// Without a file name, a file or a readable mode, the mode already set stays, so a starting mode
// has to be set before this call. A valid number can still be refused by StoreTCPMIDISecurityMode.
void cZKIdentification::LoadTCPMIDISecurityMode()
{
    if (mTCPMIDISecurityFile.isEmpty())
        return;
    QFile file(mTCPMIDISecurityFile);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
    {
        ERR_TRACE("Could not read the TCP MIDI security file %s", qPrintable(mTCPMIDISecurityFile));
        return;
    }
    // Eight bytes are ample for a digit and its line end, and bound the read if the file holds
    // something else. An empty file gives empty text, which fails the conversion.
    const QByteArray text = file.read(8).trimmed();
    bool ok = false;
    const int mode = text.toInt(&ok);
    // The range is tested on the int, before narrowing: 256 cast to UBYTE would become 0 and pass
    // as unsecured.
    if (!ok || mode < TCP_MIDI_UNSECURED || mode > TCP_MIDI_DISABLED)
    {
        ERR_TRACE("TCP MIDI security file holds no mode: %d kept", mTCPMIDISecurityMode);
        return;
    }
    StoreTCPMIDISecurityMode(UBYTE(mode));
}

// QSaveFile replaces the old file only on commit, so a failed open or write leaves the previous
// mode readable at the next start. The mode in memory is not rolled back when saving fails.
void cZKIdentification::SaveTCPMIDISecurityMode() const
{
    if (mTCPMIDISecurityFile.isEmpty())
        return;
    QSaveFile file(mTCPMIDISecurityFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(mTCPMIDISecurityMode) + '\n') < 0 ||
        !file.commit())
        ERR_TRACE("Could not keep the TCP MIDI security mode in %s", qPrintable(mTCPMIDISecurityFile));
}

// Network requests, the direct setter and the file all pass through here, so the rules for a mode
// stand in one place. On false, the current mode is unchanged.
bool cZKIdentification::StoreTCPMIDISecurityMode(UBYTE mode)
{
    // A mode past the three there are would be kept in the file and read
    // back as none at every boot.
    if (!StoredValueCheck::Accept(mode <= TCP_MIDI_DISABLED, GetName(), "TCP MIDI security mode", mode))
        return false;
    // Uploaded credentials that are still waiting count as well as installed ones. Modes 0 and 2
    // need neither.
    if (mode == TCP_MIDI_SECURED && !mCredentialsInstalled && !mUploadedCredentialsWaiting)
    {
        ERR_TRACE("Secured TCP MIDI needs credentials: mode %d kept", mTCPMIDISecurityMode);
        return false;
    }
    mTCPMIDISecurityMode = mode;
    return true;
}

// The buffer is cleared first because it is reused between replies, and the bytes not set below
// would otherwise carry old content. Byte 0 is the running state, held apart from the mode last
// chosen.
void cZKIdentification::PackSecurityStatus(cJTNetMessage &message) const
{
    message.SetLength(RackIdent::SECURITY_STATUS_LENGTH);
    std::memset(message.GetDataBuffer(), 0, RackIdent::SECURITY_STATUS_LENGTH);
    message.SetDataBufferUBYTE(mRunningSecurityState, 0);
    message.SetDataBufferUBYTE(mCredentialsInstalled ? 1 : 0, 1);
    message.SetDataBufferUBYTE(mUploadedCredentialsWaiting ? 1 : 0, 2);
    // Bytes 3 to 6: the four credential names, all empty.
}

// Set requests under an M_ method and updates under the matching P_ parameter share one handler.
// Methods not listed here go to the base class.
void cZKIdentification::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case RackIdent::M_RACK_FIND_DSP_VERSION:
        mMessage.SetLength(RackIdent::DSP_VERSION_LENGTH + 1);
        std::memcpy(mMessage.GetDataBuffer(), mDSPVersion, RackIdent::DSP_VERSION_LENGTH + 1);
        ReplyOK(message, RackIdent::DSP_VERSION_LENGTH + 1);
        break;
    case RackIdent::M_RACK_SET_MIXER_CONFIGURATION:
        SetMixerConfigurationFromMessage(message);
        break;
    case RackIdent::P_RACK_MIXER_CONFIGURATION:
        SetMixerConfigurationFromMessage(message);
        break;
    case RackIdent::M_RACK_SET_INPUT_CONFIGURATION:
        SetInputStereoConfiguration(message);
        break;
    case RackIdent::P_RACK_INPUT_CONFIGURATION:
        SetInputStereoConfiguration(message);
        break;
    case RackIdent::M_RACK_SYNC_FILE_SYSTEM:
        SyncFS();
        break;
    case RackIdent::M_RACK_LOAD_VIRTUAL_DEVICE:
        // Loaded by the own links' device manager; without an audio core
        // there is nothing to load it into.
        if (!IsLongEnough(message, 1, "virtual device"))
            break;
        if (cStrondDeviceManager *devices = mAudioCore != nullptr ? mAudioCore->GetStrondDeviceManager() : nullptr)
            devices->LoadOfflineStrondDevice(message.GetDataBufferUBYTE(0));
        else
            ERR_TRACE("No audio core: virtual device %d not loaded", message.GetDataBufferUBYTE(0));
        break;
    case RackIdent::M_RACK_FIND_JUMPER_SETTINGS:
    {
        const ciMX6GPIO *gpio = mBox != nullptr ? mBox->GetGPIO() : nullptr;
        mMessage.SetLength(ciMX6GPIO::NUMBER_OF_JUMPERS);
        // Without a box or GPIO, every jumper is reported as 0 and the reply keeps its full
        // length. Any non-zero flag is sent as 1.
        for (int jumper = 0; jumper < ciMX6GPIO::NUMBER_OF_JUMPERS; ++jumper)
            mMessage.SetDataBufferUBYTE(gpio != nullptr && gpio->GetJumperFlag(jumper) != 0 ? 1 : 0, UWORD(jumper));
        ReplyOK(message, ciMX6GPIO::NUMBER_OF_JUMPERS);
        break;
    }
    case RackIdent::M_RACK_FIND_HARDWARE_IDENTS:
        // The sizes come from sizeof, so mHardwareIds has to remain an array: as a pointer, only
        // the pointer's own bytes would be sent.
        mMessage.SetLength(sizeof mHardwareIds);
        std::memcpy(mMessage.GetDataBuffer(), mHardwareIds, sizeof mHardwareIds);
        ReplyOK(message, sizeof mHardwareIds);
        break;
    case RackIdent::P_RACK_TCP_MIDI_SECURITY:
        SetTCPMIDISecurity(message);
        break;
    case RackIdent::P_RACK_CREDENTIALS_TRANSFER:
        // Credentials are never taken over the network.
        mMessage.SetLength(0);
        SendReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
        break;
    case RackIdent::P_RACK_DELETE_CREDENTIALS_RECEIVER:
        break; // no upload is ever received, so there is no receiver to delete
    case RackIdent::P_RACK_CANCEL_CREDENTIALS_UPLOAD:
    {
        cJTNetMessage failed(1);
        failed.SetLength(1);
        failed.SetDataBufferUBYTE(0, 0);
        Publish(RackIdent::P_RACK_CREDENTIALS_UPLOAD_FAILED, failed);
        break;
    }
    default:
        cZKBoxIdentificationBase::EntrypointMessage(message);
        break;
    }
}

// Each case fills mMessage with the current value, and the one SendReply at the end sends it under
// the method the new object asked for. The default must return early, or it would send whatever
// mMessage last held.
void cZKIdentification::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case RackIdent::P_RACK_MIXER_CONFIGURATION:
    {
        mMessage.SetLength(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
        const UWORD flagOffset = mMixerConfiguration.PackJTNetMessage(mMessage, 0);
        mMessage.SetDataBufferUBYTE(ZKIdentificationDetail::SYNC_FLAG, flagOffset);
        break;
    }
    case RackIdent::P_RACK_INPUT_CONFIGURATION:
    {
        mMessage.SetLength(ZKIdentificationDetail::INPUT_CONFIGURATION_LENGTH + 1);
        const UWORD flagOffset = mInputConfiguration.PackJTNetMessage(mMessage, 0);
        mMessage.SetDataBufferUBYTE(ZKIdentificationDetail::SYNC_FLAG, flagOffset);
        break;
    }
    case RackIdent::P_RACK_AUDIO_CORE_CREATED:
        mMessage.SetLength(1);
        // An object that joins before the audio core exists gets 0 here, and the 1 later, when
        // SetACDM publishes it.
        mMessage.SetDataBufferUBYTE(mAudioCore != nullptr ? 1 : 0, 0);
        break;
    case RackIdent::P_RACK_TCP_MIDI_SECURITY:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mTCPMIDISecurityMode, 0);
        break;
    case RackIdent::P_RACK_SECURITY_STATUS:
        PackSecurityStatus(mMessage);
        break;
    default:
        cZKBoxIdentificationBase::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendReply(connectionId, handle, destinationMethod);
}
