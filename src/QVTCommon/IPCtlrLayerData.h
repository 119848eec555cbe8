// One layer of one IP controller: a soft setting for each key and for each
// key's LED, and a controller setting for each rotary or fader, kept in the
// unit's non-volatile store, with the rules that say whether a setting's
// channels can be used in the current configuration.
//
// Storage: five regions taken in this order when the layer is made, so the
// order of construction fixes the layout: the beginning sentinel, the key
// records (42 bytes each), the LED records (42 each), the controller
// records (12 each) and the end sentinel. Wrong sentinels (a new, damaged
// or resized store) put the whole layer back to its defaults.
//
// Indexes come from parameter numbers of peers' messages: every getter,
// setter and validity check traces an index out of range and then answers
// the invalid setting or false, or changes nothing.
//
// Dispatch thread only; owned by its IP controller manager.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <memory>
#include <vector>

class cIPCtlrContinuousControllerSetting;
struct sChannelStripKey;
class cNonVolatileStorageManager;
class cSoftControlAssignmentHelpers;
class cSoftSetting;
class cSoftSettingFactoryBase;

class cIPCtlrLayerData
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0x5072;
    static constexpr UWORD SENTINEL_END = 0x6C66;
    static constexpr UWORD KEY_RECORD_SIZE = 42;
    static constexpr UWORD CONTROLLER_RECORD_SIZE = 12;

    // Every key and LED starts unused (LED off) and every controller at the
    // default setting; with keys, the key and LED at `lcdViewKeyIndex` hold
    // the LCD view setting (white). Then the stored records are read, or
    // the defaults stored. `helpers` may be null until SetAssignmentHelpers;
    // without it no setting with channels is valid. `factory` rebuilds the
    // stored key and LED records; without one they keep their defaults.
    cIPCtlrLayerData(UWORD numberOfKeys, UWORD numberOfLEDs, UWORD numberOfControllers,
                     cNonVolatileStorageManager &storage, const cSoftControlAssignmentHelpers *helpers,
                     const cSoftSettingFactoryBase *factory, UWORD lcdViewKeyIndex);
    ~cIPCtlrLayerData();
    cIPCtlrLayerData(const cIPCtlrLayerData &) = delete;
    cIPCtlrLayerData &operator=(const cIPCtlrLayerData &) = delete;

    // Allocates the five regions (in order) and reads them, or stores the
    // settings held now when their sentinels are wrong.
    void LoadFromNonVolatileStorage(cNonVolatileStorageManager &storage);

    void SetAssignmentHelpers(const cSoftControlAssignmentHelpers *helpers) { mHelpers = helpers; }

    // Store a copy of the setting at the index and rewrite its record only.
    void NewSoftSwitchSetting(const cSoftSetting &setting, UWORD index);
    void NewSoftLEDSetting(const cSoftSetting &setting, UWORD index);
    void NewSoftContinuousControllerSetting(const cIPCtlrContinuousControllerSetting &setting, UWORD index);

    // Never null: out of range gives the invalid setting of the kind.
    const cSoftSetting &GetSoftSwitchSetting(UWORD index) const;
    const cSoftSetting &GetSoftLEDSetting(UWORD index) const;
    const cIPCtlrContinuousControllerSetting &GetContinuousControllerSetting(UBYTE index) const;
    const cSoftSetting &GetInvalidSoftSwitchSetting() const { return *mInvalidKeySetting; }
    const cSoftSetting &GetInvalidSoftLEDSetting() const { return *mInvalidKeySetting; }
    const cIPCtlrContinuousControllerSetting &GetInvalidContinuousControllerSetting() const
    {
        return *mInvalidControllerSetting;
    }

    bool IsSoftSwitchSettingValid(UWORD index) const;
    bool IsSoftLEDSettingValid(UWORD index) const;
    bool IsContinuousControllerSettingValid(UBYTE index) const;
    // Whether the strips the setting works on are there for the user.
    bool SoftSettingChannelsAreValid(const cSoftSetting &setting) const;
    bool SoftCCSettingChannelsAreValid(const cIPCtlrContinuousControllerSetting &setting) const;

    UWORD GetNumberOfKeys() const { return mNumberOfKeys; }
    UWORD GetNumberOfLEDs() const { return mNumberOfLEDs; }
    UWORD GetNumberOfControllers() const { return mNumberOfControllers; }

private:
    bool IsVisible(const sChannelStripKey &key) const;
    void StoreKeyRecord(UBYTE *block, UWORD index, const cSoftSetting &setting);
    void StoreControllerRecord(UWORD index);

    UWORD mNumberOfKeys;
    UWORD mNumberOfLEDs;
    UWORD mNumberOfControllers;
    const cSoftControlAssignmentHelpers *mHelpers;
    const cSoftSettingFactoryBase *mFactory;
    UBYTE *mSentinelBeginning = nullptr;
    UBYTE *mKeyRecords = nullptr;
    UBYTE *mLEDRecords = nullptr;
    UBYTE *mControllerRecords = nullptr;
    UBYTE *mSentinelEnd = nullptr;
    std::vector<std::unique_ptr<cSoftSetting>> mKeySettings;
    std::vector<std::unique_ptr<cSoftSetting>> mLEDSettings;
    std::vector<std::unique_ptr<cIPCtlrContinuousControllerSetting>> mControllerSettings;
    std::unique_ptr<cSoftSetting> mInvalidKeySetting;
    std::unique_ptr<cIPCtlrContinuousControllerSetting> mInvalidControllerSetting;
};
