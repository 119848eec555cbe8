// The surface strip of an aux ("Surface Strip, Mix Channel Mono Aux %02d",
// "... Stereo Aux %02d") or, with its FX-send flag, of an FX send
// ("Surface Strip, FX Send Mono Channel %02d", "... Stereo Channel %02d").
// It keeps the sends flowing into the mix from every input, FX return and
// group: while one of those is the selected mix, the strip's fader,
// sends-on-rotary, pan rotary and on and pre keys work on that channel's
// send into this mix; while the mix itself is selected, its on and pre keys
// switch every send into it at once. An FX send takes its level, mute,
// DCAs, name, colour and meters from the FX send objects and has no matrix
// sends, compressor or graphic EQ.
//
// Dispatch thread; create and delete under the dispatch lock.
#pragma once

#include "Surface/Core/SurfaceChannels/MixStrip.h"

class cStripAuxChannel : public cMixStrip
{
public:
    static constexpr UWORD PARAMETERS = 1534;
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_FX_RETURN_ENTRIES = 32;
    static constexpr int NUMBER_OF_GROUP_MIXES = 64;
    static constexpr UWORD INITIAL_SEND_LEVEL = 0x8001;
    static const sStripSendParameters INPUT_PARAMETERS;
    static const sStripSendParameters FX_RETURN_PARAMETERS;
    static const sStripSendParameters GROUP_PARAMETERS;

    // An FX send when `config` is of an FX send type. Queues every link.
    cStripAuxChannel(const char *name, sStripConfig config, const sMixerConfigurationSettings *mixer,
                     const sStripServices *services);
    ~cStripAuxChannel() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void RotaryFunctionChange() override;
    void NoSendsOnFadersChanged() override;
    void ChannelColoursChanged() override;
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;
    void SurfacePanRotary(UWORD value, cChannelListener *from) override;
    void SurfaceSORRotary(UWORD value, cChannelListener *from) override;
    void SurfaceFader(UWORD level, cChannelListener *from) override;
    void ToggleOn(cChannelListener *from) override;
    void TogglePre() override;
    void UpdateFaderGainString() override;
    bool GetPanValue(UWORD &pan) const override;
    bool IsBalance() const override;

    // Every send into this mix switched on (off), or made pre-fader (post).
    void SetGlobalAssign(bool on);
    void SetGlobalPre(bool pre);
    bool GetGlobalAssignState() const { return mGlobalAssignState; }
    bool GetGlobalPreState() const { return mGlobalPreState; }
    // The FX send's FX number; an aux traces and gives 0.
    UBYTE GetFXChannelNumber() const;

    bool GetInputAuxAssign(UBYTE i) const { return Input(i).mAssign; }
    UWORD GetInputAuxGain(UBYTE i) const { return Input(i).mGain; }
    UWORD GetInputAuxPan(UBYTE i) const { return Input(i).mPan; }
    bool GetInputAuxPre(UBYTE i) const { return Input(i).mPre; }
    bool GetFXReturnAuxAssign(UBYTE r) const { return FXReturn(r).mAssign; }
    UWORD GetFXReturnAuxGain(UBYTE r) const { return FXReturn(r).mGain; }
    UWORD GetFXReturnAuxPan(UBYTE r) const { return FXReturn(r).mPan; }
    bool GetFXReturnAuxPre(UBYTE r) const { return FXReturn(r).mPre; }
    bool GetGroupAuxAssign(UBYTE g) const { return Group(g).mAssign; }
    UWORD GetGroupAuxGain(UBYTE g) const { return Group(g).mGain; }
    UWORD GetGroupAuxPan(UBYTE g) const { return Group(g).mPan; }
    bool GetGroupAuxPre(UBYTE g) const { return Group(g).mPre; }

    void SetInputAuxAssign(bool on, UBYTE i);
    void SetInputAuxGain(UWORD gain, UBYTE i);
    void SetInputAuxPan(UWORD pan, UBYTE i);
    void SetInputAuxPre(bool pre, UBYTE i);
    void SetFXReturnAuxAssign(bool on, UBYTE r);
    void SetFXReturnAuxGain(UWORD gain, UBYTE r);
    void SetFXReturnAuxPan(UWORD pan, UBYTE r);
    void SetFXReturnAuxPre(bool pre, UBYTE r);
    void SetGroupAuxAssign(bool on, UBYTE g);
    void SetGroupAuxGain(UWORD gain, UBYTE g);
    void SetGroupAuxPan(UWORD pan, UBYTE g);
    void SetGroupAuxPre(bool pre, UBYTE g);

protected:
    void ShowSendsOnRotary(cChannelListener *listener) override;
    void FollowSelection() override;
    void ShowTypeIndication(cChannelListener *listener, bool) override { ShowAuxIndication(listener); }

private:
    struct sBank
    {
        sStripSend *mSends;
        int mSize;
        const sStripSendParameters *mParameters;
    };
    sBank BankOf(eChannelStripType type);
    // The send of the selected input, group or FX return, or null.
    sStripSend *SelectedSend();
    const sStripSend *SelectedSend() const { return const_cast<cStripAuxChannel *>(this)->SelectedSend(); }
    const sStripSendParameters *SelectedParameters() const;
    const sStripSend &Input(UBYTE i) const { return mInput[i % NUMBER_OF_INPUTS]; }
    const sStripSend &FXReturn(UBYTE r) const { return mFXReturn[r % NUMBER_OF_FX_RETURN_ENTRIES]; }
    const sStripSend &Group(UBYTE g) const { return mGroup[g % NUMBER_OF_GROUP_MIXES]; }
    // The send, or null (traced) when the index is out of its bank.
    sStripSend *Send(sStripSend *bank, int size, UBYTE index);
    void CreateAssignments();
    void CreateFXSendAssignments();
    bool IsSelf() const;
    void ShowAuxIndication(cChannelListener *listener);
    void StageBoxNewSend(eChannelStripType type, int kind, UBYTE index, const cJTNetMessage &message);

    bool mFXSend;
    UBYTE mFXNumber = 0;
    sStripSend mInput[NUMBER_OF_INPUTS];
    sStripSend mGroup[NUMBER_OF_GROUP_MIXES];
    sStripSend mFXReturn[NUMBER_OF_FX_RETURN_ENTRIES];
    bool mGlobalAssignState = false;
    bool mGlobalPreState = true;
};
