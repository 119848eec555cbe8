// What input and FX return strips share: the sends of one source channel
// to every group, aux, FX send and matrix of the mixer configuration, kept
// by mix number. The rack's send values arrive on the strip's send
// parameters and are shown when their mix is the selected one; a fader,
// sends-on-rotary or pan move goes to the selected send instead of the
// main level when the surface has sends on faders; the on and pre keys
// switch the selected mix's assign. Each setter stores the value and
// informs the strip's parameter (switches only on a change, levels and
// pans every time); send pans stay while their mix follows the main pan.
//
// Dispatch thread; create and delete under the dispatch lock.
#pragma once

#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"

#include <string>

// One send from a source to a mix.
struct sStripSend
{
    bool mAssign = false;
    bool mPre = false;
    UWORD mGain = 0;
    UWORD mPan = cChannelStripControl::CENTRE_PAN;
};

// The parameters of one bank of sends: each field's first parameter, the
// index added to it.
struct sStripSendParameters
{
    UWORD mAssign;
    UWORD mPre;
    UWORD mGain;
    UWORD mPan;
};

// The first parameter of each block of a source's sends on the rack mixer
// that carries them: a block holds 64 mixes for each channel.
struct sStripSendSourceBlocks
{
    UWORD mAssign;
    UWORD mPre;
    UWORD mGain;
    UWORD mPan;
};

class cStripSendChannel : public cChannelStripControl
{
public:
    static constexpr int NUMBER_OF_MIXES = 64;
    static constexpr UWORD P_GROUP_ASSIGN = 0x103B;
    static const sStripSendParameters AUX_PARAMETERS;

    cStripSendChannel(const char *name, UWORD parameters, sStripConfig config,
                      const sStripSendParameters &matrixParameters);

    void EntrypointMessage(cJTNetMessage &message) override;

    void SetGroupAssign(bool on, UBYTE mix);
    void SetAuxAssign(bool on, UBYTE mix);
    void SetAuxPre(bool pre, UBYTE mix);
    void SetAuxGain(UWORD gain, UBYTE mix);
    bool SetAuxPan(UWORD pan, UBYTE mix);
    void SetMatrixAssign(bool on, UBYTE mix);
    void SetMatrixPre(bool pre, UBYTE mix);
    void SetMatrixGain(UWORD gain, UBYTE mix);
    bool SetMatrixPan(UWORD pan, UBYTE mix);

    bool GetGroupAssign(UBYTE mix) const { return mix < NUMBER_OF_MIXES && mGroupAssign[mix]; }
    const sStripSend &GetAuxSend(UBYTE mix) const { return mAux[mix % NUMBER_OF_MIXES]; }
    const sStripSend &GetMatrixSend(UBYTE mix) const { return mMatrix[mix % NUMBER_OF_MIXES]; }
    bool GetAuxAssign(UBYTE mix) const { return GetAuxSend(mix).mAssign; }
    UWORD GetAuxGain(UBYTE mix) const { return GetAuxSend(mix).mGain; }
    UWORD GetAuxPan(UBYTE mix) const { return GetAuxSend(mix).mPan; }
    bool GetAuxPre(UBYTE mix) const { return GetAuxSend(mix).mPre; }
    const sStripSendParameters &GetMatrixParameters() const { return mMatrixParameters; }

    // Surface moves and keys.
    void SurfaceFader(UWORD level, cChannelListener *from) override;
    void SurfaceSORRotary(UWORD value, cChannelListener *from) override;
    void SurfacePanRotary(UWORD value, cChannelListener *from) override;
    void ToggleOn(cChannelListener *from) override;
    void TogglePre() override;
    void NoSendsOnFadersChanged() override;
    void UpdateMainOn() override;
    void ChannelColoursChanged() override;
    // The rotary display of the new function on every strip, its colour and
    // name, and the faders by the function.
    void RotaryFunctionChange() override;
    void UpdateFaderGainString() override;
    bool IsMainPan() const override;
    // The pan the pan rotary shows; false (pan untouched) when none applies.
    bool GetPanValue(UWORD &pan) const;
    bool IsAuxPan() const;
    bool IsMatrixPan() const;

protected:
    // The selected mix: its type t, number n and index (mix number) m.
    eChannelStripType SelectedType() const { return GetSelectedMixType(); }
    UBYTE SelectedIndex() const { return GetSelectedMixIndex(); }
    static bool IsAuxSendType(eChannelStripType type);
    static bool IsMatrixSendType(eChannelStripType type);
    static bool IsSendType(eChannelStripType type) { return IsAuxSendType(type) || IsMatrixSendType(type); }
    // The stored level of the selected send; 0 when none is selected.
    UWORD SelectedSendGain() const;
    // The gain a send-level custom rotary targets; false when its mix does not exist.
    bool CustomSendTarget(UBYTE id, UBYTE &mix, bool &matrix) const;
    // Whether mix `mix` of that kind is the selected mix.
    bool IsSelectedSend(UBYTE mix) const;
    // Stores and informs a send level from the surface.
    void StoreSendGain(UBYTE mix, bool matrix, UWORD value);
    // The segments of a send level on the lower display; FX returns keep the
    // low bits where inputs ignore them.
    virtual bool SendLevelIgnoresLowBits() const { return true; }
    // A send-level custom rotary `id` was turned to `value`: the target's
    // send takes it, its twins and (for the selected mix) the sends-on-
    // rotary values and faders follow. False when the target does not exist.
    bool PerformSendLevelCustomRotary(UBYTE id, cChannelListener *from, UWORD value);
    // The range and value of send-level custom rotary `id`; false without a target.
    bool ShowSendLevelCustomRotaryRange(UBYTE id, cChannelListener *listener);
    // Custom rotaries in send-level mode naming mix `mix` take `value`.
    void UpdateSendLevelCustomRotaries(UBYTE mix, UWORD value, bool ignoreLowBits);
    // The mix indication of the selected mix (mix-type icon, fader, on and
    // pre icons, modes): on one connecting listener, or (null) on all.
    void ShowMixIndication(cChannelListener *listener, bool selecting);
    // Main-assign on icon for the selected FX return, input or unknown
    // type on a new selection.
    virtual bool ShowsMainAssignWhateverMode() const { return false; }
    // The rotary display of sends on rotary (function 6).
    void ShowSendsOnRotary(cChannelListener *listener);
    // After a rotary function change: sends on rotary return every fader to
    // the main level; otherwise a selected send takes the faders unless the
    // surface keeps sends off them.
    void FadersFollowRotaryFunction();
    // What the strip rotaries show for the rotary function, on every strip.
    virtual void ShowFunctionDisplay() { ClearRotaryDisplay(nullptr); }
    // False, with a trace, for a custom rotary id outside 0 to 3.
    static bool ValidCustomRotary(UBYTE id);
    // A connecting strip's rotary colour, function name, gain and pan.
    void ShowRotaryState(cChannelListener *listener);
    // The pan rotaries of every strip after a new mix selection.
    void PanRotariesFollowSelection();
    // Queues the group, send and pan blocks of rack channel `channel` on `source`.
    void QueueSendBlocks(const std::string &source, UWORD groupBlock, const sStripSendSourceBlocks &blocks,
                         UBYTE channel, UBYTE remove) const;
    void QueueMatrixBlocks(const std::string &source, const sStripSendSourceBlocks &blocks, UBYTE channel,
                           UBYTE remove) const;
    // Rack send values.
    void StageBoxNewSendGain(UBYTE mix, bool matrix, UWORD value);
    void StageBoxNewSendPan(UBYTE mix, bool matrix, UWORD value);
    // The send parameters; false when the message is not one of them.
    bool HandleSendMessage(cJTNetMessage &message);
    UBYTE FirstMatrixMix() const;

private:
    bool InRange(UBYTE mix) const;
    sStripSend *Bank(bool matrix) { return matrix ? mMatrix : mAux; }

    const sStripSendParameters &mMatrixParameters;
    bool mGroupAssign[NUMBER_OF_MIXES] = {};
    sStripSend mAux[NUMBER_OF_MIXES];
    sStripSend mMatrix[NUMBER_OF_MIXES];
};
