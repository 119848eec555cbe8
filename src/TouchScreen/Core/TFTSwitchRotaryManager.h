// The surface's screen-select switches of a settings or unified touch
// screen: a press chooses the screen area (TFT switch state) the dialog
// shows, pressing the area's switch again goes back (to no area on a
// settings screen, to processing on a unified one), the LED of the current
// area is lit, and holding Setup Surface for a second opens the surface's
// brightness page.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"

#include <QObject>

#include <atomic>
#include <string>

class cUserInterfaceDialog;

class cTFTSwitchRotaryManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    // GUI thread, under the dispatch lock. Starts in state 12 with every
    // LED off and queues its links to the surface named by the prefix.
    cTFTSwitchRotaryManager(cUserInterfaceDialog *dialog, const std::string &surfacePrefix);
    ~cTFTSwitchRotaryManager() override;

    // GUI thread, before its owner lets it go: turns the current state's LED
    // off while it can still send.
    void SwitchOffLED();

    // Any thread.
    eTFTSwitchStates GetTFTState() const { return eTFTSwitchStates(mTFTState.load()); }
    static UWORD GetLEDMethod(int state);

    // GUI thread: the LED of the current state, under the dispatch lock.
    void SendLEDMessage(unsigned char on);
    // Same as a switch press from the screen.
    void TFTSwitchPressed(eTFTSwitchStates state, unsigned char pressed);

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

signals:
    void RequestTFTStateChange(int state);
    void TFTSwitchStateChanged(int state);
    void SetupTimerOnEventThread();

public slots:
    // GUI thread. The state change: toggles back on the current state's
    // switch, tells the dialog and moves the LED.
    void SetTFTState(int state);
    // Asks the surface to select no channel.
    void DeselectChannel();
    // GUI thread. The home screen: state 12 on a settings screen, 0 with
    // no channel selected on a unified one, with the LEDs following.
    void ShowHomeScreen();
    void TFTSwitchChangedFromUI(int state, bool pressed);
    void SetupTimer();

private:
    void CreateAssignments();
    void PressState(int state);

    cUserInterfaceDialog *mDialog;
    int mTouchScreenType;
    std::string mSurfacePrefix;
    std::atomic<int> mTFTState{TFT_SWITCH_NONE};
    std::atomic<bool> mSetupHeld{false};
    std::atomic<int> mSetupHoldTicks{0};
};
