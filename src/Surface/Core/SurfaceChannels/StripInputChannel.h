// The surface strip of one input channel of the rack ("Surface Strip,
// Input Channel %02d", on the left channel of a stereo pair): its links to
// the rack's input mixer, input-to-matrix proxy, processing intermediates,
// automatic mic mixer, direct output, scene safe and name/colour managers
// and to the surface's metering repeater; the preamp or digital trim of
// its source with the source's socket text; the processing values behind
// the custom rotaries; and what the strip rotaries show by the surface's
// rotary function and selected mix.
//
// Dispatch thread; create and delete under the dispatch lock.
#pragma once

#include "QVTCommon/AudioSource.h"
#include "Surface/Core/SurfaceChannels/StripSendChannel.h"

class cStripInputChannel : public cStripSendChannel
{
public:
    static constexpr UWORD PARAMETERS = 646;
    static const sStripSendParameters MATRIX_PARAMETERS;

    // Parameters of the input strip beyond the shared sends.
    static constexpr UWORD P_PAD = 0x1031;
    static constexpr UWORD P_COMP_THRESHOLD = 0x1035;
    static constexpr UWORD P_DIRECT_OUT = 0x117B;
    static constexpr UWORD P_TRIMS_ON_SURFACE = 0x117C;
    static constexpr UWORD P_HPF_FREQUENCY = 0x117D;
    static constexpr UWORD P_LPF_FREQUENCY = 0x117E;
    static constexpr UWORD P_GATE_THRESHOLD = 0x117F;
    static constexpr UWORD P_GATE_DEPTH = 0x1180;
    static constexpr UWORD P_METER_SOURCE = 0x1181;
    static constexpr UWORD P_AMM_PRIORITY = 0x1182;
    static constexpr UWORD P_AMM_MODE = 0x1183;
    static constexpr UWORD P_AMM_ACTIVE_INPUT = 0x1184;
    static constexpr UWORD P_AMM_METER_SOURCE = 0x1285;

    // `stereo`: the channel is the left of a stereo pair. Queues every link.
    cStripInputChannel(const char *name, sStripConfig config, bool stereo, const sMixerConfigurationSettings *mixer,
                       const sStripServices *services);
    ~cStripInputChannel() override;

    void EntrypointMessage(cJTNetMessage &message) override;

    // The links of the strip; the constructor queues them with remove clear.
    void CreateAssignments(UBYTE remove);
    void CreateChannelMeterAssignments(UBYTE remove);
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;

    // The source's preamp (or the channel's digital attenuator) and its
    // socket's scene safe, linked or unlinked for the far end `connection`.
    void CreatePreAmpAssignments(UBYTE remove, int connection);
    void LinkInputPreAmp(int connection, UBYTE remove);
    void LinkSurfacePreAmps(int connection, UBYTE remove);
    // The socket text of the input's source.
    void SetSocketIDString();
    void NewIPChannelPatch() override;
    void VirtualSoundCheckActiveChanged();
    void SurfaceGainRotary(UWORD value, cChannelListener *from) override;

    // Rotaries and mix selection.
    void Connect(cChannelListener *listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index) override;
    void NewRotaryMode(UBYTE id) override;
    void SurfaceCustomRotaryValue(UBYTE id, UWORD value, cChannelListener *from) override;

    // Cached processing values the custom rotaries control; each setter
    // stores and informs.
    void SetDirectOut(UWORD level) { StoreWord(mDirectOut, level, P_DIRECT_OUT); }
    void SetCompressorThreshold(UWORD value) { StoreWord(mCompThreshold, value, P_COMP_THRESHOLD); }
    void SetGateThreshold(UWORD value) { StoreWord(mGateThreshold, value, P_GATE_THRESHOLD); }
    void SetGateDepth(UWORD value) { StoreWord(mGateDepth, value, P_GATE_DEPTH); }
    void SetHPFFrequency(UWORD value) { StoreWord(mHPFFrequency, value, P_HPF_FREQUENCY); }
    void SetLPFFrequency(UWORD value) { StoreWord(mLPFFrequency, value, P_LPF_FREQUENCY); }
    void SetAMMPriorityGain(UWORD value) { StoreWord(mAMMPriority, value, P_AMM_PRIORITY); }

    UWORD GetDirectOut() const { return mDirectOut; }
    UWORD GetCompressorThreshold() const { return mCompThreshold; }
    UWORD GetGateThreshold() const { return mGateThreshold; }
    UWORD GetGateDepth() const { return mGateDepth; }
    UWORD GetHPFFrequency() const { return mHPFFrequency; }
    UWORD GetLPFFrequency() const { return mLPFFrequency; }
    UWORD GetAMMPriority() const { return mAMMPriority; }
    bool GetAMMMode() const { return mAMMMode; }
    bool IsAMMActiveInput() const { return mAMMActiveInput; }
    UWORD GetMeterSource() const { return mMeterSource; }
    UWORD GetAMMMeterSource() const { return mAMMMeterSource; }
    bool GetTrimsOnSurface() const { return mTrimsOnSurface; }
    bool GetVirtualSoundCheck() const { return mVirtualSoundCheck; }
    bool GetPad() const { return mPad; }
    bool HasNoSource() const { return mNoSource; }

protected:
    void ShowFunctionDisplay() override;

private:
    UBYTE Channel() const { return GetRackChannel(); }
    // The input's source in the patch bay mirror; none known: no source.
    sAudioSource ActiveSource() const;
    int Connection() const;
    bool VirtualInputActive() const;
    // Rack object `format` numbered with `number` (rack prefix first).
    std::string RackObject(const char *format, int number) const;

    void NewMeterSource(const cJTNetMessage &message, bool amm);
    void StageBoxNewAMMActiveInput(bool active);
    void TrimOnSurface(bool on);
    void NewPreAmpTrimLevel(UWORD level);
    // The rack values behind custom rotaries of `mode`.
    void StageBoxNewProcessingValue(UBYTE mode, UWORD value);


    // The rotary display by the rotary function on one listener or (null)
    // all; `connecting` picks the AMM lower display of a connection.
    void ShowRotaryDisplay(cChannelListener *listener, bool connecting);
    // The gain function's display; a rack trim update also checks the
    // preamp permission.
    void ShowGainRotary(cChannelListener *listener, bool fromRack);
    void ShowPanRotary(cChannelListener *listener);
    // Custom rotary `id`'s mode on the strip rotaries; false when it shows nothing.
    bool ShowCustomRotary(UBYTE id, cChannelListener *listener, bool connecting);
    // Whether the mode's showing condition holds.
    bool CustomModeShows(UBYTE mode) const;
    // The range, value and lower display of a mode the input serves.
    struct sModeView
    {
        UWORD mLower;
        UWORD mUpper;
        bool mLevel;
        UWORD mValue;
        UBYTE mRotaryType;
        UBYTE mLowerType;
        UBYTE mSegments;
    };
    bool ModeView(UBYTE id, UBYTE mode, sModeView &view) const;
    void PerformInputCustomRotary(UBYTE id, cChannelListener *from, UWORD value);

    bool mPad = false;
    bool mTrimsOnSurface = false;
    bool mVirtualSoundCheck = false;
    bool mNoSource = false;
    UWORD mCompThreshold = 0x5200;
    UWORD mGateThreshold = 0x3800;
    UWORD mGateDepth = 0x8000;
    UWORD mHPFFrequency = 0x29CB;
    UWORD mLPFFrequency = 0x29CB;
    UWORD mAMMPriority = 0x7100;
    bool mAMMMode = false;
    bool mAMMActiveInput = false;
    UWORD mMeterSource = 0x1209;
    UWORD mAMMMeterSource = 0x1009;
    UWORD mDirectOut = 0;
};
