// Small pieces the scenes screen's pages and popups share.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"

#include <QRect>
#include <QString>

#include <functional>
#include <utility>

class cAbstractListItem;
class cDragAndDropScenesListboxWidget;
class cFormBase;
class cListboxControlDriverWrapper;
class cListboxWidget;
class cRadioButtonContainer;
class cScenesListboxWidget;
class cSwitchWidget;
class cTextDisplay;
class QWidget;

namespace ScenesScreenParts
{
// A switch with one of the project's switch styles.
cSwitchWidget *MakeButton(QWidget *parent, const QString &label, const QString &style, const char *objectName);
// The list column's two view switches, "All Scenes" and "Current Cue List"
// (the texts as the page translates them), side by side at its top.
std::pair<cSwitchWidget *, cSwitchWidget *> MakeViewButtons(QWidget *listPanel, const QString &allScenes,
                                                            const QString &cueList);
// The current role's first and last scene, kept inside the 500 memories
// (a first scene of 500 or more is 0, a last one of 499 or more is 499).
std::pair<UWORD, UWORD> CurrentRoleRange();
// The list's rows outside the current role's range drawn inactive.
void ApplyRoleRange(cScenesListboxWidget &list);
void ApplyRoleRange(cDragAndDropScenesListboxWidget &list);
// A scene list column of a drag-and-drop page: the centred heading in the
// 30 pixels at `column`'s top, the list from `listTop` down to the column's
// bottom, never narrower than the column (all at scale 1). The list does
// not highlight its selection and has no disabled overlay.
std::pair<cTextDisplay *, cDragAndDropScenesListboxWidget *> MakeSceneColumn(QWidget *panel, int controlFlags,
                                                                             const QString &heading,
                                                                             const char *headingName,
                                                                             const char *listName,
                                                                             const QRect &column, int listTop);
// The surface control's driver of a page's list, named `name` with the
// form's screen prefix. Caller holds the dispatch lock.
cListboxControlDriverWrapper *MakeListDriver(const cFormBase &form, cListboxWidget *list, const char *name);
// Whether the current user may edit scenes (true without a profile manager).
bool MayEditScenes();
// Lets go of the surface control the form's list holds, before a popup.
void DetachExternalController(const cFormBase &form);
// Connects the role manager's changes of the current role and of a role's
// profile to the page's slots of the same names (nothing without a role
// manager).
template <typename tPage> void FollowRoleChanges(tPage *page)
{
    if (cUIRoleManager *roles = cUIManagerHolder::Instance()->GetUIRoleManager())
    {
        QObject::connect(roles, &cUIRoleManager::CurrentRoleIDChanged, page, &tPage::CurrentRoleChanged);
        QObject::connect(roles, &cUIRoleManager::RoleProfileChanged, page, &tPage::RoleProfileChanged);
    }
}
// Whether `role` is the current one (true without a role manager), so that
// a change of its profile concerns the pages.
bool IsCurrentRole(UBYTE role);
// Replaces the list's rows with rows 0 to count - 1 of `row` (null ones
// left out), marked as the cue list's or the memories'; the list hands its
// rows back when they are taken out again.
void ShowRows(cScenesListboxWidget &list, int count, const std::function<cAbstractListItem *(int)> &row,
              bool cueList);
// Puts the view group on `wanted` unless it is there already; the group's
// change signal then shows the view.
void FollowListChoice(cRadioButtonContainer &group, cSwitchWidget *wanted);
// Shows a small popup centred in the 790 x 600 form area (scaled) on the
// form's local layer 2 over a backdrop; returns the rectangle it took.
QRect ShowCentredPopup(cFormBase &form, QWidget *popup);
// Asks the form's dialog for the cue list editor; traces when the form has
// no dialog.
void OpenCueListEditor(const cFormBase &form);
} // namespace ScenesScreenParts
