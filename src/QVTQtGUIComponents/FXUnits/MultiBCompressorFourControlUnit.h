// The four-band multiband compressor's front panel. Four bands (LF, LM, HM,
// HF) meet at three crossovers; each band has its threshold, ratio and
// make-up gain in its band panel, its attack and release in a box of its
// own (only the selected band's box shows), its In switch and its listen
// switch, which puts the PAFL bus on that band. The unit has a crossover
// slope, a detector type (the automatic types have no attack or release),
// a knee, a trim and a bypass. A fade lies over each band that is out or
// bypassed; the band's controls stay usable beneath it.
//
// The graph shows the crossovers and each band's gain and measured gain
// reduction, and can be enlarged over the band panels. It follows only the
// values that come back through the controls' drivers, so graph, controls
// and the FX engine show the same state; a value from a peer is held to
// its parameter's bounds before the graph sees it.
//
// The link and relative buttons and the two hidden group controls are in
// place; the panel edits in the normal mode. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

#include <array>

class cColouredWidget;
class cFXMouseRedirectingValueWidget;
class cFXThresholdFocusedMeterWidget;
class cFXThresholdMeterWidget;
class cMeterWidgetBase;
class cMultiBCompWidget;
class cTransparentMouseWidget;
class cUserControlDataRepresenter;
class cValueWidget;
struct sGainFreqGraphLineData;
struct sValueWidgetImages;

// How a band control's change reaches the bands: its own band only, the
// same value to all four (link), or the same difference to all (relative).
enum eMBCControlMode
{
    MBC_CONTROL_MODE_NORMAL = 0,
    MBC_CONTROL_MODE_LINK = 1,
    MBC_CONTROL_MODE_RELATIVE = 2
};

// The kind of band control a group control moves.
enum eMBCActiveControl
{
    MBC_ACTIVE_CONTROL_NONE = 0,
    MBC_ACTIVE_CONTROL_ATTACK = 1,
    MBC_ACTIVE_CONTROL_RELEASE = 2,
    MBC_ACTIVE_CONTROL_THRESHOLD = 3,
    MBC_ACTIVE_CONTROL_GAIN = 4,
    MBC_ACTIVE_CONTROL_RATIO = 5
};

class cMultiBCompressorFourControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 26;
    static constexpr int NUMBER_OF_MBC4_BANDS = 4;
    static constexpr int NUMBER_OF_BANDS = NUMBER_OF_MBC4_BANDS;
    static constexpr int NUMBER_OF_CROSSOVERS = 3;
    // The parameters of the four-band compressor program; band n at + n.
    static constexpr UWORD THRESHOLD_BAND_0_PARAM = 0;
    static constexpr UWORD BAND_IN_BAND_0_PARAM = 4;
    static constexpr UWORD GAIN_BAND_0_PARAM = 8;
    static constexpr UWORD RATIO_BAND_0_PARAM = 12;
    static constexpr UWORD FREQUENCY_0_PARAM = 20;
    static constexpr UWORD FREQUENCY_1_PARAM = 21;
    static constexpr UWORD FREQUENCY_2_PARAM = 22;
    static constexpr UWORD SLOPE_PARAM = 23;
    static constexpr UWORD TRIM_PARAM = 24;
    static constexpr UWORD TYPE_PARAM = 25;
    static constexpr UWORD SOFT_KNEE_PARAM = 26;
    static constexpr UWORD GLOBAL_BYPASS_PARAM = 27;
    static constexpr UWORD ATTACK_BAND_0_PARAM = 28;
    static constexpr UWORD RELEASE_BAND_0_PARAM = 32;

    static const QColor GRAPH_DARK_GRID_LINE_COLOUR;
    static const QColor GRAPH_LIGHT_GRID_LINE_COLOUR;
    static const QColor GRAPH_BACKGROUND_COLOUR;
    static const QColor GRAPH_LEGEND_COLOUR;
    static constexpr int NUMBER_OF_FREQ_BANDS_DARK = 27;
    static constexpr int NUMBER_OF_GAIN_BANDS_DARK = 4;
    static constexpr int NUMBER_OF_FREQ_BANDS_LIGHT = 3;
    static constexpr int NUMBER_OF_GAIN_BANDS_LIGHT = 1;
    static const UWORD FREQ_BANDS_DARK[NUMBER_OF_FREQ_BANDS_DARK];
    static const int GAIN_BANDS_DARK[NUMBER_OF_GAIN_BANDS_DARK];
    static const UWORD FREQ_BANDS_LIGHT[NUMBER_OF_FREQ_BANDS_LIGHT];
    static const int GAIN_BANDS_LIGHT[NUMBER_OF_GAIN_BANDS_LIGHT];
    static const sGainFreqGraphLineData MBC_GRAPH_LINE_DATA;

    static constexpr int THRESHOLD_METER_WIDTH = 15;
    static constexpr int THRESHOLD_METER_HEIGHT = 75;
    static constexpr int THRESHOLD_FOCUSED_METER_WIDTH = 4;
    static constexpr int THRESHOLD_FOCUSED_METER_HEIGHT = 34;
    // Levels in 1/256 dB: -12 dB and -27 dB.
    static constexpr SWORD THRESHOLD_FOCUSED_METER_TOP_DB = -3072;
    static constexpr SWORD THRESHOLD_FOCUSED_METER_BOTTOM_DB = -6912;
    // The threshold meters' range: -73 dB to +2 dB.
    static constexpr SWORD THRESHOLD_METER_BOTTOM = -18688;
    static constexpr SWORD THRESHOLD_METER_TOP = 512;
    static constexpr int OUTPUT_METER_BORDER = 2;
    static constexpr int OUTPUT_METER_WIDTH = 7;
    static constexpr int OUTPUT_METER_HEIGHT = 55;
    // The meter types of this unit's points: band n's level at + n and its
    // gain reduction at + n, the outputs left and right.
    static constexpr SLONG THRESHOLD_METER_TYPE = 34;
    static constexpr SLONG GAIN_REDUCTION_METER_TYPE = 38;
    static constexpr SLONG LEFT_OUTPUT_METER_TYPE = 29;
    static constexpr SLONG RIGHT_OUTPUT_METER_TYPE = 30;
    // The graph's heights: above the band panels, and over them.
    static constexpr int GRAPH_NORMAL_HEIGHT = 128;
    static constexpr int GRAPH_LARGE_HEIGHT = 227;

    // Everything of one band.
    struct sBand
    {
        cTransparentMouseWidget *mListenArea = nullptr;
        cTransparentMouseWidget *mPanel = nullptr;
        cSwitchWidget *mListenSwitch = nullptr;
        cUserControlSwitch *mIn = nullptr;
        cFXMouseRedirectingValueWidget *mGain = nullptr;
        cFXMouseRedirectingValueWidget *mRatio = nullptr;
        cFXMouseRedirectingValueWidget *mThreshold = nullptr;
        cFXThresholdMeterWidget *mThresholdMeter = nullptr;
        cFXThresholdFocusedMeterWidget *mFocusedMeter = nullptr;
        cImageWidget *mBox = nullptr;
        cTextDisplay *mLinkLabel = nullptr;
        cTextDisplay *mAttackLabel = nullptr;
        cTextDisplay *mReleaseLabel = nullptr;
        cFXMouseRedirectingValueWidget *mAttack = nullptr;
        cFXMouseRedirectingValueWidget *mRelease = nullptr;
        cImageWidget *mBandFade = nullptr;
        cImageWidget *mBoxFade = nullptr;
        cUserControlDriverWrapper *mInWrapper = nullptr;
        cUserControlDriverWrapper *mThresholdWrapper = nullptr;
        cUserControlDriverWrapper *mGainWrapper = nullptr;
        cUserControlDataRepresenter *mRatioWrapper = nullptr;
        cUserControlDriverWrapper *mAttackWrapper = nullptr;
        cUserControlDriverWrapper *mReleaseWrapper = nullptr;
    };

    cMultiBCompressorFourControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit);
    ~cMultiBCompressorFourControlUnit() override;

    // The program's definitions are the same for every library entry.
    void ResetControlUnit() override {}

    // What a test reads.
    const sBand &GetBand(int band) const { return mBands[size_t(band < 0 || band >= NUMBER_OF_BANDS ? 0 : band)]; }
    cValueWidget *GetCrossover(int crossover) const;
    cUserControlDriverWrapper *GetCrossoverWrapper(int crossover) const;
    cUserControlSwitch *GetSlopeSwitch() const { return mSlopeSwitch; }
    cSwitchWidget *GetSlopeButton() const { return mSlopeButton; }
    cUserControlSwitch *GetTypeSwitch() const { return mTypeSwitch; }
    cSwitchWidget *GetTypeButton() const { return mTypeButton; }
    cUserControlSwitch *GetKneeSwitch() const { return mKneeSwitch; }
    cUserControlSwitch *GetBypassSwitch() const { return mBypassSwitch; }
    cValueWidget *GetTrim() const { return mTrim; }
    cTextDisplay *GetSourceName() const { return mSourceName; }
    cFXLibraryScroller *GetLibraryScroller() const { return mLibraryScroller; }
    cColouredWidget *GetOutputFrame(int side) const { return mOutputFrames[size_t(side == 0 ? 0 : 1)]; }
    cMeterWidget *GetOutputMeter(int side) const { return mOutputMeters[size_t(side == 0 ? 0 : 1)]; }
    cSwitchWidget *GetLinkButton() const { return mLinkButton; }
    cSwitchWidget *GetRelativeButton() const { return mRelativeButton; }
    cFXMouseRedirectingValueWidget *GetLinkControl() const { return mLinkControl; }
    cFXMouseRedirectingValueWidget *GetRelativeControl() const { return mRelativeControl; }
    cImageWidget *GetLargeGraphBackground() const { return mLargeGraphBackground; }
    cMultiBCompWidget *GetGraph() const { return mGraph; }
    cTransparentMouseWidget *GetGraphToggle() const { return mGraphToggle; }
    UBYTE GetActiveBand() const { return mActiveBand; }
    bool IsLargeGraph() const { return mLargeGraph; }
    eMBCControlMode GetControlMode() const { return mControlMode; }
    eMBCActiveControl GetActiveControl() const { return mActiveControl; }
    // Any band; a band already active changes nothing.
    void SetActiveBand(UBYTE band);

public slots:
    void LayoutComponents();
    void ToggleGraphMode();
    void SlopeStateChanged();
    void TypeStateChanged();
    void LFBandSelected();
    void LMBandSelected();
    void HMBandSelected();
    void HFBandSelected();
    void BlockBand0();
    void BlockBand1();
    void BlockBand2();
    void BlockBand3();
    void Band0ThresholdChanged();
    void Band1ThresholdChanged();
    void Band2ThresholdChanged();
    void Band3ThresholdChanged();
    void Band0FrequencyChanged();
    void Band1FrequencyChanged();
    void Band2FrequencyChanged();
    void Band0GainChanged();
    void Band1GainChanged();
    void Band2GainChanged();
    void Band3GainChanged();
    void Band0RatioChanged();
    void Band1RatioChanged();
    void Band2RatioChanged();
    void Band3RatioChanged();

private:
    void CreateComponents();
    void CreateBandComponents(int band);
    void CreateControls();
    void LinkSignalsAndInit();
    void LayoutGraph();
    void BlockBand(int band);
    void ThresholdChanged(int band);
    void FrequencyChanged(int crossover);
    void GainChanged(int band);
    void RatioChanged(int band);
    // The wrapper's value held to the bounds of parameter `index`.
    UWORD BoundedValue(const cUserControlDriverWrapper *wrapper, UWORD index) const;
    cFXMouseRedirectingValueWidget *MakeBandValue(QWidget *parent, sValueWidgetImages *images);
    cMeterWidgetDriverWrapper *FeedMeter(cMeterWidgetBase *meter, const QByteArray &name, SLONG meterType);
    cUserControlDataRepresenter *BindRatio(cUserControl *control, UWORD index);

    cTextDisplay *mSourceName = nullptr;
    cFXLibraryScroller *mLibraryScroller = nullptr;
    cUserControlSwitch *mSlopeSwitch = nullptr;
    cSwitchWidget *mSlopeButton = nullptr;
    cUserControlSwitch *mTypeSwitch = nullptr;
    cSwitchWidget *mTypeButton = nullptr;
    cUserControlSwitch *mKneeSwitch = nullptr;
    cUserControlSwitch *mBypassSwitch = nullptr;
    cValueWidget *mTrim = nullptr;
    std::array<sBand, NUMBER_OF_BANDS> mBands{};
    std::array<cValueWidget *, NUMBER_OF_CROSSOVERS> mCrossovers{};
    std::array<cUserControlDriverWrapper *, NUMBER_OF_CROSSOVERS> mCrossoverWrappers{};
    std::array<cColouredWidget *, 2> mOutputFrames{};
    std::array<cMeterWidget *, 2> mOutputMeters{};
    cSwitchWidget *mLinkButton = nullptr;
    cSwitchWidget *mRelativeButton = nullptr;
    cImageWidget *mLargeGraphBackground = nullptr;
    cMultiBCompWidget *mGraph = nullptr;
    cTransparentMouseWidget *mGraphToggle = nullptr;
    cFXMouseRedirectingValueWidget *mLinkControl = nullptr;
    cFXMouseRedirectingValueWidget *mRelativeControl = nullptr;
    UBYTE mActiveBand = 0;
    bool mLargeGraph = false;
    eMBCControlMode mControlMode = MBC_CONTROL_MODE_NORMAL;
    eMBCActiveControl mActiveControl = MBC_ACTIVE_CONTROL_NONE;
};
