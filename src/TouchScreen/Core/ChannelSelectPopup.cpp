/*
 * Lets the user pick a channel strip key from a type list and a number field, then apply or cancel
 * it. Two keys carry the state: mSelectedKey follows the controls, mTargetKey is what the owner
 * asked for, and Apply and Cancel are enabled while they differ. Control changes run through
 * ChannelTypeChanged and ChannelNumberChanged, which hold back the comparison until the key is
 * complete. Applying emits a signal and closes the popup, while cancelling puts the target back
 * into the controls. Display and Close work only with a form, since its local layer hosts the
 * popup.
 */
#include "TouchScreen/Core/ChannelSelectPopup.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QVTQtGUIComponents/XcbHelper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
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

#include <string>

namespace ChannelSelectPopupDetail
{
// The order is the order of the list, and the first entry is the type selected at the start.
const eChannelStripType DEFAULT_TYPES[] = {MAIN_CHANNEL,       MONO_GROUP_CHANNEL,  STEREO_GROUP_CHANNEL,
                                           MONO_AUX_CHANNEL,   STEREO_AUX_CHANNEL, MONO_MATRIX_CHANNEL,
                                           STEREO_MATRIX_CHANNEL};
// Where the popup is centred on the screen, unscaled.
constexpr double CENTRE_X = 790 * 0.5;
constexpr double CENTRE_Y = 600 * 0.5;

QString CommonText(const char *text, const char *comment = nullptr)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

// For these types ChannelTypeChanged hides the number field and the name, leaving the type list
// alone.
bool HidesNumber(eChannelStripType type)
{
    return type == NO_CHANNEL_STRIP || type == MAIN_CHANNEL;
}
} // namespace ChannelSelectPopupDetail

// The order of the calls matters: the drivers attach to widgets made by CreateUI, the signal
// connections need the number driver, and SetChannelTypes runs ChannelTypeChanged, which uses all
// of them. Without a form the default control data is used.
cChannelSelectPopup::cChannelSelectPopup(cFormBase *form, const char *name, QWidget *parent)
    : QWidget(parent), cControlData(form != nullptr ? cControlData(*form) : DEFAULT_CONTROL_DATA), mForm(form)
{
    using namespace ChannelSelectPopupDetail;
    setObjectName(QLatin1String(name));
    SetHelpName(QStringLiteral("ChannelSelectPopup"));
    CreateUI();
    CreateDrivers(name);
    ConnectSignalSlots();
    QList<sChannelStripKey> types;
    for (eChannelStripType type : DEFAULT_TYPES)
        types.append(sChannelStripKey{type, 0});
    SetChannelTypes(types);
    UpdateChannelName();
    TestForDirtyStatus();
    hide();
}

cChannelSelectPopup::~cChannelSelectPopup() = default;

void cChannelSelectPopup::CreateUI()
{
    using namespace ChannelSelectPopupDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    resize(WIDTH, HEIGHT);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("ChannelPanel"));
    mPanel->setGeometry(0, 0, WIDTH, HEIGHT);
    mPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->SetFont(fonts->mPanelTitleStyle);

    auto *buttonArea = new QWidget(mPanel);
    // The strip starts 55 above the bottom edge and is 41 high, which leaves 14 free beneath the
    // buttons.
    buttonArea->setGeometry(0, HEIGHT - 55, WIDTH, 55 - 14);
    auto *buttons = new QHBoxLayout(buttonArea);
    buttons->setObjectName(QStringLiteral("ApplyResetLayout"));
    buttons->setSpacing(16);
    buttons->setContentsMargins(6, 6, 6, 6);
    mApplyButton = new cSwitchWidget(buttonArea);
    mApplyButton->setObjectName(QStringLiteral("ApplyButton"));
    mApplyButton->setFixedSize(100, 30);
    SetSwitchStyleAndFonts(mApplyButton, MOMENTARY_GREEN);
    mApplyButton->SetLabelText(CommonText("Apply", "Button label"), CommonText("Apply", "Button label"));
    mCancelButton = new cSwitchWidget(buttonArea);
    mCancelButton->setObjectName(QStringLiteral("ResetButton"));
    mCancelButton->setFixedSize(100, 30);
    SetSwitchStyleAndFonts(mCancelButton, MOMENTARY_RED);
    mCancelButton->SetLabelText(CommonText("Cancel", "Button label"), CommonText("Cancel", "Button label"));
    buttons->addStretch(1);
    buttons->addWidget(mApplyButton);
    buttons->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    buttons->addWidget(mCancelButton);
    buttons->addStretch(1);

    const int centre = WIDTH / 2;
    mChannelTypeSelect = new cListSelectionWidget(*this, nullptr);
    mChannelTypeSelect->setObjectName(QStringLiteral("mChannelTypeSelect"));
    mChannelTypeSelect->setFixedSize(190, 35);
    // Init takes the form, so without one the list is left without its form and fonts.
    if (mForm != nullptr)
        mChannelTypeSelect->Init(mForm, mForm, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                                 fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    auto *typeLabel = new cTextDisplay(CommonText("Channel Type"), fonts->mLabelStyle, nullptr);
    typeLabel->setFixedSize(190, 21);
    typeLabel->SetAlignment(Qt::AlignCenter);
    mTypeComponent = new cLabeledComponent(typeLabel, mChannelTypeSelect, mPanel);
    mTypeComponent->setObjectName(QStringLiteral("ChannelTypeComponent"));
    typeLabel->setObjectName(QStringLiteral("ChannelTypeLabel"));
    // A QRect made from two points includes both corners: from centre - 95 to centre + 94 is 190
    // wide, the same as the list and its label.
    mTypeComponent->setGeometry(QRect(QPoint(centre - 95, 47), QPoint(centre + 94, 117)));

    mChannelNumberEdit = new cValueWidget(int(GetControlFlags()), nullptr);
    mChannelNumberEdit->setObjectName(QStringLiteral("ChannelNumberEdit"));
    mChannelNumberEdit->setFixedSize(80, 40);
    mNumberComponent = new cLabeledComponent(CommonText("Channel Number"), fonts->mLabelStyle, mChannelNumberEdit,
                                             mPanel);
    mNumberComponent->setObjectName(QStringLiteral("mChannelNumberCompenent"));
    const int typeBottom = mTypeComponent->geometry().bottom();
    // Each block hangs from the one above. With the type component's bottom at 117 this one runs
    // from 127 to 197, and the name below it then from 199 to 215. Moving the type component moves
    // them all.
    mNumberComponent->setGeometry(QRect(QPoint(centre - 65, typeBottom + 10), QPoint(centre + 64, typeBottom + 80)));

    mChannelName = new cTextDisplay(QString(), fonts->mLabelStyle, mPanel);
    mChannelName->setObjectName(QStringLiteral("ChannelName"));
    mChannelName->SetAlignment(Qt::AlignCenter);
    const int numberBottom = mNumberComponent->geometry().bottom();
    mChannelName->setGeometry(QRect(QPoint(centre - 65, numberBottom + 2), QPoint(centre + 64, numberBottom + 18)));
}

void cChannelSelectPopup::CreateDrivers(const char *name)
{
    const sChannelKeyDrivers drivers = CreateChannelKeyDrivers(*this, mChannelTypeSelect, mChannelNumberEdit, name);
    mTypeDriver = drivers.mType;
    mNumberDriver = drivers.mNumber;
}

void cChannelSelectPopup::ConnectSignalSlots()
{
    connect(mApplyButton, &cSwitchWidget::Released, this, &cChannelSelectPopup::ApplyChanges);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cChannelSelectPopup::CancelChanges);
    connect(mChannelTypeSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cChannelSelectPopup::ChannelTypeChanged);
    // Number changes are taken from the driver and not from the edit widget, because
    // ChannelNumberChanged reads the number back from the driver.
    connect(mNumberDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cChannelSelectPopup::ChannelNumberChanged);
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cChannelSelectPopup::MixerConfigurationChanged);
}

QWidget *cChannelSelectPopup::GetNumberComponent() const
{
    return mNumberComponent;
}

void cChannelSelectPopup::SetChannelTypes(const QList<sChannelStripKey> &types)
{
    // Entry n of this list describes row n of the widget, and ChannelTypeChanged looks types up by
    // row. It is therefore replaced before the rows, so that an index signal during the refill
    // finds the new types. With an empty list the closing ChannelTypeChanged call returns at its
    // range check, and the selected key keeps its type.
    mChannelTypes = types;
    mChannelTypeSelect->RemoveAllItems();
    for (const sChannelStripKey &key : types)
        mChannelTypeSelect->AddItem(cProjectUIUtility::GetChannelTypeFullName(key.mChannelStripType, true), false);
    mChannelTypeSelect->UpdateList();
    mChannelTypeSelect->SetCurrentIndex(0);
    // The list says nothing when its index stays 0.
    ChannelTypeChanged(0);
}

void cChannelSelectPopup::SetTargetChannelStripKey(sChannelStripKey key)
{
    // The target is stored first, because every dirty test set off by the control changes below
    // compares against it.
    mTargetKey = key;
    int position = -1;
    for (int index = 0; index < mChannelTypes.size(); ++index)
    {
        // Only the type is compared, so the number in a list entry plays no part, and the first of
        // two entries with the same type wins.
        if (mChannelTypes.at(index).mChannelStripType == key.mChannelStripType)
        {
            position = index;
            break;
        }
    }
    if (position < 0)
    {
        ERR_TRACE("Channel type %d not available in current selection", int(key.mChannelStripType));
        return;
    }
    if (mChannelTypeSelect->CurrentIndex() != position)
        mChannelTypeSelect->SetCurrentIndex(position);
    // Covers the case where the list already stood at the right row and so reported nothing, while
    // the selected key still held another type.
    if (mSelectedKey.mChannelStripType != key.mChannelStripType)
        ChannelTypeChanged(position);
    if (!mNumberDriver->IsDataRepresentedWithinBounds(key.mChannelStripNumber))
        return;
    if (mNumberDriver->GetSelectedData() != key.mChannelStripNumber)
        mNumberDriver->SetSelectedData(key.mChannelStripNumber);
    // Needed even when no control moved, as the target itself may have changed. If the new target
    // equals the current selection, this is what disables the buttons.
    TestForDirtyStatus();
}

void cChannelSelectPopup::ChannelTypeChanged(int Index)
{
    if (Index < 0 || Index >= mChannelTypes.size())
        return;
    // Held until the type, number range and name all agree, so that a number change set off in
    // between cannot switch the buttons for a half-changed key.
    const bool suspended = SuspendTestForDirtyStatus();
    const eChannelStripType type = mChannelTypes.at(Index).mChannelStripType;
    mSelectedKey.mChannelStripType = type;
    const bool hide = ChannelSelectPopupDetail::HidesNumber(type);
    mChannelName->setVisible(!hide);
    mNumberComponent->setVisible(!hide);
    if (!hide)
    {
        // The current number is carried over to the new type: going from mono aux to stereo aux
        // with strip number 3 asks for 3 again. If the type has no data, the driver keeps its
        // previous range.
        if (const sRepresentedData *data = cProjectUIUtility::GetRepresentedData(type))
            mNumberDriver->SetDataSetNoEmit(data, mSelectedKey.mChannelStripNumber);
    }
    UpdateChannelName();
    PerformTestForDirtyStatus(suspended);
}

void cChannelSelectPopup::ChannelNumberChanged()
{
    const bool suspended = SuspendTestForDirtyStatus();
    mSelectedKey.mChannelStripNumber = UBYTE(mNumberDriver->GetSelectedData());
    UpdateChannelName();
    PerformTestForDirtyStatus(suspended);
}

// Returns true only to the caller that started the suspension, and that value must go back to
// PerformTestForDirtyStatus. If ChannelTypeChanged sets off ChannelNumberChanged, the outer call
// holds true and the inner one false. The inner resume then does nothing, and the outer one lifts
// the suspension and tests once.
bool cChannelSelectPopup::SuspendTestForDirtyStatus()
{
    if (mDirtyTestSuspended)
        return false;
    mDirtyTestSuspended = true;
    return true;
}

void cChannelSelectPopup::PerformTestForDirtyStatus(bool resume)
{
    if (!resume)
        return;
    mDirtyTestSuspended = false;
    TestForDirtyStatus();
}

void cChannelSelectPopup::TestForDirtyStatus()
{
    if (mDirtyTestSuspended)
        return;
    // With a target of mono aux 2, choosing 3 enables both buttons, and going back to 2 disables
    // them again.
    const bool dirty = mSelectedKey != mTargetKey;
    mApplyButton->setEnabled(dirty);
    mCancelButton->setEnabled(dirty);
}

void cChannelSelectPopup::UpdateChannelName()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cUINameColourManager *names = holder != nullptr ? holder->GetUINameColourManager() : nullptr;
    // The configuration is asked first, so a key that the mixer does not have at present shows as
    // unavailable instead of being looked up. A missing holder or name manager gives the same
    // text.
    if (names != nullptr && cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mSelectedKey))
        mChannelName->SetText(names->GetName(mSelectedKey));
    else
        mChannelName->SetText(tr("Unavailable"));
}

// A new configuration can add or remove the selected channel, so only its name is looked up again;
// the chosen key and the list of types stay as they are.
void cChannelSelectPopup::MixerConfigurationChanged()
{
    UpdateChannelName();
}

void cChannelSelectPopup::Display()
{
    using namespace ChannelSelectPopupDetail;
    // A second call while the popup is up does nothing, so it is added to the layer only once per
    // Close.
    if (mForm == nullptr || mDisplayed)
        return;
    const double factor = cScreenScaling::GetScalingFactor();
    // The centre scales with the screen but the popup's own size is used as it stands. With a
    // factor of 2 and a width of 300, the centre is 790 and the left edge 640.
    const int left = int(CENTRE_X * factor - width() / 2);
    const int top = int(CENTRE_Y * factor - height() / 2);
    // Kept after the call as well, because ExternalCloseRequest uses it to tell touches inside the
    // popup from those outside.
    mScreenRect = QRect(left, top, width(), height());
    mDisplayed = true;
    mForm->AddToLocalLayer(this, mScreenRect, UI_LAYER_POPUP, true);
    cXcbHelper::ActivateWindow(this);
    show();
}

void cChannelSelectPopup::Close()
{
    if (mForm == nullptr || !mDisplayed)
        return;
    mChannelNumberEdit->PublicRequestDisconnection();
    // Cleared before the popup is hidden and taken off the layer, so that a Close call arriving
    // during those steps returns at once.
    mDisplayed = false;
    hide();
    mForm->RemoveFromLocalLayer(this);
}

void cChannelSelectPopup::ExternalCloseRequest(QPoint Point)
{
    // The point has to be in the same coordinates as the rectangle given to the layer in Display.
    // A touch inside the popup must not close it.
    if (mScreenRect.contains(Point))
        return;
    Close();
}

void cChannelSelectPopup::ApplyChanges()
{
    // The signal goes out before Close, so receivers run while the popup is still displayed. The
    // target is not moved here; that is done through SetTargetChannelStripKey.
    emit ApplyPressed();
    Close();
}

void cChannelSelectPopup::CancelChanges()
{
    // Feeding the target back in resets the controls through the usual path, and the popup stays
    // open.
    SetTargetChannelStripKey(mTargetKey);
}

void cChannelSelectPopup::SetTitle(const QString &title)
{
    // The value grows with the scaling factor, so 1.5 gives 48. Only the low eight bits are passed
    // on, and a factor of 8 would give 256 and wrap to 0.
    const int index = int(cScreenScaling::GetScalingFactor() * 32);
    mPanel->SetTitle(title, static_cast<unsigned char>(index & 0xFF), Qt::Horizontal, Qt::AlignHCenter);
}
