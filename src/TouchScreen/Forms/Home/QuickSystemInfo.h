// The home screen's system information view: the QML panel that draws the
// system status tree as tabs, the firmware, user, show and scene texts and
// the clock, and turns the panel's buttons into signals for the form that
// hosts it. It routes logged notifications and errors to the unit that
// logged them and tells the notification state whether something needs the
// user's attention. GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "TouchScreen/Core/EventLogSources.h"
#include "TouchScreen/Forms/Home/SystemNode.h"
#include "TouchScreen/Forms/Home/SystemTree.h"

#include <QString>

class cQuickSystemInfo : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
    Q_PROPERTY(SystemNodeList *model READ model CONSTANT)
    Q_PROPERTY(QString firmwareVersion READ firmwareVersion CONSTANT)
    Q_PROPERTY(QString currentUser READ currentUser NOTIFY currentUserChanged)
    Q_PROPERTY(bool userRoleSet READ userRoleSet NOTIFY userRoleSetChanged)
    Q_PROPERTY(QString currentRole READ currentRole NOTIFY currentRoleChanged)
    Q_PROPERTY(QString lastShow READ lastShow NOTIFY lastShowChanged)
    Q_PROPERTY(QString lastScene READ lastScene NOTIFY lastSceneChanged)
    Q_PROPERTY(bool visible READ IsShownFlag NOTIFY visibleChanged)
    Q_PROPERTY(QString systemTime READ systemTime NOTIFY systemTimeChanged)
    Q_PROPERTY(QString powerUpSceneName READ powerUpSceneName NOTIFY powerUpSceneNameChanged)
    Q_PROPERTY(int powerUpSceneNumber READ powerUpSceneNumber NOTIFY powerUpSceneNumberChanged)
public:
    static const char *const QML_SOURCE; // "qrc:/Home/SystemInfoPanel.qml"

    // Takes its parent's size; builds the tree and loads the QML. The
    // editor's remote connection state, where the program has one, hides
    // the units while offline and clears their messages as it changes.
    explicit cQuickSystemInfo(QWidget *parent);
    ~cQuickSystemInfo() override;

    SystemNodeList *model() const { return mModel; }
    QString firmwareVersion() const;
    QString currentUser() const;
    bool userRoleSet() const;
    QString currentRole() const;
    QString lastShow() const { return mLastShow; }
    QString lastScene() const { return mLastScene; }
    bool IsShownFlag() const { return mShown; }
    QString systemTime() const { return mSystemTime; }
    QString powerUpSceneName() const { return mPowerUpSceneName; }
    int powerUpSceneNumber() const { return mPowerUpSceneIndex + 1; }

    const sSystemTree &GetSystemTree() const { return mSystemTree; }

    // Sources 0 and 3 are the rack's, 1, 2, 4, 5 and 6 the surface's;
    // others are ignored.
    void NotificationReported(eEventLogSources source, const QString &text, eScreenState state);
    void ErrorReported(eEventLogSources source);
    void ClearErrorNotifications();
    void ShowProblemDeviceStatusPanel();
    void SetPowerUpSceneName(const QString &name);
    void SetLastSceneRecalledName(const QString &name);

public slots:
    void statusClicked(cStatus *Status);
    void StatusChanged();
    void UpdateTime(QString Time);
    void HideIfOffline();
    void PowerUpSceneIndexChanged(UWORD Index);
    void SceneHeaderChanged(UWORD Index);
    void LastRecalledSceneNumberChanged(UWORD Index);

signals:
    void modelChanged(SystemNodeList *Model);
    void currentUserChanged();
    void userRoleSetChanged();
    void currentRoleChanged();
    void lastShowChanged(QString lastShow);
    void lastSceneChanged();
    void visibleChanged(bool visible);
    void systemTimeChanged();
    void powerUpSceneNameChanged();
    void powerUpSceneNumberChanged(int powerUpSceneNumber);
    void powerDownButtonPressed();
    void lockSurfaceButtonPressed();
    void usersButtonPressed();
    void NotificationClicked(eScreenState ScreenState);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void ConnectSources();
    void ShowRecalled(const QString &name);

    QString mPowerUpSceneName;
    // The power-up scene as the scene client last reported it.
    UWORD mPowerUpSceneIndex = 0xFFFF;
    QString mLastScene;
    QString mSystemTime;
    SystemNodeList *mModel = nullptr;
    sSystemTree mSystemTree;
    bool mShown = false;
    // The show client's name is written on the dispatch thread; the view
    // serves its own copy, taken on the GUI thread.
    QString mLastShow;
};
