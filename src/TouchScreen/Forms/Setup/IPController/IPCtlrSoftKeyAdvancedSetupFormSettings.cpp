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
constexpr int INVERT_LED_TOP = 232;
constexpr int INVERT_LED_ASSIGN_TOP = 322;
constexpr UBYTE AMM_MODE_IN_OUT = 0;
constexpr UBYTE AMM_MODE_CHANNEL_ACTIVE = 1;

// The channel types a selector offers, in the order shown.
const eChannelStripType GENERAL[] = {DCA_CHANNEL,          INPUT_CHANNEL,          MONO_GROUP_CHANNEL,
                                     STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL,       STEREO_AUX_CHANNEL,
                                     MAIN_CHANNEL,         MONO_MATRIX_CHANNEL,    STEREO_MATRIX_CHANNEL,
                                     MONO_FX_SEND_CHANNEL, STEREO_FX_SEND_CHANNEL, FX_RETURN_CHANNEL,
                                     MONO_WEDGE_CHANNEL,   STEREO_IEM_CHANNEL};
// The PAFL types are the general ones without wedge and IEM.
constexpr int PAFL_COUNT = 12;
const eChannelStripType TALKBACK[] = {MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL,  MONO_AUX_CHANNEL, STEREO_AUX_CHANNEL,
                                      MAIN_CHANNEL,       MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL};
const eChannelStripType PROCESSING[] = {INPUT_CHANNEL,      MONO_GROUP_CHANNEL,  STEREO_GROUP_CHANNEL,
                                        MONO_AUX_CHANNEL,   STEREO_AUX_CHANNEL,  MAIN_CHANNEL,
                                        MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL, FX_RETURN_CHANNEL};
const eChannelStripType RECEIVING_MIX[] = {MONO_AUX_CHANNEL,       STEREO_AUX_CHANNEL,  MONO_FX_SEND_CHANNEL,
                                           STEREO_FX_SEND_CHANNEL, MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL};
const eChannelStripType SENDER_TO_AUX[] = {INPUT_CHANNEL, MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, FX_RETURN_CHANNEL};
const eChannelStripType SENDER_TO_MATRIX[] = {MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL,
                                              STEREO_AUX_CHANNEL, MAIN_CHANNEL,         INPUT_CHANNEL,
                                              FX_RETURN_CHANNEL};
const eChannelStripType DESTINATION[] = {MONO_GROUP_CHANNEL,     STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL,
                                         STEREO_AUX_CHANNEL,     MONO_FX_SEND_CHANNEL, STEREO_FX_SEND_CHANNEL,
                                         MAIN_CHANNEL,           MONO_MATRIX_CHANNEL,  STEREO_MATRIX_CHANNEL,
                                         DCA_CHANNEL,            MONO_WEDGE_CHANNEL,   STEREO_IEM_CHANNEL};
const eChannelStripType SOURCE_FOR_GROUP[] = {INPUT_CHANNEL, FX_RETURN_CHANNEL};
const eChannelStripType SOURCE_FOR_DCA[] = {INPUT_CHANNEL,      FX_RETURN_CHANNEL,      MONO_GROUP_CHANNEL,
                                            STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL,     STEREO_AUX_CHANNEL,
                                            MONO_FX_SEND_CHANNEL, STEREO_FX_SEND_CHANNEL, MAIN_CHANNEL,
                                            MONO_MATRIX_CHANNEL,  STEREO_MATRIX_CHANNEL};

template <size_t N> sChannelTypes Of(const eChannelStripType (&set)[N])
{
    return sChannelTypes{set, int(N)};
}

template <class T> const T *As(const cSoftSetting &setting)
{
    return dynamic_cast<const T *>(&setting);
}

QString Caption()
{
    return cIPCtlrSoftKeyAdvancedSetupForm::tr("Channel Type");
}
} // namespace IPCtlrSoftKeyAdvancedSetupFormSettingsDetail

void cIPCtlrSoftKeyAdvancedSetupForm::OfferTypes(cChannelSelectForm *form, const sChannelTypes &types,
                                                 const QString &caption)
{
    const sChannelStripKey before = form->GetSelectedChannelStripKey();
    form->SetChannelTypes(types, caption);
    if (before.mChannelStripType != NO_CHANNEL_STRIP && form->HasChannelStripType(before.mChannelStripType))
        form->SetSelectedChannelStripKey(before);
}

void cIPCtlrSoftKeyAdvancedSetupForm::OfferFixedTypes()
{
    using namespace IPCtlrSoftKeyAdvancedSetupFormSettingsDetail;
    mReceive->SetChannelTypes(Of(RECEIVING_MIX), tr("Receive Channel Type"));
    mAssignReceive->SetChannelTypes(Of(DESTINATION), tr("Destination Channel Type"));
}

void cIPCtlrSoftKeyAdvancedSetupForm::ShowFunctionFrames(eSoftFunction function)
{
    using namespace IPCtlrSoftKeyAdvancedSetupFormSettingsDetail;
    mValidated.clear();
    QList<cSquishableWidget *> shown;
    const bool gpi = IsGPI();
    const auto channel = [&](const sChannelTypes &types) {
        mChannel->SetChannelTypes(types, Caption());
        mValidated << mChannel;
        shown << mChannelFrame;
    };
    const auto invert = [&](int top) {
        if (gpi)
            return;
        PlaceInvertLED(top);
        shown << mInvertLEDFrame;
    };
    switch (function)
    {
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
        mChannelWithMutes->SetChannelTypes(sChannelTypes{GENERAL, PAFL_COUNT}, Caption());
        mValidated << mChannelWithMutes << mPAFL;
        shown << mChannelWithMutesFrame << mPAFLFrame;
        break;
    case SOFT_FUNCTION_SEND_LEVEL_UP:
    case SOFT_FUNCTION_SEND_LEVEL_DOWN:
        mValidated << mSend << mReceive;
        shown << mSendFrame << mReceiveFrame;
        break;
    case SOFT_FUNCTION_TALKBACK_ASSIGN: channel(Of(TALKBACK)); break;
    case SOFT_FUNCTION_TAP_TEMPO: shown << mFXUnitFrame; break;
    case SOFT_FUNCTION_SCENE_RECALL:
    case SOFT_FUNCTION_SCENE_GO:
    case SOFT_FUNCTION_SCENE_CONTROL: shown << mSceneControlFrame; break;
    case SOFT_FUNCTION_CUSTOM_MIDI: shown << mCustomMIDIFrame; break;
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
    for (cSquishableWidget *frame : mFrames)
        frame->setVisible(shown.contains(frame));
    SelectionValidityChanged();
    UpdateIsDirtyState();
}

void cIPCtlrSoftKeyAdvancedSetupForm::ReceiveChannelTypeChanged(eChannelStripType Type)
{
    using namespace IPCtlrSoftKeyAdvancedSetupFormSettingsDetail;
    if (Type >= MONO_AUX_CHANNEL && Type <= STEREO_FX_SEND_CHANNEL)
        OfferTypes(mSend, Of(SENDER_TO_AUX), tr("Send Channel Type"));
    else if (Type == MONO_MATRIX_CHANNEL || Type == STEREO_MATRIX_CHANNEL)
        OfferTypes(mSend, Of(SENDER_TO_MATRIX), tr("Send Channel Type"));
    else
        ERR_TRACE("Invalid receive channel type %d", int(Type));
}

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

cSoftSetting *cIPCtlrSoftKeyAdvancedSetupForm::BuildSettingFromControls() const
{
    using namespace IPCtlrSoftKeyAdvancedSetupFormSettingsDetail;
    const eSoftFunction function = GetSelectedFunction();
    const bool inverted = mInvertLED->GetLEDInvertState() && !IsGPI();
    const sChannelStripKey channel = mChannel->GetSelectedChannelStripKey();
    // The PAFL panel cannot show "follow surface": a stored flag is kept.
    const auto storedFollow = [this] {
        const std::unique_ptr<cSoftSetting> stored(StoredSettingCopy());
        if (stored == nullptr)
            return mPAFL->GetFollowSurfacePAFL();
        if (const auto *pafl = As<cPAFLSoftSetting>(*stored))
            return pafl->GetFollowSurface();
        if (const auto *clear = As<cPAFLClearSoftSetting>(*stored))
            return clear->GetFollowSurface();
        return mPAFL->GetFollowSurfacePAFL();
    };
    switch (function)
    {
    case SOFT_FUNCTION_UNUSED: return new cUnusedSoftSetting(RGB_LED_OFF);
    case SOFT_FUNCTION_MUTE:
        return new cChannelBasedSoftSetting(inverted ? SOFT_FUNCTION_ON : SOFT_FUNCTION_MUTE, channel,
                                            inverted ? RGB_LED_GREEN : RGB_LED_RED);
    case SOFT_FUNCTION_SEL: return new cChannelBasedSoftSetting(function, channel, RGB_LED_GREEN);
    case SOFT_FUNCTION_MIX:
    case SOFT_FUNCTION_TALKBACK_ASSIGN: return new cChannelBasedSoftSetting(function, channel, RGB_LED_BLUE);
    case SOFT_FUNCTION_FADER_ON_OFF:
    case SOFT_FUNCTION_FADER_START: return new cChannelBasedSoftSetting(function, channel, RGB_LED_RED);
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
    case SOFT_FUNCTION_TAP_TEMPO:
        return new cTapTempoSoftSetting(mFXUnit->GetGlobalMode(), UBYTE(mFXUnit->GetSelectedFXUnit()),
                                        mFXUnit->GetLeftSide(), RGB_LED_YELLOW);
    case SOFT_FUNCTION_SCENE_RECALL:
    case SOFT_FUNCTION_SCENE_GO:
    case SOFT_FUNCTION_SCENE_CONTROL:
    {
        const eSceneControlFormControlMode mode = mSceneControl->GetMode();
        if (mode == SCENE_CONTROL_SPECIFIC_SCENE_RECALL)
            return new cSceneRecallSoftSetting(UWORD(mSceneControl->GetSelectedPatch() - 1), RGB_LED_GREEN);
        if (mode == SCENE_CONTROL_GO)
            return new cSceneGoSoftSetting(mSceneControl->GetAndNext(), RGB_LED_GREEN);
        if (mode >= SCENE_CONTROL_STORE && mode <= SCENE_CONTROL_PREVIOUS)
            return new cSceneControlSoftSetting(UBYTE(mode - SCENE_CONTROL_STORE), RGB_LED_GREEN);
        ERR_TRACE("Unknown Scene function: %d", int(mode));
        return new cUnusedSoftSetting(RGB_LED_OFF);
    }
    case SOFT_FUNCTION_CUSTOM_MIDI:
    {
        std::vector<UBYTE> press;
        std::vector<UBYTE> release;
        mCustomMIDI->GetPressMIDIString(press, cCustomMIDISoftkeyForm::MAXIMUM_LENGTH);
        mCustomMIDI->GetReleaseMIDIString(release, cCustomMIDISoftkeyForm::MAXIMUM_LENGTH);
        return new cCustomMIDISoftSetting(press, release, RGB_LED_WHITE);
    }
    case SOFT_FUNCTION_IP_CTLR_LAYER:
        return new cIPCtlrLayerSoftSetting(function, mLayerSelect->GetSelectedLayerIndex(), RGB_LED_GREEN);
    case SOFT_FUNCTION_IP_CTLR_LCD_VIEW: return new cIPCtlrLCDViewSoftSetting(function, RGB_LED_WHITE);
    case SOFT_FUNCTION_MUTE_GROUP:
        return new cChannelBasedSoftSetting(inverted ? SOFT_FUNCTION_MUTE_GROUP_ON : SOFT_FUNCTION_MUTE_GROUP,
                                            mMuteGroup->GetSelectedChannelStripKey(),
                                            inverted ? RGB_LED_GREEN : RGB_LED_RED);
    case SOFT_FUNCTION_AMM:
    {
        const UBYTE mode = UBYTE(mAMM->GetMode());
        const eRGBLEDColours colour = mode == AMM_MODE_IN_OUT           ? RGB_LED_GREEN
                                      : mode == AMM_MODE_CHANNEL_ACTIVE ? RGB_LED_CYAN
                                                                        : RGB_LED_OFF;
        return new cAMMSoftSetting(mode, UBYTE(mAMM->GetAMMNumber()), mAMM->GetInputNumber(), colour);
    }
    case SOFT_FUNCTION_STATIC_OUTPUT:
        return new cLEDOnlySoftSetting(function, mLEDOnOff->GetLEDState() ? RGB_LED_RED : RGB_LED_OFF);
    case SOFT_FUNCTION_PEAK_HOLD_RESET: return new cMeterPeakHoldResetSoftSetting(RGB_LED_YELLOW);
    case SOFT_FUNCTION_SEND_ASSIGN_ON_OFF:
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
    default: ERR_TRACE("Unknown Softkey function: %d", int(function)); return new cUnusedSoftSetting(RGB_LED_OFF);
    }
}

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
    const int row = list.indexOf(function);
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
    ConnectFormControls(false);
    SelectFunction(setting.GetFunction());
    FillSubForms(setting);
    UpdateIsDirtyState();
    ConnectFormControls(true);
}

void cIPCtlrSoftKeyAdvancedSetupForm::FillSubForms(const cSoftSetting &setting)
{
    using namespace IPCtlrSoftKeyAdvancedSetupFormSettingsDetail;
    const eSoftFunction function = setting.GetFunction();
    const auto *channelBased = As<cChannelBasedSoftSetting>(setting);
    switch (function)
    {
    case SOFT_FUNCTION_ON:
    case SOFT_FUNCTION_MUTE:
    case SOFT_FUNCTION_SEL:
    case SOFT_FUNCTION_MIX:
    case SOFT_FUNCTION_TALKBACK_ASSIGN:
    case SOFT_FUNCTION_FADER_ON_OFF:
    case SOFT_FUNCTION_FADER_START:
    case SOFT_FUNCTION_LEVEL_UP:
    case SOFT_FUNCTION_LEVEL_DOWN:
        if (channelBased != nullptr)
            mChannel->SetSelectedChannelStripKey(channelBased->GetChannelStripKey());
        mInvertLED->SetLEDInvertState(function == SOFT_FUNCTION_ON);
        break;
    case SOFT_FUNCTION_PAFL:
        if (const auto *pafl = As<cPAFLSoftSetting>(setting))
        {
            mChannelWithMutes->SetSelectedChannelStripKey(pafl->GetChannelStripKey());
            mPAFL->SetSelectedPAFLNumber(pafl->GetPAFLNumber());
            mPAFL->SetFollowSurfacePAFL(pafl->GetFollowSurface());
        }
        break;
    case SOFT_FUNCTION_PAFL_CLEAR:
        if (const auto *clear = As<cPAFLClearSoftSetting>(setting))
        {
            mPAFL->SetSelectedPAFLNumber(clear->GetPAFLNumber());
            mPAFL->SetFollowSurfacePAFL(clear->GetFollowSurface());
        }
        break;
    case SOFT_FUNCTION_SEND_LEVEL_UP:
    case SOFT_FUNCTION_SEND_LEVEL_DOWN:
        if (const auto *send = As<cSendLevelSoftSetting>(setting))
        {
            mReceive->SetSelectedChannelStripKey(send->GetDestination());
            mSend->SetSelectedChannelStripKey(send->GetChannelStripKey());
        }
        break;
    case SOFT_FUNCTION_TAP_TEMPO:
        if (const auto *tap = As<cTapTempoSoftSetting>(setting))
        {
            mFXUnit->SetGlobalMode(tap->GetGlobal());
            mFXUnit->SetSelectedFXUnit(tap->GetFXUnit());
            mFXUnit->SetLeftSide(tap->GetLeftSide());
        }
        break;
    case SOFT_FUNCTION_SCENE_RECALL:
        if (const auto *recall = As<cSceneRecallSoftSetting>(setting))
        {
            if (recall->GetSceneNumber() < NUMBER_OF_SCENES)
                mSceneControl->SetSelectedPatch(UWORD(recall->GetSceneNumber() + 1), true);
            else
                ERR_TRACE("Patch Number %d not in range %d to %d", int(recall->GetSceneNumber()) + 1, 1,
                          int(NUMBER_OF_SCENES));
        }
        mSceneControl->SetMode(SCENE_CONTROL_SPECIFIC_SCENE_RECALL);
        break;
    case SOFT_FUNCTION_SCENE_GO:
        mSceneControl->SetMode(SCENE_CONTROL_GO);
        if (const auto *go = As<cSceneGoSoftSetting>(setting))
            mSceneControl->SetAndNext(go->GetGoAndAdvance());
        break;
    case SOFT_FUNCTION_SCENE_CONTROL:
        if (const auto *control = As<cSceneControlSoftSetting>(setting); control != nullptr && control->GetMode() <= 4)
            mSceneControl->SetMode(eSceneControlFormControlMode(control->GetMode() + SCENE_CONTROL_STORE));
        break;
    case SOFT_FUNCTION_CUSTOM_MIDI:
        if (const auto *midi = As<cCustomMIDISoftSetting>(setting))
        {
            mCustomMIDI->SetPressMIDIString(midi->GetPressString());
            mCustomMIDI->SetReleaseMIDIString(midi->GetReleaseString());
        }
        break;
    case SOFT_FUNCTION_IP_CTLR_LAYER:
        if (const auto *layer = As<cIPCtlrLayerSoftSetting>(setting))
            mLayerSelect->SetSelectedLayerIndex(layer->GetLayer());
        break;
    case SOFT_FUNCTION_MUTE_GROUP:
    case SOFT_FUNCTION_MUTE_GROUP_ON:
        if (channelBased != nullptr)
            mMuteGroup->SetSetSelectedChannelStripKey(channelBased->GetChannelStripKey());
        mInvertLED->SetLEDInvertState(function == SOFT_FUNCTION_MUTE_GROUP_ON);
        break;
    case SOFT_FUNCTION_AMM:
        if (const auto *amm = As<cAMMSoftSetting>(setting))
        {
            mAMM->SetMode(eAMMSoftSettingMode(amm->GetMode()));
            mAMM->SetAMMNumber(eAMMNumber(amm->GetAMMNumber()));
            mAMM->SetInputNumber(amm->GetInputNumber());
        }
        break;
    case SOFT_FUNCTION_STATIC_OUTPUT: mLEDOnOff->SetLEDState(setting.GetLEDColour() != RGB_LED_OFF); break;
    case SOFT_FUNCTION_SEND_ASSIGN_ON_OFF:
    case SOFT_FUNCTION_SEND_ASSIGN_OFF:
        if (const auto *toggle = As<cSendToggleSoftSetting>(setting))
        {
            mAssignReceive->SetSelectedChannelStripKey(toggle->GetDestination());
            mAssignSend->SetSelectedChannelStripKey(toggle->GetChannelStripKey());
        }
        mInvertLED->SetLEDInvertState(function == SOFT_FUNCTION_SEND_ASSIGN_OFF);
        break;
    case SOFT_FUNCTION_TALKBACK_GROUP:
        if (const auto *talkback = As<cTalkbackSoftSetting>(setting))
        {
            mTalkback->SetSelectedGroupNumber(talkback->GetGroup());
            mTalkback->SetLatching(talkback->GetLatching());
        }
        break;
    case SOFT_FUNCTION_ABCD_SET_ALL:
        if (const auto *all = As<cABCDSetAllActiveSoftSetting>(setting))
            mABCDSetAll->SetActiveInputSource(eActiveInputSource(all->GetActiveInputSource()));
        break;
    case SOFT_FUNCTION_ABCD_SET_CHANNEL:
        if (const auto *one = As<cABCDSetChannelSoftSetting>(setting))
        {
            mABCDChannel->SetSelectedChannelStripKey({INPUT_CHANNEL, one->GetChannel()});
            mABCDChannelSource->SetActiveInputSource(eActiveInputSource(one->GetActiveInputSource()));
        }
        break;
    case SOFT_FUNCTION_ABCD_SET_RANGE:
        if (const auto *range = As<cABCDSetRangeSoftSetting>(setting))
        {
            mABCDRange->SetSelectedChannelStripKeyType(INPUT_CHANNEL);
            mABCDRange->SetSelectedStartChannelNumber(range->GetFirstChannel());
            mABCDRange->SetSelectedEndChannelNumber(range->GetLastChannel());
            mABCDRangeSource->SetSoftkeyOnActiveInputSource(eActiveInputSource(range->GetActiveInputSource()));
        }
        break;
    case SOFT_FUNCTION_ABCD_SET_FOR_DCA:
        if (const auto *dca = As<cABCDSetForDCASoftSetting>(setting))
        {
            mABCDChannel->SetSelectedChannelStripKey({DCA_CHANNEL, dca->GetDCA()});
            mABCDChannelSource->SetActiveInputSource(eActiveInputSource(dca->GetActiveInputSource()));
        }
        break;
    case SOFT_FUNCTION_CHANNEL_PROCESSING:
        if (const auto *processing = As<cChannelProcessingSoftSetting>(setting))
        {
            mProcessingChannel->SetSelectedChannelStripKey(processing->GetChannelStripKey());
            mProcessing->SetChannelAndMode(processing->GetChannelStripKey(), processing->GetMode());
        }
        break;
    case SOFT_FUNCTION_VIRTUAL_SOUND_CHECK:
        if (const auto *check = As<cVirtualSoundCheckSoftSetting>(setting))
            mVirtualSoundCheck->SetMode(check->GetMode());
        break;
    case SOFT_FUNCTION_UNUSED:
    case SOFT_FUNCTION_PAFL_COMBO:
    case SOFT_FUNCTION_PAFL_COMBO_SCENE:
    case SOFT_FUNCTION_IP_CTLR_LCD_VIEW:
    case SOFT_FUNCTION_PEAK_HOLD_RESET:
    case SOFT_FUNCTION_SOLO_IN_PLACE:
    case SOFT_FUNCTION_TALKBACK_ADDITIVE_GROUPS: break;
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
    default: return cSoftkeySetupForm::DoesSettingFitConfig(setting);
    }
}
