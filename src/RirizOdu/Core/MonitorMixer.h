// The rack's "Monitor Mixer": the levels and mutes of the two monitor
// outputs (wedge and IEM), the PFL trim of PAFL buses 0 to 7 and whether
// PAFL dims by 20 dB while talkback is on. It writes the matching
// coefficients into the FPGA monitor processor through its driver, keeps
// its settings in a non-volatile region (it has no status message), and
// registers with "DCA Levels and Mutes", which tells it when a bus's trims
// apply and which output a listen on PAFL bus 0 should use.
//
// Owned by cMonitorMixerDriver. Dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/MonitorMixerProtocol.h"
#include "RirizOdu/Core/MonitorMixerLink.h"

class cDCALevelsAndMutesLink;
class cMonitorMixerDriver;
class cNonVolatileStorageManager;

class cMonitorMixer : public cNetObject, public cMonitorMixerLink
{
  public:
    static const char *const OBJECT_NAME; // "Monitor Mixer"
    static constexpr UWORD NUMBER_OF_PARAMETERS = MonitorMixerProtocol::NUMBER_OF_PARAMETERS;
    static constexpr UWORD PARAM_WEDGE_GAIN = MonitorMixerProtocol::P_WEDGE_GAIN;
    static constexpr UWORD PARAM_WEDGE_MUTE = MonitorMixerProtocol::P_WEDGE_MUTE;
    static constexpr UWORD PARAM_IEM_GAIN = MonitorMixerProtocol::P_IEM_GAIN;
    static constexpr UWORD PARAM_IEM_MUTE = MonitorMixerProtocol::P_IEM_MUTE;
    static constexpr UWORD PARAM_PFL_TRIM = MonitorMixerProtocol::P_FIRST_PFL_TRIM; // + PAFL bus 0 to 7
    static constexpr UWORD PARAM_DIM_ON_TALKBACK = MonitorMixerProtocol::P_DIM_ON_TALKBACK;
    static constexpr UWORD PARAM_TALKBACK_ACTIVE = MonitorMixerProtocol::P_TALKBACK_ACTIVE;
    static constexpr int NUMBER_OF_PFL_TRIMS = MonitorMixerProtocol::NUMBER_OF_PFL_TRIMS;
    static constexpr UWORD SENTINEL_BEGINNING = 21522;
    static constexpr UWORD SENTINEL_END = 64178;
    // Talkback dims the PAFL by 20 dB.
    static constexpr GAIN TALKBACK_DIM = 5120;

    // `dcaLevelsAndMutes` may be null: no trim is then active.
    cMonitorMixer(cMonitorMixerDriver &driver, cNonVolatileStorageManager &storage,
                  cDCALevelsAndMutesLink *dcaLevelsAndMutes);
    ~cMonitorMixer() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // PAFL bus 0 to 7; a larger bus is ignored.
    void SetPFLTrim(UBYTE pafl) override;
    void ControlMonitorChannels(bool wedge, bool iem) override;
    // Writes both outputs' coefficients as stored.
    void SetWedgeAndIEMGains();
    // Every setting back to 0 dB, unmuted, dim off, and written.
    void Reset();

    GAIN GetWedgeGain() const { return *mWedgeGain; }
    bool IsWedgeMuted() const { return *mWedgeMute != 0; }
    GAIN GetIEMGain() const { return *mIEMGain; }
    bool IsIEMMuted() const { return *mIEMMute != 0; }
    GAIN GetPFLTrim(int pafl) const { return mPFLTrims[pafl]; }
    bool GetDimOnTalkback() const { return *mDimOnTalkback != 0; }
    bool IsTalkbackActive() const { return mTalkbackActive; }

  private:
    void SetDefaults();
    void SetAllPFLTrims();
    void WriteWedge();
    void WriteIEM();
    // Stores a mute; when it changed, writes the output and tells the
    // parameter's listeners.
    void ChangeMute(UBYTE *mute, bool muted, UWORD parameter);
    bool FillValue(UWORD parameter, cJTNetMessage &message) const;
    bool LongEnough(const cJTNetMessage &message, int needed) const;

    cMonitorMixerDriver &mDriver;
    cDCALevelsAndMutesLink *mDCALevelsAndMutes;
    bool mTalkbackActive = false;

    UWORD *mBeginSentinel;
    SWORD *mWedgeGain;
    UBYTE *mWedgeMute;
    SWORD *mIEMGain;
    UBYTE *mIEMMute;
    SWORD *mPFLTrims;
    UBYTE *mDimOnTalkback;
    UWORD *mEndSentinel;
};
