#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"

#include "JTNet/Core/Trace.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"

#include <cstdio>

cChannelStripControl::cChannelStripControl(const char *name, UWORD parameters, sStripConfig config, bool actionTick)
    : cNetObject(name, parameters, actionTick), mConfig(config)
{
    std::snprintf(mDSPChannelText, sizeof mDSPChannelText, "%d", int(config.mNumber) + 1);
}

cChannelStripControl::~cChannelStripControl()
{
    Unregister();
    // The strips that still show this channel show nothing from now on.
    for (cChannelListener *listener : mListeners)
        listener->ChannelDisconnected(this);
    mListeners.clear();
}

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

void cChannelStripControl::InformByte(UWORD parameter, UBYTE value)
{
    cJTNetMessage message(1);
    message.SetLength(1);
    message.SetDataBufferUBYTE(value, 0);
    Publish(parameter, message);
}

void cChannelStripControl::InformWord(UWORD parameter, UWORD value)
{
    cJTNetMessage message(2);
    message.SetLength(2);
    message.SetDataBufferUWORD(value, 0);
    Publish(parameter, message);
}

void cChannelStripControl::StoreFlag(bool &slot, bool value, UWORD parameter)
{
    if (slot == value)
        return;
    slot = value;
    InformByte(parameter, value ? 1 : 0);
}

void cChannelStripControl::StoreWord(UWORD &slot, UWORD value, UWORD parameter)
{
    slot = value;
    InformWord(parameter, value);
}

bool cChannelStripControl::StorePan(UWORD &slot, UWORD value, UWORD parameter, UBYTE mix)
{
    if (mFollowPan != nullptr && *mFollowPan && (*mFollowPan)(mix))
    {
        TRACE("Pan change not allowed when Follow Main Pan is on (mix %d)", mix);
        InformWord(parameter, slot);
        return false;
    }
    StoreWord(slot, value, parameter);
    return true;
}

void cChannelStripControl::SetMainDivergence(UWORD value)
{
    mMainDivergence = UBYTE(value);
    InformWord(P_MAIN_DIVERGENCE, value);
}

void cChannelStripControl::SetMainLCRMode(UBYTE mode)
{
    mMainLCRMode = mode;
    InformByte(P_MAIN_LCR_MODE, mode);
}

void cChannelStripControl::SetDCAAssign(bool on, UBYTE dca)
{
    if (dca >= NUMBER_OF_DCAS)
    {
        ERR_TRACE("DCA %d out of range on %s", dca, GetName());
        return;
    }
    StoreFlag(mDCAAssign[dca], on, UWORD(P_DCA_ASSIGN + dca));
}
