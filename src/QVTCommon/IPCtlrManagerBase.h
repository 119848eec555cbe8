// The manager of one controller slot of a holder: an IP controller (NR5,
// NR9, NR2) or a GPIO unit on the network. It keeps the slot's target host
// in the store, looks for the unit's identity object on that host every few
// seconds, checks the unit's type against the slot's kind, sends the unit
// new firmware when its version differs from the version file, reads the
// unit's name and network settings and then lets the derived class link to
// the unit's controls (CreateAssignments). It publishes the host, the
// connection and error states, the unit name and the network settings
// (0x1000 to 0x1004) and raises a status-changed flag the holder reports.
//
// With local device linking off (the editor online, mirroring the console)
// it never talks to a unit: it only takes the values the console's twin
// manager informs it of.
//
// Replies are taken only from where the pending request went: the router
// for the find, then the unit's link and identity handle. Every attempt
// starts identification afresh, and a reply too short for its step counts
// as a failure.
//
// Dispatch thread only, like every net object; the reachability tester of a
// dotted address lives on the GUI thread and is only polled from here.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/IPControllerUnitProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h" // eIPControllerManagerType

#include <QString>

#include <memory>

class cNonVolatileStorageManager;
class cTestDottedIPAddress;
class QFile;

// Sent as one byte.
enum eIPConnectionState
{
    IP_CONNECTION_STATE_NOT_CONNECTED = 0,
    IP_CONNECTION_STATE_CONNECTING = 1,
    IP_CONNECTION_STATE_UPDATING_FIRMWARE = 2,
    IP_CONNECTION_STATE_CONNECTED = 3
};

class cIPCtlrManagerBase : public cNetObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0x82D2;
    static constexpr UWORD SENTINEL_END = 0x2781;
    static constexpr UWORD NUMBER_OF_FRAMES_BETWEEN_CONNECT_ATTEMPTS = 200;
    static constexpr UWORD NUMBER_OF_FRAMES_RETRY_DELAY_BETWEEN_CONNECT_ATTEMPTS = 50;
    static constexpr UWORD MAX_MESSAGE_LENGTH = IPControllerUnitProtocol::MAX_FIRMWARE_DATA_LENGTH;
    static constexpr int MAX_HOST_NAME_LENGTH = 16;
    static constexpr int TARGET_HOST_SIZE = MAX_HOST_NAME_LENGTH + 1;
    static constexpr int MAX_UNIT_NAME_LENGTH = IPControllerUnitProtocol::MAX_UNIT_NAME_LENGTH;
    static constexpr int MAX_VERSION_LENGTH = IPControllerUnitProtocol::MAX_VERSION_LENGTH;

    enum eEventType
    {
        EVENT_REPLY_OK = 0,
        EVENT_REPLY_FAIL = 1,
        NUMBER_OF_EVENTS = 2
    };
    enum eActionType
    {
        ACTION_NONE = 0,
        ACTION_ERROR = 1,
        ACTION_STORE_ID = 3,
        ACTION_NOT_FOUND = 4,
        ACTION_UNIT_TYPE_FAILED = 5,
        ACTION_STORE_UNIT_TYPE = 6,
        ACTION_VERSION_FAILED = 7,
        ACTION_STORE_VERSION = 8,
        ACTION_UNIT_NAME_FAILED = 9,
        ACTION_STORE_UNIT_NAME = 10,
        ACTION_NETWORK_SETTINGS_FAILED = 11,
        ACTION_STORE_NETWORK_SETTINGS = 12,
        ACTION_SEND_FIRMWARE_DATA = 13
    };
    // The identification state: which request is pending.
    enum eIdentificationState
    {
        ID_STATE_FINDING = 0,
        ID_STATE_UNIT_TYPE_ASKED = 1,
        ID_STATE_VERSION_ASKED = 2,
        ID_STATE_UNIT_NAME_ASKED = 3,
        ID_STATE_NETWORK_SETTINGS_ASKED = 4,
        ID_STATE_IDENTIFIED = 5,
        ID_STATE_UPDATING_FIRMWARE = 6,
        NUMBER_OF_ID_STATES = 7
    };
    struct sFSMEntry
    {
        ULONG mNextState;
        ULONG mAction;
    };
    // By state and event: the next state, then the action performed.
    static const sFSMEntry FSM[NUMBER_OF_ID_STATES][NUMBER_OF_EVENTS];

    // A unit's network settings (IPv4 addresses in numeric form), in
    // messages the 14 bytes of IPControllerUnitProtocol.
    struct sNetworkSettings
    {
        bool mDHCPEnabled = false;
        ULONG mIPAddress = 0;
        ULONG mSubnetMask = 0;
        ULONG mDefaultGateway = 0;
        bool mHTTPEnabled = false;
        bool operator==(const sNetworkSettings &other) const;
        bool operator!=(const sNetworkSettings &other) const { return !(*this == other); }
    };
    // Writes the 14 bytes at the offset (the caller sets the length).
    static void WriteNetworkSettings(cJTNetMessage &message, int offset, const sNetworkSettings &settings);
    // False, leaving `settings` alone, when the payload has fewer than 14
    // bytes from the offset.
    static bool ReadNetworkSettings(const cJTNetMessage &message, int offset, sNetworkSettings &settings);

    // Registers the net object (ticked) and allocates and checks the
    // store's region before any region of the derived class.
    cIPCtlrManagerBase(const char *name, eIPControllerManagerType kind, UWORD slotIndex,
                       cNonVolatileStorageManager &storage, UWORD numberOfParameters);
    ~cIPCtlrManagerBase() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    // Runs the connection step; derived classes call ActionTickBase first
    // and end their tick when it returns true.
    void ActionTick() override;
    void ActionTock() override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    // Called once identification has read the unit's name and settings:
    // the derived class links to the unit's objects. Nothing here.
    virtual void CreateAssignments();

    // The same allocation and check as the constructor's.
    void LoadFromNonVolatileStorage(cNonVolatileStorageManager &storage);

    // The connection step of every tick; true when the rest of the tick is
    // to be skipped.
    bool ActionTickBase();

    // At most 16 characters are kept. With local device linking on the unit
    // is dropped (restarted when connected) and the manager re-initialised.
    void SetTargetHostName(const char *host);
    void Disconnect();
    // Sent only when connected.
    void RestartUnit();
    void SetInhibitConnection(bool inhibit);
    void SetSurfaceLockDisconnect(bool disconnect);
    void SetLocalDeviceLinking(bool on);
    // Store and inform; with local device linking on and the unit connected,
    // sent to the unit, after which the unit is looked for again under its
    // new name or address.
    void SetUnitName(const char *name);
    void SetNetworkSettings(bool DHCPEnabled, ULONG IPAddress, ULONG SubnetMask, ULONG DefaultGateway,
                            bool HTTPEnabled);
    void SetAndInformUnitName(const char *name);
    void SetAndInformNetworkSettings(bool DHCPEnabled, ULONG IPAddress, ULONG SubnetMask, ULONG DefaultGateway,
                                     bool HTTPEnabled);
    void SetAndInformIPConnectionState(eIPConnectionState state);
    void SetAndInformErrorState(bool error);
    void InitialiseValues();
    // The find of the unit's identity object, after a reachability test
    // of a dotted address; ConnectToUnit sends the find at once.
    void AttemptToConnectToUnit();
    void ConnectToUnit();
    // Exactly three '.' characters and an IPv4 address.
    static bool IsStringADottedIPAddress(const char *text);

    eIPControllerManagerType GetManagerType() const { return mManagerType; }
    UBYTE GetSlotIndex() const { return mSlotIndex; }
    eIPConnectionState GetIPConnectionState() const { return mIPConnectionState; }
    bool GetErrorState() const { return mErrorState; }
    // NUL-terminated, at most 16 characters; empty before the store is set.
    const char *GetTargetHostName() const;
    const char *GetUnitName() const { return mUnitName; }
    const char *GetUnitVersion() const { return mUnitVersion; }
    ULONG GetUnitType() const { return mUnitType; }
    const sNetworkSettings &GetNetworkSettings() const { return mNetworkSettings; }
    UWORD GetUnitConnectionId() const { return mUnitConnectionId; }
    UWORD GetUnitHandle() const { return mUnitHandle; }
    ULONG GetIdentificationState() const { return mIdentificationState; }
    bool GetStatusChanged() const { return mStatusChanged; }
    void ClearStatusChanged() { mStatusChanged = false; }
    bool GetInhibitConnection() const { return mInhibitConnection; }
    bool GetLocalDeviceLinking() const { return mLocalDeviceLinking; }
    bool GetSurfaceLockDisconnect() const { return mSurfaceLockDisconnect; }

protected:
    // The steps of identification and of the firmware transfer.
    void StoreId(const cJTNetMessage &reply);
    void FindUnitType();
    void StoreUnitType(const cJTNetMessage &reply);
    void FindVersion();
    void StoreVersion(const cJTNetMessage &reply);
    void FindUnitName();
    void StoreUnitName(const cJTNetMessage &reply);
    void FindNetworkSettings();
    void StoreNetworkSettings(const cJTNetMessage &reply);
    bool OpenFirmwareBinaryFile();
    void SendFirmwareHeader();
    void SendFirmwareData();
    // One step of FSM for a reply.
    void ProcessEvent(eEventType event, const cJTNetMessage &message);

    // The folder of the firmware files (from the installed service paths).
    static QString FirmwareDirectory();
    // The remote name of the unit's identity object: "<host>/IP Controller Identity".
    QByteArray IdentityObjectName() const;
    // Sends mMessage (its payload already set) to the unit's identity object.
    void SendToUnit(UWORD method);
    void SetStatusChanged() { mStatusChanged = true; }

private:
    // Whether the reply comes from where the pending request went.
    bool IsReplyFromPendingRequest(const cJTNetMessage &reply) const;
    // A restart request when connected, then re-initialisation.
    void DropUnit();
    void StoreTargetHost(const char *host, int length);
    void InformString(UWORD parameter, const char *text);
    void InformByte(UWORD parameter, UBYTE value);
    void InformNetworkSettings();
    void StopReachabilityTest();
    void ForgetPendingFind();
    // Whether the host may be contacted (always, unless the program keeps
    // to loopback).
    bool IsHostAllowed(const char *host);
    void CloseFirmwareBinaryFile();

    eIPControllerManagerType mManagerType;
    UBYTE mSlotIndex;
    // The region's words may sit on any byte: written with memcpy.
    UBYTE *mSentinelBeginning = nullptr;
    char *mTargetHost = nullptr; // TARGET_HOST_SIZE bytes of the store
    UBYTE *mSentinelEnd = nullptr;
    UWORD mUnitConnectionId = INVALID_CONNECTION_ID;
    UWORD mUnitHandle = INVALID_HANDLE;
    eIPConnectionState mIPConnectionState = IP_CONNECTION_STATE_NOT_CONNECTED;
    UWORD mAttemptCounter = NUMBER_OF_FRAMES_BETWEEN_CONNECT_ATTEMPTS;
    UWORD mRetryDelayCounter = NUMBER_OF_FRAMES_RETRY_DELAY_BETWEEN_CONNECT_ATTEMPTS;
    bool mAttemptPending = false;
    char mUnitVersion[MAX_VERSION_LENGTH + 1] = {};
    char mUnitName[MAX_UNIT_NAME_LENGTH + 1] = {};
    cTestDottedIPAddress *mTestDottedIPAddress = nullptr; // GUI thread's; deleted with deleteLater
    bool mErrorState = false;
    sNetworkSettings mNetworkSettings;
    ULONG mUnitType = 0;
    std::unique_ptr<QFile> mFirmwareBinaryFile;
    ULONG mFirmwareBinaryFileSize = 0;
    ULONG mIdentificationState = ID_STATE_FINDING;
    bool mStatusChanged = false;
    bool mInhibitConnection = true;
    bool mLocalDeviceLinking = true;
    bool mSurfaceLockDisconnect = false;
    // Where the pending find went: the link to the host it was forwarded
    // over is not known until the answer, so only the router's answers are
    // taken for it.
    bool mFindPending = false;
    // A host refused while the program keeps to loopback is traced once.
    bool mLoopbackRefusalTraced = false;
    char mEmptyHost[1] = {};
};
