/*
 * Runs the popup around the set-up page, from taking setup access to giving it back. Display asks
 * the setup manager for access, puts the holder on the global setup layer and pushes a help group;
 * ActionClose undoes all of that, and Apply, Cancel and a forced exit end there. Close first looks
 * at mUnsavedChanges and, if it is set, puts up a question whose answer returns through
 * PopupResult. Edits leave as the ConfigChanged signal, and the flag stays set until
 * AcknowledgeChanges or Cancel clears it. The holder is also the layer parent for pop-ups raised
 * inside it.
 */
#include "TouchScreen/Forms/South/SouthSetupFormHolder.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/LocalLayerList.h"
#include "QVTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionPopup.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/South/SouthConfigChange.h"
#include "TouchScreen/Forms/South/SouthConfigModel.h"
#include "TouchScreen/Forms/South/SouthSetupForm.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QStringList>
#include <QVBoxLayout>

namespace SouthSetupFormHolderDetail
{
// Unscaled design measures: the constructor lays everything out with them and scales the result
// afterwards.
constexpr int WIDTH = 800;
constexpr int HEIGHT = 720;
constexpr int TITLE_HEIGHT = 36;
const char *const HELP_GROUP = "SouthSetup";
// The help tag of a chosen view's settings, by view type.
const char *const VIEW_HELP_TAGS[] = {"SouthSetupSeparateGraphs", "SouthSetupUnifiedGraph", "SouthSetupValuesOnly",
                                      "SouthSetupMeters",         "SouthSetupGeneralInfo",  "SouthSetupRTA",
                                      "SouthSetupPEQWithRTA",     "SouthSetupBigClock"};
// Only the count is checked here. The order must follow the view type enum too, since
// UpdateOverrideHelpTags uses the type as the index.
static_assert(sizeof(VIEW_HELP_TAGS) / sizeof(VIEW_HELP_TAGS[0]) == cSouthConfigDataBase::NUMBER_OF_VIEW_TYPES,
              "one help tag per view type");

// Null for a missing form and for a dialog of another class, so callers test the result.
cUserInterfaceDialog *DialogOf(const cFormBase *form)
{
    return form != nullptr ? qobject_cast<cUserInterfaceDialog *>(form->GetUserInterfaceDialog()) : nullptr;
}
} // namespace SouthSetupFormHolderDetail

// The order of the steps matters: children are made at design size, then scaled, and only then do
// the layer layout and the question read the holder's size. Without a parent form the default
// control data is used and Display does nothing.
cSouthSetupFormHolder::cSouthSetupFormHolder(cFormBase *parentForm)
    : QWidget(parentForm), cControlData(parentForm != nullptr ? *parentForm : DEFAULT_CONTROL_DATA),
      mParentForm(parentForm)
{
    using namespace SouthSetupFormHolderDetail;
    const double s = cScreenScaling::GetScalingFactor();
    const char *prefix = GetTouchScreenTypeString(GetTouchScreenType());
    setObjectName(QStringLiteral("cSouthSetupFormHolder - %1 - %2")
                      .arg(parentForm != nullptr ? parentForm->objectName() : QString(), QLatin1String(prefix)));
    // Built at the design size; scaled as a whole below.
    setFixedSize(WIDTH, HEIGHT);

    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("SouthSetupPanel"));
    mPanel->setFixedSize(WIDTH, HEIGHT);
    mPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    // The title height is scaled by hand here: at a factor of 1.5, 36 becomes 54.
    mPanel->SetTitle(tr("South Area Setup"), UBYTE(int(TITLE_HEIGHT * s)), Qt::Horizontal, Qt::AlignHCenter);

    mCloseButton = new cSwitchWidget(mPanel);
    mCloseButton->setObjectName(QStringLiteral("SouthSetupClose"));
    mCloseButton->SetMomentary(true);
    SetSwitchStyleAndFonts(mCloseButton, MOMENTARY_RED);
    mCloseButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Close", "Button label"));
    mCloseButton->setFixedSize(55, 30);
    connect(mCloseButton, &cSwitchWidget::Released, this, &cSouthSetupFormHolder::Close);

    // The prefix becomes part of the client's name. No list is requested until Link is called.
    mSetupForm = new cSouthSetupForm(*this, prefix, mPanel);

    auto *column = new QVBoxLayout(mPanel);
    column->setContentsMargins(4, 0, 4, 4);
    auto *titleRow = new QHBoxLayout();
    titleRow->setContentsMargins(0, 0, 0, 0);
    // The empty item holds the row open at the title bar's height, so the page starts below the
    // title, and its expanding width pushes the button to the right.
    titleRow->addItem(new QSpacerItem(0, TITLE_HEIGHT, QSizePolicy::Expanding, QSizePolicy::Fixed));
    titleRow->addWidget(mCloseButton);
    column->addLayout(titleRow);
    column->addWidget(mSetupForm);

    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);

    // Pop-ups inside the popup go on layers of its own, over the panel.
    mLayout = new cLayeredWidgetLayout(QRect(QPoint(0, 0), size()), this);
    mLayout->SetBaseWidget(mPanel);

    mQuestion = new cPopupMessage(this, tr("South Area Setup: Unsaved Changes"),
                                  tr("Apply/Discard alterations or press Cancel to return."),
                                  BUTTONS_APPLY_DISCARD_CANCEL, MESSAGE_ICON_WARNING, true, true, this, false);
    mQuestion->setObjectName(QStringLiteral("SouthSetupUnsavedChanges"));
    // Read after the scaling, so the question gets the real size rather than 800 by 720.
    mQuestion->SetScreenDimensions(width(), height());
    mQuestion->hide();

    // The holder listens to its own layer signals and hands them on to mLayout, which does the
    // placing.
    connect(this, &cSouthSetupFormHolder::AddToLayer, this, &cSouthSetupFormHolder::AddingToLayer);
    connect(this, &cSouthSetupFormHolder::RemoveFromLayer, this, &cSouthSetupFormHolder::RemovingFromLayer);
    // Made before Link can be called, so the first list received is not missed.
    connect(mSetupForm->GetConfigModel(), &cSouthConfigModel::ConfigModelChanged, this,
            &cSouthSetupFormHolder::ConfigChangedSlot);
    connect(mSetupForm, &cSouthSetupForm::currentViewChanged, this, &cSouthSetupFormHolder::UpdateOverrideHelpTags);
    // Qt holds back the resize event of a hidden widget until it is shown, but Display needs
    // mLocation before it calls show().
    SetLocation();
    hide();
}

cSouthSetupFormHolder::~cSouthSetupFormHolder()
{
    if (mExitSetupConnection)
        disconnect(mExitSetupConnection);
    // The page goes with the holder's children and tells of its last
    // selection and list on the way: nothing of it may reach the holder.
    disconnect(mSetupForm, nullptr, this, nullptr);
    // The model is a sender of its own, so disconnecting the page does not cover it.
    disconnect(mSetupForm->GetConfigModel(), nullptr, this, nullptr);
    // The question goes with the holder's children, after the holder: it
    // must not reach back into it on the way.
    cPopupMessage::LayeredParentGone(this);
}

// Centres the popup on a screen of 1024 by 768 design units. At a factor of 1 and a size of 800 by
// 720, x is 512 - 400 = 112 and y is 384 - 360 = 24.
void cSouthSetupFormHolder::SetLocation()
{
    const double s = cScreenScaling::GetScalingFactor();
    const int w = width();
    const int h = height();
    mLocation = QRect(int(1024 * s) / 2 - w / 2, int(768 * s) / 2 - h / 2, w, h);
}

void cSouthSetupFormHolder::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // This updates only the stored rectangle, which the next Display and ExternalCloseRequest use;
    // the widget itself is not moved.
    SetLocation();
}

void cSouthSetupFormHolder::Link()
{
    mSetupForm->Link();
}

QList<cSouthConfigChange> cSouthSetupFormHolder::GetConfigChanges() const
{
    return mSetupForm->GetChanges();
}

QList<cSouthConfigBase *> cSouthSetupFormHolder::GetViewConfigList() const
{
    return mSetupForm->GetViewConfigList();
}

void cSouthSetupFormHolder::AcknowledgeChanges(bool send)
{
    // From here on Close shuts the popup without asking.
    mUnsavedChanges = false;
    mSetupForm->AcknowledgeChanges(send);
}

void cSouthSetupFormHolder::Display()
{
    using namespace SouthSetupFormHolderDetail;
    if (mParentForm == nullptr)
        return;
    cUISetupSwitchManager *setup = GetSetupSwitchManager();
    if (setup == nullptr)
    {
        // The flag is static, so the trace appears once for all holders together, not once for
        // each.
        static bool traced = false;
        if (!traced)
            ERR_TRACE("not wired: south setup switch manager");
        traced = true;
        return;
    }
    // Another area's setup holds the access: the popup stays shut.
    if (!setup->RequestSetupAccess(cUISetupSwitchManager::SETUP_MODE_SOUTH))
        return;
    // Set only after access is granted: it tells ActionClose that there is something to give back.
    mOpen = true;
    mParentForm->AddToGlobalLayer(this, mLocation, UI_LAYER_SETUP, true);
    show();
    if (cUserInterfaceDialog *dialog = DialogOf(mParentForm))
        dialog->PushOverrideHelpTagGroup(QStringList{QLatin1String(HELP_GROUP)});
    // The handle is kept so that ActionClose can drop the connection; a forced exit then reaches
    // the popup only while it is open.
    if (!mExitSetupConnection)
        mExitSetupConnection = connect(setup, &cUISetupSwitchManager::ExitSetupState, this,
                                       &cSouthSetupFormHolder::ForceCloseAndDestroy, Qt::UniqueConnection);
}

void cSouthSetupFormHolder::ActionClose()
{
    using namespace SouthSetupFormHolderDetail;
    // A closed popup holds no setup access and no help group to give back.
    if (mParentForm == nullptr || !mOpen)
        return;
    // The connection goes and mOpen falls before access is given back. Should CancelSetupAccess
    // raise ExitSetupState in turn, the popup is not closed a second time.
    if (mExitSetupConnection)
        disconnect(mExitSetupConnection);
    // An empty handle tests false, which lets the next Display connect again.
    mExitSetupConnection = QMetaObject::Connection();
    emit mSetupForm->formClosed();
    mOpen = false;
    hide();
    mParentForm->RemoveFromGlobalLayer(this);
    if (cUISetupSwitchManager *setup = GetSetupSwitchManager())
        setup->CancelSetupAccess(cUISetupSwitchManager::SETUP_MODE_SOUTH);
    if (cUserInterfaceDialog *dialog = DialogOf(mParentForm))
        dialog->PopOverrideHelpTagGroup();
}

void cSouthSetupFormHolder::Apply()
{
    // The south area form applies, acknowledges and sends the list.
    emit ConfigChanged(true);
    // Does not wait for the apply, which the area may put off until the system builder is idle.
    // mUnsavedChanges therefore stays set until the area acknowledges.
    ActionClose();
}

void cSouthSetupFormHolder::Cancel()
{
    mSetupForm->Reset();
    // Cleared after Reset, because a ConfigModelChanged from the model during the reset would set
    // it again.
    mUnsavedChanges = false;
    ActionClose();
}

void cSouthSetupFormHolder::Close()
{
    // Sent before the flag is tested, so a change that a listener makes to the model in response
    // still brings up the question.
    emit mSetupForm->formAboutToClose();
    if (!mUnsavedChanges)
    {
        ActionClose();
        return;
    }
    if (mQuestion == nullptr)
    {
        // With no question to ask, the edits are discarded.
        Cancel();
        return;
    }
    if (cExternalControllerManagerBase *external = GetExternalControllerManager())
        external->DisconnectCurrentWidget();
    mQuestion->Display(UI_LAYER_POPUP);
}

void cSouthSetupFormHolder::PopupResult(cPopupMessage *Source, eMessageResult Result)
{
    if (Source == nullptr || Source != mQuestion)
        return;
    // Negative is Discard and positive is Apply. Other results, such as Cancel, fall through and
    // leave the popup open with its edits.
    if (Result == MESSAGE_RESULT_NEGATIVE)
        Cancel();
    else if (Result == MESSAGE_RESULT_POSITIVE)
        Apply();
}

void cSouthSetupFormHolder::ExternalCloseRequest(QPoint Point)
{
    // The point must be in the same coordinates as mLocation. With the rectangle at x 112 and 800
    // wide, a touch at x 50 closes and one at (500, 300) does not. Going through Close keeps the
    // question about unsaved edits.
    if (!mLocation.contains(Point))
        Close();
}

// Closes without asking and without resetting: unapplied edits and mUnsavedChanges are kept for
// the next Display. The holder itself is not deleted.
void cSouthSetupFormHolder::ForceCloseAndDestroy()
{
    if (mOpen)
        ActionClose();
}

void cSouthSetupFormHolder::SetCurrentView(int view)
{
    mSetupForm->setCurrentView(view);
}

void cSouthSetupFormHolder::ConfigChangedSlot(bool ApplyImmediately)
{
    // Set for a received list as well; the area's acknowledgement clears it again. With `false`
    // the change just waits for Apply or Cancel.
    mUnsavedChanges = true;
    if (ApplyImmediately)
        emit ConfigChanged(false);
}

void cSouthSetupFormHolder::UpdateOverrideHelpTags(int CurrentViewIndex)
{
    using namespace SouthSetupFormHolderDetail;
    // While the popup is closed its help group is not on the dialog's stack, so setting the
    // current group would overwrite someone else's.
    if (!mOpen)
        return;
    cUserInterfaceDialog *dialog = DialogOf(mParentForm);
    if (dialog == nullptr)
        return;
    QStringList tags{QLatin1String(HELP_GROUP)};
    // Without a view at the index, only the general group is set. A view of type 1 gives
    // "SouthSetup" and "SouthSetupUnifiedGraph".
    if (const cSouthConfigBase *view = mSetupForm->GetConfigModel()->at(CurrentViewIndex))
    {
        const int type = int(view->type());
        if (type >= 0 && type < cSouthConfigDataBase::NUMBER_OF_VIEW_TYPES)
            tags.append(QLatin1String(VIEW_HELP_TAGS[type]));
    }
    dialog->SetCurrentOverrideHelpTagGroup(tags);
}

void cSouthSetupFormHolder::AddToLocalLayer(QWidget *widget, QRect rect, eUILayer layer, bool blocking)
{
    // Add and Remove must work on the same mLocalLayerWidgets list.
    LocalLayerList::Add(*this, mLocalLayerWidgets, widget, rect, layer, blocking);
}

void cSouthSetupFormHolder::RemoveFromLocalLayer(QWidget *widget)
{
    LocalLayerList::Remove(*this, mLocalLayerWidgets, widget);
}

void cSouthSetupFormHolder::AddToGlobalLayer(QWidget *widget, QRect rect, eUILayer layer, bool blocking)
{
    // Global requests made to the holder stay local, so such a pop-up lands in mLayout, whose area
    // starts at (0, 0) of the holder, and not on the screen's own layers.
    AddToLocalLayer(widget, rect, layer, blocking);
}

void cSouthSetupFormHolder::RemoveFromGlobalLayer(QWidget *widget)
{
    RemoveFromLocalLayer(widget);
}

void cSouthSetupFormHolder::AddingToLayer(sLayeredWidgetDetail Detail)
{
    mLayout->AddToLayer(Detail);
}

void cSouthSetupFormHolder::RemovingFromLayer(QWidget *Widget)
{
    mLayout->RemoveFromLayer(Widget);
}
