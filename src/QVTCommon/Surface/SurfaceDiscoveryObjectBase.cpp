/*
 * Questions the surface in a fixed series of requests, one per state, and links itself to the
 * surface's parameters at the end. For a reply, the FSM row gives the next state and an action;
 * PerformAction stores the data and sends the new state's request. Boot status 0 makes
 * CreateAssignments link the target rack and application state, and a reported state 3 then adds
 * the PAFL and lock links. FSM, REQUESTS and ExpectedReplyLength share the same state numbers and
 * must change together.
 */
#include "QVTCommon/Surface/SurfaceDiscoveryObjectBase.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ParameterInform.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/Surface/RemoteSurfaceHardwareDiscovery.h"

#include <cstring>

using namespace IdentificationProtocol;

// Next state / action for (state, event): reply OK, refused, retry.
const cSurfaceDiscoveryObjectBase::sTransition cSurfaceDiscoveryObjectBase::FSM[NUMBER_OF_STATES][3] = {
    {{2, 3}, {1, 0}, {0, 1}},       // 0 find reply for the identification
    {{1, 1}, {1, 1}, {0, 2}},       // 1 next find attempt
    {{3, 5}, {2, 4}, {2, 1}},       // 2 unit type
    {{4, 7}, {3, 6}, {3, 1}},       // 3 version string
    {{5, 9}, {4, 8}, {4, 1}},       // 4 unit name
    {{6, 11}, {5, 10}, {5, 1}},     // 5 network settings
    {{7, 13}, {6, 12}, {6, 1}},     // 6 processing board version
    {{8, 15}, {7, 14}, {7, 1}},     // 7 digital audio board version
    {{9, 17}, {8, 16}, {8, 1}},     // 8 motor fader board left version
    {{10, 19}, {9, 18}, {9, 1}},    // 9 motor fader board middle version
    {{11, 21}, {10, 20}, {10, 1}},  // 10 motor fader board right version
    {{12, 23}, {11, 22}, {11, 1}},  // 11 processing board hardware configuration
    {{13, 25}, {12, 24}, {12, 1}},  // 12 motor fader board left hardware configuration
    {{14, 27}, {13, 26}, {13, 1}},  // 13 motor fader board middle hardware configuration
    {{15, 29}, {14, 28}, {14, 1}},  // 14 motor fader board right hardware configuration
    {{16, 31}, {15, 30}, {16, 32}}, // 15 hardware idents
    {{17, 33}, {16, 32}, {16, 1}},  // 16 boot status
    {{17, 1}, {17, 1}, {17, 1}},    // 17 finished, or stopped after a failure
};

cSurfaceDiscoveryObjectBase::cSurfaceDiscoveryObjectBase(const char *objectName, const std::string &hostName,
                                                         ULONG maxFindAttempts, bool startSearch)
    : cDiscoveryObjectBase(objectName, hostName, SURFACE_IDENTIFICATION_NAME, NUMBER_OF_PARAMETERS,
                           {FSM, NUMBER_OF_STATES, FINISHED_STATE, RETRY_TICKS, maxFindAttempts})
    , mHardwareDiscovery(std::make_unique<cRemoteSurfaceHardwareDiscovery>(mNamePrefix))
{
    if (startSearch)
        FindZKBoxIdentification();
}

// The header only declares cRemoteSurfaceHardwareDiscovery, and unique_ptr needs the full type to
// delete it, so the destructor has to stay in this file.
cSurfaceDiscoveryObjectBase::~cSurfaceDiscoveryObjectBase() = default;

const char *cSurfaceDiscoveryObjectBase::GetSurfaceApplicationStateDescription(ULONG state)
{
    static const char *const STATES[] = {"SAS_INITIALISING",   "SAS_CONNECTING_TO_STAGEBOX",
                                         "SAS_SURFACE_HARDWARE_FAILURE", "SAS_CONNECTED_OK",
                                         "SAS_CONNECTION_FAILED",        "SAS_CONNECTION_CANCELED",
                                         "SAS_LOST_COMMS",               "SAS_SAFE_SHUTDOWN"};
    return state < sizeof STATES / sizeof STATES[0] ? STATES[state] : "Unknown or Invalid State";
}

int cSurfaceDiscoveryObjectBase::ExpectedReplyLength() const
{
    // Covers the bytes PerformAction reads directly: state 12 needs 2 because action 25 reads
    // bytes 0 and 1. States 6 to 10 give 0, as their text is read by BoundedText with its own
    // limit. An action that reads further needs a larger length here.
    switch (mState)
    {
    case 0: return 2;
    case 4: return UNIT_NAME_LENGTH;
    case 5: return NETWORK_SETTINGS_LENGTH;
    case 11: return 1;
    case 12:
    case 13:
    case 14:
    case 15: return 2;
    case 16: return 1;
    default: return 0;
    }
}

void cSurfaceDiscoveryObjectBase::EntrypointMessage(cJTNetMessage &message)
{
    if (HandleReply(message))
        return;
    switch (message.mMethod)
    {
    case P_APPLICATION_STATE:
        if (!IsLongEnough(message, 2, "surface state"))
            return;
        mReportedState = message.GetDataBufferUBYTE(0);
        mReportedSubType = message.GetDataBufferUBYTE(1);
        // The values are stored and the links requested before the owner is told, so its callback
        // already finds the new state. A repeated report of state 3 requests the links again.
        if (mReportedState == 3) // connected
            SurfaceIEQCreateAssignemnts();
        SurfacesConnectionState(int(mReportedState), int(mReportedSubType));
        break;
    case P_TARGET_RACK:
        // The host name is read up to its NUL or the message's end, so a
        // name that fills the message still names the rack; only the two
        // flag bytes must be there.
        if (IsLongEnough(message, 2, "target rack"))
            SetStageboxHostName(message);
        break;
    case P_PAFL_NUMBER:
        if (!IsLongEnough(message, 1, "PAFL number"))
            return;
        mPAFLNumber = message.GetDataBufferUBYTE(0);
        SendPAFLNumberChangedMessage(mPAFLNumber);
        break;
    case P_SURFACE_LOCK:
        if (IsLongEnough(message, 1, "surface lock"))
            mSurfaceLock = message.GetDataBufferUBYTE(0) != 0;
        break;
    default:
        cDiscoveryObjectBase::EntrypointMessage(message);
        break;
    }
}

void cSurfaceDiscoveryObjectBase::RequestOfState(ULONG state)
{
    // One entry per state, in FSM order; 0 marks states 0, 1 and 17, for which nothing is sent
    // here. RequestOfState(6), for example, asks for the processing board version.
    static const UWORD REQUESTS[NUMBER_OF_STATES] = {0,
                                                     0,
                                                     M_FIND_UNIT_TYPE,
                                                     M_FIND_VERSION_STRING,
                                                     M_FIND_UNIT_NAME,
                                                     M_FIND_NETWORK_SETTINGS,
                                                     M_SURFACE_FIND_PROCESSING_BOARD_VERSION,
                                                     M_SURFACE_FIND_DIGITAL_AUDIO_BOARD_VERSION,
                                                     M_SURFACE_FIND_MOTOR_FADER_LEFT_VERSION,
                                                     M_SURFACE_FIND_MOTOR_FADER_MID_VERSION,
                                                     M_SURFACE_FIND_MOTOR_FADER_RIGHT_VERSION,
                                                     M_SURFACE_FIND_PROCESSING_BOARD_HW_CONFIG,
                                                     M_SURFACE_FIND_MOTOR_FADER_LEFT_HW_CONFIG,
                                                     M_SURFACE_FIND_MOTOR_FADER_MID_HW_CONFIG,
                                                     M_SURFACE_FIND_MOTOR_FADER_RIGHT_HW_CONFIG,
                                                     M_SURFACE_FIND_HARDWARE_IDENTS,
                                                     M_FIND_BOOT_STATUS,
                                                     0};
    if (state < NUMBER_OF_STATES && REQUESTS[state] != 0)
        SendRequest(REQUESTS[state]);
}

void cSurfaceDiscoveryObjectBase::PerformAction(int action, const cJTNetMessage &message)
{
    // mState is already the table's next state here. After a good reply RequestOfState therefore
    // asks the next question; after a refusal in states 6 to 14 or 16 the state is unchanged and
    // the same call repeats the question.
    switch (action)
    {
    case 30:
        break; // a refused request is not repeated
    case 11:
        StoreNetworkSettings(message);
        RequestOfState(mState);
        break;
    case 12:
    case 14:
    case 16:
    case 18:
    case 20:
    case 22:
    case 24:
    case 26:
    case 28:
    // Also reached from state 15 on a retry, where the row {16, 32} gives up on the idents and
    // this sends the first boot status request.
    case 32:
        RequestOfState(mState);
        break;
    case 13:
    case 15:
    case 17:
    case 19:
    case 21:
        // Odd actions 13 to 21 map to boards 0 to 4: action 17, the reply in state 8, gives (17 -
        // 13) / 2 = 2, BOARD_MOTOR_FADER_LEFT.
        mBoardVersions[size_t((action - 13) / 2)] = BoundedText(message, 0, BOARD_VERSION_LENGTH);
        RequestOfState(mState);
        break;
    case 23:
        mBoardHardwareConfigurations[0] = message.GetDataBufferUBYTE(0) != 0;
        RequestOfState(mState);
        break;
    case 25:
    case 27:
    case 29:
    {
        // Actions rise by 2 and a board has two flags, so no division is needed: action 27 gives 1
        // + 2 = 3 and fills entries 3 and 4, the middle board.
        const size_t first = size_t(1 + (action - 25));
        mBoardHardwareConfigurations[first] = message.GetDataBufferUBYTE(0) != 0;
        mBoardHardwareConfigurations[first + 1] = message.GetDataBufferUBYTE(1) != 0;
        // Action 29 ends in state 15. A version without hardware idents is moved on by a retry
        // event, whose row {16, 32} asks for the boot status; mHardwareIdents then keeps its
        // earlier values, zero at first.
        if (action != 29)
            RequestOfState(mState);
        else if (mVersion.CarriesHardwareIdents(6))
            SendRequest(M_SURFACE_FIND_HARDWARE_IDENTS);
        else
            ProcessEvent(EVENT_RETRY, message);
        break;
    }
    case 31:
        mHardwareIdents[0] = message.GetDataBufferUBYTE(0);
        mHardwareIdents[1] = message.GetDataBufferUBYTE(1);
        FindBootStatus();
        break;
    case 33:
        StoreBootStatus(message);
        // Links are made for boot status 0 alone, but the end of the enquiry is reported in both
        // cases, after the links.
        if (mBootStatus == 0)
            CreateAssignments();
        SendInitialEnquiryCompleteMessage();
        break;
    default:
        if (!PerformCommonAction(action, message))
            ERR_TRACE("Unhandle action in ZK identification object, %d", action);
        break;
    }
}

void cSurfaceDiscoveryObjectBase::VersionAccepted()
{
    mHardwareDiscovery->SetSurfaceUnitType(mUnitType);
}

void cSurfaceDiscoveryObjectBase::CreateAssignments()
{
    const std::string identification = GetIdentificationObjectName();
    // These two links bring in the P_TARGET_RACK and P_APPLICATION_STATE messages that
    // EntrypointMessage handles.
    Link(identification, P_SURFACE_TARGET_RACK, GetName(), P_TARGET_RACK, true, true);
    Link(identification, P_SURFACE_APPLICATION_STATE, GetName(), P_APPLICATION_STATE, true, false);
}

void cSurfaceDiscoveryObjectBase::SurfaceIEQCreateAssignemnts()
{
    // The PAFL link runs from the bank switcher to this object, the lock link from this object to
    // the identification object, so the name pairs are in opposite order.
    Link(mNamePrefix + BankSwitcherProtocol::OBJECT_NAME, BankSwitcherProtocol::PARAM_PAFL_NUMBER, GetName(),
         P_PAFL_NUMBER, true, true);
    Link(GetName(), P_SURFACE_LOCK, GetIdentificationObjectName(), IdentificationProtocol::P_SURFACE_LOCK, false,
         true);
}

void cSurfaceDiscoveryObjectBase::SetStageboxHostName(const cJTNetMessage &message)
{
    // Byte 0 is not read and the name starts at byte 2, at most 16 characters. The target fields
    // are overwritten too, so a report replaces what SetTargetStageBoxHostName stored.
    mRackHostName = BoundedText(message, 2, HOST_NAME_LENGTH);
    mRackOnThisMachine = message.GetDataBufferUBYTE(1) != 0;
    mTargetRackOnThisMachine = mRackOnThisMachine;
    mTargetRackHostName = mRackHostName;
    mRackHostReceived = true;
}

std::string cSurfaceDiscoveryObjectBase::GetStageBoxHostName() const
{
    return mRackOnThisMachine ? std::string(LOCAL_HOST) : mRackHostName;
}

void cSurfaceDiscoveryObjectBase::SetTargetStageBoxHostName(const std::string &hostName, bool targetFlag,
                                                            bool rackOnThisMachine)
{
    // The message holds at most 33 characters and their NUL.
    UBYTE payload[TARGET_MESSAGE_LENGTH] = {};
    payload[0] = targetFlag ? 1 : 0;
    payload[1] = rackOnThisMachine ? 1 : 0;
    // 36 bytes less two flags and the NUL leave 33: a 40-character name is sent as its first 33,
    // and the zeroed payload ends it.
    const size_t length = std::min<size_t>(hostName.size(), TARGET_MESSAGE_LENGTH - 3);
    std::memcpy(payload + 2, hostName.data(), length);
    // The dispatch thread writes the same fields from the surface's reports.
    cSyscallPollLocker lock;
    ParameterInform::BytesToEveryListener(*this, mInformMessage, P_TARGET_RACK, payload, TARGET_MESSAGE_LENGTH);
    // The local copy is cut to 16 characters, the limit used for reported names. mRackHostName is
    // left alone, so GetStageBoxHostName changes only when the surface reports.
    mTargetRackHostName = hostName.substr(0, HOST_NAME_LENGTH);
    mTargetRackOnThisMachine = rackOnThisMachine;
}

void cSurfaceDiscoveryObjectBase::SetPAFLNumber(UBYTE number)
{
    // The lock covers both the field and mInformMessage, which the three setters share.
    cSyscallPollLocker lock;
    mPAFLNumber = number;
    ParameterInform::ByteToEveryListener(*this, mInformMessage, P_PAFL_NUMBER, number);
}

void cSurfaceDiscoveryObjectBase::SetSurfaceLock(bool on)
{
    cSyscallPollLocker lock;
    mSurfaceLock = on;
    ParameterInform::ByteToEveryListener(*this, mInformMessage, P_SURFACE_LOCK, on ? 1 : 0);
}

void cSurfaceDiscoveryObjectBase::StartSurfaceSafeShutdown(bool flag)
{
    DIAGNOSTIC_TRACE("Start Surface Shutdown");
    const UBYTE value = flag ? 1 : 0;
    SendCommand(M_SURFACE_SAFE_SHUTDOWN, &value, 1);
}

void cSurfaceDiscoveryObjectBase::RequestCanceledConnection()
{
    SendRequest(P_SURFACE_CANCEL_CONNECTION);
}

void cSurfaceDiscoveryObjectBase::LoadVirtualStrondDevice(UBYTE kind)
{
    // Without a connection the command is dropped, not kept for later.
    if (mUnitConnectionId != INVALID_CONNECTION_ID)
        SendCommand(P_SURFACE_LOAD_VIRTUAL_DEVICE, &kind, 1);
}

void cSurfaceDiscoveryObjectBase::TouchScreenRespawnAcknowledged()
{
    SendRequest(P_SURFACE_RESPAWN_ACKNOWLEDGED);
}

bool cSurfaceDiscoveryObjectBase::GetBoardHardwareConfiguration(int index) const
{
    // An index outside 0 to 6 gives false, the same answer as a clear flag.
    return index >= 0 && index < int(mBoardHardwareConfigurations.size()) &&
           mBoardHardwareConfigurations[size_t(index)];
}

bool cSurfaceDiscoveryObjectBase::IsLatticeHardwarePresent() const
{
    // Both idents are zero until action 31 stores them, so this is false before then.
    return mHardwareIdents[1] == 64 || mHardwareIdents[1] == 4;
}

bool cSurfaceDiscoveryObjectBase::IsCompact() const
{
    // Relies on the compact types being consecutive, 12 to 14; a type outside them gets the
    // full-size socket counts.
    return mUnitType >= UNIT_TYPE_L1800 && mUnitType <= UNIT_TYPE_L3800;
}

int cSurfaceDiscoveryObjectBase::GetNumberOfAnalogueInputSockets() const
{
    return IsCompact() ? 6 : 8;
}

int cSurfaceDiscoveryObjectBase::GetNumberOfAnalogueOutputSockets() const
{
    return IsCompact() ? 6 : 8;
}

int cSurfaceDiscoveryObjectBase::GetNumberOfDigitalInputSockets() const
{
    return IsCompact() ? 2 : 4;
}

int cSurfaceDiscoveryObjectBase::GetNumberOfDigitalOutputSockets() const
{
    return IsCompact() ? 2 : 6;
}
