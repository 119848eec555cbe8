/*
 * Converts between the widgets of a key editor and the stored soft setting of a key. Build reads
 * the panels that belong to a function and creates a new setting with its LED colour; Fill does
 * the reverse, choosing the panels by the setting's function and casting the setting to its
 * concrete class. The two have to agree on offsets and on which panel holds which value, or a key
 * would change when it is loaded and applied again. An inverted key is stored under a function of
 * its own, so Build selects that function from a flag and Fill turns it back into the switch
 * state.
 */
#include "TouchScreen/Forms/Setup/Control/SoftkeySettingPanels.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/SoftControls/AMMSoftControl.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/CustomMIDISoftSetting.h"
#include "QVTCommon/SoftSettings/LevelSoftSetting.h"
#include "QVTCommon/SoftSettings/PAFLSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SceneSoftSettings.h"
#include "QVTCommon/SoftSettings/SendToggleSoftSetting.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/SoftSettings/TalkbackSoftSetting.h"
#include "QVTCommon/SoftSettings/TapTempoSoftSetting.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/CustomMIDISoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/FXUnitSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/PAFLChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SceneControlForm.h"
#include "TouchScreen/Forms/Setup/Control/SingleSwitchForms.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ABCDSetRangeSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ChannelProcessingSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ChannelSelectRangeForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/TalkbackSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/VirtualSoundCheckSoftkeyForm.h"
#include "TouchScreen/Forms/SoftkeyChoiceForms.h"

#include <vector>

namespace SoftkeySettingPanelsDetail
{
// Returns nullptr when the setting is of another class, since a pointer dynamic_cast does not
// throw. The result points into the caller's setting and must not outlive it.
template <class T> const T *As(const cSoftSetting &setting)
{
    return dynamic_cast<const T *>(&setting);
}
} // namespace SoftkeySettingPanelsDetail

// The caller owns the returned object. Inversion is passed as a flag with the normal function: an
// "On" key is requested as SOFT_FUNCTION_MUTE with inverted true, and asking for SOFT_FUNCTION_ON
// itself gives nullptr.
cSoftSetting *sSoftkeySettingPanels::Build(eSoftFunction function, bool inverted) const
{
    // Read before the function is looked at, so mChannel has to be set for every call, even for
    // functions that do not use a channel.
    const sChannelStripKey channel = mChannel->GetSelectedChannelStripKey();
    switch (function)
    {
    case SOFT_FUNCTION_UNUSED: return new cUnusedSoftSetting(RGB_LED_OFF);
    case SOFT_FUNCTION_MUTE:
        // The inverted key is stored as "On" and lights green; the normal one is stored as a mute
        // and lights red. FillChannelKey recognises the inversion by that function alone.
        return new cChannelBasedSoftSetting(inverted ? SOFT_FUNCTION_ON : SOFT_FUNCTION_MUTE, channel,
                                            inverted ? RGB_LED_GREEN : RGB_LED_RED);
    case SOFT_FUNCTION_SEL: return new cChannelBasedSoftSetting(function, channel, RGB_LED_GREEN);
    case SOFT_FUNCTION_FADER_ON_OFF:
    case SOFT_FUNCTION_FADER_START: return new cChannelBasedSoftSetting(function, channel, RGB_LED_RED);
    case SOFT_FUNCTION_TAP_TEMPO:
        return new cTapTempoSoftSetting(mFXUnit->GetGlobalMode(), UBYTE(mFXUnit->GetSelectedFXUnit()),
                                        mFXUnit->GetLeftSide(), RGB_LED_YELLOW);
    case SOFT_FUNCTION_SCENE_RECALL:
    case SOFT_FUNCTION_SCENE_GO:
    case SOFT_FUNCTION_SCENE_CONTROL:
    {
        // The three scene functions share one panel, so the panel's mode and not the requested
        // function decides the class. A request for SOFT_FUNCTION_SCENE_GO with the panel on a
        // specific scene therefore yields a recall setting.
        const eSceneControlFormControlMode mode = mSceneControl->GetMode();
        if (mode == SCENE_CONTROL_SPECIFIC_SCENE_RECALL)
            return new cSceneRecallSoftSetting(UWORD(mSceneControl->GetSelectedPatch() - 1), RGB_LED_GREEN);
        if (mode == SCENE_CONTROL_GO)
            return new cSceneGoSoftSetting(mSceneControl->GetAndNext(), RGB_LED_GREEN);
        if (mode >= SCENE_CONTROL_STORE && mode <= SCENE_CONTROL_PREVIOUS)
            return new cSceneControlSoftSetting(UBYTE(mode - SCENE_CONTROL_STORE), RGB_LED_GREEN);
        ERR_TRACE("Unknown Scene function: %d", int(mode));
        // An unknown mode still gives the caller a valid object, a key without a function, and not
        // nullptr.
        return new cUnusedSoftSetting(RGB_LED_OFF);
    }
    case SOFT_FUNCTION_CUSTOM_MIDI:
    {
        // Both messages are fetched with the same length limit, the one for pressing and the one
        // for releasing the key.
        std::vector<UBYTE> press;
        std::vector<UBYTE> release;
        mCustomMIDI->GetPressMIDIString(press, cCustomMIDISoftkeyForm::MAXIMUM_LENGTH);
        mCustomMIDI->GetReleaseMIDIString(release, cCustomMIDISoftkeyForm::MAXIMUM_LENGTH);
        return new cCustomMIDISoftSetting(press, release, RGB_LED_WHITE);
    }
    case SOFT_FUNCTION_MUTE_GROUP:
        // Follows the same scheme as the channel mute: inversion changes both the stored function
        // and the colour, here with the group taken from its own panel.
        return new cChannelBasedSoftSetting(inverted ? SOFT_FUNCTION_MUTE_GROUP_ON : SOFT_FUNCTION_MUTE_GROUP,
                                            mMuteGroup->GetSelectedChannelStripKey(),
                                            inverted ? RGB_LED_GREEN : RGB_LED_RED);
    case SOFT_FUNCTION_AMM:
    {
        const UBYTE mode = UBYTE(mAMM->GetMode());
        // The colour shows what the key reports: green for in or out, cyan for an active channel,
        // and off for the remaining modes.
        const eRGBLEDColours colour = mode == cAMMSoftControl::AMM_MODE_IN_OUT           ? RGB_LED_GREEN
                                      : mode == cAMMSoftControl::AMM_MODE_CHANNEL_ACTIVE ? RGB_LED_CYAN
                                                                                        : RGB_LED_OFF;
        return new cAMMSoftSetting(mode, UBYTE(mAMM->GetAMMNumber()), mAMM->GetInputNumber(), colour);
    }
    case SOFT_FUNCTION_PEAK_HOLD_RESET: return new cMeterPeakHoldResetSoftSetting(RGB_LED_YELLOW);
    case SOFT_FUNCTION_SEND_ASSIGN_ON_OFF:
        // Inversion swaps the function as for a mute, but the colours are blue for normal and red
        // for inverted.
        return new cSendToggleSoftSetting(inverted ? SOFT_FUNCTION_SEND_ASSIGN_OFF : SOFT_FUNCTION_SEND_ASSIGN_ON_OFF,
                                          mAssignSend->GetSelectedChannelStripKey(),
                                          mAssignReceive->GetSelectedChannelStripKey(),
                                          inverted ? RGB_LED_RED : RGB_LED_BLUE);
    case SOFT_FUNCTION_SOLO_IN_PLACE: return new cSoloInPlaceSoftSetting(RGB_LED_CYAN);
    case SOFT_FUNCTION_TALKBACK_GROUP:
        return new cTalkbackSoftSetting(mTalkback->GetGroupNumber(), mTalkback->GetLatching(), RGB_LED_OFF);
    case SOFT_FUNCTION_ABCD_SET_ALL:
        return new cABCDSetAllActiveSoftSetting(UBYTE(mABCDSetAll->GetActiveInputSource()), RGB_LED_GREEN);
    case SOFT_FUNCTION_ABCD_SET_CHANNEL:
        // Only the channel number is stored. The strip type is implied by the function, so the
        // panel has to be offering inputs here and DCAs for SOFT_FUNCTION_ABCD_SET_FOR_DCA, which
        // reads the same two panels.
        return new cABCDSetChannelSoftSetting(mABCDChannel->GetSelectedChannelStripKey().mChannelStripNumber,
                                              UBYTE(mABCDChannelSource->GetActiveInputSource()), RGB_LED_GREEN);
    case SOFT_FUNCTION_ABCD_SET_RANGE:
        return new cABCDSetRangeSoftSetting(mABCDRange->GetStartChannelStripKey().mChannelStripNumber,
                                            mABCDRange->GetEndChannelStripKey().mChannelStripNumber,
                                            UBYTE(mABCDRangeSource->GetSoftkeyOnActiveInputSource()), RGB_LED_GREEN);
    case SOFT_FUNCTION_ABCD_SET_FOR_DCA:
        return new cABCDSetForDCASoftSetting(mABCDChannel->GetSelectedChannelStripKey().mChannelStripNumber,
                                             UBYTE(mABCDChannelSource->GetActiveInputSource()), RGB_LED_GREEN);
    case SOFT_FUNCTION_CHANNEL_PROCESSING:
        return new cChannelProcessingSoftSetting(mProcessing->GetMode(), mProcessingChannel->GetSelectedChannelStripKey(),
                                                 RGB_LED_GREEN);
    case SOFT_FUNCTION_VIRTUAL_SOUND_CHECK:
        return new cVirtualSoundCheckSoftSetting(mVirtualSoundCheck->GetMode(), RGB_LED_GREEN);
    case SOFT_FUNCTION_TALKBACK_ADDITIVE_GROUPS: return new cTalkbackAdditiveSoftSetting(RGB_LED_GREEN);
    // Functions that Fill can show are not all built here: PAFL, mix, talkback assign and the send
    // levels end up here, so a caller has to test for nullptr and build those itself.
    default: return nullptr;
    }
}

void sSoftkeySettingPanels::FillChannelKey(const cSoftSetting &setting) const
{
    using namespace SoftkeySettingPanelsDetail;
    // A setting of another class leaves the channel panel as it was, but the LED switch below is
    // set in either case.
    if (const auto *channelBased = As<cChannelBasedSoftSetting>(setting))
        mChannel->SetSelectedChannelStripKey(channelBased->GetChannelStripKey());
    // Also clears the switch for functions without an inverted form, so no state is left over from
    // the key shown before.
    mInvertLED->SetLEDInvertState(setting.GetFunction() == SOFT_FUNCTION_ON);
}

// The result depends on the function alone. If the function is known but the object is not of the
// expected class, the panels keep their values and the result is still true.
bool sSoftkeySettingPanels::Fill(const cSoftSetting &setting) const
{
    using namespace SoftkeySettingPanelsDetail;
    const eSoftFunction function = setting.GetFunction();
    switch (function)
    {
    // The channel-based keys, "On" being an inverted mute.
    case SOFT_FUNCTION_MUTE:
    case SOFT_FUNCTION_ON:
    case SOFT_FUNCTION_SEL:
    case SOFT_FUNCTION_MIX:
    case SOFT_FUNCTION_TALKBACK_ASSIGN:
    case SOFT_FUNCTION_FADER_ON_OFF:
    case SOFT_FUNCTION_FADER_START: FillChannelKey(setting); return true;
    case SOFT_FUNCTION_PAFL:
        // Three values are spread over two panels: the channel in the selector that also offers
        // mute groups, the PAFL number and the follow option in the other.
        if (const auto *pafl = As<cPAFLSoftSetting>(setting))
        {
            mChannelWithMutes->SetSelectedChannelStripKey(pafl->GetChannelStripKey());
            mPAFL->SetSelectedPAFLNumber(pafl->GetPAFLNumber());
            mPAFL->SetFollowSurfacePAFL(pafl->GetFollowSurface());
        }
        return true;
    case SOFT_FUNCTION_PAFL_CLEAR:
        if (const auto *clear = As<cPAFLClearSoftSetting>(setting))
        {
            mPAFL->SetSelectedPAFLNumber(clear->GetPAFLNumber());
            mPAFL->SetFollowSurfacePAFL(clear->GetFollowSurface());
        }
        return true;
    case SOFT_FUNCTION_SEND_LEVEL_UP:
    case SOFT_FUNCTION_SEND_LEVEL_DOWN:
        if (const auto *send = As<cSendLevelSoftSetting>(setting))
        {
            // The destination goes first. On the soft-key page a change of the receive type
            // replaces the types offered by the send selector, so a source set earlier could be
            // lost.
            mReceive->SetSelectedChannelStripKey(send->GetDestination());
            mSend->SetSelectedChannelStripKey(send->GetChannelStripKey());
        }
        return true;
    case SOFT_FUNCTION_TAP_TEMPO:
        if (const auto *tap = As<cTapTempoSoftSetting>(setting))
        {
            mFXUnit->SetGlobalMode(tap->GetGlobal());
            mFXUnit->SetSelectedFXUnit(tap->GetFXUnit());
            mFXUnit->SetLeftSide(tap->GetLeftSide());
        }
        return true;
    case SOFT_FUNCTION_SCENE_RECALL:
        // The mode is set even when the scene number is refused below, so the panel shows a recall
        // with its previous scene.
        mSceneControl->SetMode(SCENE_CONTROL_SPECIFIC_SCENE_RECALL);
        if (const auto *recall = As<cSceneRecallSoftSetting>(setting))
        {
            // The stored number counts from 0, so the last valid one is NUMBER_OF_SCENES - 1; the
            // trace message reports it as the user sees it, counted from 1.
            if (recall->GetSceneNumber() < cSceneControlForm::NUMBER_OF_SCENES)
                mSceneControl->SetSelectedPatch(UWORD(recall->GetSceneNumber() + 1), false);
            else
                ERR_TRACE("Patch Number %d not in range %d to %d", int(recall->GetSceneNumber()) + 1, 1,
                          int(cSceneControlForm::NUMBER_OF_SCENES));
        }
        return true;
    case SOFT_FUNCTION_SCENE_GO:
        mSceneControl->SetMode(SCENE_CONTROL_GO);
        if (const auto *go = As<cSceneGoSoftSetting>(setting))
            mSceneControl->SetAndNext(go->GetGoAndAdvance());
        return true;
    case SOFT_FUNCTION_SCENE_CONTROL:
        // Modes 0 to 4 are accepted and moved up by SCENE_CONTROL_STORE, undoing the subtraction
        // in Build. A higher value leaves the panel's mode unchanged.
        if (const auto *control = As<cSceneControlSoftSetting>(setting); control != nullptr && control->GetMode() <= 4)
            mSceneControl->SetMode(eSceneControlFormControlMode(control->GetMode() + SCENE_CONTROL_STORE));
        return true;
    case SOFT_FUNCTION_CUSTOM_MIDI:
        if (const auto *midi = As<cCustomMIDISoftSetting>(setting))
        {
            mCustomMIDI->SetPressMIDIString(midi->GetPressString());
            mCustomMIDI->SetReleaseMIDIString(midi->GetReleaseString());
        }
        return true;
    case SOFT_FUNCTION_MUTE_GROUP:
    case SOFT_FUNCTION_MUTE_GROUP_ON:
        if (const auto *channelBased = As<cChannelBasedSoftSetting>(setting))
            mMuteGroup->SetSetSelectedChannelStripKey(channelBased->GetChannelStripKey());
        // The function carries the inversion, so the switch is set from it and does not depend on
        // the cast above.
        mInvertLED->SetLEDInvertState(function == SOFT_FUNCTION_MUTE_GROUP_ON);
        return true;
    case SOFT_FUNCTION_AMM:
        if (const auto *amm = As<cAMMSoftSetting>(setting))
        {
            mAMM->SetMode(eAMMSoftSettingMode(amm->GetMode()));
            mAMM->SetAMMNumber(eAMMNumber(amm->GetAMMNumber()));
            mAMM->SetInputNumber(amm->GetInputNumber());
        }
        return true;
    case SOFT_FUNCTION_SEND_ASSIGN_ON_OFF:
    case SOFT_FUNCTION_SEND_ASSIGN_OFF:
        if (const auto *toggle = As<cSendToggleSoftSetting>(setting))
        {
            // Destination before source, for the same reason as with the send levels: the
            // destination type decides which source types are offered.
            mAssignReceive->SetSelectedChannelStripKey(toggle->GetDestination());
            mAssignSend->SetSelectedChannelStripKey(toggle->GetChannelStripKey());
        }
        mInvertLED->SetLEDInvertState(function == SOFT_FUNCTION_SEND_ASSIGN_OFF);
        return true;
    case SOFT_FUNCTION_TALKBACK_GROUP:
        if (const auto *talkback = As<cTalkbackSoftSetting>(setting))
        {
            mTalkback->SetSelectedGroupNumber(talkback->GetGroup());
            mTalkback->SetLatching(talkback->GetLatching());
        }
        return true;
    case SOFT_FUNCTION_ABCD_SET_ALL:
        if (const auto *all = As<cABCDSetAllActiveSoftSetting>(setting))
            mABCDSetAll->SetActiveInputSource(eActiveInputSource(all->GetActiveInputSource()));
        return true;
    case SOFT_FUNCTION_ABCD_SET_CHANNEL:
        if (const auto *one = As<cABCDSetChannelSoftSetting>(setting))
        {
            // The setting has no strip type, so INPUT_CHANNEL is supplied here; the DCA case below
            // supplies DCA_CHANNEL to the same selector.
            mABCDChannel->SetSelectedChannelStripKey({INPUT_CHANNEL, one->GetChannel()});
            mABCDChannelSource->SetActiveInputSource(eActiveInputSource(one->GetActiveInputSource()));
        }
        return true;
    case SOFT_FUNCTION_ABCD_SET_RANGE:
        if (const auto *range = As<cABCDSetRangeSoftSetting>(setting))
        {
            // The type is chosen before the two numbers, which are numbers of strips of that type.
            mABCDRange->SetSelectedChannelStripKeyType(INPUT_CHANNEL);
            mABCDRange->SetSelectedStartChannelNumber(range->GetFirstChannel());
            mABCDRange->SetSelectedEndChannelNumber(range->GetLastChannel());
            mABCDRangeSource->SetSoftkeyOnActiveInputSource(eActiveInputSource(range->GetActiveInputSource()));
        }
        return true;
    case SOFT_FUNCTION_ABCD_SET_FOR_DCA:
        if (const auto *dca = As<cABCDSetForDCASoftSetting>(setting))
        {
            mABCDChannel->SetSelectedChannelStripKey({DCA_CHANNEL, dca->GetDCA()});
            mABCDChannelSource->SetActiveInputSource(eActiveInputSource(dca->GetActiveInputSource()));
        }
        return true;
    case SOFT_FUNCTION_CHANNEL_PROCESSING:
        if (const auto *processing = As<cChannelProcessingSoftSetting>(setting))
        {
            // The selector is set first because its type change can update the processing panel.
            // Setting channel and mode on that panel afterwards makes the stored mode the final
            // one.
            mProcessingChannel->SetSelectedChannelStripKey(processing->GetChannelStripKey());
            mProcessing->SetChannelAndMode(processing->GetChannelStripKey(), processing->GetMode());
        }
        return true;
    case SOFT_FUNCTION_VIRTUAL_SOUND_CHECK:
        if (const auto *check = As<cVirtualSoundCheckSoftSetting>(setting))
            mVirtualSoundCheck->SetMode(check->GetMode());
        return true;
    case SOFT_FUNCTION_UNUSED:
    case SOFT_FUNCTION_PEAK_HOLD_RESET:
    case SOFT_FUNCTION_SOLO_IN_PLACE:
    // These functions have no options to show, so being recognised is all that is needed.
    case SOFT_FUNCTION_TALKBACK_ADDITIVE_GROUPS: return true;
    default: return false;
    }
}
