/*
 * Runs one bank of strips: a stored layout of layers and strips, or a spill list in its place, is
 * resolved into channel controls, and those of the layer in view are connected to one listener per
 * strip. Messages enter through EntrypointMessage, which sorts them into store, mode and strip
 * messages; results go out as published parameters, and UpdateNewObject answers new links from the
 * same state. ReloadStrips must run after a change of layout or spill, since showing and peak
 * scanning use the resolved table. While the GEQ faders are active, layer changes are remembered
 * and shown later.
 */
#include "Surface/Core/BankSwitcher/BankSwitcher.h"

#include "Common/Misc/FaderLookup.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "Constants/FaderMeterLookups.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/RTAProcessedMeterData.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

#include <algorithm>
#include <cstring>

namespace BankSwitcherDetail
{
constexpr int INPUTS = 128;
// Fader positions used while Reset is held: an ordinary fader jumps to SNAP_UP or to 0, a strip
// with an active MCA to MCA_SNAP.
constexpr UBYTE SNAP_UP = 196;
constexpr UBYTE MCA_SNAP = 127;
// Both ends of the range UpdateNewObject reports for P_SOR_RANGE; they are constant, unlike the
// other rotary ranges, which come from the listener.
constexpr UWORD SOR_LOWER = 0x5800;
constexpr UWORD SOR_UPPER = 0x8A00;
constexpr int PERMISSION_CHANNEL_SELECT = 7;
constexpr int PERMISSION_MIX_SELECT = 8;
constexpr int PERMISSION_CHANNEL_ROUTING = 27;

// The middle and right banks' default layout: entry i (from 1) of the
// layer-major table, (type, number); the rest are empty.
struct sDefaultEntry
{
    int mEntry;
    eChannelStripType mType;
    UBYTE mNumber;
};
// Entry numbers run across the strips and then down the layers, so their place depends on the
// strip count: entry 25 is index 24, which is layer 2, strip 0 with 12 strips and layer 3, strip 0
// with 8. ResetChannelStripSettings leaves out entries beyond the bank's layers.
const sDefaultEntry MIX_BANK_DEFAULTS[] = {
    {1, MAIN_CHANNEL, 0},          {2, MAIN_CHANNEL, 1},           {3, MAIN_CHANNEL, 2},
    {4, MAIN_CHANNEL, 3},          {5, MAIN_CHANNEL, 4},           {6, MAIN_CHANNEL, 5},
    {7, MONO_AUX_CHANNEL, 0},      {8, MONO_AUX_CHANNEL, 1},       {9, MONO_AUX_CHANNEL, 2},
    {10, MONO_AUX_CHANNEL, 3},     {11, MONO_AUX_CHANNEL, 4},      {12, MONO_AUX_CHANNEL, 5},
    {13, STEREO_AUX_CHANNEL, 0},   {14, STEREO_AUX_CHANNEL, 1},    {15, STEREO_AUX_CHANNEL, 2},
    {16, STEREO_GROUP_CHANNEL, 0}, {17, MONO_FX_SEND_CHANNEL, 0},  {18, MONO_FX_SEND_CHANNEL, 1},
    {19, MONO_FX_SEND_CHANNEL, 2}, {20, MONO_FX_SEND_CHANNEL, 3},  {21, FX_RETURN_CHANNEL, 0},
    {22, FX_RETURN_CHANNEL, 1},    {23, FX_RETURN_CHANNEL, 2},     {24, FX_RETURN_CHANNEL, 3},
    {25, INPUT_CHANNEL, 46},       {29, STEREO_MATRIX_CHANNEL, 0}, {31, MONO_WEDGE_CHANNEL, 0},
    {32, STEREO_IEM_CHANNEL, 0}};

// Stored types come from the store or a scene: anything unknown is empty.
eChannelStripType CheckedType(SLONG type)
{
    // Type 9 is read as the main channel before the range check, so layouts holding it keep their
    // main strips.
    if (type == 9)
        return MAIN_CHANNEL;
    if (type < NO_CHANNEL_STRIP || type > MIDI_STRIP_CHANNEL)
        return NO_CHANNEL_STRIP;
    return eChannelStripType(type);
}
} // namespace BankSwitcherDetail

// Lays out the stored regions, then makes one listener per strip. Strips are capped at MAX_STRIPS
// and layers held between 1 and NUMBER_OF_LAYERS, which bounds the sizes worked out below. No
// channel control is connected here; that waits for ReloadStrips.
cBankSwitcher::cBankSwitcher(const sSetup &setup)
    : cNetObject(setup.mName.c_str(), NUMBER_OF_PARAMETERS, true), mRackPrefix(setup.mRackPrefix),
      mMakeLinks(setup.mMakeLinks), mOwner(setup.mOwner), mLEDs(setup.mLEDs), mBank(setup.mBank),
      mStrips(std::min<UBYTE>(setup.mStrips, MAX_STRIPS)), mStripOffset(setup.mStripOffset),
      mLayers(std::max<UBYTE>(1, std::min<UBYTE>(setup.mLayers, NUMBER_OF_LAYERS))), mChannels(setup.mChannels)
{
    InitialiseGEQ(setup.mUnitType);
    const int entries = mLayers * mStrips;
    if (setup.mStorage != nullptr)
    {
        cNonVolatileStorageManager &storage = *setup.mStorage;
        // The allocation order is the layout in the store: begin sentinel, entries, freeze layers,
        // end sentinel. Changing the order or a size moves the regions of this bank and of those
        // allocated later.
        mBeginSentinel = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
        mStored = static_cast<sStoredConfig *>(storage.AllocateBBSRAM(qint64(sizeof(sStoredConfig)) * entries));
        // A bank without strips keeps no freeze layers: the regions after it
        // start where the store's layout puts them.
        mFreezeLayers = static_cast<UBYTE *>(storage.AllocateBBSRAM(mStrips));
        mEndSentinel = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
        // On a mismatch the layout is only emptied. The sentinels are not written here, and
        // InitialEnquiryComplete checks them again to put in the default layout.
        if (!storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName()))
            InitialiseChannelStripSettings();
    }
    else
    {
        // No store: the layout lives as long as the bank.
        static_assert(sizeof(sStoredConfig) % sizeof(UWORD) == 0, "");
        // Counted in words: two before the entries, four per entry, the freeze layers rounded up
        // to whole words, two at the end. One layer of 12 strips gives 2 + 48 + 6 + 2 = 58, with
        // entries from word 2, freeze layers from word 50 and the end sentinel in word 57.
        mOwnRegion.assign(size_t(2 + entries * 4 + (mStrips + 1) / 2 + 2), 0);
        mBeginSentinel = mOwnRegion.data();
        mStored = reinterpret_cast<sStoredConfig *>(mOwnRegion.data() + 2);
        mFreezeLayers = reinterpret_cast<UBYTE *>(mOwnRegion.data() + 2 + entries * 4);
        mEndSentinel = mOwnRegion.data() + mOwnRegion.size() - 1;
        InitialiseChannelStripSettings();
    }
    mFaderPositions.assign(mStrips, 0);
    mSelectStates.assign(mStrips, false);
    mShown.assign(mStrips, nullptr);
    for (UBYTE s = 0; s < mStrips; ++s)
    {
        // A display module serves four strips: with an offset of 12, strip 5 is surface strip 17,
        // so module 4, position 1. A module beyond the list gives a null display.
        const UBYTE surfaceStrip = UBYTE(mStripOffset + s);
        const size_t module = surfaceStrip / 4;
        cStripDisplay *display = module < setup.mDisplays.size() ? setup.mDisplays[module] : nullptr;
        mListeners.push_back(
            std::make_unique<cChannelListener>(this, s, surfaceStrip, display, UBYTE(surfaceStrip % 4), mLEDs));
    }
}

cBankSwitcher::~cBankSwitcher()
{
    // Controls were given these listeners by ShowStrip, so the connections are cut before the
    // listeners are destroyed.
    for (auto &listener : mListeners)
        listener->Disconnect();
    mListeners.clear();
}

// ---- Layout ----------------------------------------------------------------

void cBankSwitcher::InitialiseChannelStripSettings()
{
    // Empties the layout and lifts the freezes; the sentinels stay as they are, so emptying does
    // not mark the store as valid.
    for (int i = 0; i < mLayers * mStrips; ++i)
        mStored[i] = sStoredConfig{NO_CHANNEL_STRIP, 0, {}};
    for (UBYTE s = 0; s < mStrips; ++s)
        mFreezeLayers[s] = NOT_FROZEN;
}

// Writes the default layout for the bank without showing or publishing it; the caller does that.
// The left bank needs mChannels to see stereo pairs and without it counts the inputs as mono.
void cBankSwitcher::ResetChannelStripSettings()
{
    using namespace BankSwitcherDetail;
    InitialiseChannelStripSettings();
    const int entries = mLayers * mStrips;
    if (mBank == BANK_LEFT)
    {
        int n = 0;
        for (int i = 0; i < entries && n < INPUTS; ++i)
        {
            mStored[i] = sStoredConfig{INPUT_CHANNEL, UBYTE(n), {}};
            // A stereo pair takes one strip: with inputs 2 and 3 paired, the strips get 0, 1, 2,
            // 4, 5. Filling ends at the last entry or after 128 inputs, and later entries stay
            // empty.
            const bool stereo = mChannels != nullptr && mChannels->IsInputPairStereo(UBYTE(n));
            n += stereo ? 2 : 1;
        }
        return;
    }
    for (const sDefaultEntry &entry : MIX_BANK_DEFAULTS)
        if (entry.mEntry <= entries)
            mStored[entry.mEntry - 1] = sStoredConfig{entry.mType, entry.mNumber, {}};
}

sStripConfig cBankSwitcher::GetStoredConfig(UBYTE layer, UBYTE strip) const
{
    // Out of range gives an empty strip. The type is checked at each read because the store keeps
    // the raw number and can hold a value outside the enum.
    if (layer >= mLayers || strip >= mStrips)
        return sStripConfig{};
    const sStoredConfig &stored = mStored[layer * mStrips + strip];
    return sStripConfig{BankSwitcherDetail::CheckedType(stored.mType), stored.mNumber};
}

std::vector<sStripConfig> cBankSwitcher::GetStripConfigs() const
{
    std::vector<sStripConfig> configs;
    for (UBYTE layer = 0; layer < mLayers; ++layer)
        for (UBYTE s = 0; s < mStrips; ++s)
            configs.push_back(GetStoredConfig(layer, s));
    return configs;
}

// Chooses between spill and stored layout. A spill replaces the whole layout, including the
// entries it does not fill: with 12 strips and 15 members, layer 1 strip 2 is index 14, the last
// one, and strip 3 onwards is empty.
sStripConfig cBankSwitcher::EffectiveConfig(UBYTE layer, UBYTE strip) const
{
    if (!mSpill.empty())
    {
        const size_t index = size_t(layer) * mStrips + strip;
        return index < mSpill.size() ? mSpill[index] : sStripConfig{};
    }
    return GetStoredConfig(layer, strip);
}

cChannelStripControl *cBankSwitcher::Unused() const
{
    return mChannels != nullptr ? mChannels->GetUnusedChannel() : nullptr;
}

// Turns a configuration into the control to connect. A type or number without a channel gives the
// unused control, so null comes back when there is no channel set or it has no unused control.
cChannelStripControl *cBankSwitcher::Resolve(sStripConfig config) const
{
    if (mChannels == nullptr)
        return nullptr;
    // The second member of a stereo input pair shows on the first.
    if (config.mType == INPUT_CHANNEL && (config.mNumber & 1) != 0 &&
        mChannels->IsInputPairStereo(config.mNumber))
        return Unused();
    cChannelStripControl *control = mChannels->GetChannel(config.mType, config.mNumber);
    return control != nullptr ? control : Unused();
}

cChannelStripControl *cBankSwitcher::ControlOn(UBYTE layer, UBYTE strip) const
{
    // Null until ReloadStrips has filled the table and again after ClearChannels, so callers must
    // test the result.
    if (!mResolvedValid || layer >= mLayers || strip >= mStrips)
        return nullptr;
    return mResolved[size_t(layer) * mStrips + strip];
}

UBYTE cBankSwitcher::EffectiveLayer(UBYTE strip) const
{
    // Freezes refer to layers of the stored layout, so a spill sets them aside. The comparison
    // with mLayers also treats a stored value that is no layer as not frozen.
    if (mSpill.empty() && mFreezeLayers[strip] < mLayers)
        return mFreezeLayers[strip];
    return GetCurrentLayer();
}

// Drops the pointers to channel controls: listeners are disconnected first, then the shown and
// resolved tables are emptied. The unused control may stay selected; another selection is
// forgotten. ControlOn gives null until ReloadStrips resolves the layout again.
void cBankSwitcher::ClearChannels()
{
    for (auto &listener : mListeners)
        listener->Disconnect();
    std::fill(mShown.begin(), mShown.end(), nullptr);
    mResolved.clear();
    mResolvedValid = false;
    if (mSelected != nullptr && mSelected != Unused())
        mSelected = nullptr;
}

void cBankSwitcher::ReloadStrips()
{
    // Resolves the layers not in view too, since ActionTick scans them for peaks and a layer
    // change then only reconnects listeners.
    mResolved.assign(size_t(mLayers) * mStrips, nullptr);
    for (UBYTE layer = 0; layer < mLayers; ++layer)
        for (UBYTE s = 0; s < mStrips; ++s)
            mResolved[size_t(layer) * mStrips + s] = Resolve(EffectiveConfig(layer, s));
    mResolvedValid = true;
    if (mSelected == nullptr)
        mSelected = Unused();
    // The GEQ faders keep their strips; the layers are shown when they go.
    if (!IsGEQActive())
        UpdateSurfaceToNewLayer();
}

// ---- Showing strips --------------------------------------------------------

void cBankSwitcher::UpdateSurfaceToNewLayer()
{
    if (!mResolvedValid)
        return;
    for (UBYTE s = 0; s < mStrips; ++s)
    {
        const bool frozen = mSpill.empty() && mFreezeLayers[s] < mLayers;
        // Frozen strips are reconnected too, from the layer they are frozen on, so after a change
        // from layer 0 to 2 a strip frozen on layer 1 still shows its layer 1 entry.
        ShowStrip(ControlOn(EffectiveLayer(s), s), s);
        if (mFreezeAssign && mSpill.empty())
            PublishByte(UWORD(cChannelListener::P_MIX + s), frozen ? 1 : 0);
    }
}

// Tells whether an FX strip is to be shown blank because its flag is off. Other types have no flag
// and are never hidden. Returns and sends use separate arrays.
bool cBankSwitcher::IsHiddenByShortFlag(const cChannelStripControl *control) const
{
    if (control == nullptr)
        return false;
    const sStripConfig &config = control->GetConfig();
    int flag = -1;
    bool send = false;
    if (config.mType == FX_RETURN_CHANNEL)
        flag = config.mNumber;
    else if (config.mType == MONO_FX_SEND_CHANNEL || config.mType == STEREO_FX_SEND_CHANNEL)
    {
        send = true;
        flag = config.mNumber;
        // Send flags are numbered with the mono sends first: with 4 mono sends, stereo send 1 uses
        // flag 5. An index beyond the arrays hides the strip.
        if (config.mType == STEREO_FX_SEND_CHANNEL && mChannels != nullptr)
            flag += mChannels->GetBuiltConfiguration().mMixer.mNumberOfMonoFXSends;
    }
    if (flag < 0)
        return false;
    if (flag >= NUMBER_OF_FX)
        return true;
    return send ? !mFXSendShort[flag] : !mFXReturnShort[flag];
}

// Puts a control on a strip: the listener leaves the old control, mShown is updated, the new
// control is connected, then the select LED is worked out from mShown. A null or hidden control
// becomes the unused one; if that is missing too, the strip stays disconnected.
void cBankSwitcher::ShowStrip(cChannelStripControl *control, UBYTE strip)
{
    if (strip >= mStrips)
        return;
    cChannelListener *listener = mListeners[strip].get();
    listener->Disconnect();
    mShown[strip] = nullptr;
    if (IsHiddenByShortFlag(control))
    {
        // The selection moves to the unused control, so a channel just hidden does not stay
        // selected.
        if (control == mSelected && mOwner != nullptr)
            mOwner->SelectChannelControl(Unused());
        control = Unused();
    }
    if (control == nullptr)
        control = Unused();
    if (control == nullptr)
        return;
    mShown[strip] = control;
    control->Connect(listener);
    UpdateSelectButton(strip);
    if (mFreezeAssign && mSpill.empty())
        PublishByte(UWORD(cChannelListener::P_MIX + strip), mFreezeLayers[strip] != NOT_FROZEN ? 1 : 0);
}

// Blanks the bank but keeps the resolved table, so UpdateSurfaceToNewLayer can bring the strips
// back without resolving them again.
void cBankSwitcher::HideAllStrips()
{
    for (UBYTE s = 0; s < mStrips; ++s)
    {
        mListeners[s]->Disconnect();
        mShown[s] = nullptr;
        mListeners[s]->HideAll();
    }
}

cChannelStripControl *cBankSwitcher::GetShownControl(UBYTE strip) const
{
    return strip < mStrips ? mShown[strip] : nullptr;
}

cChannelListener *cBankSwitcher::GetListener(UBYTE strip) const
{
    return strip < mStrips ? mListeners[strip].get() : nullptr;
}

void cBankSwitcher::UpdateFXStripVisibleState(eChannelStripType type, UBYTE number)
{
    // The GEQ faders keep their strips; the layer shows the flag when they go.
    if (mResolvedValid && !IsGEQActive())
        for (UBYTE s = 0; s < mStrips; ++s)
        {
            // The resolved table is searched rather than mShown: a hidden FX strip has the unused
            // control in mShown and would not be found when its flag comes on.
            cChannelStripControl *control = ControlOn(EffectiveLayer(s), s);
            if (control == nullptr)
                continue;
            const sStripConfig &config = control->GetConfig();
            const bool send = config.mType == MONO_FX_SEND_CHANNEL || config.mType == STEREO_FX_SEND_CHANNEL;
            const bool matches = type == FX_RETURN_CHANNEL ? config.mType == FX_RETURN_CHANNEL && config.mNumber == number
                                                           : send && config.mType == type && config.mNumber == number;
            if (matches)
                ShowStrip(control, s);
        }
    InformOtherObjectsOfVisibleChannelStripSettings();
}

// ---- Select LEDs -----------------------------------------------------------

void cBankSwitcher::SetSelectButtonState(UBYTE strip, bool on)
{
    mSelectStates[strip] = on;
    PublishByte(UWORD(P_SELECT + strip), on ? 1 : 0);
}

void cBankSwitcher::UpdateSelectButton(UBYTE strip)
{
    if (IsPrePostMode())
        return;
    const cChannelStripControl *shown = mShown[strip];
    // The unused control can be both selected and shown on several strips, so the type test keeps
    // blank strips dark.
    const bool lit = shown != nullptr && shown == mSelected && shown->GetConfig().mType != NO_CHANNEL_STRIP;
    if (lit != mSelectStates[strip])
        SetSelectButtonState(strip, lit);
}

void cBankSwitcher::UpdateSelectButtons()
{
    for (UBYTE s = 0; s < mStrips; ++s)
        UpdateSelectButton(s);
}

// Takes over a new selection. With the GEQ faders active the select LEDs are not updated from it;
// the GEQ restarts for a control with a flippable GEQ and is cancelled for others.
void cBankSwitcher::OnSelectedChannel(cChannelStripControl *control)
{
    mSelected = control;
    if (IsGEQActive())
    {
        // Another mix with a GEQ starts again at its first section.
        if (HasFlippableGEQ(control))
            RestartGEQ();
        else
            CancelFaderGEQ();
        return;
    }
    UpdateSelectButtons();
}

void cBankSwitcher::PrepostButton()
{
    if (IsPrePostMode())
    {
        // Entering the mode turns the LEDs off and records that, so on leaving UpdateSelectButtons
        // sees the selected strip as changed and lights it again.
        for (UBYTE s = 0; s < mStrips; ++s)
            SetSelectButtonState(s, false);
        return;
    }
    UpdateSelectButtons();
}

// ---- Layers ----------------------------------------------------------------

UBYTE cBankSwitcher::GetCurrentLayer() const { return mSpill.empty() ? mCurrentLayer : mSpillLayer; }

void cBankSwitcher::PublishLayer() { PublishByte(P_LAYER, GetCurrentLayer()); }

// Stores the layer in the spill's or the bank's own variable. Keeping two lets the bank return to
// its former layer when the spill ends.
void cBankSwitcher::CurrentLayerChanged(UBYTE layer)
{
    (mSpill.empty() ? mCurrentLayer : mSpillLayer) = layer;
    UpdateSurfaceToNewLayer();
    PublishLayer();
}

void cBankSwitcher::SetCurrentLayer(UBYTE layer) { SetCurrentLayer(layer, !mSpill.empty()); }

// Sets either layer, whether or not it is the one in view. The owner is not told from here;
// HandleModeMessage does that itself.
void cBankSwitcher::SetCurrentLayer(UBYTE layer, bool spill)
{
    if (layer >= mLayers)
    {
        ERR_TRACE("%s: layer %d refused", GetName(), int(layer));
        return;
    }
    (spill ? mSpillLayer : mCurrentLayer) = layer;
    // The GEQ faders stay; the layer is shown when they go.
    if (IsGEQActive())
        return;
    UpdateSurfaceToNewLayer();
    PublishLayer();
}

// ---- Spills ----------------------------------------------------------------

void cBankSwitcher::UseSpillConfig(const std::vector<sStripConfig> &configs)
{
    if (configs == mSpill)
        return;
    // Read before mSpill changes, because GetCurrentLayer depends on it. From bank layer 3, a
    // first spill starts on layer 0 and publishes 0; an empty list ends it and publishes 3; one
    // spill after another keeps the spill's layer.
    const UBYTE before = GetCurrentLayer();
    if (mSpill.empty())
        mSpillLayer = 0;
    mSpill = configs;
    if (GetCurrentLayer() != before && !IsGEQActive())
        PublishLayer();
    ReloadStrips();
    PublishByte(P_SPILL_ACTIVE, mSpill.empty() ? 0 : 1);
    PublishSpill();
}

void cBankSwitcher::PublishSpill()
{
    std::vector<UBYTE> pairs;
    for (const sStripConfig &config : mSpill)
    {
        pairs.push_back(UBYTE(config.mType));
        pairs.push_back(config.mNumber);
    }
    PublishBytes(P_SPILL_SETTINGS, pairs.data(), UWORD(pairs.size()));
}

UBYTE cBankSwitcher::GetChannelStripFreezeLayer(UBYTE strip) const
{
    return strip < mStrips ? mFreezeLayers[strip] : NOT_FROZEN;
}

// ---- Publishing ------------------------------------------------------------

void cBankSwitcher::PublishBytes(UWORD parameter, const UBYTE *payload, UWORD length)
{
    // The payload is copied into a message kept for publishing; replies use mMessage, so the two
    // do not overwrite each other. ResetTalkBackAssign passes null with length 0, which the length
    // test keeps from memcpy.
    mInformMessage.SetLength(length);
    if (length > 0)
        std::memcpy(mInformMessage.GetDataBuffer(), payload, length);
    Publish(parameter, mInformMessage);
}

void cBankSwitcher::PublishByte(UWORD parameter, UBYTE value) { PublishBytes(parameter, &value, 1); }

void cBankSwitcher::PublishStripValue(UWORD parameter, const UBYTE *payload, UWORD length)
{
    PublishBytes(parameter, payload, length);
}

bool cBankSwitcher::GetFaderPosition(UBYTE strip, UWORD &position) const
{
    if (strip >= mStrips)
        return false;
    position = mFaderPositions[strip];
    return true;
}

// Returns true for a new position alone, so a caller can leave out a repeat; an unknown strip also
// returns false.
bool cBankSwitcher::StoreFaderPosition(UBYTE strip, UWORD position)
{
    if (strip >= mStrips || mFaderPositions[strip] == position)
        return false;
    mFaderPositions[strip] = position;
    return true;
}

void cBankSwitcher::UpdateCustomRotaryRange(UBYTE id, UBYTE strip, UWORD lower, UWORD upper, bool level)
{
    if (id >= sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES)
    {
        ERR_TRACE("Unknown Custom Rotary ID: %d", int(id));
        return;
    }
    // High byte first: lower 0x5800 goes out as 0x58, 0x00. Rotary 1 of strip 3 is parameter
    // P_CUSTOM_ROTARY_RANGE + STRIP_BLOCK + 3.
    const UBYTE bytes[5] = {UBYTE(lower >> 8), UBYTE(lower), UBYTE(upper >> 8), UBYTE(upper), UBYTE(level ? 1 : 0)};
    PublishBytes(UWORD(P_CUSTOM_ROTARY_RANGE + STRIP_BLOCK * id + strip), bytes, 5);
}

// Sends the stored layout, layer by layer, without spill, freezes or short flags;
// PackVisibleChannelStripSettings gives the version with freezes and flags applied.
void cBankSwitcher::PublishStripSettings()
{
    std::vector<UBYTE> pairs;
    for (const sStripConfig &config : GetStripConfigs())
    {
        pairs.push_back(UBYTE(config.mType));
        pairs.push_back(config.mNumber);
    }
    PublishBytes(P_STRIP_SETTINGS, pairs.data(), UWORD(pairs.size()));
}

std::vector<UBYTE> cBankSwitcher::PackVisibleChannelStripSettings() const
{
    std::vector<UBYTE> pairs;
    for (UBYTE layer = 0; layer < mLayers; ++layer)
        for (UBYTE s = 0; s < mStrips; ++s)
        {
            // A frozen strip repeats its frozen entry in every layer: frozen on layer 1, it
            // reports the layer 1 pair for layers 0, 1, 2 and so on. The spill plays no part here.
            const UBYTE from = mFreezeLayers[s] < mLayers ? mFreezeLayers[s] : layer;
            sStripConfig config = GetStoredConfig(from, s);
            if (mChannels != nullptr && (config.mType == FX_RETURN_CHANNEL || config.mType == MONO_FX_SEND_CHANNEL ||
                                         config.mType == STEREO_FX_SEND_CHANNEL))
            {
                cChannelStripControl *control = mChannels->GetChannel(config.mType, config.mNumber);
                // FX strips that do not exist or whose flag is off are reported as empty, as
                // ShowStrip shows them.
                if (control == nullptr || IsHiddenByShortFlag(control))
                    config = sStripConfig{};
            }
            pairs.push_back(UBYTE(config.mType));
            pairs.push_back(config.mNumber);
        }
    return pairs;
}

void cBankSwitcher::InformOtherObjectsOfVisibleChannelStripSettings()
{
    const std::vector<UBYTE> pairs = PackVisibleChannelStripSettings();
    PublishBytes(P_VISIBLE_SETTINGS, pairs.data(), UWORD(pairs.size()));
    // A spill in strip order places its members where they stand on the
    // banks, so it is rebuilt from what the banks now hold.
    if (mOwner != nullptr)
        mOwner->VisibleChannelStripSettingsUpdated(mBank);
}

void cBankSwitcher::SetLinkFlags(bool paflToSelect, bool inputPAFLToMix, bool mixPAFLToMix)
{
    mLinkPAFLToSelect = paflToSelect;
    mLinkInputPAFLToMix = inputPAFLToMix;
    mLinkMixPAFLToMix = mixPAFLToMix;
}

// ---- Start-up and links ----------------------------------------------------

void cBankSwitcher::InitialEnquiryComplete()
{
    // The left bank's default layout depends on the stereo pairs, so it is made here and not in
    // the constructor. The sentinels are written after it, so a layout cut short is not taken for
    // a valid one at the next start.
    if (*mBeginSentinel != SENTINEL_BEGINNING || *mEndSentinel != SENTINEL_END)
    {
        ResetChannelStripSettings();
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    if (mMakeLinks)
        CreateAssignments();
    ReloadStrips();
    PublishStripSettings();
}

// ---- Messages --------------------------------------------------------------

bool cBankSwitcher::IsStripParameter(UWORD method, UWORD base, UBYTE &strip) const
{
    // A parameter inside the block but past the bank's last strip gives false, with strip already
    // overwritten, so strip may be used only after true.
    if (method < base || method >= base + STRIP_BLOCK)
        return false;
    strip = UBYTE(method - base);
    return strip < mStrips;
}

// Sorts a message by its method: store commands first, then mode parameters up to
// P_SCENE_SAFE_ASSIGN, strip parameters, short flags and the read-only ones. Methods outside the
// bank's range go to cNetObject.
void cBankSwitcher::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE: SetStatus(message); return;
    case M_ALL_GET_CURRENT_STORE: GetStatus(message); return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFiltered)
            SetStatus(message);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE: UpdateCurrentStore(message); return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: tracking message without a value", GetName());
            return;
        }
        // Starts a new tracking period: the change flag is cleared whether tracking goes on or
        // off. With tracking on, UpdateCurrentStore then answers with a failure until a layout
        // message is taken.
        mTracking = message.GetDataBufferUBYTE(0) != 0;
        mChangedSinceTracking = false;
        return;
    default: break;
    }
    if (method < P_SELECT_COPY || method >= P_SELECT_COPY + NUMBER_OF_PARAMETERS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (method <= P_SCENE_SAFE_ASSIGN)
    {
        HandleModeMessage(message);
        return;
    }
    if (HandleStripMessage(message))
        return;
    // Return and send flags are tested as one run, which relies on the send block following the
    // return block directly; the comparison inside then tells them apart.
    if (method >= P_FX_RETURN_SHORT && method < P_FX_SEND_SHORT + NUMBER_OF_FX)
    {
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: short flag 0x%04X without a value", GetName(), int(method));
            return;
        }
        const bool flag = message.GetDataBufferUBYTE(0) != 0;
        if (method < P_FX_SEND_SHORT)
        {
            const UBYTE number = UBYTE(method - P_FX_RETURN_SHORT);
            mFXReturnShort[number] = flag;
            UpdateFXStripVisibleState(FX_RETURN_CHANNEL, number);
        }
        else
        {
            const UBYTE index = UBYTE(method - P_FX_SEND_SHORT);
            mFXSendShort[index] = flag;
            const UBYTE mono = mChannels != nullptr ? mChannels->GetBuiltConfiguration().mMixer.mNumberOfMonoFXSends : 0;
            // Undoes the numbering of IsHiddenByShortFlag: with 4 mono sends, flag 3 is mono send
            // 3 and flag 5 is stereo send 1.
            if (index < mono)
                UpdateFXStripVisibleState(MONO_FX_SEND_CHANNEL, index);
            else
                UpdateFXStripVisibleState(STEREO_FX_SEND_CHANNEL, UBYTE(index - mono));
        }
        return;
    }
    switch (method)
    {
    case P_VISIBLE_SETTINGS: ERR_TRACE("Channel Strip Settings with Freeze is read only"); return;
    case P_SPILL_ACTIVE:
    case P_SPILL_SETTINGS: ERR_TRACE("This should not be set externally"); return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

void cBankSwitcher::HandleModeMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (method == P_IGNORED || method == P_SELECT_COPY || method == P_MIX_COPY || method == P_GEQ_ACTIVE)
        return;
    if (method == P_LAYER_BUTTON)
    {
        InformOtherObjects(message);
        return;
    }
    // Handled before the one-byte length test, because it checks the length of a full layout
    // itself.
    if (method == P_STRIP_SETTINGS)
    {
        SetChannelStripSettings(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: parameter 0x%04X without a value", GetName(), int(method));
        return;
    }
    const bool on = message.GetDataBufferUBYTE(0) != 0;
    switch (method)
    {
    case P_LAYER:
    {
        const UBYTE layer = message.GetDataBufferUBYTE(0);
        InformOtherObjects(message);
        if (layer >= mLayers)
        {
            ERR_TRACE("%s: layer %d refused", GetName(), int(layer));
            return;
        }
        if (layer == GetCurrentLayer())
            return;
        if (IsGEQActive())
        {
            // Shown when the GEQ faders go.
            SetCurrentLayer(layer);
            return;
        }
        CurrentLayerChanged(layer);
        if (mOwner != nullptr)
            mOwner->BankLayerChanged(mBank);
        return;
    }
    case P_LEFT_ASSIGN: mLeftAssign = on; return;
    case P_MIDDLE_ASSIGN: mMiddleAssign = on; return;
    case P_LEFT_PRE_POST:
    case P_MIDDLE_PRE_POST:
        (method == P_LEFT_PRE_POST ? mLeftPrePost : mMiddlePrePost) = on;
        // The select LEDs of the GEQ faders show their bands at 0 dB.
        if (!IsGEQActive())
            PrepostButton();
        return;
    case P_TALK_ASSIGN:
        // Talkback assign gives way to the other two assign modes, for off as well as on; the GEQ
        // faders block only switching it on.
        if (mFreezeAssign || mSceneSafeAssign || (on && IsGEQActive()))
            return;
        TalkbackAssign(on);
        return;
    case P_COPY: mCopyHeld = on; return;
    case P_PASTE: mPasteHeld = on; return;
    case P_RESET: mResetHeld = on; return;
    case P_FREEZE_ASSIGN:
        // A repeat or a refused change leaves the mode as it was. The flag is set before
        // FreezeAssignChanged, which reads it to tell entering from leaving.
        if (on == mFreezeAssign || !AssignModeChangeAllowed(on, true))
            return;
        mFreezeAssign = on;
        if (mOwner != nullptr)
            mOwner->InhibitDCAMixFlash(on);
        FreezeAssignChanged();
        return;
    case P_SCENE_SAFE_ASSIGN:
        if (on == mSceneSafeAssign || !AssignModeChangeAllowed(on, false))
            return;
        mSceneSafeAssign = on;
        if (mOwner != nullptr)
            mOwner->InhibitDCAMixFlash(on);
        SceneSafeAssignChanged();
        return;
    default: return;
    }
}

// Returns true once a message belongs to a strip or GEQ parameter, even when it is too short or
// has no effect, so that the caller looks no further. The GEQ tests come before the ordinary fader
// and select branches, which would otherwise take the same parameters.
bool cBankSwitcher::HandleStripMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    UBYTE s = 0;
    auto needs = [&](UWORD length) {
        if (message.GetLength() >= length)
            return true;
        ERR_TRACE("%s: strip parameter 0x%04X of %d bytes refused", GetName(), int(method), int(message.GetLength()));
        return false;
    };
    cChannelListener *listener = nullptr;
    if (method >= P_GEQ_BAND && method < P_GEQ_BAND + NUMBER_OF_GEQ_BANDS)
    {
        if (needs(2))
            StageBoxGEQFader(UBYTE(method - P_GEQ_BAND), message.GetDataBufferUWORD(0));
        return true;
    }
    if (method == P_RTA_METERS)
    {
        if (IsGEQActive())
            SetRTAMeters(message);
        return true;
    }
    if (method == P_RTA_FOLLOW || method == P_RTA_FOLLOW + 1)
    {
        if (needs(1))
            mRTAFollow[method - P_RTA_FOLLOW] = message.GetDataBufferUBYTE(0) != 0;
        return true;
    }
    // While the GEQ has the faders, faders and select keys go to the GEQ handlers, except on
    // exempt strips, which fall through to the ordinary branches.
    if (IsGEQActive() && (IsStripParameter(method, cChannelListener::P_FADER, s) ||
                          IsStripParameter(method, P_SELECT, s)) && !IsGEQExemptStrip(s))
    {
        // Just faders and selects get here, so one comparison separates them; it relies on the
        // fader block lying below P_SELECT.
        if (method >= P_SELECT)
        {
            if (needs(1) && SelectAllowed(s, message.GetDataBufferUBYTE(0)))
                GEQSurfaceSelect(s);
        }
        else if (needs(2))
            GEQSurfaceFader(s, message.GetDataBufferUWORD(0));
        return true;
    }
    if (IsStripParameter(method, cChannelListener::P_FADER, s))
    {
        if (needs(2))
            SurfaceFader(s, message.GetDataBufferUWORD(0));
        return true;
    }
    if (IsStripParameter(method, cChannelListener::P_MUTE, s))
    {
        if (needs(1))
            mListeners[s]->SurfaceMute(message.GetDataBufferUBYTE(0) != 0);
        return true;
    }
    if (IsStripParameter(method, cChannelListener::P_GAIN_ROTARY, s))
    {
        if (needs(2))
            mListeners[s]->SurfaceGainRotary(message.GetDataBufferUWORD(0));
        return true;
    }
    if (IsStripParameter(method, cChannelListener::P_PAN_ROTARY, s))
    {
        if (needs(2))
        {
            mListeners[s]->SurfacePanRotary(message.GetDataBufferUWORD(0));
            InformOtherObjects(message);
        }
        return true;
    }
    for (UBYTE id = 0; id < sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES; ++id)
        if (IsStripParameter(method, UWORD(cChannelListener::P_CUSTOM_ROTARY + STRIP_BLOCK * id), s))
        {
            if (needs(2))
                mListeners[s]->SurfaceCustomRotaryValue(id, message.GetDataBufferUWORD(0));
            return true;
        }
    if (IsStripParameter(method, cChannelListener::P_SOR_ROTARY, s))
    {
        if (needs(2))
            mListeners[s]->SurfaceSORRotary(message.GetDataBufferUWORD(0));
        return true;
    }
    if (IsStripParameter(method, cChannelListener::P_PAFL, s))
    {
        if (needs(1))
            SurfacePAFL(s, message.GetDataBufferUBYTE(0) != 0);
        return true;
    }
    if (IsStripParameter(method, P_SELECT, s))
    {
        if (needs(1))
            SurfaceSelect(s, message.GetDataBufferUBYTE(0));
        return true;
    }
    if (IsStripParameter(method, cChannelListener::P_MIX, s))
    {
        if (needs(1))
            SurfaceMix(s, message.GetDataBufferUBYTE(0));
        return true;
    }
    if (IsStripParameter(method, P_PRE_POST_BUTTON, s) || IsStripParameter(method, P_MIX_ASSIGN_BUTTON, s))
    {
        // These are toggles on press: the release, value 0, is consumed without effect, or one
        // push would toggle twice.
        if (!needs(1) || message.GetDataBufferUBYTE(0) == 0)
            return true;
        if (mOwner != nullptr && !mOwner->HasPermission(BankSwitcherDetail::PERMISSION_CHANNEL_ROUTING))
        {
            mOwner->PermissionBlocked();
            return true;
        }
        listener = mListeners[s].get();
        if (method < P_MIX_ASSIGN_BUTTON)
            listener->TogglePre();
        else
            listener->ToggleOn();
        return true;
    }
    if (IsStripParameter(method, cChannelListener::P_SAFE, s))
    {
        if (needs(1))
            mListeners[s]->SurfaceSceneSafe(message.GetDataBufferUBYTE(0) != 0);
        return true;
    }
    if (IsStripParameter(method, P_FREEZE_STRIP, s))
    {
        // Ignored during a spill, because SetFreezeStrip would store a spill layer as a layer of
        // the bank.
        if (needs(1) && mSpill.empty())
            SetFreezeStrip(s, message.GetDataBufferUBYTE(0) != 0);
        return true;
    }
    return false;
}

// ---- Strip inputs ----------------------------------------------------------

void cBankSwitcher::SurfaceFader(UBYTE strip, UWORD position)
{
    using namespace BankSwitcherDetail;
    // The old position is read before it is overwritten; with Reset held it gives the direction of
    // movement.
    const UWORD previous = mFaderPositions[strip];
    const UWORD last = FADER_LOOKUP.GetLastIndex();
    // A peer may send any word: the law has positions 0 to its last only.
    position = std::min(position, last);
    mFaderPositions[strip] = position;
    cChannelListener *listener = mListeners[strip].get();
    cChannelStripControl *control = listener->GetConnectedControl();
    if (control == nullptr)
        return;
    if (control->IsMCAActive())
    {
        // Reset puts the MCA fader on 127 and sends exactly 0x8000. The formula below would give
        // 29696 + 127 * 24.094118, cut to 32755, a little under 32768. The new position is
        // published only if the fader is not there already.
        if (mResetHeld)
        {
            if (position != MCA_SNAP)
            {
                mFaderPositions[strip] = MCA_SNAP;
                const UBYTE bytes[2] = {0, MCA_SNAP};
                PublishBytes(UWORD(cChannelListener::P_FADER + strip), bytes, 2);
            }
            control->SurfaceFader(0x8000, listener);
            control->SurfaceFaderRaw(MCA_SNAP, listener);
            return;
        }
        control->SurfaceFader(UWORD(29696.0F + float(position) * 24.094118F), listener);
        control->SurfaceFaderRaw(position, listener);
        return;
    }
    if (mResetHeld)
    {
        // Upward movement jumps to 196, the rest to 0: from 100, 101 gives 196 and 99 gives 0. As
        // the snap is stored, pushing on from 196 to 197 stays at 196.
        const UWORD snap = position > previous ? SNAP_UP : 0;
        mFaderPositions[strip] = snap;
        if (position != snap)
        {
            const UBYTE bytes[2] = {UBYTE(snap >> 8), UBYTE(snap)};
            PublishBytes(UWORD(cChannelListener::P_FADER + strip), bytes, 2);
        }
        position = snap;
    }
    control->SurfaceFader(FADER_LOOKUP.GetValue(UBYTE(position)), listener);
    control->SurfaceFaderRaw(position, listener);
}

void cBankSwitcher::SurfacePAFL(UBYTE strip, bool pressed)
{
    using namespace BankSwitcherDetail;
    cChannelListener *listener = mListeners[strip].get();
    listener->SurfacePAFL(pressed);
    cChannelStripControl *control = mShown[strip];
    if (control == nullptr || mOwner == nullptr)
        return;
    const eChannelStripType type = control->GetConfig().mType;
    const UBYTE number = control->GetConfig().mNumber;
    // The GEQ faders belong to the selected mix: a PAFL key does not move the selection off it.
    if (mLinkPAFLToSelect && !IsGEQActive() && type != MIDI_STRIP_CHANNEL &&
        mOwner->HasPermission(PERMISSION_CHANNEL_SELECT))
    {
        // A press selects the strip; a release clears the selection only if this strip still holds
        // it, so a selection made meanwhile survives.
        if (pressed && type != NO_CHANNEL_STRIP)
            mOwner->SelectChannelControl(control);
        else if (control == mOwner->GetSelectedControl())
            mOwner->SelectChannelControl(Unused());
    }
    const bool input = type == INPUT_CHANNEL || type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL ||
                       type == FX_RETURN_CHANNEL;
    // Relies on the enum order: types from MONO_AUX_CHANNEL to MAIN_CHANNEL count as mixes, and
    // the matrices are named apart.
    const bool mix = (type >= MONO_AUX_CHANNEL && type <= MAIN_CHANNEL) || type == MONO_MATRIX_CHANNEL ||
                     type == STEREO_MATRIX_CHANNEL;
    if (((input && mLinkInputPAFLToMix) || (mix && mLinkMixPAFLToMix)) &&
        mOwner->HasPermission(PERMISSION_MIX_SELECT))
    {
        // A release goes back to the default mix only while this control's mix state is on, so
        // another mix chosen meanwhile is kept.
        if (pressed)
            mOwner->SelectMixChannel(type, number, control->GetRackChannel(), mBank, GetCurrentLayer(), strip);
        else if (control->GetMixState())
            mOwner->SelectDefaultMixChannel();
    }
}

void cBankSwitcher::SendStripKey(UWORD parameter, cChannelStripControl *control)
{
    const UBYTE bytes[2] = {UBYTE(control->GetConfig().mType), control->GetConfig().mNumber};
    PublishBytes(parameter, bytes, 2);
}

// On refusal the opposite of the received value is published, so a key that sent 1 gets 0 and its
// LED falls back.
bool cBankSwitcher::SelectAllowed(UBYTE strip, UBYTE value)
{
    using namespace BankSwitcherDetail;
    if (mOwner == nullptr || mOwner->HasPermission(PERMISSION_CHANNEL_SELECT))
        return true;
    mOwner->PermissionBlocked();
    PublishByte(UWORD(P_SELECT + strip), value != 0 ? 0 : 1);
    return false;
}

void cBankSwitcher::SurfaceSelect(UBYTE strip, UBYTE value)
{
    using namespace BankSwitcherDetail;
    if (!SelectAllowed(strip, value))
        return;
    const bool pressed = value != 0;
    mSelectStates[strip] = pressed;
    cChannelStripControl *control = mShown[strip];
    if (CopyPasteResetHeld())
    {
        // The strip that keeps the mix beside the GEQ faders copies nothing.
        if (control != nullptr && control->GetConfig().mType != NO_CHANNEL_STRIP && !IsGEQActive())
            SendStripKey(P_SELECT_COPY, control);
        // With Copy, Paste or Reset held the key names a strip and selects nothing; the LED is set
        // back to the true selection.
        SetSelectButtonState(strip, control != nullptr && control == mSelected &&
                                        control->GetConfig().mType != NO_CHANNEL_STRIP);
        return;
    }
    if (control != nullptr && control->GetConfig().mType != NO_CHANNEL_STRIP)
    {
        // Outside pre/post mode the owner gets the selection, a release choosing the unused
        // control, and this branch publishes no LED. In the mode a press toggles pre instead, and
        // the LED is then turned off below.
        if (!IsPrePostMode() || !pressed)
        {
            if (mOwner != nullptr)
            {
                if (!pressed)
                    mOwner->SelectChannelControl(Unused());
                else
                {
                    mOwner->SelectChannelControl(control);
                    mOwner->StripSelected(strip, mBank, GetCurrentLayer());
                }
            }
            return;
        }
        mListeners[strip]->TogglePre();
    }
    SetSelectButtonState(strip, false);
}

void cBankSwitcher::SurfaceMix(UBYTE strip, UBYTE value)
{
    using namespace BankSwitcherDetail;
    const bool pressed = value != 0;
    const UWORD parameter = UWORD(cChannelListener::P_MIX + strip);
    if (mOwner != nullptr && !mOwner->HasPermission(PERMISSION_MIX_SELECT))
    {
        mOwner->PermissionBlocked();
        PublishByte(parameter, pressed ? 0 : 1);
        return;
    }
    cChannelListener *listener = mListeners[strip].get();
    cChannelStripControl *control = mShown[strip];
    const bool shown = control != nullptr && control->GetConfig().mType != NO_CHANNEL_STRIP;
    // A blank strip has nothing to select, so its LED goes off; freeze assign lets it pass,
    // because a freeze belongs to the strip and not to its channel.
    if (!mFreezeAssign && !shown)
    {
        PublishByte(parameter, 0);
        return;
    }
    if (IsMixAssignMode())
    {
        // The key toggles the strip's mix assignment, and the opposite value is published so the
        // MIX LED does not keep the press.
        listener->ToggleOn();
        PublishByte(parameter, pressed ? 0 : 1);
        return;
    }
    if (control != nullptr && CopyPasteResetHeld())
    {
        if (!IsGEQActive())
            SendStripKey(P_MIX_COPY, control);
        PublishByte(parameter, pressed ? 0 : 1);
        return;
    }
    // Modes are tried in a fixed order: talkback, freeze, scene safe, then MIDI strips and mix
    // selection. The last two may use control without a null test, since a blank strip gets past
    // the check above in freeze assign alone, which is handled before them.
    if (mTalkbackAssign)
        listener->SurfaceTalkback(pressed);
    else if (mFreezeAssign)
    {
        if (mSpill.empty())
            SetFreezeStrip(strip, pressed);
    }
    else if (mSceneSafeAssign)
        listener->SurfaceSceneSafe(pressed);
    else if (control->GetConfig().mType == MIDI_STRIP_CHANNEL)
        listener->SurfaceMix(pressed);
    else if (mOwner != nullptr)
    {
        if (pressed)
            mOwner->SelectMixChannel(control->GetConfig().mType, control->GetConfig().mNumber,
                                     control->GetRackChannel(), mBank, GetCurrentLayer(), strip);
        else
            mOwner->SelectDefaultMixChannel();
    }
}

// ---- Freeze, scene-safe and talkback assign --------------------------------

bool cBankSwitcher::AssignModeChangeAllowed(bool on, bool isFreeze) const
{
    // Leaving a mode is always allowed. Entering needs the GEQ faders off, no other assign mode,
    // and Copy and Paste released; Reset is not tested, since holding it while entering freeze
    // assign clears the freezes.
    if (!on)
        return true;
    if (IsGEQActive())
        return false;
    const bool otherMode = isFreeze ? mSceneSafeAssign : mFreezeAssign;
    return !mTalkbackAssign && !otherMode && !mCopyHeld && !mPasteHeld;
}

// Callers must rule out a spill first, as the layer in view is stored as the frozen one. Freezing
// leaves the strip connected as it stands; unfreezing reconnects it, since the bank may have moved
// to another layer meanwhile.
void cBankSwitcher::SetFreezeStrip(UBYTE strip, bool on)
{
    if (on)
        mFreezeLayers[strip] = GetCurrentLayer();
    else
    {
        mFreezeLayers[strip] = NOT_FROZEN;
        ShowStrip(ControlOn(GetCurrentLayer(), strip), strip);
    }
    PublishByte(UWORD(cChannelListener::P_MIX + strip), on ? 1 : 0);
    InformOtherObjectsOfVisibleChannelStripSettings();
}

// Lifts one freeze like SetFreezeStrip, but without publishing the visible layout; that is left to
// the caller.
void cBankSwitcher::UnfreezeStrip(UBYTE strip)
{
    mFreezeLayers[strip] = NOT_FROZEN;
    ShowStrip(ControlOn(GetCurrentLayer(), strip), strip);
}

void cBankSwitcher::ResetFreezeAssign()
{
    for (UBYTE s = 0; s < mStrips; ++s)
    {
        mFreezeLayers[s] = NOT_FROZEN;
        ShowStrip(ControlOn(GetCurrentLayer(), s), s);
        if (mFreezeAssign)
            PublishByte(UWORD(cChannelListener::P_MIX + s), 0);
    }
    InformOtherObjectsOfVisibleChannelStripSettings();
}

void cBankSwitcher::ResetFreezeInLayers()
{
    for (UBYTE s = 0; s < mStrips; ++s)
        mFreezeLayers[s] = NOT_FROZEN;
    ReloadStrips();
}

void cBankSwitcher::FreezeAssignChanged()
{
    if (mFreezeAssign)
    {
        // Entering with Reset held clears the freezes first, so the states published below are
        // then 0. During a spill the freezes are kept, though 0 is published for them.
        if (mResetHeld && mSpill.empty())
            ResetFreezeAssign();
        // The left bank alone tells the owner, which keeps the report single when several banks
        // enter the mode. The second argument is 0 with Reset held and 1 without.
        if (mBank == BANK_LEFT && mOwner != nullptr)
            mOwner->AssignModeChanged(true, mResetHeld ? 0 : 1);
        for (UBYTE s = 0; s < mStrips; ++s)
            PublishByte(UWORD(cChannelListener::P_MIX + s),
                        mSpill.empty() && mFreezeLayers[s] != NOT_FROZEN ? 1 : 0);
        return;
    }
    if (mBank == BANK_LEFT)
    {
        if (mOwner != nullptr)
            mOwner->AssignModeChanged(false, 0);
        if (mChannels != nullptr)
            mChannels->FreezeAssignOff();
    }
}

void cBankSwitcher::SceneSafeAssignChanged()
{
    if (mBank != BANK_LEFT || mOwner == nullptr)
        return;
    mOwner->SetSceneSafeAssign(mSceneSafeAssign);
    mOwner->AssignModeChanged(mSceneSafeAssign, 2);
}

void cBankSwitcher::TalkbackAssign(bool on)
{
    // Each bank keeps the flag for its own MIX keys; the rest is done by the left bank alone, so
    // the reset and the call to the owner are not repeated per bank.
    mTalkbackAssign = on;
    if (mBank != BANK_LEFT)
        return;
    if (on && mResetHeld)
        ResetTalkBackAssign();
    if (mOwner != nullptr)
        mOwner->SetTalkbackAssign(on);
}

void cBankSwitcher::ResetTalkBackAssign()
{
    if (mBank != BANK_LEFT)
        return;
    PublishBytes(P_TALKBACK_RESET, nullptr, 0);
}

// ---- Status and configuration messages -------------------------------------

void cBankSwitcher::GetStatus(const cJTNetMessage &request)
{
    // Reply format: version, strip count, then type and number for each entry, so entry i starts
    // at byte 2 + 2 * i. With 2 layers of 12 strips that is 50 bytes. Spill and freezes are not
    // part of it.
    const std::vector<sStripConfig> configs = GetStripConfigs();
    mMessage.SetLength(UWORD(2 + 2 * configs.size()));
    mMessage.SetDataBufferUBYTE(VERSION, 0);
    mMessage.SetDataBufferUBYTE(mStrips, 1);
    for (size_t i = 0; i < configs.size(); ++i)
    {
        mMessage.SetDataBufferUBYTE(UBYTE(configs[i].mType), int(2 + 2 * i));
        mMessage.SetDataBufferUBYTE(configs[i].mNumber, int(3 + 2 * i));
    }
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

void cBankSwitcher::SetStatus(const cJTNetMessage &message)
{
    using namespace BankSwitcherDetail;
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Length is wrong %d %d", int(message.GetLength()), 2);
        return;
    }
    if (message.GetDataBufferUBYTE(0) != VERSION)
    {
        ERR_TRACE("Bank switcher versions mismatch");
        return;
    }
    const UBYTE storedStrips = message.GetDataBufferUBYTE(1);
    // Only as many entries are required as the bank can use: with 2 layers and 8 stored strips
    // against 12 here, 2 + 2 * 2 * 8 = 34 bytes. A shorter message is refused as a whole, before
    // anything is written.
    const UBYTE read = std::min(storedStrips, mStrips);
    const int needed = 2 + 2 * mLayers * read;
    if (message.GetLength() < needed)
    {
        ERR_TRACE("Length is wrong %d %d", int(message.GetLength()), needed);
        return;
    }
    // An entry naming a strip there cannot be keeps what the bank had; the
    // others stand alone and are taken.
    CountRefusedEntries(message, 2, mLayers * read);
    auto pairAt = [&](int index) {
        const int offset = 2 + 2 * index;
        // Returns the present entry for one that is refused, so the comparison below sees no
        // change there.
        if (!IsShownEntry(message, offset))
            return mStored[index];
        return sStoredConfig{CheckedType(message.GetDataBufferUBYTE(offset)), message.GetDataBufferUBYTE(offset + 1),
                             {}};
    };
    bool changed = false;
    if (storedStrips < mStrips)
    {
        // The stored pairs fill the first entries in order; the rest clear.
        const int count = mLayers * storedStrips;
        // Taken by running index, not by layer: with 8 stored strips, 12 here and 2 layers,
        // entries 0 to 15 are filled and 16 to 23 cleared, so stored layer 1 strip 0, index 8,
        // lands on layer 0 strip 8.
        for (int i = 0; i < mLayers * mStrips; ++i)
            mStored[i] = i < count ? pairAt(i) : sStoredConfig{NO_CHANNEL_STRIP, 0, {}};
        changed = true;
    }
    else
    {
        for (int i = 0; i < mLayers * mStrips; ++i)
        {
            const sStoredConfig entry = pairAt(i);
            if (entry.mType != mStored[i].mType || entry.mNumber != mStored[i].mNumber)
            {
                mStored[i] = entry;
                changed = true;
            }
        }
    }
    if (changed)
    {
        ReloadStrips();
        PublishStripSettings();
        InformOtherObjectsOfVisibleChannelStripSettings();
    }
    for (UBYTE s = 0; s < mStrips; ++s)
        PublishByte(UWORD(P_FREEZE_STRIP + s), 0);
    mChangedSinceTracking = true;
}

void cBankSwitcher::UpdateCurrentStore(const cJTNetMessage &request)
{
    // With tracking on and no layout message taken since, the requester gets an empty failure
    // reply instead of the layout.
    if (mTracking && !mChangedSinceTracking)
    {
        mMessage.SetLength(0);
        mMessage.mSource = GetHandle();
        SendReply(request.mConnectionId, request.mSource, M_REPLY_FAIL);
        return;
    }
    GetStatus(request);
}

// Tests the pair at byte offset at, type then number; the caller must have checked the message
// length. The type goes through CheckedType first, so 9 is tested as the main channel.
bool cBankSwitcher::IsShownEntry(const cJTNetMessage &message, int at)
{
    // Shown and named at every boot after, by the surface and by every
    // screen that follows it.
    const sChannelStripKey key{BankSwitcherDetail::CheckedType(message.GetDataBufferUBYTE(at)),
                               message.GetDataBufferUBYTE(at + 1)};
    return cChannelManager::IsShownChannelKey(key);
}

int cBankSwitcher::CountRefusedEntries(const cJTNetMessage &message, int offset, int pairs) const
{
    int refused = 0;
    for (int i = 0; i < pairs; ++i)
    {
        const int at = offset + 2 * i;
        if (IsShownEntry(message, at))
            continue;
        // One trace per message, naming the first refused entry; the count still covers the rest.
        if (refused++ == 0)
            ERR_TRACE("%s: strip layout refused at entry %d: no strip of type %d, number %d; that entry is kept",
                      GetName(), i, int(message.GetDataBufferUBYTE(at)), int(message.GetDataBufferUBYTE(at + 1)));
    }
    return refused;
}

void cBankSwitcher::SetChannelStripSettings(const cJTNetMessage &message)
{
    // Unlike SetStatus, the pairs start at byte 0 without version or strip count, and a full
    // layout is required: 2 layers of 12 strips need 48 bytes.
    const int needed = 2 * mLayers * mStrips;
    if (message.GetLength() < needed)
    {
        ERR_TRACE("Length is wrong %d %d", int(message.GetLength()), needed);
        return;
    }
    const int refused = CountRefusedEntries(message, 0, mLayers * mStrips);
    for (int i = 0; i < mLayers * mStrips; ++i)
        if (IsShownEntry(message, 2 * i))
            mStored[i] = sStoredConfig{BankSwitcherDetail::CheckedType(message.GetDataBufferUBYTE(2 * i)),
                                       message.GetDataBufferUBYTE(2 * i + 1),
                                       {}};
    mChangedSinceTracking = true;
    ReloadStrips();
    // The peer hears the layout taken, with the entries it kept.
    if (refused > 0)
        PublishStripSettings();
    else
        InformOtherObjects(message);
    InformOtherObjectsOfVisibleChannelStripSettings();
}

// ---- Sync and tick ---------------------------------------------------------

void cBankSwitcher::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // Replies to the handle that asked, under the method it named, so a new link gets the present
    // value without waiting for the next change.
    auto answerBytes = [&](const UBYTE *bytes, UWORD length) {
        mMessage.SetLength(length);
        if (length > 0)
            std::memcpy(mMessage.GetDataBuffer(), bytes, length);
        mMessage.mSource = GetHandle();
        SendReply(connectionId, handle, destinationMethod);
    };
    auto answerByte = [&](UBYTE value) { answerBytes(&value, 1); };
    UBYTE s = 0;
    if (sourceMethod == P_LAYER)
        return answerByte(GetCurrentLayer());
    if (sourceMethod == P_GEQ_ACTIVE)
        return answerByte(IsGEQActive() ? 1 : 0);
    if (sourceMethod == P_STRIP_SETTINGS)
    {
        std::vector<UBYTE> pairs;
        for (const sStripConfig &config : GetStripConfigs())
        {
            pairs.push_back(UBYTE(config.mType));
            pairs.push_back(config.mNumber);
        }
        return answerBytes(pairs.data(), UWORD(pairs.size()));
    }
    if (sourceMethod == P_VISIBLE_SETTINGS)
    {
        const std::vector<UBYTE> pairs = PackVisibleChannelStripSettings();
        return answerBytes(pairs.data(), UWORD(pairs.size()));
    }
    if (sourceMethod == P_SPILL_ACTIVE)
        return answerByte(mSpill.empty() ? 0 : 1);
    if (IsStripParameter(sourceMethod, cChannelListener::P_FADER, s))
    {
        const UBYTE bytes[2] = {UBYTE(mFaderPositions[s] >> 8), UBYTE(mFaderPositions[s])};
        return answerBytes(bytes, 2);
    }
    cChannelListener *listener = nullptr;
    const cChannelStripControl *control = nullptr;
    // Matches a strip block and fills s, listener and control for the answer. control is null on a
    // strip that shows nothing, so the answers below test it; the listener exists for each strip
    // of the bank.
    auto stripOf = [&](UWORD base) {
        if (!IsStripParameter(sourceMethod, base, s))
            return false;
        listener = mListeners[s].get();
        control = mShown[s];
        return true;
    };
    if (stripOf(cChannelListener::P_MUTE))
        return answerByte(control != nullptr && control->GetMute() ? 1 : 0);
    if (stripOf(cChannelListener::P_PAFL))
        return answerByte(control != nullptr ? control->GetPAFL() : 0);
    if (stripOf(P_SELECT))
        return answerByte(mSelectStates[s] ? 1 : 0);
    if (stripOf(cChannelListener::P_MIX))
        return answerByte(control != nullptr && control->GetMixState() ? 1 : 0);
    if (stripOf(cChannelListener::P_GAIN_ROTARY))
    {
        const UWORD value = listener->GetGainRotaryValue();
        const UBYTE bytes[2] = {UBYTE(value >> 8), UBYTE(value)};
        return answerBytes(bytes, 2);
    }
    if (stripOf(cChannelListener::P_PAN_ROTARY))
    {
        const UWORD value = listener->GetPanRotaryValue();
        const UBYTE bytes[2] = {UBYTE(value >> 8), UBYTE(value)};
        return answerBytes(bytes, 2);
    }
    for (UBYTE id = 0; id < sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        if (stripOf(UWORD(cChannelListener::P_CUSTOM_ROTARY + STRIP_BLOCK * id)))
        {
            const UWORD value = listener->GetCustomRotaryValue(id);
            const UBYTE bytes[2] = {UBYTE(value >> 8), UBYTE(value)};
            return answerBytes(bytes, 2);
        }
        if (stripOf(UWORD(P_CUSTOM_ROTARY_RANGE + STRIP_BLOCK * id)))
        {
            const UWORD lower = listener->GetCustomRotaryRangeLower(id);
            const UWORD upper = listener->GetCustomRotaryRangeUpper(id);
            const UBYTE bytes[5] = {UBYTE(lower >> 8), UBYTE(lower), UBYTE(upper >> 8), UBYTE(upper),
                                    UBYTE(listener->GetCustomRotaryRangeLevelType(id) ? 1 : 0)};
            return answerBytes(bytes, 5);
        }
    }
    if (stripOf(cChannelListener::P_SOR_ROTARY))
    {
        const UWORD value = listener->GetSORRotaryValue();
        const UBYTE bytes[2] = {UBYTE(value >> 8), UBYTE(value)};
        return answerBytes(bytes, 2);
    }
    if (stripOf(P_SOR_RANGE))
    {
        using namespace BankSwitcherDetail;
        const UBYTE bytes[5] = {UBYTE(SOR_LOWER >> 8), UBYTE(SOR_LOWER), UBYTE(SOR_UPPER >> 8), UBYTE(SOR_UPPER), 1};
        return answerBytes(bytes, 5);
    }
    if (stripOf(cChannelListener::P_PRE_ICON))
        return answerByte(listener->GetPreIconShowing() ? 1 : 0);
    if (stripOf(cChannelListener::P_PRE_POST_MODE))
        return answerByte(listener->GetPrePostMode());
    if (stripOf(cChannelListener::P_ON_ICON))
        return answerByte(listener->GetMixAssignIconShowing() ? 1 : 0);
    if (stripOf(cChannelListener::P_MIX_ASSIGN_MODE))
        return answerByte(listener->GetMixAssignMode());
    if (stripOf(cChannelListener::P_IN_DCA_GROUP))
        return answerByte(listener->GetInDCAGroup() ? 1 : 0);
    if (stripOf(cChannelListener::P_SAFE))
        return answerByte(listener->GetSafe() ? 1 : 0);
    if (stripOf(P_FREEZE_STRIP))
        return answerByte(mFreezeLayers[s] != NOT_FROZEN ? 1 : 0);
    if (stripOf(cChannelListener::P_TEXT) || stripOf(cChannelListener::P_TOP_TEXT))
    {
        // The length counts the closing zero: a text of 4 characters goes out as 5 bytes. The
        // comparison relies on the text block lying below the top text block.
        const std::string &text =
            sourceMethod < cChannelListener::P_TOP_TEXT ? listener->GetDisplayText() : listener->GetTop1Text();
        return answerBytes(reinterpret_cast<const UBYTE *>(text.c_str()), UWORD(text.size() + 1));
    }
    if (stripOf(cChannelListener::P_COLOUR))
        return answerByte(listener->GetColour());
    if (stripOf(cChannelListener::P_ROTARY_COLOUR))
        return answerByte(listener->GetRotaryColour());
    if (stripOf(cChannelListener::P_PEAKING))
        return answerByte(listener->GetPeaking() ? 1 : 0);
    if (stripOf(cChannelListener::P_LOWER_DISPLAY))
        return answerByte(listener->GetLowerDisplayType());
    if (sourceMethod >= cChannelListener::P_ROTARY_TYPE && sourceMethod < P_SPILL_ACTIVE)
    {
        // Only twelve strips have a slot before the spill parameters.
        if (mStrips > 12)
            ERR_TRACE("Assumption violated");
        const cChannelStripControl *current =
            ControlOn(GetCurrentLayer(), UBYTE(sourceMethod - cChannelListener::P_ROTARY_TYPE));
        return answerByte(current != nullptr ? current->GetRotaryType() : 0);
    }
    if (sourceMethod == P_SPILL_SETTINGS)
    {
        std::vector<UBYTE> pairs;
        for (const sStripConfig &config : mSpill)
        {
            pairs.push_back(UBYTE(config.mType));
            pairs.push_back(config.mNumber);
        }
        return answerBytes(pairs.data(), UWORD(pairs.size()));
    }
    // The rotaries and LEDs linked once the strips show their channels
    // learn the ranges and the DCA mute in force.
    if (stripOf(cChannelListener::P_GAIN_ROTARY_RANGE) || stripOf(cChannelListener::P_PAN_ROTARY_RANGE))
    {
        const bool gain = sourceMethod < cChannelListener::P_PAN_ROTARY;
        const UWORD lower = gain ? listener->GetGainRotaryRangeLower() : listener->GetPanRotaryRangeLower();
        const UWORD upper = gain ? listener->GetGainRotaryRangeUpper() : listener->GetPanRotaryRangeUpper();
        const UBYTE bytes[5] = {UBYTE(lower >> 8), UBYTE(lower), UBYTE(upper >> 8), UBYTE(upper), 0};
        return answerBytes(bytes, 5);
    }
    if (stripOf(cChannelListener::P_MUTED_BY_DCA))
        return answerByte(control != nullptr && control->IsMutedByDCA() ? 1 : 0);
    ERR_TRACE("Method undefined at this level - SourceMethod = 0x%X", unsigned(sourceMethod));
}

void cBankSwitcher::ActionTick()
{
    // Scans each layer, in view or not, until its first peaking strip. Strips hidden by a short
    // flag are passed over, and with no resolved table no peak state is published.
    for (UBYTE layer = 0; layer < mLayers && mResolvedValid; ++layer)
    {
        bool peaking = false;
        for (UBYTE s = 0; s < mStrips && !peaking; ++s)
        {
            const cChannelStripControl *control = ControlOn(layer, s);
            peaking = control != nullptr && !IsHiddenByShortFlag(control) && control->IsPeaking();
        }
        // Told every tick: the link to the peak LEDs has no sync, so an LED
        // object that restarts learns the state at the next tick.
        PublishByte(UWORD(P_LAYER_PEAK + layer), peaking ? 1 : 0);
    }
    for (auto &listener : mListeners)
        listener->ActionTick();
}
