// The mix rack's audio sync page: the rack's clock source, its PLL lock,
// the rate of the BNC word clock output and, on the compact racks, whether
// the BNC socket is an output or an input. Every control is bound to a rack
// object; the page keeps no setting of its own.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Setup/Audio/Sync/AudioSyncParts.h"

#include <memory>

class cLEDWidget;
class cLEDWidgetDriver;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cQtSignalSlotListBoxDriver;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
struct sLEDImages;

class cAudioSyncForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cAudioSyncForm(const cControlData &controlData, QWidget *parent);
    ~cAudioSyncForm() override;

    static constexpr int WIDTH = 770;
    static constexpr int HEIGHT = 502;
    static constexpr int CLOCK_SOURCE_ITEM_WIDTH = 380;

    cListSelectionWidget *GetClockSourceList() const { return mClockSourceList; }
    cListSelectionWidget *GetWordClockList() const { return mWordClockList; }
    cQtSignalSlotListBoxDriver *GetClockSourceDriver() const { return mClockSourceDriver.get(); }
    cQtSignalSlotListBoxDriver *GetWordClockDriver() const { return mWordClockDriver.get(); }
    cLEDWidget *GetSyncLockLED() const { return mSyncLockLED; }
    cSwitchControlDriverWrapper *GetBNCWrapper() const { return mBNCWrapper.get(); }
    cPermissionBlockingWidget *GetPermissionOverlay() const { return mOverlay; }

private slots:
    void ClockSourceListIndexChanged();
    void ClockSourceChanged();
    void BNCWordClockListIndexChanged();
    void BNCWordClockChanged();

private:
    void BuildWidgets();
    void CreateUI();
    void CreateAssignments();

    // Generated widgets.
    cStyledPanel *mMainPanel = nullptr;
    cLabeledComponent *mClockSourceSelect = nullptr;
    cLabeledComponent *mSyncLockIcon = nullptr;
    cTextDisplay *mBNCInOutTextDisplay = nullptr;
    cSwitchWidget *mBNCInOutSwitchWidget = nullptr;
    cLabeledComponent *mWordClockOutSelect = nullptr;

    cListSelectionWidget *mClockSourceList = nullptr;
    cListboxControlDriverWrapper *mClockSourceWrapper = nullptr;
    AudioSyncParts::tLockedPtr<cQtSignalSlotListBoxDriver> mClockSourceDriver;
    cListSelectionWidget *mWordClockList = nullptr;
    cListboxControlDriverWrapper *mWordClockWrapper = nullptr;
    AudioSyncParts::tLockedPtr<cQtSignalSlotListBoxDriver> mWordClockDriver;
    cLEDWidget *mSyncLockLED = nullptr;
    std::unique_ptr<sLEDImages> mSyncLockImages;
    AudioSyncParts::tLockedPtr<cLEDWidgetDriver> mSyncLockDriver;
    // Compact racks only.
    AudioSyncParts::tLockedPtr<cSwitchControlDriverWrapper> mBNCWrapper;
    cPermissionBlockingWidget *mOverlay = nullptr;
};
