// The surface's patch-bay mirror at work: when an input channel's source
// changes, the preamp controls of its strip and of the small channel
// selector move from the old source to the new one; a mix's external input
// likewise; a surface socket patched to an insert return has its preamp set
// to unity once (sync links from the surface's zero-dB input, made and taken
// away again); output patch changes refresh the strips' socket texts; and
// the surface headphone source is announced again when the I/O port that
// carries the surface is repatched or the far end changes.
//
// Message-dispatch thread only.
#pragma once

#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscovery.h"

class cChannelMapperDiscoveryLite;
class cChannelMapperDiscoveryStrips;

class cKX6200ChannelMapperDiscovery : public cChannelMapperDiscovery
{
public:
    // `strips` may be null; the small channel selector comes later.
    cKX6200ChannelMapperDiscovery(const char *name, const std::string &rackPrefix,
                                  const sMixerConfigurationSettings &mixer, const sIPStereoConfigurationData &stereo,
                                  const cChannelMapperDiscoverySockets *sockets, cChannelMapperDiscoveryStrips *strips);
    ~cKX6200ChannelMapperDiscovery() override;

    void SetChannelSelectorLite(cChannelMapperDiscoveryLite *lite) { mLite = lite; }
    // The strips that follow the patch; null: none.
    void SetStrips(cChannelMapperDiscoveryStrips *strips) { mStrips = strips; }
    void FarEndZorvaneIdChanging(int connection);
    void FarEndZorvaneIdChanged(int connection) override;

    void LinkInputMicPre(UBYTE input, bool remove);
    void LinkExternalInput(UBYTE mix, bool remove);
    // Makes or removes the three unity links to a surface socket's preamp.
    void LinkMicPreToZerodB(const sAudioSource &source, bool remove);
    // The socket object of a surface socket, or "" for none.
    static std::string SurfaceSocketObjectName(UWORD socket);

protected:
    void AboutToChangeSource(ePatchEvent event, sAudioSource *table, UWORD index, eChannelStripType strip) override;
    void HaveChangedSource(ePatchEvent event, sAudioSource *table, UWORD index, eChannelStripType strip) override;
    void VirtualSoundCheckUpdated() override;
    void VirtualSoundCheckUpdated(UBYTE input) override;
    void NewIPChannelPatch(int set) override;
    void NewActiveInputChannelSources(bool changed) override;
    void NewIOModulePatch(int module) override;
    void NewOutputPatch(ePatchEvent event) override;

private:
    void LinkMixExternalInputs(UWORD index, eChannelStripType strip, bool remove);
    void RelinkSurfaceStrips(int connection, bool remove);

    cChannelMapperDiscoveryStrips *mStrips;
    cChannelMapperDiscoveryLite *mLite = nullptr;
};
