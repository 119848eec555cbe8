/*
 * Fetches the safes model manager from the UI manager holder afresh on each call and derives the
 * scene-safe tree and the area list from it. Both accessors go through ModelManager() and pass its
 * null on, so a caller must check the result before use.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesPages.h"

#include "Constants/PopupButtons.h"
#include "JTNet/Core/NotWiredTrace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"

cSafesModelManager *SceneSafesPages::ModelManager()
{
    // Static, so the pages share one trace object however often they ask.
    static cNotWiredTrace notWired;
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    auto *manager =
        holder ? holder->GetHeld<cSafesModelManager>(cUIManagerHolder::HELD_SAFES_MODEL_MANAGER) : nullptr;
    if (manager == nullptr)
        notWired.Trace("the safes model manager of the safes pages");
    return manager;
}

cUISceneSafeManager *SceneSafesPages::SceneSafeManager()
{
    cSafesModelManager *manager = ModelManager();
    return manager ? manager->GetSceneSafeManager() : nullptr;
}

QQmlObjectListModel<cSafesModel> *SceneSafesPages::SafesModels()
{
    cSafesModelManager *manager = ModelManager();
    return manager ? manager->GetSafesModels() : nullptr;
}

cPopupMessage *SceneSafesPages::MakeUnsavedChangesPopup(cFormBase *form, const QString &title, const QString &text)
{
    // The form is handed over as the popup's first argument; the closing rules are set before the
    // caller receives the popup.
    auto *popup = new cPopupMessage(form, title, text, BUTTONS_APPLY_DISCARD_CANCEL, MESSAGE_ICON_WARNING, true, true,
                                    nullptr, false);
    popup->SetSelfClosing(false);
    popup->SetExternalCloseAllowed(false);
    return popup;
}
