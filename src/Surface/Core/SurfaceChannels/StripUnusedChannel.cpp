/*
 * Stands in for a channel where there is none: it blanks its listeners when they connect and
 * whenever the selected mix changes, and answers a mute or PAFL press by switching that indicator
 * off on the listener it came from.
 */
#include "Surface/Core/SurfaceChannels/StripUnusedChannel.h"

#include "Surface/Core/SurfaceChannels/ChannelListener.h"

const char *const cStripUnusedChannel::OBJECT_NAME = "Surface Strip, Unused Channel";

cStripUnusedChannel::cStripUnusedChannel() : cChannelStripControl(OBJECT_NAME, STRIP_PARAMETERS, sStripConfig{})
{
    SetFaderIsMainLevel(false);
}

cStripUnusedChannel::~cStripUnusedChannel() = default;

void cStripUnusedChannel::Blank(cChannelListener *listener)
{
    listener->SetMixChannelIcon(NO_CHANNEL_STRIP);
    listener->SetOnIcon(false);
    listener->SetMixAssignMode(cChannelListener::SHIFT_MODE_OFF);
    listener->SetFader(0);
    listener->SetLowerDisplay(0, 0);
    listener->SetGainRotary(0);
    listener->SetPanRotary(0);
    for (UBYTE id = 0; id < cChannelListener::NUMBER_OF_CUSTOM_ROTARIES; ++id)
        listener->SetCustomRotaryValue(id, 0);
    listener->SetPreIcon(false);
    listener->SetPrePostMode(cChannelListener::SHIFT_MODE_OFF);
}

void cStripUnusedChannel::Connect(cChannelListener *listener)
{
    if (listener == nullptr)
        return;
    // The base class connects first, so that the blank values below are the last ones the listener
    // is given.
    cChannelStripControl::Connect(listener);
    SetFaderIsMainLevel(false);
    Blank(listener);
    listener->SetText("");
}

void cStripUnusedChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE rackChannel)
{
    cChannelStripControl::SelectMixChannel(type, number, rackChannel);
    // Selecting a mix goes through the base class too, so each connected listener is blanked again
    // afterwards. The text is not part of Blank and is cleared on connecting only.
    for (cChannelListener *listener : GetListeners())
        Blank(listener);
}

void cStripUnusedChannel::SurfaceMute(bool, cChannelListener *from)
{
    if (from != nullptr)
        from->SetMute(false);
}

void cStripUnusedChannel::SurfacePAFL(bool, cChannelListener *from)
{
    if (from != nullptr)
        from->SetPAFL(0);
}
