// The manager of one IP controller slot (NR5, NR9 or NR2) of a holder: what
// every controller manager does (find and identify the unit, keep its name
// and network settings), for a slot of one side ("Stagebox" or "Surface")
// with the object-name prefix of that side's rack objects. It names itself
// for the user interface ("Stagebox NR5 - 1") and keeps the recall filter
// the holder gives it.
//
// It keeps the controller's six layers of key, LED and controller settings
// and its own region of the store (number of layers, default mix channel,
// brightness), both taken right after the base's region, so the layout of
// the store is fixed by the order the holder makes its managers, and one
// LCD screen manager per screen ("<display name> LCD Screen Manager %02d").
// Peers write and read a layer's settings through the settings parameters;
// scenes and shows get and set the whole of it as the versioned status
// (methods 10, 11, 14, 15 and 18). A status is read in full into copies
// before anything is applied: one of another version, with a number of
// layers the kind refuses, or that ends early is traced and changes
// nothing.
//
// The keys and LEDs of the current layer run soft controls, each rotary or
// fader a continuous-controller setting manager; a changed setting, layer,
// configuration or channel validity marks them dirty and the next tick
// that finds the system builder idle rebuilds them. A layer switch waits
// while a changed control still holds links. Once the unit is identified
// its keys, LEDs, push switches, controllers, brightness and screens are
// linked to the manager's parameters. Positions from the unit go to the
// mixer through the echo parameters, and controllers on the same mixer
// parameter are kept in step.
//
// Dispatch thread only; made and deleted by its holder.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/IPCtlrManagerBase.h"
#include "QVTCommon/IPCtlrSoftCCSettingManager.h"
#include "QVTCommon/SoftControls/SoftControl.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class cIPCtlrContinuousControllerSetting;
class cIPCtlrLayerData;
class cIPCtlrLCDScreenManager;
class cIPCtlrSoftControlFactory;
class cSoftControlAssignmentHelpers;
class cSoftSetting;
class cSoftSettingFactoryBase;

class cIPCtlrManager : public cIPCtlrManagerBase, public cSoftLEDCallback, public cIPCtlrSoftCCSettingOwner
{
public:
    static constexpr UBYTE IP_CONTROLLER_MANAGER_VERSION_1 = 1;
    static constexpr UBYTE CURRENT_VERSION = IP_CONTROLLER_MANAGER_VERSION_1;
    static constexpr UWORD SENTINEL_BEGINNING = 0x56AF;
    static constexpr UWORD SENTINEL_END = 0x6476;
    // The region: sentinel, layers, default mix type and number, u16
    // brightness, sentinel; words in host order.
    static constexpr int REGION_SIZE = 9;
    static constexpr int NUMBER_OF_LAYER_DATA = 6;
    static constexpr UBYTE MAXIMUM_BRIGHTNESS = 4;
    // The status: version, layers, default mix type and number, u16
    // brightness, then the settings of every layer in use.
    static constexpr UWORD STATUS_HEADER_SIZE = 6;

    // The parameter blocks of a kind, each where the one before ends.
    struct sParameterBlocks
    {
        UWORD mSwitchStates;
        UWORD mLEDColours;
        UWORD mSwitchSettings;
        UWORD mLEDSettings;
        UWORD mPushSwitches;
        UWORD mLatching;
        UWORD mControllerValues;
        UWORD mControllerEcho;
        UWORD mControllerRanges;
        UWORD mControllerSettings;
        UWORD mEnd;
    };
    // What a kind has: keys, LEDs, controllers, screens, push switches, the
    // most layers and the key holding the LCD view key on a fresh layer.
    struct sKindCounts
    {
        UWORD mKeys;
        UWORD mLEDs;
        UWORD mControllers;
        UWORD mScreens;
        UWORD mPushSwitches;
        UBYTE mMaximumLayers;
        UWORD mLCDViewKey;
    };
    static constexpr sKindCounts KindCounts(int kind);
    static constexpr sParameterBlocks ParameterBlocks(const sKindCounts &counts);

    // Kinds 0 to 2; another kind is traced and the manager keeps no counts.
    // The layers are read with the IP-controller setting factory of the
    // side and check their channels once SetLayerAssignmentHelpers is set.
    cIPCtlrManager(const char *name, const char *sideName, const std::string &namePrefix,
                   eIPControllerManagerType kind, UWORD slotIndex, cNonVolatileStorageManager &storage,
                   UWORD numberOfParameters);
    ~cIPCtlrManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    // The connection step, then (builder idle) a pending layer switch and
    // the rebuild of dirty controls.
    void ActionTick() override;
    // Links the identified unit's objects; every control is then dirty.
    void CreateAssignments() override;

    // The helper (not const: the controls ask it for their links) and the
    // factory the keys and LEDs are built with; either may be null (no
    // controls, no mixer links). Then InitSoftControls and
    // InitSoftContinuousControllers build the current layer.
    void SetControlParts(cSoftControlAssignmentHelpers *helpers, const cIPCtlrSoftControlFactory *factory);
    void InitSoftControls();
    void InitSoftContinuousControllers();

    // cSoftLEDCallback: an LED control's colour for the unit and screen.
    void SetLEDState(UWORD index, eRGBLEDColours colour) override;

    // cIPCtlrSoftCCSettingOwner.
    void SetContinuousControllerRange(UBYTE index, UWORD minimum, UWORD maximum, bool offAtMinimum) override;
    void SetContinuousControllerValue(UBYTE index, UWORD value) override;
    void SetCCSwitchState(UWORD index, bool pressed) override;
    bool CCLocalDeviceLinking() const override { return GetLocalDeviceLinking(); }
    UBYTE CCLCDView() const override { return mLCDView; }
    std::string CCObjectNamePrefix() const override { return mNamePrefix; }
    std::string CCMeteringRepeaterName() const override;

    // Ignored when the index is not below the push switch count.
    void SetContinuousControllerLatching(UWORD index, bool latching);
    // The unit's keys and knobs, as their parameters deliver them.
    void LayerChanged(UBYTE requested);
    void BrightnessSwitchPressed(bool pressed);
    void LCDViewSwitchPressed(bool view1);
    void MultiCCSwitchStateChanged(UWORD index, bool pressed);
    void ContinuousControllerValueChanged(UWORD index, UWORD position, bool fromUnit);
    void ContinuousControllerEchoValueChanged(UWORD index, UWORD value, bool fromUnit);
    void RefreshView(UWORD screen);
    void SetAllControlsDirty();
    // Every control whose channels became valid or invalid is dirty.
    void CheckControlsValidity();
    void UpdateDirtyControls();
    void InformCurrentLayer();
    void SetAndInformDefaultMixChannel(UBYTE type, UBYTE number);
    void InformOtherObjectsOfBrightnessValue();

    // The whole mixer or input configuration changes: the first call before
    // the assignment helpers take the new one, the second after.
    virtual void MixerConfigurationChanging();
    virtual void MixerConfigurationChanged();
    virtual void InputConfigurationChanging();
    virtual void InputConfigurationChanged();

    // A set filter keeps the manager's settings out of a scene recall.
    void SetRecallFilter(bool filtered) { mRecallFilter = filtered; }
    bool GetRecallFilter() const { return mRecallFilter; }

    // The metering repeater the side's key controls read.
    virtual const char *GetMeteringRepeaterName() const = 0;

    const std::string &GetSideName() const { return mSideName; }
    const std::string &GetNamePrefix() const { return mNamePrefix; }
    const std::string &GetDisplayName() const { return mDisplayName; }

    const sKindCounts &GetCounts() const { return mCounts; }
    UBYTE GetCurrentLayer() const { return mCurrentLayer; }
    UBYTE GetPendingLayer() const { return mPendingLayer; }
    UBYTE GetLCDView() const { return mLCDView; }
    bool GetControlsDirty() const { return mControlsDirty; }
    // Null beyond the counts (or without a factory).
    cSoftControl *GetSwitchControl(UWORD key) const;
    cSoftControl *GetLEDControl(UWORD led) const;
    cIPCtlrSoftCCSettingManager *GetCCSettingManager(UWORD controller) const;
    // The last position of a controller on the unit; 0 beyond the count.
    UWORD GetControllerValue(UWORD controller) const;
    // The current layer's setting of a controller, or its invalid setting
    // when the setting's channels are not usable.
    const cIPCtlrContinuousControllerSetting &ControllerSettingInUse(UWORD controller) const;
    const sParameterBlocks &GetParameterBlocks() const { return mBlocks; }
    // Null for a layer not below NUMBER_OF_LAYER_DATA.
    cIPCtlrLayerData *GetLayerData(int layer) const;
    // The helper whose configuration says which strips exist: the layers'
    // channel rules, the screens and the default mix of a status use it.
    // Until it is set no strip exists and a status's default mix is kept
    // as it comes.
    void SetLayerAssignmentHelpers(const cSoftControlAssignmentHelpers *helpers);
    const cSoftControlAssignmentHelpers *GetAssignmentHelpers() const { return mHelpers; }
    // Null for a screen not below the kind's number of screens.
    cIPCtlrLCDScreenManager *GetScreenManager(int screen) const;

    UBYTE GetNumberOfLayers() const;
    // 1 up to the kind's most layers; anything else is traced and refused.
    bool SetNumberOfLayers(UBYTE layers);
    void SetAndInformNumberOfLayers(UBYTE layers);
    UBYTE GetDefaultMixChannelType() const;
    UBYTE GetDefaultMixChannelNumber() const;
    void SetDefaultMixChannel(UBYTE type, UBYTE number);
    UWORD GetBrightnessLevel() const;
    // Stores a level (0 to 4; more is traced and refused); store changed.
    void SetBrightnessLevel(UWORD level);

    // A copy goes into the layer and its record; out of range is traced.
    void NewSoftSwitchSetting(const cSoftSetting &setting, UBYTE layer, UWORD index);
    void NewSoftLEDSetting(const cSoftSetting &setting, UBYTE layer, UWORD index);
    void NewContinuousControllerSetting(const cIPCtlrContinuousControllerSetting &setting, UBYTE layer, UWORD index);

    // The status message: the header and every layer in use.
    void PackStatus(cJTNetMessage &message) const;
    // Applies a status message; false (traced, nothing changed) for one
    // that cannot be read whole. A brightness or a setting no boot could
    // use is traced and left as it was; the rest is applied.
    bool SetStatus(const cJTNetMessage &message);

    bool GetTrackingChanges() const { return mTrackingChanges; }
    bool GetStoreChanged() const { return mStoreChanged; }

protected:
    // Deletes the controls, setting managers and screens (the screens
    // letting go of the controls first); twice is harmless.
    void DeleteControls();

private:
    void UpdateSoftSwitchToSetting(UWORD key);
    void UpdateSoftLEDToSetting(UWORD led);
    void UpdateContinuousControllerToSetting(UWORD controller);
    // The screen of a controller is told its function (main or shift).
    void TellScreenOfController(UWORD controller);
    void MarkKeyDirty(UWORD key);
    void MarkLEDDirty(UWORD led);
    void MarkControllerDirty(UWORD controller);
    // One try at the pending layer: false while a control holds links.
    bool SwitchLayer();
    bool IsShiftController(UWORD controller) const;
    // Parameter value of a unit position and back, by the setting's law.
    UWORD PositionToValue(UWORD controller, UWORD position) const;
    UWORD ValueToPosition(UWORD controller, UWORD value) const;
    bool ControlsSameThing(UWORD controller, UWORD other) const;
    void InformWordParameter(UWORD parameter, UWORD value);
    void PackRange(UWORD controller, cJTNetMessage &message) const;
    // Messages of the unit's blocks; true when the message was one.
    bool UnitBlockMessage(cJTNetMessage &message);
    // A new listener of a unit block; true when the parameter was one.
    bool PackUnitBlockParameter(UWORD parameter, cJTNetMessage &message) const;
    void RequestUnitLink(const std::string &source, UWORD sourceParameter, const std::string &destination,
                         UWORD destinationParameter, bool sync, bool bidirectional) const;
    struct sStatusLayer;
    struct sStatus;
    bool ReadStatus(const cJTNetMessage &message, sStatus &status) const;
    void ApplyStatus(const sStatus &status);
    void GetStatus(const cJTNetMessage &request);
    void UpdateCurrentStore(const cJTNetMessage &request);
    void SetTrackingChanges(const cJTNetMessage &message);
    void CreateScreenManagers();
    void LoadOwnRegion(cNonVolatileStorageManager &storage);
    void SetupLayers(cNonVolatileStorageManager &storage);
    UWORD ReadRegionWord(int offset) const;
    void WriteRegionWord(int offset, UWORD value);
    // The settings parameters: true when the message was one of them;
    // `taken` false when its setting was refused and nothing stored.
    bool SettingFromMessage(const cJTNetMessage &message, bool &taken);
    // No channel, or a strip of a mix kind.
    static bool IsMixOrNoChannel(UBYTE type, UBYTE number);
    // No channel, or a mix the configuration has (any mix kind while there
    // are no helpers to ask).
    bool IsDefaultMixChannel(UBYTE type, UBYTE number) const;
    // The setting's message form for a settings parameter; false for
    // another parameter.
    bool PackSettingParameter(UWORD parameter, cJTNetMessage &message) const;
    void InformByteParameter(UWORD parameter, UBYTE value);
    void PackDefaultMix(cJTNetMessage &message) const;
    void PackBrightness(cJTNetMessage &message) const;

    std::string mSideName;
    std::string mNamePrefix;
    std::string mDisplayName;
    sKindCounts mCounts{};
    sParameterBlocks mBlocks{};
    const cSoftSettingFactoryBase *mSettingFactory = nullptr;
    UBYTE *mRegion = nullptr; // REGION_SIZE bytes of the store
    const cSoftControlAssignmentHelpers *mHelpers = nullptr;
    cSoftControlAssignmentHelpers *mControlHelpers = nullptr;
    const cIPCtlrSoftControlFactory *mControlFactory = nullptr;
    std::vector<tNetObjectPtr<cSoftControl>> mSwitchControls;
    std::vector<tNetObjectPtr<cSoftControl>> mLEDControls;
    std::vector<tNetObjectPtr<cIPCtlrSoftCCSettingManager>> mCCSettingManagers;
    std::vector<tNetObjectPtr<cIPCtlrLCDScreenManager>> mScreens;
    std::vector<UWORD> mControllerValues;
    std::vector<UBYTE> mKeyValid;
    std::vector<UBYTE> mLEDValid;
    std::vector<UBYTE> mControllerValid;
    std::vector<UBYTE> mKeyDirty;
    std::vector<UBYTE> mLEDDirty;
    UBYTE mLCDView = 0;
    UBYTE mCurrentLayer = 0;
    UBYTE mPendingLayer = 0;
    bool mControlsDirty = false;
    std::array<std::unique_ptr<cIPCtlrLayerData>, NUMBER_OF_LAYER_DATA> mLayers;
    bool mRecallFilter = false;
    bool mTrackingChanges = false;
    bool mStoreChanged = false;
};

constexpr cIPCtlrManager::sKindCounts cIPCtlrManager::KindCounts(int kind)
{
    return kind == 0   ? sKindCounts{19, 19, 12, 6, 6, 6, 18}
           : kind == 1 ? sKindCounts{23, 23, 8, 8, 0, 6, 22}
           : kind == 2 ? sKindCounts{0, 0, 2, 1, 1, 1, 0}
                       : sKindCounts{0, 0, 0, 0, 0, 0, 0};
}

constexpr cIPCtlrManager::sParameterBlocks cIPCtlrManager::ParameterBlocks(const sKindCounts &counts)
{
    sParameterBlocks blocks{};
    blocks.mSwitchStates = PARAMETER_BASE + 11;
    blocks.mLEDColours = UWORD(blocks.mSwitchStates + counts.mKeys);
    blocks.mSwitchSettings = UWORD(blocks.mLEDColours + counts.mLEDs);
    blocks.mLEDSettings = UWORD(blocks.mSwitchSettings + counts.mMaximumLayers * counts.mKeys);
    blocks.mPushSwitches = UWORD(blocks.mLEDSettings + counts.mMaximumLayers * counts.mLEDs);
    blocks.mLatching = UWORD(blocks.mPushSwitches + counts.mPushSwitches);
    blocks.mControllerValues = UWORD(blocks.mLatching + counts.mPushSwitches);
    blocks.mControllerEcho = UWORD(blocks.mControllerValues + counts.mControllers);
    blocks.mControllerRanges = UWORD(blocks.mControllerEcho + counts.mControllers);
    blocks.mControllerSettings = UWORD(blocks.mControllerRanges + counts.mControllers);
    blocks.mEnd = UWORD(blocks.mControllerSettings + counts.mMaximumLayers * counts.mControllers);
    return blocks;
}
