// What a touch screen shows while it is not connected: connecting to the
// surface, connecting to the mix rack, a cancel screen, the reason a
// connection failed, or that communications were lost. Until the screens'
// controls are built it is a plain full-screen form that records the
// screen it shows.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cUnconnectedDisplayDriver : public cPlainForm
{
    Q_OBJECT
public:
    enum eScreen
    {
        SCREEN_NONE,
        SCREEN_CONNECTING_TO_SURFACE,
        SCREEN_CANCEL_CONNECTION,
        SCREEN_CONNECTING_TO_VODAZUV,
        SCREEN_CONNECTION_FAILED,
        SCREEN_LOST_COMMS
    };

    // GUI thread, all of it.
    cUnconnectedDisplayDriver(const cControlData &controlData, QWidget *parent);

    void ShowConnectingToSurfaceScreen() { mScreen = SCREEN_CONNECTING_TO_SURFACE; }
    void ShowCancelConnectionScreen() { mScreen = SCREEN_CANCEL_CONNECTION; }
    void ShowConnectingToVodAzuvScreen() { mScreen = SCREEN_CONNECTING_TO_VODAZUV; }
    void ShowConnectionFailedScreen(int subType);
    void ShowLostCommsScreen(bool surfaceReported, bool surfaceLost, bool rackLost);

    eScreen GetScreen() const { return mScreen; }
    // The failure shown; -1 before any.
    int GetConnectionFailedSubType() const { return mFailedSubType; }
    // The form shown, for the help path.
    cFormBase *GetFormBase() { return this; }

private:
    eScreen mScreen = SCREEN_NONE;
    int mFailedSubType = -1;
};
