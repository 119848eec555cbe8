// The small popup that picks the surface's current role, renames it and
// sets its scene range. Every role state lives in the UI role manager: the
// panel reads it from there and posts changes to it, and its two scene
// controls are linked both ways to the manager's first and last scene of the
// current role (counted from 1). Built once by its owner page and hidden;
// shown centred on the owner form's local layer 2, where a touch outside it
// closes it.
//
// GUI thread; the role manager's and the scene client's signals arrive
// queued from the dispatch thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "Constants/PopupButtons.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class cFormBase;
class cKeyboardForm;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUIRoleManager;
class cUserControlDriverWrapper;
class cValueWidget;

class cRolesPanel : public QWidget, public cControlData
{
    Q_OBJECT
public:
    // The panel as designed for a scaling of 1.
    static constexpr int WIDTH = 460;
    static constexpr int HEIGHT = 310;
    // The longest role name, in UTF-8 bytes as the profile stores it.
    static constexpr int NAME_LENGTH = 8;

    // `form` is the form on whose local layers the panel and its keyboard
    // are shown; its control data names the drivers.
    cRolesPanel(QWidget *parent, cFormBase *form);
    ~cRolesPanel() override;
    cRolesPanel(const cRolesPanel &) = delete;
    cRolesPanel &operator=(const cRolesPanel &) = delete;

    // Centred in the 790 x 600 form area (scaled) on the form's local
    // layer 2 over a backdrop.
    void Display();
    bool IsDisplaying() const { return mDisplaying; }
    QRect ShownRect() const { return mShownRect; }

    // The controls' values as 0-based scene numbers.
    UWORD GetStartSceneIndex() const;
    UWORD GetEndSceneIndex() const;
    // The name edit button, both scene controls and both scene names.
    void ShowControls(bool show);

    // The text as it is stored in a role profile: whole characters only,
    // at most NAME_LENGTH bytes of UTF-8.
    static QByteArray StoredName(const QString &name);

    cStyledPanel *Panel() const { return mRolesStyledPanel; }
    cListSelectionWidget *RoleList() const { return mRoleListSelectWidget; }
    cListboxControlDriverWrapper *RoleListDriver() const { return mRoleListDriver; }
    cSwitchWidget *NameEditButton() const { return mRoleNameEditButton; }
    cValueWidget *StartSceneControl() const { return mStartSceneValue; }
    cValueWidget *EndSceneControl() const { return mEndSceneValue; }
    cUserControlDriverWrapper *StartSceneDriver() const { return mStartSceneDriver; }
    cUserControlDriverWrapper *EndSceneDriver() const { return mEndSceneDriver; }
    cTextDisplay *StartSceneName() const { return mStartSceneName; }
    cTextDisplay *EndSceneName() const { return mEndSceneName; }
    cKeyboardForm *Keyboard() const { return mKeyboard; }
    cSwitchWidget *CloseButton() const { return mButtonClose; }

public slots:
    void ExternalCloseRequest(QPoint Point);
    void StartSceneChanged();
    void EndSceneChanged();
    void RoleNameEditButtonPressed();
    // As an Apply of the keyboard with this name; the keyboard closes.
    void ApplyName(QString Name);
    void CurrentRoleIDChanged(UBYTE RoleID);
    void RolesListCurrentIndexChanged(int ListIndex);
    void RoleProfileChanged(UBYTE RoleID);
    void SceneNameChanged(UWORD Index);
    void KeyboardResult(cKeyboardForm *Source, eMessageResult Result);

private slots:
    void CloseButtonPressed();

private:
    void CreateUI();
    void CreateSceneControls();
    void ConnectRoleManager();
    void KeyboardApplyPressed(const QString &text);
    void ApplyNameChanges(const QString &text);
    void KeyboardCancelPressed() {}
    void BuildRolesList();
    void Close();
    void CloseKeyboard();
    // Rebuilt list, and the controls shown for any role but "No Role".
    void FollowRoles();
    UBYTE CurrentRole() const;
    static cUIRoleManager *Roles();
    static QString SceneName(UWORD scene);

    cFormBase *mForm;
    QRect mShownRect;
    bool mDisplaying = false;
    cStyledPanel *mRolesStyledPanel = nullptr;
    cTextDisplay *mRoleListSelectLabel = nullptr;
    cLabeledComponent *mRoleListSelect = nullptr;
    cListSelectionWidget *mRoleListSelectWidget = nullptr;
    cListboxControlDriverWrapper *mRoleListDriver = nullptr;
    cSwitchWidget *mRoleNameEditButton = nullptr;
    cValueWidget *mStartSceneValue = nullptr;
    cLabeledComponent *mStartScene = nullptr;
    cUserControlDriverWrapper *mStartSceneDriver = nullptr;
    cTextDisplay *mStartSceneName = nullptr;
    cValueWidget *mEndSceneValue = nullptr;
    cLabeledComponent *mEndScene = nullptr;
    cUserControlDriverWrapper *mEndSceneDriver = nullptr;
    cTextDisplay *mEndSceneName = nullptr;
    cKeyboardForm *mKeyboard = nullptr;
    cSwitchWidget *mButtonClose = nullptr;
};
