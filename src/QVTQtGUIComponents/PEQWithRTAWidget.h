// The large EQ graph of the parametric EQ page: the four PEQ bands (and, on
// a channel page, the preamp's high-pass and low-pass filters) drawn from
// the values of its own net objects, which the page links to the channel
// selector, with the real-time analyser that analyses the graph's channel
// named over it. It reports which analyser (0 or 1, 255 for none) has the
// graph's channel as its source, following the UI RTA control manager.
//
// Net objects (kind "Channel" or "FX Unit"): "%s PEQ Graph Widget",
// "%s HPF Graph Widget", "%s LPF Graph Widget" (PEQGraphWidgetProtocol), the
// drivers of its bands and filter curves. GUI thread, except the drivers'
// messages and ticks, which reach the curves through the driver interfaces
// under the curves' locks.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/HPFWidgetDriverInterface.h"
#include "QVTQtGUIComponents/LPFWidgetDriverInterface.h"
#include "QVTQtGUIComponents/ParametricWidgetDriverInterface.h"

#include <QWidget>

#include <atomic>
#include <memory>
#include <vector>

class cHPFBand;
class cHPFWidgetDriver;
class cLPFBand;
class cLPFWidgetDriver;
class cPEQBand;
class cPFBand;
class cParametricWidgetDriver;

class cPEQWithRTAWidget : public QWidget,
                          public cControlData,
                          public cParametricWidgetDriverInterface,
                          public cHPFWidgetDriverInterface,
                          public cLPFWidgetDriverInterface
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
    cPFBand *GetPreampHPFBand();
    cPFBand *GetPreampLPFBand();

    cParametricWidgetDriver *GetPEQObject() const { return mPEQObject.get(); }
    cHPFWidgetDriver *GetHPFObject() const { return mHPFObject.get(); }
    cLPFWidgetDriver *GetLPFObject() const { return mLPFObject.get(); }
    bool GetBypass() const { return mBypass; }

    // The driver interfaces (any thread). A band past the four is traced.
    void SetGain(UBYTE band, SWORD gain) override;
    SWORD GetGraphGain(UBYTE band) override;
    void SetFreq(UBYTE band, UWORD freq) override;
    UWORD GetGraphFreq(UBYTE band) override;
    void SetWidthIndex(UBYTE band, UWORD width) override;
    UWORD GetWidthIndex(UBYTE band) override;
    void SetFreqRange(UBYTE band, UWORD minimum, UWORD maximum) override;
    UWORD GetFreqRangeMin(UBYTE band) override;
    UWORD GetFreqRangeMax(UBYTE band) override;
    void SetEQType(UBYTE band, UBYTE type) override;
    UBYTE GetEQType(UBYTE band) override;
    void SetBandBypass(UBYTE band, UBYTE bypass) override;
    UBYTE GetBandBypass(UBYTE band) override;
    void SetBypass(bool bypass) override;
    void SetBandPass(bool bandPass) override;
    void SetBandPassFreq(UWORD freq) override;
    UWORD GetBandPassFreq() override;
    UWORD GetHPFGraphFreq() override;
    eHighPassType GetHPFType() override;
    void SetHPFFreq(UWORD freq) override;
    void SetHPFType(eHighPassType type) override;
    void SetHPFBypass(UBYTE bypass) override;
    UWORD GetLPFGraphFreq() override;
    void SetLPFFreq(UWORD freq) override;
    void SetLPFBypass(UBYTE bypass) override;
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
    // The band, or nullptr (traced) past the list.
    cPEQBand *Band(UBYTE band) const;

    bool mInitialised = false;
    eRTAPEQModes mMode = RTA_PEQ_MODE_CHANNEL;
    sChannelStripKey mChannel = UNUSED_CHANNEL_KEY;
    UBYTE mRTANumber = NO_RTA;
    sChannelStripKey mRTAChannel = UNUSED_CHANNEL_KEY;
    UBYTE mSelectedBand = NO_RTA;
    bool mFillSeparateCurves = false;
    std::vector<std::unique_ptr<cPEQBand>> mBands;
    std::unique_ptr<cHPFBand> mHPFBand;
    std::unique_ptr<cLPFBand> mLPFBand;
    std::atomic<bool> mBypass{false};
    std::atomic<bool> mBandPass{false};
    std::atomic<UWORD> mBandPassFreq{26007}; // 200 Hz
    tNetObjectPtr<cParametricWidgetDriver> mPEQObject;
    tNetObjectPtr<cHPFWidgetDriver> mHPFObject;
    tNetObjectPtr<cLPFWidgetDriver> mLPFObject;
};
