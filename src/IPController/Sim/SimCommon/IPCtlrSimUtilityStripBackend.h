// The keys of a simulated NR5 or NR9 outside its channel strips: the
// brightness key, the LCD view key with its LED and six layer keys with
// theirs, named as the unit's own objects behind the widget's prefix (with
// the touch-screen prefix). The NR2 and the NRGP-9 have none: their lists
// stay empty. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"

#include <QList>
#include <QObject>

#include <memory>
#include <string>
#include <vector>

class cQtBooleanSwitchDriver;
class cQtIntegerSwitchDriver;

class cIPCtlrSimUtilityStripBackend : public QObject, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(QObject *dimmerSwitchDriver READ GetDimmerSwitchDriverObject CONSTANT)
    Q_PROPERTY(QObject *viewSwitchDriver READ GetViewSwitchDriverObject CONSTANT)
    Q_PROPERTY(QObject *viewLEDDriver READ GetViewLEDDriverObject CONSTANT)
    Q_PROPERTY(QList<QObject *> layerSwitchDrivers READ GetLayerSwitchDriverObjects CONSTANT)
    Q_PROPERTY(QList<QObject *> layerLEDDrivers READ GetLayerLEDDriverObjects CONSTANT)
public:
    static constexpr int LAYER_KEYS = 6;

    // A model that is not simulated is traced and has no keys.
    cIPCtlrSimUtilityStripBackend(int model, const std::string &namePrefix, const cControlData &controlData,
                                  QObject *parent);
    ~cIPCtlrSimUtilityStripBackend() override;

    cQtBooleanSwitchDriver *GetDimmerSwitchDriver() const { return mBrightnessKey.get(); }
    cQtBooleanSwitchDriver *GetViewSwitchDriver() const { return mViewKey.get(); }
    cQtIntegerSwitchDriver *GetViewLEDDriver() const { return mViewLED.get(); }
    const std::vector<std::unique_ptr<cQtBooleanSwitchDriver>> &GetLayerSwitchDrivers() const { return mLayerKeys; }
    const std::vector<std::unique_ptr<cQtIntegerSwitchDriver>> &GetLayerLEDDrivers() const { return mLayerLEDs; }
    int GetNumberOfLayerKeys() const { return mNumberOfLayerKeys; }

private:
    QObject *GetDimmerSwitchDriverObject() const;
    QObject *GetViewSwitchDriverObject() const;
    QObject *GetViewLEDDriverObject() const;
    QList<QObject *> GetLayerSwitchDriverObjects() const;
    QList<QObject *> GetLayerLEDDriverObjects() const;
    std::string ObjectName(const std::string &object) const;
    std::string Numbered(const char *format, int number) const;

    std::string mNamePrefix;
    std::unique_ptr<cQtBooleanSwitchDriver> mBrightnessKey;
    std::unique_ptr<cQtBooleanSwitchDriver> mViewKey;
    std::unique_ptr<cQtIntegerSwitchDriver> mViewLED;
    std::vector<std::unique_ptr<cQtBooleanSwitchDriver>> mLayerKeys;
    std::vector<std::unique_ptr<cQtIntegerSwitchDriver>> mLayerLEDs;
    int mNumberOfLayerKeys = 1;
};
