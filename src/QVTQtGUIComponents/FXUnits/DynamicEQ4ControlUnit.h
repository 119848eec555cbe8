// The four-band dynamic EQ's front panel. Across the top the bands'
// response graph, which a press on the top left corner enlarges over the
// panel; below it one column per band on two pages chosen by the Thresh
// and Filter switches: release, cut/boost with its meters, threshold and
// above/below on the threshold page, frequency, width and listen on the
// filter page. The band threshold meters show on both pages, beside the
// threshold box or beside the frequency box. At the sides the source,
// library, side-chain mode, band In switches, trim, bypass and tap meters.
//
// Every display follows the parameters' values as they come back: the
// graph is set only from the value slots, and a frequency dragged on the
// graph is posted to the band's frequency control like a turn of its box.
// A band that is out, and every band while bypassed, is faded. GUI thread.
#pragma once

#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTQtGUIComponents/FXUnits/DynEQFreqDriver.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

#include <array>

class cColouredWidget;
class cDynEQWidget;
class cFXThresholdFocusedMeterWidget;
class cFXThresholdMeterWidget;
class cRadioButtonContainer;
class cRotaryWidget;
class cTransparentMouseWidget;
class cUserControlDataRepresenter;
class cValueWidget;

class cDynamicEQ4ControlUnit : public cFXControlUnitBase, public iDynEQFreqDriver
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_BANDS = 4;
    // The first parameter of each group of four, one per band.
    static constexpr UWORD WIDTH_PARAM = 0;
    static constexpr UWORD FREQUENCY_PARAM = 4;
    static constexpr UWORD CUT_BOOST_PARAM = 8;
    static constexpr UWORD THRESHOLD_PARAM = 12;
    static constexpr UWORD ABOVE_BELOW_PARAM = 16;
    static constexpr UWORD RELEASE_PARAM = 20;
    static constexpr UWORD BAND_IN_PARAM = 24;
    static constexpr UWORD BYPASS_PARAM = 32;
    static constexpr UWORD TRIM_PARAM = 33;
    static constexpr UWORD SIDE_CHAIN_PARAM = 34;
    // Meter types of this unit's points: band threshold, band gain, taps.
    static constexpr SLONG THRESHOLD_METER_TYPE = MeteringProtocol::METER_TYPE_FX_BAND_THRESHOLD;
    static constexpr SLONG GAIN_METER_TYPE = MeteringProtocol::METER_TYPE_FX_BAND_GAIN;
    static constexpr SLONG LEFT_TAP_METER_TYPE = MeteringProtocol::METER_TYPE_FX_TAP_LEFT;
    static constexpr SLONG RIGHT_TAP_METER_TYPE = MeteringProtocol::METER_TYPE_FX_TAP_RIGHT;
    // The graph's meter object takes band b's gain on this method + b.
    static constexpr UWORD GRAPH_METER_METHOD = 256;
    static constexpr int NUMBER_OF_CUT_BOOST_STEPS = 49;
    static constexpr int NUMBER_OF_WIDTH_STEPS = 33;
    // The page container's indices.
    static constexpr UBYTE THRESHOLD_PAGE = 0;
    static constexpr UBYTE FILTER_PAGE = 1;

    cDynamicEQ4ControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit);
    ~cDynamicEQ4ControlUnit() override;

    // Every library entry of the program has the same definitions.
    void ResetControlUnit() override {}
    // From the graph: posted to the band's frequency control.
    void FrequencyDraged(int band, UWORD frequency) override;

    // The graph's value of a cut/boost step (a step outside the table gives
    // the first entry) and the Q of a width step (limited to the table).
    static double RatioGainOfStep(int step);
    static int QOfWidthStep(int step);
    // A parameter word as its step: (v - 0x8000) / 16, towards zero.
    static int StepOf(UWORD value);

    // What a test reads.
    cDynEQWidget *GetGraph() const { return mGraph; }
    bool IsGraphEnlarged() const { return mGraphEnlarged; }
    cImageWidget *GetLargeGraphBackground() const { return mLargeGraphBackground; }
    cTransparentMouseWidget *GetToggleArea() const { return mToggleArea; }
    cRadioButtonContainer *GetPages() const { return mPages; }
    cSwitchWidget *GetPageSwitch(UBYTE page) const { return page == FILTER_PAGE ? mFilterPage : mThresholdPage; }
    UBYTE GetSelectedPage() const;
    cTextDisplay *GetSourceName() const { return mSourceName; }
    cFXLibraryScroller *GetLibraryScroller() const { return mLibraryScroller; }
    cUserControlSwitch *GetSideChainSwitch() const { return mSideChain; }
    cUserControlSwitch *GetBypassSwitch() const { return mBypass; }
    cValueWidget *GetTrimBox() const { return mTrim; }
    cUserControlSwitch *GetBandInSwitch(int band) const { return Of(mBandIn, band); }
    cUserControlSwitch *GetReleaseSwitch(int band) const { return Of(mRelease, band); }
    cUserControlSwitch *GetAboveBelowSwitch(int band) const { return Of(mAboveBelow, band); }
    cImageWidget *GetPotMarks(int band) const { return Of(mPotMarks, band); }
    cRotaryWidget *GetCutBoostRotary(int band) const { return Of(mCutBoost, band); }
    cValueWidget *GetThresholdBox(int band) const { return Of(mThresholdBox, band); }
    cValueWidget *GetFrequencyBox(int band) const { return Of(mFrequency, band); }
    cValueWidget *GetWidthBox(int band) const { return Of(mWidth, band); }
    cFXThresholdMeterWidget *GetThresholdMeter(int band) const { return Of(mThresholdMeter, band); }
    cFXThresholdFocusedMeterWidget *GetFocusMeter(int band) const { return Of(mFocusMeter, band); }
    cColouredWidget *GetCutFrame(int band) const { return Of(mCutFrame, band); }
    cColouredWidget *GetBoostFrame(int band) const { return Of(mBoostFrame, band); }
    cMeterWidget *GetCutMeter(int band) const { return Of(mCutMeter, band); }
    cMeterWidget *GetBoostMeter(int band) const { return Of(mBoostMeter, band); }
    cImageWidget *GetFade(int band) const { return Of(mFade, band); }
    cColouredWidget *GetLeftTapFrame() const { return mLeftFrame; }
    cColouredWidget *GetRightTapFrame() const { return mRightFrame; }
    cMeterWidget *GetLeftTapMeter() const { return mLeftMeter; }
    cMeterWidget *GetRightTapMeter() const { return mRightMeter; }
    cUserControlDriverWrapper *GetFrequencyWrapper(int band) const { return Of(mFrequencyWrappers, band); }
    cUserControlDriverWrapper *GetCutBoostWrapper(int band) const { return Of(mCutBoostWrappers, band); }
    cUserControlDriverWrapper *GetThresholdWrapper(int band) const { return Of(mThresholdWrappers, band); }
    cUserControlDriverWrapper *GetAboveBelowWrapper(int band) const { return Of(mAboveBelowWrappers, band); }
    cUserControlDataRepresenter *GetWidthWrapper(int band) const { return Of(mWidthWrappers, band); }
    // "<prefix> <unit name> DynEQ <unit> Meter Netobject".
    const QByteArray &GetGraphMeterName() const { return mGraphMeterName; }

private slots:
    void LayoutComponents();
    void ToggleGraphMode();
    void SetParamPageVisible(UBYTE page);
    void BlockBand0();
    void BlockBand1();
    void BlockBand2();
    void BlockBand3();
    void Bypass();
    void Band0AboveBelowChanged();
    void Band1AboveBelowChanged();
    void Band2AboveBelowChanged();
    void Band3AboveBelowChanged();
    void Band0CutBoostChanged();
    void Band1CutBoostChanged();
    void Band2CutBoostChanged();
    void Band3CutBoostChanged();
    void Band0FrequencyChanged();
    void Band1FrequencyChanged();
    void Band2FrequencyChanged();
    void Band3FrequencyChanged();
    void Band0WidthChanged();
    void Band1WidthChanged();
    void Band2WidthChanged();
    void Band3WidthChanged();
    void Band0ThresholdChanged();
    void Band1ThresholdChanged();
    void Band2ThresholdChanged();
    void Band3ThresholdChanged();

private:
    template <typename T> static T Of(const std::array<T, NUMBER_OF_BANDS> &items, int band)
    {
        return band >= 0 && band < NUMBER_OF_BANDS ? items[size_t(band)] : nullptr;
    }
    void CreateComponents();
    void CreateControls();
    void ConnectSignalsAndInitStates();
    void LayoutGraph();
    void LayoutThresholdMeters();
    cUserControlSwitch *MakeSwitch(cSwitchImages *images, const sFontStyle &off, const sFontStyle &on,
                                   const sFontStyle &disabled, const QString &offText, const QString &onText);
    cMeterWidget *MakeFramedMeter(cColouredWidget *&frame, const QByteArray &name, SLONG meterType, short minimum,
                                  short maximum, int style);
    void BindWidth(int band);
    void LinkGraphMeters();
    void RequestBandDisconnection(bool pageControls, bool filterControls);

    // What the value slots of band b do.
    void BlockBand(int band);
    void AboveBelowChanged(int band);
    void CutBoostChanged(int band);
    void FrequencyChanged(int band);
    void WidthChanged(int band);
    void ThresholdChanged(int band);
    static UWORD CurrentValue(cUserControlDriverWrapper *wrapper);

    cTextDisplay *mSourceName = nullptr;
    cFXLibraryScroller *mLibraryScroller = nullptr;
    cUserControlSwitch *mSideChain = nullptr;
    std::array<cUserControlSwitch *, NUMBER_OF_BANDS> mBandIn{};
    cUserControlSwitch *mBypass = nullptr;
    std::array<cUserControlSwitch *, NUMBER_OF_BANDS> mRelease{};
    std::array<cUserControlSwitch *, NUMBER_OF_BANDS> mAboveBelow{};
    std::array<cImageWidget *, NUMBER_OF_BANDS> mPotMarks{};
    std::array<cRotaryWidget *, NUMBER_OF_BANDS> mCutBoost{};
    std::array<cValueWidget *, NUMBER_OF_BANDS> mThresholdBox{};
    std::array<cValueWidget *, NUMBER_OF_BANDS> mFrequency{};
    std::array<cValueWidget *, NUMBER_OF_BANDS> mWidth{};
    std::array<cFXThresholdMeterWidget *, NUMBER_OF_BANDS> mThresholdMeter{};
    std::array<cFXThresholdFocusedMeterWidget *, NUMBER_OF_BANDS> mFocusMeter{};
    std::array<cColouredWidget *, NUMBER_OF_BANDS> mCutFrame{};
    std::array<cMeterWidget *, NUMBER_OF_BANDS> mCutMeter{};
    std::array<cColouredWidget *, NUMBER_OF_BANDS> mBoostFrame{};
    std::array<cMeterWidget *, NUMBER_OF_BANDS> mBoostMeter{};
    cValueWidget *mTrim = nullptr;
    cSwitchWidget *mThresholdPage = nullptr;
    cSwitchWidget *mFilterPage = nullptr;
    cRadioButtonContainer *mPages = nullptr;
    cColouredWidget *mLeftFrame = nullptr;
    cMeterWidget *mLeftMeter = nullptr;
    cColouredWidget *mRightFrame = nullptr;
    cMeterWidget *mRightMeter = nullptr;
    std::array<cImageWidget *, NUMBER_OF_BANDS> mFade{};
    cImageWidget *mLargeGraphBackground = nullptr;
    cDynEQWidget *mGraph = nullptr;
    cTransparentMouseWidget *mToggleArea = nullptr;

    std::array<cUserControlDriverWrapper *, NUMBER_OF_BANDS> mAboveBelowWrappers{};
    std::array<cUserControlDriverWrapper *, NUMBER_OF_BANDS> mCutBoostWrappers{};
    std::array<cUserControlDriverWrapper *, NUMBER_OF_BANDS> mFrequencyWrappers{};
    std::array<cUserControlDataRepresenter *, NUMBER_OF_BANDS> mWidthWrappers{};
    std::array<cUserControlDriverWrapper *, NUMBER_OF_BANDS> mThresholdWrappers{};

    QByteArray mGraphMeterName;
    bool mGraphEnlarged = false;
};
