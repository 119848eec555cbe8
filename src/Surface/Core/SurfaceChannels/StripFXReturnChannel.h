// The surface strip of one FX return of the rack ("Surface Strip, FX
// Return Channel %02d"): a stereo source with the input strip's sends, but
// no preamp, socket text, processing values or automatic mic mixing. Its
// links go to the rack's FX return mixer (which also carries its matrix
// sends), scene safe and name/colour managers and the surface's metering
// repeater; its custom rotaries serve send levels, the channel level,
// divergence and front/rear pan only.
//
// Dispatch thread; create and delete under the dispatch lock.
#pragma once

#include "Surface/Core/SurfaceChannels/StripSendChannel.h"

class cStripFXReturnChannel : public cStripSendChannel
{
public:
    static constexpr UWORD PARAMETERS = 635;
    static const sStripSendParameters FX_RETURN_MATRIX_PARAMETERS;

    // FX return `config.mNumber` (0 to 15) on rack channel 2n. Queues every link.
    cStripFXReturnChannel(const char *name, sStripConfig config, const sMixerConfigurationSettings *mixer,
                          const sStripServices *services);
    ~cStripFXReturnChannel() override;

    void CreateAssignments(UBYTE remove);
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;

    void Connect(cChannelListener *listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index) override;
    void NewRotaryMode(UBYTE id) override;
    void SurfaceCustomRotaryValue(UBYTE id, UWORD value, cChannelListener *from) override;

protected:
    bool SendLevelIgnoresLowBits() const override { return false; }
    bool ShowsMainAssignWhateverMode() const override { return true; }
    void ShowFunctionDisplay() override;

private:
    enum eOccasion
    {
        OCCASION_CONNECT,
        OCCASION_FUNCTION_CHANGE,
        OCCASION_SELECT
    };
    void ShowRotaryDisplay(cChannelListener *listener, eOccasion occasion);
    // Custom rotary `id` on the strip rotaries; false when it shows nothing.
    bool ShowCustomRotary(UBYTE id, cChannelListener *listener);
};
