// The four-band response graph of the dynamic-EQ FX panel. Each band is a
// bell or, for the outer bands, a first-order shelf, drawn as its static
// curve (the gain the band reaches at full action, from its threshold,
// ratio and direction) and its dynamic curve (the gain the unit applies
// now, from the band gain meters that "<name>" receives on methods 256 to
// 259). A band that is out, or every band while bypassed, is drawn grey.
// The owner sets every band value from the parameters as they come back;
// the graph reports dragged frequencies to its frequency driver.
//
// GUI thread. The meter object takes its messages on the dispatch thread
// and asks for a repaint, queued here; the levels it holds are atomic. It
// is owned through tNetObjectPtr and goes, under the dispatch lock, before
// the rest of the graph.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QtGUIComponents/Widgets/GraphStyleData.h"

#include <QWidget>

#include <array>

class cDynamicsDynEQMeterNetObject;
class iDynEQFreqDriver;

enum eDynEQModes
{
    DYN_EQ_MODE_NORMAL = 0
};

// One band's settings as the owner last gave them, and its response.
class cDynEQBand
{
public:
    enum eDynEQBandType
    {
        DYN_EQ_BELL = 0,
        DYN_EQ_LOW_SHELF = 1,
        DYN_EQ_HIGH_SHELF = 2
    };

    static constexpr UWORD DEFAULT_FREQUENCY = 36707;
    // The signal level, in dBFS, at which a band acting below its threshold
    // reaches its static gain.
    static constexpr double FLOOR_DB = -80.0;

    // The gain in dB the band reaches at full action, within the graph's
    // limits.
    double StaticGain() const;
    // The band's response in dB at `hz` with `gainDB` at its centre (bell)
    // or on its shelf; -80 for a zero magnitude.
    double ResponseDB(double hz, double gainDB) const;

    UWORD mFrequency = DEFAULT_FREQUENCY;
    bool mAbove = false;
    double mRatio = 0.0;
    double mThreshold = 0.0;
    eDynEQBandType mType = DYN_EQ_BELL;
    // Q in 1/256.
    int mQ = 256;
    bool mIn = false;
};

class cDynEQWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_BANDS = 4;
    static constexpr double MIN_FREQUENCY_HZ = 20.0;
    static constexpr double MAX_FREQUENCY_HZ = 20000.0;
    static constexpr double MIN_GAIN_DB = -16.0;
    static constexpr double MAX_GAIN_DB = 16.0;
    static constexpr double UPPER_GAIN_LIMIT = 15.0;
    static constexpr double LOWER_GAIN_LIMIT = -15.0;

    // The style and the grid record are copied; the grid's tables and the
    // driver are the caller's and must outlive the graph.
    cDynEQWidget(iDynEQFreqDriver *driver, const char *meterName, eDynEQModes mode, const sGraphStyleData *style,
                 const sGainFreqGraphLineDataWithLegend *lines, QWidget *parent);
    ~cDynEQWidget() override;

    // A band at or above NUMBER_OF_BANDS is traced and changes nothing.
    void SetFreq(int band, UWORD frequency);
    void SetAboveBelow(int band, bool above);
    void SetRatioG(int band, double ratio);
    void SetThreshdBFS(int band, double threshold);
    void SetEQTypeAndQ(int band, cDynEQBand::eDynEQBandType type, int q);
    void SetEQBandIn(int band, bool in);
    void SetBypass(bool bypass);

    // What the owner last set; a band out of range reads as a new band.
    cDynEQBand GetBand(int band) const;
    bool GetBypass() const { return mBypass; }
    eDynEQModes GetMode() const { return mMode; }
    iDynEQFreqDriver *GetFrequencyDriver() const { return mDriver; }
    cDynamicsDynEQMeterNetObject *GetMeterObject() const { return mMeterObject.get(); }
    // The band's dynamic gain in dB as the meters give it, within limits.
    double GetDynamicGain(int band) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool BandValid(int band, const char *what) const;
    double XOfFrequency(double hz) const;
    double YOfGain(double dB) const;
    void PaintGrid(QPainter &painter) const;

    iDynEQFreqDriver *mDriver;
    eDynEQModes mMode;
    sGraphStyleData mStyle;
    sGainFreqGraphLineDataWithLegend mLines;
    tNetObjectPtr<cDynamicsDynEQMeterNetObject> mMeterObject;
    std::array<cDynEQBand, NUMBER_OF_BANDS> mBands{};
    bool mBypass = false;
};
