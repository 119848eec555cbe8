// The scene client's side of the scene data objects' reports, its
// cross-fade display and the slots the screens' notices run in.
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QVTCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

#include <QCoreApplication>

#include <cmath>

namespace SceneManagerIntermediateClientReportsDetail
{
// Both target values double as indices into the two-element arrays, so they have to be 0 and 1.
// The copy-filter handlers write slots 0 and 1 directly for rack and surface, and
// CopyFilterProgress reads the same slots through these names.
constexpr int RACK = cSceneManagerIntermediateData::SCENE_DATA_TARGET_STAGEBOX;
constexpr int SURFACE = cSceneManagerIntermediateData::SCENE_DATA_TARGET_SURFACE;
// An ended count runs on below zero to here, then rests at 0.
constexpr int ENDED_COUNT_LIMIT = -100;
// The rack's part of a filtered copy counts this many times the surface's.
constexpr int RACK_COPY_WEIGHT = 76;
} // namespace SceneManagerIntermediateClientReportsDetail

// The reports call this before they use a target as an array index, because a value other than 0
// or 1 would reach past the two-element arrays.
bool cSceneManagerIntermediateClient::KnownTarget(int target)
{
    namespace D = SceneManagerIntermediateClientReportsDetail;
    if (target == D::RACK || target == D::SURFACE)
        return true;
    ERR_TRACE("Unhandled eSceneDataTarget: %d", target);
    return false;
}

// Rebuilds one scene's entry in the painters' cache from the unit's data object. A target other
// than the rack is read as the surface, so the caller has to check it first.
void cSceneManagerIntermediateClient::CopyHeaderState(eTarget target, UWORD scene)
{
    namespace D = SceneManagerIntermediateClientReportsDetail;
    cSceneManagerIntermediateData *data = target == D::RACK ? static_cast<cSceneManagerIntermediateData *>(mRackData.get())
                                                            : mSurfaceDataObject.get();
    // Without a data object the cached states stay as the setters left them.
    if (data == nullptr || scene >= NUMBER_OF_SCENES)
        return;
    cSceneHeaderStates::sSceneState state;
    state.mExistsWithData = data->GetSceneExistsWithData(scene);
    state.mLocked = data->GetSceneLocked(scene);
    state.mHasFilters = data->GetSceneHasFilters(scene);
    state.mHasEmbeddedRecalls = data->GetSceneHasEmbeddedRecalls(scene);
    state.mCrossFadeTime = data->GetCrossFadeTime(scene);
    (target == D::RACK ? mMixRackData : mSurfaceData).SetSceneState(scene, state);
}

// ---------------------------------------------------------------- reports

void cSceneManagerIntermediateClient::SceneHeaderChanged(eTarget target, UWORD scene)
{
    namespace D = SceneManagerIntermediateClientReportsDetail;
    if (!KnownTarget(target))
        return;
    CopyHeaderState(target, scene);
    // A surface header only refreshes the cache. The names and cross-fade times shown come from
    // the rack, so the rest is for the rack alone.
    if (target != D::RACK)
        return;
    // StartSceneCrossFade takes its length from this stored maximum, so it has to follow each
    // header change.
    SetSceneCrossFadeMax(scene);
    // Silent until GotAllHeaders has run for the rack, which keeps the first load from tracing
    // scene after scene.
    if (mHeadersComplete[size_t(target)])
        TRACE("Scene %u of the mix rack: \"%s\"%s", unsigned(scene) + 1, qPrintable(GetSceneName(scene)),
              mMixRackData.GetSceneExistsWithData(scene) ? " stored" : "");
    emit SceneHeaderChanged(scene);
}

void cSceneManagerIntermediateClient::GotAllHeaders(eTarget target)
{
    namespace D = SceneManagerIntermediateClientReportsDetail;
    if (!KnownTarget(target))
        return;
    int stored = 0;
    for (UWORD scene = 0; scene < NUMBER_OF_SCENES; ++scene)
    {
        // Copies all 500 scenes again without a SceneHeaderChanged signal for each.
        CopyHeaderState(target, scene);
        // This reads the rack's time whichever unit reported, so the surface's pass only
        // recomputes the same maxima.
        SetSceneCrossFadeMax(scene);
        const cSceneHeaderStates &states = target == D::RACK ? mMixRackData : mSurfaceData;
        stored += states.GetSceneExistsWithData(scene) ? 1 : 0;
    }
    if (!mHeadersComplete[size_t(target)])
        TRACE("Scene headers of the %s: %d scenes stored", target == D::RACK ? "mix rack" : "surface", stored);
    mHeadersComplete[size_t(target)] = true;
}

void cSceneManagerIntermediateClient::SceneRecalled(eTarget target, UWORD scene)
{
    // Numbered scenes are announced through LastRecalledSceneNumberChanged; only the current
    // settings are handled here.
    if (!KnownTarget(target) || scene != SceneManagerIntermediateProtocol::CURRENT_SETTINGS_SCENE)
        return;
    // The units report separately and in either order. The first report only sets its flag, and
    // the second one completes the recall.
    mCurrentSettingsRecalled[size_t(target)] = true;
    if (!mCurrentSettingsRecalled[0] || !mCurrentSettingsRecalled[1])
        return;
    // Cleared before the signal, so that the next recall again waits for both units.
    mCurrentSettingsRecalled = {false, false};
    emit SceneCurrentSettingsRecalled();
    if (mLocalScope == SCENE_UPDATE_MANUAL)
        SetSceneUpdateManualScope(0);
}

void cSceneManagerIntermediateClient::SceneRecallFilterReceived(eTarget target, UWORD scene)
{
    namespace D = SceneManagerIntermediateClientReportsDetail;
    if (!KnownTarget(target))
        return;
    if (target == D::RACK)
        emit StageBoxSceneRecallFilterReceived(scene);
    else
        emit SurfaceSceneRecallFilterReceived(scene);
}

void cSceneManagerIntermediateClient::ScenesUpdated(eTarget target)
{
    if (!KnownTarget(target))
        return;
    // With targets 0 and 1, 1 - target is the other unit. The completion signal goes out when
    // neither is still updating, and a unit whose flag was never set counts as finished.
    mUpdateRunning[size_t(target)] = false;
    if (!mUpdateRunning[size_t(1 - target)])
        emit ScenesUpdateCompleteSignal();
}

// Announces a recall once the units agree. Example: the surface holds 4 and the rack reports 7, so
// nothing is signalled; when the surface then reports 7, it matches the stored rack value and the
// number signal goes out. While the surface holds NO_SCENE, the rack's report is enough.
void cSceneManagerIntermediateClient::LastRecalledSceneNumberChanged(eTarget target, UWORD scene, long long time,
                                                                     bool flag, bool embedded)
{
    namespace D = SceneManagerIntermediateClientReportsDetail;
    if (!KnownTarget(target))
        return;
    const UWORD surfaceBefore = mSurfaceLastRecalled;
    if (target == D::SURFACE)
    {
        mSurfaceLastRecalled = scene;
        // On this path only the number is signalled; SceneRecalledSignal, with the name, comes
        // from the rack's report.
        if (scene == mRackLastRecalled)
            emit LastRecalledSceneNumberChangedSignal(scene);
        return;
    }
    // Stored before the check for disagreement, because the surface's later report is compared
    // with this value.
    mRackLastRecalled = scene;
    mRackLastRecallTime = time;
    mRackRecallFlag = flag;
    mRackRecallEmbedded = embedded;
    // A rack recall that disagrees with the surface's stays silent until
    // the surface reports the same scene.
    if (surfaceBefore != scene && surfaceBefore != NO_SCENE)
        return;
    const QString name = GetSceneName(scene);
    TRACE("Scene %u recalled: \"%s\"", unsigned(scene) + 1, qPrintable(name));
    emit LastRecalledSceneNumberChangedSignal(scene);
    emit SceneRecalledSignal(name, scene);
}

void cSceneManagerIntermediateClient::AddingObjectBusyStatusChanged(eTarget target, unsigned int count)
{
    if (!KnownTarget(target))
        return;
    // The busy notice follows the sum of both units and changes only at its edges. With 3 objects
    // on the rack, a surface count going from 0 to 2 moves the sum from 3 to 5: the notice stays
    // up and only the new count is signalled.
    const unsigned int before = mObjectsBeingAdded[0] + mObjectsBeingAdded[1];
    mObjectsBeingAdded[size_t(target)] = count;
    const unsigned int after = mObjectsBeingAdded[0] + mObjectsBeingAdded[1];
    if (before == 0 && after != 0)
        emit DisplaySceneAddingObjectsBusyStatus();
    else if (before != 0 && after == 0)
        emit RemoveSceneAddingObjectsBusyStatus();
    emit SceneAddingObjectsBusyStatusChanged(int(after));
}

void cSceneManagerIntermediateClient::PreviewModeStatusChanged(eTarget target, bool on)
{
    namespace D = SceneManagerIntermediateClientReportsDetail;
    // The rack alone decides the mode shown. The overload with one argument takes a reported
    // state; the one with two arguments is the command.
    if (target == D::RACK)
        SetPreviewMode(on);
}

void cSceneManagerIntermediateClient::SceneUpdateStatusChanged(eTarget target, cSceneManager::eSceneUpdateScope scope)
{
    namespace D = SceneManagerIntermediateClientReportsDetail;
    // The scope's number is passed on unchanged, so cSceneManager's scope values have to match
    // those of eSceneUpdateState.
    if (target == D::RACK)
        SetLocalSceneUpdateState(int(scope));
}

void cSceneManagerIntermediateClient::CopyFilterProgress()
{
    namespace D = SceneManagerIntermediateClientReportsDetail;
    // A weighted mean, rounded down. Rack 50 and surface 100 give (76 * 50 + 100) / 77 = 50; rack
    // 100 and surface 0 give 98. The result cannot exceed the larger input, so it fits the UBYTE.
    emit CopyFilterProgressUpdated(
        UBYTE((D::RACK_COPY_WEIGHT * mCopyFilterProgress[D::RACK] + mCopyFilterProgress[D::SURFACE]) /
              (D::RACK_COPY_WEIGHT + 1)));
}

void cSceneManagerIntermediateClient::StageBoxCopyFilterStarted()
{
    mCopyFilterRunning[0] = true;
    // If the other unit is already copying, its start has opened the notice.
    if (!mCopyFilterRunning[1])
        emit CopyFilterStarted();
}

void cSceneManagerIntermediateClient::SurfaceCopyFilterStarted()
{
    mCopyFilterRunning[1] = true;
    if (!mCopyFilterRunning[0])
        emit CopyFilterStarted();
}

void cSceneManagerIntermediateClient::StageBoxCopyFilterProgressUpdated(UBYTE progress)
{
    mCopyFilterProgress[0] = progress;
    CopyFilterProgress();
}

void cSceneManagerIntermediateClient::SurfaceCopyFilterProgressUpdated(UBYTE progress)
{
    mCopyFilterProgress[1] = progress;
    CopyFilterProgress();
}

void cSceneManagerIntermediateClient::StageBoxCopyFilterComplete()
{
    mCopyFilterRunning[0] = false;
    // The unit that finishes last ends the notice. Until then this unit's progress stays in the
    // weighted mean.
    if (mCopyFilterRunning[1])
        return;
    emit CopyFilterComplete();
    // Without this reset the next copy's first report would be averaged with the other unit's old
    // final value.
    mCopyFilterProgress = {0, 0};
}

void cSceneManagerIntermediateClient::SurfaceCopyFilterComplete()
{
    mCopyFilterRunning[1] = false;
    if (mCopyFilterRunning[0])
        return;
    emit CopyFilterComplete();
    mCopyFilterProgress = {0, 0};
}

void cSceneManagerIntermediateClient::PowerUpSceneChanged()
{
    // The report carries no scene, so the index is looked up again.
    emit PowerUpSceneChangedSignal(PowerUpSceneIndex());
}

// ---------------------------------------------------------------- cross-fade display

UWORD cSceneManagerIntermediateClient::CrossFadeTicks(UWORD time)
{
    if (time == 0)
        return 0;
    // 1/256 s times 50 ticks a second: 256 gives 50 ticks and 640 gives 125. The largest input,
    // 65535, gives 12799, which fits a UWORD.
    const double ticks = std::trunc(double(time) * 0.00390625 * 50.0);
    // A time of 5 comes to 0.98 and truncates to 0, which would mean no cross-fade, so short times
    // are raised to one tick.
    return ticks < 1.0 ? UWORD(1) : UWORD(ticks);
}

UWORD cSceneManagerIntermediateClient::SetSceneCrossFadeMax(UWORD scene)
{
    if (scene >= NUMBER_OF_SCENES)
        return 0;
    const UWORD time = mRackData ? mRackData->GetCrossFadeTime(scene) : mMixRackData.GetCrossFadeTime(scene);
    mCrossFadeMax[scene] = CrossFadeTicks(time);
    return mCrossFadeMax[scene];
}

void cSceneManagerIntermediateClient::StartSceneCrossFade(UWORD scene)
{
    if (scene >= NUMBER_OF_SCENES)
    {
        ERR_TRACE("Cross-fade of scene %u ignored", unsigned(scene));
        return;
    }
    // The length is the one SetSceneCrossFadeMax stored last; a changed time has no effect until
    // that has run again.
    const UWORD length = mCrossFadeMax[scene];
    mCrossFadeLength[scene] = length;
    // A length of 0 also clears what an earlier cross-fade of this scene left.
    mCrossFadeRemaining[scene] = length;
    // A display already running takes the new counts up on its next tick.
    if (mCrossFadeRunning || length == 0)
        return;
    mCrossFadeRunning = true;
    emit StageBoxSceneRecallCrossFadeUpdated();
    // The exchange returns the old value, so the signal goes out only when the state changes.
    if (!mRecallActive.exchange(true))
        emit SceneRecallActiveUpdated();
}

// Advances every scene's count by one tick. A count of 2 goes to 1, then to -1, and on down to
// -99; the next step would be -100 and becomes 0. An ended cross-fade is thus shown for 99 ticks,
// about two seconds.
void cSceneManagerIntermediateClient::CrossFadeTick()
{
    namespace D = SceneManagerIntermediateClientReportsDetail;
    if (!mCrossFadeRunning)
    {
        // Ends the active state once no embedded recall holds it. The exchange is evaluated only
        // then, so a running embedded recall keeps the flag set.
        if (!mEmbeddedRecallActive && mRecallActive.exchange(false))
            emit SceneRecallActiveUpdated();
        return;
    }
    bool allZero = true;
    bool fading = false;
    for (auto &count : mCrossFadeRemaining)
    {
        int remaining = count.load();
        if (remaining == 0)
            continue;
        // Zero is reserved for "none runs", so a count that arrives there is stored as -1,
        // finished.
        --remaining;
        if (remaining == D::ENDED_COUNT_LIMIT)
            remaining = 0;
        else if (remaining == 0)
            remaining = -1;
        count = remaining;
        // Resting counts were skipped above, so this stays true only when every scene is now at 0.
        allZero = allZero && remaining == 0;
        fading = fading || (remaining != 0 && remaining != -1);
    }
    if (allZero)
        mCrossFadeRunning = false;
    // For a single cross-fade this happens on the tick its count turns -1, well before the display
    // itself stops.
    if (!fading && !mEmbeddedRecallActive && mRecallActive.exchange(false))
        emit SceneRecallActiveUpdated();
    // Also sent on the tick that stops the display, so the screens can draw the cleared counts.
    emit StageBoxSceneRecallCrossFadeUpdated();
}

// ---------------------------------------------------------------- GUI thread

QString cSceneManagerIntermediateClient::NumberedText(const char *text, UWORD scene)
{
    // The text is looked up at run time, so callers mark their literals with QT_TRANSLATE_NOOP
    // under this same context. Scene indices start at 0 and are shown from 1: index 0 reads "Scene
    // 1 stored".
    return QCoreApplication::translate("cSceneManagerIntermediateClient", text, "%1:Scene Number")
        .arg(unsigned(scene) + 1);
}

void cSceneManagerIntermediateClient::Popup(const QString &text)
{
    cNotificationPopupProxy *proxy = mHolder != nullptr ? mHolder->GetNotificationPopupProxy() : nullptr;
    if (proxy == nullptr)
    {
        // Traced once only, or each notice would repeat the line.
        if (!mPopupNoted)
            TRACE("not wired: the scene client's notices (%s)", qPrintable(text));
        mPopupNoted = true;
        return;
    }
    proxy->NewTimedPopup(text, POPUP_MS, 0);
}

void cSceneManagerIntermediateClient::SceneCopied(UWORD scene)
{
    Popup(NumberedText(QT_TRANSLATE_NOOP("cSceneManagerIntermediateClient", "Copied scene %1"), scene));
}

void cSceneManagerIntermediateClient::ScenePasted(UWORD scene)
{
    Popup(NumberedText(QT_TRANSLATE_NOOP("cSceneManagerIntermediateClient", "Pasted to scene %1"), scene));
}

void cSceneManagerIntermediateClient::SceneWasStored(UWORD scene)
{
    // The current settings have no scene number to show, so a signal takes the place of the popup.
    if (scene == SceneManagerIntermediateProtocol::CURRENT_SETTINGS_SCENE)
    {
        emit CurrentSettingsStored();
        return;
    }
    Popup(NumberedText(QT_TRANSLATE_NOOP("cSceneManagerIntermediateClient", "Scene %1 stored"), scene));
}

void cSceneManagerIntermediateClient::SceneListWasFull()
{
    Popup(tr("Scene list full"));
}

void cSceneManagerIntermediateClient::SceneUndoActioned()
{
    // One copy of the atomic serves both the range check and the index; the dispatch thread could
    // change it between two reads. NO_SCENE fails the check.
    const UWORD go = mGoSceneIndex;
    if (go < NUMBER_OF_SCENES)
        mCrossFadeRemaining[go] = 0;
    Popup(tr("Scene Undo Go"));
}

void cSceneManagerIntermediateClient::SceneUndoStoreActioned(UWORD scene)
{
    Popup(NumberedText(QT_TRANSLATE_NOOP("cSceneManagerIntermediateClient", "Scene %1 store Undo"), scene));
}

// The checks run in order: the preference that disables the surface's controls, the user's store
// permission, then the hook. A refusal is passed to the manager that made it, and a manager that
// does not exist refuses nothing.
void cSceneManagerIntermediateClient::SurfaceUpdateSwitch()
{
    if (mHolder == nullptr)
        return;
    cPreferencesManagerClient *preferences = mHolder->GetPreferencesManagerClient();
    if (preferences != nullptr && preferences->GetBoolPreference(PREF_SCENE_DISABLE_SURFACE_CONTROLS))
    {
        preferences->ControlBlocked();
        return;
    }
    cUIUserProfileManager *users = mHolder->GetUserProfileManager();
    if (users != nullptr &&
        !users->GetCurrentUserPermission(eUserPermissions(SceneManagerIntermediateProtocol::PERMISSION_SCENE_STORE)))
    {
        users->SurfacePermissionBlocked();
        return;
    }
    // Calling an empty std::function would throw.
    if (!mSceneStoreScreen)
    {
        if (!mSceneStoreScreenNoted)
            TRACE("not wired: the scenes page of the surface's update key");
        mSceneStoreScreenNoted = true;
        return;
    }
    mSceneStoreScreen();
}

// The list is rebuilt by one clearing followed by an addition for each file, with a change signal
// at every step.
void cSceneManagerIntermediateClient::ClearingCueFileList()
{
    mCueFileNames.clear();
    emit CueFileListChanged();
}

void cSceneManagerIntermediateClient::AddingCueFileName(QString name)
{
    mCueFileNames.append(name);
    emit CueFileListChanged();
}

void cSceneManagerIntermediateClient::DeleteingCueFileName(QString name)
{
    // Adding does not check for duplicates, so every entry with this name is removed.
    mCueFileNames.removeAll(name);
    emit CueFileListChanged();
}

void cSceneManagerIntermediateClient::CueFileNameLoaded(QString name)
{
    mLoadedCuelist = name;
}

void cSceneManagerIntermediateClient::CueFileNowDirtyChanged(bool dirty)
{
    // Stored before the signal, so a directly connected slot that asks GetLoadedCuelistDirty gets
    // the new value.
    mLoadedCuelistDirty = dirty;
    emit LoadedCuelistDirtyChanged(dirty);
}

void cSceneManagerIntermediateClient::ShowRecalled(QString)
{
    // The chosen scenes belonged to the show before this one.
    mScenesToUpdate.clear();
    if (mLocalScope == SCENE_UPDATE_MANUAL && mRackData)
        mRackData->SetSceneUpdateManualScope(0);
}

void cSceneManagerIntermediateClient::RoleProfileChanged()
{
    cUIRoleManager *roles = mHolder != nullptr ? mHolder->GetUIRoleManager() : nullptr;
    if (roles == nullptr)
        return;
    // Only the low byte of the role is passed on: 0x0102 becomes 2.
    const UBYTE role = UBYTE(roles->GetCurrentRoleID() & 0xFF);
    ForBothData([role](cSceneManagerIntermediateData &data) { data.SetRoleID(role); });
}

void cSceneManagerIntermediateClient::CurrentUserChanged(UWORD)
{
    if (!mRackData)
        return;
    // Leaves the power-up scene locked after a change of user. ToggleLock flips the state, so
    // calling it on a locked scene would unlock it; hence the test first. NO_SCENE means there is
    // none to lock.
    const UWORD scene = PowerUpSceneIndex();
    if (scene != NO_SCENE && !mRackData->GetSceneLocked(scene))
        mRackData->ToggleLock(scene);
}
