// The base of the surface strips of the mixer's mix buses: groups, auxes,
// FX sends, mains and matrices ("Surface Strip, Mix Channel %s %02d" and
// the FX send strips). It links the mix's master level, mute, DCA, wedge
// and in-ear switches, PAFL, meters, scene safe, talkback assign,
// compressor and graphic EQ on the rack to its own parameters; keeps the
// mix's sends into every matrix, which a selected matrix puts on the
// faders; drives the mix's external input (an analogue preamp, or else the
// mix's digital attenuator) from the gain rotary; and shows on which output
// socket the mix leaves. The subclasses add the sends flowing into their
// own mix and their own reaction to the selected mix.
//
// Dispatch thread; create and delete under the dispatch lock.
#pragma once

#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels/StripSendChannel.h"

class cMixStrip : public cChannelStripControl
{
public:
    static constexpr int NUMBER_OF_MIXES = 64;
    static constexpr UWORD P_PAD = 0x1031;
    static constexpr UWORD P_COMP_THRESHOLD = 0x1035;
    static constexpr UWORD P_TALKBACK_ASSIGN = 0x113B;
    static constexpr UWORD P_OUTPUT_BALANCE = 0x113C;
    static constexpr UWORD P_METER_SOURCE = 0x113D;
    static constexpr UWORD INITIAL_METER_BASE = 0x15C9;
    static constexpr UWORD INITIAL_COMP_THRESHOLD = 0x5200;
    static const sStripSendParameters MIX_MATRIX_PARAMETERS;

    // Takes the mix number and stereo flag of `config` in `mixer` and
    // builds the socket text; the subclass makes the links.
    cMixStrip(const char *name, UWORD parameters, sStripConfig config, const sMixerConfigurationSettings *mixer,
              const sStripServices *services);
    ~cMixStrip() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void Connect(cChannelListener *listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(UBYTE id) override;
    void NoSendsOnFadersChanged() override;
    void NewOutputPatch() override;
    void ChannelColoursChanged() override;
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;
    void SurfaceGainRotary(UWORD value, cChannelListener *from) override;
    void SurfaceCustomRotaryValue(UBYTE id, UWORD value, cChannelListener *from) override;
    void SurfaceSORRotary(UWORD value, cChannelListener *from) override;
    void SurfaceFader(UWORD level, cChannelListener *from) override;
    void SurfaceTalkback(bool on, cChannelListener *from) override;
    void UpdateFaderGainString() override;

    // The mix number (0 to 63) in the rack's mixer configuration.
    UBYTE GetMixNumber() const { return GetRackChannel(); }
    bool IsFXSendStrip() const;
    bool IsMatrixStrip() const;

    // The sends into the matrices, by the matrix's mix number. The switch
    // setters inform only on a change, level and pan every time.
    void SetMatrixAssign(bool on, UBYTE mix);
    void SetMatrixPre(bool pre, UBYTE mix);
    void SetMatrixGain(UWORD gain, UBYTE mix);
    virtual bool SetMatrixPan(UWORD pan, UBYTE mix);
    bool GetMatrixAssign(UBYTE mix) const { return GetMatrixSend(mix).mAssign; }
    UWORD GetMatrixGain(UBYTE mix) const { return GetMatrixSend(mix).mGain; }
    UWORD GetMatrixPan(UBYTE mix) const { return GetMatrixSend(mix).mPan; }
    bool GetMatrixPre(UBYTE mix) const { return GetMatrixSend(mix).mPre; }
    const sStripSend &GetMatrixSend(UBYTE mix) const { return mMatrix[mix % NUMBER_OF_MIXES]; }

    void SetCompressorThreshold(UWORD value);
    void SetOutputBalance(UWORD value);
    UWORD GetCompressorThreshold() const { return mCompThreshold; }
    UWORD GetOutputBalance() const { return mOutputBalance; }
    UWORD GetMeterBase() const { return mMeterBase; }
    bool HasNoSource() const { return mNoSource; }
    bool GetPad() const { return mPad; }

    // The pan the pan rotary shows; false when none applies.
    virtual bool GetPanValue(UWORD &pan) const;
    // Whether the pan rotary is a balance (a stereo strip's).
    virtual bool IsBalance() const { return IsStereo(); }

    // External input and socket text.
    void SetSocketIDString();
    void CreatePreAmpAssignments(UBYTE remove, int linkMode);
    // Mix `mix`'s source changed: the external input of this mix is linked
    // (or unlinked) afresh.
    void LinkExternalInput(UBYTE mix, UBYTE remove);

    // Whether a strip type sends into matrices (inputs, groups, auxes, the
    // mains, FX returns) and into auxes (inputs, groups, FX returns).
    static bool ChannelHasMatrixSend(eChannelStripType type);
    static bool ChannelHasAuxSend(eChannelStripType type);
    static bool IsMatrixType(eChannelStripType type)
    {
        return type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL;
    }
    static bool IsAuxType(eChannelStripType type) { return type >= MONO_AUX_CHANNEL && type <= STEREO_FX_SEND_CHANNEL; }
    static bool IsGroupType(eChannelStripType type)
    {
        return type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL;
    }

protected:
    // The links every mix but an FX send makes; the meter links; the sends
    // into the matrices (groups, auxes and mains).
    void CreateAssignments();
    void CreateChannelMeterAssignments(UBYTE remove);
    void CreateMatrixAssignments();
    // A link from rack object `name` (prefix added) to this strip.
    void LinkFromRack(const std::string &name, UWORD sourceParameter, UWORD parameter, bool bothWays,
                      bool sync = true);

    UBYTE SelectedRack() const { return GetSelectedMixIndex(); }
    bool MatrixSelected() const { return IsMatrixType(GetSelectedMixType()) && SelectedRack() < NUMBER_OF_MIXES; }
    bool IsMatrixPan() const { return GetSelectedMixType() == STEREO_MATRIX_CHANNEL; }
    // Groups, auxes and mains show their send into a selected matrix.
    bool ShowsMatrixSends() const;
    bool SendsMayTakeFaders() const;
    static bool IsKnownSelection(eChannelStripType type) { return type != 9 && type <= STEREO_IEM_CHANNEL; }

    void ToggleMatrixOn();
    void ToggleMatrixPre();
    // The mix number of custom rotary `id`'s matrix key in send-level mode,
    // on a strip that sends into matrices; false when there is none.
    bool CustomMatrixTarget(UBYTE id, UBYTE &mix) const;
    bool HasThresholdRotary() const;
    // Custom rotary `id` moved: matrix sends and the compressor threshold.
    void PerformMixCustomRotary(UBYTE id, cChannelListener *from, UWORD value);
    // Send-level custom rotaries keyed to mix `mix` take `value`.
    void UpdateSendLevelRotaries(UBYTE mix, UWORD value);
    // Stores a send into the selected matrix from the surface.
    void StoreSelectedMatrixSend(UWORD value);

    // The strip rotaries by the rotary function, on one listener or all.
    void ShowGainDisplay(cChannelListener *listener);
    void ShowPanDisplay(cChannelListener *listener);
    // Custom rotary `id` on the strip rotaries; false when it shows nothing.
    virtual bool ShowCustomRotary(UBYTE id, cChannelListener *listener);
    virtual void ShowSendsOnRotary(cChannelListener *listener);
    void ShowRotaryDisplay(cChannelListener *listener);
    // The range and value of custom rotary `id` as the mix serves it.
    virtual void ShowCustomRotaryRange(UBYTE id, cChannelListener *listener);
    void SendRotaryColourAndName(cChannelListener *listener);

    // What the strips show of the selected mix.
    struct sMixIndication
    {
        eChannelStripType mIcon = MAIN_CHANNEL;
        bool mOn = false;
        bool mPre = false;
        bool mMainLevel = true;
        UWORD mSendLevel = 0;
        UBYTE mAssignMode = 2;
        UBYTE mPrePostMode = 2;
        bool mShowSOR = false;
    };
    void ShowIndication(cChannelListener *listener, const sMixIndication &indication);
    // The selected matrix, DCA, wedge or in-ear as every mix shows it;
    // false for any other selected type.
    bool ShowCommonIndication(cChannelListener *listener);
    UWORD &MatrixPanSlot(UBYTE mix) { return mMatrix[mix % NUMBER_OF_MIXES].mPan; }
    // After a new selected mix: what the strip type's rotaries show of it
    // (by default the pan display of the pan function), then its own
    // indication of the selected mix, on one listener or (null) all.
    virtual void FollowSelection();
    virtual void ShowTypeIndication(cChannelListener *, bool) {}
    // A rack value of the selected send (kind 0 on, 1 pre, 2 level, 3 pan):
    // the on or pre icon, the level on the fader (while sends take it) and
    // the sends-on-rotary, or the pan rotary.
    void ShowSelectedSendValue(int kind, const sStripSend &send);
    // Fader on the mix level.
    void FaderToOwnLevel();
    void ShowFaderValue(UWORD value);

private:
    UBYTE MixNumberOf(const sStripConfig &config) const;
    sStripSend *MatrixSend(UBYTE mix);
    void NewMeterSource(const cJTNetMessage &message);
    void NewPreAmpTrimLevel(UWORD level);
    void StageBoxNewMatrixFlag(UBYTE mix, bool pre, bool value);
    void StageBoxNewMatrixGain(UBYTE mix, UWORD value);
    void StageBoxNewMatrixPan(UBYTE mix, UWORD value);
    void StageBoxNewCompressorThreshold(UWORD value);
    void StageBoxNewOutputBalance(UWORD value);
    void StageBoxTalkbackAssign(bool on);
    bool HandleMixMessage(cJTNetMessage &message);

    sStripSend mMatrix[NUMBER_OF_MIXES];
    UWORD mOutputBalance = 0;
    UWORD mCompThreshold = INITIAL_COMP_THRESHOLD;
    UWORD mMeterBase = INITIAL_METER_BASE;
    bool mPad = false;
    bool mNoSource = false;
};
