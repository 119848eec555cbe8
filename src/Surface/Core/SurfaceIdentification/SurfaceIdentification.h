// "Surface Identification": what the surface tells the discovery objects
// about itself (model and version, name, network settings, the versions and
// hardware configurations of its boards, its boot status), the rack it is to
// connect to with the offline mode, the surface application state (0x1002),
// the surface lock (0x1005) and a few commands of the editor. The rack's
// host name and offline mode persist in their files; the network settings
// are read from the "interfaces" file and never written back.
//
// The safe shut-down (M_SURFACE_SAFE_SHUTDOWN) and the target rack
// (P_SURFACE_TARGET_RACK, which restarts the program on the new rack when
// its first byte asks for a shutdown) are taken from any sender: the surface discovery object of
// a touch screen on another unit sends both. The host name is cut to 16
// characters and the files' paths are this object's own.
//
// Messages, ticks and new listeners arrive on the dispatch thread. The
// setters are called while the surface is built, under the dispatch lock;
// ApplicationStateChanged on the GUI thread takes the lock itself.
#pragma once

#include "Constants/SurfaceConstants.h"
#include "QVTCommon/Surface/UnitTypes.h"
#include "QVTCommon/ZKBoxIdentificationBase.h"

#include <QString>

// What the identification asks of the surface that owns it.
class cSurfaceIdentificationHandler
{
public:
    virtual ~cSurfaceIdentificationHandler() = default;
    // The editor asks the surface to shut down, quitting when `quit`.
    virtual void ShutDownRequested(bool quit) = 0;
    // A new target rack is stored: the software is to shut down and start
    // again, connecting to it.
    virtual void RestartRequested() = 0;
    virtual void StageboxConnectionCancelRequested() = 0;
    virtual void SetSurfaceLock(bool locked) = 0;
    // Loads the offline remote I/O device of `slot`.
    virtual void LoadOfflineStrondDevice(UBYTE slot) = 0;
    // The touch-screen process is to be watched again.
    virtual void WatchTouchScreen() = 0;
};

struct sSurfaceIdentificationFiles
{
    QString mUnitNameFile;              // "VantorUnitName.dat"
    QString mStageBoxHostNameFile;      // "VantorStageBoxHostName.dat"
    QString mStageBoxOfflineModeFile;   // "VantorStageBoxOfflineMode.dat"
    QString mNetworkInterfacesFile;     // "interfaces", read only
};

// The keywords of its network settings and offline-mode files are its class
// constants (sSurfaceIdentificationConstants).
class cSurfaceIdentification : public cZKBoxIdentificationBase, public sSurfaceIdentificationConstants
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 8;
    static constexpr int BOOT_STATUS_UNKNOWN = 16;
    static constexpr int BOARD_VERSION_SIZE = 13;
    static constexpr int HOST_NAME_LENGTH = 16;
    static constexpr int TARGET_RACK_LENGTH = 36;

    // `handler` may be null (nothing then follows the commands).
    cSurfaceIdentification(cSurfaceIdentificationHandler *handler, eUnitType unitType,
                           const sSurfaceIdentificationFiles &files);
    ~cSurfaceIdentification() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetProcessingBoardVersion(const char *text) { CopyVersion(mProcessingBoardVersion, text); }
    void SetDigitalAudioBoardVersion(const char *text) { CopyVersion(mDigitalAudioBoardVersion, text); }
    void SetMotorFaderLeftVersion(const char *text) { CopyVersion(mMotorFaderLeftVersion, text); }
    void SetMotorFaderMidVersion(const char *text) { CopyVersion(mMotorFaderMidVersion, text); }
    void SetMotorFaderRightVersion(const char *text) { CopyVersion(mMotorFaderRightVersion, text); }
    void SetProcessingBoardHWConfig(bool config) { mProcessingBoardHWConfig = config; }
    void SetMotorFaderLeftHWConfig(bool first, bool second) { SetPair(mMotorFaderLeftHWConfig, first, second); }
    void SetMotorFaderMidHWConfig(bool first, bool second) { SetPair(mMotorFaderMidHWConfig, first, second); }
    void SetMotorFaderRightHWConfig(bool first, bool second) { SetPair(mMotorFaderRightHWConfig, first, second); }
    void SetProcessingBoardHardwareId(UBYTE id) { mProcessingBoardHardwareId = id; }
    void SetAudioBoardHardwareId(UBYTE id) { mAudioBoardHardwareId = id; }

    void SetBootStatus(int status) { mBootStatus = status; }
    int GetBootStatus() const override { return mBootStatus; }
    // GUI thread; stores the state under the dispatch lock and tells the
    // listeners of 0x1002.
    void ApplicationStateChanged(int state, int subType);
    void StartSafeShutdown(bool quit);
    // OFFLINE_MIX_RACK_HOST ("127.0.0.1") while the offline mode is on.
    const char *GetStageBoxHostName() const;
    bool GetStageBoxOfflineMode() const { return mStageBoxOfflineMode; }
    bool GetSurfaceLock() const { return mSurfaceLock; }
    eUnitType GetUnitType() const { return mUnitType; }
    bool IsDHCP() const { return mDHCP; }
    const char *GetAddress() const { return mAddress; }
    const char *GetNetmask() const { return mNetmask; }
    const char *GetGateway() const { return mGateway; }

    // Reads the unit-name file into the name (first line, 16 bytes at most).
    void ReadUnitNameFromFile();
    void LoadNetworkSettings();

protected:
    void GetBoxType(const cJTNetMessage &request) override;
    void GetNetworkSettings(const cJTNetMessage &request) override;
    void SetNetworkSettingsFromMessage(const cJTNetMessage &message) override;
    void UnitNameChanged() override;

private:
    static void CopyVersion(char (&field)[BOARD_VERSION_SIZE], const char *text);
    static void SetPair(bool (&pair)[2], bool first, bool second)
    {
        pair[0] = first;
        pair[1] = second;
    }
    void InitialiseToDefaultNetworkSettings();
    void SetTargetRack(const cJTNetMessage &message);
    void ReplyVersion(const cJTNetMessage &request, const char (&field)[BOARD_VERSION_SIZE]);
    void ReplyBytes(const cJTNetMessage &request, const UBYTE *bytes, UWORD length);
    void WriteTextFile(const QString &path, const QByteArray &text) const;
    void WriteStageBoxFiles() const;
    // The offline-mode file's line: "offline" in offline mode, else "off".
    QByteArray OfflineModeText() const;
    void FillTargetRack(cJTNetMessage &message) const;

    cSurfaceIdentificationHandler *mHandler;
    sSurfaceIdentificationFiles mFiles;
    int mBootStatus = BOOT_STATUS_UNKNOWN;
    eUnitType mUnitType;
    int mSurfaceApplicationState = 0;
    int mConnectionFailedSubType = 0;
    char mStageBoxHostName[HOST_NAME_LENGTH + 1] = {};
    bool mStageBoxOfflineMode = false;
    char mProcessingBoardVersion[BOARD_VERSION_SIZE] = {};
    char mDigitalAudioBoardVersion[BOARD_VERSION_SIZE] = {};
    char mMotorFaderLeftVersion[BOARD_VERSION_SIZE] = {};
    char mMotorFaderMidVersion[BOARD_VERSION_SIZE] = {};
    char mMotorFaderRightVersion[BOARD_VERSION_SIZE] = {};
    bool mProcessingBoardHWConfig = false;
    bool mMotorFaderLeftHWConfig[2] = {};
    bool mMotorFaderMidHWConfig[2] = {};
    bool mMotorFaderRightHWConfig[2] = {};
    bool mDHCP = false;
    char mAddress[16] = {};
    char mNetmask[16] = {};
    char mGateway[16] = {};
    bool mSurfaceLock = false;
    UBYTE mProcessingBoardHardwareId = 0;
    UBYTE mAudioBoardHardwareId = 0;
};
