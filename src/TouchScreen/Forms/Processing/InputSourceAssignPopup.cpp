/*
 * Builds the input source window and passes its shared buttons on to the four panels. The panels
 * report back through ApplyCancelUpdated, which folds their states into the button enabling and
 * mHasChanges. Hide closes at once when nothing is pending; otherwise it puts up a message whose
 * answer reaches PopupResult. That slot sets mCloseWhenResolved before applying or cancelling, and
 * the window closes when the panels next report that nothing is left. Show does nothing until
 * ChangeChannel has bound a channel.
 */
#include "TouchScreen/Forms/Processing/InputSourceAssignPopup.h"

#include "Constants/StyleKeys.h"
#include "Constants/UserPermissionTexts.h"
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/InputSourceAssignPanel.h"

#include <QCoreApplication>

namespace InputSourceAssignPopupDetail
{
constexpr int WINDOW_WIDTH = 550;
constexpr int WINDOW_HEIGHT = 560;
// Unscaled tops, 115 apart, so the four panels end above the Apply and Cancel row at 510.
constexpr int PANEL_TOPS[4] = {50, 165, 280, 395};

QString ButtonText(const char *text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

// Null when there is no holder or the holder has no manager, so the caller tests the result before
// connecting.
cActiveInputChannelManager *ActiveInputs()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetHeld<cActiveInputChannelManager>(
                                   cUIManagerHolder::HELD_ACTIVE_INPUT_CHANNEL_MANAGER)
                             : nullptr;
}

cSwitchWidget *MakeButton(QWidget *parent, const QString &name, const QString &style, const QString &label,
                          const QRect &rect)
{
    auto *button = new cSwitchWidget(parent);
    button->setObjectName(name);
    SetSwitchStyleAndFonts(button, style);
    button->SetLabelText(label);
    button->setGeometry(rect);
    return button;
}
} // namespace InputSourceAssignPopupDetail

cInputSourceAssignPopup::cInputSourceAssignPopup(cFormBase *form)
    : cColouredWidget(form, QColor(0, 0, 0, 0)), mForm(form)
{
    using namespace InputSourceAssignPopupDetail;
    setObjectName(QStringLiteral("InputSourceAssignPopup"));
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mWindow = new cStyledPanel(this);
    mWindow->setObjectName(QStringLiteral("InputSourceAssignWindow"));
    mWindow->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mWindow->SetFont(fonts->mPanelTitleStyle);
    mWindow->setGeometry(0, 0, WINDOW_WIDTH, WINDOW_HEIGHT);
    mWindow->SetTitle(QCoreApplication::translate("cUICommonTr", "Input Source Setup", "Processing control"));
    for (int p = 0; p < 4; ++p)
    {
        // The source value is the index plus one: index 0 gives value 1 and index 3 gives value 4.
        // The cast depends on the enum keeping the four sources at 1 to 4 in order.
        mPanels[size_t(p)] = new cInputSourceAssignPanel(eActiveInputSource(p + 1), form, mWindow);
        mPanels[size_t(p)]->move(40, PANEL_TOPS[p]);
    }
    mApplyButton = MakeButton(mWindow, QStringLiteral("ApplyButton"), MOMENTARY_GREEN,
                              ButtonText("Apply"), QRect(155, 510, 100, 30));
    mApplyButton->setEnabled(false);
    const auto patchbay = eUserPermissions(cInputSourceAssignPanel::INPUT_PATCHBAY_PERMISSION);
    new cPermissionBlockingWidget(mApplyButton, form, patchbay, true);
    mCancelButton = MakeButton(mWindow, QStringLiteral("CancelButton"), MOMENTARY_RED,
                               ButtonText("Cancel"), QRect(295, 510, 100, 30));
    mCancelButton->setEnabled(false);
    new cPermissionBlockingWidget(mCancelButton, form, patchbay, true);
    // Close gets no permission blocker, unlike Apply and Cancel, so a user without the patchbay
    // permission can still leave the window.
    mCloseButton = MakeButton(mWindow, QStringLiteral("CloseButton"), MOMENTARY_RED,
                              ButtonText("Close"), QRect(WINDOW_WIDTH - 58, 3, 55, 26));
    resize(WINDOW_WIDTH, WINDOW_HEIGHT);
    // Every position above is in unscaled units, so scaling has to come after the last child is
    // created and placed.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);

    connect(mCloseButton, &cSwitchWidget::Released, this, &cInputSourceAssignPopup::Hide);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cInputSourceAssignPopup::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cInputSourceAssignPopup::CancelPressed);
    // Comes after the buttons and panels exist, because it ends by running ApplyCancelUpdated,
    // which uses both.
    ConnectSignals();
    hide();
}

cInputSourceAssignPopup::~cInputSourceAssignPopup()
{
    // The message is created on the form, not on this window, so it is deleted here. The QPointer
    // reads null if the message is already gone, and deleting null does nothing.
    delete mMessage.data();
}

void cInputSourceAssignPopup::ConnectSignals()
{
    for (cInputSourceAssignPanel *panel : mPanels)
    {
        panel->ConnectSignals();
        connect(panel, &cInputSourceAssignPanel::ApplyCancelUpdated, this,
                &cInputSourceAssignPopup::ApplyCancelUpdated);
    }
    if (cActiveInputChannelManager *active = InputSourceAssignPopupDetail::ActiveInputs())
        connect(active, &cActiveInputChannelManager::InputABCDUpdate, this, &cInputSourceAssignPopup::InputABCDUpdate);
    ApplyCancelUpdated();
}

// Accepts null, which leaves the window unbound: the title stays as it was and Show refuses to
// open.
void cInputSourceAssignPopup::ChangeChannel(cChannel *channel)
{
    // Drops the previous channel's connection first, so that renaming that channel can no longer
    // change this title. On the first call the connection is empty and this has no effect.
    disconnect(mNameConnection);
    mChannel = channel;
    if (mChannel != nullptr)
        mNameConnection = connect(mChannel, &cChannel::ChannelNameChanged, this, &cInputSourceAssignPopup::SetTitle);
    SetTitle();
    for (cInputSourceAssignPanel *panel : mPanels)
        panel->ChangeChannel(channel);
    // Cancels only after all panels have the new channel, so that choices made for the old one are
    // not carried over to it.
    CancelPressed();
    for (cInputSourceAssignPanel *panel : mPanels)
        panel->PerformTestForDirtyStatus(true);
}

void cInputSourceAssignPopup::SetTitle()
{
    if (mChannel == nullptr)
        return;
    // Both arguments go into one arg call, so a channel name that itself contains %2 is not
    // expanded. A channel named Vox with number 12 gives "Vox - Input 12 Source Setup".
    mWindow->SetTitle(QStringLiteral("%1 - Input %2 Source Setup")
                          .arg(mChannel->GetName(), mChannel->GetChannelNumberString()),
                      UBYTE(36 * cScreenScaling::GetScalingFactor()), Qt::Horizontal, Qt::AlignCenter);
}

void cInputSourceAssignPopup::Show()
{
    // The channel reads its entry of the active input channel manager.
    if (mChannel == nullptr || mChannel->GetActiveInputSource() == ACTIVE_INPUT_SOURCE_NONE)
        return;
    if (cExternalControllerManagerBase *external = mForm->GetExternalControllerManager())
        external->DisconnectCurrentWidget();
    CancelPressed();
    show();
    const double factor = cScreenScaling::GetScalingFactor();
    // The offset is scaled here, but the size is taken as it is because the constructor has
    // already scaled the window. At a factor of 1.5 the position is 187, 30, with the fraction cut
    // off.
    mForm->AddToLocalLayer(this, QRect(QPoint(int(125 * factor), int(20 * factor)), mWindow->size()),
                           UI_LAYER_SUB_FORM, true);
}

// One applicable panel enables Apply and one dirty panel enables Cancel; either counts as a
// pending change.
void cInputSourceAssignPopup::ApplyCancelUpdated()
{
    bool applicable = false;
    bool dirty = false;
    for (const cInputSourceAssignPanel *panel : mPanels)
    {
        applicable = applicable || panel->IsApplicable();
        dirty = dirty || panel->IsDirty();
    }
    mApplyButton->setEnabled(applicable);
    mCancelButton->setEnabled(dirty);
    const bool changes = applicable || dirty;
    // The buttons are refreshed on every report, but the deferred close below is looked at only
    // when the pending state flips.
    if (changes == mHasChanges)
        return;
    mHasChanges = changes;
    if (!changes && mCloseWhenResolved)
    {
        // Cleared before closing, so a later change that resolves itself does not close a reopened
        // window.
        mCloseWhenResolved = false;
        CloseNow();
    }
}

void cInputSourceAssignPopup::ApplyPressed()
{
    for (cInputSourceAssignPanel *panel : mPanels)
        panel->ApplyPressed();
}

void cInputSourceAssignPopup::CancelPressed()
{
    for (cInputSourceAssignPanel *panel : mPanels)
        panel->CancelPressed();
}

void cInputSourceAssignPopup::CloseNow()
{
    hide();
    mForm->RemoveFromLocalLayer(this);
    emit Closed();
}

void cInputSourceAssignPopup::ActionClose()
{
    CloseNow();
}

void cInputSourceAssignPopup::ExternalCloseRequest(QPoint Point)
{
    Q_UNUSED(Point)
    Hide();
}

// Despite its name this may leave the window open: with pending changes it only asks, and
// PopupResult decides.
void cInputSourceAssignPopup::Hide()
{
    if (!mHasChanges)
    {
        CloseNow();
        return;
    }
    if (cExternalControllerManagerBase *external = mForm->GetExternalControllerManager())
        external->DisconnectCurrentWidget();
    // A message left from an earlier request is closed and replaced, so at most one question
    // exists at a time.
    if (mMessage != nullptr)
    {
        if (mMessage->IsDisplaying())
            mMessage->Close();
        delete mMessage.data();
    }
    mCloseWhenResolved = false;
    mMessage = new cPopupMessage(mForm, tr("Unsaved Changes"),
                                 tr("Apply/Discard alterations or press Cancel to return."),
                                 BUTTONS_APPLY_DISCARD_CANCEL, MESSAGE_ICON_WARNING, true, true, this, false);
    mMessage->setObjectName(QStringLiteral("ClosePopup"));
    mMessage->Display(UI_LAYER_POPUP);
}

void cInputSourceAssignPopup::PopupResult(cPopupMessage *Source, eMessageResult Result)
{
    // An answer from a message that has since been replaced is ignored.
    if (Source != mMessage)
        return;
    switch (Result)
    {
    case MESSAGE_RESULT_NEGATIVE:
        // Set before the call, since a panel may report during it and ApplyCancelUpdated must
        // already see the flag.
        mCloseWhenResolved = true;
        CancelPressed();
        break;
    case MESSAGE_RESULT_POSITIVE:
        mCloseWhenResolved = true;
        ApplyPressed();
        break;
    // Any other answer keeps the window open with the choices still pending.
    default:
        break;
    }
}

void cInputSourceAssignPopup::InputABCDUpdate(UBYTE InputChannel, bool Enabled)
{
    if (!isVisible())
        return;
    if (mChannel == nullptr ||
        (InputChannel == mChannel->GetChannelStripKey().mChannelStripNumber && !Enabled))
    {
        // Discards first, so that Hide finds nothing pending and need not ask about a source setup
        // that has been switched off.
        CancelPressed();
        Hide();
    }
}
