// The rack's "Monitor Manager": for each of PAFL buses 0 and 1 one listen
// source, a point inside a channel's processing chain, a band of a dynamics
// unit or a point inside an effect. While a bus has a listen source, the
// ordinary PAFL feeds of every mixer to that bus are muted (at once) and the
// bus hears that point instead; the processors switch over on the fourth
// tick, so the old feeds are silent before the new point is heard.
//
// Parameter 0x1000 + bus carries the source: the point byte, then by point
// 1-11 channel type, first and second channel; 12-15 the FX number; 16-23
// first and second dynamics channel. Nothing is persisted.
//
// Owned by cMonitorManagerDriver. Dispatch thread only.
#pragma once

#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "JTNet/Core/NetObject.h"
#include "RirizOdu/Core/AudioChannelType.h"

class cFXSendMixerLink;
class cMixer;
class cMixMixer;
class cMonitorManagerDriver;

class cMonitorManager : public cNetObject
{
  public:
    static const char *const OBJECT_NAME; // "Monitor Manager"
    static constexpr UWORD NUMBER_OF_PARAMETERS = MonitorManagerProtocol::NUMBER_OF_PARAMETERS;
    static constexpr UWORD PARAM_SOURCE = MonitorManagerProtocol::PARAM_SOURCE; // + PAFL bus
    static constexpr int NUMBER_OF_LISTEN_BUSES = 2;
    // Ticks after a change before the processors switch over.
    static constexpr UBYTE APPLY_COUNTDOWN = 3;

    enum eApplyState : UBYTE
    {
        APPLY_IDLE = 0,
        APPLY_WAITING = 1,
        APPLY_NOW = 2,
    };

    struct sListenSource
    {
        eAudioChannelType mType = AUDIO_CHANNEL_INPUT;
        UBYTE mFirstChannel = 1;
        UBYTE mSecondChannel = 1;
        UBYTE mFXNumber = 0;
        UBYTE mPoint = MONITOR_OFF;
        eApplyState mApplyState = APPLY_IDLE;
        UBYTE mCountdown = APPLY_COUNTDOWN;
    };

    // Any mixer may be null (not in this rack). Turns the listen off on both
    // buses through the driver.
    cMonitorManager(cMonitorManagerDriver &driver, cMixer *inputMixer, cMixer *fxReturnMixer, cMixMixer *mixMixer,
                    cFXSendMixerLink *fxSendMixer);
    ~cMonitorManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    // True when anything changed. A bus other than 0 or 1 is traced and
    // changes nothing.
    bool NewMonitorSource(UBYTE bus, UBYTE point, eAudioChannelType type, UBYTE first, UBYTE second, UBYTE fx);
    // A new mixer or input stereo configuration: no listen source on either
    // bus; a bus that had one is informed with source 0.
    void ClearAllMonitorSource();
    // An effect goes: a listen on it ends, when both its FX number and its
    // point are the bus's.
    void ClearFXMonitorListen(UBYTE fx, UBYTE point, UBYTE bus);

    // The three families of listen points.
    static bool IsChannelPoint(UBYTE point) { return MonitorManagerProtocol::IsChannelPoint(point); }
    static bool IsFXPoint(UBYTE point) { return MonitorManagerProtocol::IsFXPoint(point); }
    static bool IsBandPoint(UBYTE point) { return MonitorManagerProtocol::IsBandPoint(point); }
    // The bytes a source takes on the wire for its point.
    static int SourceLength(UBYTE point);
    const sListenSource &GetListenSource(int bus) const { return mSources[bus]; }

  private:
    void NewMonitorSourceMessage(const cJTNetMessage &message, UBYTE bus);
    void MutePAFLFeeds(bool mute, UBYTE bus);
    // A one-byte source 0 applied and told to the bus's listeners.
    void ClearBus(UBYTE bus, eAudioChannelType type);
    void FillSource(int bus, cJTNetMessage &message) const;

    cMonitorManagerDriver &mDriver;
    cMixer *mInputMixer;
    cMixer *mFXReturnMixer;
    cMixMixer *mMixMixer;
    cFXSendMixerLink *mFXSendMixer;
    sListenSource mSources[NUMBER_OF_LISTEN_BUSES];
};
