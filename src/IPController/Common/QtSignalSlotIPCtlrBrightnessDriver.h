// The simulator's brightness object for QML ("QtSignalSlotIPCtlrBrightnessDriver"
// in "JTDrivers" 1.0). The simulated screens are drawn at one fixed
// brightness, so the driver keeps nothing of what it is sent and
// BrightnessValueChanged is never emitted; the scenes lighten their colours
// by brightnessValue, which stays 1 so that they show them as they are.
// GUI thread, but for SetBrightnessValue (dispatch thread).
#pragma once

#include "IPController/Common/IPCtlrBrightnessNetObject.h"

#include <QObject>

class cQtSignalSlotIPCtlrBrightnessDriver : public QObject, public cIPCtlrBrightnessDriverBase
{
    Q_OBJECT
    Q_PROPERTY(double brightnessValue READ GetBrightnessValue CONSTANT)
public:
    static constexpr double BRIGHTNESS_VALUE = 1.0;

    // Without a name (as QML makes it) there is no net object.
    explicit cQtSignalSlotIPCtlrBrightnessDriver(const char *name = nullptr);
    ~cQtSignalSlotIPCtlrBrightnessDriver() override;

    void SetBrightnessValue(UWORD first, UWORD second, UWORD third) override;
    double GetBrightnessValue() const { return BRIGHTNESS_VALUE; }

signals:
    void BrightnessValueChanged();
};
