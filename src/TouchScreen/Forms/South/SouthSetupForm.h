// The QML page of the "South Area Setup" popup: the views a user can choose
// ("AvailableViewModes", one default of each type) beside the views chosen
// for the screen ("ViewModes", the model the south area builds its views
// from), and the settings page of the chosen view. It owns the screen's
// configuration client: a list the surface's manager publishes replaces the
// chosen views; the saved state is the list as last received or applied.
// GUI thread.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Forms/South/SouthConfigBase.h"
#include "TouchScreen/Forms/South/SouthConfigChange.h"
#include "TouchScreen/Forms/South/SouthConfigModel.h"

#include <QList>

#include <memory>
#include <vector>

class cSouthConfigClient;
class cSouthConfigDataBase;

class cSouthSetupForm : public cQQuickWidgetWithOwnContext, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(int currentView READ currentView WRITE setCurrentView NOTIFY currentViewChanged)
    Q_PROPERTY(cSouthConfigModel *viewModes READ GetConfigModel CONSTANT)
    Q_PROPERTY(QQmlObjectListModel<cSouthConfigBase> *availableViewModes READ GetAvailableViewModes CONSTANT)
public:
    // `typeName` is the screen's prefix ("Pr", "Se", "Un" or "Ex"). Creates
    // the client "South Config Client <prefix>" under the dispatch lock; its
    // link waits for Link().
    cSouthSetupForm(const cControlData &controlData, const char *typeName, QWidget *parent);
    ~cSouthSetupForm() override;

    // Queues the client's link to the screen's manager: the stored list
    // arrives from then on.
    void Link();

    int currentView() const { return mCurrentView; }
    cSouthConfigModel *GetConfigModel() const { return mViewModes.get(); }
    QQmlObjectListModel<cSouthConfigBase> *GetAvailableViewModes() const { return mAvailableViewModes.get(); }
    cSouthConfigClient *GetConfigClient() const { return mConfigClient.get(); }
    // A copy of the chosen views, in order.
    QList<cSouthConfigBase *> GetViewConfigList() const;
    // A copy of the edits recorded since the last acknowledgement.
    QList<cSouthConfigChange> GetChanges() const;
    // The saved state: the records as last received or applied.
    const std::vector<std::unique_ptr<cSouthConfigDataBase>> &GetSavedState() const { return mSavedState; }

    // The changes are done with: the list is emptied, the chosen views
    // become the saved state and, with `send`, go to the manager.
    void AcknowledgeChanges(bool send);
    // Replaces the saved state by clones of the views' records.
    void SaveState(const QList<cSouthConfigBase *> &views);
    // Hands the views' records to the client as one list.
    void SendConfigMessage(const QList<cSouthConfigBase *> &views);
    // The chosen views again from the saved state, with nothing pending.
    void Reset();

signals:
    void formAboutToClose();
    void formClosed();
    void currentViewChanged(int view);

public slots:
    // Stores and signals only a value that differs.
    void setCurrentView(int view);
    // Replaces the chosen views by the client's last list (records from
    // byte 1; a record that cannot be read ends the list, traced), saves it
    // and emits the model's ConfigModelChanged(true).
    void LoadConfigFromMessageSlot();

private:
    tNetObjectPtr<cSouthConfigClient> mConfigClient;
    std::unique_ptr<QQmlObjectListModel<cSouthConfigBase>> mAvailableViewModes;
    std::unique_ptr<cSouthConfigModel> mViewModes;
    std::vector<std::unique_ptr<cSouthConfigDataBase>> mSavedState;
    int mCurrentView = -1;
};
