/*
 * Shows either all scenes or the cue list in one list box by swapping two sets of painters, which
 * the form owns and the box only points to. Painters must therefore leave the box before they are
 * deleted. Signals from the scene manager client refill, re-mark or repaint the box, and a
 * selection goes back to the client as the current and go scene. A click can then perform the go,
 * subject to a preference, running updates and the role. Role changes adjust the range of allowed
 * scenes.
 */
#include "TouchScreen/Forms/East/EastWestSettingsSceneList.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTQtGUIComponents/EastWestSceneListWidgetPainter.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/ScenesListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>

namespace EastWestSettingsSceneListDetail
{
constexpr UWORD NO_SCENE = cSceneManagerIntermediateClient::NO_SCENE;
constexpr UWORD LAST_SCENE = cScenesListboxWidget::LAST_SCENE_INDEX;

// Looked up at each use and null while the holder does not exist, so callers test the result.
cSceneManagerIntermediateClient *Scenes()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetSceneManagerClient() : nullptr;
}
cUIRoleManager *Roles()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUIRoleManager() : nullptr;
}
// Gives the list box -1 for no scene. Cast directly, the unsigned NO_SCENE would look like a row
// number; a real index such as 7 stays 7.
int ListIndex(UWORD index)
{
    return index == NO_SCENE ? -1 : int(index);
}
} // namespace EastWestSettingsSceneListDetail

// Builds the panel, list box and driver first, then the painters, and fills the box after the
// signals are connected.
cEastWestSettingsSceneList::cEastWestSettingsSceneList(bool showTitle, bool detectSwipes, const QRect &rect,
                                                       const QString &viewName, const QString &objectName,
                                                       const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 112, 541), mViewName(viewName)
{
    using namespace EastWestSettingsSceneListDetail;
    setObjectName(QStringLiteral("EastWestSettingsSceneList"));
    setFixedSize(rect.size());
    const double s = cScreenScaling::GetScalingFactor();
    const int W = rect.width();
    const int H = rect.height();
    cSceneManagerIntermediateClient *scenes = Scenes();
    // Read before the painters are made, because UpdateCueListWidgetsToPlaylist checks it to
    // decide whether to refill the box. Without a client the plain scene list is shown.
    mCueListSelected = scenes != nullptr && scenes->GetCueListInUse();

    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(viewName);
    mPanel->SetTitle(QString(), 40, Qt::Horizontal, Qt::AlignHCenter);
    mPanel->setGeometry(rect);
    mSceneListBox = new cScenesListboxWidget(int(GetControlFlags()), mPanel);
    if (showTitle)
    {
        mTitle = new cTextDisplay(QCoreApplication::translate("cEastWestSettingsSceneList", "Scenes"),
                                  cTouchScreenFontManager::Instance()->mPanelTitleStyle, mPanel);
        mTitle->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        mTitle->setGeometry(cQVTScreenScaling::GetScaledGeometry(7, 3, 95, 24));
        // The top margin of 27 leaves room for the title; the other sides get 5. At a scale of 1,
        // a rect of 300 by 400 gives a box of 290 by 368, or 290 by 390 without a title.
        mSceneListBox->setGeometry(int(5 * s), int(27 * s), int(W - 10 * s), int(H - 5 * s - 27 * s));
    }
    else
        mSceneListBox->setGeometry(int(5 * s), int(5 * s), int(W - 10 * s), int(H - 10 * s));
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mSceneListBox->SetFontStyles(fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle3,
                                 fonts->mListboxInactiveStyle);
    mSceneListBox->SetScrollBarOff(true);
    // Kept in a named variable so that the pointer from constData() stays valid while the wrapper
    // is constructed.
    const QByteArray driverName = objectName.toLatin1();
    mListDriver = new cListboxControlDriverWrapper(mSceneListBox, driverName.constData(),
                                                   GetExternalControllerManager(),
                                                   cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    // As a child of the form, the driver is deleted after the destructor's body has emptied the
    // box.
    mListDriver->setParent(this);

    mScenePainters.resize(SCENES, nullptr);
    // Null marks a cue entry without a scene; the scene painters, in contrast, are all created
    // just below.
    mCueListPainters.resize(SCENES, nullptr);
    for (int k = 0; k < SCENES; ++k)
        mScenePainters[size_t(k)] = new cEastWestSceneListWidgetPainter(UWORD(k), this);
    UpdateCueListWidgetsToPlaylist();

    if (detectSwipes)
    {
        mSceneListBox->SetDetectHorizontalSwipes(true);
        connect(mSceneListBox, &cListboxWidget::SwipeLeft, this, &cEastWestSettingsSceneList::SwipeLeft);
        connect(mSceneListBox, &cListboxWidget::SwipeRight, this, &cEastWestSettingsSceneList::SwipeRight);
    }
    UpdateAllowedScenes();
    ConnectSignalSlots();
    mSceneListBox->SetCueListSelected(mCueListSelected);
    // With the cue list in use, the box was already filled while the painters were made. Both
    // functions empty it first, so no row appears twice.
    if (mCueListSelected)
        CueListSelected();
    else
        ScenesListSelected();
    // The signals report later changes only, so the present marks are fetched once here.
    if (scenes != nullptr)
        mSceneListBox->SetCurrentAndGoIndex(ListIndex(scenes->GetCurrentSceneIndex()),
                                            ListIndex(scenes->GetGoSceneIndex()));
}

cEastWestSettingsSceneList::~cEastWestSettingsSceneList()
{
    // The list box does not own its items.
    if (mSceneListBox != nullptr)
        mSceneListBox->RemoveAllItems();
    // The box is emptied before this, as it outlives the destructor's body and would otherwise
    // hold pointers to deleted painters.
    for (cEastWestSceneListWidgetPainter *painter : mScenePainters)
        delete painter;
    for (cEastWestSceneListWidgetPainter *painter : mCueListPainters)
        delete painter;
}

void cEastWestSettingsSceneList::ConnectSignalSlots()
{
    using namespace EastWestSettingsSceneListDetail;
    using L = cEastWestSettingsSceneList;
    connect(mSceneListBox, &cListboxWidget::SelectedItemChanged, this, &L::SelectedSceneChanged);
    // Queued, so the click is handled after the box has finished with the touch. If the same touch
    // moved the selection, SelectedSceneChanged has by then sent the new index that the go relies
    // on.
    connect(mSceneListBox, &cListboxWidget::ThisItemClicked, this, &L::SceneListItemClicked, Qt::QueuedConnection);
    if (cSceneManagerIntermediateClient *scenes = Scenes())
    {
        using C = cSceneManagerIntermediateClient;
        // Queued like the client's other signals here, so painters are not deleted or rows
        // refilled in the middle of the client's own call.
        connect(scenes, &C::SceneIndexesChanged, this, &L::SceneIndexesChanged, Qt::QueuedConnection);
        connect(scenes, &C::SelectedSceneListChanged, this, &L::SelectedListChanged, Qt::QueuedConnection);
        connect(scenes, &C::CuelistChanged, this, &L::UpdateCueListWidgetsToPlaylist, Qt::QueuedConnection);
        connect(scenes, &C::StageBoxSceneRecallCrossFadeUpdated, this, &L::StageBoxSceneRecallCrossFadeUpdated,
                Qt::QueuedConnection);
        connect(scenes, qOverload<UWORD>(&C::SceneHeaderChanged), this, &L::SceneHeaderChanged, Qt::QueuedConnection);
    }
    if (cUIRoleManager *roles = Roles())
    {
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &L::CurrentRoleIDChanged);
        connect(roles, &cUIRoleManager::RoleProfileChanged, this, &L::RoleProfileChanged);
    }
}

void cEastWestSettingsSceneList::UpdateAllowedScenes()
{
    using namespace EastWestSettingsSceneListDetail;
    cUIRoleManager *roles = Roles();
    // Without a role manager the box keeps the limits it has.
    if (roles == nullptr)
        return;
    const UWORD start = roles->GetCurrentRoleAllowedScenesStartNumber();
    const UWORD end = roles->GetCurrentRoleAllowedScenesEndNumber();
    // Out-of-range limits widen to the whole list: a start equal to SCENES becomes 0, and an end
    // beyond LAST_SCENE becomes LAST_SCENE.
    mSceneListBox->SetAllowedScenesStartNumber(start < SCENES ? start : 0);
    mSceneListBox->SetAllowedScenesEndNumber(end < LAST_SCENE ? end : LAST_SCENE);
    mSceneListBox->update();
}

// Takes the scene from the selected painter and not from the row, because the two differ in the
// cue list: if row 2 shows scene 40, the result is 40.
UWORD cEastWestSettingsSceneList::GetSelectedSceneNumber() const
{
    using namespace EastWestSettingsSceneListDetail;
    const int index = mSceneListBox->GetSelectedIndex();
    // The bounds are checked before the item is fetched. A null item stays null through the cast,
    // so the one test below covers both no selection and an item of another type.
    const auto *painter = dynamic_cast<const cEastWestSceneListWidgetPainter *>(
        mSceneListBox->IndexIsInBounds(index) ? mSceneListBox->GetItemAtIndex(index) : nullptr);
    if (painter == nullptr)
    {
        ERR_TRACE("No Scene Selected");
        return NO_SCENE;
    }
    return painter->GetScene();
}

void cEastWestSettingsSceneList::RequestDisconnection()
{
    mSceneListBox->PublicRequestDisconnection();
}

void cEastWestSettingsSceneList::ScenesListSelected()
{
    mCueListSelected = false;
    mSceneListBox->RemoveAllItems();
    // AddItemLater calls have to be followed by UpdateingListIsComplete, which ends the refill.
    for (cEastWestSceneListWidgetPainter *painter : mScenePainters)
        mSceneListBox->AddItemLater(painter);
    mSceneListBox->UpdateingListIsComplete();
    mSceneListBox->update();
}

void cEastWestSettingsSceneList::CueListSelected()
{
    mCueListSelected = true;
    mSceneListBox->RemoveAllItems();
    // Empty entries take no row, so the box can hold fewer rows than SCENES.
    for (cEastWestSceneListWidgetPainter *painter : mCueListPainters)
        if (painter != nullptr)
            mSceneListBox->AddItemLater(painter);
    mSceneListBox->UpdateingListIsComplete();
    mSceneListBox->update();
}

void cEastWestSettingsSceneList::SelectedListChanged(bool cueList)
{
    mCueListSelected = cueList;
    mSceneListBox->SetCueListSelected(cueList);
    if (cueList)
        CueListSelected();
    else
        ScenesListSelected();
}

void cEastWestSettingsSceneList::UpdateCueListWidgetsToPlaylist()
{
    using namespace EastWestSettingsSceneListDetail;
    // The loop below deletes the cue painters, so they must leave the box first. While the scene
    // list is shown they are not in it, and the box is left alone.
    if (mCueListSelected)
        mSceneListBox->RemoveAllItems();
    cSceneManagerIntermediateClient *scenes = Scenes();
    for (int k = 0; k < SCENES; ++k)
    {
        delete mCueListPainters[size_t(k)];
        // Cleared at once, since both continue branches below would otherwise leave a pointer to
        // the deleted painter.
        mCueListPainters[size_t(k)] = nullptr;
        const UWORD scene = scenes != nullptr ? scenes->GetCueListEntry(UWORD(k)) : NO_SCENE;
        if (scene == NO_SCENE)
            continue;
        // The cue list comes from the surface: an entry past the last scene
        // names no scene and stays empty.
        if (scene >= SCENES)
        {
            ERR_TRACE("Cue list entry %d names scene %u, which does not exist; left empty", k, unsigned(scene));
            continue;
        }
        mCueListPainters[size_t(k)] = new cEastWestSceneListWidgetPainter(scene, this);
    }
    // Puts the new painters into the box that was emptied above.
    if (mCueListSelected)
        CueListSelected();
}

void cEastWestSettingsSceneList::SceneIndexesChanged(UWORD current, UWORD, UWORD go, UWORD)
{
    using namespace EastWestSettingsSceneListDetail;
    mSceneListBox->SetCurrentAndGoIndex(ListIndex(current), ListIndex(go));
}

void cEastWestSettingsSceneList::SelectedSceneChanged(bool indexChanged)
{
    const int index = mSceneListBox->GetSelectedIndex();
    // Touching the row that is already marked as go sends nothing. If go has since moved from row
    // 5 to row 6, touching row 5 again does send it.
    if (!indexChanged && index == mSceneListBox->GetGoIndex())
        return;
    // A negative index means no selection; cast to UWORD it would become a large scene index.
    if (index < 0)
        return;
    if (cSceneManagerIntermediateClient *scenes = EastWestSettingsSceneListDetail::Scenes())
        scenes->SetCurrentAndGoSceneIndex(UWORD(index), UWORD(index));
}

void cEastWestSettingsSceneList::SceneListItemClicked(int index)
{
    using namespace EastWestSettingsSceneListDetail;
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cPreferencesManagerClient *preferences = holder != nullptr ? holder->GetPreferencesManagerClient() : nullptr;
    cSceneManagerIntermediateClient *scenes = Scenes();
    if (preferences == nullptr || scenes == nullptr ||
        !preferences->GetBoolPreference(PREF_SCENE_GO_ON_TOUCH))
        return;
    // No go is started by touch while the local or the remote update state is 1.
    if (scenes->GetLocalSceneUpdateState() == 1 || scenes->GetRemoteSceneUpdateState() == 1)
        return;
    cUIRoleManager *roles = Roles();
    // The role is asked about the plain scene list only, where the row is the scene number.
    // PerformGo takes no index; it relies on the go scene already set in the client.
    if (mCueListSelected || roles == nullptr || roles->IsSceneAllowed(UWORD(index)))
        scenes->PerformGo();
}

// Both sets are told, because the painters of the hidden list live on and are shown again later.
// One scene may also stand in several cue entries, so the walk does not stop at a match.
void cEastWestSettingsSceneList::SceneHeaderChanged(UWORD scene)
{
    for (cEastWestSceneListWidgetPainter *painter : mScenePainters)
        if (painter != nullptr)
            painter->SceneHeaderChanged(scene);
    for (cEastWestSceneListWidgetPainter *painter : mCueListPainters)
        if (painter != nullptr)
            painter->SceneHeaderChanged(scene);
}

void cEastWestSettingsSceneList::StageBoxSceneRecallCrossFadeUpdated()
{
    mSceneListBox->update();
}

void cEastWestSettingsSceneList::RoleProfileChanged(UBYTE)
{
    // The signal's argument is not needed: the limits are read afresh from the role manager.
    UpdateAllowedScenes();
}

void cEastWestSettingsSceneList::CurrentRoleIDChanged(UBYTE)
{
    UpdateAllowedScenes();
}
