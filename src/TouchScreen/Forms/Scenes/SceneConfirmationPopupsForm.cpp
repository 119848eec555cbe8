/*
 * Requests from the scene manager intermediate client arrive as queued signals, and each slot
 * leads to a Create method that words the question. Ask then puts a new popup in the member that
 * Slot returns for that kind and shows it. The answer comes back to ActionPopupResult, which finds
 * the kind by comparing popup pointers and lets Reply call the matching client method. Those popup
 * pointers are the shared state, together with mStoreSceneIndex, which carries the store target
 * from the request to its reply.
 */
#include "TouchScreen/Forms/Scenes/SceneConfirmationPopupsForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/GlobalLayerHost.h"

#include <QCoreApplication>

namespace SceneConfirmationPopupsFormDetail
{
QString Own(const char *text) { return QCoreApplication::translate("cSceneConfirmationPopupsForm", text); }

// Looked up afresh at each use and tested for null by the callers.
cSceneManagerIntermediateClient *Client() { return cUIManagerHolder::Instance()->GetSceneManagerClient(); }
} // namespace SceneConfirmationPopupsFormDetail

// The form can stay hidden because Ask shows its popups on the global layer; as plain children of
// a hidden widget they would not appear.
cSceneConfirmationPopupsForm::cSceneConfirmationPopupsForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent)
{
    ConnectSignalSlots();
    setObjectName(QStringLiteral("SceneConfirmationPopupsForm"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

cSceneConfirmationPopupsForm::~cSceneConfirmationPopupsForm()
{
    for (eKind kind : {KIND_RECALL, KIND_UNDO_RECALL, KIND_STORE, KIND_UNDO_STORE})
    {
        // Reply has to run before Discard, which hides the popup and nulls the slot; after that an
        // open question could not be told from an answered one.
        cPopupMessage *&popup = Slot(kind);
        if (popup == nullptr)
            continue;
        // A question still open is answered with no.
        if (!popup->isHidden())
            Reply(kind, false);
        Discard(popup);
    }
}

// Runs only from the constructor, so a client that is missing at that moment is not looked for
// again.
void cSceneConfirmationPopupsForm::ConnectSignalSlots()
{
    cSceneManagerIntermediateClient *client = SceneConfirmationPopupsFormDetail::Client();
    if (client == nullptr)
    {
        ERR_TRACE("SceneManagetIntermdiateClient = NULL");
        return;
    }
    using C = cSceneManagerIntermediateClient;
    using F = cSceneConfirmationPopupsForm;
    // Queued delivery builds the popup from the event loop, not inside the call in which the
    // client emits the signal.
    connect(client, &C::SurfaceSceneRecallConfirmationRequest, this, &F::SceneRecallConfirmationRequest,
            Qt::QueuedConnection);
    connect(client, &C::SurfaceUndoSceneRecallConfirmationRequest, this, &F::SceneUndoRecallConfirmationRequest,
            Qt::QueuedConnection);
    connect(client, &C::SurfaceSceneStoreAllConfirmationRequest, this, &F::SceneStoreAllConfirmationRequest,
            Qt::QueuedConnection);
    connect(client, &C::SurfaceUndoSceneStoreConfirmationRequest, this, &F::SceneUndoStoreConfirmationRequest,
            Qt::QueuedConnection);
}

void cSceneConfirmationPopupsForm::SceneRecallConfirmationRequest(UWORD SceneIndex)
{
    CreateSceneRecallConfirmationPopup(SceneIndex);
}

void cSceneConfirmationPopupsForm::SceneUndoRecallConfirmationRequest()
{
    CreateSceneUndoRecallConfirmationPopup();
}

void cSceneConfirmationPopupsForm::SceneStoreAllConfirmationRequest(UWORD SceneIndex)
{
    // Kept before the popup is built: the question's text reads it now, and Reply sends it back
    // with the answer.
    mStoreSceneIndex = SceneIndex;
    CreateSceneStoreConfirmationPopup();
}

void cSceneConfirmationPopupsForm::SceneUndoStoreConfirmationRequest(UWORD SceneNumber)
{
    CreateSceneUndoStoreConfirmationPopup(SceneNumber);
}

void cSceneConfirmationPopupsForm::CreateSceneRecallConfirmationPopup(UWORD sceneIndex)
{
    using SceneConfirmationPopupsFormDetail::Own;
    // Without a client the row itself serves as the scene. With one, if row 2 maps to scene 6 and
    // that scene has no name, the question reads "Recall scene 7."
    cSceneManagerIntermediateClient *client = SceneConfirmationPopupsFormDetail::Client();
    // The index is a row of the list on show; the cue list maps it to a scene.
    const UWORD scene = client != nullptr ? client->SceneIndexToNumber(sceneIndex) : sceneIndex;
    Ask(KIND_RECALL, Own("Recall Scene?"), Own("Recall scene %1.\nContinue?").arg(SceneText(scene)));
}

void cSceneConfirmationPopupsForm::CreateSceneUndoRecallConfirmationPopup()
{
    using SceneConfirmationPopupsFormDetail::Own;
    Ask(KIND_UNDO_RECALL, Own("Undo Recall Scene?"), Own("Continue?"));
}

// Takes a scene number, so no list row is mapped here. The title shows the number and the text
// prefers the name: scene 11 named Finale gives "Undo Store Scene 12?" above a text that quotes
// Finale.
void cSceneConfirmationPopupsForm::CreateSceneUndoStoreConfirmationPopup(UWORD sceneNumber)
{
    using SceneConfirmationPopupsFormDetail::Own;
    Ask(KIND_UNDO_STORE, Own("Undo Store Scene %1?").arg(int(sceneNumber) + 1),
        Own("Undo Store scene %1.\nContinue?").arg(SceneText(sceneNumber)));
}

void cSceneConfirmationPopupsForm::CreateSceneStoreConfirmationPopup()
{
    using SceneConfirmationPopupsFormDetail::Own;
    Ask(KIND_STORE, Own("Overwrite Scene?"), Own("Overwrite scene %1.\nContinue?").arg(SceneText(mStoreSceneIndex)));
}

void cSceneConfirmationPopupsForm::Ask(eKind kind, const QString &title, const QString &text)
{
    // Without a dialog the question is traced and left unanswered here: the
    // surface may take its answer from another screen.
    cPopupMessage *&popup = Slot(kind);
    // The old popup goes first, because the assignment that follows overwrites the form's pointer
    // to it.
    Discard(popup);
    popup = new cPopupMessage(this, title, text, BUTTONS_YES_NO, MESSAGE_ICON_WARNING, false, true, this, false);
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
    AddSceneConfirmationPopupsFormToGlobalLayer(sLayeredWidgetDetail{popup, popup->Location(), UI_LAYER_POPUP, true});
}

// Returns the member by reference so that Ask can replace the pointer and Discard can null it.
// KIND_UNDO_STORE is served by the default branch, here and in Reply.
cPopupMessage *&cSceneConfirmationPopupsForm::Slot(eKind kind)
{
    switch (kind)
    {
    case KIND_RECALL: return mRecallPopup;
    case KIND_UNDO_RECALL: return mUndoRecallPopup;
    case KIND_STORE: return mStorePopup;
    default: return mUndoStorePopup;
    }
}

void cSceneConfirmationPopupsForm::Discard(cPopupMessage *&popup)
{
    if (popup == nullptr)
        return;
    RemoveFromGlobalLayer(popup);
    // Deletion waits for the event loop, so a popup whose own handler is still on the call stack
    // outlives that call.
    popup->deleteLater();
    popup = nullptr;
}

void cSceneConfirmationPopupsForm::AddSceneConfirmationPopupsFormToGlobalLayer(sLayeredWidgetDetail detail)
{
    cGlobalLayerHost *host = GetGlobalLayerHostForType(GetTouchScreenType());
    if (host == nullptr)
    {
        ERR_TRACE("Request to AddToGlobalLayer when user interface dialog is NULL");
        return;
    }
    host->PublicAddToGlobalLayer(detail);
}

void cSceneConfirmationPopupsForm::RemoveFromGlobalLayer(QWidget *widget)
{
    if (widget == nullptr)
        return;
    cGlobalLayerHost *host = GetGlobalLayerHostForType(GetTouchScreenType());
    if (host == nullptr)
    {
        ERR_TRACE("Request to RemoveFromGlobalLayer when user interface dialog is NULL");
        return;
    }
    host->PublicRemoveFromGlobalLayer(widget);
    // Back under the form, hidden, until it is replaced or the form goes.
    widget->hide();
    widget->setParent(this);
}

void cSceneConfirmationPopupsForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    if (source == nullptr)
        return;
    // A popup that has been replaced matches no slot, so a late result from it is ignored and
    // cannot answer the newer question.
    for (eKind kind : {KIND_RECALL, KIND_UNDO_RECALL, KIND_STORE, KIND_UNDO_STORE})
    {
        if (source != Slot(kind))
            continue;
        // Any result other than the positive one is sent as no.
        if (!Reply(kind, result == MESSAGE_RESULT_POSITIVE))
            ERR_TRACE("Unable to get Scene Managet Intermdiate Client");
        return;
    }
}

// Of the replies, the store one alone carries a scene: the index saved by the latest store
// request.
bool cSceneConfirmationPopupsForm::Reply(eKind kind, bool yes)
{
    cSceneManagerIntermediateClient *client = SceneConfirmationPopupsFormDetail::Client();
    if (client == nullptr)
        return false;
    switch (kind)
    {
    case KIND_RECALL: client->SurfaceSceneRecallConfirmationReply(yes); break;
    case KIND_UNDO_RECALL: client->SurfaceUndoSceneRecallConfirmationReply(yes); break;
    case KIND_STORE: client->SurfaceSceneStoreConfirmationReply(yes, mStoreSceneIndex); break;
    default: client->SurfaceUndoSceneStoreConfirmationReply(yes); break;
    }
    return true;
}

QString cSceneConfirmationPopupsForm::SceneText(UWORD scene) const
{
    cSceneManagerIntermediateClient *client = SceneConfirmationPopupsFormDetail::Client();
    const QString name = client != nullptr ? client->GetSceneName(scene) : QString();
    // Scenes count from 0 but are shown from 1, so an unnamed scene 0 reads 1. A missing client
    // gives an empty name and takes the same path.
    if (name.isEmpty())
        return QString::number(int(scene) + 1);
    return QLatin1Char('"') + name + QLatin1Char('"');
}
