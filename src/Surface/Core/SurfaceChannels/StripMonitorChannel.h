// The surface strip of a monitor output: the mono wedge ("Surface Strip,
// Mix Channel Mono Wedge 01") or the stereo in-ear monitor ("... Stereo IEM
// 01"). It mirrors the monitor's level, mute, name, colour and meters from
// the rack and names the output socket the monitor is patched to; it has
// no sends, no PAFL key and no scene safe of its own.
//
// Dispatch thread; create and delete under the dispatch lock.
#pragma once

#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"

class cStripMonitorChannel : public cChannelStripControl
{
public:
    // Queues every link; a type other than wedge or IEM is traced and links
    // nothing of the monitor mixer.
    cStripMonitorChannel(const char *name, sStripConfig config, const sStripServices *services);
    ~cStripMonitorChannel() override;

    void Connect(cChannelListener *listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE rackChannel) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(UBYTE id) override;
    void NewOutputPatch() override;
    // Neither key does anything on a monitor: its indication goes off again.
    void SurfacePAFL(bool on, cChannelListener *from) override;
    void SurfaceSceneSafe(bool on, cChannelListener *from) override;
    // The level text is the monitor's own level.
    void UpdateFaderGainString() override;

    void SetSocketIDString();

private:
    void CreateAssignments();
    void ShowMixSettings(cChannelListener *listener);
};
