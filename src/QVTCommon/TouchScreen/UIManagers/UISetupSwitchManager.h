// A touch screen's setup switch manager: the one-parameter net object
// through which the screen's setup switch is linked. A press of the
// surface's Setup switch is announced to the forms that open a setup view;
// the form that opens one claims setup access with its mode, which forces
// the switch off and refuses further presses until the form gives access
// back.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"

#include <QObject>

#include <atomic>

class cUISetupSwitchManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    // Who holds setup access; none is 0.
    enum eSetupMode : int
    {
        SETUP_MODE_NONE = 0,
        SETUP_MODE_EAST = 1,
        SETUP_MODE_SOUTH = 3,
        SETUP_MODE_CONTEXT_MENU = 4
    };

    static constexpr UWORD P_SETUP_SWITCH = PARAMETER_BASE + 0;
    static constexpr const char *SURFACE_SWITCH_MANAGER_NAME = SurfaceObjectNames::SWITCH_MANAGER;

    // Takes the dispatch lock itself.
    explicit cUISetupSwitchManager(const char *name);
    ~cUISetupSwitchManager() override;

    // GUI thread: links the surface's switch manager both ways, without
    // sync.
    void InitialEnquiryComplete();

    // GUI thread. Access for the mode when nobody holds it: the switch is
    // sent "off" and SetupSwitchState(false) emitted. False, with nothing
    // changed, while another mode holds it.
    bool RequestSetupAccess(eSetupMode mode);
    // Gives access back; a mode that does not hold it is traced.
    void CancelSetupAccess(eSetupMode mode);
    // Any thread.
    eSetupMode GetSetupMode() const { return eSetupMode(mMode.load()); }
    // As a switch message from the surface.
    void SwitchState(bool on);
    // Tells the surface's Setup switch its state, under the dispatch lock.
    void SendToSetupSwitch(bool on);

    // Dispatch thread: a press or release of the Setup switch; an empty
    // message is traced and dropped.
    void EntrypointMessage(cJTNetMessage &message) override;

signals:
    void SetupSwitchState(bool Active);
    void ExitSetupState();

public slots:
    // Asks the holder, if any, to leave its setup view.
    void ExitAnySetupState();

private:
    // Read on the dispatch thread, written on the GUI thread.
    std::atomic<int> mMode{SETUP_MODE_NONE};
};
