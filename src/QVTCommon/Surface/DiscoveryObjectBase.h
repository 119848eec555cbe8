// The application's handle on one unit (the mix rack or the surface), in
// this process or on the network: finds the unit's identification object by
// name, asks it for its type, version, name and network settings, and keeps
// what it learnt for the rest of the program, which names the unit's objects
// by GetNamePrefix() and decides by GetUnitType() what hardware to expect.
//
// A net object: messages and ticks run on the dispatch thread; create and
// delete it under the dispatch lock. Reads from the GUI thread are plain
// reads of values that change only while the unit is being identified.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Surface/UnitTypes.h"

#include <memory>
#include <string>

class cDiscoveryObjectBase : public cNetObject
{
public:
    enum eEvent
    {
        EVENT_REPLY_OK = 0,
        EVENT_REFUSED = 1,
        EVENT_RETRY = 2
    };
    static constexpr int NAME_PREFIX_HOST_LENGTH = 16;
    static constexpr int UNIT_TYPE_TEXT_LENGTH = 65;
    static constexpr int VERSION_STRING_LENGTH = 255;
    static constexpr UBYTE DEFAULT_MIDI_CHANNEL = 11;
    static constexpr ULONG DEFAULT_BOOT_STATUS = 16;

    // One entry of a discovery state table: next state and action for a
    // (state, event) pair.
    struct sTransition
    {
        UBYTE mNextState;
        UBYTE mAction;
    };

    // How a concrete object's state machine runs: its table, the state it
    // ends in, its find-retry period and how many finds it makes at most.
    struct sStateMachine
    {
        const sTransition (*mTable)[3];
        ULONG mNumberOfStates;
        ULONG mFinishedState;
        UWORD mRetryTicks;
        ULONG mMaxFindAttempts;
    };

    struct sNetworkSettings
    {
        bool mDHCP = false;
        std::string mIPAddress;
        std::string mSubnetMask;
        std::string mGateway;
    };

    // `hostName` empty: the unit in this process (no name prefix).
    cDiscoveryObjectBase(const char *objectName, const std::string &hostName, const char *identificationObjectName,
                         UWORD numberOfParameters, const sStateMachine &stateMachine);
    ~cDiscoveryObjectBase() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    // Find retries while the identification is not found (state 1): every
    // retry period another find, until the attempts are used up or the
    // search is cancelled; then the finished state and a time-out report.
    void ActionTick() override;
    // Moves along the table and performs the entry's action.
    void ProcessEvent(eEvent event, const cJTNetMessage &message);

    ULONG GetState() const { return mState; }
    UBYTE GetFindAttempts() const { return mFindAttempts; }
    bool IsVersionAccepted() const { return mVersionAccepted; }

    // Reports the concrete classes make to their owners.
    virtual void SendChangeBusyMessageMessage(const char * /*text*/) {}
    virtual void SendUnitTypeInvalidMessage() = 0;
    virtual void SendConnectionTimeoutMessage() = 0;
    virtual void SendVersionMismatchMessage() = 0;

    // Dispatch thread, or under the dispatch lock: commands to the unit.
    void SetUnitName(const std::string &name);
    void SetNetworkSettings(bool dhcp, const std::string &ipAddress, const std::string &subnetMask,
                            const std::string &gateway);
    void SetMIDIChannelNumber(UBYTE channel);
    void InformOtherObjectsOfNewMIDISetting();

    const std::string &GetNamePrefix() const { return mNamePrefix; }
    // The identification object's full name: prefix and object name.
    std::string GetIdentificationObjectName() const { return mNamePrefix + mIdentificationObjectName; }
    UWORD GetUnitConnectionId() const { return mUnitConnectionId; }
    UWORD GetIdentificationHandle() const { return mIdentificationHandle; }
    bool IsIdentificationFound() const { return mIdentificationFound; }
    eUnitType GetUnitType() const { return mUnitType; }
    const std::string &GetUnitTypeText() const { return mUnitTypeText; }
    const sUnitVersion &GetVersion() const { return mVersion; }
    const std::string &GetVersionString() const { return mVersionString; }
    const std::string &GetUnitName() const { return mUnitName; }
    ULONG GetBootStatus() const { return mBootStatus; }
    UBYTE GetMIDIChannelNumber() const { return mMIDIChannelNumber; }
    const sNetworkSettings &GetNetworkSettings() const { return mNetworkSettings; }

protected:
    virtual void PerformAction(int action, const cJTNetMessage &message) = 0;
    // The actions both machines share, up to the network settings request:
    // 0, 6, 8, 10 nothing; 1 "ACTION_ERROR"; 2 find again; 3 store the
    // identification and ask for the type; 4 ask for it again; 5 store it and
    // check the version; 7, 9 store the version text or name and ask for the
    // next. False for any other action.
    bool PerformCommonAction(int action, const cJTNetMessage &message);
    // The type must be one of this object's kind of unit (a rack, a surface)
    // and the version this program's; then the version text is asked for.
    // Otherwise the search ends with one report.
    void CheckFirmwareVersion();
    virtual bool IsOwnUnitType(int type) const = 0;
    virtual void VersionAccepted() {}
    // The length an answer of the current state must have to be read.
    virtual int ExpectedReplyLength() const = 0;
    virtual bool IsSearchCancelled() const { return false; }
    // M_REPLY_OK and M_REPLY_FAIL as events; a short answer counts as a
    // refusal. False for any other method.
    bool HandleReply(const cJTNetMessage &message);
    void Finish() { mState = mStateMachine.mFinishedState; }

    // Requests go from this object's own message to the identification.
    void FindObject(const std::string &name);
    void FindZKBoxIdentification();
    // An empty request, or a command with a payload, to the identification.
    void SendCommand(UWORD method, const UBYTE *payload, int length);
    void SendRequest(UWORD method) { SendCommand(method, nullptr, 0); }
    void FindUnitType() { SendRequest(256); }
    void FindBootStatus() { SendRequest(257); }
    void FindVersionString() { SendRequest(258); }
    void FindUnitName() { SendRequest(259); }
    void FindNetworkSettings() { SendRequest(261); }

    // The stores read only what the reply holds; the state machines check
    // fixed reply lengths before (see IsReplyLongEnough).
    void StoreZKBoxId(const cJTNetMessage &reply);
    // False, with a trace, when no known type begins the text (type and
    // version then stay as they were).
    bool StoreUnitType(const cJTNetMessage &reply);
    void StoreBootStatus(const cJTNetMessage &reply);
    void StoreVersionString(const cJTNetMessage &reply);
    void StoreUnitName(const cJTNetMessage &reply);
    void StoreNetworkSettings(const cJTNetMessage &reply);
    void StoreMIDIChannelNumber(const cJTNetMessage &message);
    // Traces and answers false when a message of the unit is shorter than
    // its form.
    bool IsLongEnough(const cJTNetMessage &message, int length, const char *what) const;
    // Up to the first NUL within the payload from `offset`, cut to `maxLength`.
    static std::string BoundedText(const cJTNetMessage &message, int offset, size_t maxLength);
    // Queues one link by name with the system builder.
    void Link(const std::string &source, UWORD sourceParameter, const std::string &destination,
              UWORD destinationParameter, bool sync, bool bidirectional);

    sStateMachine mStateMachine;
    ULONG mState = 0;
    UWORD mRetryCountdown;
    UBYTE mFindAttempts = 1;
    UWORD mUnitConnectionId = INVALID_CONNECTION_ID;
    UWORD mIdentificationHandle = INVALID_HANDLE;
    sUnitVersion mVersion;
    bool mVersionAccepted = false;
    std::string mVersionString;
    bool mIdentificationFound = false;
    UBYTE mMIDIChannelNumber = DEFAULT_MIDI_CHANNEL;
    std::string mNamePrefix;
    std::string mIdentificationObjectName;
    ULONG mBootStatus = DEFAULT_BOOT_STATUS;
    sNetworkSettings mNetworkSettings;
    std::string mUnitTypeText;
    eUnitType mUnitType = UNIT_TYPE_UNKNOWN;
    std::string mUnitName;
};
