// One bank of physical strips (left, middle or right): for each of its six
// layers which channel every strip shows, kept in the surface's store; one
// listener per strip, connected to the strip control of the channel shown;
// the strips' faders, keys and rotaries routed to that control; and every
// value of the shown channels published as the bank's own parameters,
// which the surface's controls follow. Its status (the stored layout) goes
// into surface scenes.
//
// Dispatch thread; create and delete under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"

#include <memory>
#include <string>
#include <vector>

class cChannelListener;
class cChannelStripControl;

// One link a bank or the manager makes with the system builder.
struct sBankLink
{
    std::string mSource;
    UWORD mSourceParameter;
    std::string mDestination;
    UWORD mDestinationParameter;
    bool mSync;
    bool mBidirectional;
};
class cNonVolatileStorageManager;
class cSurfaceChannels;
struct sRTAProcessedMeterData;

// What spills ask of a bank.
class cBankSwitcherSpillInterface
{
public:
    virtual ~cBankSwitcherSpillInterface() = default;
    virtual UBYTE GetNumberOfStrips() const = 0;
    virtual std::vector<sStripConfig> GetStripConfigs() const = 0;
    virtual void RemoveSpillConfig() = 0;
    virtual void UseSpillConfig(const std::vector<sStripConfig> &configs) = 0;
    virtual void SetCurrentLayer(UBYTE layer) = 0;
    virtual UBYTE GetChannelStripFreezeLayer(UBYTE strip) const = 0;
};

// What a bank asks of the bank switcher manager.
class cBankSwitcherOwner
{
public:
    virtual ~cBankSwitcherOwner() = default;
    virtual void BankLayerChanged(eBank bank) = 0;
    virtual void SelectChannelControl(cChannelStripControl *control) = 0;
    virtual void StripSelected(UBYTE strip, eBank bank, UBYTE layer) = 0;
    virtual void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mix, eBank bank, UBYTE layer,
                                  UBYTE strip) = 0;
    virtual void SelectDefaultMixChannel() = 0;
    virtual cChannelStripControl *GetSelectedControl() const = 0;
    virtual bool HasPermission(int permission) const = 0;
    virtual void PermissionBlocked() = 0;
    // The left bank's assign modes: 0x1022 with `word`, or 0x1023 (off).
    virtual void AssignModeChanged(bool on, UWORD word) = 0;
    virtual void SetSceneSafeAssign(bool on) = 0;
    virtual void SetTalkbackAssign(bool on) = 0;
    // What bank `bank` shows changed: its layout, a frozen strip or an FX
    // strip's short flag.
    virtual void VisibleChannelStripSettingsUpdated(eBank bank) = 0;
    // A freeze or scene-safe assign mode of this bank came on or went off.
    virtual void InhibitDCAMixFlash(bool) {}
    // What the GEQ faders show on the strip displays: the manager's text
    // display mode (1: the band gains) and whether a moved band shows its
    // gain for a moment.
    virtual UBYTE GetStripDisplayMode() const { return 0; }
    virtual bool GetGEQValuesOnDisplays() const { return false; }
    // What the GEQ faders' analyser meters read: whether the loudest band
    // lights its strip's peak LED, and the PAFL bus an analyser may measure.
    virtual bool GetRTAPeakBand() const { return false; }
    virtual UBYTE GetPAFLNumber() const { return 0; }
};

class cBankSwitcher : public cNetObject, public cBankSwitcherSpillInterface, public cChannelListenerOutput
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1509;
    static constexpr UBYTE VERSION = 1;
    static constexpr UWORD SENTINEL_BEGINNING = 0xC0ED;
    static constexpr UWORD SENTINEL_END = 0xBABF;
    static constexpr UBYTE NOT_FROZEN = 255;
    static constexpr UBYTE MAX_STRIPS = 36;
    static constexpr UBYTE NUMBER_OF_LAYERS = 6;
    static constexpr int NUMBER_OF_FX = 16;
    static constexpr UWORD STRIP_BLOCK = BankSwitcherProtocol::BANK_STRIP_BLOCK;

    enum eParameter : UWORD
    {
        P_SELECT_COPY = BankSwitcherProtocol::BANK_PARAM_SELECT_COPY,
        P_STRIP_SETTINGS = BankSwitcherProtocol::BANK_PARAM_STRIP_SETTINGS,
        P_IGNORED = 0x1002,
        P_MIX_COPY = BankSwitcherProtocol::BANK_PARAM_MIX_COPY,
        P_LAYER = BankSwitcherProtocol::BANK_PARAM_LAYER,
        P_GEQ_ACTIVE = BankSwitcherProtocol::BANK_PARAM_GEQ_ACTIVE,
        P_LAYER_BUTTON = BankSwitcherProtocol::BANK_PARAM_LAYER_BUTTON,
        P_LEFT_ASSIGN = 0x1007,
        P_MIDDLE_ASSIGN = 0x1008,
        P_LEFT_PRE_POST = 0x1009,
        P_MIDDLE_PRE_POST = 0x100A,
        P_TALK_ASSIGN = 0x100B,
        P_COPY = 0x100C,
        P_PASTE = 0x100D,
        P_RESET = 0x100E,
        P_FREEZE_ASSIGN = 0x100F,
        P_SCENE_SAFE_ASSIGN = 0x1010,
        P_CUSTOM_ROTARY_RANGE = 0x119D, // + 36 x id
        P_SOR_RANGE = 0x122D,
        P_SELECT = 0x12E1,
        P_PRE_POST_BUTTON = BankSwitcherProtocol::BANK_PARAM_PRE_POST_BUTTON,
        P_MIX_ASSIGN_BUTTON = BankSwitcherProtocol::BANK_PARAM_MIX_ASSIGN_BUTTON,
        P_TALKBACK_RESET = 0x141F,
        P_FX_RETURN_SHORT = 0x1421,
        P_FX_SEND_SHORT = 0x1431,
        P_FREEZE_STRIP = 0x14B0,
        P_LAYER_PEAK = 0x1564,
        P_VISIBLE_SETTINGS = BankSwitcherProtocol::BANK_PARAM_STRIP_SETTINGS_FROZEN,
        P_SPILL_ACTIVE = BankSwitcherProtocol::BANK_PARAM_SPILT,
        P_SPILL_SETTINGS = BankSwitcherProtocol::BANK_PARAM_SPILL_STRIP_SETTINGS
    };

    struct sSetup
    {
        std::string mName;
        cBankSwitcherOwner *mOwner = nullptr;
        cStripLEDs *mLEDs = nullptr;
        eBank mBank = BANK_LEFT;
        // One per four strips of the whole surface; may be short or empty.
        std::vector<cStripDisplay *> mDisplays;
        cNonVolatileStorageManager *mStorage = nullptr;
        UBYTE mStrips = 0;
        UBYTE mStripOffset = 0;
        UBYTE mLayers = NUMBER_OF_LAYERS;
        cSurfaceChannels *mChannels = nullptr;
        // Put before the rack's object names.
        std::string mRackPrefix;
        // Whether start-up links the bank to the surface's controls.
        bool mMakeLinks = true;
        // The surface model, which sets the GEQ sections of the bank.
        eUnitType mUnitType = UNIT_TYPE_UNKNOWN;
    };

    explicit cBankSwitcher(const sSetup &setup);
    ~cBankSwitcher() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The surface's channel mapper is known: default layout when the store
    // was lost, links, strips.
    void InitialEnquiryComplete();
    void CreateAssignments(UBYTE remove = 0);
    // The links CreateAssignments makes.
    std::vector<sBankLink> GetAssignments() const;
    void ReloadStrips();
    void ClearChannels();
    void NewInputConfiguration() { ReloadStrips(); }
    // The selected mix whose GEQ may be on the faders is about to go.
    void NewMixerConfiguration()
    {
        ReloadStrips();
        CancelFaderGEQ();
    }
    void HideAllStrips();
    void UpdateSurfaceToNewLayer();
    void ShowStrip(cChannelStripControl *control, UBYTE strip);
    void OnSelectedChannel(cChannelStripControl *control);
    void UpdateSelectButtons();

    // cBankSwitcherSpillInterface
    UBYTE GetNumberOfStrips() const override { return mStrips; }
    std::vector<sStripConfig> GetStripConfigs() const override;
    void RemoveSpillConfig() override { UseSpillConfig({}); }
    void UseSpillConfig(const std::vector<sStripConfig> &configs) override;
    void SetCurrentLayer(UBYTE layer) override;
    UBYTE GetChannelStripFreezeLayer(UBYTE strip) const override;

    // cChannelListenerOutput
    void PublishStripValue(UWORD parameter, const UBYTE *payload, UWORD length) override;
    bool GetFaderPosition(UBYTE strip, UWORD &position) const override;
    bool StoreFaderPosition(UBYTE strip, UWORD position) override;
    void UpdateCustomRotaryRange(UBYTE id, UBYTE strip, UWORD lower, UWORD upper, bool level) override;

    UBYTE GetCurrentLayer() const;
    // Writes the spill layer (`spill`) or the stored-layout layer, and
    // outside GEQ mode shows the current one and tells it.
    void SetCurrentLayer(UBYTE layer, bool spill);
    eBank GetBank() const { return mBank; }
    UBYTE GetStripOffset() const { return mStripOffset; }
    sStripConfig GetStoredConfig(UBYTE layer, UBYTE strip) const;
    cChannelStripControl *GetShownControl(UBYTE strip) const;
    cChannelListener *GetListener(UBYTE strip) const;
    bool GetSelectState(UBYTE strip) const { return strip < mStrips && mSelectStates[strip]; }
    bool IsSpillActive() const { return !mSpill.empty(); }
    // The visible layout, layer-major (type, number) pairs.
    std::vector<UBYTE> PackVisibleChannelStripSettings() const;
    void InitialiseChannelStripSettings();
    void ResetChannelStripSettings();
    void SetLinkFlags(bool paflToSelect, bool inputPAFLToMix, bool mixPAFLToMix);
    void SetRecallFilter(bool filtered) { mRecallFiltered = filtered; }
    void ResetFreezeInLayers();
    void ResetTalkBackAssign();
    bool IsMixAssignMode() const { return mLeftAssign || mMiddleAssign; }
    bool IsPrePostMode() const { return mLeftPrePost || mMiddlePrePost; }

    // The graphic EQ of the selected mix on the faders: one band per strip,
    // section by section.
    static constexpr int NUMBER_OF_GEQ_BANDS = 28;
    static constexpr UBYTE INVALID_GEQ_BAND_INDEX = 0xFF;
    static constexpr UWORD P_GEQ_BAND = 0x1401; // + band, u16 gain word
    // The metering repeater's combined analyser message, and the two
    // analysers' follow-selection flags (u8 each).
    static constexpr UWORD P_RTA_METERS = 0x1441;
    static constexpr UWORD P_RTA_FOLLOW = 0x1442; // + analyser
    static constexpr UWORD GEQ_ZERO_LOWER = 0x7FE0;
    static constexpr UWORD GEQ_ZERO_UPPER = 0x8020;
    // The linear +/-12 dB law of the GEQ faders; a gain outside it gives
    // the nearest end.
    static UWORD GEQPositionToGain(UWORD position);
    static UBYTE GEQGainToPosition(UWORD gain);
    static bool GEQBandAtZero(UWORD gain) { return gain > GEQ_ZERO_LOWER && gain < GEQ_ZERO_UPPER; }
    // Steps to the next section; past the last back to the channels.
    // Refused in an assign mode or for a selected channel without a GEQ.
    void FlipFaderGEQ();
    void FlipFaderGEQ2();
    void CancelFaderGEQ();
    void ShowNewGEQ();
    // The strips' view or display mode changed: the band faders and texts
    // are shown afresh (GEQ mode only).
    void ViewChanged();
    bool IsGEQActive() const { return mGEQSection != 0; }
    UBYTE GetGEQSection() const { return mGEQSection; }
    UBYTE GetNumberOfGEQSections() const { return mGEQSections; }
    UBYTE GetGEQIndex(UBYTE strip) const;
    UWORD GetGEQBandGain(UBYTE band) const { return band < NUMBER_OF_GEQ_BANDS ? mGEQGains[band] : 0; }
    // Groups, auxes, mains and matrices with a graphic EQ.
    static bool HasFlippableGEQ(const cChannelStripControl *control);

private:
    struct sStoredConfig
    {
        SLONG mType;
        UBYTE mNumber;
        UBYTE mPadding[3];
    };
    static_assert(sizeof(sStoredConfig) == 8, "a stored strip is 8 bytes");

    bool IsStripParameter(UWORD method, UWORD base, UBYTE &strip) const;
    bool HandleStripMessage(cJTNetMessage &message);
    void HandleModeMessage(cJTNetMessage &message);
    void PublishBytes(UWORD parameter, const UBYTE *payload, UWORD length);
    void PublishByte(UWORD parameter, UBYTE value);
    void PublishLayer();
    void PublishStripSettings();
    // 0x15B2 to its listeners, then the spill manager is told.
    void InformOtherObjectsOfVisibleChannelStripSettings();
    void PublishSpill();
    void GetStatus(const cJTNetMessage &request);
    void SetStatus(const cJTNetMessage &message);
    void UpdateCurrentStore(const cJTNetMessage &request);
    void SetChannelStripSettings(const cJTNetMessage &message);
    // Whether the strip pair at `at` is a strip there can be.
    static bool IsShownEntry(const cJTNetMessage &message, int at);
    // How many of the `pairs` strip pairs from `offset` are strips there
    // cannot be; the first of them is traced.
    int CountRefusedEntries(const cJTNetMessage &message, int offset, int pairs) const;
    void CurrentLayerChanged(UBYTE layer);
    sStripConfig EffectiveConfig(UBYTE layer, UBYTE strip) const;
    cChannelStripControl *Resolve(sStripConfig config) const;
    cChannelStripControl *ControlOn(UBYTE layer, UBYTE strip) const;
    UBYTE EffectiveLayer(UBYTE strip) const;
    bool IsHiddenByShortFlag(const cChannelStripControl *control) const;
    cChannelStripControl *Unused() const;
    void UpdateSelectButton(UBYTE strip);
    void SetSelectButtonState(UBYTE strip, bool on);
    void PrepostButton();
    void UpdateFXStripVisibleState(eChannelStripType type, UBYTE number);

    // Strip inputs and assign modes.
    void SurfaceFader(UBYTE strip, UWORD position);
    void SurfacePAFL(UBYTE strip, bool pressed);
    void SurfaceSelect(UBYTE strip, UBYTE value);
    // False, with the refusal reported and the key turned back to its
    // previous state, when the user may not select channels.
    bool SelectAllowed(UBYTE strip, UBYTE value);
    void SurfaceMix(UBYTE strip, UBYTE value);
    void SetFreezeStrip(UBYTE strip, bool on);
    void UnfreezeStrip(UBYTE strip);
    void ResetFreezeAssign();
    void FreezeAssignChanged();
    void SceneSafeAssignChanged();
    void TalkbackAssign(bool on);
    bool AssignModeChangeAllowed(bool on, bool isFreeze) const;
    bool CopyPasteResetHeld() const { return mCopyHeld || mPasteHeld || mResetHeld; }
    void SendStripKey(UWORD parameter, cChannelStripControl *control);

    // GEQ mode.
    void InitialiseGEQ(eUnitType type);
    bool IsGEQExemptStrip(UBYTE strip) const;
    void StartGEQFaders();
    void UpdateGEQFaders();
    void UpdateGEQFaderDisplay(UBYTE strip);
    void ShowGEQGainText(UBYTE strip, UBYTE band, bool moved);
    void GEQSurfaceFader(UBYTE strip, UWORD position);
    void GEQSurfaceSelect(UBYTE strip);
    void StageBoxGEQFader(UBYTE band, UWORD gain);
    // Stores and tells the position when it differs; Move tells it always.
    void SetGEQFaderPosition(UBYTE strip, UWORD position);
    void MoveGEQFader(UBYTE strip, UWORD position);
    // The analyser levels of the shown bands on the strips' meters.
    void SetRTAMeters(const cJTNetMessage &message);
    void RestartGEQ();
    // The (first, last) bands of the current section; false without.
    bool GetGEQSectionBands(UBYTE &first, UBYTE &last) const;

    std::string mRackPrefix;
    bool mMakeLinks;
    cBankSwitcherOwner *mOwner;
    cStripLEDs *mLEDs;
    eBank mBank;
    UBYTE mStrips;
    UBYTE mStripOffset;
    UBYTE mLayers;
    cSurfaceChannels *mChannels;
    // The stored region.
    UWORD *mBeginSentinel = nullptr;
    sStoredConfig *mStored = nullptr;
    UBYTE *mFreezeLayers = nullptr;
    UWORD *mEndSentinel = nullptr;

    // The region when the bank has no store.
    std::vector<UWORD> mOwnRegion;
    std::vector<sStripConfig> mSpill;
    UBYTE mCurrentLayer = 0;
    UBYTE mSpillLayer = 0;
    std::vector<cChannelStripControl *> mResolved; // layer-major
    bool mResolvedValid = false;
    std::vector<std::unique_ptr<cChannelListener>> mListeners;
    std::vector<cChannelStripControl *> mShown;
    std::vector<UWORD> mFaderPositions;
    std::vector<bool> mSelectStates;
    cChannelStripControl *mSelected = nullptr;
    bool mLeftAssign = false;
    bool mMiddleAssign = false;
    bool mLeftPrePost = false;
    bool mMiddlePrePost = false;
    bool mCopyHeld = false;
    bool mPasteHeld = false;
    bool mResetHeld = false;
    bool mFreezeAssign = false;
    bool mSceneSafeAssign = false;
    bool mTalkbackAssign = false;
    bool mLinkPAFLToSelect = false;
    bool mLinkInputPAFLToMix = false;
    bool mLinkMixPAFLToMix = false;
    bool mFXReturnShort[NUMBER_OF_FX] = {};
    bool mFXSendShort[NUMBER_OF_FX] = {};
    bool mRecallFiltered = false;
    bool mTracking = false;
    bool mChangedSinceTracking = false;
    UBYTE mGEQSection = 0;
    UBYTE mGEQSections = 0;
    UBYTE mGEQRow[8] = {}; // (first, last) per section
    UBYTE mGEQExemptStrip = 0;
    eBank mGEQExemptBank = BANK_LEFT;
    UWORD mGEQGains[NUMBER_OF_GEQ_BANDS] = {};
    bool mRTAFollow[2] = {};
    std::unique_ptr<sRTAProcessedMeterData> mRTAData;
};
