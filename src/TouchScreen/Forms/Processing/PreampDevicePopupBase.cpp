/*
 * Builds the shared shell of a device popup and runs its life on the owning form's local layer. A
 * derived popup calls BuildFrame first, adds its own widgets to the panels, and ends with
 * FinishBuild; only then does the popup have the size that Display centres. The close button, a
 * press outside the popup and a confirmed unassign end in Close, which takes down the question,
 * the controller connection and the layer entry together. The stored rectangle and the displayed
 * flag link Display with these later steps.
 */
#include "TouchScreen/Forms/Processing/PreampDevicePopupBase.h"

#include "Constants/StyleKeys.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceBatteryForm.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceChannelView.h"

// The popup takes its control data from the form. The test for null comes before the dereference,
// so a popup without a form starts from cControlData(nullptr), and the later methods test mForm
// again.
cPreampDevicePopupBase::cPreampDevicePopupBase(QWidget *parent, cFormBase *form)
    : QWidget(parent),
      cControlData(form != nullptr ? static_cast<const cControlData &>(*form) : cControlData(nullptr)), mForm(form)
{
}

cPreampDevicePopupBase::~cPreampDevicePopupBase()
{
    // A question still on its layer takes itself off as it goes.
    delete mUnassignQuestion;
}

// Geometry here is in unscaled design pixels. The Add methods for the battery, meters, clip and
// gain buttons parent their widgets to mChannelPanel, so this has to run before them.
void cPreampDevicePopupBase::BuildFrame(const sPreampDevicePopupFrame &frame)
{
    using ExternalDeviceChannelView::Font;
    setObjectName(QString::fromLatin1(frame.mName));
    // Qt delivers touch events to a widget only when this attribute is set; otherwise it sees just
    // the mouse events made from them.
    setAttribute(Qt::WA_AcceptTouchEvents);
    resize(WIDTH, HEIGHT);
    mBackground = new cStyledPanel(this);
    mBackground->setObjectName(QStringLiteral("mRolesStyledPanel"));
    mBackground->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mBackground->setGeometry(0, 0, WIDTH, HEIGHT);
    mTitle = new cTextDisplay(tr("External Device Channel"), Font(&cTouchScreenFontManager::mPanelTitleStyle),
                              mBackground);
    mTitle->setObjectName(QStringLiteral("mTitleLabel"));
    mTitle->setGeometry(frame.mTitle);
    mTitle->SetAlignment(frame.mTitleAlignment);
    mClose = AddButton(mBackground, "mButtonClose", MOMENTARY_RED, tr("Close"), frame.mClose);
    connect(mClose, &cSwitchWidget::Released, this, &cPreampDevicePopupBase::CloseButtonPressed);

    mDevicePanel = new cStyledPanel(mBackground);
    mDevicePanel->setObjectName(QStringLiteral("DeviceStyledPanel"));
    mDevicePanel->SetStyle(QStringLiteral("TAB_PANE_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mDevicePanel->setGeometry(frame.mDevicePanel);
    mChannelPanel = new cStyledPanel(mBackground);
    mChannelPanel->setObjectName(QStringLiteral("ChannelStyledPanel"));
    mChannelPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mChannelPanel->setGeometry(frame.mChannelPanel);
}

void cPreampDevicePopupBase::FinishBuild()
{
    // Scales what exists at this moment, so a widget added afterwards would keep its design
    // geometry. The popup's own size is set separately from the design constants.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    resize(cQVTScreenScaling::GetScaledGeometry(0, 0, WIDTH, HEIGHT).size());
}

cSwitchWidget *cPreampDevicePopupBase::AddButton(QWidget *panel, const char *name, const QString &style,
                                                 const QString &text, const QRect &geometry)
{
    auto *button = new cSwitchWidget(panel);
    button->setObjectName(QString::fromLatin1(name));
    SetSwitchStyleAndFonts(button, style);
    button->SetLabelText(text);
    button->setGeometry(geometry);
    return button;
}

void cPreampDevicePopupBase::AddBattery(const QRect &geometry)
{
    mBattery = new cExternalDeviceBatteryForm(mChannelPanel);
    mBattery->setObjectName(QStringLiteral("mBattBarsWidget"));
    mBattery->SetOrientation(cExternalDeviceBatteryForm::ORIENTATION_HORIZONTAL);
    mBattery->setGeometry(geometry);
}

// The meter is returned and not stored, because the same code serves both meters. The derived
// popup assigns it to mRFMeter or mAudioMeter; until then the matching getter returns null.
cMeterWidget *cPreampDevicePopupBase::AddMeter(const char *name, const QRect &geometry)
{
    auto *meter = new cMeterWidget(mChannelPanel);
    meter->setObjectName(QString::fromLatin1(name));
    meter->setGeometry(geometry);
    return meter;
}

void cPreampDevicePopupBase::AddClip(const QRect &geometry)
{
    mClip = new cImageWidget(mChannelPanel);
    mClip->setObjectName(QStringLiteral("mClip"));
    mClip->setGeometry(geometry);
}

// Up and Down are momentary while Mute latches. No signal is connected here.
void cPreampDevicePopupBase::AddGainButtons(const QRect &up, const QRect &down, const QRect &mute)
{
    mGainUp = AddButton(mChannelPanel, "mButtonGainUp", MOMENTARY_DEFAULT, tr("Up"), up);
    mGainDown = AddButton(mChannelPanel, "mButtonGainDown", MOMENTARY_DEFAULT, tr("Down"), down);
    mMute = AddButton(mChannelPanel, "mButtonMute", "LATCHING_GREY_RED", tr("Mute"), mute);
}

QRect cPreampDevicePopupBase::CentredRect() const
{
    const double s = cScreenScaling::GetScalingFactor();
    // The set-up area's centre is (395, 300) in design pixels. At a factor of 1 a 500 by 485 popup
    // gets 395 - 250 = 145 and 300 - 242 = 58 as its top left corner, the half height being
    // rounded down.
    return QRect(int(395 * s) - width() / 2, int(300 * s) - height() / 2, width(), height());
}

void cPreampDevicePopupBase::Display()
{
    // Worked out on each display from the current size, and kept because ExternalCloseRequest
    // tests presses against it.
    mPopupRect = CentredRect();
    if (mForm != nullptr)
        mForm->AddToLocalLayer(this, mPopupRect, UI_LAYER_SUB_FORM, true);
    mDisplayed = true;
}

void cPreampDevicePopupBase::AskUnassign(const char *name)
{
    // An older question comes off its layer before it goes, so the layered
    // layout never holds a deleted widget.
    if (mUnassignQuestion != nullptr && mUnassignQuestion->IsDisplaying())
        mUnassignQuestion->Close();
    delete mUnassignQuestion;
    // Cleared before the early return below, since Close and the destructor would otherwise use a
    // deleted question.
    mUnassignQuestion = nullptr;
    if (mForm == nullptr)
        return;
    mUnassignQuestion = new cPopupMessage(mForm, tr("Unassign"), tr("Unassign external device channel and socket?"),
                                          BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true, this, false);
    mUnassignQuestion->setObjectName(QString::fromLatin1(name));
    mUnassignQuestion->Display(UI_LAYER_POPUP);
}

void cPreampDevicePopupBase::PopupResult(cPopupMessage *source, eMessageResult result)
{
    // The null test matters when no question exists: a null source would then equal
    // mUnassignQuestion. Any answer but yes leaves the popup open.
    if (source == nullptr || source != mUnassignQuestion || result != MESSAGE_RESULT_POSITIVE)
        return;
    // Unassign runs while the popup is still displayed, before Close disconnects the controller
    // and announces the closing.
    Unassign();
    Close();
}

void cPreampDevicePopupBase::CloseButtonPressed()
{
    Close();
}

void cPreampDevicePopupBase::ExternalCloseRequest(QPoint point)
{
    // The point must be in the same coordinates as mPopupRect. The edges count as inside: a
    // rectangle from x = 145 with width 500 holds 644, and 645 closes the popup.
    if (!mPopupRect.contains(point))
        Close();
}

// The question is closed here but not deleted, which is left to AskUnassign and the destructor. A
// yes that arrives through PopupResult therefore does not destroy the question that sent it.
void cPreampDevicePopupBase::Close()
{
    // The question goes with the popup: a "Yes" after the popup has closed
    // would unassign a channel the user no longer sees.
    if (mUnassignQuestion != nullptr && mUnassignQuestion->IsDisplaying())
        mUnassignQuestion->Close();
    if (mForm != nullptr)
    {
        if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
            manager->DisconnectCurrentWidget();
        mForm->RemoveFromLocalLayer(this);
    }
    hide();
    // The flag is cleared before the signal goes out, so a slot that asks IsDisplayed gets false,
    // and a second Close, even one made from that slot, emits nothing more.
    const bool wasDisplayed = mDisplayed;
    mDisplayed = false;
    if (wasDisplayed)
        emit PopupClosed();
}
