// The mute groups page's grid: one switch per channel that can belong to a
// mute group, sorted into seven tabs by kind (inputs, FX returns, groups,
// auxes, FX sends, mains, matrices). Each switch is a send entry whose on
// state is that channel's membership of the group shown; a tab carries a
// dot while the group has a member of its kind. A new mixer or input
// configuration rebuilds the entries, once the system builder is idle, and
// links them to the group again. GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"

#include <QList>
#include <QMap>
#include <QPointer>

class cChannel;
class cRoutingSendData;
class cSystemBuilderIdleWait;
template <class T> class QQmlObjectListModel;
enum eUserPermissions : int;

class cMuteGroupsQuickWidget : public cQQuickWidgetWithOwnContext, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(int tabId READ tabId WRITE setTabId NOTIFY tabIdChanged)
    Q_PROPERTY(QObject *routingDataForMuteGroup READ routingDataForMuteGroup NOTIFY routingDataForMuteGroupChanged)
    Q_PROPERTY(bool haveMuteGroupAssignmentPermission READ haveMuteGroupAssignmentPermission NOTIFY
                   haveMuteGroupAssignmentPermissionChanged)
    Q_PROPERTY(bool InputTabDotted READ InputTabDotted NOTIFY InputTabDottedChanged)
    Q_PROPERTY(bool FXReturnTabDotted READ FXReturnTabDotted NOTIFY FXReturnTabDottedChanged)
    Q_PROPERTY(bool GroupTabDotted READ GroupTabDotted NOTIFY GroupTabDottedChanged)
    Q_PROPERTY(bool AuxTabDotted READ AuxTabDotted NOTIFY AuxTabDottedChanged)
    Q_PROPERTY(bool FXSendTabDotted READ FXSendTabDotted NOTIFY FXSendTabDottedChanged)
    Q_PROPERTY(bool MainTabDotted READ MainTabDotted NOTIFY MainTabDottedChanged)
    Q_PROPERTY(bool MatrixTabDotted READ MatrixTabDotted NOTIFY MatrixTabDottedChanged)
public:
    using tModel = QQmlObjectListModel<cRoutingSendData>;
    // The seven kinds, as the routing manager numbers them.
    static constexpr int NUMBER_OF_TABS = 7;
    // How long the page's end waits for the builder.
    static constexpr int TEARDOWN_WAIT_MS = 2000;

    // Takes the parent's rectangle; loads the page's QML and runs Init.
    cMuteGroupsQuickWidget(const cControlData &controlData, QWidget *parent);
    ~cMuteGroupsQuickWidget() override;

    // Once: builds the entries and follows configuration and permission
    // changes. A second call is traced.
    void Init();
    // Shows group 0 to 7; the entries follow its membership.
    void SetMuteGroupNumber(UBYTE group);
    int GetMuteGroupNumber() const { return mMuteGroupNumber; }
    // Rebuilds the entries once the system builder is idle.
    void Reconstruct();

    int tabId() const { return mTabId; }
    // The shown tab's entries; null when there is none.
    QObject *routingDataForMuteGroup() const;
    bool haveMuteGroupAssignmentPermission() const { return mHavePermission; }
    bool InputTabDotted() const { return TabDotted(0); }
    bool FXReturnTabDotted() const { return TabDotted(1); }
    bool GroupTabDotted() const { return TabDotted(2); }
    bool AuxTabDotted() const { return TabDotted(3); }
    bool FXSendTabDotted() const { return TabDotted(4); }
    bool MainTabDotted() const { return TabDotted(5); }
    bool MatrixTabDotted() const { return TabDotted(6); }
    bool TabDotted(int tab) const;
    // The entries of one tab, for tests and the page.
    QList<cRoutingSendData *> GetEntries(int tab) const;
    // How often the entries were built, the first time included.
    int GetBuildCount() const { return mBuildCount; }

public slots:
    void setTabId(int id);
    void MixerConfigurationChanged(bool changed);
    void InputConfigurationChanged();
    void PermissionChanged(bool NewPermission, eUserPermissions Permission);

signals:
    void tabIdChanged(int id);
    void routingDataForMuteGroupChanged();
    void haveMuteGroupAssignmentPermissionChanged();
    void InputTabDottedChanged();
    void FXReturnTabDottedChanged();
    void GroupTabDottedChanged();
    void AuxTabDottedChanged();
    void FXSendTabDottedChanged();
    void MainTabDottedChanged();
    void MatrixTabDottedChanged();

private:
    void ConstructMuteGroups();
    void CreateMuteGroupAssignmentsData();
    void ConnectSignalSlots();
    void ConstructTabDotConnections();
    void LinkRouting(cChannel *channel, UBYTE remove);
    void ClearSendData();
    void Rebuild();
    void EmitTabDotChanged(int tab);

    int mMuteGroupNumber = -1;
    QPointer<cChannel> mMuteGroupChannel;
    int mTabId = 0;
    bool mHavePermission = true;
    bool mInitialised = false;
    QMap<int, QList<cChannel *>> mChannels;
    QMap<int, tModel *> mModels;
    // A rebuild waits for the links that name the old entries.
    cSystemBuilderIdleWait *mRebuildWait = nullptr;
    int mBuildCount = 0;
};
