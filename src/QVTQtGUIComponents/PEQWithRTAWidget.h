// The large EQ graph of the parametric EQ page: the four PEQ bands (and, on
// a channel page, the preamp's high-pass and low-pass filters) drawn from
// the values of its own net objects, which the page links to the channel
// selector, with the real-time analyser that analyses the graph's channel
// named over it. It reports which analyser (0 or 1, 255 for none) has the
// graph's channel as its source, following the UI RTA control manager.
//
// Net objects (kind "Channel" or "FX Unit"): "%s PEQ Graph Widget",
// "%s HPF Graph Widget", "%s LPF Graph Widget" (parameters in
// cPEQGraphObject). GUI thread, except the objects' messages.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QWidget>

class cPEQGraphObject;

// One preamp filter curve of the graph; drawn only while visible.
class cPFBand
{
public:
    void SetVisible(bool visible) { mVisible = visible; }
    bool IsVisible() const { return mVisible; }

private:
    bool mVisible = true;
};

class cPEQWithRTAWidget : public QWidget, public cControlData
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

    cPEQWithRTAWidget(QWidget *parent, const cControlData &controlData, bool enabled);
    ~cPEQWithRTAWidget() override;

    // Once; a second call is traced and ignored. Makes the three objects
    // named with `kind`.
    void Init(const char *kind, eRTAPEQModes mode);
    void ChangeChannel(sChannelStripKey key);
    void SetFillSeparateCurves(bool fill);
    bool GetFillSeparateCurves() const { return mFillSeparateCurves; }
    cPFBand *GetPreampHPFBand() { return &mHPFBand; }
    cPFBand *GetPreampLPFBand() { return &mLPFBand; }

    cPEQGraphObject *GetPEQObject() const { return mPEQObject.get(); }
    cPEQGraphObject *GetHPFObject() const { return mHPFObject.get(); }
    cPEQGraphObject *GetLPFObject() const { return mLPFObject.get(); }
    eRTAPEQModes GetMode() const { return mMode; }
    sChannelStripKey GetChannel() const { return mChannel; }
    // The analyser whose source is the graph's channel, and that channel.
    UBYTE GetRTANumber() const { return mRTANumber; }
    sChannelStripKey GetRTAChannel() const { return mRTAChannel; }
    // The band selected for the external controller, 255 none, 4 the HPF.
    UBYTE GetSelectedBand() const { return mSelectedBand; }

    // Reports a new analyser for the channel when it differs from the last.
    void SetRTASource(UBYTE rtaNumber, sChannelStripKey channel);

signals:
    void RTASourceChanged(UBYTE RTANumber, sChannelStripKey Channel);
    // Dispatch thread to GUI thread.
    void GraphValueChanged();

public slots:
    void ExternalSelectPEQBand(UBYTE Band);
    void ExternalSelectHPFBand();
    // Which analyser has the graph's channel as its source.
    void UpdateRTASource();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void DrawBands(class QPainter &painter) const;

    bool mInitialised = false;
    eRTAPEQModes mMode = RTA_PEQ_MODE_CHANNEL;
    sChannelStripKey mChannel = UNUSED_CHANNEL_KEY;
    UBYTE mRTANumber = NO_RTA;
    sChannelStripKey mRTAChannel = UNUSED_CHANNEL_KEY;
    UBYTE mSelectedBand = NO_RTA;
    bool mFillSeparateCurves = false;
    cPFBand mHPFBand;
    cPFBand mLPFBand;
    tNetObjectPtr<cPEQGraphObject> mPEQObject;
    tNetObjectPtr<cPEQGraphObject> mHPFObject;
    tNetObjectPtr<cPEQGraphObject> mLPFObject;
};
