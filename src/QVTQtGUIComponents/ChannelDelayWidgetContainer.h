// The delay tiles of every channel of a set of channel types in a
// flickable, scrolling grid, kept on the delay screens' display units and
// air temperature. The grid scrolls to the channel the user selects and
// hands it the surface's rotary while it is shown and the user may edit
// delays; it is rebuilt when the configuration changes.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QList>
#include <QSize>
#include <QWidget>

class cChannel;
class cChannelDelayWidget;
class cFlickableScrollArea;
class cFormBase;
class cPermissionBlockingWidget;
enum eUserPermissions : int;

class cChannelDelayWidgetContainer : public QWidget, public cControlData
{
    Q_OBJECT
public:
    // Display units of a delay: the rows of the delay-unit table.
    enum eDelayUnits : UBYTE
    {
        DELAY_UNITS_MILLISECONDS = 0,
        DELAY_UNITS_METRES = 1,
        DELAY_UNITS_FEET = 2,
        DELAY_UNITS_SAMPLES = 3
    };
    // The units form's starting temperature, so that distances match what
    // it shows before the first change arrives.
    static constexpr float DEFAULT_TEMPERATURE = 20.0f;

    // GUI thread, all of it. `tileSize` is each channel's tile and
    // `columns` the tiles to a grid row.
    cChannelDelayWidgetContainer(const QRect &rect, const QList<eChannelStripType> &types, const QSize &tileSize,
                                 UBYTE columns, const cControlData &controlData, cFormBase *form);
    ~cChannelDelayWidgetContainer() override;

    void CurrentlyShowing(bool showing);
    bool SelectedChannelIsValid(cChannel *channel) const;
    void DelayUnitsChanged(UBYTE units);
    // Degrees Celsius; the speed of sound follows.
    void SetTemperature(float degreesCelsius);
    // True when every tile's delay is out or zero.
    bool IsEverythingZero() const;
    eUserPermissions GetUserPermission() const;

    // The speed of sound at a temperature, in metres per second.
    static float SpeedOfSound(float degreesCelsius);

    const QList<eChannelStripType> &GetChannelTypes() const { return mTypes; }
    const QList<cChannelDelayWidget *> &GetTiles() const { return mTiles; }
    cChannelDelayWidget *GetTile(const cChannel *channel) const;
    cFlickableScrollArea *GetScrollArea() const { return mScrollArea; }
    cPermissionBlockingWidget *GetBlockingWidget() const { return mBlocking; }
    UBYTE GetDelayUnits() const { return mUnits; }
    float GetTemperature() const { return mTemperature; }
    float GetSpeedOfSound() const { return SpeedOfSound(mTemperature); }
    bool IsShowing() const { return mShowing; }
    cChannel *GetChannel() const { return mChannel; }
    int GetConfigurationCount() const { return mConfigurationCount; }

signals:
    void DelayValueChanged();

public slots:
    void ConfigurationChanged();
    void ChangeChannel(cChannel *Channel);
    void PermissionChanged();
    void PermissionBlocked();

private:
    void CreateUI();
    void ScrollTo(cChannelDelayWidget *tile);
    void ConnectUnitField(cChannelDelayWidget *tile);
    bool UserHasPermission() const;

    QList<eChannelStripType> mTypes;
    QSize mTileSize;
    UBYTE mColumns;
    cFormBase *mForm;
    QList<cChannel *> mChannels;
    QList<cChannelDelayWidget *> mTiles;
    UBYTE mUnits = DELAY_UNITS_MILLISECONDS;
    float mTemperature = DEFAULT_TEMPERATURE;
    bool mShowing = true;
    cChannel *mChannel = nullptr;
    cFlickableScrollArea *mScrollArea = nullptr;
    QWidget *mContent = nullptr;
    cPermissionBlockingWidget *mBlocking = nullptr;
    int mHorizontalSpacing;
    int mVerticalSpacing;
    int mConfigurationCount = 0;
    mutable bool mUnlistedPermissionTraced = false;
};
