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
