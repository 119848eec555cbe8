// The large EQ graph of the parametric EQ page: the four PEQ bands (and, on
// a channel page, the preamp's high-pass and low-pass filters) drawn from
// the values of its own net objects, which the page links to the channel
// selector, with the real-time analyser that analyses the graph's channel
// named over it. It reports which analyser (0 or 1, 255 for none) has the
// graph's channel as its source, following the UI RTA control manager.
//
// Net objects (kind "Channel" or "FX Unit"): "%s PEQ Graph Widget",
// "%s HPF Graph Widget", "%s LPF Graph Widget" (PEQGraphWidgetProtocol), the
// drivers of its bands and filter curves. The bands, the gestures and the
// control points are the plain graph's (cParametricGraphBase); this widget
// adds its own scale, the analyser underlay and the channel and PAFL source
// the underlay follows. GUI thread, except the drivers' messages and ticks,
// which reach the curves through the driver interfaces under the curves'
// locks.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/ParametricGraphBase.h"

#include <QPixmap>

class cHPFWidgetDriver;
class cLPFWidgetDriver;
class cParametricWidgetDriver;

class cPEQWithRTAWidget : public cParametricGraphBase, public cControlData
{
    Q_OBJECT
public:
    enum eRTAPEQModes : int
    {
        RTA_PEQ_MODE_FX_UNIT = 0,
        RTA_PEQ_MODE_CHANNEL = 1
    };
    static constexpr UBYTE NO_RTA = 255;
    static constexpr int NUMBER_OF_BANDS = 4;
    // The drawn gain span, whole dB either side of 0.
    static constexpr signed char GAIN_SPAN = 18;
    static const QColor BACKGROUND;
    static const QColor GRID;

    cPEQWithRTAWidget(QWidget *parent, const cControlData &controlData, bool enabled);
    ~cPEQWithRTAWidget() override;

    // Once; a second call is traced and ignored. Makes the three objects
    // named with `kind`.
    void Init(const char *kind, eRTAPEQModes mode);
    void ChangeChannel(sChannelStripKey key);

    cParametricWidgetDriver *GetPEQObject() const { return mPEQObject.get(); }
    cHPFWidgetDriver *GetHPFObject() const { return mHPFObject.get(); }
    cLPFWidgetDriver *GetLPFObject() const { return mLPFObject.get(); }
    eRTAPEQModes GetMode() const { return mMode; }
    sChannelStripKey GetChannel() const { return mChannel; }
    UBYTE GetSurfacePAFL() const { return mSurfacePAFL; }
    // The analyser whose source is the graph's channel, and that channel.
    UBYTE GetRTANumber() const { return mRTANumber; }
    sChannelStripKey GetRTAChannel() const { return mRTAChannel; }
    const QPixmap &GetScale() const { return mScale; }

    // Reports a new analyser for the channel when it differs from the last.
    void SetRTASource(UBYTE rtaNumber, sChannelStripKey channel);

signals:
    void RTASourceChanged(UBYTE RTANumber, sChannelStripKey Channel);

public slots:
    // Which analyser has the graph's channel as its source.
    void UpdateRTASource();
    void SurfacePAFLChanged(UBYTE SurfacePAFL);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void CreateScale();

    eRTAPEQModes mMode = RTA_PEQ_MODE_CHANNEL;
    sChannelStripKey mChannel = UNUSED_CHANNEL_KEY;
    UBYTE mSurfacePAFL = 0;
    UBYTE mRTANumber = NO_RTA;
    sChannelStripKey mRTAChannel = UNUSED_CHANNEL_KEY;
    QPixmap mScale;
    tNetObjectPtr<cParametricWidgetDriver> mPEQObject;
    tNetObjectPtr<cHPFWidgetDriver> mHPFObject;
    tNetObjectPtr<cLPFWidgetDriver> mLPFObject;
};
