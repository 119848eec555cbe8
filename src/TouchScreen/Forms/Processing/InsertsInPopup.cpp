/*
 * Keeps the insert summaries and two surface LEDs in step with the selected channel, and opens or
 * closes the popup from a surface switch. A channel change goes from cUIManagerHolder to
 * cInsertsInForm, which hands it to the summaries, resizes the popup if needed and sets the LEDs,
 * whether or not the popup is open. The switch goes to cInsertsInPopup, whose mOpen records
 * whether it is on the host form's layer. The two classes call each other during construction, so
 * the order in which members are created matters.
 */
#include "TouchScreen/Forms/Processing/InsertsInPopup.h"

#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/InsertSummaryWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>

#include <string>

namespace InsertsInPopupDetail
{
QString Own(const char *text) { return QCoreApplication::translate("cInsertsInForm", text); }

std::string SurfaceName(const char *object)
{
    return cSurfaceDiscovery::NamePrefix() + object;
}

static_assert(SurfaceObjectNames::SWITCH_VALUE == SurfaceObjectNames::LED_STATE, "keys and LEDs alike");
constexpr UWORD SURFACE_PARAMETER = SurfaceObjectNames::SWITCH_VALUE;

bool HasInserts(const cChannel *channel) { return channel != nullptr && channel->HasInserts(); }
} // namespace InsertsInPopupDetail

// ------------------------------------------------------------- content

cInsertsInForm::cInsertsInForm(cInsertsInPopup *popup) : cFormBase(popup), mPopup(popup)
{
    setObjectName(QStringLiteral("InsertsInForm"));
}

cInsertsInForm::~cInsertsInForm()
{
    delete mInLEDDriver;
    delete mAssignedLEDDriver;
}

// Goes by the channel's kind alone and does not ask HasInserts(), so a channel without inserts
// that is not an input still counts as 1. Callers that need to know whether inserts exist test
// that separately.
int cInsertsInForm::CountInserts(const cChannel *channel)
{
    if (channel == nullptr)
        return 0;
    return channel->GetChannelKind() == cChannel::INPUT_KIND ? 2 : 1;
}

// The order is fixed: CreateUI makes the summaries and LED drivers, CreateAssignments links those
// drivers, and ChannelChanged uses them all without a null check.
void cInsertsInForm::Init()
{
    CreateUI();
    CreateAssignments();
    ChannelChanged(cUIManagerHolder::Instance()->GetSelectedChannel());
}

void cInsertsInForm::CreateUI()
{
    using namespace InsertsInPopupDetail;
    resize(400, 300);
    setWindowTitle(Own("Form"));
    mLayout = new QHBoxLayout(this);
    mLayout->setObjectName(QStringLiteral("horizontalLayout"));
    mLayout->setSpacing(0);
    mLayout->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mPanel"));
    mLayout->addWidget(mPanel);
    mPanelLayout = new QHBoxLayout(mPanel);
    mPanelLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    mPanelLayout->setContentsMargins(9, 41, 9, 9);
    mInsertASummary = new cInsertSummaryWidget(mPanel);
    mInsertASummary->setObjectName(QStringLiteral("mInsertASummary"));
    mPanelLayout->addWidget(mInsertASummary);
    mInsertBSummary = new cInsertSummaryWidget(mPanel);
    mInsertBSummary->setObjectName(QStringLiteral("mInsertBSummary"));
    mPanelLayout->addWidget(mInsertBSummary);

    mPanel->SetStyle(QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    mPanel->SetTitle(Own("Inserts"), 40, Qt::Horizontal, Qt::AlignHCenter);

    cChannel *selected = cUIManagerHolder::Instance()->GetSelectedChannel();
    for (cInsertSummaryWidget *summary : {mInsertASummary, mInsertBSummary})
    {
        summary->SetInsertPoint(summary == mInsertASummary ? cChannel::INSERT_A : cChannel::INSERT_B);
        summary->CreateUI();
        summary->CreateAssignments();
        summary->ChannelChanged(summary == mInsertASummary || CountInserts(selected) == 2 ? selected : nullptr);
    }
    // Both drivers must exist before the connections below, because the LED slots use them
    // unchecked. The summaries got their first channel while still unconnected, so nothing they
    // emitted then could reach those slots.
    mInLEDDriver = new cQtSignalSlotSwitchDriver("Inserts In LED", 50, true);
    mAssignedLEDDriver = new cQtSignalSlotSwitchDriver("Insert Surface Assigned LED Driver", 50, true);
    for (cInsertSummaryWidget *summary : {mInsertASummary, mInsertBSummary})
    {
        connect(summary, &cInsertSummaryWidget::InButtonReleased, this, &cInsertsInForm::InButtonReleased);
        connect(summary, &cInsertSummaryWidget::InSwitchStateChanged, this, &cInsertsInForm::UpdateSwitchLED);
        connect(summary, &cInsertSummaryWidget::AssignedChanged, this, &cInsertsInForm::UpdateSurfaceAssignedLED);
        // An insert counts as in only while it is also assigned, so a change of assignment can
        // alter the in LED as well.
        connect(summary, &cInsertSummaryWidget::AssignedChanged, this, &cInsertsInForm::UpdateSwitchLED);
    }
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::ChannelChanged, this, &cInsertsInForm::ChannelChanged);
}

void cInsertsInForm::CreateAssignments()
{
    using namespace InsertsInPopupDetail;
    if (mInLEDDriver == nullptr || mAssignedLEDDriver == nullptr)
        return;
    mInLEDDriver->Link(SurfaceName(SurfaceObjectNames::INSERT_IN_SWITCH_LED).c_str(), SURFACE_PARAMETER, false, true,
                       true);
    mAssignedLEDDriver->Link(SurfaceName(SurfaceObjectNames::INSERT_ASSIGNED_LED).c_str(), SURFACE_PARAMETER, false,
                             true, true);
}

void cInsertsInForm::ChannelChanged(cChannel *channel)
{
    using namespace InsertsInPopupDetail;
    const int count = CountInserts(channel);
    // Compares with the old mChannel, so this has to come before mChannel is replaced. Going from
    // an input to another kind shrinks the form from 2 * 160 = 320 to 160 wide, at a height of
    // 220. Between two inputs the size stays and the popup is not moved.
    if (count != CountInserts(mChannel))
    {
        setFixedSize(count * SUMMARY_WIDTH, HEIGHT);
        if (mPopup != nullptr)
            mPopup->ResizeToChild();
    }
    cChannel *previous = mChannel;
    mChannel = channel;
    mInsertASummary->ChannelChanged(channel);
    mInsertBSummary->ChannelChanged(count == 2 ? channel : nullptr);
    if (HasInserts(channel))
    {
        if (previous != nullptr)
        {
            disconnect(previous, &cChannel::InsertReturnReceivePointUpdated, this, &cInsertsInForm::InsertPointsUpdated);
            disconnect(previous, &cChannel::InsertSendPointUpdated, this, &cInsertsInForm::InsertPointsUpdated);
        }
        connect(channel, &cChannel::InsertReturnReceivePointUpdated, this, &cInsertsInForm::InsertPointsUpdated,
                Qt::UniqueConnection);
        connect(channel, &cChannel::InsertSendPointUpdated, this, &cInsertsInForm::InsertPointsUpdated,
                Qt::UniqueConnection);
        mInsertBSummary->setVisible(count == 2);
        mPanel->SetTitle(Own("%1 Inserts").arg(channel->ShortName()), 40, Qt::Horizontal, Qt::AlignHCenter);
    }
    else if (mPopup != nullptr)
        mPopup->Close();
    UpdateSwitchLED();
    UpdateSurfaceAssignedLED();
}

void cInsertsInForm::InButtonReleased() { UpdateSwitchLED(); }

void cInsertsInForm::InsertPointsUpdated(cChannel *)
{
    UpdateSwitchLED();
    UpdateSurfaceAssignedLED();
}

// Lights the LED if either insert is in. Insert B is asked only for an input, and only if A is
// out; without a channel or inserts the LED goes off.
void cInsertsInForm::UpdateSwitchLED()
{
    bool on = false;
    if (InsertsInPopupDetail::HasInserts(mChannel))
    {
        on = mInsertASummary->GetIn();
        if (!on && CountInserts(mChannel) == 2)
            on = mInsertBSummary->GetIn();
    }
    mInLEDDriver->setValue(on);
}

void cInsertsInForm::UpdateSurfaceAssignedLED()
{
    bool assigned = false;
    if (InsertsInPopupDetail::HasInserts(mChannel))
    {
        assigned = mInsertASummary->GetAssigned();
        if (CountInserts(mChannel) == 2)
            assigned = assigned || mInsertBSummary->GetAssigned();
    }
    mInsertASummary->UpdateLogo();
    mInsertBSummary->UpdateLogo();
    mAssignedLEDDriver->setValue(assigned);
}

// ------------------------------------------------------------- popup

cInsertsInPopup::cInsertsInPopup(cFormBase *form) : cFormBase(form), mHostForm(form)
{
    using namespace InsertsInPopupDetail;
    setObjectName(QStringLiteral("cInsertsInPopup - %1 ")
                      .arg(form != nullptr ? form->objectName() : QStringLiteral("NULL")));
    // Made before the content: Init() below reaches Close() when the selected channel is null or
    // has no inserts, and Close() uses this driver unchecked.
    mInSwitchDriver = new cQtSignalSlotSwitchDriver("Inserts In Switch", 50, true);
    connect(mInSwitchDriver, QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cInsertsInPopup::InSwitchStateChanged);
    mInSwitchDriver->Link(SurfaceName(SurfaceObjectNames::INSERT_IN_SWITCH).c_str(), SURFACE_PARAMETER, false, true,
                          true);
    mContent = new cInsertsInForm(this);
    // Run only once mContent is set, since Init() can call back into ResizeToChild(), which takes
    // the popup's size from mContent.
    mContent->Init();
    setAttribute(Qt::WA_AcceptTouchEvents);
    hide();
}

cInsertsInPopup::~cInsertsInPopup() { delete mInSwitchDriver; }

void cInsertsInPopup::AddToLayer()
{
    if (mHostForm != nullptr)
        mHostForm->AddToGlobalLayer(this, geometry(), UI_LAYER_POPUP, true);
    mOpen = true;
}

void cInsertsInPopup::RemoveFromLayer()
{
    if (mOpen && mHostForm != nullptr)
        mHostForm->RemoveFromGlobalLayer(this);
    mOpen = false;
}

void cInsertsInPopup::Open() { AddToLayer(); }

// Puts the switch driver off as well as removing the popup. If setValue reports back through
// InSwitchStateChanged(false), that path ends the same way, and a second RemoveFromLayer does
// nothing.
void cInsertsInPopup::Close()
{
    mInSwitchDriver->setValue(false);
    RemoveFromLayer();
}

void cInsertsInPopup::ExternalCloseRequest(QPoint) { Close(); }

void cInsertsInPopup::ResizeToChild()
{
    const double factor = cScreenScaling::GetScalingFactor();
    QRect rect(QPoint(0, 0), mContent != nullptr ? mContent->size() : QSize());
    // A QRect built from two points includes both corners, hence the - 1: at factor 1 it spans (0,
    // 0) to (1023, 767), which is 1024 x 768. Content of 320 x 220 then lands at about (352, 274).
    cDrawingUtility::CentreRectInRect(rect, QRect(QPoint(0, 0), QPoint(int(1024 * factor) - 1, int(768 * factor) - 1)));
    setGeometry(rect);
    if (mContent != nullptr)
        mContent->move(0, 0);
}

// Tests the holder's selected channel, not the content's copy. Off, or on for a channel without
// inserts, falls through to the end, which resets the driver so that it does not stay on with
// nothing open.
void cInsertsInPopup::InSwitchStateChanged(bool on)
{
    if (on && InsertsInPopupDetail::HasInserts(cUIManagerHolder::Instance()->GetSelectedChannel()))
    {
        if (!mOpen)
            AddToLayer();
        return;
    }
    mInSwitchDriver->setValue(false);
    RemoveFromLayer();
}

// Child widgets get pointer events first; what they ignore arrives here and is accepted, so Qt
// does not pass it on to the parent. Other events, such as paint and resize, must still reach the
// base class.
bool cInsertsInPopup::event(QEvent *event)
{
    if (!cUIUtility::IsPointerEvent(event))
        return cFormBase::event(event);
    event->accept();
    return true;
}
