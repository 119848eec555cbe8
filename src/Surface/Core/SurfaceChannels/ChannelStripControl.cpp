/*
 * Holds the part of a channel strip that stores assignments and pans, publishes them as parameters
 * of the strip's own net object, and queues its links to rack objects. Setters go through a few
 * store helpers, which update the member first and inform the parameter afterwards. Settings,
 * mixer configuration and services are optional pointers, so each use checks for null and falls
 * back to a default. Rotary changes are passed on to the listeners, the strips now showing the
 * channel.
 */
#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/ParameterInform.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/StripServices.h"

#include <cstdio>

cChannelStripControl::cChannelStripControl(const char *name, UWORD parameters, sStripConfig config, bool actionTick)
    : cNetObject(name, parameters, actionTick), mConfig(config)
{
    // Numbers count from 0 but are shown from 1, so number 0 reads "1".
    std::snprintf(mDSPChannelText, sizeof mDSPChannelText, "%d", int(config.mNumber) + 1);
}

cChannelStripControl::~cChannelStripControl()
{
    // The strips that still show this channel show nothing from now on.
    for (cChannelListener *listener : mListeners)
        listener->ChannelDisconnected(this);
    // The listeners are not owned, so the pointers are just dropped.
    mListeners.clear();
}

void cChannelStripControl::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    if (remove != 0)
    {
        // A removal counts only for the bus now followed. If the strip has moved from bus 1 to bus
        // 2, a late removal of bus 1 leaves 2 in place.
        if (mPAFLNumber == paflNumber)
            mPAFLNumber = NO_PAFL;
        return;
    }
    mPAFLNumber = paflNumber;
}

void cChannelStripControl::InformByte(UWORD parameter, UBYTE value)
{
    ParameterInform::PublishByte(*this, parameter, value);
}

void cChannelStripControl::InformWord(UWORD parameter, UWORD value)
{
    ParameterInform::PublishWord(*this, parameter, value);
}

void cChannelStripControl::StoreFlag(bool &slot, bool value, UWORD parameter)
{
    // An unchanged flag is not informed, so repeated sets cause no parameter traffic.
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
    // Both the pointer and the function behind it may be empty; calling an empty std::function
    // would throw.
    if (mFollowPan != nullptr && *mFollowPan && (*mFollowPan)(mix))
    {
        TRACE("Pan change not allowed when Follow Main Pan is on (mix %d)", mix);
        constexpr int NOTIFICATION_FOLLOW_PAN = 3;
        if (mServices != nullptr && mServices->mNotification)
            mServices->mNotification(NOTIFICATION_FOLLOW_PAN);
        // The sender may already show the pan it asked for; informing the kept value brings it
        // back.
        InformWord(parameter, slot);
        return false;
    }
    StoreWord(slot, value, parameter);
    return true;
}

void cChannelStripControl::SetMainDivergence(UWORD value)
{
    // The member is one byte while the parameter is a word, so StoreWord cannot take this slot.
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
    // DCA 23 informs 0x102D; 24 would run past the array and reach P_WEDGE_ASSIGN at 0x102E.
    if (dca >= NUMBER_OF_DCAS)
    {
        ERR_TRACE("DCA %d out of range on %s", dca, GetName());
        return;
    }
    // StoreFlag has the same test, but returning here also skips the group update and the
    // membership callback.
    if (mDCAAssign[dca] == on)
        return;
    StoreFlag(mDCAAssign[dca], on, UWORD(P_DCA_ASSIGN + dca));
    // The rack does not echo the change back to this strip: its strips show
    // the new membership now (a paste or reset of the assignments too).
    UpdateMemberOfDCAGroup();
    // Comes after the store, so a callback that reads the assignment back sees the new value.
    DCAMembershipChanged(dca);
}

void cChannelStripControl::DCAMembershipChanged(UBYTE dca) const
{
    if (mServices == nullptr)
        return;
    if (mServices->mDCAMembershipChanged)
    {
        mServices->mDCAMembershipChanged(dca);
        return;
    }
    if (!mServices->mDCAMembershipUnwiredTraced)
    {
        // The flag lives in the services, so strips sharing them trace the missing callback once
        // between them.
        mServices->mDCAMembershipUnwiredTraced = true;
        ERR_TRACE("%s: not wired: DCA membership", GetName());
    }
}

const sMixerConfigurationSettings &cChannelStripControl::Mixer() const
{
    // One shared default object, which keeps the returned reference valid after the call.
    static const sMixerConfigurationSettings none;
    return mMixer != nullptr ? *mMixer : none;
}

std::string cChannelStripControl::RackName(const std::string &name) const
{
    return (mServices != nullptr ? mServices->mRackPrefix : std::string()) + name;
}

bool cChannelStripControl::HoldsPermission(int permission) const
{
    // Without services or a permission callback everything is allowed. The order of the tests
    // keeps the null pointer from being read.
    return mServices == nullptr || !mServices->mPermission || mServices->mPermission(permission);
}

bool cChannelStripControl::CheckPermission(int permission) const
{
    // Use HoldsPermission instead where a refusal should not be announced.
    if (HoldsPermission(permission))
        return true;
    if (mServices != nullptr && mServices->mPermissionBlocked)
        mServices->mPermissionBlocked();
    return false;
}

void cChannelStripControl::QueueLink(const std::string &source, UWORD sourceParameter, const std::string &destination,
                                     UWORD destinationParameter, bool sync, bool bothWays, UBYTE remove)
{
    if (!gSystemBuilder)
    {
        ERR_TRACE("No system builder to link \"%s\" to \"%s\"", source.c_str(), destination.c_str());
        return;
    }
    sParameterLinkingCommand command;
    // If either path is refused, nothing is queued.
    if (!command.SetSourcePath(source.c_str()) || !command.SetDestinationPath(destination.c_str()))
        return;
    command.mSourceParam = sourceParameter;
    command.mDestParam = destinationParameter;
    command.mSync = sync ? 1 : 0;
    command.mRemove = remove;
    // A rack without the object (an option card or remote I/O box it does
    // not carry) loses that link only; the builder's queue moves on.
    command.mNotFoundCallBack = [](sParameterLinkingCommand *dropped) {
        TRACE("Strip link 0x%04X of \"%s\" to \"%s\" dropped: object not found", int(dropped->mSourceParam),
              dropped->mSourcePath, dropped->mDestinationPath);
    };
    gSystemBuilder->AddLinkCommandToList(command, bothWays);
}

void cChannelStripControl::SetSocketIDText(const char *text)
{
    // Keeps at most six characters; longer text is cut and still terminated.
    std::snprintf(mSocketIDText, sizeof mSocketIDText, "%s", text);
}

void cChannelStripControl::SetPreAmp(UWORD gain)
{
    // Listeners are not touched here; their rotaries move through UpdateListenersGainRotary.
    mPreAmpGain = gain;
    InformWord(P_PREAMP_GAIN, gain);
}

void cChannelStripControl::UpdateListenersGainRotary(cChannelListener *from, UWORD value)
{
    for (cChannelListener *listener : mListeners)
        if (listener != from)
            listener->SetGainRotary(value);
}

void cChannelStripControl::UpdateListenersGainRotaryRange(UWORD lower, UWORD upper)
{
    // A range belongs to the channel, not to one strip's move, so no listener is skipped.
    for (cChannelListener *listener : mListeners)
        listener->SetGainRotaryRange(lower, upper);
}

void cChannelStripControl::UpdateListenersPanRotary(cChannelListener *from, UWORD value)
{
    for (cChannelListener *listener : mListeners)
        if (listener != from)
            listener->SetPanRotary(value);
}

void cChannelStripControl::UpdateListenersSORRotary(cChannelListener *from, UWORD value)
{
    for (cChannelListener *listener : mListeners)
        if (listener != from)
            listener->SetSORRotary(value);
}
