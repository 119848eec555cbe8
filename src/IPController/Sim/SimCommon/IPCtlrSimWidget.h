// One simulated IP controller or GPIO unit on screen: the front panel of
// one model drawn in QML, with a back end per channel strip, one for the
// keys outside the strips and the unit's brightness object. Every driver
// is a net object named as the unit's own object behind the widget's name
// prefix and the touch-screen prefix, so that a controller manager links
// to the simulator as it links to a unit on the network.
//
// The scene reads "_parent", "_tftConnectable", "_tftActiveColour",
// "_overallWidth", "_overallHeight", "_screenScalingFactor" and
// "_stripWidth" from the widget's own context. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"

#include <QSize>

#include <memory>
#include <string>

class cIPCtlrSimChannelStripBackend;
class cIPCtlrSimUtilityStripBackend;
class cQtSignalSlotIPCtlrBrightnessDriver;
template <class T> class QQmlObjectListModel;

class cIPCtlrSimWidget : public cQQuickWidgetWithOwnContext, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(QObject *channelStrips READ GetChannelStripsObject CONSTANT)
    Q_PROPERTY(QObject *utilityStrip READ GetUtilityStripObject CONSTANT)
    Q_PROPERTY(QObject *brightnessDriver READ GetBrightnessDriverObject CONSTANT)
public:
    // `size` unscaled; the widget is that size times `scalingFactor`. A
    // model that is not simulated is traced and left empty.
    cIPCtlrSimWidget(int model, const QSize &size, float scalingFactor, const std::string &namePrefix,
                     const cControlData &controlData, QWidget *parent);
    ~cIPCtlrSimWidget() override;

    int GetModel() const { return mModel; }
    const std::string &GetNamePrefix() const { return mNamePrefix; }
    QQmlObjectListModel<cIPCtlrSimChannelStripBackend> *GetChannelStrips() const { return mChannelStrips; }
    cIPCtlrSimUtilityStripBackend *GetUtilityStrip() const { return mUtilityStrip; }
    cQtSignalSlotIPCtlrBrightnessDriver *GetBrightnessDriver() const { return mBrightnessDriver.get(); }

private:
    QObject *GetChannelStripsObject() const;
    QObject *GetUtilityStripObject() const;
    QObject *GetBrightnessDriverObject() const;

    int mModel;
    QSize mSize;
    float mScalingFactor;
    std::string mNamePrefix;
    QQmlObjectListModel<cIPCtlrSimChannelStripBackend> *mChannelStrips; // a child
    cIPCtlrSimUtilityStripBackend *mUtilityStrip = nullptr;             // a child
    std::unique_ptr<cQtSignalSlotIPCtlrBrightnessDriver> mBrightnessDriver;
};
