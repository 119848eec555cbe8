// The south area of a touch screen: the strip below the main area that
// shows one of the screen's chosen views at a time. The views are stacked
// in the order of the set-up's chosen list; the surface's view-mode switch
// steps to the next (wrapping), its Home switch back to the first. While
// the surface is in setup state a veil covers the area; touching it opens
// the "South Area Setup" popup, whose model the views are built from and
// whose applied changes the area turns into added, removed, moved and
// reconfigured views. GUI thread, all of it.
#pragma once

#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QRect>

class cColouredWidget;
class cQtSignalSlotSwitchDriver;
class cSouthConfigClient;
class cSouthConfigModel;
class cSouthSetupFormHolder;
class cSystemBuilderIdleWait;
class QStackedWidget;

class cSouthForm : public cFormBase
{
    Q_OBJECT
    // The chosen views, in display order (the set-up's model).
    Q_PROPERTY(cSouthConfigModel *viewModes READ GetConfigModel CONSTANT)
    // How many views the area holds.
    Q_PROPERTY(int viewCount READ GetViewCount)
    // The position of the view the switches last chose.
    Q_PROPERTY(int currentView READ GetCurrentView)
public:
    cSouthForm(const cControlData &controlData, QWidget *parent);
    ~cSouthForm() override;

    // The view index of the next view: unique across views and screens,
    // never given twice.
    int GetNextFreeUID();

    // One view per type; null for a type that has none. All but the
    // meter views take the form as their event filter.
    QWidget *CreateSeparateGraphsView(const cSouthConfigDataBase *config);
    QWidget *CreateUnifiedGraphView(const cSouthConfigDataBase *config);
    QWidget *CreateValuesOnlyView(const cSouthConfigDataBase *config);
    QWidget *CreateMeterBankView(const cSouthConfigDataBase *config);
    QWidget *CreateGeneralInfoView(const cSouthConfigDataBase *config);
    QWidget *CreateRTAView(const cSouthConfigDataBase *config);
    QWidget *CreatePEQWithRTAView(const cSouthConfigDataBase *config);
    QWidget *CreateBigClockView(const cSouthConfigDataBase *config);

    QStackedWidget *GetViewStack() const { return mViewStack; }
    int GetViewCount() const;
    cSouthConfigModel *GetConfigModel() const;
    cSouthConfigClient *GetConfigClient() const;
    cSouthSetupFormHolder *GetSetupHolder() const { return mSetupHolder; }
    cColouredWidget *GetSetupOverlay() const { return mSetupOverlay; }
    cQtSignalSlotSwitchDriver *GetViewModeSwitch() const { return mViewModeSwitch; }
    cQtSignalSlotSwitchDriver *GetHomeSwitch() const { return mHomeSwitch; }
    int GetCurrentView() const { return mCurrentView; }
    // Whether an apply waits for the system builder.
    bool IsApplyWaiting() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void SetupSwitchState(bool Active);
    void SetupRequested();
    void SwitchToNextViewMode(bool Pressed);
    // Applies the set-up's recorded changes once the system builder is
    // idle (about a second at most); `InformOthers` also sends the list.
    void ApplyConfigChanges(bool InformOthers);
    void PopulateStack();
    void HomeSwitchPressed(bool Pressed);
    void UpdateHelpTags(int Index);

private:
    QWidget *CreateView(const cSouthConfigDataBase *config);
    QWidget *Watched(QWidget *view);
    void ApplyPendingChanges();
    void ShowView(int index);
    void CreateSwitchDrivers();

    QRect mArea;
    QStackedWidget *mViewStack = nullptr;
    cQtSignalSlotSwitchDriver *mViewModeSwitch = nullptr;
    cQtSignalSlotSwitchDriver *mHomeSwitch = nullptr;
    cColouredWidget *mSetupOverlay = nullptr;
    cSouthSetupFormHolder *mSetupHolder = nullptr;
    cSystemBuilderIdleWait *mApplyWait = nullptr;
    bool mInformOthers = false; // of the apply that waits
    int mCurrentView = 0;
    unsigned mViewIndexCounter = 0;
};
