// The surface's strips as the patch-bay mirror sees them: a new input
// patch gives the input strips their sockets afresh, an output patch the
// strips that show one, and preamp and virtual sound-check changes reach
// the input strip of that input. Whatever the surface lacks at the time
// (no bank switcher manager or strips yet) is skipped.
//
// Dispatch thread.
#pragma once

#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscoverySeams.h"

#include <functional>

class cBankSwitcherManager;
class cSurfaceChannels;

class cSurfaceMirrorStrips : public cChannelMapperDiscoveryStrips
{
public:
    cSurfaceMirrorStrips(std::function<cBankSwitcherManager *()> manager, std::function<cSurfaceChannels *()> channels)
        : mManager(std::move(manager)), mChannels(std::move(channels))
    {
    }

    void NewIPChannelPatch() override;
    void NewLocalOutputPatch() override { NewOutputPatch(); }
    void NewZorvaneOutputPatch() override { NewOutputPatch(); }
    void NewStrond1OutputPatch() override { NewOutputPatch(); }
    void NewStrond2OutputPatch() override { NewOutputPatch(); }
    void NewVJOutputPatch() override { NewOutputPatch(); }
    // The bank switcher manager announces the headphone source again.
    void ChangeSurfaceHeadphoneSource() override;
    void LinkExternalInput(UBYTE mix, bool remove) override;
    void LinkInputPreAmp(UBYTE input, bool remove, int farEnd) override;
    void VirtualSoundCheckActiveChanged(UBYTE input) override;

private:
    void NewOutputPatch();

    std::function<cBankSwitcherManager *()> mManager;
    std::function<cSurfaceChannels *()> mChannels;
};
