// The grid of delay controls of every channel of a set of channel types,
// kept on the delay screens' display units and air temperature. The grid
// follows the selected channel while it is shown and is rebuilt when the
// configuration changes. It holds no tiles of its own yet: every delay
// reads as off.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QList>
#include <QSize>
#include <QWidget>

class cChannel;
class cFormBase;

class cChannelDelayWidgetContainer : public QWidget, public cControlData
{
    Q_OBJECT
public:
    // Display units of a delay.
    enum eDelayUnits : UBYTE
    {
        DELAY_UNITS_MILLISECONDS = 0,
        DELAY_UNITS_METRES = 1,
        DELAY_UNITS_FEET = 2,
        DELAY_UNITS_SAMPLES = 3
    };
    static constexpr float DEFAULT_TEMPERATURE = 20.0f;

    // GUI thread, all of it. `tileSize` is each channel's control and
    // `perRow` the controls to a grid row.
    cChannelDelayWidgetContainer(const QRect &rect, const QList<eChannelStripType> &types, const QSize &tileSize,
                                 UBYTE perRow, const cControlData &controlData, cFormBase *form);

    void ConfigurationChanged();
    void ChangeChannel(cChannel *channel);
    void CurrentlyShowing(bool showing);
    void DelayUnitsChanged(UBYTE units);
    // Degrees Celsius; the speed of sound follows.
    void SetTemperature(float degreesCelsius);
    bool IsEverythingZero() const;

    // The speed of sound at a temperature, in metres per second.
    static float SpeedOfSound(float degreesCelsius);

    const QList<eChannelStripType> &GetChannelTypes() const { return mTypes; }
    UBYTE GetDelayUnits() const { return mUnits; }
    float GetTemperature() const { return mTemperature; }
    float GetSpeedOfSound() const { return SpeedOfSound(mTemperature); }
    bool IsShowing() const { return mShowing; }
    cChannel *GetChannel() const { return mChannel; }
    int GetConfigurationCount() const { return mConfigurationCount; }

signals:
    void DelayValueChanged();

private:
    QList<eChannelStripType> mTypes;
    QSize mTileSize;
    UBYTE mPerRow;
    cFormBase *mForm;
    UBYTE mUnits = DELAY_UNITS_MILLISECONDS;
    float mTemperature = DEFAULT_TEMPERATURE;
    bool mShowing = false;
    cChannel *mChannel = nullptr;
    int mConfigurationCount = 0;
};
