// The small "From"/"To" popup in which the user picks a range of scenes.
// It changes nothing itself: on closing it tells its owner whether the
// user applied, and the owner reads the two values. Both fields keep to the
// current role's scene range.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

class cFormBase;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;

class cSceneUpdateSelectRangeForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    // GUI thread, all of it. `name` ends the two fields' driver names;
    // the popup is shown on the owner's local layer.
    cSceneUpdateSelectRangeForm(const char *name, QString title, cFormBase *owner);

    void Display();
    bool IsDisplaying() const { return mDisplaying; }
    UWORD GetFromSceneNumber() const;
    UWORD GetToSceneNumber() const;
    void UpdateAllowedScenes();
    void UpdateButtonStates();

    cUserControlDataRepresenter *FromField() const { return mFromRepresenter; }
    cUserControlDataRepresenter *ToField() const { return mToRepresenter; }
    cSwitchWidget *ApplyButton() const { return mApplyButton; }
    QString FromSceneName() const;
    QString ToSceneName() const;
    QRect ShownRect() const { return mShownRect; }

signals:
    void DisplayingState(bool Showing, bool ApplyChanges);

public slots:
    void Close(bool ApplyChanges);
    void ExternalCloseRequest(QPoint Point);
    void ApplyButtonPressed() { Close(true); }
    void CancelButtonPressed() { Close(false); }
    void StartSceneSelectedDataChanged(UWORD SceneNumber);
    void EndSceneSelectedDataChanged(UWORD SceneNumber);
    void CurrentRoleChanged(UBYTE CurrentRoleID);
    void RoleProfileChanged(UBYTE RoleID);

private:
    QString SceneName(UWORD scene) const;

    cFormBase *mOwner;
    cStyledPanel *mMainPanel = nullptr;
    cValueWidget *mFromValue = nullptr;
    cValueWidget *mToValue = nullptr;
    cUserControlDataRepresenter *mFromRepresenter = nullptr;
    cUserControlDataRepresenter *mToRepresenter = nullptr;
    cTextDisplay *mStartSceneName = nullptr;
    cTextDisplay *mEndSceneName = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mCancelButton = nullptr;
    QRect mShownRect;
    bool mDisplaying = false;
};
