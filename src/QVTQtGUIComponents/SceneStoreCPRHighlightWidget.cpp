/*
 * Keeps one flag, set by a store and cleared by an undo, a delete or a show recall, that decides
 * through CanShow whether the highlight may appear.
 */
#include "QVTQtGUIComponents/SceneStoreCPRHighlightWidget.h"

#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

cSceneStoreCPRHighlightWidget::cSceneStoreCPRHighlightWidget(QWidget *parent)
    : cCPRHighlightWidget(parent, CPR_TARGET_NONE, QString(), QString(), QColor(0, 0, 0, 0))
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (cSceneManagerIntermediateClient *client = holder->GetSceneManagerClient())
    {
        // The class declares no Q_OBJECT, and lambdas need none. Passing this as the context
        // object ends the connections when the widget is destroyed.
        connect(client, &cSceneManagerIntermediateClient::SceneStoring, this, [this] { SceneStoring(); });
        connect(client, &cSceneManagerIntermediateClient::SceneUndoStoreSignal, this, [this] { SceneUndoStoreSlot(); });
        connect(client, &cSceneManagerIntermediateClient::SceneDeleteSignal, this, [this] { SceneDeleteSlot(); });
    }
    if (cShowManagerClient *shows = holder->GetShowManagerClient())
        connect(shows, &cShowManagerClient::ShowRecalled, this, [this] { ShowRecalled(); });
}

cSceneStoreCPRHighlightWidget::~cSceneStoreCPRHighlightWidget() = default;

// Only permits the highlight; nothing is shown from here.
void cSceneStoreCPRHighlightWidget::SceneStoring() { mSceneStored = true; }

void cSceneStoreCPRHighlightWidget::Forget()
{
    // The flag is cleared first, so CanShow already answers false while SetVisible runs.
    mSceneStored = false;
    SetVisible(false, CPR_TASK_RESET);
}

void cSceneStoreCPRHighlightWidget::SceneUndoStoreSlot() { Forget(); }
void cSceneStoreCPRHighlightWidget::SceneDeleteSlot() { Forget(); }
void cSceneStoreCPRHighlightWidget::ShowRecalled() { Forget(); }
