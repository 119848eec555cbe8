/*
 * Lets the user pick the mix a PAFL number follows. SelectTargetMix notes the number and opens the
 * popup on its present mix; Apply then passes that number and the selected key to
 * ApplyTargetPAFLMixChannel, which posts them through the target object.
 */
#include "TouchScreen/Forms/Setup/PAFLForm.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/TouchScreenTalkbackProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "TouchScreen/Core/ChannelSelectPopup.h"
#include "TouchScreen/Core/UITargetPAFLMixChannelControl.h"

cPAFLForm::cPAFLForm(const cControlData &controlData, QWidget *parent) : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("PAFLForm"));
    const sNetObjectName name =
        ApplyPrefix(GetTouchScreenType(), TouchScreenTalkbackProtocol::PAFL_TARGET_OBJECT_NAME);
    const std::string rack = cDiscovery::NamePrefix();
    {
        // The lock covers only the making of the net object; the popup is built after it is
        // released.
        cSyscallPollLocker lock;
        mTarget = MakeNetObject<cUITargetPAFLMixChannelControl>(name, rack);
    }
    // The popup puts the screen's prefix before its drivers' names itself.
    mTargetMixSelect = new cChannelSelectPopup(this, "TargetPAFLMixSelectPopup", this);
    mTargetMixSelect->SetTitle(tr("Set Mix To PAFL"));
    connect(mTargetMixSelect, &cChannelSelectPopup::ApplyPressed, this, [this] {
        ApplyTargetPAFLMixChannel(mSelectingPAFLNumber, mTargetMixSelect->mSelectedKey);
    });
}

void cPAFLForm::SelectTargetMix(UBYTE paflNumber)
{
    // The popup knows nothing of PAFL numbers, so the number is stored here for the Apply handler
    // to read later.
    mSelectingPAFLNumber = paflNumber;
    mTargetMixSelect->SetTargetChannelStripKey(mTarget->GetTargetPAFLMixChannel(paflNumber));
    mTargetMixSelect->Display();
}

cPAFLForm::~cPAFLForm() = default;

void cPAFLForm::ApplyTargetPAFLMixChannel(UBYTE paflNumber, sChannelStripKey key)
{
    mTarget->PostTargetPAFLMixChannel(paflNumber, key);
}
