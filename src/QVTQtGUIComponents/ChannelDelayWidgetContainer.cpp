#include "QVTQtGUIComponents/ChannelDelayWidgetContainer.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/FormBase.h"

cChannelDelayWidgetContainer::cChannelDelayWidgetContainer(const QRect &rect, const QList<eChannelStripType> &types,
                                                           const QSize &tileSize, UBYTE perRow,
                                                           const cControlData &controlData, cFormBase *form)
    : QWidget(form), cControlData(controlData), mTypes(types), mTileSize(tileSize), mPerRow(perRow), mForm(form)
{
    setObjectName(QStringLiteral("ChannelDelayWidgetContainer"));
    setGeometry(rect);
}

void cChannelDelayWidgetContainer::ConfigurationChanged()
{
    ++mConfigurationCount;
}

void cChannelDelayWidgetContainer::ChangeChannel(cChannel *channel)
{
    mChannel = channel;
}

void cChannelDelayWidgetContainer::CurrentlyShowing(bool showing)
{
    mShowing = showing;
}

void cChannelDelayWidgetContainer::DelayUnitsChanged(UBYTE units)
{
    if (units > DELAY_UNITS_SAMPLES)
    {
        ERR_TRACE("Unknown delay units %d", int(units));
        return;
    }
    mUnits = units;
}

void cChannelDelayWidgetContainer::SetTemperature(float degreesCelsius)
{
    mTemperature = degreesCelsius;
}

bool cChannelDelayWidgetContainer::IsEverythingZero() const
{
    return true;
}

float cChannelDelayWidgetContainer::SpeedOfSound(float degreesCelsius)
{
    return 331.3f + 0.606f * degreesCelsius;
}
