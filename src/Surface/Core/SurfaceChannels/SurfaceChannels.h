// Every channel strip of the surface: one per input with its own strip
// (the first of a stereo pair), per FX send, group, aux, main and matrix of
// the mixer configuration, per FX return and DCA, the wedge and IEM
// monitors, 32 MIDI strips and one unused strip for fader positions
// without a channel. The bank switchers and the channel selector find
// strips here by type and number; configuration changes rebuild the
// per-configuration strips, and surface-wide events reach every strip.
//
// Dispatch thread, or under the dispatch lock.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels/StripServices.h"

#include <array>
#include <functional>
#include <vector>

// The rack's configuration the strips follow.
struct sSurfaceChannelsConfiguration
{
    std::array<bool, 64> mStereoInputPairs{}; // pair p: inputs 2p and 2p + 1
    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
};

class cStripDCAChannel;
class cStripInputChannel;

class cSurfaceChannels
{
public:
    using tConfigurationSource = std::function<sSurfaceChannelsConfiguration()>;
    static constexpr int NUMBER_OF_MIDI_STRIPS = 32;
    // Where the MIDI strips' recall flags start in the surface recall filter.
    static constexpr int MIDI_RECALL_FILTER_BYTE = 34;

    // Creates the unused strip and the 32 MIDI strips.
    cSurfaceChannels(tConfigurationSource configuration, UBYTE paflNumber);
    ~cSurfaceChannels();
    cSurfaceChannels(const cSurfaceChannels &) = delete;
    cSurfaceChannels &operator=(const cSurfaceChannels &) = delete;

    // The rack answered: the strips of its configuration are created.
    void InitialEnquiryComplete();
    void NewInputConfiguration();
    // During a show recall the strips are only deleted; the next input
    // configuration creates them.
    void NewMixerConfiguration(bool showRecall);
    void ShowRecalling() { mShowRecalling = true; }

    // The strip, or null: an unknown type is traced; a number out of range
    // or a strip the configuration lacks gives null.
    cChannelStripControl *GetChannel(eChannelStripType type, UBYTE number) const;
    cChannelStripControl *GetFXSendChannelForFXReturn(UBYTE fx) const;
    // Inputs, FX returns, DCAs, the mixes, the wedge and the IEM.
    std::vector<cChannelStripControl *> GetAllChannelStrips() const { return mAllStrips; }
    const std::vector<cChannelStripControl *> &GetMixStrips() const { return mMixStrips; }
    // The configuration the strips were last built from.
    const sSurfaceChannelsConfiguration &GetBuiltConfiguration() const { return mBuilt; }
    // Whether input `input` belongs to a stereo pair (as last built).
    bool IsInputPairStereo(UBYTE input) const { return input < 128 && mBuilt.mStereoInputPairs[size_t(input / 2)]; }
    // The one strip every empty position shows.
    cChannelStripControl *GetUnusedChannel() const { return mUnused.get(); }
    // The bank switcher manager's settings every strip reads; null: defaults.
    void SetSurfaceSettings(const sStripSurfaceSettings *settings);

    void SelectMixChannel(eChannelStripType type, UBYTE first, UBYTE second);
    void PAFLNumberChanged(UBYTE paflNumber);
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    // MIDI strip k takes byte 34 + 2k; a short filter leaves the rest clear.
    void SetRecallFilters(const std::vector<UBYTE> &filter);
    void SetAllMCAToZero();
    // The strip of DCA `dca` (0 to 23), or null before the rack answered.
    cStripDCAChannel *GetDCAStrip(UBYTE dca) const;
    // The selected mix was renamed: the DCA strips' MCA texts follow.
    void CurrentMixNameChanged();
    // Every strip hears the event; the MIDI strips (and the unused strip)
    // hear those that concern them too.
    void RotaryFunctionChange();
    void NoSendsOnFadersChanged();
    void ChannelColoursChanged();
    void ViewChanged();
    void SceneSafeAssignChanged();
    void TalkbackAssignChanged();
    void FreezeAssignOff();
    // Custom rotary `id` changed its mode: every strip hears it.
    void NewRotaryMode(UBYTE id);
    // The rack's output patches changed: the aux, wedge and IEM strips
    // hear it; the input patch: the input strips.
    void NewOutputPatch();
    void NewIPChannelPatch();
    // Mix `mix`'s external source changed: its strip links (or, with
    // `remove`, unlinks) the source's preamp or its digital attenuator.
    void LinkExternalInput(UBYTE mix, UBYTE remove);
    // The channel colour of a strip by type and number, which the strips'
    // send rotaries are lit in; empty: 0.
    void SetChannelColourQuery(std::function<UBYTE(eChannelStripType, UBYTE)> query)
    {
        mColourQuery = std::move(query);
    }
    // Whether mix m follows the main pan (the bank switcher manager's
    // follow-pan state); the strips' send pans stay while it does. Empty:
    // no mix follows.
    void SetFollowPanQuery(std::function<bool(UBYTE)> query) { mFollowPan = std::move(query); }
    // What the strips reach beyond themselves; strips made from now on link
    // with this rack prefix. Set before the strips are created.
    sStripServices &GetServices() { return mServices; }
    // The surface's mirror of the rack's patch bay (null: none): every
    // input strip takes its source's socket text and preamp links afresh.
    void SetPatchBay(const cChannelMapperDiscovery *patchBay, const cChannelMapperDiscoverySockets *sockets);
    // The input strip of input channel `input`, or null.
    cStripInputChannel *GetInputStrip(UBYTE input) const;
    // The patch-bay mirror's calls on the input strips.
    void CreatePreAmpAssignments(UBYTE input, UBYTE remove, int connection);
    void LinkInputPreAmp(UBYTE input, UBYTE remove, int connection);
    void LinkSurfacePreAmps(int connection, UBYTE remove);
    void VirtualSoundCheckActiveChanged(UBYTE input);
    // A remote I/O location's boxes (0-6, as the status managers number
    // them) or an option-card socket's type is about to change (`remove`
    // non-zero) or has changed: the input strips and mix external inputs
    // fed from there drop or re-make their preamp links. Port 0-2 are the
    // rack's I/O ports, 3 and 4 the surface's.
    void CreateStrondAssignments(int location, UBYTE remove);
    void CreatePortBAssignments(UBYTE port, UBYTE socket, UBYTE remove);
    static bool IsAudioSourcedFromPortB(UBYTE port, UBYTE socket, const sAudioSource &source);
    // The surface's calls around those changes: drop (255 for a location, 1
    // for a socket), then make (0).
    void StrondDeviceStatusChanging(int location) { CreateStrondAssignments(location, 255); }
    void StrondDeviceStatusChanged(int location) { CreateStrondAssignments(location, 0); }
    void PortBInputSocketTypeChanging(UBYTE port, UBYTE socket) { CreatePortBAssignments(port, socket, 1); }
    void PortBInputSocketTypeChanged(UBYTE port, UBYTE socket) { CreatePortBAssignments(port, socket, 0); }

private:
    // Re-links the inputs and mix external inputs whose source `fed` accepts.
    template <typename tFed> void RelinkFedFrom(tFed fed, UBYTE remove);

    enum eSlotGroup : int
    {
        SLOT_INPUTS,
        SLOT_FX_RETURNS,
        SLOT_MONO_FX_SENDS,
        SLOT_STEREO_FX_SENDS,
        SLOT_DCAS,
        SLOT_MONO_GROUPS,
        SLOT_STEREO_GROUPS,
        SLOT_MONO_AUXES,
        SLOT_STEREO_AUXES,
        SLOT_MAINS,
        SLOT_MONO_MATRICES,
        SLOT_STEREO_MATRICES,
        SLOT_GROUP_COUNT
    };
    static const int SLOT_COUNTS[SLOT_GROUP_COUNT];
    static int SlotBase(eSlotGroup group);
    static int TotalSlots();

    void CreateChannels();
    void DestroyChannels();
    void RePopulateAllChannelStripsVector();
    void CreateMIDIStrips();
    cChannelStripControl *Make(eSlotGroup group, int index, const char *name, UWORD parameters, sStripConfig config);
    void MakeMixStrip(eSlotGroup group, int index, const char *format, const char *kind, int number,
                      eChannelStripType type);
    cChannelStripControl *Slot(eSlotGroup group, int index) const;
    void Broadcast(cChannelStripControl::eEvent event, bool midi, bool unused);
    static void Deliver(cChannelStripControl *strip, cChannelStripControl::eEvent event);
    // What every strip reads: the mixer configuration and the settings.
    void Prepare(cChannelStripControl *strip) const;

    tConfigurationSource mConfiguration;
    sStripServices mServices;
    // The configuration the strips were last built from.
    sSurfaceChannelsConfiguration mBuilt;
    std::function<bool(UBYTE)> mFollowPan;
    std::function<UBYTE(eChannelStripType, UBYTE)> mColourQuery;
    std::function<void(const sStripConfig &)> mNameChanged;
    const sStripSurfaceSettings *mSettings = nullptr;
    std::vector<tNetObjectPtr<cChannelStripControl>> mSlots;
    tNetObjectPtr<cChannelStripControl> mWedge;
    tNetObjectPtr<cChannelStripControl> mIEM;
    tNetObjectPtr<cChannelStripControl> mUnused;
    std::vector<tNetObjectPtr<cChannelStripControl>> mMIDIStrips;
    std::vector<cChannelStripControl *> mAllStrips;
    std::vector<cChannelStripControl *> mMixStrips;
    eChannelStripType mSelectedMixType = NO_CHANNEL_STRIP;
    UBYTE mSelectedMix[2] = {};
    UBYTE mPAFLNumber;
    bool mShowRecalling = false;
    bool mCreated = false;
};
