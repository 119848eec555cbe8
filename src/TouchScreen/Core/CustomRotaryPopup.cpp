/*
 * Lets the user pick a channel type and number, and keeps the pick in mPendingKey until Apply or
 * Cancel. A change in either control ends in ChannelNumberChanged, which reads the number back
 * from its driver, then refreshes the preview, the cross and the buttons. The dirty state comes
 * from comparing the pending key with the setting stored in the custom rotary manager; nothing
 * here writes that setting. Display and Close put the popup on the form's local layer and take it
 * off again, with mShown guarding against doing either twice.
 */
#include "TouchScreen/Core/CustomRotaryPopup.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/CustomRotaryChannelTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ChannelStrips/RotaryAssignWidget.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QVTQtGUIComponents/XcbHelper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/ChannelKeyDrivers.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>

namespace CustomRotaryPopupDetail
{
// The area the popup is centred in, unscaled.
constexpr double AREA_WIDTH = 790;
constexpr double AREA_HEIGHT = 560;

QString CommonText(const char *text, const char *comment = nullptr)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

// Null while there is no manager holder; IsFormDirty handles that case.
cUICustomRotaryManager *Rotaries()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetCustomRotaryManager() : nullptr;
}
} // namespace CustomRotaryPopupDetail

// The order of the calls matters: the drivers need the widgets, the connections need the number
// driver, and SetChannelTypes already runs ChannelTypeChanged, which uses the driver, the preview,
// the cross and the buttons.
cCustomRotaryPopup::cCustomRotaryPopup(eCustomRotaryId id, cFormBase *form, const QString &name, QWidget *parent)
    : QWidget(parent), cControlData(form != nullptr ? cControlData(*form) : DEFAULT_CONTROL_DATA), mId(id),
      mForm(form)
{
    using namespace CustomRotaryPopupDetail;
    setObjectName(name);
    SetHelpName(QString::fromLatin1(HELP_LINK_NAME));
    setWindowTitle(QString());
    CreateUI();
    CreateDrivers(name);
    ConnectSignalSlots();
    SetChannelTypes(CUSTOM_ROTARY_CHANNEL_TYPES);
    // With an empty type list ChannelTypeChanged returns early, so these two calls make sure the
    // cross and buttons have a state from the start.
    UpdateIsValidState();
    UpdateIsDirtyState();
    hide();
}

cCustomRotaryPopup::~cCustomRotaryPopup() = default;

void cCustomRotaryPopup::CreateUI()
{
    using namespace CustomRotaryPopupDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const double s = cScreenScaling::GetScalingFactor();
    resize(WIDTH, HEIGHT);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mChannelPanel"));
    mPanel->setGeometry(0, 0, 530, 210);
    mPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->SetFont(fonts->mPanelTitleStyle);
    // The title counts from 1, so an id of value 0 reads "Custom 1". The scaled 32 is passed as
    // one byte; a factor of 1.5 gives 48.
    mPanel->SetTitle(tr("Custom %1 Channel Setup").arg(int(mId) + 1),
                     static_cast<unsigned char>(int(32 * s) & 0xFF), Qt::Horizontal, Qt::AlignHCenter);
    // A titled panel takes its title as its name; the popup's owners look
    // it up by its own.
    mPanel->setObjectName(QStringLiteral("mChannelPanel"));

    auto *buttonArea = new QWidget(mPanel);
    buttonArea->setObjectName(QStringLiteral("layoutWidget"));
    buttonArea->setGeometry(0, 153, 530, 42);
    auto *buttons = new QHBoxLayout(buttonArea);
    buttons->setObjectName(QStringLiteral("mApplyResetLayout"));
    buttons->setSpacing(16);
    buttons->setContentsMargins(6, 6, 6, 6);
    mApplyButton = new cSwitchWidget(buttonArea);
    mApplyButton->setObjectName(QStringLiteral("mApplyButton"));
    mApplyButton->setFixedSize(100, 30);
    SetSwitchStyleAndFonts(mApplyButton, MOMENTARY_GREEN);
    mApplyButton->SetLabelText(CommonText("Apply", "Button label"), CommonText("Apply", "Button label"));
    mResetButton = new cSwitchWidget(buttonArea);
    mResetButton->setObjectName(QStringLiteral("mResetButton"));
    mResetButton->setFixedSize(100, 30);
    SetSwitchStyleAndFonts(mResetButton, MOMENTARY_RED);
    mResetButton->SetLabelText(CommonText("Cancel", "Button label"), CommonText("Cancel", "Button label"));
    buttons->addStretch(1);
    buttons->addWidget(mApplyButton);
    buttons->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    buttons->addWidget(mResetButton);
    buttons->addStretch(1);

    mChannelTypeSelect = new cListSelectionWidget(*this, nullptr);
    mChannelTypeSelect->setObjectName(QStringLiteral("mChannelTypeSelect"));
    mChannelTypeSelect->setFixedSize(190, 35);
    // The list is initialised with the form itself, so without a form this step is left out.
    if (mForm != nullptr)
        mChannelTypeSelect->Init(mForm, mForm, fonts->mValueStyle, fonts->mListboxStyle1, fonts->mListboxStyle2,
                                 fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    auto *typeLabel = new cTextDisplay(tr("Send Channel"), fonts->mLabelStyle, nullptr);
    typeLabel->setObjectName(QStringLiteral("mChannelTypeLabel"));
    typeLabel->setFixedSize(191, 21);
    typeLabel->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    auto *typeComponent = new cLabeledComponent(typeLabel, mChannelTypeSelect, mPanel);
    typeComponent->setObjectName(QStringLiteral("mChannelTypeComponent"));
    typeComponent->setGeometry(22, 50, 191, 71);

    mChannelNumberEdit = new cValueWidget(int(GetControlFlags()), nullptr);
    mChannelNumberEdit->setObjectName(QStringLiteral("mChannelNumberEdit"));
    // Without its texts the box would never show the number chosen.
    mChannelNumberEdit->Init(fonts->mValueStyle, cValueWidgetBase::VALUE_BOX);
    mChannelNumberEdit->setFixedSize(80, 40);
    auto *numberComponent = new cLabeledComponent(CommonText("Channel Number"), fonts->mLabelStyle,
                                                  mChannelNumberEdit, mPanel);
    // The name is spelled this way where the popup is looked up.
    numberComponent->setObjectName(QStringLiteral("mChannelNumberCompenent"));
    numberComponent->setGeometry(240, 50, 130, 81);

    auto *spare = new QWidget(mPanel);
    spare->setObjectName(QStringLiteral("verticalLayoutWidget"));
    spare->setGeometry(240, 140, 131, 81);

    // Starts hidden; UpdateIsValidState shows it while the pending key is not in the current mixer
    // configuration.
    mValidImage = new cImageWidget(mPanel);
    mValidImage->setObjectName(QStringLiteral("mValidImage"));
    mValidImage->setGeometry(350, 85, 18, 18);
    mValidImage->SetIcon(QStringLiteral("CROSS"), cImageWidget::STRETCHED);
    mValidImage->hide();

    mPreview = new cRotaryAssignWidget(QSize(100, 60), mPanel);
    mPreview->setObjectName(QStringLiteral("mRotaryAssignWidget"));
    mPreview->move(400, 56);

    const int scaledWidth = int(s * WIDTH);
    const int scaledHeight = int(s * HEIGHT);
    // Scaled, unlike the widget geometry above. With s = 1 this is int(259 x 0.5) = 129 and
    // int(349 x 0.5) = 174, sized 531 x 211; with s = 2 it is 259, 349, sized 1062 x 422. Display
    // hands it to the form and ExternalCloseRequest tests touches against it.
    mDisplayRect = QRect(int((AREA_WIDTH * s - s * WIDTH) * 0.5), int((AREA_HEIGHT * s - s * HEIGHT) * 0.5),
                         scaledWidth, scaledHeight);
}

void cCustomRotaryPopup::CreateDrivers(const QString &name)
{
    const sChannelKeyDrivers drivers =
        CreateChannelKeyDrivers(*this, mChannelTypeSelect, mChannelNumberEdit, name.toStdString());
    mTypeDriver = drivers.mType;
    mNumberDriver = drivers.mNumber;
}

// Number changes are taken from the driver, not from the value widget, so CreateDrivers must have
// run. The holder may be absent; the popup then gets no notice of configuration changes.
void cCustomRotaryPopup::ConnectSignalSlots()
{
    connect(mApplyButton, &cSwitchWidget::Released, this, &cCustomRotaryPopup::ApplyChanges);
    connect(mResetButton, &cSwitchWidget::Released, this, &cCustomRotaryPopup::ResetChanges);
    connect(mChannelTypeSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cCustomRotaryPopup::ChannelTypeChanged);
    connect(mNumberDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cCustomRotaryPopup::ChannelNumberChanged);
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cCustomRotaryPopup::MixerConfigurationChanged);
}

void cCustomRotaryPopup::SetChannelTypes(const QList<eChannelStripType> &types)
{
    // List rows and mChannelTypes share their index, and ChannelTypeChanged looks the type up by
    // row. The types are therefore stored before the list is filled and its index set, as that may
    // already signal a change.
    mChannelTypes = types;
    mChannelTypeSelect->RemoveAllItems();
    for (eChannelStripType type : types)
        mChannelTypeSelect->AddItem(cProjectUIUtility::GetChannelTypeFullName(type, true), false);
    mChannelTypeSelect->UpdateList();
    mChannelTypeSelect->SetCurrentIndex(0);
    // The list says nothing when its index stays 0.
    ChannelTypeChanged(0);
}

// Each control is moved only if it differs, and the handler is then called directly if the pending
// key has still not followed, because a control that did not change may not signal. A type not
// offered leaves everything as it was.
void cCustomRotaryPopup::SetSelectedChannelStripKey(sChannelStripKey key)
{
    const int position = mChannelTypes.indexOf(key.mChannelStripType);
    if (position < 0)
    {
        ERR_TRACE("Channel type %d not available in current selection", int(key.mChannelStripType));
        return;
    }
    if (mChannelTypeSelect->CurrentIndex() != position)
        mChannelTypeSelect->SetCurrentIndex(position);
    if (mPendingKey.mChannelStripType != key.mChannelStripType)
        ChannelTypeChanged(position);
    // A number out of bounds is skipped while the type change stays: the pending key then takes
    // the number the driver shows for the new type.
    if (mNumberDriver->IsDataRepresentedWithinBounds(key.mChannelStripNumber) &&
        mNumberDriver->GetSelectedData() != key.mChannelStripNumber)
        mNumberDriver->SetSelectedData(key.mChannelStripNumber);
    if (mPendingKey.mChannelStripNumber != UBYTE(mNumberDriver->GetSelectedData()))
        ChannelNumberChanged();
}

void cCustomRotaryPopup::ChannelTypeChanged(int Index)
{
    if (Index < 0 || Index >= mChannelTypes.size())
        return;
    mPendingKey.mChannelStripType = mChannelTypes.at(Index);
    // The number range is swapped without a signal, so that the handler runs once, by the call
    // below, when type and range already agree. The previous number is handed over as the one to
    // select.
    if (const sRepresentedData *data = cProjectUIUtility::GetRepresentedData(mPendingKey.mChannelStripType))
        mNumberDriver->SetDataSetNoEmit(data, mPendingKey.mChannelStripNumber);
    ChannelNumberChanged();
}

void cCustomRotaryPopup::ChannelNumberChanged()
{
    // The pending key must be updated first, since the preview and both state checks below work
    // from it.
    mPendingKey.mChannelStripNumber = UBYTE(mNumberDriver->GetSelectedData());
    mPreview->SettingChanged(mPendingKey);
    UpdateIsValidState();
    UpdateIsDirtyState();
}

sCustomRotaryDefinition cCustomRotaryPopup::GetCustomRotaryUISetting() const
{
    sCustomRotaryDefinition definition;
    // The mode is fixed, so applying also turns a rotary stored in another mode into a send-level
    // one.
    definition.mMode = CUSTOM_ROTARY_SEND_LEVEL;
    definition.mChannel = mPendingKey;
    return definition;
}

bool cCustomRotaryPopup::IsSelectionValid() const
{
    return cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mPendingKey);
}

// Without a manager, or with an id out of range, there is nothing to compare with and the choice
// counts as changed, which keeps Apply enabled. A rotary stored in another mode is dirty even if
// its channel equals the pending key.
bool cCustomRotaryPopup::IsFormDirty() const
{
    cUICustomRotaryManager *rotaries = CustomRotaryPopupDetail::Rotaries();
    if (rotaries == nullptr || mId < CUSTOM_ROTARY_1 || mId >= NUMBER_OF_CUSTOM_ROTARIES)
        return true;
    const sCustomRotaryDefinition stored = rotaries->GetCustomRotarySetting(mId);
    return stored.mMode != CUSTOM_ROTARY_SEND_LEVEL || stored.mChannel != mPendingKey;
}

// Stores the result in mDirty before the buttons are set, as UpdateApplyCancelEnabled reads just
// that flag.
void cCustomRotaryPopup::UpdateIsDirtyState()
{
    mDirty = IsFormDirty();
    UpdateApplyCancelEnabled();
}

// The image is a cross, hence the negation. It is a hint only: Apply depends on the dirty state
// and stays available for a channel missing from the configuration.
void cCustomRotaryPopup::UpdateIsValidState()
{
    mValidImage->setVisible(!IsSelectionValid());
}

void cCustomRotaryPopup::UpdateApplyCancelEnabled()
{
    mApplyButton->setEnabled(mDirty);
    mResetButton->setEnabled(mDirty);
}

// The pending key is kept even if its channel has gone; only the cross and buttons are worked out
// anew.
void cCustomRotaryPopup::MixerConfigurationChanged()
{
    UpdateIsDirtyState();
    UpdateIsValidState();
}

void cCustomRotaryPopup::Display()
{
    if (mForm == nullptr || mShown)
        return;
    mShown = true;
    mForm->AddToLocalLayer(this, mDisplayRect, UI_LAYER_POPUP, true);
    cXcbHelper::ActivateWindow(this);
    // The stored setting may have changed while the popup was hidden, so the buttons are refreshed
    // before it appears.
    UpdateIsDirtyState();
    show();
}

void cCustomRotaryPopup::Close()
{
    if (mForm == nullptr || !mShown)
        return;
    mChannelNumberEdit->PublicRequestDisconnection();
    // Cleared before hiding and leaving the layer, so a Close reached from either step returns at
    // the guard above.
    mShown = false;
    hide();
    mForm->RemoveFromLocalLayer(this);
}

// The point must be in the same scaled coordinates as mDisplayRect. The edges count as inside:
// with s = 1, x = 129 to 659 keeps the popup open and x = 660 closes it.
void cCustomRotaryPopup::ExternalCloseRequest(QPoint Point)
{
    if (!mDisplayRect.contains(Point))
        Close();
}

void cCustomRotaryPopup::ApplyChanges()
{
    // Signalled before closing, so a directly connected owner reads GetCustomRotaryUISetting while
    // the popup is still up. Close leaves the pending key alone.
    emit ApplyPressed();
    Close();
}

// Closes without ApplyPressed, so the owner is not asked to store anything. The pending key keeps
// the dropped choice until SetSelectedChannelStripKey or a control replaces it.
void cCustomRotaryPopup::ResetChanges()
{
    Close();
}
