// The surface's dimmer page: six rotaries for the brightness of the
// surface's LEDs, switch backlights, strip LCDs, touch screen and LED
// strip, and the LED strip's balance. Each is bound both ways to one value
// of the surface's "LED Brightness" object, so the page stores nothing.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/PlainForm.h"

#include <array>

class cRotaryWidget;
class cStyledPanel;
class cUserControlDriverWrapper;

class cBrightnessSetupForm : public cPlainForm
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 758;
    static constexpr int HEIGHT = 508;
    // In the order of the object's values.
    enum eRotary : int
    {
        ROTARY_LED = 0,
        ROTARY_SWITCH_BACKLIGHT = 1,
        ROTARY_STRIP_LCD = 2,
        ROTARY_TFT = 3,
        ROTARY_LED_STRIP = 4,
        ROTARY_LED_STRIP_BALANCE = 5,
        NUMBER_OF_ROTARIES = 6
    };

    // GUI thread, all of it. The parent form may be null; the page is then
    // placed by whoever adds it.
    cBrightnessSetupForm(const cControlData &controlData, cFormBase *parentForm);
    ~cBrightnessSetupForm() override;

    // Puts the touch screen at its top brightness and asks for the external
    // controller's connection to its rotary.
    void ConnectTFTBrightnessControl();
    // How often the control was handed over.
    int GetConnectCount() const { return mConnectCount; }

    cRotaryWidget *GetRotary(int rotary) const;
    cUserControlDriverWrapper *GetDriver(int rotary) const;

private:
    void CreateUI();
    void CreateAssignments(UBYTE remove);

    int mConnectCount = 0;
    cStyledPanel *mBackgroundPanel = nullptr;
    std::array<cRotaryWidget *, NUMBER_OF_ROTARIES> mRotaries{};
    std::array<cUserControlDriverWrapper *, NUMBER_OF_ROTARIES> mDrivers{};
};
