#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SoftkeySetupScreenProtocol.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "TouchScreen/Forms/Setup/Control/CustomMIDISoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/FXUnitSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/MinMaxGainForm.h"
#include "TouchScreen/Forms/Setup/Control/PAFLChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SceneControlForm.h"
#include "TouchScreen/Forms/Setup/Control/SelMixPAFLComboForm.h"
#include "TouchScreen/Forms/Setup/Control/SingleSwitchForms.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ABCDSetRangeSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/BookmarkSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ChannelProcessingSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ChannelSelectRangeForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/TalkbackSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/USBMediaTransportSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/VirtualSoundCheckSoftkeyForm.h"

namespace SoftkeySetupFormDetail
{
// Where a sub-form stands, right of the function list.
constexpr int SUB_FORM_X = 160;
constexpr int SUB_FORM_Y = 80;
} // namespace SoftkeySetupFormDetail

cSoftkeySetupForm::cSoftkeySetupForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 770, 502)
{
    using namespace SoftkeySetupFormDetail;
    setObjectName(QStringLiteral("SoftkeySetupForm"));
    SetHelpName(QStringLiteral("SoftKeys"));

    mTalkback = new cTalkbackSoftkeyForm(TALKBACK_FORM_NAME, *this, this);
    mABCDSource = new cABCDSetRangeSoftkeyForm(this, ABCD_SOURCE_FORM_NAME, *this, this);
    mChannelProcessing = new cChannelProcessingSoftkeyForm(this, CHANNEL_PROCESSING_FORM_NAME, *this, this);
    mChannelRange = new cChannelSelectRangeForm(this, CHANNEL_RANGE_FORM_NAME, this);
    // An A-D range is always a range of input channels.
    mChannelRange->SetChannelType(INPUT_CHANNEL, tr("Channel Type"), true);
    mBookmark = new cBookmarkSoftkeyForm(*this, this);
    mUSBMediaTransport = new cUSBMediaTransportSoftkeyForm(this, USB_MEDIA_TRANSPORT_FORM_NAME, *this, this);
    mVirtualSoundCheck = new cVirtualSoundCheckSoftkeyForm(this, VIRTUAL_SOUND_CHECK_FORM_NAME, *this, this);
    namespace P = SoftkeySetupScreenProtocol;
    mCustomMIDI = new cCustomMIDISoftkeyForm(this, this);
    mInvertLED = new cInvertLEDForm(this);
    mLEDOnOff = new cLEDOnOffForm(this);
    mFXUnit = new cFXUnitSelectForm(QLatin1String(P::FX_UNIT_PREFIX), *this, this);
    mGain = new cMinMaxGainForm(QLatin1String(P::GAIN_PREFIX), *this, this);
    mPAFLChannel = new cPAFLChannelSelectForm(QLatin1String(P::PAFL_CHANNEL_PREFIX), *this, this);
    QList<eSceneControlFormControlMode> modes;
    for (int mode = 0; mode < NUMBER_OF_SCENE_CONTROL_MODES; ++mode)
        modes.append(eSceneControlFormControlMode(mode));
    mSceneControl = new cSceneControlForm(this, QLatin1String(P::SCENE_CONTROL_PREFIX), modes, this, true);
    mSelMixPAFL = new cSelMixPAFLComboForm(this, QLatin1String(P::SEL_MIX_PAFL_PREFIX), this);
    // The owner resets the panels that leave it to their owner.
    mFXUnit->Reset();
    mPAFLChannel->Reset();
    mSubForms = {mTalkback,  mABCDSource, mChannelProcessing, mChannelRange, mBookmark,    mUSBMediaTransport,
                 mVirtualSoundCheck, mCustomMIDI, mInvertLED, mLEDOnOff, mFXUnit, mGain, mPAFLChannel,
                 mSceneControl, mSelMixPAFL};
    // The sub-forms scale themselves; only their place is scaled here.
    const QPoint place = cQVTScreenScaling::GetScaledGeometry(SUB_FORM_X, SUB_FORM_Y, 0, 0).topLeft();
    for (QWidget *form : mSubForms)
        form->move(place);
    ShowSubForm(SUB_FORM_TALKBACK);
}

QWidget *cSoftkeySetupForm::GetSubForm(int which) const
{
    return which >= 0 && which < NUMBER_OF_SUB_FORMS ? mSubForms[size_t(which)] : nullptr;
}

void cSoftkeySetupForm::ShowSubForm(int which)
{
    if (which < 0 || which >= NUMBER_OF_SUB_FORMS)
    {
        ERR_TRACE("Invalid soft key sub-form %d", which);
        return;
    }
    mShown = which;
    for (int form = 0; form < NUMBER_OF_SUB_FORMS; ++form)
        mSubForms[size_t(form)]->setVisible(form == which);
}
