/*
 * Combines several selections into one toggle. Incoming messages update a cached copy of each
 * part, and UpdateToggleState then derives the toggle and the LED from all of them. A press works
 * the other way: SwitchStateChangedAction inverts the toggle, publishes the parts whose cached
 * value differs from the wanted one and updates most copies itself. The senders share
 * mInformMessage, so each sets its length and bytes afresh before publishing.
 */
#include "Surface/SoftControls/PAFLComboSoftControl.h"
#include "Surface/SoftControls/MixSoftControl.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftSettings/PAFLComboSoftSetting.h"
#include "QVTCommon/SoftSettings/SceneSoftSettings.h"

// The leading :: is needed: inside this initialiser the plain name would find the class member
// itself instead of the namespace constant.
const sChannelStripKey cPAFLComboSoftControl::UNUSED_CHANNEL_KEY = ::UNUSED_CHANNEL_KEY;

cPAFLComboSoftControl::cPAFLComboSoftControl(const char *name, const cPAFLComboSoftSetting &setting, UWORD index,
                                             bool ledRole, cSoftLEDCallback *callback,
                                             const cSoftControlAssignmentHelpers *helpers, UBYTE role)
    : cSoftControl(name, 6, setting, index, ledRole, callback), mHelpers(helpers), mKey(setting.GetChannelStripKey()),
      mComboType(setting.GetComboType()), mSceneNumber(setting.GetSceneNumber()),
      mPAFLNumber(setting.GetPAFLNumber()), mFollowSurface(setting.GetFollowSurface()), mRole(role)
{
    if (mFollowSurface)
        TRACE("mFollowSurface NYI!");
    if (mHelpers != nullptr)
        mKey = mHelpers->AdjustChannelStripKey(mKey);
    CreateAssignments(false);
}

// A scene number at or beyond the limit means that the key recalls no scene.
bool cPAFLComboSoftControl::DoesSceneRecall() const { return mSceneNumber < cSceneRecallSoftSetting::NUMBER_OF_SCENES; }

bool cPAFLComboSoftControl::IsSpillDCA() const
{
    return mKey.mChannelStripType == DCA_CHANNEL && mKey.mChannelStripNumber < cMixSoftControl::NUMBER_OF_DCA_STRIPS;
}

// Makes or removes the links by issuing the same requests with a different flag. The key,
// combination and role must therefore be the same on both calls, or the removal would name other
// links than those made.
void cPAFLComboSoftControl::CreateAssignments(bool remove)
{
    using namespace BankSwitcherProtocol;
    if (mHelpers != nullptr)
    {
        const std::string pafl = mHelpers->GetPAFLNetObjectName(mKey);
        const UWORD parameter = mHelpers->GetPAFLParameter(mKey, mPAFLNumber);
        // An empty object name or parameter 0 means this strip has no PAFL to link to.
        if (!pafl.empty() && parameter != 0)
        {
            RequestOptionalParameterLink(pafl, parameter, GetName(), PARAMETER_BASE, 1, true, remove);
            if (DoesSel())
                RequestOptionalParameterLink(OBJECT_NAME, PARAM_SELECTED_CHANNEL, GetName(), PARAMETER_BASE + 1, 1,
                                             true, remove);
            if (DoesMix())
            {
                RequestOptionalParameterLink(OBJECT_NAME, PARAM_SELECTED_MIX, GetName(), PARAMETER_BASE + 2, 1, true,
                                             remove);
                if (IsSpillDCA())
                {
                    RequestOptionalParameterLink(OBJECT_NAME, PARAM_SPILL_ACTIVE, GetName(), PARAMETER_BASE + 4, 1,
                                                 false, remove);
                    RequestOptionalParameterLink(OBJECT_NAME, PARAM_SPILL_CHANNEL, GetName(), PARAMETER_BASE + 5, 1,
                                                 false, remove);
                }
            }
        }
    }
    if (DoesSceneRecall())
        RequestOptionalParameterLink(SceneManagerProtocol::SURFACE_OBJECT_NAME, UWORD(PARAMETER_BASE + mRole),
                                     GetName(), PARAMETER_BASE + 3, 1, true, remove);
    mLinksMade = !remove;
}

void cPAFLComboSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed || mHelpers == nullptr)
        return;
    // The press starts from the combined state, not from PAFL alone. Suppose PAFL is on but
    // another strip is selected: the toggle is off, so the press turns it on, skips the PAFL
    // message because that part already matches, and sends only the missing selections.
    const bool oldToggle = mToggleState;
    mToggleState = !oldToggle;
    // Turning off clears the channel selection but moves the mix to the default one.
    const sChannelStripKey channel = oldToggle ? UNUSED_CHANNEL_KEY : mKey;
    const sChannelStripKey mix = oldToggle ? mHelpers->GetDefaultMixChannel() : mKey;
    if (mPAFLState != mToggleState)
    {
        SendPAFLSelectMessage(mToggleState);
        mPAFLState = mToggleState;
    }
    if (DoesSel() && mSelectedChannel != channel)
    {
        SendChannelSelectMessage(channel);
        mSelectedChannel = channel;
    }
    if (DoesMix())
    {
        if (InSpillMode())
        {
            // The spill of this DCA follows the key.
            if (mToggleState ? mSpillChannel != mKey : mSpillChannel == mKey)
                SendMixSelectMessage(mKey);
        }
        else if (mSelectedMix != mix)
        {
            SendMixSelectMessage(mix);
            mSelectedMix = mix;
        }
    }
    // Unlike the other parts, the scene is not compared with the cached one, so turning the key on
    // recalls it again even if it was the last recalled. Turning off sends no scene message.
    if (DoesSceneRecall() && mToggleState)
    {
        SendSceneRecallMessage(mSceneNumber);
        mLastRecalledScene = mSceneNumber;
    }
    SetLEDState(mToggleState);
}

sChannelStripKey cPAFLComboSoftControl::KeyOf(const cJTNetMessage &message)
{
    return {eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1)};
}

void cPAFLComboSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod < PARAMETER_BASE || message.mMethod > PARAMETER_BASE + 5)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    const UWORD parameter = UWORD(message.mMethod - PARAMETER_BASE);
    // PAFL and spill mode are single flags; the others need two bytes, either strip type and
    // number or a 16-bit scene number.
    const UWORD needed = parameter == 0 || parameter == 4 ? 1 : 2;
    if (!ControlMessageHasLength(*this, message, needed))
        return;
    switch (parameter)
    {
    case 0: mPAFLState = message.GetDataBufferUBYTE(0) != 0; break;
    case 1: mSelectedChannel = KeyOf(message); break;
    case 2: mSelectedMix = KeyOf(message); break;
    case 3: mLastRecalledScene = message.GetDataBufferUWORD(0); break;
    case 4:
    {
        const bool active = message.GetDataBufferUBYTE(0) != 0;
        // A repeated flag must not reach SetSpillActive, which would send the mix selection again.
        if (active == mSpillActive)
            return;
        SetSpillActive(active);
        break;
    }
    default:
    {
        const sChannelStripKey spilt = KeyOf(message);
        if (spilt == mSpillChannel)
            return;
        mSpillChannel = spilt;
        break;
    }
    }
    // Reached after a part was stored, so the toggle is derived from the new value; the returns
    // above skip it when nothing changed.
    UpdateToggleState();
}

void cPAFLComboSoftControl::SetSpillActive(bool active)
{
    // Set before anything is sent, so InSpillMode() already gives the new mode. If this DCA's mix
    // is selected when the mode starts, its spill is requested straight away.
    mSpillActive = active;
    if (active && IsSpillDCA() && mSelectedMix == mKey && mHelpers != nullptr)
        SendMixSelectMessage(mKey);
}

void cPAFLComboSoftControl::UpdateToggleState()
{
    // Starts from PAFL and lets each part of the combination only take the result away. With a Sel
    // and PAFL key, PAFL on and strip 4 selected instead of its own strip 2 gives off; parts
    // outside the combination are not looked at.
    bool on = mPAFLState;
    if (DoesSel())
        on = on && mSelectedChannel == mKey;
    // In spill mode the spilt DCA replaces the selected mix as the test, matching what the press
    // handler sends in that mode.
    if (DoesMix() && mHelpers != nullptr)
        on = on && (InSpillMode() ? mSpillChannel == mKey : mHelpers->MixSelectActiveForChannel(mSelectedMix, mKey));
    on = on && (!DoesSceneRecall() || mLastRecalledScene == mSceneNumber);
    // Overwrites the toggle left by the last press, so the next press inverts what actually holds.
    mToggleState = on;
    SetLEDState(on);
}

void cPAFLComboSoftControl::SendChannelSelectMessage(const sChannelStripKey &key)
{
    if (mHelpers == nullptr)
    {
        ERR_TRACE("SoftControlAssignmentHelpers is NULL");
        return;
    }
    // The first two bytes are what KeyOf reads from incoming messages; the third, the channel
    // number, is sent only.
    mInformMessage.SetLength(3);
    mInformMessage.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), 0);
    mInformMessage.SetDataBufferUBYTE(key.mChannelStripNumber, 1);
    mInformMessage.SetDataBufferUBYTE(UBYTE(mHelpers->GetChannelNumber2(key)), 2);
    Publish(PARAMETER_BASE + 1, mInformMessage);
}

void cPAFLComboSoftControl::SendMixSelectMessage(const sChannelStripKey &key)
{
    if (mHelpers == nullptr)
    {
        ERR_TRACE("SoftControlAssignmentHelpers is NULL");
        return;
    }
    mInformMessage.SetLength(3);
    mInformMessage.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), 0);
    mInformMessage.SetDataBufferUBYTE(key.mChannelStripNumber, 1);
    mInformMessage.SetDataBufferUBYTE(UBYTE(mHelpers->GetMixChannelNumber(key)), 2);
    Publish(PARAMETER_BASE + 2, mInformMessage);
}

void cPAFLComboSoftControl::SendPAFLSelectMessage(bool on)
{
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(on ? 1 : 0, 0);
    Publish(PARAMETER_BASE, mInformMessage);
}

void cPAFLComboSoftControl::SendSceneRecallMessage(UWORD scene)
{
    mInformMessage.SetLength(2);
    mInformMessage.SetDataBufferUWORD(scene, 0);
    Publish(PARAMETER_BASE + 3, mInformMessage);
}
