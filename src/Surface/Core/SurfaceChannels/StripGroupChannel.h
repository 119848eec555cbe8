// The surface strip of a group ("Surface Strip, Mix Channel Mono Group
// %02d", "... Stereo Group %02d"): the group's routing to the mains (main
// and main-mono assign, main pan, the surround controls), the assignment of
// every input and FX return to the group, and the group's own sends into
// every aux and FX send. With an aux or FX send selected, the strip shows
// and sets its send into it; with an input or FX return selected, its on
// key routes that channel to the group; with the group itself selected,
// its on key assigns or removes every input and FX return at once.
//
// Dispatch thread; create and delete under the dispatch lock.
#pragma once

#include "Surface/Core/SurfaceChannels/MixStrip.h"

class cStripGroupChannel : public cMixStrip
{
public:
    static constexpr UWORD PARAMETERS = 1054;
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_FX_RETURN_ENTRIES = 32;
    static constexpr UWORD P_INPUT_ASSIGN = 0x127E;
    static constexpr UWORD P_FX_RETURN_ASSIGN = 0x12FE;
    static const sStripSendParameters AUX_SEND_PARAMETERS;

    // Queues every link.
    cStripGroupChannel(const char *name, sStripConfig config, const sMixerConfigurationSettings *mixer,
                       const sStripServices *services);
    ~cStripGroupChannel() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void RotaryFunctionChange() override;
    // Front/rear pan and divergence take their range and value whatever the
    // main mix mode and LCR mode; those only decide what the display shows.
    void NewRotaryMode(UBYTE id) override;
    void NoSendsOnFadersChanged() override;
    void SurfacePanRotary(UWORD value, cChannelListener *from) override;
    void SurfaceCustomRotaryValue(UBYTE id, UWORD value, cChannelListener *from) override;
    void SurfaceSORRotary(UWORD value, cChannelListener *from) override;
    void SurfaceFader(UWORD level, cChannelListener *from) override;
    void ToggleOn(cChannelListener *from) override;
    void TogglePre() override;
    void UpdateMainOn() override;
    void UpdateFaderGainString() override;
    bool IsMainPan() const override;
    // A group's send pans stay while the mix follows the channel pans.
    bool SetMatrixPan(UWORD pan, UBYTE mix) override;
    bool GetPanValue(UWORD &pan) const override;

    // Every input and FX return assigned to (removed from) the group.
    void SetGlobalAssign(bool on);
    bool GetGlobalAssignState() const { return mGlobalAssignState; }

    bool GetInputAssign(UBYTE input) const { return input < NUMBER_OF_INPUTS && mInputAssign[input]; }
    bool GetFXReturnAssign(UBYTE entry) const { return entry < NUMBER_OF_FX_RETURN_ENTRIES && mFXReturnAssign[entry]; }
    void SetInputAssign(bool on, UBYTE input);
    void SetFXReturnAssign(bool on, UBYTE entry);
    // The group's send into the aux or FX send with mix number `mix`.
    const sStripSend &GetAuxSend(UBYTE mix) const { return mAux[mix % NUMBER_OF_MIXES]; }
    void SetAuxGain(UWORD gain, UBYTE mix);
    bool SetAuxPan(UWORD pan, UBYTE mix);

protected:
    void ShowSendsOnRotary(cChannelListener *listener) override;
    bool ShowCustomRotary(UBYTE id, cChannelListener *listener) override;
    void ShowCustomRotaryRange(UBYTE id, cChannelListener *listener) override;
    void FollowSelection() override;
    void ShowTypeIndication(cChannelListener *listener, bool connecting) override
    {
        ShowGroupIndication(listener, connecting);
    }

private:
    void CreateAssignments();
    bool AuxSelected() const { return IsAuxType(GetSelectedMixType()) && SelectedRack() < NUMBER_OF_MIXES; }
    // The aux or FX send of custom rotary `id` in send-level mode.
    bool CustomAuxTarget(UBYTE id, UBYTE &mix) const;
    void UpdateAuxSendRotaries(UBYTE mix, UWORD value);
    void ShowGroupIndication(cChannelListener *listener, bool connecting);
    bool IsSelf() const;
    void StageBoxNewAuxSend(int kind, UBYTE mix, const cJTNetMessage &message);

    bool mInputAssign[NUMBER_OF_INPUTS] = {};
    bool mFXReturnAssign[NUMBER_OF_FX_RETURN_ENTRIES] = {};
    sStripSend mAux[NUMBER_OF_MIXES];
    bool mGlobalAssignState = true;
};
