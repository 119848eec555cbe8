// The touch screen's notification popups: four fixed popups, one per
// priority of the notification proxy (low, cached, high, momentary), each
// driven by its own state machine (hidden, showing, visible, hiding), and
// self-deleting timed popups. Any part of the user interface signals the
// UI manager holder's notification proxy; the surface's bank switcher and
// MCA activation managers send notification codes to the net object.
//
// The touch-screen dialog creates it with its user interface (under the
// dispatch lock) and calls AddToGlobalLayer. Widgets are touched on the GUI
// thread only: the net object's handler only emits signals.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationLookAndFeel.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>

class cLayeredWidgetLayout;
class cNotificationPopupWidget;
class QStateMachine;

class cNotificationPopupManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr int LOW_LAYER = 6;
    static constexpr int CACHED_LAYER = 7;
    static constexpr int HIGH_LAYER = 8;
    static constexpr int MOMENTARY_LAYER = 9;
    static constexpr int TIMED_LAYER = 10;
    static constexpr int NUMBER_OF_PRIORITIES = 4;

    // GUI thread, under the dispatch lock. The layout is not owned.
    cNotificationPopupManager(eTouchScreenType type, cLayeredWidgetLayout *layout);
    ~cNotificationPopupManager() override;

    // Puts the four fixed popups on their layers, not blocking.
    void AddToGlobalLayer();
    void ClearNotificationPopupCache(cNotificationPopupProxy::ePopupPriority priority);

    // For the screens' tests and the holder: the fixed popup of a priority
    // (null for another value), the cache, and the numbers of the timed
    // popups on screen and not yet hiding.
    cNotificationPopupWidget *GetPopup(int priority) const;
    QString GetCachedText() const { return mCachedText; }
    const sNotificationLookAndFeel &GetCachedLookAndFeel() const { return mCachedLookAndFeel; }
    const QList<int> &GetActiveTimedPopups() const { return mActiveTimedPopups; }

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;

signals:
    void SetLowTextSignal(QString Message);
    void SetHighTextSignal(QString Message);
    void SetCachedTextSignal(QString Message);
    void SetMomentaryTextSignal(QString Message);
    void ShowFromSyscall(QString Text, cNotificationPopupProxy::ePopupPriority PopupPriority);
    void ShowTimedFromSyscall(QString Text, int TimeMsec, int SingleInstancePopupID);
    void HideFromSyscall(cNotificationPopupProxy::ePopupPriority PopupPriority, bool ClearCache = false);
    void HideLowMessageSignal();
    void HideHighMessageSignal();
    void HideCachedMessageSignal();
    void HideMomentaryMessageSignal();
    void StateMachineStartedSignal();

public slots:
    void CleanUpNotificationPopup(QWidget *Popup);
    void ShowMessage(QString Text, cNotificationPopupProxy::ePopupPriority PopupPriority,
                     sNotificationLookAndFeel LookAndFeel = sNotificationLookAndFeel());
    void HideMessage(cNotificationPopupProxy::ePopupPriority PopupPriority, bool ClearCache = false);
    void PopupMouseReleased(eNotificationTaskType NotificationTask);
    void PopupTransitioningToHidden(int PopupID);
    void NewTimedPopup(QString Text, int TimeMsec, int SingleInstancePopupID);

private:
    void SetupStateMachines();
    void SetupStateMachine(int priority, void (cNotificationPopupManager::*textSignal)(QString),
                           void (cNotificationPopupManager::*hideSignal)());
    void CreateAssignments();
    void ConnectProxy();
    // The touch-screen dialog of this manager's type, for the tasks that
    // open a page; null without one.
    void OpenPage(int tftState, int screenState);

    int mTouchScreenType;
    cLayeredWidgetLayout *mLayout;
    std::array<cNotificationPopupWidget *, NUMBER_OF_PRIORITIES> mPopups{};
    std::array<QStateMachine *, NUMBER_OF_PRIORITIES> mMachines{};
    sNotificationLookAndFeel mCachedLookAndFeel;
    QString mCachedText;
    QList<int> mActiveTimedPopups;
};
