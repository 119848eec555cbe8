/*
 * Shows the meter repeater's attack, release and peak hold and sends changes of them back. Release
 * and the peak hold reset are linked straight from their drivers, while attack and peak hold pass
 * through the form's own net object because their units need converting. Reports arrive in
 * EntrypointMessage, cross to the GUI thread by queued signals and are posted to the controls; a
 * control's change is converted back and goes out through Send. The last known word or frame count
 * and a list of posted values keep a report from being sent back as if the user had made it.
 */
#include "TouchScreen/Forms/Metering/MeteringBallisticsForm.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/MeteringBallisticsProtocol.h"
#include "QVTCommon/Protocol/MeteringRepeaterProtocol.h"
#include "QVTCommon/Surface/LibraryKey.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/ProjectCCFormat.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Processing/DynamicsFormParts.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace MeteringBallisticsFormDetail
{
namespace B = MeteringBallisticsProtocol;
namespace R = MeteringRepeaterProtocol;
using P = cDynamicsFormParts;

// The attack word holds a rate per frame of this length, while the control shows seconds per
// STEP_DB of level.
constexpr double FRAME_MS = 20.0;
constexpr double STEP_DB = 10.0;
// A gain of 256 steps is 1 dB, so one step is about 0.004 dB.
constexpr double GAIN_STEPS_PER_DB = 256.0;
constexpr int CORNER_RADIUS = 3;
const QRect MAIN_PANEL(7, 7, 756, 488);
const QSize VALUE_COMPONENT(81, 80);
const QSize LIBRARY_COMPONENT(209, 80);
const QPoint ATTACK_AT(273, 109);
const QPoint RELEASE_AT(401, 109);
const QPoint PEAK_HOLD_AT(273, 209);
const QPoint PEAK_HOLD_RESET_AT(401, 205);
const QPoint LIBRARY_AT(273, 299);
const QSize PEAK_HOLD_RESET_SIZE(55, 30);
const QRect LIBRARY_SWITCH(0, 0, 110, 30);
const QString COMPONENT_STYLE = QStringLiteral("background-color: rgb(158, 165, 255);");

std::string RepeaterName()
{
    return cSurfaceDiscovery::NamePrefix() + R::OBJECT_NAME;
}

// The frames a peak hold control value stands for.
UWORD FramesOf(UWORD value)
{
    // The control counts from 0 and the repeater from 1: value 0 is 1 frame and 499 is 500 frames.
    // The top value becomes 0, the repeater's way of holding for ever.
    return value == cMeteringBallisticsForm::PEAK_HOLD_INFINITE ? 0 : UWORD(value + 1);
}
} // namespace MeteringBallisticsFormDetail

// Remembers a value about to be posted, so that the change it causes can be told from the user's.
// With nothing pending, a value the control already shows causes no change and is not kept, or it
// would later swallow a real edit. With posts pending it is kept: if the control shows 5 and 8 is
// on its way, a following 5 is still a change.
void cMeteringBallisticsForm::cPostedValues::Posted(UWORD value, UWORD shown)
{
    if (mValues.empty() && value == shown)
        return;
    // Drops the oldest entry, so values that never come back cannot pile up.
    if (mValues.size() == MAXIMUM)
        mValues.erase(mValues.begin());
    mValues.push_back(value);
}

// Tells whether a control's change comes from a post, and uses up the entry. Values come back in
// order but some may be skipped, so the entries before the match go too: with 10, 20 and 30
// pending, a 20 leaves only 30, and a later 10 counts as the user's.
bool cMeteringBallisticsForm::cPostedValues::IsEcho(UWORD value)
{
    const auto found = std::find(mValues.begin(), mValues.end(), value);
    if (found == mValues.end())
        return false;
    mValues.erase(mValues.begin(), found + 1);
    return true;
}

cMeteringBallisticsForm::cMeteringBallisticsForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent),
      cNetObject(cControlData::ApplyPrefix(controlData.GetTouchScreenType(), MeteringBallisticsProtocol::FORM_NAME),
                 MeteringBallisticsProtocol::NUMBER_OF_PARAMETERS),
      mAttackWord(MeteringRepeaterProtocol::DEFAULT_ATTACK_WORD),
      mPeakHoldFramesValue(MeteringRepeaterProtocol::DEFAULT_PEAK_HOLD)
{
    // The incoming signals carry a UWORD over queued connections, and Qt needs the type registered
    // by that name to store the argument.
    qRegisterMetaType<UWORD>("UWORD");
    setObjectName(QStringLiteral("MeteringBallisticsForm"));
    setWindowTitle(tr("Form"));
    SetHelpTag(QStringLiteral("MeteringBallistics"));
    const double s = cScreenScaling::GetScalingFactor();
    setFixedSize(int(WIDTH * s), int(HEIGHT * s));

    CreateUI();
    CreateDrivers();
    // Reports come on the dispatch thread; the controls move on this one.
    connect(this, &cMeteringBallisticsForm::IncomingAttackValueChangedSignal, this,
            &cMeteringBallisticsForm::IncomingAttackValueChanged, Qt::QueuedConnection);
    connect(this, &cMeteringBallisticsForm::IncomingPeakHoldFramesValueChangedSignal, this,
            &cMeteringBallisticsForm::IncomingPeakHoldFramesValueChanged, Qt::QueuedConnection);
    // Scales the controls once they all exist, since their positions were set in design pixels.
    // The form's own size was scaled above.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    // Over the scaled panel.
    CreateCPRHighlight();
    // Needs mLibrarySwitch, which CreateDrivers made.
    CreateLibraryPopup();
    // Last: the repeater answers as soon as the links are made.
    CreateAssignments();
}

cMeteringBallisticsForm::~cMeteringBallisticsForm()
{
    // The form is its own net object and goes with its Qt parent, so no
    // tNetObjectPtr holds it: it leaves the router here, while it is whole
    // and before its widgets go.
    cSyscallPollLocker lock;
    Unregister();
}

std::string cMeteringBallisticsForm::Prefixed(const char *name) const
{
    // Returned by value, so a c_str() taken from the result holds only until the end of the
    // calling expression.
    return cControlData::ApplyPrefix(GetTouchScreenType(), name).mName;
}

double cMeteringBallisticsForm::DBPerFRameToSecPer10DB(double x)
{
    using namespace MeteringBallisticsFormDetail;
    // Turns a rate into the time for 10 dB: 1 dB per 20 ms frame is 50 dB per second, which gives
    // 0.2 s.
    return STEP_DB * (1.0 / ((x / FRAME_MS) * 1000.0));
}

double cMeteringBallisticsForm::SecPer10DBToDBPerFrame(double x)
{
    using namespace MeteringBallisticsFormDetail;
    // The inverse of DBPerFRameToSecPer10DB: 0.2 s for 10 dB gives 1 dB per frame. A time of 0
    // gives infinity, which AttackWidgetValueChanged turns away.
    return FRAME_MS * (1.0 / ((x / STEP_DB) * 1000.0));
}

void cMeteringBallisticsForm::CreateUI()
{
    using namespace MeteringBallisticsFormDetail;
    mMainPanel = P::MakePanel(this, QString(), MAIN_PANEL);
    // The panel's own setObjectName would drop the leading letter.
    mMainPanel->QObject::setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setFixedSize(MAIN_PANEL.size());
}

// Builds a value box and the driver behind it. The driver goes out through the reference, into the
// member the caller names, and the box listens to that driver's interpreter.
cValueWidget *cMeteringBallisticsForm::MakeValueControl(const char *objectName, cUserControlDriverWrapper *&driver,
                                                        const cJTCCFormat *format, const char *driverName,
                                                        UWORD minimum, UWORD maximum)
{
    cValueWidget *widget = cDynamicsFormParts::MakeValueBox(this, mMainPanel);
    const QString name = QString::fromLatin1(objectName);
    widget->setObjectName(name);
    driver = new cUserControlDriverWrapper(format, widget, Prefixed(driverName).c_str(), minimum, maximum, false,
                                           GetExternalControllerManager());
    widget->ConnectToValueInterpreter(driver->GetValueInterpreter());
    // The driver names its control after itself; the page's keeps its own.
    widget->setObjectName(name);
    return widget;
}

void cMeteringBallisticsForm::CreateDrivers()
{
    using namespace MeteringBallisticsFormDetail;
    mAttack = MakeValueControl("AttackValue", mAttackDriver, &CC_FORMAT_TIME_SEC, B::ATTACK_CONTROL_NAME,
                               ATTACK_MINIMUM, ATTACK_MAXIMUM);
    mRelease = MakeValueControl("ReleaseValue", mReleaseDriver, &PROJECT_CC_FORMAT_DECAY_MS, B::RELEASE_CONTROL_NAME,
                                RELEASE_MINIMUM, RELEASE_MAXIMUM);
    mPeakHoldFrames = MakeValueControl("PeakHoldFramesValue", mPeakHoldFramesDriver, &PROJECT_CC_FORMAT_PEAK_HOLD,
                                       B::PEAK_HOLD_CONTROL_NAME, PEAK_HOLD_MINIMUM, PEAK_HOLD_INFINITE);
    // Attack and peak hold need a slot to convert and send their changes. Release has none, as its
    // driver is linked directly to the repeater in CreateAssignments.
    if (mAttackDriver->GetValueInterpreter() != nullptr)
        connect(mAttackDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                &cMeteringBallisticsForm::AttackWidgetValueChanged);
    if (mPeakHoldFramesDriver->GetValueInterpreter() != nullptr)
        connect(mPeakHoldFramesDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                &cMeteringBallisticsForm::PeakHoldFramesWidgetValueChanged);

    mPeakHoldReset = P::MakeSwitch(mMainPanel, QStringLiteral("MOMENTARY_YELLOW"), PEAK_HOLD_RESET_SIZE);
    mPeakHoldReleaseDriver = new cSwitchControlDriverWrapper(mPeakHoldReset,
                                                             Prefixed(B::PEAK_HOLD_RELEASE_CONTROL_NAME).c_str());
    mPeakHoldReset->setObjectName(QStringLiteral("PeakHoldResetSwitch"));
    mLibrarySwitch = P::MakeLibraryButton(mMainPanel, LIBRARY_SWITCH);

    // Each row holds a reference to a member pointer, so the loop below fills the form's own
    // fields while it builds the labelled components.
    const struct
    {
        cLabeledComponent *&mComponent;
        const char *mName;
        QString mCaption;
        QWidget *mControl;
        QPoint mAt;
        QSize mSize;
    } components[] = {
        {mAttackTextField, "mAttackTextField", P::CommonText("Attack"), mAttack, ATTACK_AT, VALUE_COMPONENT},
        {mReleaseTextField, "mReleaseTextField", P::CommonText("Release"), mRelease, RELEASE_AT, VALUE_COMPONENT},
        {mPeakHoldFramesTextField, "mPeakHoldFramesTextField", P::CommonText("Peak Hold"), mPeakHoldFrames,
         PEAK_HOLD_AT, VALUE_COMPONENT},
        {mPeakHoldResetButton, "mPeakHoldResetButton", P::CommonText("Peak Hold\nReset"), mPeakHoldReset,
         PEAK_HOLD_RESET_AT, VALUE_COMPONENT},
        {mLibraryButton, "mLibraryButton", QString(), mLibrarySwitch, LIBRARY_AT, LIBRARY_COMPONENT},
    };
    for (const auto &component : components)
    {
        component.mComponent = P::Label(mMainPanel, component.mCaption, component.mControl, component.mAt,
                                        component.mSize);
        component.mComponent->setObjectName(QString::fromLatin1(component.mName));
        component.mComponent->setStyleSheet(COMPONENT_STYLE);
    }
}

void cMeteringBallisticsForm::CreateCPRHighlight()
{
    // The highlight is made after the children were scaled, so its radius is scaled here by hand.
    const int radius = int(MeteringBallisticsFormDetail::CORNER_RADIUS * cScreenScaling::GetScalingFactor());
    mCPRHighlight = new cCPRHighlightWidget(mMainPanel, CPR_TARGET_METERING_BALLISTICS, QString(), QString(),
                                            QColor(0, 0, 0, 0));
    mCPRHighlight->setObjectName(QStringLiteral("CPRHighlightWidget"));
    // Takes the panel's size as already scaled, so the highlight covers it exactly.
    mCPRHighlight->setGeometry(mMainPanel->rect());
    mCPRHighlight->SetRoundedCornerFlags(cColouredWidget::CORNER_TOP_LEFT | cColouredWidget::CORNER_TOP_RIGHT |
                                         cColouredWidget::CORNER_BOTTOM_LEFT | cColouredWidget::CORNER_BOTTOM_RIGHT);
    mCPRHighlight->SetCornerRadius(radius, radius);
    // Ballistics are only ever reset: a copy or a paste leaves the page bare.
    mCPRHighlight->mNoCopy = true;
    mCPRHighlight->mNoPaste = true;
    mCPRHighlight->hide();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // Without a holder or manager the highlight is still made, but stays unconnected.
    if (holder != nullptr && holder->GetCopyPasteResetManager() != nullptr)
        mCPRHighlight->ConnectToCopyPasteResetManager();
}

void cMeteringBallisticsForm::CreateAssignments()
{
    using namespace MeteringBallisticsFormDetail;
    const std::string repeater = RepeaterName();
    {
        cSyscallPollLocker lock;
        // A link that cannot be requested is traced and the page carries on. Its control then
        // sends nothing, because the received flag stays false until a report arrives.
        if (!RequestParameterLink(repeater, R::P_ATTACK, GetName(), B::P_ATTACK, true, true))
            ERR_TRACE("%s: no link to the repeater's attack", GetName());
        if (!RequestParameterLink(repeater, R::P_PEAK_HOLD, GetName(), B::P_PEAK_HOLD, true, true))
            ERR_TRACE("%s: no link to the repeater's peak hold", GetName());
    }
    // No conversion is needed for these two, so the drivers link to the repeater themselves and
    // the form's message handling is not involved.
    mReleaseDriver->Link(repeater.c_str(), R::P_RELEASE, 0, true);
    mPeakHoldReleaseDriver->Link(repeater.c_str(), R::P_PEAK_RELEASE, 0, 0);
}

void cMeteringBallisticsForm::CreateLibraryPopup()
{
    mLibraryPopup = new cLibraryForm(this, LIBRARY_TYPE_BALLISTICS, std::string(), cLibraryForm::NO_INDEX);
    connect(mLibrarySwitch, &cSwitchWidget::Released, mLibraryPopup, &cLibraryForm::Open);
}

// Runs on the dispatch thread, so it touches no widget: it only reads the value and emits a
// signal, which the queued connections deliver on the GUI thread.
void cMeteringBallisticsForm::EntrypointMessage(cJTNetMessage &message)
{
    using namespace MeteringBallisticsFormDetail;
    // Everything but the two converted parameters belongs to the base class.
    if (message.mMethod != B::P_ATTACK && message.mMethod != B::P_PEAK_HOLD)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Checked before the value is read, so a short message cannot lead to a read past its data.
    if (message.GetLength() < B::VALUE_LENGTH)
    {
        ERR_TRACE("%s: parameter 0x%X of %d bytes ignored", GetName(), unsigned(message.mMethod),
              int(message.GetLength()));
        return;
    }
    const UWORD value = message.GetDataBufferUWORD(0);
    if (message.mMethod == B::P_ATTACK)
        emit IncomingAttackValueChangedSignal(value);
    else
        emit IncomingPeakHoldFramesValueChangedSignal(value);
}

// Shows a reported attack on the control. The word is stored first, so that the control's change
// can be compared with it.
void cMeteringBallisticsForm::IncomingAttackValueChanged(UWORD Word)
{
    // Drops repeats, including the form's own sends coming back. The flag lets the first report
    // through even when it equals the default word set in the constructor.
    if (Word == mAttackWord && mAttackReceived)
        return;
    mAttackWord = Word;
    // For example, a gain of 17 steps is 0.066 dB per frame, or about 3.01 s for 10 dB.
    const double perFrame = double(UWORDToGain(Word)) / MeteringBallisticsFormDetail::GAIN_STEPS_PER_DB;
    const UWORD time = TimeToUWORD(DBPerFRameToSecPer10DB(perFrame));
    const UWORD value = std::clamp(time, ATTACK_MINIMUM, ATTACK_MAXIMUM);
    // Set before the post, since AttackWidgetValueChanged ignores the control until then.
    mAttackReceived = true;
    // A time the control stops short of is no echo: its end goes back.
    if (value == time)
    {
        cJTCCValueInterpreterQObject *interpreter = mAttackDriver->GetValueInterpreter();
        // Recorded before the post, so the entry is there when the change comes. Without it the
        // rounded time would be converted again and could send the repeater a slightly different
        // word. Without an interpreter, shown equals value.
        mPostedAttack.Posted(value, interpreter != nullptr ? interpreter->GetCurrentValue() : value);
    }
    mAttackDriver->PostContinuousControllerValue(value);
}

// Sends an attack set on the control. Before the first report the control holds no value of the
// repeater's, so sending then would overwrite the real setting.
void cMeteringBallisticsForm::AttackWidgetValueChanged()
{
    cJTCCValueInterpreterQObject *interpreter = mAttackDriver->GetValueInterpreter();
    if (!mAttackReceived || interpreter == nullptr)
        return;
    const UWORD value = interpreter->GetCurrentValue();
    if (mPostedAttack.IsEcho(value))
        return;
    // A time of 3 s for 10 dB is 0.0667 dB per frame, or 17.07 steps.
    const double steps = SecPer10DBToDBPerFrame(UWORDToTime(value)) * MeteringBallisticsFormDetail::GAIN_STEPS_PER_DB;
    // Only a raw value outside the control's range could be this far out.
    if (!(std::fabs(steps) < 2147483647.0))
    {
        // An infinite or NaN result fails the test above as well; converting such a value to int
        // would be undefined.
        ERR_TRACE("%s: attack %u has no gain", GetName(), unsigned(value));
        return;
    }
    // The fraction is cut off towards zero, so 17.07 steps become 17.
    const GAIN gain = GAIN(SWORD(int(steps)));
    const UWORD word = GainToUWORD(gain);
    // Neighbouring times can fall on the same gain step, and then there is nothing new to send.
    if (word == mAttackWord)
        return;
    // Stored before sending, so the same word reported back is dropped in
    // IncomingAttackValueChanged.
    mAttackWord = word;
    Send(MeteringBallisticsProtocol::P_ATTACK, word);
}

// The peak hold twin of IncomingAttackValueChanged, with a frame count in place of a gain word.
void cMeteringBallisticsForm::IncomingPeakHoldFramesValueChanged(UWORD Frames)
{
    if (Frames == mPeakHoldFramesValue && mPeakHoldFramesReceived)
        return;
    mPeakHoldFramesValue = Frames;
    // The control stops at its top, which holds for ever like 0.
    const UWORD value = Frames == 0 ? PEAK_HOLD_INFINITE : std::min(UWORD(Frames - 1), PEAK_HOLD_INFINITE);
    mPeakHoldFramesReceived = true;
    // Over 500 frames the control can only hold for ever, which goes back as 0.
    if (Frames <= PEAK_HOLD_INFINITE)
    {
        cJTCCValueInterpreterQObject *interpreter = mPeakHoldFramesDriver->GetValueInterpreter();
        mPostedPeakHold.Posted(value, interpreter != nullptr ? interpreter->GetCurrentValue() : value);
    }
    mPeakHoldFramesDriver->PostContinuousControllerValue(value);
}

// Sends a peak hold set on the control, with the same guards as the attack: nothing before the
// first report, nothing for an echo and nothing for an unchanged count.
void cMeteringBallisticsForm::PeakHoldFramesWidgetValueChanged()
{
    cJTCCValueInterpreterQObject *interpreter = mPeakHoldFramesDriver->GetValueInterpreter();
    if (!mPeakHoldFramesReceived || interpreter == nullptr)
        return;
    const UWORD value = interpreter->GetCurrentValue();
    if (mPostedPeakHold.IsEcho(value))
        return;
    const UWORD frames = MeteringBallisticsFormDetail::FramesOf(value);
    if (frames == mPeakHoldFramesValue)
        return;
    mPeakHoldFramesValue = frames;
    Send(MeteringBallisticsProtocol::P_PEAK_HOLD, frames);
}

// Passes one value to the objects linked to this form's parameter. The payload is a single UWORD
// at offset 0, the layout EntrypointMessage reads.
void cMeteringBallisticsForm::Send(UWORD parameter, UWORD value)
{
    cJTNetMessage message(MeteringBallisticsProtocol::VALUE_LENGTH);
    message.mMethod = parameter;
    message.SetLength(MeteringBallisticsProtocol::VALUE_LENGTH);
    message.SetDataBufferUWORD(value, 0);
    // Held while the message goes out, as it is when the links are requested and when the form
    // unregisters.
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}
