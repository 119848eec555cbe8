// The surface strip of a main mix ("Surface Strip, Mix Channel Main %02d"):
// a mix with sends into the matrices. While a matrix is the selected mix,
// its fader, sends-on-rotary, pan rotary and on and pre keys work on the
// main's send into that matrix; otherwise it shows its own level. Mains 0,
// 1, 4 and 5 are stereo when the mixer configuration's mains are.
//
// Dispatch thread; create and delete under the dispatch lock.
#pragma once

#include "Surface/Core/SurfaceChannels/MixStrip.h"

class cStripMainChannel : public cMixStrip
{
public:
    static constexpr UWORD PARAMETERS = 638;

    // Queues every link.
    cStripMainChannel(const char *name, sStripConfig config, const sMixerConfigurationSettings *mixer,
                      const sStripServices *services);
    ~cStripMainChannel() override;

    void SurfacePanRotary(UWORD value, cChannelListener *from) override;
    void ToggleOn(cChannelListener *from) override;
    void TogglePre() override;
    bool GetPanValue(UWORD &pan) const override;

protected:
    void ShowTypeIndication(cChannelListener *listener, bool) override;

private:
    void CreateAssignments();
};
