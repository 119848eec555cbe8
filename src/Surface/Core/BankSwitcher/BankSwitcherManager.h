// "Bank Switcher Manager": the surface's three bank switchers and what the
// whole surface shares: the selected channel and the selected mix, the PAFL
// links of the strips, the custom rotaries, the strip display mode, the
// linked layers and the spill settings (kept in the surface's store, which
// its spill manager reads and writes in place), and a versioned status for
// show files.
//
// Dispatch thread; create and delete under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "Surface/Core/BankSwitcher/BankSwitcher.h"
#include "Surface/Core/BankSwitcher/SpillManager.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class cChannelStripControl;
class cNonVolatileStorageManager;
class cSurfaceChannels;
class cSurfaceHardwareDiscoveryBase;
struct sMixerConfigurationSettings;
class cSurfaceFollowPanSettings;
class cSpillManager;

class cBankSwitcherManager : public cNetObject, public cBankSwitcherOwner, public cSpillManagerOwner
{
public:
    static const char *const OBJECT_NAME; // "Bank Switcher Manager"
    static constexpr UWORD NUMBER_OF_PARAMETERS = BankSwitcherProtocol::NUMBER_OF_PARAMETERS;
    static constexpr UWORD SENTINEL_BEGINNING = 0x3F49;
    static constexpr UWORD SENTINEL_END = 0x590E;
    static constexpr UBYTE VERSION = 5;
    static constexpr UWORD STATUS_LENGTH = 37;
    static constexpr UBYTE NUMBER_OF_PAFL_NUMBERS = 10;
    static constexpr int NUMBER_OF_BANKS = 3;
    static constexpr UBYTE NO_CHANNEL_SELECTOR = 8;

    enum eParameter : UWORD
    {
        P_STORED_BYTE = 0x1000,
        P_LINK_PAFL_TO_SELECT = BankSwitcherProtocol::PARAM_LINK_PAFL_TO_SELECT,
        P_LINK_INPUT_PAFL_TO_MIX = BankSwitcherProtocol::PARAM_LINK_INPUT_PAFL_TO_MIX,
        P_LINK_MIX_PAFL_TO_MIX = BankSwitcherProtocol::PARAM_LINK_MIX_PAFL_TO_MIX,
        P_GEQ_FLIP = 0x1004,
        P_SELECTED_CHANNEL = BankSwitcherProtocol::PARAM_SELECTED_CHANNEL,
        P_SELECTED_MIX = BankSwitcherProtocol::PARAM_SELECTED_MIX,
        P_UNFREEZE_ALL = BankSwitcherProtocol::PARAM_UNFREEZE_ALL,
        P_RTA_PEAK_BAND = BankSwitcherProtocol::PARAM_RTA_PEAK_BAND,
        P_DISPLAY_MODE = BankSwitcherProtocol::PARAM_DISPLAY_MODE,
        // The surface channel selector's select release (empty): nothing to do.
        P_SELECT_RELEASE = BankSwitcherProtocol::PARAM_SELECT_RELEASE,
        P_ROTARY_FUNCTION = BankSwitcherProtocol::PARAM_ROTARY_FUNCTION,
        P_CUSTOM_ROTARY = BankSwitcherProtocol::PARAM_FIRST_CUSTOM_ROTARY, // + 0 to 3
        P_GEQ_VALUES_ON_DISPLAYS = BankSwitcherProtocol::PARAM_GEQ_VALUES_ON_DISPLAYS,
        P_LAYERS_LINKED = BankSwitcherProtocol::PARAM_LAYERS_LINKED,
        P_NO_SENDS_ON_FADERS = BankSwitcherProtocol::PARAM_NO_SENDS_ON_FADERS,
        P_LAST_SELECTED_STRIP = BankSwitcherProtocol::PARAM_SELECTED_STRIP,
        P_PAFL_NUMBER = BankSwitcherProtocol::PARAM_PAFL_NUMBER,
        P_HOME = 0x1016,
        P_HEADPHONE_SOURCE = 0x1017,
        P_SPILL_MODE = BankSwitcherProtocol::PARAM_SPILL_ACTIVE,
        P_SPILL_ORDER = BankSwitcherProtocol::PARAM_SPILL_ORDER,
        P_SPILL_LAYOUT = BankSwitcherProtocol::PARAM_SPILL_LAYOUT,
        P_SPILL_BANK = BankSwitcherProtocol::PARAM_FIRST_SPILL_BANK, // + bank
        P_SPILL_CHANNEL = BankSwitcherProtocol::PARAM_SPILL_CHANNEL,
        P_SPILL_DIRECTION = BankSwitcherProtocol::PARAM_SPILL_DIRECTION,
        P_SPILL_KEEP_FROZEN = BankSwitcherProtocol::PARAM_SPILL_KEEP_FROZEN,
        P_SPILL_PLACE_DCA = BankSwitcherProtocol::PARAM_SPILL_PLACE_DCA,
        P_SHOW_NOTIFICATION = 0x1022,
        P_HIDE_NOTIFICATION = 0x1023
    };

    struct sSetup
    {
        cNonVolatileStorageManager *mStorage = nullptr;
        cSurfaceChannels *mChannels = nullptr;
        const cSurfaceHardwareDiscoveryBase *mHardware = nullptr;
        std::vector<cStripDisplay *> mDisplays;
        cStripLEDs *mLEDs = nullptr;
        std::string mRackPrefix;
        // The rack's mixer configuration as it stands; empty: the default.
        std::function<sMixerConfigurationSettings()> mMixerConfiguration;
        // The user's permission; empty: every permission held.
        std::function<bool(int)> mPermission;
        std::function<void()> mPermissionBlocked;
        // The rack channel selector serving this surface (0 to 7), or
        // NO_CHANNEL_SELECTOR while the rack has none.
        UBYTE mChannelSelectorNumber = NO_CHANNEL_SELECTOR;
        // Whether construction links the manager and the banks to the
        // surface's controls and the rack.
        bool mMakeLinks = true;
    };

    explicit cBankSwitcherManager(const sSetup &setup);
    ~cBankSwitcherManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The surface's channel mapper is known: the banks load their strips.
    void InitialEnquiryComplete();
    void NewInputConfiguration();
    // Before the strips are rebuilt: the banks let go of them.
    void MixerConfigurationChanging();
    void NewMixerConfiguration();
    void SetRecallFilters(const std::vector<UBYTE> &filter);
    // Every bank loads its strips afresh (a new user's rights and functions).
    void ReloadAllStrips();
    // Every bank redraws its strips for its current layer (after a paste or
    // reset changed what the strips show).
    void UpdateSurfaceToNewLayer();
    void HomeKeyPressed();
    void UpdateLinkedLayers();
    // Whether the bank pages with others: as a bank of the current spill
    // (`spill`) or by its layers-linked flag.
    bool LayerLinked(eBank bank, bool spill) const;
    // The strips' texts are shown afresh.
    void ViewChanged();
    // The rack's input patch, or one of its output patches, changed: the
    // strips that show a socket take it again, then the view is refreshed.
    void NewIPChannelPatch();
    void NewOutputPatch();
    void NewLocalOutputPatch() { NewOutputPatch(); }
    void NewZorvaneOutputPatch() { NewOutputPatch(); }
    void NewStrond1OutputPatch() { NewOutputPatch(); }
    void NewStrond2OutputPatch() { NewOutputPatch(); }
    void NewVJOutputPatch() { NewOutputPatch(); }
    // The surface's headphones follow the PAFL bus: tells 0x1017's listeners
    // again, e.g. when the unit at the far end of the surface link changes.
    void ChangeSurfaceHeadphoneSource() { PublishHeadphoneSource(); }

    // cBankSwitcherOwner
    void BankLayerChanged(eBank bank) override;
    void SelectChannelControl(cChannelStripControl *control) override;
    void StripSelected(UBYTE strip, eBank bank, UBYTE layer) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mix, eBank bank, UBYTE layer,
                          UBYTE strip) override;
    void SelectDefaultMixChannel() override;
    cChannelStripControl *GetSelectedControl() const override { return mSelected; }
    bool HasPermission(int permission) const override;
    void PermissionBlocked() override;
    void AssignModeChanged(bool on, UWORD word) override;
    void SetSceneSafeAssign(bool on) override;
    void InhibitDCAMixFlash(bool on) override;
    void VisibleChannelStripSettingsUpdated(eBank bank) override;
    UBYTE GetStripDisplayMode() const override;
    bool GetGEQValuesOnDisplays() const override;
    // The GEQ fader-flip switch: every bank steps its GEQ section (nothing
    // for a selected channel without a GEQ); cancelling returns them all.
    void FlipFaderGEQ();
    void CancelFlipFaderGEQ();
    // Only while `control` is the selected channel.
    void CancelFlipFaderGEQ(const cChannelStripControl *control);
    // cSpillManagerOwner
    eChannelStripType GetSelectedMixType() const override { return mSelectedMix.mType; }
    void SendSpillChannelMessage() override;
    void SetTalkbackAssign(bool on) override;

    cBankSwitcher *GetBankSwitcher(eBank bank) const;
    // The links the manager and its banks make at start-up.
    std::vector<sBankLink> GetAssignments() const;
    const sStripSurfaceSettings &GetSurfaceSettings() const { return mSettings; }
    UBYTE GetPAFLNumber() const override { return mStore->mPAFLNumber; }
    bool GetRTAPeakBand() const override { return mStore->mRTAPeakBand != 0; }
    sStripConfig GetSelectedMix() const { return mSelectedMix; }
    UBYTE GetCustomIDFromRotaryFunction(UBYTE function) const;
    std::vector<UBYTE> PackStatus() const;
    // Whether the send pans to mix `mix` follow the channels' main pans:
    // the flag of the first entry of the rack's follow-pan list that is mix
    // `mix` in the current mixer configuration; false with none.
    bool IsMixNumberFollowPanOn(UBYTE mix) const;
    const cSurfaceFollowPanSettings *GetFollowPanSettings() const { return mFollowPanSettings.get(); }
    const cSpillManager *GetSpillManager() const { return mSpill.get(); }
    cSpillManager *GetSpillManager() { return mSpill.get(); }

private:
    // The stored region; no version, host order.
    struct sCustomRotaryRecord
    {
        SLONG mMode;
        SLONG mType;
        UBYTE mNumber;
        UBYTE mPadding[3];
        SLONG mColour;
    };
    struct sStore
    {
        UWORD mBeginSentinel;
        UBYTE mLinkPAFLToSelect;
        UBYTE mLinkInputPAFLToMix;
        UBYTE mLinkMixPAFLToMix;
        UBYTE mStoredByte;
        UBYTE mRTAPeakBand;
        sCustomRotaryRecord mCustomRotaries[4];
        UBYTE mGEQValuesOnDisplays;
        SLONG mRotaryFunction;
        UBYTE mLayersLinked[3];
        UBYTE mNoSendsOnFaders;
        SLONG mDisplayMode;
        UBYTE mPAFLNumber;
        UBYTE mLastSelectedStrip;
        SLONG mLastSelectedBank;
        UBYTE mSpillModeActive;
        SLONG mSpillOrder;
        SLONG mSpillLayout;
        UBYTE mSpillBanks[3];
        UBYTE mSpillDirection;
        UBYTE mSpillKeepFrozen;
        UBYTE mSpillPlaceDCA;
        UWORD mEndSentinel;
    };

    void LoadDefaults();
    void RepairStoredSettings();
    void RefreshSettings();
    void CopyLinkFlagsToBanks();
    sMixerConfigurationSettings MixerConfiguration() const;
    void ComputeDefaultMix();
    void CreateAssignments();
    void LinkPAFL(UBYTE remove);
    std::vector<sBankLink> GetOwnAssignments() const;
    std::vector<sBankLink> GetPAFLLinks(UBYTE number) const;
    void PublishByte(UWORD parameter, UBYTE value);
    void PublishBytes(UWORD parameter, const UBYTE *bytes, UWORD length);
    void PublishSelectedChannel();
    void PublishSelectedMix();
    // A mix a peer may select: none, or a strip of the surface's own that its
    // keys could select (never a MIDI strip); traced when it is not.
    bool IsSelectableMix(UBYTE type, UBYTE number) const;
    void PublishHeadphoneSource();
    void SetPAFLNumber(UBYTE number);
    void SetCustomRotary(UBYTE id, const UBYTE record[4]);
    // A definition a peer may store: a mode there is, on a strip there can
    // be, in an LED colour; traced when it is not.
    bool IsCustomRotaryTaken(const UBYTE record[4]) const;
    // A spill setting to the spill manager; false when it refused it.
    bool SetSpillSetting(const cJTNetMessage &message);
    bool CustomRotaryChanged(UBYTE id, const UBYTE record[4]) const;
    bool FillValue(UWORD parameter, cJTNetMessage &message) const;
    void GetStatus(const cJTNetMessage &request);
    void SetStatus(const cJTNetMessage &message);

    sSetup mSetup;
    sStore *mStore = nullptr;
    sStore mScratchStore{};
    sStripSurfaceSettings mSettings;
    tNetObjectPtr<cBankSwitcher> mBanks[NUMBER_OF_BANKS];
    tNetObjectPtr<cSurfaceFollowPanSettings> mFollowPanSettings;
    std::unique_ptr<cSpillManager> mSpill;
    cChannelStripControl *mSelected = nullptr;
    bool mChannelSelected = false;
    sStripConfig mSelectedMix;
    UBYTE mSelectedMixThird = 0;
    sStripConfig mDefaultMix;
    UBYTE mLastSelectedLayer = 0;
    // The PAFL meter links: the mix base M and the PAFL count W they were made with.
    UBYTE mMeterBase = 0;
    UBYTE mPAFLCount = 0;
    UBYTE mLinkedPAFLNumber = 0;
    bool mStarted = false;
};
