// What the four safes pages share outside their classes: the tree and its
// areas from the holder's safes model manager, and the "Unsaved Changes"
// popup. GUI thread.
#pragma once

#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"

#include <QString>

class cFormBase;
class cPopupMessage;
class cSafesModelManager;
class cUISceneSafeManager;

namespace SceneSafesPages
{
// The holder's safes model manager; null, traced once, without one.
cSafesModelManager *ModelManager();
cUISceneSafeManager *SceneSafeManager();
QQmlObjectListModel<cSafesModel> *SafesModels();

// Apply (0), Discard (1) and Cancel (2) under the title and text, on the
// form's layers; not self-closing and not closable by a press outside.
cPopupMessage *MakeUnsavedChangesPopup(cFormBase *form, const QString &title, const QString &text);
} // namespace SceneSafesPages
