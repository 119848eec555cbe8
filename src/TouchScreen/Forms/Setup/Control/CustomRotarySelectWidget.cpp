/*
 * Shows and edits the setting of one custom rotary: a mode list and, for the send level mode, a
 * channel display with a button that opens the channel popup. The widget works on its own copy,
 * mDefinition. Operator changes update that copy first and then send it whole to the custom rotary
 * manager; changes reported by the manager replace it and go through SyncUI to the controls. The
 * list index and the mode number are the same value, so a mode is range checked before it is used.
 */
#include "TouchScreen/Forms/Setup/Control/CustomRotarySelectWidget.h"

#include "Constants/SetupScreenTables.h"
#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SurfaceControlPagesProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/RotaryAssignWidget.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/CustomRotaryPopup.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include <cstdio>

namespace CustomRotarySelectWidgetDetail
{
// List positions are used as mode numbers, so the names must also stand in the order of the modes,
// which this count can't check.
static_assert(NUMBER_OF_CUSTOM_ROTARY_MODE_NAMES == NUMBER_OF_CUSTOM_ROTARY_MODES, "a name for every mode");

constexpr int LIST_HEIGHT = 35;
const QSize DISPLAY_SIZE(100, 60);
// The first aux: the send channel of a rotary that never had one.
constexpr sChannelStripKey FIRST_AUX{MONO_AUX_CHANNEL, 0};

QString CommonText(const char *text, const char *comment = nullptr)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

// Null when there is no holder. Callers then skip the exchange with the manager, and the widget
// works on its own copy alone.
cUICustomRotaryManager *Rotaries()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetCustomRotaryManager() : nullptr;
}

// Modes come in as plain numbers from the list and from the manager. Only 0 up to one below the
// mode count may be cast or used as a list index.
bool IsKnownMode(int mode)
{
    return mode >= 0 && mode < NUMBER_OF_CUSTOM_ROTARY_MODES;
}
} // namespace CustomRotarySelectWidgetDetail

// The setting is read before the controls are made, and SyncUI runs last because it writes to
// them. The signals are already connected by then, which is harmless: the mode handler ignores a
// mode equal to the one in mDefinition. Without a form the default control data is used.
cCustomRotarySelectWidget::cCustomRotarySelectWidget(eCustomRotaryId id, cFormBase *form, QWidget *parent)
    : cSquishableWidget(parent), cControlData(form != nullptr ? cControlData(*form) : DEFAULT_CONTROL_DATA), mId(id),
      mForm(form)
{
    using namespace CustomRotarySelectWidgetDetail;
    if (cUICustomRotaryManager *rotaries = Rotaries())
        mDefinition = rotaries->GetCustomRotarySetting(id);
    // The channel to offer when the operator next picks the send level mode. Other modes carry no
    // channel to remember, so they start from the first aux.
    mRememberedChannel = mDefinition.mMode == CUSTOM_ROTARY_SEND_LEVEL ? mDefinition.mChannel : FIRST_AUX;
    setFixedSize(WIDTH, HEIGHT);
    CreateUI();
    ConnectSignalSlots();
    SyncUI();
}

cCustomRotarySelectWidget::~cCustomRotarySelectWidget() = default;

void cCustomRotarySelectWidget::CreateUI()
{
    using namespace CustomRotarySelectWidgetDetail;
    namespace P = SurfaceControlPagesProtocol;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();

    mNamePanel = new cStyledPanel(this);
    mNamePanel->setObjectName(QStringLiteral("mNamePanel"));
    mNamePanel->setGeometry(5, 2, 530, 100);
    mNamePanel->setFixedSize(530, 100);
    mNamePanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mNamePanel->SetFont(fonts->mPanelTitleStyle);

    mModeList = new cListSelectionWidget(*this, nullptr);
    mModeList->setObjectName(QStringLiteral("mModeList"));
    mModeList->setFixedSize(200, LIST_HEIGHT);
    if (mForm != nullptr)
        mModeList->Init(mForm, mForm, fonts->mValueStyle, fonts->mListboxStyle1, fonts->mListboxStyle2,
                        fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    for (const char *text : CUSTOM_ROTARY_MODE_NAMES)
        mModeList->AddItem(QCoreApplication::translate(CUSTOM_ROTARY_MODES_CONTEXT, text), false);
    mModeList->UpdateList();

    char driverName[64];
    // The list's control name counts from 1, like the visible label, while the popup's name
    // further down counts from 0. Rotary id 0 is thus "Custom 1" with 1 in its list name and 0 in
    // its popup name.
    std::snprintf(driverName, sizeof driverName, P::CUSTOM_ROTARY_LIST_FORMAT, int(mId) + 1);
    // Bound to the external controller only: the definition travels through the manager.
    mModeDriver = new cListboxControlDriverWrapper(mModeList->GetUserControl(),
                                                   ApplyPrefix(GetTouchScreenType(), driverName),
                                                   GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);

    mFunctionComponent = new cLabeledComponent(mNamePanel);
    mFunctionComponent->setObjectName(QStringLiteral("mFunctionComponent"));
    mFunctionComponent->setGeometry(10, 12, 200, 76);
    mFunctionComponent->Init(CommonText("Custom %1").arg(int(mId) + 1), fonts->mLabelStyle, mModeList, 2,
                             LABEL_ALIGNMENT_ABOVE);

    mDisplayHolder = new QWidget(mNamePanel);
    mDisplayHolder->setObjectName(QStringLiteral("verticalLayoutWidget"));
    mDisplayHolder->setGeometry(230, 20, 100, 60);
    mDisplayLayout = new QVBoxLayout(mDisplayHolder);
    mDisplayLayout->setObjectName(QStringLiteral("DisplayWidget"));
    mDisplayLayout->setSpacing(0);
    mDisplayLayout->setContentsMargins(0, 0, 0, 0);

    mSetupButton = new cSwitchWidget(mNamePanel);
    mSetupButton->setObjectName(QStringLiteral("mSetupButton"));
    mSetupButton->setGeometry(390, 35, 120, 30);
    mSetupButton->setMinimumSize(120, 30);
    SetSwitchStyleAndFonts(mSetupButton, MOMENTARY_DEFAULT);
    const QString setChannel = CommonText("Set Channel", "Button label");
    mSetupButton->SetLabelText(setChannel, setChannel);
    // Hidden at first, like the channel display; SyncUI shows both if the setting is a send level.
    mSetupButton->hide();

    mAssignDisplay = new cRotaryAssignWidget(DISPLAY_SIZE, mDisplayHolder);
    mAssignDisplay->setObjectName(QStringLiteral("mRotaryAssignWidget"));
    mDisplayLayout->addWidget(mAssignDisplay);
    mAssignDisplay->hide();

    char popupName[64];
    std::snprintf(popupName, sizeof popupName, P::CUSTOM_ROTARY_POPUP_FORMAT, int(mId));
    mPopup = new cCustomRotaryPopup(mId, mForm, QString::fromLatin1(popupName), this);

    mValidImage = new cImageWidget(mNamePanel);
    mValidImage->setObjectName(QStringLiteral("mValidImage"));
    mValidImage->setGeometry(345, 41, 18, 18);
    mValidImage->SetIcon(QStringLiteral("CROSS"), cImageWidget::STRETCHED);
    mValidImage->hide();

    // The permission blocker needs a form, so a widget made without one has none.
    if (mForm != nullptr)
        mBlocker = new cPermissionBlockingWidget(this, mForm, PERMISSION_1_CONTROL_SETUP, true);
}

void cCustomRotarySelectWidget::ConnectSignalSlots()
{
    using namespace CustomRotarySelectWidgetDetail;
    connect(mSetupButton, &cSwitchWidget::Released, this, &cCustomRotarySelectWidget::OpenPopup);
    connect(mModeList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cCustomRotarySelectWidget::CustomRotaryModeChanged);
    connect(mPopup, &cCustomRotaryPopup::ApplyPressed, this, &cCustomRotarySelectWidget::ChannelSelectApplyPressed);
    // The manager's signal reports changes for all the rotaries; the slot picks out its own by id.
    if (cUICustomRotaryManager *rotaries = Rotaries())
        connect(rotaries, &cUICustomRotaryManager::CustomRotarySettingChanged, this,
                &cCustomRotarySelectWidget::CustomRotarySettingChanged);
    // A new mixer configuration can add or remove the chosen channel without any change to the
    // setting, so the validity mark has to be worked out again.
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cCustomRotarySelectWidget::UpdateIsValidState);
}

void cCustomRotarySelectWidget::ShowChannelControls(bool shown)
{
    mSetupButton->setVisible(shown);
    mAssignDisplay->setVisible(shown);
}

// Brings the controls into line with mDefinition and sends nothing to the manager.
void cCustomRotarySelectWidget::SyncUI()
{
    using namespace CustomRotarySelectWidgetDetail;
    // A mode from the network that the list does not hold leaves the row as it was.
    if (!IsKnownMode(mDefinition.mMode))
    {
        ERR_TRACE("Unknown Custom Rotary Mode %d", int(mDefinition.mMode));
        return;
    }
    const bool sendLevel = mDefinition.mMode == CUSTOM_ROTARY_SEND_LEVEL;
    if (sendLevel)
    {
        // The popup gets the key too, so that it opens on the channel in use.
        mPopup->SetSelectedChannelStripKey(mDefinition.mChannel);
        mAssignDisplay->SettingChanged(mDefinition.mChannel);
    }
    ShowChannelControls(sendLevel);
    // If setting the index raises the list's change signal, CustomRotaryModeChanged finds the mode
    // already in mDefinition and returns, so a change from the manager isn't sent back to it.
    if (mModeList->CurrentIndex() != int(mDefinition.mMode))
        mModeList->SetCurrentIndex(int(mDefinition.mMode));
    UpdateIsValidState();
}

// Despite its name, mValidImage is a cross that appears when the channel is not in the current
// configuration. It can show for a send level only, as the other modes have no channel to check.
void cCustomRotarySelectWidget::UpdateIsValidState()
{
    const bool invalid = mDefinition.mMode == CUSTOM_ROTARY_SEND_LEVEL &&
                         !cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mDefinition.mChannel);
    mValidImage->setVisible(invalid);
}

void cCustomRotarySelectWidget::SendDefinition()
{
    if (cUICustomRotaryManager *rotaries = CustomRotarySelectWidgetDetail::Rotaries())
        rotaries->SetCustomRotarySetting(mId, mDefinition);
}

// Handles a choice in the list. Say a send level on {MONO_AUX_CHANNEL, 4} was applied: choosing
// another mode sends the unused key, and choosing send level again brings back index 4 from
// mRememberedChannel.
void cCustomRotarySelectWidget::CustomRotaryModeChanged(int Mode)
{
    using namespace CustomRotarySelectWidgetDetail;
    // Stops the echo of SyncUI's own index change, which would otherwise be sent out as an
    // operator's edit.
    if (Mode == int(mDefinition.mMode))
        return;
    if (!IsKnownMode(Mode))
    {
        ERR_TRACE("Unknown Custom Rotary Mode %d", Mode);
        return;
    }
    mDefinition.mMode = eCustomRotaryMode(Mode);
    if (Mode == CUSTOM_ROTARY_SEND_LEVEL)
    {
        mDefinition.mChannel = mRememberedChannel;
        ShowChannelControls(true);
        mAssignDisplay->SettingChanged(mDefinition.mChannel);
    }
    else
    {
        // Clears the channel so that no stale key goes out with a mode that doesn't use one; the
        // remembered channel is left alone.
        mDefinition.mChannel = UNUSED_CHANNEL_KEY;
        ShowChannelControls(false);
    }
    UpdateIsValidState();
    // Sent last, once mode and channel fit together, because the manager receives the definition
    // as a whole.
    SendDefinition();
}

// Takes the popup's choice. The mode stays as it is, since the button that opens the popup is
// shown for send level only.
void cCustomRotarySelectWidget::ChannelSelectApplyPressed()
{
    const sChannelStripKey chosen = mPopup->GetPendingKey();
    mDefinition.mChannel = chosen;
    // Remembered as well, so the choice survives a switch to another mode and back.
    mRememberedChannel = chosen;
    SendDefinition();
    mAssignDisplay->SettingChanged(chosen);
    UpdateIsValidState();
}

void cCustomRotarySelectWidget::CustomRotarySettingChanged(eCustomRotaryId CustomID,
                                                           sCustomRotaryDefinition CustomRotaryDefinition)
{
    if (CustomID != mId)
        return;
    // Tested before the copy, so an unknown mode leaves both mDefinition and the controls at the
    // last known setting.
    if (!CustomRotarySelectWidgetDetail::IsKnownMode(CustomRotaryDefinition.mMode))
    {
        ERR_TRACE("Unknown Custom Rotary Mode %d", int(CustomRotaryDefinition.mMode));
        return;
    }
    mDefinition = CustomRotaryDefinition;
    SyncUI();
}

void cCustomRotarySelectWidget::OpenPopup()
{
    mPopup->Display();
}
