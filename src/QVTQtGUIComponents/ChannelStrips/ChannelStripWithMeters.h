// The channel strip tile of the metering screens: above the type and number
// it carries the channel's main level meter (mono or stereo) and, for
// channels with dynamics, the compressor and gate gain-reduction meters.
// The meters are made once, at construction, and linked to the local
// metering repeater; with a sources slave the main meter of an input or mix
// strip follows the global pick-off point of its location. GUI thread, all
// of it.
#pragma once

#include "Constants/MeterPoints.h"
#include "QVTCommon/MeteringSourcesSlaveQObject.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QVTQtGUIComponents/ControlData.h"

class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class QSpacerItem;

class cChannelStripWithMeters : public cChannelStripWidget, public cControlData
{
    Q_OBJECT
public:
    // `sourcesSlave` may be null: the main meter then keeps the channel's
    // own meter point.
    cChannelStripWithMeters(cChannel *channel, const QString &namePrefix, const cControlData &controlData,
                            cMeteringSourcesSlaveQObject *sourcesSlave, const sChannelStripWidgetStyle &style,
                            int meterWidth, QWidget *parent = nullptr);
    cChannelStripWithMeters(const sChannelStripKey &key, const QString &namePrefix, const cControlData &controlData,
                            cMeteringSourcesSlaveQObject *sourcesSlave, const sChannelStripWidgetStyle &style,
                            int meterWidth, QWidget *parent = nullptr);
    ~cChannelStripWithMeters() override;

    void LinkMainMeter(const sMeterPoint &point);
    void UnlinkMainMeter();
    void LinkGRMeters();

    // Any may be null: an empty strip has no meters, a channel without
    // dynamics no gain-reduction meters.
    cStereoReadyMeterContainer *GetMainMeter() const { return mMainMeter; }
    cStereoReadyMeterDriverWrapper *GetMainMeterWrapper() const { return mMainMeterWrapper; }
    cMeterWidget *GetCompGRMeter() const { return mCompGRMeter; }
    cMeterWidget *GetGateGRMeter() const { return mGateGRMeter; }
    cMeterWidgetDriverWrapper *GetCompGRWrapper() const { return mCompGRWrapper; }
    cMeterWidgetDriverWrapper *GetGateGRWrapper() const { return mGateGRWrapper; }
    // The names the meter drivers are made from ("Un Metering 1 1 Main
    // Meter "), at most 63 characters.
    QString GetMainMeterName() const { return mMainMeterName; }

    void SetDynamicName(const QString &name, unsigned char index) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    // Only an input strip follows location 0 and only a mix strip location 1.
    void ChangeMeteringSourceType(SLONG NewSourcePoint, cMeteringSourcesSlaveQObject::eMeterLocation MeterLocation);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Init(const QString &namePrefix, cMeteringSourcesSlaveQObject *sourcesSlave);
    // The location whose pick-off point the strip follows; -1 for none.
    int FollowedLocation() const;
    QByteArray DriverName(const QString &namePrefix, const char *meter) const;
    cMeterWidget *MakeGRMeter(const QByteArray &name, cMeterWidgetDriverWrapper **wrapper);

    int mMeterWidth;
    cChannel *mMeteredChannel = nullptr;
    cStereoReadyMeterContainer *mMainMeter = nullptr;
    cStereoReadyMeterDriverWrapper *mMainMeterWrapper = nullptr;
    cMeterWidget *mCompGRMeter = nullptr;
    cMeterWidget *mGateGRMeter = nullptr;
    cMeterWidgetDriverWrapper *mCompGRWrapper = nullptr;
    cMeterWidgetDriverWrapper *mGateGRWrapper = nullptr;
    QSpacerItem *mGRTopSpacer = nullptr;
    QString mMainMeterName;
};
