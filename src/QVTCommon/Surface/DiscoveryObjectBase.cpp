#include "QVTCommon/Surface/DiscoveryObjectBase.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"

#include <algorithm>
#include <cstring>

namespace DiscoveryObjectBase
{
// A field of the network settings record: up to 15 characters, trailing
// blanks removed.
std::string AddressField(const cJTNetMessage &message, int offset)
{
    const char *field = reinterpret_cast<const char *>(message.GetDataBuffer() + offset);
    const size_t length = strnlen(field, IdentificationProtocol::NETWORK_ADDRESS_TEXT_LENGTH);
    std::string text(field, length);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void PutAddressField(UBYTE *field, const std::string &text)
{
    const size_t length = std::min<size_t>(text.size(), IdentificationProtocol::NETWORK_ADDRESS_TEXT_LENGTH);
    std::memcpy(field, text.data(), length);
}
} // namespace DiscoveryObjectBase

cDiscoveryObjectBase::cDiscoveryObjectBase(const char *objectName, const std::string &hostName,
                                           const char *identificationObjectName, UWORD numberOfParameters,
                                           const sStateMachine &stateMachine)
    : cNetObject(objectName, numberOfParameters, true)
    , mStateMachine(stateMachine)
    , mRetryCountdown(stateMachine.mRetryTicks)
    , mIdentificationObjectName(identificationObjectName)
{
    if (!hostName.empty())
        mNamePrefix = hostName.substr(0, NAME_PREFIX_HOST_LENGTH) + "/";
}

cDiscoveryObjectBase::~cDiscoveryObjectBase() = default;

void cDiscoveryObjectBase::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod == PARAMETER_BASE)
        StoreMIDIChannelNumber(message);
    else
        cNetObject::EntrypointMessage(message);
}

bool cDiscoveryObjectBase::HandleReply(const cJTNetMessage &message)
{
    if (message.mMethod == M_REPLY_OK)
        ProcessEvent(IsLongEnough(message, ExpectedReplyLength(), "reply") ? EVENT_REPLY_OK : EVENT_REFUSED, message);
    else if (message.mMethod == M_REPLY_FAIL)
        ProcessEvent(EVENT_REFUSED, message);
    else
        return false;
    return true;
}

void cDiscoveryObjectBase::ActionTick()
{
    if (mState != 1)
        return;
    if (mFindAttempts >= mStateMachine.mMaxFindAttempts || IsSearchCancelled())
    {
        Finish();
        SendConnectionTimeoutMessage();
        return;
    }
    if (--mRetryCountdown == 0)
    {
        mRetryCountdown = mStateMachine.mRetryTicks;
        ProcessEvent(EVENT_RETRY, mMessage);
        ++mFindAttempts;
    }
}

void cDiscoveryObjectBase::ProcessEvent(eEvent event, const cJTNetMessage &message)
{
    if (mState >= mStateMachine.mNumberOfStates || event < EVENT_REPLY_OK || event > EVENT_RETRY)
    {
        ERR_TRACE("%s: no transition for state %u, event %d", GetName(), unsigned(mState), int(event));
        return;
    }
    const sTransition transition = mStateMachine.mTable[mState][event];
    mState = transition.mNextState;
    PerformAction(transition.mAction, message);
}

bool cDiscoveryObjectBase::PerformCommonAction(int action, const cJTNetMessage &message)
{
    switch (action)
    {
    case 0:
    case 6:
    case 8:
    case 10:
        return true; // a refused request is not repeated
    case 1:
        ERR_TRACE("ACTION_ERROR");
        return true;
    case 2:
        FindZKBoxIdentification();
        return true;
    case 3:
        StoreZKBoxId(message);
        FindUnitType();
        return true;
    case 4:
        FindUnitType();
        return true;
    case 5:
        StoreUnitType(message);
        CheckFirmwareVersion();
        return true;
    case 7:
        StoreVersionString(message);
        FindUnitName();
        return true;
    case 9:
        StoreUnitName(message);
        FindNetworkSettings();
        return true;
    default:
        return false;
    }
}

void cDiscoveryObjectBase::CheckFirmwareVersion()
{
    if (!IsOwnUnitType(mUnitType))
    {
        Finish();
        SendUnitTypeInvalidMessage();
        return;
    }
    if (!mVersion.IsAccepted())
    {
        Finish();
        SendVersionMismatchMessage();
        return;
    }
    mVersionAccepted = true;
    VersionAccepted();
    FindVersionString();
}

void cDiscoveryObjectBase::FindObject(const std::string &name)
{
    mMessage.mConnectionId = LOCAL_CONNECTION_ID;
    mMessage.mDestination = ROUTER_HANDLE;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = M_REG_FIND_OBJECT;
    mMessage.SetLength(UWORD(name.size() + 1));
    mMessage.SetDataBufferString(name.c_str(), 0);
    SyscallSendMessage(mMessage);
}

void cDiscoveryObjectBase::FindZKBoxIdentification()
{
    FindObject(GetIdentificationObjectName());
}

void cDiscoveryObjectBase::SendCommand(UWORD method, const UBYTE *payload, int length)
{
    mMessage.mConnectionId = mUnitConnectionId;
    mMessage.mDestination = mIdentificationHandle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = method;
    mMessage.SetLength(UWORD(length));
    if (length > 0)
        std::memcpy(mMessage.GetDataBuffer(), payload, size_t(length));
    SyscallSendMessage(mMessage);
}

bool cDiscoveryObjectBase::IsLongEnough(const cJTNetMessage &message, int length, const char *what) const
{
    if (message.GetLength() >= length)
        return true;
    ERR_TRACE("%s: %s of %d bytes is shorter than %d", GetName(), what, message.GetLength(), length);
    return false;
}

std::string cDiscoveryObjectBase::BoundedText(const cJTNetMessage &message, int offset, size_t maxLength)
{
    if (offset >= message.GetLength())
        return std::string();
    const char *text = reinterpret_cast<const char *>(message.GetDataBuffer() + offset);
    const size_t available = std::min<size_t>(size_t(message.GetLength() - offset), maxLength);
    return std::string(text, strnlen(text, available));
}

void cDiscoveryObjectBase::StoreZKBoxId(const cJTNetMessage &reply)
{
    mUnitConnectionId = reply.mConnectionId;
    mIdentificationHandle = reply.GetDataBufferUWORD(0);
    mIdentificationFound = true;
}

bool cDiscoveryObjectBase::StoreUnitType(const cJTNetMessage &reply)
{
    mUnitTypeText = BoundedText(reply, 0, UNIT_TYPE_TEXT_LENGTH);
    eUnitType type;
    if (!UnitTypeFromText(mUnitTypeText, type))
    {
        ERR_TRACE("Connection to unknown unit type '%s' is not supported", mUnitTypeText.c_str());
        return false;
    }
    mUnitType = type;
    mVersion = sUnitVersion::FromText(mUnitTypeText);
    return true;
}

void cDiscoveryObjectBase::StoreBootStatus(const cJTNetMessage &reply)
{
    mBootStatus = reply.GetDataBufferUBYTE(0);
}

void cDiscoveryObjectBase::StoreVersionString(const cJTNetMessage &reply)
{
    mVersionString = BoundedText(reply, 0, VERSION_STRING_LENGTH);
}

void cDiscoveryObjectBase::StoreUnitName(const cJTNetMessage &reply)
{
    mUnitName = BoundedText(reply, 0, IdentificationProtocol::UNIT_NAME_LENGTH);
}

void cDiscoveryObjectBase::StoreNetworkSettings(const cJTNetMessage &reply)
{
    mNetworkSettings.mDHCP = reply.GetDataBufferUBYTE(0) != 0;
    mNetworkSettings.mIPAddress =
        DiscoveryObjectBase::AddressField(reply, IdentificationProtocol::NETWORK_SETTINGS_IP_OFFSET);
    mNetworkSettings.mSubnetMask =
        DiscoveryObjectBase::AddressField(reply, IdentificationProtocol::NETWORK_SETTINGS_MASK_OFFSET);
    mNetworkSettings.mGateway =
        DiscoveryObjectBase::AddressField(reply, IdentificationProtocol::NETWORK_SETTINGS_GATEWAY_OFFSET);
}

void cDiscoveryObjectBase::StoreMIDIChannelNumber(const cJTNetMessage &message)
{
    if (IsLongEnough(message, 1, "MIDI channel"))
        mMIDIChannelNumber = message.GetDataBufferUBYTE(0);
}

void cDiscoveryObjectBase::SetUnitName(const std::string &name)
{
    mUnitName = name.substr(0, IdentificationProtocol::UNIT_NAME_LENGTH);
    UBYTE payload[IdentificationProtocol::UNIT_NAME_LENGTH + 1] = {};
    std::memcpy(payload, mUnitName.data(), mUnitName.size());
    SendCommand(IdentificationProtocol::M_SET_UNIT_NAME, payload, int(sizeof payload));
}

void cDiscoveryObjectBase::SetNetworkSettings(bool dhcp, const std::string &ipAddress, const std::string &subnetMask,
                                              const std::string &gateway)
{
    using namespace IdentificationProtocol;
    mNetworkSettings = {dhcp, ipAddress.substr(0, NETWORK_ADDRESS_TEXT_LENGTH),
                        subnetMask.substr(0, NETWORK_ADDRESS_TEXT_LENGTH), gateway.substr(0, NETWORK_ADDRESS_TEXT_LENGTH)};
    UBYTE record[NETWORK_SETTINGS_LENGTH];
    std::memset(record, ' ', sizeof record);
    record[0] = dhcp ? 1 : 0;
    DiscoveryObjectBase::PutAddressField(record + NETWORK_SETTINGS_IP_OFFSET, ipAddress);
    DiscoveryObjectBase::PutAddressField(record + NETWORK_SETTINGS_MASK_OFFSET, subnetMask);
    DiscoveryObjectBase::PutAddressField(record + NETWORK_SETTINGS_GATEWAY_OFFSET, gateway);
    SendCommand(M_SET_NETWORK_SETTINGS, record, int(sizeof record));
}

void cDiscoveryObjectBase::SetMIDIChannelNumber(UBYTE channel)
{
    mMIDIChannelNumber = channel;
    InformOtherObjectsOfNewMIDISetting();
}

void cDiscoveryObjectBase::InformOtherObjectsOfNewMIDISetting()
{
    mInformMessage.mConnectionId = INVALID_CONNECTION_ID;
    mInformMessage.mDestination = INVALID_HANDLE;
    mInformMessage.mSource = GetHandle();
    mInformMessage.mMethod = PARAMETER_BASE;
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(mMIDIChannelNumber, 0);
    InformOtherObjects(mInformMessage);
}

void cDiscoveryObjectBase::Link(const std::string &source, UWORD sourceParameter, const std::string &destination,
                                UWORD destinationParameter, bool sync, bool bidirectional)
{
    RequestParameterLink(source, sourceParameter, destination, destinationParameter, sync, bidirectional);
}
