/*
 * Lets the user set PEQ display options and the full-range permission for inputs and mixes. The
 * fill-curves and width-latch switches work in both directions with the preferences client: a
 * touch is sent to it, and its change signals come back to set the switch and tell listeners. The
 * full-range switches go through drivers that CreateAssignments links to rack attributes, and
 * ChangeChannel enables the one that suits the selected channel. Turning a full-range switch off
 * is held back by eventFilter until ActionPopupResult receives a yes; mPendingSwitch carries the
 * switch between the two.
 */
#include "TouchScreen/Forms/Processing/PEQOptionsForm.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <QMouseEvent>
#include <QVBoxLayout>

namespace PEQOptionsFormDetail
{
// A driver's value, its first parameter.
constexpr UWORD DRIVER_VALUE = PARAMETER_BASE;
constexpr int LABEL_SPACING = 4;
constexpr int PANEL_TITLE_BAR = 32;
// "Audio Settings" guards the full-range panel.
constexpr int FULL_RANGE_PERMISSION = 0;

// Made without a parent; the caller passes it to a cLabeledComponent straight away. The fixed size
// is set before the form is scaled, so 55 x 30 is the unscaled size.
cSwitchWidget *MakeOptionSwitch(const QString &name)
{
    auto *widget = new cSwitchWidget(nullptr);
    widget->setObjectName(name);
    widget->setFixedSize(55, 30);
    SetSwitchStyleAndFonts(widget, QStringLiteral("LATCHING_GREY_GREEN"));
    return widget;
}

// Gives null when there is no UI manager holder, so callers must test the result.
cPreferencesManagerClient *Preferences()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetPreferencesManagerClient() : nullptr;
}
} // namespace PEQOptionsFormDetail

// The order matters: SetUpUI makes the containers that CreateUI fills, scaling follows so that it
// finds those children, and CreateAssignments needs the drivers made in CreateUI. The popup is
// created after scaling and so is not among the children scaled here.
cPEQOptionsForm::cPEQOptionsForm(const cControlData &controlData, bool fxUnit, QWidget *parent)
    : cFormBase(controlData, parent), mFXUnit(fxUnit)
{
    setObjectName(QStringLiteral("PEQOptionsForm"));
    SetUpUI();
    CreateUI();
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    mConfirmation = new cPopupMessage(this, tr("20-20kHz PEQ Range"),
                                      tr("Disabling this option will force bands into range immediately.\nContinue?"),
                                      BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true, nullptr, false);
    CreateAssignments();
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        // ChannelChanged reports later changes only, so the channel selected now is applied by
        // hand in the next step.
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cPEQOptionsForm::ChangeChannel);
        ChangeChannel(holder->GetSelectedChannel());
    }
}

cPEQOptionsForm::~cPEQOptionsForm()
{
    // Only the struct is deleted here. The widgets and layouts it points to have the form or its
    // panel as parent, and Qt deletes them with it.
    delete mUI;
    mUI = nullptr;
}

void cPEQOptionsForm::SetUpUI()
{
    mUI = new sGeneratedUI;
    resize(WIDTH, HEIGHT);
    setWindowTitle(QString());
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    mUI->mVerticalLayout = new QVBoxLayout(this);
    mUI->mVerticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    mUI->mVerticalLayout->setSpacing(10);
    mUI->mVerticalLayout->setContentsMargins(20, 80, 20, 20);
    mUI->mFillCurves = new cLabeledComponent(this);
    mUI->mFillCurves->setObjectName(QStringLiteral("mFillCurvesSwitch"));
    mUI->mVerticalLayout->addWidget(mUI->mFillCurves);
    mUI->mWidthLatch = new cLabeledComponent(this);
    mUI->mWidthLatch->setObjectName(QStringLiteral("mWidthLatch"));
    mUI->mVerticalLayout->addWidget(mUI->mWidthLatch);
    mFullRangePanel = new cStyledPanel(this);
    mFullRangePanel->setObjectName(QStringLiteral("mFullRangePanel"));
    mFullRangePanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    mFullRangePanel->setMinimumSize(210, 175);
    // The stretch of 1 gives the panel the height the two options above leave over. Its size
    // policy is Ignored, so the minimum of 210 x 175 is what stops it from collapsing.
    mUI->mVerticalLayout->addWidget(mFullRangePanel, 1);
    mUI->mPanelLayout = new QVBoxLayout(mFullRangePanel);
    mUI->mPanelLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    mUI->mPanelLayout->setContentsMargins(60, 20, 20, 10);
    mUI->mInputFullRange = new cLabeledComponent(mFullRangePanel);
    mUI->mInputFullRange->setObjectName(QStringLiteral("mInputFullRangeSwitch"));
    mUI->mInputFullRange->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    mUI->mPanelLayout->addWidget(mUI->mInputFullRange);
    mUI->mMixFullRange = new cLabeledComponent(mFullRangePanel);
    mUI->mMixFullRange->setObjectName(QStringLiteral("mMixFullRangeSwitch"));
    mUI->mMixFullRange->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    mUI->mPanelLayout->addWidget(mUI->mMixFullRange);
}

void cPEQOptionsForm::CreateUI()
{
    using namespace PEQOptionsFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    // Puts a switch and its caption into a container from SetUpUI, saving the object name first
    // and restoring it afterwards.
    const auto place = [&](cLabeledComponent *component, cSwitchWidget *widget, const QString &label) {
        const QString name = component->objectName();
        component->Init(label, fonts->mLabelStyle, widget, LABEL_SPACING, LABEL_ALIGNMENT_ABOVE);
        // Init names the component after its label; the form's name stays.
        component->setObjectName(name);
    };

    mFillCurvesSwitch = MakeOptionSwitch(QStringLiteral("FillCurvesSwitch"));
    place(mUI->mFillCurves, mFillCurvesSwitch, tr("Fill Curves"));
    // On other surfaces mWidthLatchSwitch is left null and its container stays empty, which is why
    // later uses test the pointer.
    if (ProcessingLinks::SurfaceIsCompact())
    {
        mWidthLatchSwitch = MakeOptionSwitch(QStringLiteral("WidthLatchSwitch"));
        place(mUI->mWidthLatch, mWidthLatchSwitch, tr("Enable Width Latch"));
    }

    // The stored values are applied before any switch is connected, so loading them is not sent
    // back to the client as a user change. Without a client the switches stay unconnected.
    if (cPreferencesManagerClient *preferences = Preferences())
    {
        mFillCurves = preferences->GetBoolPreference(PREF_FILL_PEQ_GRAPH_SEPARATE_CURVES);
        mFillCurvesSwitch->SetState(mFillCurves ? 1 : 0);
        emit FillCurvesOptionChanged(mFillCurves);
        if (mWidthLatchSwitch != nullptr)
        {
            const bool latch = preferences->GetBoolPreference(PREF_PEQ_WIDTH_LATCH);
            mWidthLatchSwitch->SetState(latch ? 1 : 0);
            emit WidthLatchOptionChanged(latch);
        }
        // Queued, so SetFillCurves runs from the event loop and not inside the client's signal.
        // The width latch below is connected the same way.
        connect(preferences, &cPreferencesManagerClient::FillPEQGraphSeparateCurvesPrefChange, this,
                &cPEQOptionsForm::SetFillCurves, Qt::QueuedConnection);
        connect(mFillCurvesSwitch, &cSwitchWidget::StateChangedSignal, preferences,
                &cPreferencesManagerClient::SetFillPEQGraphSeparateCurves);
        if (mWidthLatchSwitch != nullptr)
        {
            connect(mWidthLatchSwitch, &cSwitchWidget::StateChangedSignal, preferences,
                    &cPreferencesManagerClient::PEQWidthLatchChanged);
            connect(preferences, &cPreferencesManagerClient::PEQWidthLatchPrefChange, this,
                    &cPEQOptionsForm::SetWidthLatch, Qt::QueuedConnection);
        }
    }

    mFullRangePanel->SetStyle(QStringLiteral("SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mFullRangePanel->SetFont(fonts->mPanelTitleStyle);
    const double s = cScreenScaling::GetScalingFactor();
    // The bar size is passed as a single byte, with the scale applied first: a factor of 1.5 gives
    // 48. The value fits for factors below 8.
    mFullRangePanel->SetTitle(tr("20-20kHz Mode"), static_cast<unsigned char>(int(PANEL_TITLE_BAR * s) & 0xFF),
                              Qt::Vertical, Qt::AlignHCenter);
    mFullRangePanel->setObjectName(QStringLiteral("mFullRangePanel"));

    // The kind is joined to the rest without a space, giving "ChannelInput Full Range Switch" or
    // "FX UnitInput Full Range Switch" before the prefix. It keeps the driver names of the two
    // form variants apart.
    const QString kind = mFXUnit ? QStringLiteral("FX Unit") : QStringLiteral("Channel");
    mInputFullRangeSwitch = MakeOptionSwitch(QStringLiteral("InputFullRangeSwitch"));
    place(mUI->mInputFullRange, mInputFullRangeSwitch, tr("Input Full\nRange Enabled"));
    // Makes eventFilter see this switch's mouse events before the switch does, which the
    // confirmation depends on; the mix switch needs it too.
    mInputFullRangeSwitch->installEventFilter(this);
    mInputFullRangeDriver = new cSwitchControlDriverWrapper(
        mInputFullRangeSwitch,
        ApplyPrefix(GetTouchScreenType(), (kind + QStringLiteral("Input Full Range Switch")).toLatin1().constData()));
    mMixFullRangeSwitch = MakeOptionSwitch(QStringLiteral("MixFullRangeSwitch"));
    place(mUI->mMixFullRange, mMixFullRangeSwitch, tr("Mix Full\nRange Enabled"));
    mMixFullRangeSwitch->installEventFilter(this);
    mMixFullRangeDriver = new cSwitchControlDriverWrapper(
        mMixFullRangeSwitch,
        ApplyPrefix(GetTouchScreenType(), (kind + QStringLiteral("Mix Full Range Switch")).toLatin1().constData()));

    mFullRangeBlock = new cPermissionBlockingWidget(mFullRangePanel, this,
                                                    eUserPermissions(FULL_RANGE_PERMISSION), true);
}

// Each link joins an allow-full-range attribute in the rack to a driver's value. The driver's name
// is read back from its audio object, so it matches whatever prefix was applied in CreateUI.
void cPEQOptionsForm::CreateAssignments()
{
    using namespace PEQOptionsFormDetail;
    const std::string rack = ProcessingLinks::RackPrefix();
    ProcessingLinks::Queue(rack + ParametricEQProtocol::INPUT_ATTRIBUTES_NAME,
                           ParametricEQProtocol::ATTRIBUTE_P_ALLOW_FULL_RANGE,
                           mInputFullRangeDriver->GetAudioObject()->GetName(), DRIVER_VALUE, true);
    ProcessingLinks::Queue(rack + ParametricEQProtocol::MIX_ATTRIBUTES_NAME,
                           ParametricEQProtocol::ATTRIBUTE_P_ALLOW_FULL_RANGE,
                           mMixFullRangeDriver->GetAudioObject()->GetName(), DRIVER_VALUE, true);
}

// An input or FX return enables the input switch, a mix output the mix switch, and any other
// channel neither. With no channel the switches keep their last state.
void cPEQOptionsForm::ChangeChannel(cChannel *Channel)
{
    if (Channel == nullptr)
        return;
    mInputFullRangeSwitch->setEnabled(Channel->IsInput() || Channel->IsFXReturn());
    mMixFullRangeSwitch->setEnabled(Channel->IsMixOutput());
}

void cPEQOptionsForm::SetFillCurves(bool FillCurves)
{
    mFillCurves = FillCurves;
    mFillCurvesSwitch->SetState(FillCurves ? 1 : 0);
    emit FillCurvesOptionChanged(FillCurves);
}

// Without a latch switch this returns before the signal, so listeners hear nothing either.
void cPEQOptionsForm::SetWidthLatch(bool State)
{
    if (mWidthLatchSwitch == nullptr)
        return;
    mWidthLatchSwitch->SetState(State ? 1 : 0);
    emit WidthLatchOptionChanged(State);
}

// Compares addresses only, so null and unrelated objects are refused. A match also justifies the
// cast to cSwitchWidget in eventFilter.
bool cPEQOptionsForm::IsFullRangeSwitch(const QObject *object) const
{
    return object != nullptr && (object == mInputFullRangeSwitch || object == mMixFullRangeSwitch);
}

// Stops a left press that would turn a full-range switch off and asks first. Turning one on (state
// 0) needs no question and passes through to the base class.
bool cPEQOptionsForm::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The switch never saw the press, so it must not see the release. A release of another button
    // meanwhile is swallowed too, but only the left one ends the wait.
    if (type == QEvent::MouseButtonRelease && watched == mTakenPress && watched != nullptr)
    {
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            mTakenPress = nullptr;
        return true;
    }
    // Qt sends a double-click event in place of the second quick press, so both types are checked;
    // otherwise a fast second tap would get past the question.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
    {
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        // A new left press drops the switch left from an earlier question, so a late answer cannot
        // act on it.
        mPendingSwitch = nullptr;
        if (IsFullRangeSwitch(watched))
        {
            auto *widget = static_cast<cSwitchWidget *>(watched);
            // A disabled switch raises no question, so only the one ChangeChannel enabled can open
            // the popup.
            if (widget->GetState() == 1 && widget->isEnabled())
            {
                mPendingSwitch = widget;
                mTakenPress = widget;
                mConfirmation->Display(UI_LAYER_POPUP);
                return true;
            }
        }
    }
    return cFormBase::eventFilter(watched, event);
}

void cPEQOptionsForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    if (source != mConfirmation || result != MESSAGE_RESULT_POSITIVE)
        return;
    // Runs only on a yes; any other answer leaves the switch as it was. A switch at 1 goes to 0
    // here, and since SetState is a direct call and not a mouse event, eventFilter does not ask
    // again.
    if (IsFullRangeSwitch(mPendingSwitch))
        mPendingSwitch->SetState(mPendingSwitch->GetState() == 0 ? 1 : 0);
}
