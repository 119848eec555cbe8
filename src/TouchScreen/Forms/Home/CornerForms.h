// The forms of the two top corners of the touch screen, 112 by 55 each
// (scaled). The north-west corner holds the selected channel's toolbar,
// the north-east corner the selected mix's toolbar, on the processing and
// unified screens. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cChannelIndicationToolbarWidget;
class cMixChannelIndicationToolbarWidget;

class cNorthWestCornerForm : public cFormBase
{
    Q_OBJECT
public:
    cNorthWestCornerForm(const cControlData &controlData, QWidget *parent);
    ~cNorthWestCornerForm() override;

    // Null where the screen type shows no channel.
    cChannelIndicationToolbarWidget *GetChannelIndicationToolbarWidget() const { return mToolbar; }

    // Set while the scenes page shows on the unified screen, which shows
    // the scenes itself: the corner then holds back its scene indication.
    bool mSuppressSceneIndication = false;

signals:
    void StartAnimateSceneIndication(bool AnimateDown);
    void GoTimerStarted();
    void GoTimerComplete();

public slots:
    void PermissionBlocked() override;

private:
    void CreateChannelIndicationToolbarWidget();

    cChannelIndicationToolbarWidget *mToolbar = nullptr;
};

class cNorthEastCornerForm : public cFormBase
{
    Q_OBJECT
public:
    cNorthEastCornerForm(const cControlData &controlData, QWidget *parent);
    ~cNorthEastCornerForm() override;

    // Null where the screen type shows no mix.
    cMixChannelIndicationToolbarWidget *GetMixChannelIndicationToolbarWidget() const { return mToolbar; }

public slots:
    void GoTimerStarted() {}
    void GoTimerComplete() {}
    void AnimateSceneIndication(bool) {}

private:
    void CreateMixChannelIndicationToolbarWidget();

    cMixChannelIndicationToolbarWidget *mToolbar = nullptr;
};
