// The user interface's client of the scene manager: the current and Go
// scene numbers, scene names and the last recalled scene, each change
// announced; the mix rack's and the surface's scene data, the role's
// allowed scenes, running crossfades, the scene-update states and preview
// mode. Its network side fills it through the setters. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/SceneManager/SceneHeaderStates.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

class cSceneManagerIntermediateClient : public QObject
{
    Q_OBJECT
public:
    static constexpr UWORD NO_SCENE = 0xFFFF;

    explicit cSceneManagerIntermediateClient(QObject *parent = nullptr);
    ~cSceneManagerIntermediateClient() override;

    UWORD GetCurrentSceneNumber() const { return mCurrentScene; }
    UWORD GetGoSceneNumber() const { return mGoScene; }
    UWORD GetLastSceneRecalled() const { return mLastRecalled; }
    // Empty for a scene without a name.
    QString GetSceneName(UWORD index) const { return mNames.value(index); }

    void SetSceneIndexes(UWORD currentScene, UWORD goScene);
    void SetSceneName(UWORD index, const QString &name);
    void SetLastSceneRecalled(UWORD index);

    // Scene-update states: no update runs, or a manual or automatic one.
    enum eSceneUpdateState : int
    {
        SCENE_UPDATE_MANUAL = 0,
        SCENE_UPDATE_AUTOMATIC = 1,
        SCENE_UPDATE_NONE = 2
    };

    cSceneHeaderStates &GetMixRackSceneData() { return mMixRackData; }
    const cSceneHeaderStates &GetMixRackSceneData() const { return mMixRackData; }
    cSceneHeaderStates &GetSurfaceSceneData() { return mSurfaceData; }
    const cSceneHeaderStates &GetSurfaceSceneData() const { return mSurfaceData; }

    // True when the current role may use the scene; all are allowed until
    // a role restricts them.
    bool GetSceneIsAllowed(UWORD index) const { return !mRestricted || mAllowed.contains(index); }
    void SetAllowedScenes(const QSet<UWORD> &allowed);
    void ClearSceneRestrictions() { mRestricted = false; }

    UWORD PowerUpSceneIndex() const { return mPowerUpScene; }
    void SetPowerUpSceneIndex(UWORD index) { mPowerUpScene = index; }

    // A running crossfade of a scene, in the rack's time units. A negative
    // remaining time means it finished; 0 means none ran.
    int GetCrossFadeTotalTime(UWORD index) const { return mCrossFades.value(index).first; }
    int GetCrossFadeRemainingTime(UWORD index) const { return mCrossFades.value(index).second; }
    void SetCrossFadeTimes(UWORD index, int total, int remaining);

    const QSet<UWORD> &GetScenesToUpdate() const { return mScenesToUpdate; }
    void SetScenesToUpdate(const QSet<UWORD> &scenes) { mScenesToUpdate = scenes; }

    int GetRemoteSceneUpdateState() const { return mRemoteUpdateState; }
    int GetLocalSceneUpdateState() const { return mLocalUpdateState; }
    void SetRemoteSceneUpdateState(int state);
    void SetLocalSceneUpdateState(int state);
    bool GetPreviewMode() const { return mPreviewMode; }
    void SetPreviewMode(bool preview);
    // What the network side reports of the intermediate's stores and deletes.
    void SceneStored(UWORD scene) { emit SceneStoring(scene); }
    void SceneUndoStoreStarted(UWORD scene) { emit SceneUndoStoreSignal(scene); }
    void SceneDeleted(UWORD scene) { emit SceneDeleteSignal(scene); }

signals:
    // Second: the current scene, fourth: the Go scene.
    void SceneIndexesChanged(UWORD previousScene, UWORD currentScene, UWORD nextScene, UWORD goScene);
    void SceneHeaderChanged(UWORD index);
    void LastRecalledSceneNumberChangedSignal(UWORD index);
    // True while either update state is automatic.
    void AutoUpdateStatusChangedSignal(bool AutoUpdate);
    void RemoteSceneUpdateStatusChangedSignal();
    void LocalSceneUpdateStatusChangedSignal();
    void PreviewModeStatusChangedSignal(bool PreviewMode);
    // The intermediate finished a store (its 0x1005), started an undo of
    // the last store (0x102A) or deleted a scene (0x102B).
    void SceneStoring(UWORD Scene);
    void SceneUndoStoreSignal(UWORD Scene);
    void SceneDeleteSignal(UWORD Scene);
    // The surface's scene update key was pressed (the intermediate's 0x1010
    // with true): the touch screens close their help.
    void SurfaceUpdateSwitchIsPressed();

private:
    bool IsAutoUpdating() const;
    void ChangeUpdateState(int &held, int state, void (cSceneManagerIntermediateClient::*changed)());

    UWORD mCurrentScene = 0;
    UWORD mGoScene = 0;
    UWORD mLastRecalled = NO_SCENE;
    QHash<UWORD, QString> mNames;
    cSceneHeaderStates mMixRackData;
    cSceneHeaderStates mSurfaceData;
    bool mRestricted = false;
    QSet<UWORD> mAllowed;
    UWORD mPowerUpScene = NO_SCENE;
    QHash<UWORD, QPair<int, int>> mCrossFades;
    QSet<UWORD> mScenesToUpdate;
    int mRemoteUpdateState = SCENE_UPDATE_NONE;
    int mLocalUpdateState = SCENE_UPDATE_NONE;
    bool mPreviewMode = false;
};
