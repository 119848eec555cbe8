// "Surface Soft Controls": the owner of the surface's soft keys. For every
// key it keeps a switch setting and an LED setting and the two controls
// built from them, links itself to the keys' switch and LED objects, keeps
// the settings in the surface's store (52 records of 42 bytes between two
// sentinels), exchanges them with the user interfaces (0x1034 + k, 0x104E
// + k) and with scenes (the status of version 2: 26 switch and 26 LED
// settings), follows role and configuration changes, and carries the
// surface side of the bookmark keys.
//
// Settings from messages, status messages and configuration changes are
// applied on later ticks, one message of each queue per tick, and nothing
// is done on a tick while the system builder is making links; presses are
// handled at once.
//
// Dispatch thread only; made by the surface once the mix rack has answered.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/SurfaceSoftControlsProtocol.h"
#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class cNonVolatileStorageManager;
class cSoftSetting;
class cSoftControlAssignmentHelpers;
class cSurfaceSoftControlFactory;
class cSurfaceSoftSettingFactory;

struct sSurfaceSoftControlManagerSetup
{
    UBYTE mNumberOfSoftKeys = SurfaceSoftControlsProtocol::NUMBER_OF_SOFT_KEYS;
    // The mix rack's object-name prefix.
    std::string mRackPrefix;
    // The mix rack's configurations in force.
    std::function<sMixerConfigurationSettings()> mMixerConfiguration;
    std::function<sInputConfigurationSettings()> mInputConfiguration;
    // The scene update scope's entry for a key: the key is in scope.
    std::function<bool(UBYTE key)> mUpdateFilter;
};

class cSurfaceSoftControlManager : public cNetObject, public cSoftLEDCallback
{
public:
    static constexpr UBYTE SOFT_CONTROL_MANAGER_VERSION_1 = 1;
    static constexpr UBYTE SOFT_CONTROL_MANAGER_VERSION_2 = 2;
    static constexpr UBYTE CURRENT_VERSION = SurfaceSoftControlsProtocol::STATUS_VERSION;
    static constexpr UWORD NUMBER_OF_SOFT_KEYS = SurfaceSoftControlsProtocol::NUMBER_OF_SOFT_KEYS;
    static constexpr UWORD TOTAL_SOFT_CONTROL_COUNT = SurfaceSoftControlsProtocol::TOTAL_SOFT_CONTROL_COUNT;
    static constexpr UWORD SENTINEL_BEGINNING = SurfaceSoftControlsProtocol::SENTINEL_BEGINNING;
    static constexpr UWORD SENTINEL_END = SurfaceSoftControlsProtocol::SENTINEL_END;
    static constexpr int RECORD_SIZE = SurfaceSoftControlsProtocol::RECORD_SIZE;
    // A configured bookmark key held this many ticks (3 s) is reset.
    static constexpr int BOOKMARK_RESET_TICKS = 150;
    // Each queue keeps at most this many messages; the oldest go first.
    static constexpr size_t QUEUE_LIMIT = 256;

    cSurfaceSoftControlManager(cNonVolatileStorageManager &storage, const sSurfaceSoftControlManagerSetup &setup);
    ~cSurfaceSoftControlManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void SetLEDState(UWORD index, eRGBLEDColours colour) override;

    // The status of a surface whose keys are all unused.
    static std::vector<UBYTE> DefaultStatus();

    void RoleChanged();
    void MixerConfigurationChanged(bool changing);
    void InputConfigurationChanged();
    // A set entry keeps the key out of scene recalls.
    void SetRecallFilter(UBYTE key, bool protectedFromRecall);

    static UWORD GetTypeIndex(UWORD index) { return UWORD(index % NUMBER_OF_SOFT_KEYS); }
    static bool IsLEDType(UWORD index) { return index >= NUMBER_OF_SOFT_KEYS; }
    UBYTE GetNumberOfSoftKeys() const { return mNumberOfSoftKeys; }
    const cSoftSetting &GetSetting(UWORD index) const { return *mSettings[index % TOTAL_SOFT_CONTROL_COUNT]; }
    cSoftControl *GetControl(UWORD index) const { return mControls[index % TOTAL_SOFT_CONTROL_COUNT].get(); }
    bool GetDirty(UBYTE key) const { return key < NUMBER_OF_SOFT_KEYS && mDirty[key]; }
    bool GetDirty() const;
    void ResetDirtyFlags();
    bool GetSceneSafeRecallFilter(UBYTE key) const;
    int GetBookmarkProgrammingKey() const { return mProgrammingKey; }

private:
    using tSettings = std::array<std::unique_ptr<cSoftSetting>, TOTAL_SOFT_CONTROL_COUNT>;
    struct sQueued
    {
        cJTNetMessage mMessage;
        UWORD mKey;
        bool mIgnoreSafes;
    };
    struct sQueue
    {
        std::deque<sQueued> mMessages;
        bool mOverflowTraced = false;
    };

    void CreateOutboundAssignments();
    void CreateInboundAssignments();
    void LoadFromNonVolatileStorage(cNonVolatileStorageManager &storage);
    void WriteRecord(UWORD index);
    void RefreshSoftControl(UWORD index);
    void UpdateControlToSetting(UWORD index) { RefreshSoftControl(index); }
    bool UpdateSoftSettingIfDifferent(tSettings &settings, const cSoftSetting &setting, UWORD index);
    void InformOtherObjectsOfNewSoftSetting(UWORD index);
    void ApplySettingMessage(const cJTNetMessage &message, UWORD index);
    void GetStatus(const tSettings &settings, const cJTNetMessage &request);
    void SetStatus(tSettings &settings, const cJTNetMessage &message, bool ignoreSafes);
    void ApplyStatusSetting(tSettings &settings, const cSoftSetting &setting, UWORD index, bool ignoreSafes);
    bool IsProtected(UBYTE key, bool ignoreSafes) const;
    void UpdateCurrentStore(const cJTNetMessage &request);
    void Queue(sQueue &queue, const cJTNetMessage &message, UWORD key, bool ignoreSafes);
    void KeyMessage(UWORD key, const cJTNetMessage &message);

    void BookmarkConfigChanged(int key, bool pressed);
    void SetBookmarkConfig(const cJTNetMessage &message);
    void PageActive(const cJTNetMessage &message);
    void ApplyBookmarkConfig(bool reset);
    void EndBookmarkProgramming();
    void InformBookmarkState(int key, UBYTE state);
    void InformEmpty(UWORD parameter);
    void InformGoToBookmark(int key);

    UWORD *mSentinelBeginning = nullptr;
    UBYTE *mRecords = nullptr;
    UWORD *mSentinelEnd = nullptr;
    tSettings mSettings;
    std::array<tNetObjectPtr<cSoftControl>, TOTAL_SOFT_CONTROL_COUNT> mControls;
    UBYTE mNumberOfSoftKeys;
    sQueue mStatusQueue;
    sQueue mSwitchQueue;
    sQueue mLEDQueue;
    bool mRecallFilter[NUMBER_OF_SOFT_KEYS] = {};
    sSurfaceSoftControlManagerSetup mSetup;
    tNetObjectPtr<cSoftControlAssignmentHelpers> mHelpers;
    std::unique_ptr<cSurfaceSoftControlFactory> mControlFactory;
    std::unique_ptr<cSurfaceSoftSettingFactory> mSettingFactory;
    bool mMixerConfigurationChanging = false;
    bool mMixerConfigurationChanged = false;
    bool mInputConfigurationChanged = false;
    bool mDirty[NUMBER_OF_SOFT_KEYS] = {};
    bool mTrackingChanges = false;
    bool mUpdatingStore = false;

    int mProgrammingKey = -1;
    bool mPendingBookmark = false;
    std::string mPendingPath;
    sChannelStripKey mPendingKey = UNUSED_CHANNEL_KEY;
    UBYTE mPendingApplySelection = 0;
    int mHeldKey = -1;
    int mHoldCount = 0;
};
