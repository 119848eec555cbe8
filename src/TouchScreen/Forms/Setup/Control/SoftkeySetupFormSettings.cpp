// The soft-key page's conversions: a soft setting built from the controls,
// the controls filled from a stored setting, and whether a stored setting
// still fits the mixer and input configuration.
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/SoftControls/AMMSoftControl.h"
#include "QVTCommon/SoftSettings/BookmarkSoftSetting.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/CustomMIDISoftSetting.h"
#include "QVTCommon/SoftSettings/LevelSoftSetting.h"
#include "QVTCommon/SoftSettings/PAFLComboSoftSetting.h"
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
#include "TouchScreen/Forms/Setup/Control/MinMaxGainForm.h"
#include "TouchScreen/Forms/Setup/Control/PAFLChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SceneControlForm.h"
#include "TouchScreen/Forms/Setup/Control/SelMixPAFLComboForm.h"
#include "TouchScreen/Forms/Setup/Control/SingleSwitchForms.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySettingPanels.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ABCDSetRangeSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/BookmarkSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ChannelProcessingSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ChannelSelectRangeForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/TalkbackSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/USBMediaTransportSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/VirtualSoundCheckSoftkeyForm.h"
#include "TouchScreen/Forms/SoftkeyChoiceForms.h"

#include <vector>

namespace SoftkeySetupFormSettingsDetail
{
// Lies outside the valid scene indexes 0 to 499, so it cannot be mistaken for a scene.
constexpr UWORD NO_SCENE = 0xFFFF;
constexpr UWORD NUMBER_OF_SCENES = 500;

// Gives null when the setting is of another class, so callers test the result before reading from
// it. The pointer refers to the caller's setting and owns nothing.
template <class T> const T *As(const cSoftSetting &setting)
{
    return dynamic_cast<const T *>(&setting);
}
} // namespace SoftkeySetupFormSettingsDetail

// Gathers the page's widgets for the shared Build and Fill code. The fields are matched by
// position, so two panels of the same type could be swapped here without a compile error.
sSoftkeySettingPanels cSoftkeySetupForm::Panels() const
{
    // In the order of the panels' fields.
    return sSoftkeySettingPanels{mChannelSelect, mChannelSelectWithMutes, mInvertLED, mPAFLChannel,
                                 mSendChannel, mReceiveChannel, mAssignSendChannel, mAssignReceiveChannel,
                                 mFXUnit, mCustomMIDI, mSceneControl, mMuteGroup, mAMM, mTalkback,
                                 mABCDChannel, mABCDChannelSource, mABCDSetAll, mChannelRange, mRangeSource,
                                 mProcessingChannel, mChannelProcessing, mVirtualSoundCheck};
}

// Returns a new setting that the caller owns, and never null: even an unknown function yields an
// unused setting. UpdateIsDirtyState relies on this when it dereferences the result unchecked.
cSoftSetting *cSoftkeySetupForm::BuildNewSoftkeySettingFromUI() const
{
    using namespace SoftkeySetupFormSettingsDetail;
    const eSoftFunction function = GetSelectedFunction();
    // The shared panels get the first say. The switch below is reached only for functions for
    // which they build nothing, so a case added there has no effect if the panels already handle
    // that function.
    if (cSoftSetting *shared = Panels().Build(function, mInvertLED->GetLEDInvertState()))
        return shared;
    const sChannelStripKey channel = mChannelSelect->GetSelectedChannelStripKey();
    switch (function)
    {
    case SOFT_FUNCTION_MIX: return new cChannelBasedSoftSetting(function, channel, RGB_LED_BLUE);
    // This function takes its channel from the selector that includes mutes, not from the
    // `channel` read above.
    case SOFT_FUNCTION_PAFL:
        return new cPAFLSoftSetting(mChannelSelectWithMutes->GetSelectedChannelStripKey(),
                                    mPAFLChannel->GetSelectedPAFLNumber(), mPAFLChannel->GetFollowSurfacePAFL(),
                                    RGB_LED_YELLOW);
    case SOFT_FUNCTION_PAFL_COMBO:
    case SOFT_FUNCTION_PAFL_COMBO_SCENE:
    {
        const UWORD row = mSelMixPAFL->GetSelectedScene();
        // Row 0 of the list means no scene, so rows are one ahead of scene indexes: row 1 stores
        // 0, row 500 stores 499, and row 0 or 501 stores NO_SCENE. FillFromSetting does the
        // reverse, and the two must change together.
        const UWORD scene = row >= 1 && row <= NUMBER_OF_SCENES ? UWORD(row - 1) : NO_SCENE;
        return new cPAFLComboSoftSetting(channel, UBYTE(mSelMixPAFL->GetSelectedComboType()), scene, RGB_LED_YELLOW,
                                         mPAFLChannel->GetSelectedPAFLNumber(), mPAFLChannel->GetFollowSurfacePAFL());
    }
    case SOFT_FUNCTION_LEVEL_UP:
    case SOFT_FUNCTION_LEVEL_DOWN:
        return new cLevelSoftSetting(function, channel, mGain->GetMinGain(), mGain->GetMaxGain(), RGB_LED_GREEN);
    case SOFT_FUNCTION_SEND_LEVEL_UP:
    case SOFT_FUNCTION_SEND_LEVEL_DOWN:
        // The sending channel goes first and the receiving one second; both have the same type, so
        // the compiler would not notice a swap.
        return new cSendLevelSoftSetting(function, mSendChannel->GetSelectedChannelStripKey(),
                                         mReceiveChannel->GetSelectedChannelStripKey(), mGain->GetMinGain(),
                                         mGain->GetMaxGain(), RGB_LED_BLUE);
    case SOFT_FUNCTION_TALKBACK_ASSIGN: return new cChannelBasedSoftSetting(function, channel, RGB_LED_GREEN);
    case SOFT_FUNCTION_PAFL_CLEAR:
        return new cPAFLClearSoftSetting(mPAFLChannel->GetSelectedPAFLNumber(), mPAFLChannel->GetFollowSurfacePAFL(),
                                         RGB_LED_YELLOW);
    case SOFT_FUNCTION_SPILLS: return new cSpillsSoftSetting(RGB_LED_MAGENTA);
    case SOFT_FUNCTION_MCA_GLOBAL_ALLOW: return new cMCAGlobalAllowSoftSetting(RGB_LED_YELLOW);
    case SOFT_FUNCTION_MCA_FORCE_ON_MIX: return new cMCAForceOnMixSoftSetting(RGB_LED_BLUE);
    case SOFT_FUNCTION_MCA_CHANNEL_ON: return new cChannelBasedSoftSetting(function, channel, RGB_LED_YELLOW);
    case SOFT_FUNCTION_PAFL_SURFACE_NUMBER:
        return new cSurfacePAFLNumberSoftSetting(mPAFLChannel->GetSelectedPAFLNumber(), RGB_LED_YELLOW);
    case SOFT_FUNCTION_BOOKMARK:
    {
        // The byte array is held in a local so that the pointer taken from it stays valid during
        // the constructor call. The local 8-bit encoding must match the fromLocal8Bit in
        // FillFromSetting, or paths with non-ASCII characters would not survive a round trip.
        const QByteArray path = mBookmark->BookmarkPath().toLocal8Bit();
        return new cBookmarkSoftSetting(path.constData(), mBookmark->GetChannelStripKey(), mBookmark->ApplySel(),
                                        RGB_LED_GREEN);
    }
    case SOFT_FUNCTION_USB_MEDIA_TRANSPORT:
        return new cUSBMediaTransportSoftSetting(mUSBMediaTransport->GetMode(), RGB_LED_GREEN);
    default:
        // Tracing and returning an unused setting, rather than null, keeps the comparison and
        // Apply code free of null checks.
        ERR_TRACE("Unknown Softkey function: %d", int(function));
        return new cUnusedSoftSetting(RGB_LED_OFF);
    }
}

// Shows a stored setting on the page without the filling being taken for user edits. A null
// setting leaves the page as it is.
void cSoftkeySetupForm::SetUIFromSoftkeySetting(const cSoftSetting *setting)
{
    if (setting == nullptr)
        return;
    // Each control filled could otherwise emit FormControlsChanged and have a half-filled page
    // compared with the stored setting. The earlier state is remembered so that a caller who had
    // already disconnected stays disconnected.
    const bool connected = mFormStateConnected;
    DisconnectAllFormStateChanges();
    // BuildNewSoftkeySettingFromUI goes by the function selected in the list, so the list must be
    // right before UpdateIsDirtyState builds and compares.
    SelectFunctionInList(setting->GetFunction());
    FillFromSetting(*setting);
    // The one comparison for the whole fill, made once the controls agree with each other.
    UpdateIsDirtyState();
    if (connected)
        ConnectAllFormStateChanges();
}

// Copies the setting's values into the controls that BuildNewSoftkeySettingFromUI reads for the
// same function. A value that is built but not filled here or by the panels would make an
// untouched key look changed.
void cSoftkeySetupForm::FillFromSetting(const cSoftSetting &setting)
{
    using namespace SoftkeySetupFormSettingsDetail;
    const eSoftFunction function = setting.GetFunction();
    // Runs for every setting, ahead of the page's own cases; its result only decides whether the
    // default case traces an unknown function.
    const bool shared = Panels().Fill(setting);
    switch (function)
    {
    case SOFT_FUNCTION_PAFL_COMBO:
    case SOFT_FUNCTION_PAFL_COMBO_SCENE:
        // If the class does not match the function, the controls keep what they held. The other
        // cases follow the same pattern.
        if (const auto *combo = As<cPAFLComboSoftSetting>(setting))
        {
            mChannelSelect->SetSelectedChannelStripKey(combo->GetChannelStripKey());
            mPAFLChannel->SetSelectedPAFLNumber(combo->GetPAFLNumber());
            mPAFLChannel->SetFollowSurfacePAFL(combo->GetFollowSurface());
            mSelMixPAFL->SetSelectedComboType(ePAFLComboType(combo->GetComboType()));
            const UWORD scene = combo->GetSceneNumber();
            // Scene 0 selects row 1 and scene 499 selects row 500, while NO_SCENE, like any index
            // from 500 up, selects row 0.
            mSelMixPAFL->SetSelectedScene(scene < NUMBER_OF_SCENES ? UWORD(scene + 1) : 0);
        }
        break;
    case SOFT_FUNCTION_LEVEL_UP:
    case SOFT_FUNCTION_LEVEL_DOWN:
        if (const auto *level = As<cLevelSoftSetting>(setting))
        {
            mChannelSelect->SetSelectedChannelStripKey(level->GetChannelStripKey());
            mGain->SetMinGain(level->GetMinimumGain());
            mGain->SetMaxGain(level->GetMaximumGain());
        }
        break;
    case SOFT_FUNCTION_SEND_LEVEL_UP:
    case SOFT_FUNCTION_SEND_LEVEL_DOWN:
        // The panels hold the channels; the gains are this page's own.
        if (const auto *send = As<cSendLevelSoftSetting>(setting))
        {
            mGain->SetMinGain(send->GetMinimumGain());
            mGain->SetMaxGain(send->GetMaximumGain());
        }
        break;
    case SOFT_FUNCTION_MCA_CHANNEL_ON:
        if (const auto *channelBased = As<cChannelBasedSoftSetting>(setting))
            mChannelSelect->SetSelectedChannelStripKey(channelBased->GetChannelStripKey());
        break;
    case SOFT_FUNCTION_PAFL_SURFACE_NUMBER:
        if (const auto *number = As<cSurfacePAFLNumberSoftSetting>(setting))
            mPAFLChannel->SetSelectedPAFLNumber(number->GetPAFLNumber());
        break;
    case SOFT_FUNCTION_BOOKMARK:
        if (const auto *bookmark = As<cBookmarkSoftSetting>(setting))
            mBookmark->SetBookmarkConfig(QString::fromLocal8Bit(bookmark->GetPath()), bookmark->GetChannelStripKey(),
                                         bookmark->GetApplySelection());
        break;
    case SOFT_FUNCTION_USB_MEDIA_TRANSPORT:
        // A stored control from 3 to 6 is not in the list, but the form keeps it with no item
        // selected, so building again gives the same control back.
        if (const auto *usb = As<cUSBMediaTransportSoftSetting>(setting))
            mUSBMediaTransport->SetMode(usb->GetTransportControl());
        break;
    // These settings carry nothing to show; they are listed so that they do not end in the trace
    // below.
    case SOFT_FUNCTION_SPILLS:
    case SOFT_FUNCTION_MCA_GLOBAL_ALLOW:
    case SOFT_FUNCTION_MCA_FORCE_ON_MIX: break;
    default:
        // Functions without a case here, such as SOFT_FUNCTION_MIX, are left to the panels, so
        // only one that the panels did not fill either is traced.
        if (!shared)
            ERR_TRACE("Unknown Softkey function: %d", int(function));
        break;
    }
}

bool cSoftkeySetupForm::IsChannelStripKeyInCurrentConfig(const sChannelStripKey &key)
{
    return cChannelSelectForm::IsKeyInCurrentConfig(key);
}

// Tells whether the channels a stored setting refers to exist in the present configuration.
// UpdateIsDirtyState keeps the answer in mStoredValid, which must be true for the reset button to
// be enabled.
bool cSoftkeySetupForm::DoesSettingFitConfig(const cSoftSetting &setting)
{
    using namespace SoftkeySetupFormSettingsDetail;
    const eSoftFunction function = setting.GetFunction();
    switch (function)
    {
    case SOFT_FUNCTION_ON:
    case SOFT_FUNCTION_MUTE:
    case SOFT_FUNCTION_SEL:
    case SOFT_FUNCTION_MIX:
    case SOFT_FUNCTION_PAFL:
    case SOFT_FUNCTION_PAFL_COMBO:
    case SOFT_FUNCTION_LEVEL_UP:
    case SOFT_FUNCTION_LEVEL_DOWN:
    case SOFT_FUNCTION_SEND_LEVEL_UP:
    case SOFT_FUNCTION_SEND_LEVEL_DOWN:
    case SOFT_FUNCTION_TALKBACK_ASSIGN:
    case SOFT_FUNCTION_PAFL_COMBO_SCENE:
    case SOFT_FUNCTION_MUTE_GROUP:
    case SOFT_FUNCTION_MUTE_GROUP_ON:
    case SOFT_FUNCTION_FADER_ON_OFF:
    case SOFT_FUNCTION_FADER_START:
    {
        // All functions in this group share one check, so the classes that store them have to
        // derive from cChannelBasedSoftSetting; another class fails the cast and counts as not
        // fitting.
        const auto *channelBased = As<cChannelBasedSoftSetting>(setting);
        return channelBased != nullptr && IsChannelStripKeyInCurrentConfig(channelBased->GetChannelStripKey());
    }
    case SOFT_FUNCTION_AMM:
    {
        const auto *amm = As<cAMMSoftSetting>(setting);
        // The input number is checked only in the channel-active mode; in other modes the setting
        // fits whatever inputs are configured.
        return amm == nullptr || amm->GetMode() != cAMMSoftControl::AMM_MODE_CHANNEL_ACTIVE ||
               IsChannelStripKeyInCurrentConfig({INPUT_CHANNEL, amm->GetInputNumber()});
    }
    case SOFT_FUNCTION_SEND_ASSIGN_ON_OFF:
    case SOFT_FUNCTION_SEND_ASSIGN_OFF:
    {
        const auto *toggle = As<cSendToggleSoftSetting>(setting);
        // Both the source and the destination must exist; losing either one makes the setting
        // unfit.
        return toggle != nullptr && IsChannelStripKeyInCurrentConfig(toggle->GetChannelStripKey()) &&
               IsChannelStripKeyInCurrentConfig(toggle->GetDestination());
    }
    case SOFT_FUNCTION_ABCD_SET_CHANNEL:
    {
        const auto *one = As<cABCDSetChannelSoftSetting>(setting);
        return one != nullptr && IsChannelStripKeyInCurrentConfig({INPUT_CHANNEL, one->GetChannel()});
    }
    case SOFT_FUNCTION_ABCD_SET_RANGE:
    {
        const auto *range = As<cABCDSetRangeSoftSetting>(setting);
        // Only the two ends are looked up: a range from 3 to 10 asks about 3 and 10, not the
        // channels between.
        return range != nullptr && IsChannelStripKeyInCurrentConfig({INPUT_CHANNEL, range->GetFirstChannel()}) &&
               IsChannelStripKeyInCurrentConfig({INPUT_CHANNEL, range->GetLastChannel()});
    }
    case SOFT_FUNCTION_ABCD_SET_FOR_DCA:
    {
        const auto *dca = As<cABCDSetForDCASoftSetting>(setting);
        return dca != nullptr && IsChannelStripKeyInCurrentConfig({DCA_CHANNEL, dca->GetDCA()});
    }
    case SOFT_FUNCTION_CHANNEL_PROCESSING:
    {
        const auto *processing = As<cChannelProcessingSoftSetting>(setting);
        return processing != nullptr && IsChannelStripKeyInCurrentConfig(processing->GetChannelStripKey());
    }
    default:
        // Functions with no case above are not tied to a channel check and fit any configuration.
        // The upper bound is the last function accepted, so one added after it in the enumeration
        // is refused until this test is extended.
        if (function == SOFT_FUNCTION_STATIC_OUTPUT || int(function) > int(SOFT_FUNCTION_TALKBACK_ADDITIVE_GROUPS))
        {
            ERR_TRACE("Unknown Softkey function: %d", int(function));
            return false;
        }
        return true;
    }
}
