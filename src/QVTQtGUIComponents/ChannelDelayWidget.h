// One channel's tile on the delay screens: the delay as a value box (in
// time, distance or samples) and an in/out switch, labelled with the
// channel's type, number and name. The tile drives the channel's delay
// intermediate on the mix rack, which holds the value.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QSize>
#include <QWidget>

class cChannel;
class cLabeledComponent;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class cChannelDelayWidget : public QWidget, public cControlData
{
    Q_OBJECT
public:
    // The speed of sound at a temperature in degrees Celsius, in metres per
    // second; the distance units turn delay times into lengths with it.
    static float SpeedOfSound(float degreesCelsius);

    // GUI thread, all of it. `units` indexes the delay-unit table.
    cChannelDelayWidget(UBYTE units, float degreesCelsius, const QSize &size, const cControlData &controlData,
                        cChannel *channel, QWidget *parent);
    ~cChannelDelayWidget() override;

    // Links the tile to its channel's delay intermediate, or (remove 0xFF)
    // takes the links away.
    void CreateAssignments(UBYTE remove);
    void SetTemperature(float degreesCelsius);
    void DelayUnitsChanged(UBYTE units);
    // True while the delay is switched out or is zero.
    bool IsZeroDelay() const;

    cChannel *GetChannel() const { return mChannel; }
    cValueWidget *GetValueWidget() const { return mValue; }
    cSwitchWidget *GetInOutSwitch() const { return mInOut; }
    cUserControlDriverWrapper *GetValueDriver() const { return mValueDriver; }
    cSwitchControlDriverWrapper *GetInOutDriver() const { return mInOutDriver; }
    QString GetLabelText() const;
    QString GetNameText() const;

    // "Input Channel 3 Delay TextField" or "<type> Channel 02 Delay TextField".
    static QByteArray ValueControlName(const cChannel *channel);
    static QByteArray SwitchControlName(const cChannel *channel);

signals:
    void DelayValueChanged();

public slots:
    void ChannelNameChanged(QString Name);

private:
    void CreateUI(UBYTE units, float degreesCelsius);
    QString ChannelLabel() const;

    cChannel *mChannel;
    cStyledPanel *mPanel = nullptr;
    cValueWidget *mValue = nullptr;
    cUserControlDriverWrapper *mValueDriver = nullptr;
    cSwitchWidget *mInOut = nullptr;
    cSwitchControlDriverWrapper *mInOutDriver = nullptr;
    cLabeledComponent *mLabel = nullptr;
    cTextDisplay *mTypeNumber = nullptr;
    cTextDisplay *mName = nullptr;
};
