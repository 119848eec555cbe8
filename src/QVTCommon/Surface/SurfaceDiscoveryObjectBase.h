// Identifies a control surface (the one in this process or one on the
// network) and then follows the surface application's own connection state:
// which rack it targets, whether it is connecting, connected, failed,
// cancelled, lost or shutting down, its PAFL bus and its surface lock.
//
// Dispatch thread (messages and ticks); create and delete under the dispatch
// lock. SetTargetStageBoxHostName, SetPAFLNumber and SetSurfaceLock may be
// called from the GUI thread: they take the dispatch lock themselves.
#pragma once

#include "QVTCommon/Surface/DiscoveryObjectBase.h"

#include <array>
#include <atomic>
#include <memory>

class cRemoteSurfaceHardwareDiscovery;

class cSurfaceDiscoveryObjectBase : public cDiscoveryObjectBase
{
public:
    static constexpr ULONG DEFAULT_MAX_NUMBER_OF_DISCOVERY_RETRIES = 50;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 7;
    static constexpr UWORD RETRY_TICKS = 5;
    static constexpr int NUMBER_OF_STATES = 18;
    static constexpr ULONG FINISHED_STATE = 17;
    static constexpr int BOARD_VERSION_LENGTH = 12;
    static constexpr int NUMBER_OF_BOARDS = 5;
    static constexpr int HOST_NAME_LENGTH = 16;
    static constexpr int TARGET_MESSAGE_LENGTH = 36;
    static constexpr const char *NAME_NOT_FOUND = "NameNotFound";
    static constexpr const char *LOCAL_HOST = "127.0.0.1";

    // Parameters (method 0x1000 + n).
    static constexpr UWORD P_APPLICATION_STATE = 0x1002; // state, sub-type
    static constexpr UWORD P_TARGET_RACK = 0x1003;       // flag, rack on this machine, host + NUL
    static constexpr UWORD P_PAFL_NUMBER = 0x1005;
    static constexpr UWORD P_SURFACE_LOCK = 0x1006;

    enum eBoard
    {
        BOARD_PROCESSING = 0,
        BOARD_DIGITAL_AUDIO = 1,
        BOARD_MOTOR_FADER_LEFT = 2,
        BOARD_MOTOR_FADER_MIDDLE = 3,
        BOARD_MOTOR_FADER_RIGHT = 4
    };

    static const sTransition FSM[NUMBER_OF_STATES][3];

    cSurfaceDiscoveryObjectBase(const char *objectName, const std::string &hostName, ULONG maxFindAttempts,
                                bool startSearch);
    ~cSurfaceDiscoveryObjectBase() override;

    void EntrypointMessage(cJTNetMessage &message) override;

    virtual void SurfacesConnectionState(int state, int subType) = 0;
    virtual void SendInitialEnquiryCompleteMessage() = 0;
    virtual void SendPAFLNumberChangedMessage(UBYTE number) = 0;
    void InitialEnquiryComplete() { SendInitialEnquiryCompleteMessage(); }

    // Commands to the surface.
    void SetTargetStageBoxHostName(const std::string &hostName, bool targetFlag, bool rackOnThisMachine);
    void SetPAFLNumber(UBYTE number);
    void SetSurfaceLock(bool on);
    void StartSurfaceSafeShutdown(bool flag);
    void RequestCanceledConnection();
    // Not sent before the surface has answered.
    void LoadVirtualStrondDevice(UBYTE kind);
    void TouchScreenRespawnAcknowledged();

    static const char *GetSurfaceApplicationStateDescription(ULONG state);
    const char *GetReportedSurfaceApplicationStateDescription() const
    {
        return GetSurfaceApplicationStateDescription(mReportedState);
    }

    // Dispatch thread or under the dispatch lock: "127.0.0.1" when the rack
    // runs on the surface's machine, else the reported rack host name
    // ("NameNotFound" until one is reported).
    std::string GetStageBoxHostName() const;
    const std::string &GetTargetStageBoxHostName() const { return mTargetRackHostName; }
    bool IsStageBoxHostReceived() const { return mRackHostReceived; }
    bool IsTargetStageBoxOnThisMachine() const { return mTargetRackOnThisMachine; }

    ULONG GetReportedState() const { return mReportedState; }
    ULONG GetReportedSubType() const { return mReportedSubType; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool GetSurfaceLock() const { return mSurfaceLock; }
    const std::string &GetBoardVersion(eBoard board) const { return mBoardVersions[size_t(board)]; }
    // 0 processing board, 1-2 left, 3-4 middle, 5-6 right motor fader board.
    bool GetBoardHardwareConfiguration(int index) const;
    UBYTE GetHardwareIdent(int index) const { return index >= 0 && index < 2 ? mHardwareIdents[size_t(index)] : 0; }
    bool IsLatticeHardwarePresent() const;
    cRemoteSurfaceHardwareDiscovery *GetSurfaceHardwareDiscovery() const { return mHardwareDiscovery.get(); }
    int GetNumberOfAnalogueInputSockets() const;
    int GetNumberOfAnalogueOutputSockets() const;
    int GetNumberOfDigitalInputSockets() const;
    int GetNumberOfDigitalOutputSockets() const;
    // The last known far-end identity of the rack-to-surface link (an
    // eZorvaneConnection value, 0 "not connected" until one is told), for
    // what starts before the link's own report reaches it. Any thread.
    int GetZorvaneConnection() const { return mZorvaneConnection.load(std::memory_order_relaxed); }
    void SetZorvaneConnection(int connection) { mZorvaneConnection.store(connection, std::memory_order_relaxed); }

protected:
    bool IsOwnUnitType(int type) const override { return IsSurfaceUnitType(type); }
    void VersionAccepted() override;
    void CreateAssignments();
    void SurfaceIEQCreateAssignemnts();
    void SetStageboxHostName(const cJTNetMessage &message);

    void PerformAction(int action, const cJTNetMessage &message) override;
    int ExpectedReplyLength() const override;

private:
    void RequestOfState(ULONG state);
    bool IsCompact() const;

    ULONG mReportedState = 0;
    ULONG mReportedSubType = 0;
    UBYTE mPAFLNumber = 0;
    bool mSurfaceLock = false;
    bool mRackHostReceived = false;
    std::string mRackHostName = NAME_NOT_FOUND;
    bool mRackOnThisMachine = false;
    std::string mTargetRackHostName;
    bool mTargetRackOnThisMachine = false;
    std::array<std::string, NUMBER_OF_BOARDS> mBoardVersions;
    std::array<bool, 7> mBoardHardwareConfigurations{};
    std::array<UBYTE, 2> mHardwareIdents{};
    std::unique_ptr<cRemoteSurfaceHardwareDiscovery> mHardwareDiscovery;
    std::atomic<int> mZorvaneConnection{0};
};
