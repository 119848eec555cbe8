// The show manager page's recall: the options menu with the surface-only
// switch, the confirmation in its two forms, the legacy-show question, the
// wait while the system is busy, and the progress, error and completion
// popups.
#include "TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"

#include "Constants/PopupButtons.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/SystemBusyStatusClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerPageServices.h"

#include <QCoreApplication>

#include <cmath>

namespace ShowManagerFormRecallDetail
{
// The context has to match the one the strings were extracted under, or the lookup returns the
// source text unchanged.
QString Own(const char *text) { return QCoreApplication::translate("cShowManagerForm", text); }
// Rounds to the nearest pixel instead of cutting off: at a scaling factor of 1.5 a length of 55
// gives 82.5 and so 83.
int Scaled(int length) { return int(std::lround(length * cScreenScaling::GetScalingFactor())); }
} // namespace ShowManagerFormRecallDetail

// Builds the options menu with its single switch. The setting itself belongs to the client: the
// switch starts from the client's value, and PartialRecallShowButtonClicked writes changes back to
// it.
void cShowManagerForm::CreateSetupMenuPopup()
{
    using namespace ShowManagerFormRecallDetail;
    auto *menu = new cFormContextMenu(QSize(Scaled(280), Scaled(220)), this, Own("Show Recall Options"), Qt::Vertical,
                                      QColor(0, 0, 255, 190).darker(200), false);
    menu->SetMenuPanelTitle(Own("Show Manager Options"));
    menu->SetHelpTag(QStringLiteral("ShowRecallSetup"));
    menu->SetPermission(PERMISSION_2_SHOW_MANAGER);
    SetContextMenu(menu);
    mOptionsMenu = menu;

    mPartialRecallSwitch = new cSwitchWidget(menu->GetMenuPanel());
    mPartialRecallSwitch->setObjectName(QStringLiteral("mPartialRecallSwitch"));
    SetSwitchStyleAndFonts(mPartialRecallSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mPartialRecallSwitch->SetLabelText(QString());
    mPartialRecallSwitch->setFixedSize(Scaled(55), Scaled(30));
    // Without a client the switch starts in the off state.
    mPartialRecallSwitch->SetState(mClient != nullptr && mClient->IsPartialRecallEnabled() ? 1 : 0);
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    // A missing font manager is tolerated, and the label then gets a default style.
    auto *labelled = new cLabeledComponent(Own("Allow surface only recall"),
                                           fonts != nullptr ? fonts->mLabelStyle : sFontStyle(), mPartialRecallSwitch,
                                           menu->GetMenuPanel());
    labelled->setObjectName(QStringLiteral("mPartialRecallLabel"));
    labelled->setGeometry(cQVTScreenScaling::GetScaledGeometry(50, 85, 180, 80));
    // Connected last, so that setting the first state above cannot come back to the client as a
    // change by the user.
    connect(mPartialRecallSwitch, &cSwitchWidget::Released, this, &cShowManagerForm::PartialRecallShowButtonClicked);
}

void cShowManagerForm::PartialRecallShowButtonClicked()
{
    // sender() is only set while a signal is being delivered, so this has to run as the switch's
    // slot.
    if (sender() != mPartialRecallSwitch || mClient == nullptr)
        return;
    mClient->UpdatePartialRecallEnabled(mPartialRecallSwitch->GetState() != 0);
}

// Checks the selected show and asks for confirmation; nothing is recalled yet. The answer comes
// back through ActionPopupResult to ConfirmRecall.
void cShowManagerForm::RecallButtonClicked()
{
    using namespace ShowManagerFormRecallDetail;
    const eSide side = SenderSide();
    sShowKey key;
    if (!SelectedKey(side, key))
        return;
    if (!IsListedNameAcceptable(key.mName))
    {
        ERR_TRACE("Show name refused: \"%s\"", key.mName.toLocal8Bit().constData());
        return;
    }
    // The key is kept from the moment of the question. ActionRecall may run much later, when the
    // list's selection has moved on, and must recall the show named in the popup.
    mRecallKey = key;
    // The popup is remade each time because its text holds the show's name and its buttons depend
    // on the setting, so the one from the last recall goes first.
    Retire(mRecallConfirmation);
    // Remembers which form was shown. ConfirmRecall reads this and not the setting, so a change
    // made while the popup is open cannot alter the meaning of the answer.
    mRecallConfirmationHasComponents = mClient != nullptr && mClient->IsPartialRecallEnabled();
    const QString question = mRecallConfirmationHasComponents
                                 ? Own("This will overwrite current settings.\nPlease choose components to Recall.")
                                 : Own("This will overwrite all current settings.\nContinue?");
    // Both values go into a single arg call, which fills the places in one pass. A show named "Mix
    // %2" therefore keeps its name in the text; with two chained calls the question would be put
    // into it.
    mRecallConfirmation = new cPopupMessage(
        this, Own("Recall?"), QStringLiteral("\"%1\"\n%2").arg(key.mName, question),
        mRecallConfirmationHasComponents ? RECALL_COMPONENTS_BUTTONS : BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true,
        nullptr, false);
    mRecallConfirmation->setObjectName(QStringLiteral("PerformRecallShowMessage"));
    mRecallConfirmation->Display(UI_LAYER_POPUP);
}

// Turns the answer to either question into the two recall options, then starts the recall. A
// refusal changes neither option and starts nothing.
void cShowManagerForm::ConfirmRecall(cPopupMessage *source, eMessageResult result)
{
    if (source == mPopups[POPUP_LEGACY])
    {
        if (result != MESSAGE_RESULT_POSITIVE)
            return;
        // Only the legacy answer is added. mRecallKey and mSurfaceOnly still hold the choices of
        // the first question, so the second attempt recalls the same show in the same way.
        mLegacyAccepted = true;
    }
    else if (result == MESSAGE_RESULT_POSITIVE)
    {
        // An acceptance left from an earlier legacy show must not carry over to this one, so it is
        // cleared for each new confirmation.
        mLegacyAccepted = false;
        mSurfaceOnly = false;
    }
    else if (result == MESSAGE_RESULT_CUSTOM && mRecallConfirmationHasComponents)
    {
        // The custom result means surface only, and counts only if the popup offered the choice of
        // components.
        mLegacyAccepted = false;
        mSurfaceOnly = true;
    }
    else
        return;
    StartRecall();
}

void cShowManagerForm::StartRecall()
{
    // The block is set before the busy test, so it also holds while the recall waits.
    // RecallComplete or a refusal in RecallRequestResponse lifts it.
    cShowManagerPageServices::DisableScreenTransition(true);
    const cSystemBusyStatusClient *busy = cUIManagerHolder::Instance()->GetSystemBusyStatusClient();
    if (busy != nullptr && busy->IsSystemBusy())
    {
        // The recall options stay in the members, and SystemBusyNotification starts the recall
        // when the system is free.
        mRecallDeferred = true;
        return;
    }
    ActionRecall();
}

void cShowManagerForm::SystemBusyNotification(bool busy)
{
    // Notices that the system is busy are ignored, and so is an idle notice when no recall is
    // waiting.
    if (!busy && mRecallDeferred)
        ActionRecall();
}

void cShowManagerForm::ActionRecall()
{
    // Cleared before anything else, so that a later idle notice cannot start the same recall
    // again.
    mRecallDeferred = false;
    // The popup is reused and would otherwise open with the progress of the last recall.
    mPopups[POPUP_RECALLING]->UpdateProgress(0);
    ShowPopup(POPUP_RECALLING);
    // Lets RecallComplete tell a recall begun on this page from one begun elsewhere.
    mRecallStartedHere = true;
    if (cSystemBusyStatusClient *busy = cUIManagerHolder::Instance()->GetSystemBusyStatusClient())
        busy->SetSystemBusy(true);
    if (mClient != nullptr)
        mClient->RecallShow(mRecallKey, mLegacyAccepted, mSurfaceOnly);
}

// Maps each refusal to its popup. The legacy result is a question rather than an error: a yes
// passes through ConfirmRecall and sends the request again with mLegacyAccepted set.
void cShowManagerForm::RecallRequestResponse(ShowFileManagerProtocol::eShowRecallRequestResult result)
{
    namespace SFM = ShowFileManagerProtocol;
    ePopup popup;
    switch (result)
    {
    case SFM::RECALL_REQUEST_NOT_EXTRACTED:
        popup = POPUP_EXTRACT_FAILED;
        break;
    case SFM::RECALL_REQUEST_NO_VERSION:
        popup = POPUP_CORRUPT;
        break;
    case SFM::RECALL_REQUEST_VERSION_OUT_OF_RANGE:
        popup = POPUP_BAD_VERSION;
        break;
    case SFM::RECALL_REQUEST_NO_SUCH_SHOW:
        popup = POPUP_NOT_FOUND;
        break;
    case SFM::RECALL_REQUEST_LEGACY_NEEDED:
        popup = POPUP_LEGACY;
        break;
    case SFM::RECALL_REQUEST_PENDING:
        popup = POPUP_RECALL_PENDING;
        break;
    // Results not listed keep the progress popup and the transition block in place, to be ended by
    // RecallComplete. Returning here also means popup has been set whenever the code below uses
    // it.
    default:
        return;
    }
    ClosePopup(POPUP_RECALLING);
    ShowPopup(popup);
    // Released even for the legacy question, since a yes goes through StartRecall, which sets the
    // block again.
    cShowManagerPageServices::DisableScreenTransition(false);
}

void cShowManagerForm::RecallComplete(eShowRecallCompleteResult result)
{
    ClosePopup(POPUP_RECALLING);
    // A failure is shown wherever the recall was begun, while success is announced only for one
    // begun on this page.
    if (result == SHOW_RECALL_COMPLETE_FAILED)
        ShowPopup(POPUP_RECALL_ERROR);
    else if (result == SHOW_RECALL_COMPLETE_OK && mRecallStartedHere)
    {
        ShowPopup(POPUP_RECALLED);
        mRecallStartedHere = false;
    }
    cShowManagerPageServices::DisableScreenTransition(false);
}
