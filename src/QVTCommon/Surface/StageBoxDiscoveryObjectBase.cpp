/*
 * Runs the rack enquiry one request at a time, then keeps the rack's settings up to date. Each
 * message is first offered to HandleReply; what it does not take is treated as a parameter update.
 * PerformAction carries out the actions numbered in the FSM table, mostly by storing a reply and
 * sending the next request. A boot status of 0 leads to a link on the audio core state, a nonzero
 * value there makes the remaining links, and the first mixer configuration to come back over them
 * ends the enquiry.
 */
#include "QVTCommon/Surface/StageBoxDiscoveryObjectBase.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"

#include <cstring>

using namespace IdentificationProtocol;

// Next state / action for (state, event): reply OK, refused, retry.
const cStageBoxDiscoveryObjectBase::sTransition cStageBoxDiscoveryObjectBase::FSM[NUMBER_OF_STATES][3] = {
    {{2, 3}, {1, 0}, {0, 1}},     // 0 find reply for the identification
    {{1, 1}, {1, 1}, {0, 2}},     // 1 next find attempt
    {{3, 5}, {2, 4}, {2, 1}},     // 2 unit type
    {{4, 7}, {3, 6}, {3, 1}},     // 3 version string
    {{5, 9}, {4, 8}, {4, 1}},     // 4 unit name
    {{6, 11}, {5, 10}, {5, 1}},   // 5 network settings
    {{7, 13}, {6, 12}, {6, 1}},   // 6 DSP version
    {{8, 15}, {7, 14}, {7, 1}},   // 7 jumper settings
    {{9, 17}, {8, 16}, {9, 18}},  // 8 hardware idents
    {{10, 19}, {9, 18}, {9, 1}},  // 9 boot status
    {{10, 1}, {10, 1}, {10, 1}},  // 10 finished, or stopped after a failure
};

cStageBoxDiscoveryObjectBase::cStageBoxDiscoveryObjectBase(const char *objectName, const std::string &hostName,
                                                           bool createChannelSelector, ULONG maxFindAttempts,
                                                           bool startSearch)
    : cDiscoveryObjectBase(objectName, hostName, RACK_IDENTIFICATION_NAME, NUMBER_OF_PARAMETERS,
                           {FSM, NUMBER_OF_STATES, FINISHED_STATE, RETRY_TICKS, maxFindAttempts})
    , mCreateChannelSelector(createChannelSelector)
{
    if (startSearch)
        FindZKBoxIdentification();
}

cStageBoxDiscoveryObjectBase::~cStageBoxDiscoveryObjectBase() = default;

int cStageBoxDiscoveryObjectBase::ExpectedReplyLength() const
{
    // The fixed reply sizes by state. They must agree with what PerformAction copies for the same
    // step, such as 4 jumper bytes in state 7 and 3 ident bytes in state 8. States without a fixed
    // size listed here give 0.
    switch (mState)
    {
    case 0: return 2;
    case 4: return UNIT_NAME_LENGTH;
    case 5: return NETWORK_SETTINGS_LENGTH;
    case 7: return NUMBER_OF_JUMPERS;
    case 8: return NUMBER_OF_HARDWARE_IDENTS;
    case 9: return 1;
    default: return 0;
    }
}

void cStageBoxDiscoveryObjectBase::EntrypointMessage(cJTNetMessage &message)
{
    // Taken before HandleReply sees the message, so the tests below use the method as received.
    const UWORD method = message.mMethod;
    if (HandleReply(message))
        return;
    if (method == P_MIDI_CHANNEL)
        StoreMIDIChannelNumber(message);
    else if (method == P_MIXER_CONFIGURATION)
    {
        // Checked first because StoreMixerConfiguration also reads the flag behind the 11 bytes of
        // settings, so 12 bytes are needed.
        if (!IsLongEnough(message, sMixerConfigurationSettings::MESSAGE_LENGTH + 1, "mixer configuration"))
            return;
        const bool changed = StoreMixerConfiguration(message);
        // The first configuration to arrive closes the enquiry and is reported as its completion,
        // not as a change. The mark is cleared before the report, so an owner that asks during the
        // call already sees the enquiry as done.
        if (mInitialEnquiryPending)
        {
            mInitialEnquiryPending = false;
            SendInitialEnquiryCompleteMessage();
        }
        else
            SendNewMixerConfigurationMessage(changed);
    }
    else if (method == P_INPUT_CONFIGURATION)
    {
        if (!IsLongEnough(message, INPUT_CONFIGURATION_LENGTH, "input configuration"))
            return;
        std::memcpy(mInputConfiguration.data(), message.GetDataBuffer(), INPUT_CONFIGURATION_LENGTH);
        // While the enquiry is pending the bytes are stored without a report; the owner can read
        // them once completion is reported.
        if (!mInitialEnquiryPending)
            SendNewInputConfigurationMessage();
    }
    else if (method == P_AUDIO_CORE_CREATED)
    {
        // A zero state makes no links; they wait for a nonzero one.
        if (IsLongEnough(message, 1, "audio core state") && message.GetDataBufferUBYTE(0) != 0)
            CreateAssignmentsAfterAudioCoreCreated();
    }
    else if (method >= P_SIGNAL_GENERATOR_ASSIGN && method < P_SIGNAL_GENERATOR_ASSIGN + NUMBER_OF_INPUT_CHANNELS)
    {
        // Channel 0 is method 0x1004 and channel 63 is 0x1043, just below
        // P_CHANNEL_SELECTOR_INSTANCE at 0x1044, so the range test above keeps the index within
        // the array.
        if (IsLongEnough(message, 1, "signal generator assign"))
            mSigGenAssigns[size_t(method - P_SIGNAL_GENERATOR_ASSIGN)] = message.GetDataBufferUBYTE(0) != 0;
    }
    else if (method == P_CHANNEL_SELECTOR_INSTANCE)
    {
        if (IsLongEnough(message, 1, "channel selector instance"))
            mChannelSelectorInstanceNumber = message.GetDataBufferUBYTE(0);
    }
    else
        cNetObject::EntrypointMessage(message);
}

void cStageBoxDiscoveryObjectBase::PerformAction(int action, const cJTNetMessage &message)
{
    // The numbers are the second values of the FSM pairs. In state 5 a good reply selects {6, 11}:
    // action 11 stores the network settings and asks for the DSP version, whose reply is then
    // awaited in state 6. Numbers without a case here go to the base class, and only those it does
    // not know are traced.
    switch (action)
    {
    case 12:
    case 16:
        break; // a refused request is not repeated
    case 11:
        StoreNetworkSettings(message);
        SendRequest(M_RACK_FIND_DSP_VERSION);
        break;
    case 13:
        mDSPVersion = BoundedText(message, 0, DSP_VERSION_LENGTH);
        SendRequest(M_RACK_FIND_JUMPER_SETTINGS);
        break;
    case 14:
        // Unlike the refusals above, a refused jumper request is sent again.
        SendRequest(M_RACK_FIND_JUMPER_SETTINGS);
        break;
    case 15:
        std::memcpy(mJumperSettings.data(), message.GetDataBuffer(), NUMBER_OF_JUMPERS);
        // A rack whose version carries no idents would not answer that request, so a retry event
        // is raised instead. It counts on the state having already moved to 8, where retry is {9,
        // 18}: the idents are skipped and action 18 asks for the boot status.
        if (mVersion.CarriesHardwareIdents(4))
            SendRequest(M_RACK_FIND_HARDWARE_IDENTS);
        else
            ProcessEvent(EVENT_RETRY, message);
        break;
    case 17:
        std::memcpy(mHardwareIdents.data(), message.GetDataBuffer(), NUMBER_OF_HARDWARE_IDENTS);
        FindBootStatus();
        break;
    case 18:
        // Reached when the idents are skipped or time out in state 8, and when the boot status is
        // refused in state 9. Idents that were never received stay zero.
        FindBootStatus();
        break;
    case 19:
        StoreBootStatus(message);
        // Only status 0 goes on to the links. With any other, completion is reported at once and
        // mInitialEnquiryPending stays set, as no configuration has arrived.
        if (mBootStatus == 0)
            CreateAssignmentsAfterStoreBootStatus();
        else
            SendInitialEnquiryCompleteMessage();
        break;
    default:
        if (!PerformCommonAction(action, message))
            ERR_TRACE("Unhandle action in ZK identification object, %d", action);
        break;
    }
}


bool cStageBoxDiscoveryObjectBase::StoreMixerConfiguration(const cJTNetMessage &message)
{
    sMixerConfigurationSettings configuration;
    const UWORD flagOffset = configuration.UnpackJTNetMessage(message, 0);
    // The flag sits right behind the settings, at the offset the unpacking returns. It is taken
    // even when the settings are invalid or unchanged, so a false result does not mean the flag
    // stayed the same.
    mMixerConfigurationFlag = message.GetDataBufferUBYTE(flagOffset) != 0;
    if (!configuration.IsValid())
    {
        ERR_TRACE("%s: invalid mixer configuration not taken", GetName());
        return false;
    }
    if (configuration == mMixerConfiguration)
        return false;
    mMixerConfiguration = configuration;
    return true;
}

// Links the audio core state alone; its value, arriving in EntrypointMessage, decides when the
// other links are made.
void cStageBoxDiscoveryObjectBase::CreateAssignmentsAfterStoreBootStatus()
{
    Link(GetIdentificationObjectName(), P_RACK_AUDIO_CORE_CREATED, GetName(), P_AUDIO_CORE_CREATED, true, false);
}

void cStageBoxDiscoveryObjectBase::CreateAssignmentsAfterAudioCoreCreated()
{
    const std::string identification = GetIdentificationObjectName();
    if (mCreateChannelSelector)
        Link(mNamePrefix + ChannelSelectorProtocol::MANAGER_OBJECT_NAME, PARAMETER_BASE, GetName(),
             P_CHANNEL_SELECTOR_INSTANCE, true, false);
    // Linked ahead of the mixer configuration because that one's arrival ends the enquiry, and the
    // input configuration should be asked for by then.
    Link(identification, P_RACK_INPUT_CONFIGURATION, GetName(), P_INPUT_CONFIGURATION, true, false);
    Link(identification, P_RACK_MIXER_CONFIGURATION, GetName(), P_MIXER_CONFIGURATION, true, false);
    // One link for each channel: channel 63 ties the mapper's parameter 0x1135 to the local
    // 0x1043.
    for (UWORD channel = 0; channel < NUMBER_OF_INPUT_CHANNELS; ++channel)
        Link(mNamePrefix + ChannelMapperProtocol::OBJECT_NAME, UWORD(0x10F6 + channel), GetName(),
             UWORD(P_SIGNAL_GENERATOR_ASSIGN + channel), true, true);
    Link(mNamePrefix + RackObjectNames::MIDI_MANAGER, PARAMETER_BASE, GetName(), P_MIDI_CHANNEL, true, true);
}

// Leaves mMixerConfiguration alone: the stored copy changes when the rack's own
// P_MIXER_CONFIGURATION message arrives.
void cStageBoxDiscoveryObjectBase::SendMixerConfigurationSetMessage(const sMixerConfigurationSettings &configuration,
                                                                    bool flag)
{
    // A scratch message, used because the settings pack themselves into one; its bytes are then
    // sent as the command's payload.
    cJTNetMessage form(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
    const UWORD flagOffset = configuration.PackJTNetMessage(form, 0);
    form.SetDataBufferUBYTE(flag ? 1 : 0, flagOffset);
    SendCommand(M_RACK_SET_MIXER_CONFIGURATION, form.GetDataBuffer(), flagOffset + 1);
}

void cStageBoxDiscoveryObjectBase::SendInputConfigurationSetMessage(const tInputConfiguration &configuration, bool flag)
{
    UBYTE payload[INPUT_CONFIGURATION_LENGTH + 1];
    std::memcpy(payload, configuration.data(), INPUT_CONFIGURATION_LENGTH);
    // The flag goes behind the 64 configuration bytes, making a payload of 65.
    payload[INPUT_CONFIGURATION_LENGTH] = flag ? 1 : 0;
    SendCommand(M_RACK_SET_INPUT_CONFIGURATION, payload, int(sizeof payload));
}

void cStageBoxDiscoveryObjectBase::SendSyncFSMessage()
{
    if (mUnitConnectionId != INVALID_CONNECTION_ID)
        SendCommand(M_RACK_SYNC_FILE_SYSTEM, nullptr, 0);
}

void cStageBoxDiscoveryObjectBase::LoadVirtualStrondDevice(UBYTE kind)
{
    if (mUnitConnectionId != INVALID_CONNECTION_ID)
        SendCommand(M_RACK_LOAD_VIRTUAL_DEVICE, &kind, 1);
}

void cStageBoxDiscoveryObjectBase::SetSigGenAssign(int channel, bool on)
{
    if (channel < 0 || channel >= NUMBER_OF_INPUT_CHANNELS)
    {
        ERR_TRACE("No input channel %d", channel);
        return;
    }
    mSigGenAssigns[size_t(channel)] = on;
    // mInformMessage is kept between calls, so each field is set afresh. No single receiver is
    // named; the method number tells which channel changed.
    mInformMessage.mConnectionId = INVALID_CONNECTION_ID;
    mInformMessage.mDestination = INVALID_HANDLE;
    mInformMessage.mSource = GetHandle();
    mInformMessage.mMethod = UWORD(P_SIGNAL_GENERATOR_ASSIGN + channel);
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(on ? 1 : 0, 0);
    InformOtherObjects(mInformMessage);
}

bool cStageBoxDiscoveryObjectBase::GetSigGenAssign(int channel) const
{
    // The range tests come first and guard the index; an unknown channel reads as off, without a
    // trace.
    return channel >= 0 && channel < NUMBER_OF_INPUT_CHANNELS && mSigGenAssigns[size_t(channel)];
}

bool cStageBoxDiscoveryObjectBase::GetJumperValue(int jumper) const
{
    // An unknown jumper reads the same as one that is off, apart from the trace.
    if (jumper < 0 || jumper >= NUMBER_OF_JUMPERS)
    {
        ERR_TRACE("Jumper: %d,  Out of range", jumper);
        return false;
    }
    return mJumperSettings[size_t(jumper)] != 0;
}

bool cStageBoxDiscoveryObjectBase::IsLatticeHardwarePresent() const
{
    // The idents are zero until the rack reports them, and zero matches none of the values tested,
    // so the answer is false until then.
    const UBYTE ident0 = mHardwareIdents[0];
    const UBYTE ident1 = mHardwareIdents[1];
    return ident0 == 5 || ident0 == 19 || ident1 == 5 || ident1 == 6 || ident1 == 7 || ident1 == 25 ||
           ident1 == 26 || ident1 == 27 || ident1 == 28 || mHardwareIdents[2] == 4;
}

namespace StageBoxDiscoveryObjectBase
{
struct sSockets
{
    int mInputs;
    int mOutputs;
};

sSockets LocalSockets(eUnitType type)
{
    // A type not listed counts as the largest size, 64 in and 32 out, so a unit without sockets
    // needs its own case, as UNIT_TYPE_HV0 has.
    switch (type)
    {
    case UNIT_TYPE_HV20: return {32, 16};
    case UNIT_TYPE_HV30: return {48, 24};
    case UNIT_TYPE_HV40: return {64, 32};
    case UNIT_TYPE_KHV20: return {32, 16};
    case UNIT_TYPE_KHV30: return {48, 24};
    case UNIT_TYPE_KHV40: return {64, 32};
    case UNIT_TYPE_HV0: return {0, 0};
    default: return {64, 32};
    }
}
} // namespace StageBoxDiscoveryObjectBase

int cStageBoxDiscoveryObjectBase::GetNumberOfInputSockets() const
{
    return StageBoxDiscoveryObjectBase::LocalSockets(mUnitType).mInputs;
}

int cStageBoxDiscoveryObjectBase::GetNumberOfOutputSockets() const
{
    return StageBoxDiscoveryObjectBase::LocalSockets(mUnitType).mOutputs;
}

UBYTE cStageBoxDiscoveryObjectBase::GetChannelSelectorInstanceNumber() const
{
    // Traced but still answered: without the request no link is made for the number, so it
    // normally keeps its initial 0.
    if (!mCreateChannelSelector)
        ERR_TRACE("Getting instance nummber without asking for a channel selector to be created");
    return mChannelSelectorInstanceNumber;
}
