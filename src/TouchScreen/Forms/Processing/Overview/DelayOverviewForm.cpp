/*
 * Shows the delay of one channel at a time as a value, with a text over it while the delay is
 * bypassed. Some links last as long as the form and are made once in Init; the others belong to
 * the channel and are taken down and made again when it changes. The names used for the channel's
 * links are stored, so that removal does not depend on the channel object. Temperature and units
 * do not change the delay itself: they adjust the interpreter that turns it into text.
 */
#include "TouchScreen/Forms/Processing/Overview/DelayOverviewForm.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/DelayProtocol.h"
#include "QVTCommon/Protocol/DelaySettingsProtocol.h"
#include "QVTCommon/Protocol/ProcessingOverviewProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ChannelDelayWidget.h"
#include "QVTQtGUIComponents/ProjectCCFormat.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/Overview/DelayOverviewFormDriver.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewPanelParts.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <cstdio>

namespace DelayOverviewFormDetail
{
// The top of the value's range, which is all that an unsigned 16-bit number can hold.
constexpr UWORD DELAY_MAX = 0xFFFF;
} // namespace DelayOverviewFormDetail

cDelayOverviewForm::cDelayOverviewForm(bool input, const cControlData &controlData, QWidget *parent)
    : QWidget(parent), cControlData(controlData), mInput(input)
{
    setObjectName(QStringLiteral("DelayOverviewForm"));
    setFixedSize(120, input ? 91 : 227);
    // Queued, so the slots run later from the event loop of the form's thread, whichever thread
    // emits the signal.
    connect(this, &cDelayOverviewForm::SignalTemperature, this, &cDelayOverviewForm::SetTemperature,
            Qt::QueuedConnection);
    connect(this, &cDelayOverviewForm::SignalUnits, this, &cDelayOverviewForm::SetUnits, Qt::QueuedConnection);
}

cDelayOverviewForm::~cDelayOverviewForm()
{
    // The driver was given a pointer to this form, so it is destroyed here, while the form is
    // still whole.
    mDriver.reset();
}

void cDelayOverviewForm::Init(const QString &name)
{
    // The order matters: CreateAssignments needs the name of mDriver, and ChangeChannel links the
    // value and bypass drivers made here as well as mDriver.
    CreateUI(name);
    {
        cSyscallPollLocker lock;
        mDriver = MakeNetObject<cDelayOverviewFormDriver>(
            OverviewPanelParts::Named(ProcessingOverviewProtocol::DELAY_DRIVER_FORMAT, name).c_str(), this);
    }
    CreateAssignments();
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cDelayOverviewForm::ChangeChannel);
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cDelayOverviewForm::MixerConfigurationChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cDelayOverviewForm::InputConfigurationChanged);
        // Takes over the channel that is already selected, since the signal reports later changes
        // only.
        ChangeChannel(holder->GetSelectedChannel());
    }
}

void cDelayOverviewForm::CreateUI(const QString &name)
{
    namespace P = ProcessingOverviewProtocol;
    mPanel = OverviewPanelParts::MakeFrame(this, tr("Delay"));
    // The font manager may not exist; the widgets are then made without its styles.
    cTouchScreenFontManager *fonts = cTouchScreenFontManager::Exists() ? cTouchScreenFontManager::Instance() : nullptr;

    mValue = new cValueWidget(GetControlFlags(), this);
    mValue->setObjectName(QStringLiteral("DelayTextField"));
    mValue->setGeometry(14, mInput ? 56 : 124, 92, 25);
    if (fonts != nullptr)
        mValue->Init(fonts->mValueStyle, cValueWidget::eDisplayStyle(2));
    // Mouse events pass through to whatever lies beneath, as the box is there for display.
    mValue->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Starts with the first entry of the units table; SetUnits replaces the format once the units
    // are known.
    mValueDriver = new cUserControlDriverWrapper(DELAY_UNITS[0].mFormat, mValue,
                                                 OverviewPanelParts::Named(P::DELAY_VALUE_FORMAT, name).c_str(), 0,
                                                 DelayOverviewFormDetail::DELAY_MAX, false,
                                                 GetExternalControllerManager());
    mValue->ConnectToValueInterpreter(mValueDriver->GetValueInterpreter());

    mBypassed = new cTextDisplay(this);
    mBypassed->setObjectName(QStringLiteral("BypassedTextDisplay"));
    mBypassed->setGeometry(14, mInput ? 32 : 65, 92, 25);
    mBypassed->SetAlignment(Qt::AlignCenter);
    mBypassed->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (fonts != nullptr)
        mBypassed->SetFontStyle(fonts->mYellowTextStyle);
    mBypassed->SetText(tr("Bypassed", "Processing control"));
    mBypassed->hide();

    // Never shown: it holds the bypass state that comes over the link, and each change of it
    // updates the text through BypassChanged.
    mBypass = new cSwitchWidget(this);
    mBypass->hide();
    mBypassDriver =
        new cSwitchControlDriverWrapper(mBypass, OverviewPanelParts::Named(P::DELAY_BYPASS_FORMAT, name).c_str());
    connect(mBypass, &cSwitchWidget::StateChangedSignal, this, [this](UBYTE) { BypassChanged(); });
}

void cDelayOverviewForm::CreateAssignments()
{
    // The temperature does not depend on the channel, so it is linked once here, unlike the units,
    // which differ for inputs and mixes.
    ProcessingLinks::Queue(ProcessingLinks::RackPrefix() + DelaySettingsProtocol::OBJECT_NAME,
                           DelaySettingsProtocol::P_TEMPERATURE, ProcessingLinks::NameOf(mDriver.get()),
                           ProcessingOverviewProtocol::P_DELAY_TEMPERATURE, false);
}

void cDelayOverviewForm::ChangeChannel(cChannel *Channel)
{
    // A channel that is refused here or below leaves the current channel and its links in place.
    // Refusing the same channel again avoids needless unlinking and linking.
    if (Channel == nullptr || !Channel->HasDelays() || Channel == mChannel)
        return;
    if (!Channel->IsInput() && !Channel->IsMixOutput())
        return;
    // The old links are removed before mChannel changes and the new ones made after, because
    // making them reads mChannel.
    CreateDynamicAssignments(true);
    mChannel = Channel;
    CreateDynamicAssignments(false);
}

void cDelayOverviewForm::CreateDynamicAssignments(bool remove)
{
    if (remove)
    {
        // The names the links were made with: the channel may be gone or
        // renumbered by a new configuration since.
        if (mLinkedIntermediate.empty())
            return;
    }
    else
    {
        if (mChannel == nullptr)
            return;
        // The channel counts from 0 and the names from 1, so strip number 11 gives the name with
        // 12. A name longer than 127 characters would be cut by snprintf.
        char name[128] = {};
        if (mChannel->IsInput())
            std::snprintf(name, sizeof name, "%s%s", ProcessingLinks::RackPrefix().c_str(),
                          QString::asprintf(DelayProtocol::INPUT_INTERMEDIATE_NAME,
                                            int(mChannel->GetChannelStripKey().mChannelStripNumber) + 1)
                              .toLatin1()
                              .constData());
        else
            std::snprintf(name, sizeof name, "%s%s", ProcessingLinks::RackPrefix().c_str(),
                          QString::asprintf(DelayProtocol::MIX_INTERMEDIATE_NAME, int(mChannel->GetMixNumber()) + 1)
                              .toLatin1()
                              .constData());
        // Kept together with the units parameter for the later removal, which must name the same
        // source as the link did.
        mLinkedIntermediate = name;
        mLinkedUnitsParameter =
            mChannel->IsInput() ? DelaySettingsProtocol::P_INPUT_UNITS : DelaySettingsProtocol::P_MIX_UNITS;
    }
    // Making and removing run through the same three calls with this flag turned, so a link added
    // here is also removed here.
    const UBYTE removing = remove ? 1 : 0;
    mValueDriver->Link(mLinkedIntermediate.c_str(), DelayProtocol::P_DELAY, removing, true);
    mBypassDriver->Link(mLinkedIntermediate.c_str(), DelayProtocol::P_BYPASS, removing, 1);
    {
        cSyscallPollLocker lock;
        RequestOptionalParameterLink(ProcessingLinks::RackPrefix() + DelaySettingsProtocol::OBJECT_NAME,
                                     mLinkedUnitsParameter, ProcessingLinks::NameOf(mDriver.get()),
                                     ProcessingOverviewProtocol::P_DELAY_UNITS, 1, false, remove);
    }
    // An empty name marks that nothing is linked, so a second removal returns at the top. It can
    // be cleared only now, as the calls above still read it.
    if (remove)
        mLinkedIntermediate.clear();
}

void cDelayOverviewForm::ForgetChannel()
{
    // The links go before the channel: the next channel's must not sit
    // beside them on one value box.
    CreateDynamicAssignments(true);
    // Also lets the same channel be linked again: ChangeChannel would otherwise take it for the
    // current one and return.
    mChannel = nullptr;
}

void cDelayOverviewForm::MixerConfigurationChanged()
{
    // An input's links survive a new mixer configuration. With no channel the call finds nothing
    // to remove.
    if (mChannel == nullptr || !mChannel->IsInput())
        ForgetChannel();
}

void cDelayOverviewForm::InputConfigurationChanged()
{
    // The counterpart for inputs: a mix keeps its links here.
    if (mChannel == nullptr || mChannel->IsInput())
        ForgetChannel();
}

void cDelayOverviewForm::BypassChanged()
{
    mBypassed->setVisible(mBypass->GetIsOn());
}

void cDelayOverviewForm::SetTemperature(float DegreesCelsius)
{
    // The speed of sound at this temperature goes to the interpreter as its exponent, and no delay
    // value is sent.
    mValueDriver->GetValueInterpreter()->SetExponent(cChannelDelayWidget::SpeedOfSound(DegreesCelsius));
}

void cDelayOverviewForm::SetUnits(unsigned char Units)
{
    // Checked before the table is indexed; the type is unsigned, so the upper bound is enough.
    // Unknown units keep the last format.
    if (Units >= NUMBER_OF_DELAY_UNITS)
    {
        ERR_TRACE("%s: delay units %d are not in the table", objectName().toLatin1().constData(), int(Units));
        return;
    }
    mValueDriver->GetValueInterpreter()->SetFormat(DELAY_UNITS[Units].mFormat);
}
