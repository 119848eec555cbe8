/*
 * Keeps the link to one IP controller unit, from its stored host name to the state and settings
 * that listeners see. Ticks drive the attempts: a countdown, a loopback check, a reachability test
 * for a dotted address, then a find request to the router, whose reply EntrypointMessage passes to
 * ProcessEvent once it matches what was asked. InitialiseValues is the common way back to the
 * start, and DropUnit restarts a connected unit first. With mLocalDeviceLinking off, peers'
 * messages are mirrored and no unit is contacted. mMessage carries requests and replies,
 * mInformMessage what is published, so informing never disturbs a request being built.
 */
#include "QVTCommon/IPCtlrManagerBase.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetworkSeam.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/QT/UnitDiscoveryNetwork.h"
#include "QVTCommon/ApplicationBase/TestDottedIPAddress.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace IPCtlrHolder = IPControllerHolderProtocol;
namespace IPCtlrUnit = IPControllerUnitProtocol;

namespace IPCtlrManagerBaseDetail
{
// Bytes of the string at 0 of a message from outside, at most `maximum`.
int BoundedStringLength(const cJTNetMessage &message, int maximum)
{
    return std::min(message.GetDataBufferStringLength(0), maximum);
}

// Needs length + 1 bytes at the destination and no overlap with the source. The source may lack a
// terminator, and length 0 gives an empty string.
void CopyBounded(char *destination, const char *source, int length)
{
    memcpy(destination, source, size_t(length));
    destination[length] = '\0';
}
} // namespace IPCtlrManagerBaseDetail
using namespace IPCtlrManagerBaseDetail;

bool cIPCtlrManagerBase::sNetworkSettings::operator==(const sNetworkSettings &other) const
{
    return mDHCPEnabled == other.mDHCPEnabled && mIPAddress == other.mIPAddress && mSubnetMask == other.mSubnetMask &&
           mDefaultGateway == other.mDefaultGateway && mHTTPEnabled == other.mHTTPEnabled;
}

// Does not set the message length: the caller makes room for NETWORK_SETTINGS_LENGTH bytes from
// `offset` beforehand.
void cIPCtlrManagerBase::WriteNetworkSettings(cJTNetMessage &message, int offset, const sNetworkSettings &settings)
{
    message.SetDataBufferUBYTE(settings.mDHCPEnabled ? 1 : 0, offset + IPCtlrUnit::SETTINGS_DHCP_OFFSET);
    message.SetDataBufferULONG(settings.mIPAddress, offset + IPCtlrUnit::SETTINGS_IP_ADDRESS_OFFSET);
    message.SetDataBufferULONG(settings.mSubnetMask, offset + IPCtlrUnit::SETTINGS_SUBNET_MASK_OFFSET);
    message.SetDataBufferULONG(settings.mDefaultGateway, offset + IPCtlrUnit::SETTINGS_DEFAULT_GATEWAY_OFFSET);
    message.SetDataBufferUBYTE(settings.mHTTPEnabled ? 1 : 0, offset + IPCtlrUnit::SETTINGS_HTTP_OFFSET);
}

bool cIPCtlrManagerBase::ReadNetworkSettings(const cJTNetMessage &message, int offset, sNetworkSettings &settings)
{
    // Subtracting as int keeps a too short message negative instead of wrapping: length 4 with
    // offset 6 gives -2 and is refused. `settings` is untouched on false, and bytes after the
    // block are accepted.
    if (offset < 0 || int(message.GetLength()) - offset < IPCtlrUnit::NETWORK_SETTINGS_LENGTH)
        return false;
    settings.mDHCPEnabled = message.GetDataBufferUBYTE(offset + IPCtlrUnit::SETTINGS_DHCP_OFFSET) != 0;
    settings.mIPAddress = message.GetDataBufferULONG(offset + IPCtlrUnit::SETTINGS_IP_ADDRESS_OFFSET);
    settings.mSubnetMask = message.GetDataBufferULONG(offset + IPCtlrUnit::SETTINGS_SUBNET_MASK_OFFSET);
    settings.mDefaultGateway = message.GetDataBufferULONG(offset + IPCtlrUnit::SETTINGS_DEFAULT_GATEWAY_OFFSET);
    settings.mHTTPEnabled = message.GetDataBufferUBYTE(offset + IPCtlrUnit::SETTINGS_HTTP_OFFSET) != 0;
    return true;
}

cIPCtlrManagerBase::cIPCtlrManagerBase(const char *name, eIPControllerManagerType kind, UWORD slotIndex,
                                       cNonVolatileStorageManager &storage, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, true)
    , mManagerType(kind)
    , mSlotIndex(UBYTE(slotIndex))
{
    // Claimed in the base constructor, so this region comes ahead of what a derived constructor
    // allocates from the same store. Moving the call would shift the regions that follow.
    LoadFromNonVolatileStorage(storage);
}

cIPCtlrManagerBase::~cIPCtlrManagerBase()
{
    // The router must not keep a find for a handle that may be given again.
    ForgetPendingFind();
    // Neither the unit nor the listeners hear of the deletion. SetLocalDeviceLinking(false)
    // beforehand restarts a connected unit and publishes the reset values.
    StopReachabilityTest();
    CloseFirmwareBinaryFile();
}

void cIPCtlrManagerBase::LoadFromNonVolatileStorage(cNonVolatileStorageManager &storage)
{
    // The three allocations are the layout of the region: sentinel, host, sentinel. Changing their
    // order or sizes makes an existing store read differently.
    mSentinelBeginning = static_cast<UBYTE *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mTargetHost = static_cast<char *>(storage.AllocateBBSRAM(TARGET_HOST_SIZE));
    mSentinelEnd = static_cast<UBYTE *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!mSentinelBeginning || !mTargetHost || !mSentinelEnd)
    {
        ERR_TRACE("%s: no store for the target host", GetName());
        // A null mTargetHost is the mark for "no store": GetTargetHostName then returns mEmptyHost
        // and StoreTargetHost does nothing, so a partly allocated region is never written.
        mTargetHost = nullptr;
        return;
    }
    if (!storage.AreSentinelsCorrect(mSentinelBeginning, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END, GetName()))
    {
        const UWORD beginning = SENTINEL_BEGINNING;
        const UWORD end = SENTINEL_END;
        // Copied as bytes, because the region pointers are UBYTE pointers and need not be aligned
        // for a UWORD. With both sentinels and an empty host written, the region is in order for
        // the next start.
        memcpy(mSentinelBeginning, &beginning, sizeof beginning);
        memcpy(mSentinelEnd, &end, sizeof end);
        mTargetHost[0] = '\0';
        mTargetHost[MAX_HOST_NAME_LENGTH] = '\0';
        mStatusChanged = true;
    }
    // Whatever the store held, the host ends within its 17 bytes.
    mTargetHost[MAX_HOST_NAME_LENGTH] = '\0';
}

const char *cIPCtlrManagerBase::GetTargetHostName() const { return mTargetHost ? mTargetHost : mEmptyHost; }

// Only stores, cutting the host at MAX_HOST_NAME_LENGTH. Setting mStatusChanged, dropping the unit
// and telling listeners are left to the caller. Clearing the trace flag lets a new host be
// reported once by IsHostAllowed.
void cIPCtlrManagerBase::StoreTargetHost(const char *host, int length)
{
    if (!mTargetHost)
        return;
    CopyBounded(mTargetHost, host, std::min(length, MAX_HOST_NAME_LENGTH));
    mLoopbackRefusalTraced = false;
}

// ---------------------------------------------------------------- informing

void cIPCtlrManagerBase::InformString(UWORD parameter, const char *text)
{
    // One byte more than the text, so the terminator travels with it; an empty text is a message
    // of length 1.
    mInformMessage.SetLength(UWORD(strlen(text) + 1));
    mInformMessage.SetDataBufferString(text, 0);
    Publish(parameter, mInformMessage);
}

void cIPCtlrManagerBase::InformByte(UWORD parameter, UBYTE value)
{
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(value, 0);
    Publish(parameter, mInformMessage);
}

void cIPCtlrManagerBase::InformNetworkSettings()
{
    mInformMessage.SetLength(IPCtlrUnit::NETWORK_SETTINGS_LENGTH);
    WriteNetworkSettings(mInformMessage, 0, mNetworkSettings);
    Publish(IPCtlrHolder::MANAGER_P_NETWORK_SETTINGS, mInformMessage);
}

// Null counts as an empty name and a long one is cut. Unlike the two states below, the name is
// published even when it did not change.
void cIPCtlrManagerBase::SetAndInformUnitName(const char *name)
{
    const int length = name ? int(strnlen(name, MAX_UNIT_NAME_LENGTH)) : 0;
    CopyBounded(mUnitName, name ? name : "", length);
    mStatusChanged = true;
    InformString(IPCtlrHolder::MANAGER_P_UNIT_NAME, mUnitName);
}

void cIPCtlrManagerBase::SetAndInformNetworkSettings(bool DHCPEnabled, ULONG IPAddress, ULONG SubnetMask,
                                                     ULONG DefaultGateway, bool HTTPEnabled)
{
    mNetworkSettings.mDHCPEnabled = DHCPEnabled;
    mNetworkSettings.mIPAddress = IPAddress;
    mNetworkSettings.mSubnetMask = SubnetMask;
    mNetworkSettings.mDefaultGateway = DefaultGateway;
    mNetworkSettings.mHTTPEnabled = HTTPEnabled;
    InformNetworkSettings();
}

void cIPCtlrManagerBase::SetAndInformIPConnectionState(eIPConnectionState state)
{
    // An unchanged state is not published, so the repeated connection attempts, each of which sets
    // CONNECTING, stay silent after the first.
    if (state == mIPConnectionState)
        return;
    mIPConnectionState = state;
    mStatusChanged = true;
    InformByte(IPCtlrHolder::MANAGER_P_CONNECTION_STATE, UBYTE(state));
}

void cIPCtlrManagerBase::SetAndInformErrorState(bool error)
{
    if (error == mErrorState)
        return;
    mErrorState = error;
    mStatusChanged = true;
    InformByte(IPCtlrHolder::MANAGER_P_ERROR_STATE, error ? 1 : 0);
}

void cIPCtlrManagerBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                         UWORD sourceMethod)
{
    // A new listener gets the current value in the same layout the Inform methods publish, so it
    // can decode both alike. A change to one layout has to be made in the other too.
    switch (sourceMethod)
    {
    case IPCtlrHolder::MANAGER_P_TARGET_HOST:
    case IPCtlrHolder::MANAGER_P_UNIT_NAME:
    {
        const char *text = sourceMethod == IPCtlrHolder::MANAGER_P_TARGET_HOST ? GetTargetHostName() : mUnitName;
        mMessage.SetLength(UWORD(strlen(text) + 1));
        mMessage.SetDataBufferString(text, 0);
        break;
    }
    case IPCtlrHolder::MANAGER_P_CONNECTION_STATE:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(UBYTE(mIPConnectionState), 0);
        break;
    case IPCtlrHolder::MANAGER_P_ERROR_STATE:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mErrorState ? 1 : 0, 0);
        break;
    case IPCtlrHolder::MANAGER_P_NETWORK_SETTINGS:
        mMessage.SetLength(IPCtlrUnit::NETWORK_SETTINGS_LENGTH);
        WriteNetworkSettings(mMessage, 0, mNetworkSettings);
        break;
    default: cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod); return;
    }
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

// ---------------------------------------------------------------- operations

void cIPCtlrManagerBase::DropUnit()
{
    // The restart has to go out first: InitialiseValues clears the connection state, connection id
    // and handle that RestartUnit and SendToUnit depend on, and no request could be sent after it.
    RestartUnit();
    InitialiseValues();
}

void cIPCtlrManagerBase::SetTargetHostName(const char *host)
{
    // The host is stored before the unit is dropped, so the attempts that follow already look for
    // the new one. A call with the host already stored still drops the unit, which the message
    // from a peer does not.
    StoreTargetHost(host ? host : "", host ? int(strnlen(host, MAX_HOST_NAME_LENGTH)) : 0);
    mStatusChanged = true;
    if (mLocalDeviceLinking)
        DropUnit();
    InformString(IPCtlrHolder::MANAGER_P_TARGET_HOST, GetTargetHostName());
}

void cIPCtlrManagerBase::Disconnect()
{
    // Linking stays on, so the ticks try to connect again after a full countdown.
    // SetInhibitConnection is the way to keep the unit away for longer.
    if (mLocalDeviceLinking)
        DropUnit();
}

void cIPCtlrManagerBase::RestartUnit()
{
    // Without a connected unit nothing is sent and nothing traced, so callers need not check. The
    // state itself is left alone; resetting it is the caller's step.
    if (mIPConnectionState != IP_CONNECTION_STATE_CONNECTED)
        return;
    mMessage.SetLength(0);
    SendToUnit(IPCtlrUnit::M_RESTART);
}

void cIPCtlrManagerBase::SetInhibitConnection(bool inhibit)
{
    // Clearing the flag does not connect at once; it lets ActionTickBase go on counting. This flag
    // and mSurfaceLockDisconnect are independent, and both must be clear before an attempt is
    // made.
    mInhibitConnection = inhibit;
    if (inhibit && mLocalDeviceLinking)
        DropUnit();
}

void cIPCtlrManagerBase::SetSurfaceLockDisconnect(bool disconnect)
{
    mSurfaceLockDisconnect = disconnect;
    if (disconnect && mLocalDeviceLinking)
        DropUnit();
}

void cIPCtlrManagerBase::SetLocalDeviceLinking(bool on)
{
    if (on == mLocalDeviceLinking)
        return;
    // Restarted only when linking goes off. When it goes on, a CONNECTED state was merely mirrored
    // from a peer and there is no link of this manager's own to restart; InitialiseValues then
    // throws the mirrored values away.
    if (!on)
        RestartUnit();
    InitialiseValues();
    mLocalDeviceLinking = on;
}

// Stores and publishes the name first, then sends it to a linked unit. If that unit is not
// connected the method stops there: the name stays changed here, while the target host is left as
// it was.
void cIPCtlrManagerBase::SetUnitName(const char *name)
{
    SetAndInformUnitName(name);
    if (mLocalDeviceLinking)
    {
        if (mIPConnectionState != IP_CONNECTION_STATE_CONNECTED)
        {
            ERR_TRACE("SetUnitName with Invalid mIPConnectionState: %d", int(mIPConnectionState));
            return;
        }
        mMessage.SetLength(UWORD(strlen(mUnitName) + 1));
        mMessage.SetDataBufferString(mUnitName, 0);
        SendToUnit(IPCtlrUnit::M_SET_UNIT_NAME);
    }
    // A host that is not a dotted address is taken to follow the unit's name. Renaming a unit at
    // host "rack1" to "rack2" makes the host "rack2", and with linking on the unit is restarted
    // and looked for there. A dotted host stays, but the linked unit is restarted all the same.
    if (!IsStringADottedIPAddress(GetTargetHostName()))
    {
        char newHost[MAX_UNIT_NAME_LENGTH + 1];
        // Copies the whole buffer, terminator included, so newHost must be as large as mUnitName.
        // DropUnit, reached through SetTargetHostName, empties mUnitName itself.
        memcpy(newHost, mUnitName, sizeof newHost);
        SetTargetHostName(newHost);
    }
    else if (mLocalDeviceLinking)
        DropUnit();
}

void cIPCtlrManagerBase::SetNetworkSettings(bool DHCPEnabled, ULONG IPAddress, ULONG SubnetMask,
                                            ULONG DefaultGateway, bool HTTPEnabled)
{
    // Same course as SetUnitName: store and publish, send if linked, then see to the host. The
    // send must come before the host changes, because that change drops the unit.
    SetAndInformNetworkSettings(DHCPEnabled, IPAddress, SubnetMask, DefaultGateway, HTTPEnabled);
    if (mLocalDeviceLinking)
    {
        if (mIPConnectionState != IP_CONNECTION_STATE_CONNECTED)
        {
            ERR_TRACE("SetNetworkSettings with Invalid mIPConnectionState: %d", int(mIPConnectionState));
            return;
        }
        mMessage.SetLength(IPCtlrUnit::NETWORK_SETTINGS_LENGTH);
        WriteNetworkSettings(mMessage, 0, mNetworkSettings);
        SendToUnit(IPCtlrUnit::M_SET_NETWORK_SETTINGS);
    }
    if (IsStringADottedIPAddress(GetTargetHostName()))
    {
        char dotted[24];
        snprintf(dotted, sizeof dotted, "%u.%u.%u.%u", unsigned(IPAddress >> 24) & 0xFF,
                 unsigned(IPAddress >> 16) & 0xFF, unsigned(IPAddress >> 8) & 0xFF, unsigned(IPAddress) & 0xFF);
        SetTargetHostName(dotted);
    }
    else if (mLocalDeviceLinking)
        DropUnit();
}

// Forgets all that was learnt about the unit, but keeps the target host and the linking and
// inhibit flags. The connection and error states are published only if they change, the emptied
// name and settings on every call.
void cIPCtlrManagerBase::InitialiseValues()
{
    if (mIPConnectionState != IP_CONNECTION_STATE_NOT_CONNECTED)
    {
        mIPConnectionState = IP_CONNECTION_STATE_NOT_CONNECTED;
        mStatusChanged = true;
        InformByte(IPCtlrHolder::MANAGER_P_CONNECTION_STATE, UBYTE(mIPConnectionState));
    }
    // Both countdowns start in full, so the first attempt comes only after
    // NUMBER_OF_FRAMES_BETWEEN_CONNECT_ATTEMPTS ticks, also after a failure. This keeps a failing
    // unit from being tried on every tick.
    mAttemptCounter = NUMBER_OF_FRAMES_BETWEEN_CONNECT_ATTEMPTS;
    mRetryDelayCounter = NUMBER_OF_FRAMES_RETRY_DELAY_BETWEEN_CONNECT_ATTEMPTS;
    mAttemptPending = false;
    mUnitConnectionId = INVALID_CONNECTION_ID;
    mUnitHandle = INVALID_HANDLE;
    mIdentificationState = ID_STATE_FINDING;
    // Answers to what this manager asked before must not count for what it
    // asks next.
    ForgetPendingFind();
    StopReachabilityTest();
    CloseFirmwareBinaryFile();

    mUnitName[0] = '\0';
    mStatusChanged = true;
    InformString(IPCtlrHolder::MANAGER_P_UNIT_NAME, mUnitName);
    mUnitVersion[0] = '\0';
    if (mErrorState)
    {
        mErrorState = false;
        mStatusChanged = true;
        InformByte(IPCtlrHolder::MANAGER_P_ERROR_STATE, 0);
    }
    mNetworkSettings = sNetworkSettings();
    InformNetworkSettings();
    mUnitType = 0;
}

// ---------------------------------------------------------------- messages

void cIPCtlrManagerBase::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_REPLY_OK:
    case M_REPLY_FAIL:
    {
        // Until the unit is identified, replies belong to the identification and go to
        // ProcessEvent; afterwards they are left to cNetObject.
        if (mIdentificationState == ID_STATE_IDENTIFIED)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        // A late or stray reply would otherwise move the identification on with the wrong
        // connection or handle.
        if (!IsReplyFromPendingRequest(message))
        {
            ERR_TRACE("%s: reply from connection %d, handle %d refused: nothing was asked there", GetName(),
                      int(message.mConnectionId), int(message.mSource));
            return;
        }
        ProcessEvent(message.mMethod == M_REPLY_OK ? EVENT_REPLY_OK : EVENT_REPLY_FAIL, message);
        return;
    }
    case IPCtlrHolder::MANAGER_P_TARGET_HOST:
    {
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: target host without a payload", GetName());
            return;
        }
        const int length = BoundedStringLength(message, MAX_HOST_NAME_LENGTH);
        const char *host = message.GetDataBufferString(0);
        const char *stored = GetTargetHostName();
        // The received text is compared by length and bytes. An equal host leaves a working link
        // alone, so a peer repeating the stored value does not restart the unit; the message is
        // still passed on to the other listeners.
        if (int(strlen(stored)) != length || memcmp(stored, host, size_t(length)) != 0)
        {
            StoreTargetHost(host, length);
            mStatusChanged = true;
            if (mLocalDeviceLinking)
                DropUnit();
        }
        InformOtherObjects(message);
        return;
    }
    case IPCtlrHolder::MANAGER_P_CONNECTION_STATE:
    case IPCtlrHolder::MANAGER_P_ERROR_STATE:
    {
        // With linking on, these two states come from this manager's own link and a peer's value
        // is ignored. With it off, the manager mirrors what peers report.
        if (mLocalDeviceLinking)
            return;
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: state 0x%X without a value", GetName(), message.mMethod);
            return;
        }
        const UBYTE value = message.GetDataBufferUBYTE(0);
        if (message.mMethod == IPCtlrHolder::MANAGER_P_CONNECTION_STATE)
        {
            // Checked before the cast, so mIPConnectionState never takes a value above CONNECTED
            // from a message.
            if (value > IP_CONNECTION_STATE_CONNECTED)
            {
                ERR_TRACE("%s: connection state %d refused", GetName(), int(value));
                return;
            }
            mIPConnectionState = eIPConnectionState(value);
        }
        else
            mErrorState = value != 0;
        mStatusChanged = true;
        InformOtherObjects(message);
        return;
    }
    case IPCtlrHolder::MANAGER_P_UNIT_NAME:
    {
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: unit name without a payload", GetName());
            return;
        }
        char name[MAX_UNIT_NAME_LENGTH + 1];
        CopyBounded(name, message.GetDataBufferString(0), BoundedStringLength(message, MAX_UNIT_NAME_LENGTH));
        // SetUnitName publishes the name itself, so the message is not forwarded as well. Without
        // linking, the name is only stored and passed on, and the target host does not follow it.
        if (mLocalDeviceLinking)
        {
            SetUnitName(name);
            return;
        }
        memcpy(mUnitName, name, sizeof mUnitName);
        mStatusChanged = true;
        InformOtherObjects(message);
        return;
    }
    case IPCtlrHolder::MANAGER_P_NETWORK_SETTINGS:
    {
        sNetworkSettings settings;
        // Read into a local before either branch, so a short message leaves the current settings
        // as they were.
        if (!ReadNetworkSettings(message, 0, settings))
        {
            ERR_TRACE("%s: network settings of %d bytes refused", GetName(), int(message.GetLength()));
            return;
        }
        if (mLocalDeviceLinking)
        {
            SetNetworkSettings(settings.mDHCPEnabled, settings.mIPAddress, settings.mSubnetMask,
                               settings.mDefaultGateway, settings.mHTTPEnabled);
            return;
        }
        mNetworkSettings = settings;
        InformOtherObjects(message);
        return;
    }
    default: cNetObject::EntrypointMessage(message); return;
    }
}

void cIPCtlrManagerBase::ConnectionTerminated(UWORD connectionId, bool lost)
{
    cNetObject::ConnectionTerminated(connectionId, lost);
    // mUnitConnectionId is INVALID_CONNECTION_ID while no unit is found. Without this test, an
    // invalid id would match it below and reset an attempt in progress.
    if (connectionId == LOCAL_CONNECTION_ID || connectionId == INVALID_CONNECTION_ID)
        return;
    if (connectionId == mUnitConnectionId)
    {
        InitialiseValues();
        return;
    }
    // During finding there is no unit connection id to compare with, so the link is recognised by
    // its host name. The reset also drops the pending find, which could no longer be answered over
    // that link.
    if (mIPConnectionState == IP_CONNECTION_STATE_CONNECTING && mIdentificationState == ID_STATE_FINDING &&
        GetTargetHostName()[0] != '\0' && NetworkGetHostNameFromConnId(connectionId) == GetTargetHostName())
        InitialiseValues();
}

// ---------------------------------------------------------------- ticks

void cIPCtlrManagerBase::ActionTick() { ActionTickBase(); }

void cIPCtlrManagerBase::ActionTock() { cNetObject::ActionTock(); }

// Returns true on a tick that counts down to an attempt or makes one, false when there is nothing
// to do, in the retry delay and once the state is past CONNECTING.
bool cIPCtlrManagerBase::ActionTickBase()
{
    if (!mLocalDeviceLinking || mInhibitConnection || mSurfaceLockDisconnect || GetTargetHostName()[0] == '\0')
        return false;
    if (mIPConnectionState != IP_CONNECTION_STATE_NOT_CONNECTED && mIPConnectionState != IP_CONNECTION_STATE_CONNECTING)
        return false;
    // With N ticks here and R of retry delay, attempts are N + R + 2 ticks apart: N = 2 and R = 3
    // put them at ticks 0 and 7. The extra two are the tick that clears mAttemptPending and the
    // one that makes the next attempt.
    if (mAttemptCounter > 0)
    {
        --mAttemptCounter;
        return true;
    }
    // An error holds further attempts back until it is cleared, for example by InitialiseValues
    // when the host changes.
    if (mErrorState)
        return false;
    if (!mAttemptPending)
    {
        SetAndInformIPConnectionState(IP_CONNECTION_STATE_CONNECTING);
        AttemptToConnectToUnit();
        mAttemptCounter = NUMBER_OF_FRAMES_BETWEEN_CONNECT_ATTEMPTS;
        mAttemptPending = true;
        return true;
    }
    if (mRetryDelayCounter > 0)
        --mRetryDelayCounter;
    else
    {
        mAttemptPending = false;
        mRetryDelayCounter = NUMBER_OF_FRAMES_RETRY_DELAY_BETWEEN_CONNECT_ATTEMPTS;
    }
    return false;
}

// ---------------------------------------------------------------- finding

bool cIPCtlrManagerBase::IsStringADottedIPAddress(const char *text)
{
    if (!text)
        return false;
    int dots = 0;
    int parts = 0;
    int digits = 0;
    unsigned value = 0;
    for (const char *c = text;; ++c)
    {
        if (*c >= '0' && *c <= '9')
        {
            // At most three digits per part, which also keeps `value` at 999 or below. Leading
            // zeros pass, so "010" counts as 10.
            if (++digits > 3)
                return false;
            value = value * 10 + unsigned(*c - '0');
            continue;
        }
        if (*c != '.' && *c != '\0')
            return false;
        if (digits == 0 || value > 255)
            return false;
        ++parts;
        digits = 0;
        value = 0;
        if (*c == '\0')
            break;
        ++dots;
    }
    return dots == 3 && parts == 4;
}

bool cIPCtlrManagerBase::IsHostAllowed(const char *host)
{
    if (!IsLoopbackOnly())
        return true;
    // The dotted test goes with the prefix, so a host name that merely begins with "127." is
    // refused. Other names are refused without being resolved.
    if (strcmp(host, "localhost") == 0 || (IsStringADottedIPAddress(host) && strncmp(host, "127.", 4) == 0))
        return true;
    // Attempts repeat for as long as the host stays, so the refusal is traced once per stored
    // host.
    if (!mLoopbackRefusalTraced)
    {
        mLoopbackRefusalTraced = true;
        ERR_TRACE("%s: %s is not contacted: the program keeps to loopback", GetName(), host);
    }
    return false;
}

void cIPCtlrManagerBase::StopReachabilityTest()
{
    if (!mTestDottedIPAddress)
        return;
    // It lives on the GUI thread: its own thread deletes it.
    mTestDottedIPAddress->deleteLater();
    // Cleared at once, although the deletion happens later, so the next attempt starts a new test
    // and cannot read the result of one made for an earlier host.
    mTestDottedIPAddress = nullptr;
}

// A host name is looked for straight away. A dotted address takes at least two attempts: one
// starts the test, a later one reads its result. An unfinished test is left running, and an
// unreachable result is discarded so that the next attempt tests again.
void cIPCtlrManagerBase::AttemptToConnectToUnit()
{
    const char *host = GetTargetHostName();
    if (!IsHostAllowed(host))
        return;
    if (!IsStringADottedIPAddress(host))
    {
        ConnectToUnit();
        return;
    }
    if (!mTestDottedIPAddress)
    {
        mTestDottedIPAddress = new cTestDottedIPAddress(host, nullptr, IPCtlrUnit::UNIT_PORT);
        return;
    }
    if (!mTestDottedIPAddress->mFinished)
        return;
    const bool reachable = mTestDottedIPAddress->mReachable;
    StopReachabilityTest();
    if (reachable)
        ConnectToUnit();
}

QByteArray cIPCtlrManagerBase::IdentityObjectName() const
{
    char name[MAX_HOST_NAME_LENGTH + sizeof IPCtlrUnit::IDENTITY_OBJECT_NAME + 2];
    snprintf(name, sizeof name, IPCtlrUnit::REMOTE_NAME_FORMAT, GetTargetHostName(), IPCtlrUnit::IDENTITY_OBJECT_NAME);
    return QByteArray(name);
}

void cIPCtlrManagerBase::ForgetPendingFind()
{
    // Finds are dropped by this object's handle. The router pointer may be null, and the flag is
    // cleared in that case too, so a reply still on its way is refused by
    // IsReplyFromPendingRequest.
    if (mFindPending && gRegistryRouter)
        gRegistryRouter->DropPendingFinds(GetHandle());
    mFindPending = false;
}

void cIPCtlrManagerBase::ConnectToUnit()
{
    // Every attempt starts identification afresh.
    ForgetPendingFind();
    mIdentificationState = ID_STATE_FINDING;
    mUnitConnectionId = INVALID_CONNECTION_ID;
    mUnitHandle = INVALID_HANDLE;
    const QByteArray name = IdentityObjectName();
    // The length counts the terminator, which QByteArray::size leaves out.
    mMessage.SetLength(UWORD(name.size() + 1));
    mMessage.SetDataBufferString(name.constData(), 0);
    mMessage.mConnectionId = LOCAL_CONNECTION_ID;
    mMessage.mDestination = ROUTER_HANDLE;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = M_REG_FIND_OBJECT;
    SyscallSendMessage(mMessage);
    mFindPending = true;
}

// Who may answer depends on the step: a router while finding, afterwards only the unit, matched by
// both connection and handle, since a handle alone does not tell one connection from another.
bool cIPCtlrManagerBase::IsReplyFromPendingRequest(const cJTNetMessage &reply) const
{
    if (mIdentificationState == ID_STATE_FINDING)
    {
        if (!mFindPending || reply.mSource != ROUTER_HANDLE)
            return false;
        // This unit's router answers over connection 0; the host's router
        // over the link to the target host.
        return reply.mConnectionId == LOCAL_CONNECTION_ID ||
               NetworkGetHostNameFromConnId(reply.mConnectionId) == GetTargetHostName();
    }
    return mUnitConnectionId != INVALID_CONNECTION_ID && reply.mConnectionId == mUnitConnectionId &&
           reply.mSource == mUnitHandle;
}

// The caller puts payload and length into mMessage first; only the addressing is filled in here.
// Without a found unit the request is traced and dropped, not kept for later.
void cIPCtlrManagerBase::SendToUnit(UWORD method)
{
    if (mUnitConnectionId == INVALID_CONNECTION_ID || mUnitHandle == INVALID_HANDLE)
    {
        ERR_TRACE("%s: request 0x%X with no unit found", GetName(), method);
        return;
    }
    mMessage.mConnectionId = mUnitConnectionId;
    mMessage.mDestination = mUnitHandle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = method;
    SyscallSendMessage(mMessage);
}

// Nothing to link at this level; cIPCtlrManager overrides it for the objects of its unit.
void cIPCtlrManagerBase::CreateAssignments() {}
