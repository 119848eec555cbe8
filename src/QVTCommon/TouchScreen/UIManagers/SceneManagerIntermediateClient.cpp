#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"

#include <QMetaType>

cSceneManagerIntermediateClient::cSceneManagerIntermediateClient(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<UWORD>("UWORD");
}

cSceneManagerIntermediateClient::~cSceneManagerIntermediateClient() = default;

void cSceneManagerIntermediateClient::SetSceneIndexes(UWORD currentScene, UWORD goScene)
{
    mCurrentScene = currentScene;
    mGoScene = goScene;
    emit SceneIndexesChanged(UWORD(currentScene - 1), currentScene, UWORD(currentScene + 1), goScene);
}

void cSceneManagerIntermediateClient::SetSceneName(UWORD index, const QString &name)
{
    mNames.insert(index, name);
    emit SceneHeaderChanged(index);
}

void cSceneManagerIntermediateClient::SetLastSceneRecalled(UWORD index)
{
    mLastRecalled = index;
    emit LastRecalledSceneNumberChangedSignal(index);
}

void cSceneManagerIntermediateClient::SetAllowedScenes(const QSet<UWORD> &allowed)
{
    mRestricted = true;
    mAllowed = allowed;
}

void cSceneManagerIntermediateClient::SetCrossFadeTimes(UWORD index, int total, int remaining)
{
    mCrossFades.insert(index, qMakePair(total, remaining));
}

bool cSceneManagerIntermediateClient::IsAutoUpdating() const
{
    return mRemoteUpdateState == SCENE_UPDATE_AUTOMATIC || mLocalUpdateState == SCENE_UPDATE_AUTOMATIC;
}

void cSceneManagerIntermediateClient::ChangeUpdateState(int &held, int state, void (cSceneManagerIntermediateClient::*changed)())
{
    if (state == held)
        return;
    const bool wasAutomatic = IsAutoUpdating();
    held = state;
    emit(this->*changed)();
    if (IsAutoUpdating() != wasAutomatic)
        emit AutoUpdateStatusChangedSignal(IsAutoUpdating());
}

void cSceneManagerIntermediateClient::SetRemoteSceneUpdateState(int state)
{
    ChangeUpdateState(mRemoteUpdateState, state, &cSceneManagerIntermediateClient::RemoteSceneUpdateStatusChangedSignal);
}

void cSceneManagerIntermediateClient::SetLocalSceneUpdateState(int state)
{
    ChangeUpdateState(mLocalUpdateState, state, &cSceneManagerIntermediateClient::LocalSceneUpdateStatusChangedSignal);
}

void cSceneManagerIntermediateClient::SetPreviewMode(bool preview)
{
    if (preview == mPreviewMode)
        return;
    mPreviewMode = preview;
    emit PreviewModeStatusChangedSignal(preview);
}
