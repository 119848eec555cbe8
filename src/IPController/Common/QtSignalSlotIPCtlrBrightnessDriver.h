// The simulator's brightness object for QML ("QtSignalSlotIPCtlrBrightnessDriver"
// in "JTDrivers" 1.0). The simulated screens are drawn at one fixed
// brightness, so the driver keeps nothing of what it is sent and
// BrightnessValueChanged is never emitted. GUI thread, but for
// SetBrightnessValue (dispatch thread).
#pragma once

#include "IPController/Common/IPCtlrBrightnessNetObject.h"

#include <QObject>

class cQtSignalSlotIPCtlrBrightnessDriver : public QObject, public cIPCtlrBrightnessDriverBase
{
    Q_OBJECT
public:
    // Without a name (as QML makes it) there is no net object.
    explicit cQtSignalSlotIPCtlrBrightnessDriver(const char *name = nullptr);
    ~cQtSignalSlotIPCtlrBrightnessDriver() override;

    void SetBrightnessValue(UWORD first, UWORD second, UWORD third) override;

signals:
    void BrightnessValueChanged();
};
