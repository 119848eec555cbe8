// The forms of the two top corners of the touch screen, 112 by 55 each
// (scaled). The north-west corner holds the selected channel's toolbar and
// the current or last recalled scene, the north-east corner the selected
// mix's toolbar and the scene the next Go recalls; which of them a corner
// shows depends on the screen type. On the unified screen the scene panels
// wait above the corner and slide down for a while on a change or a Go.
// GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QPointer>
#include <QTimer>

class cChannelIndicationToolbarWidget;
class cMixChannelIndicationToolbarWidget;
class cPopupMessage;
class cSceneManagerIntermediateClient;
class cStyledPanel;
class cTextDisplay;
class QPropertyAnimation;

class cNorthWestCornerForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int HIDE_MS = 2500;
    static constexpr int GO_MS = 500;
    static constexpr int SLIDE_MS = 400;

    cNorthWestCornerForm(const cControlData &controlData, QWidget *parent);
    ~cNorthWestCornerForm() override;

    // Null where the screen type shows no channel.
    cChannelIndicationToolbarWidget *GetChannelIndicationToolbarWidget() const { return mToolbar; }
    cPopupMessage *GetPermissionPopup() const { return mPermissionPopup; }
    bool IsSlideRunning() const { return !mAnimation.isNull(); }
    bool IsGoPending() const { return mGoPending; }

    // Set while the scenes page shows on the unified screen, which shows
    // the scenes itself: the corner then holds back its scene indication.
    bool mSuppressSceneIndication = false;

signals:
    void StartAnimateSceneIndication(bool AnimateDown);
    void GoTimerStarted();
    void GoTimerComplete();

public slots:
    void SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber, UWORD GoSceneIndex,
                             UWORD GoSceneNumber);
    void SceneHeaderChanged(UWORD SceneNumber);
    void GoTimeout();
    void SceneGoButtonPressed();
    void HideSceneIndication();
    void ShowSceneIndication();
    void FinishedAnimating();
    void AnimationDeleted();
    void PermissionBlocked() override;
    void SceneDisplayLastRecalledChange(bool On);
    void SetLastSceneName();

private:
    void CreateChannelIndicationToolbarWidget();
    void CreateCurrentSceneWidgets();
    void CreateLastSceneWidgets();
    void CreatePermissionBlockedPopup();
    void SetCurrentSceneName(const QString &name);
    void AnimateSceneIndication(bool AnimateDown);
    void SlideDownForAWhile();
    void StartGoFlash();

    cSceneManagerIntermediateClient *mClient = nullptr;
    cChannelIndicationToolbarWidget *mToolbar = nullptr;
    cStyledPanel *mCurrentPanel = nullptr;
    cTextDisplay *mCurrentTitle = nullptr;
    cTextDisplay *mCurrentLine = nullptr;
    cTextDisplay *mCurrentLine2 = nullptr;
    cStyledPanel *mLastPanel = nullptr;
    cTextDisplay *mLastTitle = nullptr;
    cTextDisplay *mLastLine = nullptr;
    cTextDisplay *mLastLine2 = nullptr;
    cPopupMessage *mPermissionPopup = nullptr;
    QTimer mHideTimer;
    QTimer mGoTimer;
    // The animation deletes itself when it stops.
    QPointer<QPropertyAnimation> mAnimation;
    QPointer<QWidget> mSlidWidget;
    UWORD mCurrentScene = 0;
    UWORD mGoScene = 0;
    bool mSceneChanged = false;
    bool mGoPending = false;
    bool mLastRecalledMode = false;
};

class cNorthEastCornerForm : public cFormBase
{
    Q_OBJECT
public:
    cNorthEastCornerForm(const cControlData &controlData, QWidget *parent);
    ~cNorthEastCornerForm() override;

    // Null where the screen type shows no mix.
    cMixChannelIndicationToolbarWidget *GetMixChannelIndicationToolbarWidget() const { return mToolbar; }
    bool IsSlideRunning() const { return !mAnimation.isNull(); }

public slots:
    void GoTimerStarted();
    void GoTimerComplete();
    void AnimateSceneIndication(bool AnimateDown);
    void SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber, UWORD GoSceneIndex,
                             UWORD GoSceneNumber);
    void SceneHeaderChanged(UWORD SceneNumber);
    void FinishedAnimating();
    void AnimationDeleted();

private:
    void CreateMixChannelIndicationToolbarWidget();
    void CreateCurrentSceneWidgets();
    void SetSceneName(const QString &name);

    cSceneManagerIntermediateClient *mClient = nullptr;
    cMixChannelIndicationToolbarWidget *mToolbar = nullptr;
    cStyledPanel *mNextPanel = nullptr;
    cTextDisplay *mNextTitle = nullptr;
    cTextDisplay *mNextLine = nullptr;
    cTextDisplay *mNextLine2 = nullptr;
    QPointer<QPropertyAnimation> mAnimation;
    UWORD mGoScene = 0;
};
