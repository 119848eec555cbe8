// A touch screen's screen-state object: it carries a screen request (TFT
// switch state and screen state) from this screen to the other touch
// screens through the surface's "Surface Screen State Echo", with which it
// is linked both ways, and hands the requests the other screens send to
// its dialog. The dialog acts on a request on the GUI thread, where its
// forms live: the object only queues it there.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QObject>

#include <string>

class cScreenStateNetObject : public QObject, public cNetObject
{
    Q_OBJECT
public:
    // Under the dispatch lock. "Processing Screen State NetObject" for a
    // processing screen, "Settings Screen State NetObject" otherwise; the
    // surface prefix names the surface's echo ("" for the local surface).
    cScreenStateNetObject(eTouchScreenType type, const std::string &surfacePrefix);
    ~cScreenStateNetObject() override;

    static const char *NameForType(eTouchScreenType type);

    // Queues the link with the surface's echo (both ways, no sync).
    void CreateAssignments();
    // Under the dispatch lock: sends the request to the other screens.
    void SetScreenState(int tftState, int screenState);

    // Dispatch thread. A request from another screen; one shorter than its
    // two bytes is traced and dropped.
    void EntrypointMessage(cJTNetMessage &message) override;

signals:
    // Queued to the dialog.
    void ScreenRequestReceived(int tftState, int screenState);

private:
    std::string mSurfacePrefix;
};
