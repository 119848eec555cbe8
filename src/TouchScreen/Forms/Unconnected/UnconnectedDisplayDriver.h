// What a touch screen shows while it is not connected: one full-screen page
// at a time (connecting to the surface, connecting to the mix rack, the
// cancel splash, the reason a connection failed, or that communications
// were lost), each in a form holder of its own. Every show operation
// builds a fresh page: nothing of the page before it survives.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"

class cFormBase;
class cFormHolder;

class cUnconnectedDisplayDriver : public cImageWidget, public cControlData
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

    // GUI thread, all of it. The pages share the driver's copy of the
    // control data.
    cUnconnectedDisplayDriver(const cControlData &controlData, QWidget *parent);

    void ShowConnectingToSurfaceScreen();
    void ShowCancelConnectionScreen();
    void ShowConnectingToVodAzuvScreen();
    void ShowConnectionFailedScreen(int subType);
    void ShowLostCommsScreen(bool surfaceReported, bool surfaceLost, bool rackLost);

    eScreen GetScreen() const { return mScreen; }
    // The failure shown; -1 before any.
    int GetConnectionFailedSubType() const { return mFailedSubType; }
    // The form shown, for the help path; null before any.
    cFormBase *GetFormBase() const;
    cFormHolder *GetFormHolder() const { return mHolder; }

private:
    void DropPage();
    void Show(eScreen screen, cFormBase *page, const QString &holderName);

    cFormHolder *mHolder = nullptr; // a child
    eScreen mScreen = SCREEN_NONE;
    int mFailedSubType = -1;
};
