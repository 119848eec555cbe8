// The delays of every channel of one or more channel types as a grid of
// delay controls on a panel. The grid follows the form's visibility, the
// selected channel and the configuration, and takes the display units and
// air temperature the delay units form chooses.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QList>

class cChannelDelayWidgetContainer;
class cStyledPanel;

class cChannelDelayForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cChannelDelayForm(const QRect &rect, const QList<eChannelStripType> &types, const cControlData &controlData,
                      QWidget *parent);

    void AboutToHideForm() override;
    void AboutToShowForm() override;

    void DelayUnitsChanged(UBYTE units);
    void SetTemperature(float degreesCelsius);
    // True without a grid.
    bool IsEverythingZero() const;

    cChannelDelayWidgetContainer *GetWidgetContainer() const { return mContainer; }

signals:
    void ValuesChanged();

public slots:
    void ConfigurationChanged();

private:
    cStyledPanel *mPanel = nullptr;
    cChannelDelayWidgetContainer *mContainer = nullptr;
};
