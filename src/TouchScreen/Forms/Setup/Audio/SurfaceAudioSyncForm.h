// The surface's audio sync page: the sample rate of the surface's AES
// outputs, whether the sample-rate converters of the AES inputs 9/10 and
// 11/12 are in use, the rate of the mix rack's BNC word clock output (the
// setting the mix rack's audio sync page shows too) and, on the compact
// surfaces, whether the surface's BNC socket is an output or an input.
// Switching a converter off asks for confirmation first.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Setup/Audio/Sync/AudioSyncParts.h"

#include <memory>

class cColouredWidget;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cQtSignalSlotListBoxDriver;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;

class cSurfaceAudioSyncForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cSurfaceAudioSyncForm(const cControlData &controlData, QWidget *parent);
    ~cSurfaceAudioSyncForm() override;

    static constexpr int WIDTH = 770;
    static constexpr int HEIGHT = 502;
    static constexpr int SRC_ROWS = 2;

    void ActionPopupResult(cPopupMessage *popup, eMessageResult result) override;

    cListSelectionWidget *GetWordClockList() const { return mWordClockList; }
    cQtSignalSlotListBoxDriver *GetWordClockDriver() const { return mWordClockDriver.get(); }
    cListSelectionWidget *GetAESSampleRateList() const { return mAESSampleRateList; }
    cSwitchWidget *GetSRCSwitch(int row) const { return ValidRow(row) ? mSRCSwitches[row] : nullptr; }
    cColouredWidget *GetSRCOverlay(int row) const { return ValidRow(row) ? mSRCOverlays[row] : nullptr; }
    cPopupMessage *GetSRCPopup(int row) const { return ValidRow(row) ? mSRCPopups[row] : nullptr; }
    cSwitchControlDriverWrapper *GetBNCWrapper() const { return mBNCWrapper.get(); }
    cPermissionBlockingWidget *GetPermissionOverlay() const { return mOverlay; }

private slots:
    void SRCSwitchStateChanged(UBYTE newState);
    void BNCWordClockChanged();
    void BNCWordClockListIndexChanged();

private:
    static bool ValidRow(int row) { return row >= 0 && row < SRC_ROWS; }
    void BuildWidgets();
    void CreateUI();
    void CreatePopups();
    void CreateAssignments();

    // Generated widgets.
    cStyledPanel *mMainPanel = nullptr;
    cStyledPanel *mAESPanel = nullptr;
    cLabeledComponent *mAESSampleRateSelect = nullptr;
    cTextDisplay *mSRCLabels[SRC_ROWS] = {};
    cSwitchWidget *mSRCSwitches[SRC_ROWS] = {};
    cTextDisplay *mBNCInOutTextDisplay = nullptr;
    cSwitchWidget *mBNCInOutSwitchWidget = nullptr;
    cLabeledComponent *mWordClockOutSelect = nullptr;

    cListSelectionWidget *mWordClockList = nullptr;
    AudioSyncParts::tLockedPtr<cQtSignalSlotListBoxDriver> mWordClockDriver;
    cListboxControlDriverWrapper *mWordClockWrapper = nullptr;
    cListSelectionWidget *mAESSampleRateList = nullptr;
    cListboxControlDriverWrapper *mAESSampleRateWrapper = nullptr;
    cSwitchControlDriverWrapper *mSRCWrappers[SRC_ROWS] = {};
    cColouredWidget *mSRCOverlays[SRC_ROWS] = {};
    cPopupMessage *mSRCPopups[SRC_ROWS] = {};
    // Compact surfaces only.
    AudioSyncParts::tLockedPtr<cSwitchControlDriverWrapper> mBNCWrapper;
    cPermissionBlockingWidget *mOverlay = nullptr;
};
