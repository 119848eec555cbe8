// What a touch-screen dialog offers to widgets that open a page of another
// screen: its TFT state (which set of screens the TFT keys show) and its
// screen state (the page shown), a request to the settings screen for a
// page, and the desk's shut-down that the home screen asks for. The dialog implements it; widgets find the application's dialog
// through the user-interface dialog lookup.
#pragma once

class cScreenStateHost
{
public:
    virtual ~cScreenStateHost() = default;

    // GUI thread, all of them.
    virtual int GetTFTState() const = 0;
    virtual void SetTFTState(int state) = 0;
    virtual void SetScreenState(int state) = 0;
    // Asks the settings screen for the TFT state and page.
    virtual void SetSettingsScreenState(int tftState, int screenState) = 0;
    // Shuts the desk down once the caller's popup has closed.
    virtual void ShutDown() = 0;
};
