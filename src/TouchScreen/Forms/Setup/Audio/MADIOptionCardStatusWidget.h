// One link's tab of the MADI card's receiver status: the link's channel
// count, eleven status LEDs (green for the good states, amber for the
// errors) and four "Ignore" switches of the link's receiver. Every control
// is bound to the page's status object, "MADI Option Card Status Net
// Object, Port %d" with the touch screen's prefix: the LEDs one way, the
// count and the switches both ways, synced.
// GUI thread, all of it.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/TabLinkedSquishableWidget.h"
#include "TouchScreen/Forms/Setup/Audio/Sync/AudioSyncParts.h"

#include <array>

class cLEDWidget;
class cLEDWidgetDriver;
class cQtSignalSlotContinuousControllerDriver;
class cSwitchWidget;
class cSwitchWidgetDriver;
class cTextDisplay;

enum eMADILink : int
{
    MADI_LINK_1 = 0,
    MADI_LINK_2 = 1
};

class cMADIOptionCardStatusWidget : public cTabLinkedSquishableWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr int LEDS = 11;
    static constexpr int SWITCHES = 4;
    static constexpr int WIDTH = 340;
    static constexpr int HEIGHT = 290;

    cMADIOptionCardStatusWidget(unsigned char slot, eMADILink link, const cControlData &controlData, QWidget *parent);
    ~cMADIOptionCardStatusWidget() override;

    cTextDisplay *GetChannelCount() const { return mCount; }
    // In row order: signal, clock, stream lock, stream OK, symbol error,
    // parity error, parity inverted, stuck high, stuck low, valid
    // inverted, active inverted.
    cLEDWidget *GetLED(int row) const { return mLEDs[size_t(row)]; }
    // Symbol error, parity, valid, active.
    cSwitchWidget *GetIgnoreSwitch(int index) const { return mSwitches[size_t(index)]; }

private slots:
    void ChannelCountChanged(int Value);

private:
    void PackLabelsAndLEDs();
    void CreateUI();
    void CreateDrivers();
    void CreateAssignments();

    const unsigned char mSlot;
    const eMADILink mLink;
    cTextDisplay *mCount = nullptr;
    std::array<cLEDWidget *, LEDS> mLEDs{};
    std::array<cSwitchWidget *, SWITCHES> mSwitches{};
    AudioSyncParts::tLockedPtr<cQtSignalSlotContinuousControllerDriver> mCountDriver;
    std::array<AudioSyncParts::tLockedPtr<cLEDWidgetDriver>, LEDS> mLEDDrivers;
    std::array<AudioSyncParts::tLockedPtr<cSwitchWidgetDriver>, SWITCHES> mSwitchDrivers;
};
