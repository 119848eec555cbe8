/*
 * Provides the shared frame of a controller editor popup: its panel, function list, buttons,
 * confirmation popups and the rules for closing with unsaved changes. The panel has to be created
 * first, because the list, the buttons and the title are all placed on it. The dirty flag and the
 * validity of the selected and stored settings then decide which buttons work and what closing
 * does. Closing with changes may put up a question, whose answer returns through the parent form
 * to ActionPopupResult.
 */
#include "TouchScreen/Forms/Setup/IPController/IPCtlrEditorPopup.h"

#include "Constants/StyleKeys.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrPopupParts.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSideManagers.h"

#include <QCoreApplication>

// The parent form is dereferenced at once for the control data, so it must not be null. No widgets
// are made here; the Create methods do that.
cIPCtlrEditorPopup::cIPCtlrEditorPopup(cFormBase *parentForm, bool rack, QWidget *parent, cIPCtlrUIManager *manager)
    : cSquishableWidget(parent), cControlData(*parentForm), mParentForm(parentForm), mRack(rack),
      mManager(manager != nullptr ? manager : sIPCtlrSideManagers::FromHolder().UI(rack))
{
}

// The drivers go with their controls.
cIPCtlrEditorPopup::~cIPCtlrEditorPopup() = default;

// Takes the unscaled size; CreateButtons scales the popup later.
void cIPCtlrEditorPopup::CreatePanel(int width, int height)
{
    resize(width, height);
    mMainPanel = IPCtlrPopupParts::MakePanel(this, width, height);
    mMainPanel->SetStyle(QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
}

// Returns the list, and hands its labelled frame and its control driver back through the two
// reference parameters.
cListSelectionWidget *cIPCtlrEditorPopup::CreateFunctionList(const char *name, const char *componentName,
                                                             const QString &label, const QStringList &items,
                                                             const char *driverName, cLabeledComponent *&component,
                                                             cListboxControlDriverWrapper *&driver)
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *list = new cListSelectionWidget(*this, this);
    list->Init(mParentForm, mParentForm, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
               fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    list->setFixedSize(260, 35);
    list->setObjectName(QString::fromLatin1(name));
    for (const QString &item : items)
        list->AddItem(item, true);
    // The first item is preselected; an empty list has no index 0 to select.
    if (!items.isEmpty())
        list->SetCurrentIndex(0);
    component = new cLabeledComponent(mMainPanel);
    component->setObjectName(QString::fromLatin1(componentName));
    component->Init(label, fonts->mLabelStyle, list, 2, LABEL_ALIGNMENT_ABOVE);
    component->setGeometry(20, 40, 260, 62);
    driver = new cListboxControlDriverWrapper(list->GetUserControl(), ApplyPrefix(GetTouchScreenType(), driverName),
                                              GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
    return list;
}

// Call this after the panel and lists exist, because the scaling here reaches only the children
// present at that moment.
void cIPCtlrEditorPopup::CreateButtons(const sButtonPlaces &places)
{
    using IPCtlrPopupParts::Caption;
    using IPCtlrPopupParts::MakeButton;
    mApplySwitch = MakeButton(mMainPanel, "mApplySwitch", MOMENTARY_GREEN, Caption("Apply"), places.mApply);
    mCancelSwitch = MakeButton(mMainPanel, "mCancelSwitch", MOMENTARY_RED, Caption("Cancel"), places.mCancel);
    mCloseButton = MakeButton(mMainPanel, "mCloseButton", MOMENTARY_RED, Caption("Close"), places.mClose);
    // Nothing has been edited yet; UpdateApplyCancel enables the two later.
    mApplySwitch->setEnabled(false);
    mCancelSwitch->setEnabled(false);
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    mApplyBlocker = new cPermissionBlockingWidget(mApplySwitch, mParentForm, PERMISSION_42_IP_CONTROLLER_SETUP, true);
    connect(mApplySwitch, &cSwitchWidget::Released, this, &cIPCtlrEditorPopup::ApplySwitchPressed);
    connect(mCloseButton, &cSwitchWidget::Released, this, &cIPCtlrEditorPopup::CloseButtonPressed);
}

// The popup's object name is passed on when the unsaved-changes popup is made, so it should be set
// beforehand. An empty unsavedName keeps the name given there.
void cIPCtlrEditorPopup::CreatePopups(const QString &unsavedName, const QString &invalidName)
{
    const QString title = QCoreApplication::translate("Common Popup Messages", "Invalid Unsaved Changes");
    const QString text =
        QCoreApplication::translate("Common Popup Messages", "Discard alterations or press Cancel to return.");
    // Their answers reach the parent form, which hands them back here.
    mUnsavedPopup = IPCtlrPopupParts::MakeUnsavedPopup(mParentForm, nullptr, objectName());
    if (!unsavedName.isEmpty())
        mUnsavedPopup->setObjectName(unsavedName);
    mInvalidPopup = new cPopupMessage(mParentForm, title, text, BUTTONS_DISCARD_CANCEL, MESSAGE_ICON_WARNING, true,
                                      true, nullptr, false);
    mInvalidPopup->setObjectName(invalidName);
}

// The bar height is 32 times the scaling factor, cut to whole pixels: a factor of 1.5 gives 48. It
// has to fit an unsigned char, so the factor must stay below 8.
void cIPCtlrEditorPopup::SetTitle(const QString &title)
{
    mMainPanel->SetTitle(title, static_cast<unsigned char>(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                         Qt::AlignHCenter);
}

// The rectangle is kept because ExternalCloseRequest tests touches against it.
void cIPCtlrEditorPopup::ShowCentred()
{
    mRect = IPCtlrPopupParts::ShowCentred(mParentForm, this);
}

// Apply needs a valid selection to store, Cancel a valid stored setting to return to. With changes
// made, a valid selection and an invalid stored setting, Apply is enabled and Cancel is not.
void cIPCtlrEditorPopup::UpdateApplyCancel()
{
    mApplySwitch->setEnabled(mDirty && mSelectionValid);
    mCancelSwitch->setEnabled(mDirty && mStoredValid);
}

// Kind and slot must both match, since the same slot number can occur under another kind. Without
// a manager nothing is linked.
bool cIPCtlrEditorPopup::IsLinkedToSelection() const
{
    if (mManager == nullptr)
        return false;
    const cIPCtlrUIManager::sState state = mManager->GetState();
    return state.mSelectedKind == state.mCurrentKind && state.mSelectedSlot == state.mCurrentSlot;
}

// Does not look at unsaved changes; callers settle those first. The external controller is also
// disconnected from its current widget, so it does not stay attached to a control of the closed
// popup.
void cIPCtlrEditorPopup::Close()
{
    if (mParentForm != nullptr)
        mParentForm->RemoveFromLocalLayer(this);
    mShown = false;
    if (cExternalControllerManagerBase *external = GetExternalControllerManager())
        external->DisconnectCurrentWidget();
}

void cIPCtlrEditorPopup::ApplySwitchPressed()
{
    Apply();
}

// Closes at once when nothing has changed. Otherwise the user's permission, AsksBeforeClosing and
// the selection's validity decide between closing, asking and reverting.
void cIPCtlrEditorPopup::CloseButtonPressed()
{
    if (!mDirty)
    {
        Close();
        return;
    }
    if (IPCtlrPopupParts::MaySetUpControllers())
    {
        if (!AsksBeforeClosing())
        {
            Close();
            return;
        }
        // By the selection alone: an invalid one must never be offered for
        // storing, whatever the stored setting is.
        (mSelectionValid ? mUnsavedPopup : mInvalidPopup)->Display(UI_LAYER_POPUP);
        // The popup stays open here until the answer reaches ActionPopupResult.
        return;
    }
    // A user who may not set up controllers cannot store the changes, so they are dropped without
    // a question.
    RevertToStored();
    Close();
}

// A touch inside the popup is ignored; one outside acts like the Close button, questions included.
void cIPCtlrEditorPopup::ExternalCloseRequest(QPoint Point)
{
    if (mRect.contains(Point))
        return;
    CloseButtonPressed();
}

// A positive answer applies only for the unsaved-changes popup, while a negative one from either
// popup discards the changes and closes. With any other result the editor stays open and its
// changes are kept.
void cIPCtlrEditorPopup::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    if (!OwnsPopup(source))
        return;
    if (source == mUnsavedPopup && result == MESSAGE_RESULT_POSITIVE)
        ApplyAnswered();
    else if (result == MESSAGE_RESULT_NEGATIVE)
    {
        RevertToStored();
        Close();
    }
}
