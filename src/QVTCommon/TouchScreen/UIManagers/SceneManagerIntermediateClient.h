// The user interface's client of the scene manager: the current and Go
// scene numbers, scene names and the last recalled scene, each change
// announced. Its network side fills it through the setters. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QHash>
#include <QObject>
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

signals:
    // Second: the current scene, fourth: the Go scene.
    void SceneIndexesChanged(UWORD previousScene, UWORD currentScene, UWORD nextScene, UWORD goScene);
    void SceneHeaderChanged(UWORD index);
    void LastRecalledSceneNumberChangedSignal(UWORD index);

private:
    UWORD mCurrentScene = 0;
    UWORD mGoScene = 0;
    UWORD mLastRecalled = NO_SCENE;
    QHash<UWORD, QString> mNames;
};
