#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"

cChannelStripControl::cChannelStripControl(const char *name, UWORD parameters, sStripConfig config)
    : cNetObject(name, parameters), mConfig(config)
{
}

cChannelStripControl::~cChannelStripControl() { Unregister(); }

void cChannelStripControl::SelectMixChannel(eChannelStripType type, UBYTE, UBYTE) { mSelectedMixType = type; }

void cChannelStripControl::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    if (remove != 0)
    {
        if (mPAFLNumber == paflNumber)
            mPAFLNumber = NO_PAFL;
        return;
    }
    mPAFLNumber = paflNumber;
}
