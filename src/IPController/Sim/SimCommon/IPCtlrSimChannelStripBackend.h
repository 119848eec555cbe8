// The drivers of one channel strip of a simulated IP controller or GPIO
// unit: its keys and their LEDs, its main and shift controllers with the
// rotary's push switch and latching control, and its screen, each a net
// object named by the widget's prefix and the unit's own object name (with
// the touch-screen prefix), absent where the model has none.
//
// While the latching control is on, the rotary's push switch and the
// console's screen rotaries are kept apart: a screen rotary that drives the
// controller the switch no longer selects lets go of it. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"

#include <QObject>

#include <memory>
#include <string>

class cQMLContinuousControllerBackend;
class cQtBooleanSwitchDriver;
class cQtIntegerSwitchDriver;
class cQtSignalSlotLCDScreenDriver;

class cIPCtlrSimChannelStripBackend : public QObject, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(QObject *upperSwitchDriver READ GetUpperSwitchDriverObject CONSTANT)
    Q_PROPERTY(QObject *lowerSwitchDriver READ GetLowerSwitchDriverObject CONSTANT)
    Q_PROPERTY(QObject *upperLEDDriver READ GetUpperLEDDriverObject CONSTANT)
    Q_PROPERTY(QObject *lowerLEDDriver READ GetLowerLEDDriverObject CONSTANT)
    Q_PROPERTY(QObject *mainContinuousControllerBackend READ GetMainControllerObject CONSTANT)
    Q_PROPERTY(QObject *shiftContinuousControllerBackend READ GetShiftControllerObject CONSTANT)
    Q_PROPERTY(QObject *lcdScreenDriver READ GetLCDScreenDriverObject CONSTANT)
public:
    // Drivers made with a read period of 50 and ticks, as the unit's own.
    static constexpr int DRIVER_READ_PERIOD = 50;

    // `index` the strip from 0; a model that is not simulated is traced and
    // leaves the strip empty.
    cIPCtlrSimChannelStripBackend(int index, int model, const std::string &namePrefix,
                                  const cControlData &controlData, QObject *parent);
    ~cIPCtlrSimChannelStripBackend() override;

    int GetIndex() const { return mIndex; }
    cQtBooleanSwitchDriver *GetUpperSwitchDriver() const { return mUpperKey.get(); }
    cQtBooleanSwitchDriver *GetLowerSwitchDriver() const { return mLowerKey.get(); }
    cQtIntegerSwitchDriver *GetUpperLEDDriver() const { return mUpperLED.get(); }
    cQtIntegerSwitchDriver *GetLowerLEDDriver() const { return mLowerLED.get(); }
    cQMLContinuousControllerBackend *GetMainController() const { return mMainController.get(); }
    cQMLContinuousControllerBackend *GetShiftController() const { return mShiftController.get(); }
    cQtBooleanSwitchDriver *GetPushSwitchDriver() const { return mPushSwitch.get(); }
    cQtBooleanSwitchDriver *GetLatchingSwitchDriver() const { return mLatching.get(); }
    cQtSignalSlotLCDScreenDriver *GetLCDScreenDriver() const { return mScreen.get(); }

public slots:
    void RotaryShiftSwitchChanged();
    void RotaryShiftLatchingSwitchChanged();
    void RotaryDisplayAsConnectedChanged(bool connected);

private:
    QObject *GetUpperSwitchDriverObject() const;
    QObject *GetLowerSwitchDriverObject() const;
    QObject *GetUpperLEDDriverObject() const;
    QObject *GetLowerLEDDriverObject() const;
    QObject *GetMainControllerObject() const;
    QObject *GetShiftControllerObject() const;
    QObject *GetLCDScreenDriverObject() const;

    // "<touch-screen prefix> <name prefix><format at number>".
    std::string ObjectName(const char *format, int number) const;
    std::unique_ptr<cQtBooleanSwitchDriver> MakeKey(const char *format, int number);
    std::unique_ptr<cQtIntegerSwitchDriver> MakeLED(const char *format, int number);
    std::unique_ptr<cQMLContinuousControllerBackend> MakeController(int number);
    bool Latching() const;
    // Toggles the controller's external control without this back end
    // hearing its own toggle.
    void ToggleExternalControl(cQMLContinuousControllerBackend *controller);

    int mIndex;
    std::string mNamePrefix;
    std::unique_ptr<cQtBooleanSwitchDriver> mUpperKey;
    std::unique_ptr<cQtBooleanSwitchDriver> mLowerKey;
    std::unique_ptr<cQtIntegerSwitchDriver> mUpperLED;
    std::unique_ptr<cQtIntegerSwitchDriver> mLowerLED;
    std::unique_ptr<cQMLContinuousControllerBackend> mMainController;
    std::unique_ptr<cQMLContinuousControllerBackend> mShiftController;
    std::unique_ptr<cQtBooleanSwitchDriver> mPushSwitch;
    std::unique_ptr<cQtBooleanSwitchDriver> mLatching;
    std::unique_ptr<cQtSignalSlotLCDScreenDriver> mScreen;
};
