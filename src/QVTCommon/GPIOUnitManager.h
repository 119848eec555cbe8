// The manager of one GPIO slot of a controller holder. On top of what every
// controller manager does (find and identify the unit, keep its name and
// network settings), it treats the unit's eight inputs as soft keys and its
// eight outputs as soft-key LEDs: each has a soft setting, kept in the
// store and exchanged with the user interfaces and with scenes, and a soft
// control built from it by the holder's control factory. Once the unit is
// identified the manager links the unit's switches to its inputs and its
// outputs to the unit's LEDs.
//
// A setting whose channels do not exist in the mixer (or whose function a
// GPIO unit cannot have) stays stored, but its control is built from an
// unused setting until the channels come back. Controls are rebuilt on the
// first tick that finds the system builder idle.
//
// Dispatch thread only; made and deleted by its holder.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/IPCtlrManagerBase.h"
#include "QVTCommon/Protocol/GPIOUnitProtocol.h"
#include "QVTCommon/RirizOdu/IOSceneSafeRecallFilters.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"

#include <array>
#include <memory>
#include <string>

class cIPCtlrSoftControlFactory;
class cNonVolatileStorageManager;
class cSoftSettingFactoryBase;

class cGPIOUnitManager : public cIPCtlrManagerBase, public cSoftLEDCallback, public cSCAHShortFXListener
{
public:
    static constexpr UBYTE GPIO_UNIT_MANAGER_VERSION_1 = GPIOUnitProtocol::STATUS_VERSION;
    static constexpr UBYTE CURRENT_VERSION = GPIOUnitProtocol::STATUS_VERSION;
    static constexpr UWORD SENTINEL_BEGINNING = GPIOUnitProtocol::SENTINEL_BEGINNING;
    static constexpr UWORD SENTINEL_END = GPIOUnitProtocol::SENTINEL_END;
    static constexpr int NUMBER_OF_INPUTS = GPIOUnitProtocol::NUMBER_OF_INPUTS;
    static constexpr int NUMBER_OF_OUTPUTS = GPIOUnitProtocol::NUMBER_OF_OUTPUTS;
    static constexpr int NUMBER_OF_SETTINGS = GPIOUnitProtocol::NUMBER_OF_SETTINGS;
    static constexpr int RECORD_SIZE = GPIOUnitProtocol::RECORD_SIZE;

    // Entries 0 to 7 are the inputs, 8 to 15 the outputs, here and in the
    // flags.
    using tSettings = std::array<std::unique_ptr<cSoftSetting>, NUMBER_OF_SETTINGS>;
    using tFlags = std::array<bool, NUMBER_OF_SETTINGS>;

    // The helper and factories outlive the manager; the filters are the
    // unit's parts of the holder's two scene filters.
    cGPIOUnitManager(const char *name, const char *sideName, eIPControllerManagerType kind, UWORD slotIndex,
                     cNonVolatileStorageManager &storage, UWORD numberOfParameters,
                     cSoftControlAssignmentHelpers *helpers, const cIPCtlrSoftControlFactory *controlFactory,
                     const cSoftSettingFactoryBase *settingFactory, sGPIOControllerSceneSafeRecallFilter &firstFilter,
                     sGPIOControllerSceneSafeRecallFilter &secondFilter);
    ~cGPIOUnitManager() override;

    void LoadFromNonVolatileStorage(cNonVolatileStorageManager &storage);
    void CreateAssignments() override;
    void ActionTick() override;
    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void SetLEDState(UWORD index, eRGBLEDColours colour) override;

    // Indexes from 8 are ignored, traced.
    void UpdateSoftSwitchToSetting(int input);
    void UpdateSoftLEDToSetting(int output);
    void UpdateDirtyControls();
    void CheckControlsValidity();
    bool SoftSettingChannelsAreValid(const cSoftSetting &setting) const;

    // The setting in the message (from offset 0) or a copy of `setting`
    // becomes the entry's, stored and its control marked for rebuilding;
    // nothing is informed. Indexes from 8 are ignored, traced.
    void SwitchSettingFromMessage(int input, const cJTNetMessage &message);
    void LEDSettingFromMessage(int output, const cJTNetMessage &message);
    void NewSoftSwitchSetting(const cSoftSetting &setting, int input);
    void NewSoftLEDSetting(const cSoftSetting &setting, int output);

    void SetTrackingChanges(const cJTNetMessage &message);
    // The store-changed flags while tracking (second), else the second or
    // the first scene filter.
    tFlags GetGPIOControllerSceneSafeRecallFilter(bool second) const;

    void MixerConfigurationChanging();
    void MixerConfigurationChanged() { CheckControlsValidity(); }
    void InputConfigurationChanging();
    void InputConfigurationChanged() { CheckControlsValidity(); }
    void ShortFXSendChanged() override { CheckControlsValidity(); }
    void ShortFXReturnChanged() override { CheckControlsValidity(); }

    const std::string &GetDisplayName() const { return mDisplayName; }
    const cSoftSetting &GetSetting(int entry) const { return *mSettings[size_t(entry) % NUMBER_OF_SETTINGS]; }
    cSoftControl *GetControl(int entry) const { return mControls[size_t(entry) % NUMBER_OF_SETTINGS].get(); }
    bool GetValidity(int entry) const { return mValid[size_t(entry) % NUMBER_OF_SETTINGS]; }
    bool GetControlsDirty() const { return mControlsDirty; }
    bool GetTrackingChanges() const { return mTrackingChanges; }
    const tFlags &GetStoreChanged() const { return mStoreChanged; }

private:
    // The sixteen settings of a status message, a refused one replaced by
    // the one in force, or false (traced) when the payload ends before all
    // of them.
    bool ReadStatus(const cJTNetMessage &message, tSettings &read) const;
    void GetStatus(const cJTNetMessage &request, const tSettings &settings);
    bool StatusVersionIsKnown(const cJTNetMessage &message) const;
    void SetStatus(const cJTNetMessage &message, tSettings &settings, bool intoArrays, bool ignoreFilter);
    void ApplyStatus(const tSettings &read, tSettings &settings, bool intoArrays, bool ignoreFilter);
    void UpdateCurrentStore(const cJTNetMessage &request);
    void ApplySetting(int entry, const cSoftSetting &setting);
    void SettingFromMessage(int entry, const cJTNetMessage &message);
    void PublishSetting(int entry);
    void SettingMessage(int entry, cJTNetMessage &message);
    void InputStateMessage(int input, cJTNetMessage &message);
    void WriteRecord(int entry);
    void RebuildControl(int entry);
    void MarkDirty(int entry);
    tFlags FirstFilter() const;
    tFlags SecondFilter() const;
    static tFlags Flags(const sGPIOControllerSceneSafeRecallFilter &filter);
    static UWORD SettingParameter(int entry);

    cSoftControlAssignmentHelpers *mHelpers;
    const cIPCtlrSoftControlFactory *mControlFactory;
    const cSoftSettingFactoryBase *mSettingFactory;
    std::string mDisplayName;
    cUnusedSoftSetting mInvalidSetting;
    std::array<tNetObjectPtr<cSoftControl>, NUMBER_OF_SETTINGS> mControls;
    tSettings mSettings;
    tFlags mValid{};
    tFlags mDirty{};
    bool mControlsDirty = false;
    sGPIOControllerSceneSafeRecallFilter &mFirstFilter;
    sGPIOControllerSceneSafeRecallFilter &mSecondFilter;
    tFlags mStoreChanged{};
    bool mTrackingChanges = false;
    UWORD *mSentinelBeginning = nullptr;
    UBYTE *mInputRecords = nullptr;
    UBYTE *mOutputRecords = nullptr;
    UWORD *mSentinelEnd = nullptr;
};
