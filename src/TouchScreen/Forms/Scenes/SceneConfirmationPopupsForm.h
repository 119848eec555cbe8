// The surface's scene recall, undo recall, store and undo store questions
// on a settings or unified touch screen. The form itself is invisible and
// lets touches through; each question is a Yes/No popup on the dialog's
// global popup layer, and its answer goes back through the scene manager
// intermediate client. A new question of a kind replaces the old popup of
// that kind unanswered; a question still open when the form goes is
// answered with no.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include "JTNet/Core/JTNetTypes.h"

class cPopupMessage;

class cSceneConfirmationPopupsForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cSceneConfirmationPopupsForm(const cControlData &controlData, QWidget *parent);
    ~cSceneConfirmationPopupsForm() override;

    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;
    void RemoveFromGlobalLayer(QWidget *widget) override;

    // The popups on show or answered; null before the first question of
    // the kind.
    cPopupMessage *RecallPopup() const { return mRecallPopup; }
    cPopupMessage *UndoRecallPopup() const { return mUndoRecallPopup; }
    cPopupMessage *UndoStorePopup() const { return mUndoStorePopup; }
    cPopupMessage *StorePopup() const { return mStorePopup; }

protected:
    // Shows the widget on the global layers of this screen's dialog.
    virtual void AddSceneConfirmationPopupsFormToGlobalLayer(sLayeredWidgetDetail detail);

private slots:
    void SceneRecallConfirmationRequest(UWORD SceneIndex);
    void SceneUndoRecallConfirmationRequest();
    void SceneStoreAllConfirmationRequest(UWORD SceneIndex);
    void SceneUndoStoreConfirmationRequest(UWORD SceneNumber);

private:
    enum eKind
    {
        KIND_RECALL,
        KIND_UNDO_RECALL,
        KIND_STORE,
        KIND_UNDO_STORE,
        KIND_COUNT
    };

    void ConnectSignalSlots();
    void CreateSceneRecallConfirmationPopup(UWORD sceneIndex);
    void CreateSceneUndoRecallConfirmationPopup();
    void CreateSceneUndoStoreConfirmationPopup(UWORD sceneNumber);
    void CreateSceneStoreConfirmationPopup();
    // Replaces the popup of the kind with a new question and shows it.
    void Ask(eKind kind, const QString &title, const QString &text);
    cPopupMessage *&Slot(eKind kind);
    // Removes the popup from the layer and deletes it later.
    void Discard(cPopupMessage *&popup);
    // The reply of the kind, through the client; false without one.
    bool Reply(eKind kind, bool yes);
    // The name in double quotation marks, or the number shown.
    QString SceneText(UWORD scene) const;

    cPopupMessage *mRecallPopup = nullptr;
    cPopupMessage *mUndoRecallPopup = nullptr;
    cPopupMessage *mStorePopup = nullptr;
    cPopupMessage *mUndoStorePopup = nullptr;
    UWORD mStoreSceneIndex = 0xFFFF;
};
