// The key editor's conversions: the frames a function shows, the setting
// built from the controls, the controls filled from a stored setting, and
// whether a stored setting still fits the mixer and input configuration.
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSoftKeyAdvancedSetupForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/CustomMIDISoftSetting.h"
#include "QVTCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "QVTCommon/SoftSettings/LevelSoftSetting.h"
#include "QVTCommon/SoftSettings/PAFLSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SceneSoftSettings.h"
#include "QVTCommon/SoftSettings/SendToggleSoftSetting.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/SoftSettings/TalkbackSoftSetting.h"
#include "QVTCommon/SoftSettings/TapTempoSoftSetting.h"
#include "QVTCommon/TouchScreen/IPCtlrUIUtility.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/CustomMIDISoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/FXUnitSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/PAFLChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SceneControlForm.h"
#include "TouchScreen/Forms/Setup/Control/SingleSwitchForms.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySettingPanels.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ABCDSetRangeSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ChannelProcessingSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ChannelSelectRangeForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/TalkbackSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/VirtualSoundCheckSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/IPController/LayerSelectSubForm.h"
#include "TouchScreen/Forms/SoftkeyChoiceForms.h"

#include <memory>
#include <vector>

namespace IPCtlrSoftKeyAdvancedSetupFormSettingsDetail
{
// The heights handed to PlaceInvertLED. Mute and mute group keys use the first; send assign shows
// two selectors at once and uses the second, 90 further down.
constexpr int INVERT_LED_TOP = 232;
constexpr int INVERT_LED_ASSIGN_TOP = 322;

// The channel types a selector offers, in the order shown.
const eChannelStripType GENERAL[] = {DCA_CHANNEL,          INPUT_CHANNEL,          MONO_GROUP_CHANNEL,
                                     STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL,       STEREO_AUX_CHANNEL,
                                     MAIN_CHANNEL,         MONO_MATRIX_CHANNEL,    STEREO_MATRIX_CHANNEL,
                                     MONO_FX_SEND_CHANNEL, STEREO_FX_SEND_CHANNEL, FX_RETURN_CHANNEL,
                                     MONO_WEDGE_CHANNEL,   STEREO_IEM_CHANNEL};
// The PAFL types are the general ones without wedge and IEM.
constexpr int PAFL_COUNT = 12;
// Output buses only: a talkback assign key is offered no inputs, FX types, DCAs, wedges or IEMs.
const eChannelStripType TALKBACK[] = {MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL,  MONO_AUX_CHANNEL, STEREO_AUX_CHANNEL,
                                      MAIN_CHANNEL,       MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL};
// Leaves out DCAs, FX sends, wedges and IEMs. The type picked from this set is passed on to the
// processing panel by ChannelProcessingChannelTypeChanged.
const eChannelStripType PROCESSING[] = {INPUT_CHANNEL,      MONO_GROUP_CHANNEL,  STEREO_GROUP_CHANNEL,
                                        MONO_AUX_CHANNEL,   STEREO_AUX_CHANNEL,  MAIN_CHANNEL,
                                        MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL, FX_RETURN_CHANNEL};
// Each type listed here needs a branch in ReceiveChannelTypeChanged, which picks the sender list
// to go with it. A type added here alone would end in that method's error trace and leave the old
// senders on offer.
const eChannelStripType RECEIVING_MIX[] = {MONO_AUX_CHANNEL,       STEREO_AUX_CHANNEL,  MONO_FX_SEND_CHANNEL,
                                           STEREO_FX_SEND_CHANNEL, MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL};
// Also the sources for a main destination in the assign pair, not just for aux and FX send mixes.
const eChannelStripType SENDER_TO_AUX[] = {INPUT_CHANNEL, MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, FX_RETURN_CHANNEL};
// The four senders of SENDER_TO_AUX plus mono aux, stereo aux and main, since a matrix can be fed
// from those mixes too.
const eChannelStripType SENDER_TO_MATRIX[] = {MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL,
                                              STEREO_AUX_CHANNEL, MAIN_CHANNEL,         INPUT_CHANNEL,
                                              FX_RETURN_CHANNEL};
// The assign destinations. As with RECEIVING_MIX, each entry must have a branch, here in
// AssignReceiveChannelTypeChanged.
const eChannelStripType DESTINATION[] = {MONO_GROUP_CHANNEL,     STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL,
                                         STEREO_AUX_CHANNEL,     MONO_FX_SEND_CHANNEL, STEREO_FX_SEND_CHANNEL,
                                         MAIN_CHANNEL,           MONO_MATRIX_CHANNEL,  STEREO_MATRIX_CHANNEL,
                                         DCA_CHANNEL,            MONO_WEDGE_CHANNEL,   STEREO_IEM_CHANNEL};
// Groups are offered as a source for DCAs, matrices and mixes, but not for another group.
const eChannelStripType SOURCE_FOR_GROUP[] = {INPUT_CHANNEL, FX_RETURN_CHANNEL};
// Used for wedge and IEM destinations as well as for DCAs. DCA itself is absent, so a DCA cannot
// be picked as the source of another.
const eChannelStripType SOURCE_FOR_DCA[] = {INPUT_CHANNEL,      FX_RETURN_CHANNEL,      MONO_GROUP_CHANNEL,
                                            STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL,     STEREO_AUX_CHANNEL,
                                            MONO_FX_SEND_CHANNEL, STEREO_FX_SEND_CHANNEL, MAIN_CHANNEL,
                                            MONO_MATRIX_CHANNEL,  STEREO_MATRIX_CHANNEL};

// Takes the array by reference so that its length is deduced from its type; a plain pointer would
// lose it. Of(TALKBACK) therefore carries a count of 7, and a type added to a set is counted
// without further edits.
template <size_t N> sChannelTypes Of(const eChannelStripType (&set)[N])
{
    return sChannelTypes{set, int(N)};
}

// Null when the setting is of another class, so callers test the result before use. The pointer
// refers into the setting passed in and must not outlive it.
template <class T> const T *As(const cSoftSetting &setting)
{
    return dynamic_cast<const T *>(&setting);
}

// A function and not a constant, so that the text is translated at each call with the translator
// installed at that time.
QString Caption()
{
    return cIPCtlrSoftKeyAdvancedSetupForm::tr("Channel Type");
}
} // namespace IPCtlrSoftKeyAdvancedSetupFormSettingsDetail

// Replaces the types a selector offers without losing a selection that still fits. With a main
// channel as the sender, going from a matrix to an aux receiver drops it, because SENDER_TO_AUX
// has no MAIN_CHANNEL; an input channel is in both lists and is selected again.
void cIPCtlrSoftKeyAdvancedSetupForm::OfferTypes(cChannelSelectForm *form, const sChannelTypes &types,
                                                 const QString &caption)
{
    // Has to be read before SetChannelTypes, which may not leave the selection as it was.
    const sChannelStripKey before = form->GetSelectedChannelStripKey();
    form->SetChannelTypes(types, caption);
    // Asked after the new types are set, so the test is against the new list. A selector that had
    // no channel is left as SetChannelTypes leaves it.
    if (before.mChannelStripType != NO_CHANNEL_STRIP && form->HasChannelStripType(before.mChannelStripType))
        form->SetSelectedChannelStripKey(before);
}

// Only the receiving sides have a fixed list. The types of mSend and mAssignSend depend on the
// receiver chosen and are set by ReceiveChannelTypeChanged and AssignReceiveChannelTypeChanged.
void cIPCtlrSoftKeyAdvancedSetupForm::OfferFixedTypes()
{
    using namespace IPCtlrSoftKeyAdvancedSetupFormSettingsDetail;
    mReceive->SetChannelTypes(Of(RECEIVING_MIX), tr("Receive Channel Type"));
    mAssignReceive->SetChannelTypes(Of(DESTINATION), tr("Destination Channel Type"));
}

// Sets the form up for one function. The switch prepares the selectors and collects which frames
// to show and which widgets need a valid selection; one loop at the end then sets the visibility.
// A new function needs a case here, and its frame must be in mFrames, or the loop will not touch
// it.
void cIPCtlrSoftKeyAdvancedSetupForm::ShowFunctionFrames(eSoftFunction function)
{
    using namespace IPCtlrSoftKeyAdvancedSetupFormSettingsDetail;
    // Starts empty so that selectors of the previous function, now hidden, no longer count.
    // Functions that add nothing have no selection to validate.
    mValidated.clear();
    QList<cSquishableWidget *> shown;
    const bool gpi = IsGPI();
    // One channel selector serves many functions, so its types are set again on each pass. A
    // talkback assign key shown after a mute key must not keep the longer general list.
    const auto channel = [&](const sChannelTypes &types) {
        mChannel->SetChannelTypes(types, Caption());
        mValidated << mChannel;
        shown << mChannelFrame;
    };
    // A GPI gets no invert panel, whatever its function. BuildSettingFromControls ignores the
    // invert state for a GPI to match.
    const auto invert = [&](int top) {
        if (gpi)
            return;
        PlaceInvertLED(top);
        shown << mInvertLEDFrame;
    };
    switch (function)
    {
    // Functions without parameters: no frame is collected, so the loop below hides them all.
    case SOFT_FUNCTION_UNUSED:
    case SOFT_FUNCTION_PAFL_COMBO:
    case SOFT_FUNCTION_PAFL_COMBO_SCENE:
    case SOFT_FUNCTION_IP_CTLR_LCD_VIEW:
    case SOFT_FUNCTION_PEAK_HOLD_RESET:
    case SOFT_FUNCTION_TALKBACK_ADDITIVE_GROUPS: break;
    case SOFT_FUNCTION_MUTE:
        channel(Of(GENERAL));
        invert(INVERT_LED_TOP);
        break;
    case SOFT_FUNCTION_SEL:
    case SOFT_FUNCTION_MIX:
    case SOFT_FUNCTION_FADER_ON_OFF:
    case SOFT_FUNCTION_FADER_START:
    case SOFT_FUNCTION_LEVEL_UP:
    case SOFT_FUNCTION_LEVEL_DOWN: channel(Of(GENERAL)); break;
    case SOFT_FUNCTION_PAFL:
        // Takes the first 12 of the 14 entries in GENERAL. Wedge and IEM must stay the last two
        // there, and a type inserted before them needs PAFL_COUNT raised, or FX_RETURN_CHANNEL
        // falls off the end.
        mChannelWithMutes->SetChannelTypes(sChannelTypes{GENERAL, PAFL_COUNT}, Caption());
        mValidated << mChannelWithMutes << mPAFL;
        shown << mChannelWithMutesFrame << mPAFLFrame;
        break;
    case SOFT_FUNCTION_SEND_LEVEL_UP:
    case SOFT_FUNCTION_SEND_LEVEL_DOWN:
        // No types are set here: the receiver's are fixed by OfferFixedTypes and the sender's
        // follow the receiver's type.
        mValidated << mSend << mReceive;
        shown << mSendFrame << mReceiveFrame;
        break;
    case SOFT_FUNCTION_TALKBACK_ASSIGN: channel(Of(TALKBACK)); break;
    case SOFT_FUNCTION_TAP_TEMPO: shown << mFXUnitFrame; break;
    case SOFT_FUNCTION_SCENE_RECALL:
    case SOFT_FUNCTION_SCENE_GO:
    case SOFT_FUNCTION_SCENE_CONTROL: shown << mSceneControlFrame; break;
    case SOFT_FUNCTION_CUSTOM_MIDI: shown << mCustomMIDIFrame; break;
    // Clearing needs only the PAFL number, so no channel selector is shown or validated.
    case SOFT_FUNCTION_PAFL_CLEAR:
        mValidated << mPAFL;
        shown << mPAFLFrame;
        break;
    case SOFT_FUNCTION_IP_CTLR_LAYER: shown << mLayerFrame; break;
    case SOFT_FUNCTION_MUTE_GROUP:
    case SOFT_FUNCTION_MUTE_GROUP_ON:
        shown << mMuteGroupFrame;
        invert(INVERT_LED_TOP);
        break;
    case SOFT_FUNCTION_AMM: shown << mAMMFrame; break;
    case SOFT_FUNCTION_STATIC_OUTPUT: shown << mLEDOnOffFrame; break;
    case SOFT_FUNCTION_SEND_ASSIGN_ON_OFF:
        mValidated << mAssignSend << mAssignReceive;
        shown << mAssignSendFrame << mAssignReceiveFrame;
        invert(INVERT_LED_ASSIGN_TOP);
        break;
    case SOFT_FUNCTION_SOLO_IN_PLACE: shown << mSoloInPlaceFrame; break;
    case SOFT_FUNCTION_TALKBACK_GROUP: shown << mTalkbackFrame; break;
    case SOFT_FUNCTION_ABCD_SET_ALL: shown << mABCDSetAllFrame; break;
    case SOFT_FUNCTION_ABCD_SET_CHANNEL:
    case SOFT_FUNCTION_ABCD_SET_FOR_DCA:
        // Inputs with their type locked, as at creation; a DCA may not be.
        if (function == SOFT_FUNCTION_ABCD_SET_CHANNEL)
            mABCDChannel->SetChannelType(INPUT_CHANNEL, Caption(), true);
        else
            mABCDChannel->SetChannelType(DCA_CHANNEL, Caption(), false);
        // Both functions share this selector, which is why its type and lock are set in either
        // case above.
        mValidated << mABCDChannel;
        shown << mABCDChannelFrame << mABCDChannelSourceFrame;
        break;
    case SOFT_FUNCTION_ABCD_SET_RANGE:
        mValidated << mABCDRange;
        shown << mABCDRangeFrame << mABCDRangeSourceFrame;
        break;
    case SOFT_FUNCTION_CHANNEL_PROCESSING:
        mProcessingChannel->SetChannelTypes(Of(PROCESSING), Caption());
        mValidated << mProcessingChannel;
        shown << mProcessingChannelFrame << mProcessingFrame;
        break;
    case SOFT_FUNCTION_VIRTUAL_SOUND_CHECK: shown << mVirtualSoundCheckFrame; break;
    default: ERR_TRACE("Unknown function type"); break;
    }
    // Sets every frame in the list, not just the new ones, so that frames left from the previous
    // function disappear.
    for (cSquishableWidget *frame : mFrames)
        frame->setVisible(shown.contains(frame));
    // Called last, when the validated widgets and the visible frames already belong to the new
    // function.
    SelectionValidityChanged();
    UpdateIsDirtyState();
}

void cIPCtlrSoftKeyAdvancedSetupForm::ReceiveChannelTypeChanged(eChannelStripType Type)
{
    using namespace IPCtlrSoftKeyAdvancedSetupFormSettingsDetail;
    // The range test relies on the aux and FX send types lying together in eChannelStripType, from
    // MONO_AUX_CHANNEL to STEREO_FX_SEND_CHANNEL. A type inserted between them would be given the
    // aux senders.
    if (Type >= MONO_AUX_CHANNEL && Type <= STEREO_FX_SEND_CHANNEL)
        OfferTypes(mSend, Of(SENDER_TO_AUX), tr("Send Channel Type"));
    else if (Type == MONO_MATRIX_CHANNEL || Type == STEREO_MATRIX_CHANNEL)
        OfferTypes(mSend, Of(SENDER_TO_MATRIX), tr("Send Channel Type"));
    else
        ERR_TRACE("Invalid receive channel type %d", int(Type));
}

// Narrows the source list to what the chosen destination can take, keeping the selected source if
// it is still offered. A destination outside the four groups is traced and leaves the sources
// unchanged.
void cIPCtlrSoftKeyAdvancedSetupForm::AssignReceiveChannelTypeChanged(eChannelStripType Type)
{
    using namespace IPCtlrSoftKeyAdvancedSetupFormSettingsDetail;
    const QString caption = tr("Source Channel Type");
    if (Type == MONO_GROUP_CHANNEL || Type == STEREO_GROUP_CHANNEL)
        OfferTypes(mAssignSend, Of(SOURCE_FOR_GROUP), caption);
    else if ((Type >= MONO_AUX_CHANNEL && Type <= STEREO_FX_SEND_CHANNEL) || Type == MAIN_CHANNEL)
        OfferTypes(mAssignSend, Of(SENDER_TO_AUX), caption);
    else if (Type == MONO_MATRIX_CHANNEL || Type == STEREO_MATRIX_CHANNEL)
        OfferTypes(mAssignSend, Of(SENDER_TO_MATRIX), caption);
    else if (Type == DCA_CHANNEL || Type == MONO_WEDGE_CHANNEL || Type == STEREO_IEM_CHANNEL)
        OfferTypes(mAssignSend, Of(SOURCE_FOR_DCA), caption);
    else
        ERR_TRACE("Invalid receive channel type %d", int(Type));
}

void cIPCtlrSoftKeyAdvancedSetupForm::ChannelProcessingChannelTypeChanged(eChannelStripType Type)
{
    mProcessing->UpdateForChannelTypeChanged(UBYTE(Type));
}

// Asks the conversions shared with the soft-key page first and handles here only what they return
// null for. Every path hands back a new setting, so the result is never null.
cSoftSetting *cIPCtlrSoftKeyAdvancedSetupForm::BuildSettingFromControls() const
{
    using namespace IPCtlrSoftKeyAdvancedSetupFormSettingsDetail;
    const eSoftFunction function = GetSelectedFunction();
    // The invert state is masked for a GPI, as its panel is not shown there and could hold a state
    // the user cannot see.
    if (cSoftSetting *shared = Panels().Build(function, mInvertLED->GetLEDInvertState() && !IsGPI()))
        return shared;
    // Used by the mix, talkback assign and level cases only. PAFL reads mChannelWithMutes and send
    // level reads its own pair of selectors.
    const sChannelStripKey channel = mChannel->GetSelectedChannelStripKey();
    // The PAFL panel cannot show "follow surface": a stored flag is kept.
    const auto storedFollow = [this] {
        // StoredSettingCopy gives ownership to its caller; the unique_ptr frees the copy on each
        // return below.
        const std::unique_ptr<cSoftSetting> stored(StoredSettingCopy());
        if (stored == nullptr)
            return mPAFL->GetFollowSurfacePAFL();
        if (const auto *pafl = As<cPAFLSoftSetting>(*stored))
            return pafl->GetFollowSurface();
        // Both PAFL classes are looked at, whatever is being built, so a key changed from PAFL to
        // PAFL clear keeps its flag. Only a key that stored neither takes the panel's value.
        if (const auto *clear = As<cPAFLClearSoftSetting>(*stored))
            return clear->GetFollowSurface();
        return mPAFL->GetFollowSurfacePAFL();
    };
    switch (function)
    {
    case SOFT_FUNCTION_MIX:
    case SOFT_FUNCTION_TALKBACK_ASSIGN: return new cChannelBasedSoftSetting(function, channel, RGB_LED_BLUE);
    case SOFT_FUNCTION_PAFL:
        return new cPAFLSoftSetting(mChannelWithMutes->GetSelectedChannelStripKey(), mPAFL->GetSelectedPAFLNumber(),
                                    storedFollow(), RGB_LED_YELLOW);
    case SOFT_FUNCTION_PAFL_CLEAR:
        return new cPAFLClearSoftSetting(mPAFL->GetSelectedPAFLNumber(), storedFollow(), RGB_LED_YELLOW);
    case SOFT_FUNCTION_LEVEL_UP:
    case SOFT_FUNCTION_LEVEL_DOWN:
        return new cLevelSoftSetting(function, channel, cIPCtlrUIUtility::LEVEL_KEY_MINIMUM,
                                     cIPCtlrUIUtility::LEVEL_KEY_MAXIMUM, RGB_LED_GREEN);
    case SOFT_FUNCTION_SEND_LEVEL_UP:
    case SOFT_FUNCTION_SEND_LEVEL_DOWN:
        return new cSendLevelSoftSetting(function, mSend->GetSelectedChannelStripKey(),
                                         mReceive->GetSelectedChannelStripKey(), cIPCtlrUIUtility::LEVEL_KEY_MINIMUM,
                                         cIPCtlrUIUtility::LEVEL_KEY_MAXIMUM, RGB_LED_GREEN);
    case SOFT_FUNCTION_IP_CTLR_LAYER:
        return new cIPCtlrLayerSoftSetting(function, mLayerSelect->GetSelectedLayerIndex(), RGB_LED_GREEN);
    case SOFT_FUNCTION_IP_CTLR_LCD_VIEW: return new cIPCtlrLCDViewSoftSetting(function, RGB_LED_WHITE);
    case SOFT_FUNCTION_STATIC_OUTPUT:
        // On is written as red. FillSubForms reads any colour other than off as on, so the two
        // states survive being stored and loaded.
        return new cLEDOnlySoftSetting(function, mLEDOnOff->GetLEDState() ? RGB_LED_RED : RGB_LED_OFF);
    default: ERR_TRACE("Unknown Softkey function: %d", int(function)); return new cUnusedSoftSetting(RGB_LED_OFF);
    }
}

// Selects the list row for a function, first folding variants into the one entry that stands for
// them: a stored SOFT_FUNCTION_ON key appears as mute, a scene recall as scene control. The
// sub-forms hold the difference, filled from the setting afterwards.
void cIPCtlrSoftKeyAdvancedSetupForm::SelectFunction(eSoftFunction function)
{
    switch (function)
    {
    case SOFT_FUNCTION_ON: function = SOFT_FUNCTION_MUTE; break;
    case SOFT_FUNCTION_SCENE_RECALL:
    case SOFT_FUNCTION_SCENE_GO: function = SOFT_FUNCTION_SCENE_CONTROL; break;
    case SOFT_FUNCTION_MUTE_GROUP_ON: function = SOFT_FUNCTION_MUTE_GROUP; break;
    case SOFT_FUNCTION_SEND_ASSIGN_OFF: function = SOFT_FUNCTION_SEND_ASSIGN_ON_OFF; break;
    default: break;
    }
    const QList<eSoftFunction> &list = IsGPI() ? GPIFunctions(mRack) : IsGPO() ? GPOFunctions(mRack)
                                                                               : KeyFunctions(mRack);
    // The position in the function list is used as the row of the widget, so both must keep the
    // same order.
    const int row = list.indexOf(function);
    // A function this side does not offer leaves the list and the frames as they are.
    if (row < 0)
        return;
    cListSelectionWidget *widget = CurrentList();
    if (widget->CurrentIndex() != row)
        widget->SetCurrentIndex(row);
    else
        // The frames follow the key even when the list already stood there.
        ShowFunctionFrames(function);
}

void cIPCtlrSoftKeyAdvancedSetupForm::LoadSetting(const cSoftSetting &setting)
{
    // Disconnected while loading so that filling the controls is not taken for edits by the user.
    // The dirty state is worked out once, after everything is filled in, before the controls are
    // connected again.
    ConnectFormControls(false);
    // Must come before FillSubForms: showing the frames sets the channel types on offer, and a
    // stored channel can be selected only once its type is there.
    SelectFunction(setting.GetFunction());
    FillSubForms(setting);
    UpdateIsDirtyState();
    ConnectFormControls(true);
}

// The counterpart of BuildSettingFromControls: shared conversions first, then the functions
// particular to controller keys. A function added to one switch usually needs a case in the other.
void cIPCtlrSoftKeyAdvancedSetupForm::FillSubForms(const cSoftSetting &setting)
{
    using namespace IPCtlrSoftKeyAdvancedSetupFormSettingsDetail;
    const eSoftFunction function = setting.GetFunction();
    const sSoftkeySettingPanels panels = Panels();
    if (panels.Fill(setting))
        return;
    switch (function)
    {
    // A controller's level keys have fixed gains: only the channel shows.
    case SOFT_FUNCTION_LEVEL_UP:
    case SOFT_FUNCTION_LEVEL_DOWN: panels.FillChannelKey(setting); break;
    case SOFT_FUNCTION_IP_CTLR_LAYER:
        if (const auto *layer = As<cIPCtlrLayerSoftSetting>(setting))
            mLayerSelect->SetSelectedLayerIndex(layer->GetLayer());
        break;
    case SOFT_FUNCTION_STATIC_OUTPUT: mLEDOnOff->SetLEDState(setting.GetLEDColour() != RGB_LED_OFF); break;
    // Nothing to fill in, as these functions show no frames.
    case SOFT_FUNCTION_PAFL_COMBO:
    case SOFT_FUNCTION_PAFL_COMBO_SCENE:
    case SOFT_FUNCTION_IP_CTLR_LCD_VIEW: break;
    default: ERR_TRACE("Unknown Softkey function: %d", int(function)); break;
    }
}

bool cIPCtlrSoftKeyAdvancedSetupForm::IsStoredSettingValid(const cSoftSetting &setting)
{
    // As the soft-key page judges its keys, but a controller key's AMM and
    // static output always fit, and the surface's own functions never do.
    switch (setting.GetFunction())
    {
    case SOFT_FUNCTION_AMM:
    case SOFT_FUNCTION_STATIC_OUTPUT: return true;
    case SOFT_FUNCTION_MCA_GLOBAL_ALLOW:
    case SOFT_FUNCTION_MCA_FORCE_ON_MIX:
    case SOFT_FUNCTION_MCA_CHANNEL_ON:
    case SOFT_FUNCTION_PAFL_SURFACE_NUMBER:
    case SOFT_FUNCTION_BOOKMARK:
    case SOFT_FUNCTION_USB_MEDIA_TRANSPORT:
        ERR_TRACE("Unknown Softkey function: %d", int(setting.GetFunction()));
        return false;
    // The rest is judged by the soft-key page's own check, so a change to that check also changes
    // which controller keys count as valid.
    default: return cSoftkeySetupForm::DoesSettingFitConfig(setting);
    }
}
