#include "Surface/Core/Surface/SurfaceMirrorStrips.h"

#include "Surface/Core/BankSwitcher/BankSwitcherManager.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

void cSurfaceMirrorStrips::NewIPChannelPatch()
{
    if (cBankSwitcherManager *manager = mManager ? mManager() : nullptr)
        manager->NewIPChannelPatch();
}

void cSurfaceMirrorStrips::NewOutputPatch()
{
    if (cBankSwitcherManager *manager = mManager ? mManager() : nullptr)
        manager->NewOutputPatch();
}

void cSurfaceMirrorStrips::ChangeSurfaceHeadphoneSource()
{
    if (cBankSwitcherManager *manager = mManager ? mManager() : nullptr)
        manager->ChangeSurfaceHeadphoneSource();
}

void cSurfaceMirrorStrips::LinkExternalInput(UBYTE mix, bool remove)
{
    if (cSurfaceChannels *channels = mChannels ? mChannels() : nullptr)
        channels->LinkExternalInput(mix, remove ? 1 : 0);
}

void cSurfaceMirrorStrips::LinkInputPreAmp(UBYTE input, bool remove, int farEnd)
{
    if (cSurfaceChannels *channels = mChannels ? mChannels() : nullptr)
        channels->LinkInputPreAmp(input, remove ? 1 : 0, farEnd);
}

void cSurfaceMirrorStrips::VirtualSoundCheckActiveChanged(UBYTE input)
{
    if (cSurfaceChannels *channels = mChannels ? mChannels() : nullptr)
        channels->VirtualSoundCheckActiveChanged(input);
}
