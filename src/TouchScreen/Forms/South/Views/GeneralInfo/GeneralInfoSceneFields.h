// The scene cells of a general-information view and of the clock view: the
// last recalled, the selected and the next scene, each with its number and
// name or with its description, from the scene manager intermediate client.
// Numbers are shown from 1 (`sceneNumber` is the scene's number + 1, so no
// scene, 0xFFFF, is 65536); a scene of 500 or more, or none, has an empty
// name and description. The last scene's info text (its recall time, the
// date when not today, and how it was recalled) is worked out when the cell
// is made and when another scene is recalled. Each value is replaced, and
// its signal emitted, only when it differs. GUI thread: the client's
// signals come queued from the dispatch thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "TouchScreen/Forms/South/Views/GeneralInfo/GeneralInfoDisplayFieldBase.h"

class cGeneralInfoDisplayFieldLastScene : public cGeneralInfoDisplayFieldBase
{
    Q_OBJECT
    Q_PROPERTY(QString lastScene READ GetLastScene NOTIFY lastSceneChanged)
    Q_PROPERTY(int sceneNumber READ GetSceneNumber NOTIFY sceneNumberChanged)
    Q_PROPERTY(QString infoText READ GetInfoText NOTIFY infoTextChanged)
public:
    cGeneralInfoDisplayFieldLastScene(int ViewIndex, int Position, QObject *Parent = nullptr);
    QString GetLastScene() const { return mName; }
    int GetSceneNumber() const { return mSceneNumber; }
    QString GetInfoText() const { return mInfoText; }
    // "hh:mm:ss" of the client's last recall, " yyyy-MM-dd" after it when
    // that was not today, then " (MIDI)" or " (EMB)"; empty for a number of
    // 500 or more.
    static QString InfoText(UWORD SceneNumber);

signals:
    void lastSceneChanged(const QString &name);
    void sceneNumberChanged(int number);
    void infoTextChanged(const QString &text);

public slots:
    // The scene client's reports.
    void LastRecalledSceneChanged(UWORD SceneNumber);
    void SceneHeaderChanged(UWORD SceneNumber);

private:
    QString mName;
    int mSceneNumber = 0;
    QString mInfoText;
};

class cGeneralInfoDisplayFieldLastSceneDescription : public cGeneralInfoDisplayFieldBase
{
    Q_OBJECT
    Q_PROPERTY(QString lastSceneDescription READ GetLastSceneDescription NOTIFY lastSceneDescriptionChanged)
public:
    cGeneralInfoDisplayFieldLastSceneDescription(int ViewIndex, int Position, QObject *Parent = nullptr);
    QString GetLastSceneDescription() const { return mDescription; }

signals:
    void lastSceneDescriptionChanged(const QString &description);

public slots:
    // The scene client's reports.
    void LastRecalledSceneChanged(UWORD SceneNumber);
    void SceneHeaderChanged(UWORD SceneNumber);

private:
    QString mDescription;
};

class cGeneralInfoDisplayFieldSelectedScene : public cGeneralInfoDisplayFieldBase
{
    Q_OBJECT
    Q_PROPERTY(QString selectedScene READ GetSelectedScene NOTIFY selectedSceneChanged)
    Q_PROPERTY(int sceneNumber READ GetSceneNumber NOTIFY sceneNumberChanged)
public:
    cGeneralInfoDisplayFieldSelectedScene(int ViewIndex, int Position, QObject *Parent = nullptr);
    QString GetSelectedScene() const { return mName; }
    int GetSceneNumber() const { return mSceneNumber; }

signals:
    void selectedSceneChanged(const QString &name);
    void sceneNumberChanged(int number);

public slots:
    // The scene client's reports.
    void SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber, UWORD GoSceneIndex,
                             UWORD GoSceneNumber);
    void SceneHeaderChanged(UWORD SceneNumber);

private:
    void Show(UWORD SceneNumber);

    QString mName;
    int mSceneNumber = 0;
};

class cGeneralInfoDisplayFieldNextScene : public cGeneralInfoDisplayFieldBase
{
    Q_OBJECT
    Q_PROPERTY(QString nextScene READ GetNextScene NOTIFY nextSceneChanged)
    Q_PROPERTY(int sceneNumber READ GetSceneNumber NOTIFY sceneNumberChanged)
public:
    cGeneralInfoDisplayFieldNextScene(int ViewIndex, int Position, QObject *Parent = nullptr);
    QString GetNextScene() const { return mName; }
    int GetSceneNumber() const { return mSceneNumber; }

signals:
    void nextSceneChanged(const QString &name);
    void sceneNumberChanged(int number);

public slots:
    // The scene client's reports.
    void SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber, UWORD GoSceneIndex,
                             UWORD GoSceneNumber);
    void SceneHeaderChanged(UWORD SceneNumber);

private:
    void Show(UWORD SceneNumber);

    QString mName;
    int mSceneNumber = 0;
};

class cGeneralInfoDisplayFieldSelectedSceneDescription : public cGeneralInfoDisplayFieldBase
{
    Q_OBJECT
    Q_PROPERTY(QString description READ GetDescription NOTIFY descriptionChanged)
public:
    cGeneralInfoDisplayFieldSelectedSceneDescription(int ViewIndex, int Position, QObject *Parent = nullptr);
    QString GetDescription() const { return mDescription; }

signals:
    void descriptionChanged(const QString &description);

public slots:
    // The scene client's reports.
    void SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber, UWORD GoSceneIndex,
                             UWORD GoSceneNumber);
    void SceneHeaderChanged(UWORD SceneNumber);

private:
    void Show(UWORD SceneNumber);

    QString mDescription;
};

class cGeneralInfoDisplayFieldNextSceneDescription : public cGeneralInfoDisplayFieldBase
{
    Q_OBJECT
    Q_PROPERTY(QString description READ GetDescription NOTIFY descriptionChanged)
public:
    cGeneralInfoDisplayFieldNextSceneDescription(int ViewIndex, int Position, QObject *Parent = nullptr);
    QString GetDescription() const { return mDescription; }

signals:
    void descriptionChanged(const QString &description);

public slots:
    // The scene client's reports.
    void SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber, UWORD GoSceneIndex,
                             UWORD GoSceneNumber);
    void SceneHeaderChanged(UWORD SceneNumber);

private:
    void Show(UWORD SceneNumber);

    QString mDescription;
};
