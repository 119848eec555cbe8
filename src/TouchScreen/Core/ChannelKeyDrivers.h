// The two drivers of a popup that picks a channel strip key with a type
// list and a number field (the channel select and custom rotary popups):
// "<name> Channel Select Driver" switches the type list, "<name> Channel
// Number Driver" steps the number field by delta, both with the popup's
// touch-screen prefix and external controller manager. GUI thread.
#pragma once

#include <string>

class cControlData;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cUserControlDataRepresenter;
class cValueWidget;

struct sChannelKeyDrivers
{
    cListboxControlDriverWrapper *mType;
    cUserControlDataRepresenter *mNumber;
};

sChannelKeyDrivers CreateChannelKeyDrivers(const cControlData &controlData, cListSelectionWidget *typeSelect,
                                           cValueWidget *numberEdit, const std::string &name);
