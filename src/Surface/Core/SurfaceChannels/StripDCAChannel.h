// The surface strip of a DCA ("Surface Strip, DCA Group %02d"): it mirrors
// the DCA's level, mute, PAFL, scene safe, name and colour from the rack,
// and works as an MCA while MCA is activated for it and the selected mix is
// an aux or a matrix: the fader then stands for a change of the sends of
// the DCA's members to that mix (0 dB in the middle), and every move sends
// the change to the rack's MCA delta manager. A spilled DCA flashes its mix
// indication.
//
// Dispatch thread; create and delete under the dispatch lock.
#pragma once

#include "Surface/Core/MCAActivationManager/MCAActivationManager.h"
#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"

class cSurfaceChannels;

class cStripDCAChannel : public cChannelStripControl
{
public:
    static constexpr UWORD P_MCA_SWITCH = 0x103B;
    static constexpr UWORD P_MCA_ACTIVATION = 0x103C;
    // u8 mix strip type, u8 mix number, u16 gain change (GainToUWORD).
    static constexpr UWORD P_MCA_DELTA = 0x103D;
    static constexpr UWORD MCA_ZERO = 0x8000;
    static constexpr UWORD MCA_FADER_POSITION = 127;
    static constexpr UBYTE FLASH_START = 50;
    static constexpr UBYTE FLASH_OFF_AT = 25;
    static constexpr UBYTE FLASH_PERIOD = 51;

    // Queues every link; `channels` finds the selected mix's name (null: none).
    cStripDCAChannel(const char *name, sStripConfig config, const cSurfaceChannels *channels,
                     const sStripServices *services);
    ~cStripDCAChannel() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void Connect(cChannelListener *listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE rackChannel) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(UBYTE id) override;
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;
    void SurfaceFader(UWORD value, cChannelListener *from) override;
    void SurfaceFaderRaw(UWORD position, cChannelListener *from) override;
    void SurfaceMute(bool on, cChannelListener *from) override;
    void SurfacePAFL(bool on, cChannelListener *from) override;

    void SetMCAMode(bool mcaSwitch, eMCAActivationState state);
    // The spill manager's flashing of the spilled DCA: the indication goes
    // to the strips at once, then alternates on the ticks.
    void SetMixFlashing(bool on);
    bool IsMixFlashing() const { return mMixFlashing; }
    // The selected mix has a new name: the MCA's bottom text follows it.
    void CurrentMixNameChanged();
    void SetMCAToZero();

    bool GetMCASwitch() const { return mMCASwitch; }
    eMCAActivationState GetMCAActivationState() const { return mActivation; }
    const char *GetBottomText() const { return mBottomText; }
    // Auxes and matrices: the mixes an MCA works on.
    static bool IsMCAMixType(eChannelStripType type);

protected:
    void StageBoxNewMainGain(UWORD level) override;
    void StageBoxNewMainMute(bool on) override;
    void StageBoxNewPAFL(UBYTE on) override;

private:
    void CreateAssignments();
    void ShowBottomText();
    // The MCA level back at 0 dB: its text and the fader in the middle.
    void ResetMCALevel(cChannelListener *listener);
    void ShowMCAOrDCAState(cChannelListener *listener);
    void ShowSendSettings(cChannelListener *listener);

    const cSurfaceChannels *mChannels;
    bool mMCASwitch = false;
    eMCAActivationState mActivation = MCA_ACTIVATION_OFF;
    char mBottomText[12] = {};
    bool mMixFlashing = false;
    UBYTE mFlashCounter = 0;
};
