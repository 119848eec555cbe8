// The calibration page of the utility setup screen: the motor faders'
// position alignment at five marks, which the user steps through while the
// surface stores each mark, and their motor calibration, which the surface
// runs by itself while the page polls for its end. Its touch-screen panel
// only says that the desktop cannot calibrate the screen.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "TouchScreen/Forms/Setup/SetupUtility/FaderCalibrationClient.h"

#include <memory>

class QTimer;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenCalibration;

class cCalibrateForm : public cPlainForm
{
    Q_OBJECT
public:
    static constexpr int PID_POLL_MS = 10000;
    static constexpr int PID_RESTORE_MS = 5000;

    // GUI thread, all of it.
    cCalibrateForm(const cControlData &controlData, QWidget *parent);
    ~cCalibrateForm() override;

    void AboutToHideForm() override;
    void ExitCalibration();

    // What the page's tests read.
    int GetAlignmentStep() const { return mAlignmentStep; }
    bool IsPIDCalibrationDone() const { return mPIDCalibrationDone; }
    QTimer *GetPollTimer() const { return mPollTimer; }
    cFaderCalibrationClient *GetClient() const { return mClient.get(); }

private slots:
    void TouchscreenCalibrationPressed();
    void FaderCalibrationPressed();
    void FaderPIDCalibrationPressed();
    void CalibrateFaderPosition();
    void NextFaderPosition(eFaderCalibrationPoint FaderCalibrationPoint);
    void TouchscreenCalibrationFinished(int ExitCode);
    void CheckFaderPIDCalibration();
    void ExitFaderPIDCalibration();

private:
    void CreatePanels();
    void ShowIdleButtons();

    QTimer *mPollTimer;
    tNetObjectPtr<cFaderCalibrationClient> mClient;
    int mAlignmentStep = 0;
    bool mPIDCalibrationDone = false;
    cStyledPanel *mFaderPanel = nullptr;
    cStyledPanel *mTouchscreenPanel = nullptr;
    cTextDisplay *mFaderLabel = nullptr;
    cTextDisplay *mTouchscreenLabel = nullptr;
    cSwitchWidget *mFaderStartButton = nullptr;
    cSwitchWidget *mFaderNextButton = nullptr;
    cSwitchWidget *mFaderPIDStartButton = nullptr;
    cSwitchWidget *mTouchscreenStartButton = nullptr;
    cTouchScreenCalibration *mTouchScreenCalibration = nullptr;
};
