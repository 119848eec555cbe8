// What the three- and four-band multiband compressor panels share. The
// bands lie side by side; each has its threshold, ratio and make-up gain in
// its band panel, its attack and release in a box of its own (only the
// selected band's box shows), its In switch and its listen switch, which
// puts the PAFL bus on that band. The unit has crossovers, a slope, a
// detector type (the automatic types have no attack or release), a knee, a
// trim and a bypass. A fade lies over each band that is out or bypassed;
// the band's controls stay usable beneath it.
//
// The graph shows the crossovers and each band's gain and measured gain
// reduction, and can be enlarged over the band panels. It follows only the
// values that come back through the controls' drivers, so graph, controls
// and the FX engine show the same state; a value from a peer is held to
// its parameter's bounds before the graph sees it.
//
// Group editing: in the link mode one hidden group control sets the same
// attack, release, threshold, gain or ratio in every band; in the relative
// mode another adds the same difference to every band's threshold, gain or
// ratio. The band control touched last chooses the kind. On a panel whose
// controls a surface control may take, the surface control drives the
// group control; on any other the band controls hand their mouse input to
// it. GUI thread.
#pragma once

#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"
#include "QVTQtGUIComponents/FXUnits/MultiBCompWidget.h"

#include <QPointer>

#include <array>

class cColouredWidget;
class cFXImages;
class cFXMouseRedirectingValueWidget;
class cFXThresholdFocusedMeterWidget;
class cFXThresholdMeterWidget;
class cMeterWidgetBase;
class cSystemBuilderIdleWait;
class cTransparentMouseWidget;
class cUserControlDataRepresenter;
class cValueWidget;
struct sValueWidgetImages;

// How a band control's change reaches the bands: its own band only, the
// same value to all (link), or the same difference to all (relative).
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

class cMultiBCompressorControlUnitBase : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int MAX_BANDS = 4;
    static constexpr int MAX_CROSSOVERS = 3;
    // The first of each per-band parameter; the program keeps four places
    // for each, band n at + n.
    static constexpr UWORD THRESHOLD_BAND_0_PARAM = 0;
    static constexpr UWORD BAND_IN_BAND_0_PARAM = 4;
    static constexpr UWORD GAIN_BAND_0_PARAM = 8;
    static constexpr UWORD RATIO_BAND_0_PARAM = 12;
    static constexpr UWORD FREQUENCY_0_PARAM = 20;
    static constexpr UWORD FREQUENCY_1_PARAM = 21;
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
    // The meter types of this unit's points: a band's level at + its band
    // number and its gain reduction likewise, the outputs left and right.
    static constexpr SLONG THRESHOLD_METER_TYPE = MeteringProtocol::METER_TYPE_FX_BAND_THRESHOLD;
    static constexpr SLONG GAIN_REDUCTION_METER_TYPE = MeteringProtocol::METER_TYPE_FX_BAND_GAIN;
    static constexpr SLONG LEFT_OUTPUT_METER_TYPE = MeteringProtocol::METER_TYPE_FX_TAP_LEFT;
    static constexpr SLONG RIGHT_OUTPUT_METER_TYPE = MeteringProtocol::METER_TYPE_FX_TAP_RIGHT;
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

    // What differs between the panels. The slot texts are SLOT() names of
    // the derived panel's own slots, one per band (or crossover).
    struct sDescription
    {
        int mType;
        const char *mHelpTag;
        QImage (cFXImages::*mBackground)();
        int mBands;
        int mCrossovers;
        cMultiBCompWidget::eMBCBandNumber mGraphBands;
        // Per band: its number in names, points and meters, and its places.
        std::array<int, MAX_BANDS> mBandNumber;
        std::array<int, MAX_BANDS> mListenAreaX;
        std::array<int, MAX_BANDS> mBandPanelX;
        std::array<QImage (cFXImages::*)(), MAX_BANDS> mBoxImages;
        std::array<int, MAX_CROSSOVERS> mCrossoverX;
        // The group wrappers' names: %s %d, unit name and unit from 1.
        const char *mLinkFormat;
        const char *mRelativeFormat;
    };
    struct sSlots
    {
        std::array<const char *, MAX_BANDS> mSelected;
        std::array<const char *, MAX_BANDS> mBlock;
        std::array<const char *, MAX_BANDS> mThresholdChanged;
        std::array<const char *, MAX_CROSSOVERS> mFrequencyChanged;
        std::array<const char *, MAX_BANDS> mGainChanged;
        std::array<const char *, MAX_BANDS> mRatioChanged;
        std::array<const char *, MAX_BANDS> mAttackPressed;
        std::array<const char *, MAX_BANDS> mReleasePressed;
        std::array<const char *, MAX_BANDS> mGainPressed;
        std::array<const char *, MAX_BANDS> mThresholdPressed;
        std::array<const char *, MAX_BANDS> mRatioPressed;
    };

    ~cMultiBCompressorControlUnitBase() override;

    // The program's definitions are the same for every library entry.
    void ResetControlUnit() override {}

    // What a test reads. Bands and crossovers from 0.
    int GetBandCount() const { return mDescription.mBands; }
    const sBand &GetBand(int band) const { return mBands[size_t(band < 0 || band >= mDescription.mBands ? 0 : band)]; }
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
    cUserControlDriverWrapper *GetLinkWrapper() const { return mLinkWrapper; }
    cUserControlDriverWrapper *GetRelativeWrapper() const { return mRelativeWrapper; }
    cImageWidget *GetLargeGraphBackground() const { return mLargeGraphBackground; }
    cMultiBCompWidget *GetGraph() const { return mGraph; }
    cTransparentMouseWidget *GetGraphToggle() const { return mGraphToggle; }
    UBYTE GetActiveBand() const { return mActiveBand; }
    bool IsLargeGraph() const { return mLargeGraph; }
    eMBCControlMode GetControlMode() const { return mControlMode; }
    eMBCActiveControl GetActiveControl() const { return mActiveControl; }
    // Whether a group control's connection waits for the builder.
    bool IsConnectionPending() const { return !mPendingConnection.isNull(); }
    // The band shown under a band number (0 to 3); -1 for none.
    int BandOfNumber(int number) const;

    // Any band from 0; a band already active changes nothing.
    void SetActiveBand(UBYTE band);
    void SetControlMode(eMBCControlMode mode);
    // `band` is the band's number (0 to 3).
    void SetActiveControl(eMBCActiveControl kind, signed char band);
    // Posts the wrapper's value moved by `difference`, held to the bounds.
    void SetToRelativeValue(cUserControlDriverWrapper *wrapper, int difference, UWORD lower, UWORD upper);

public slots:
    void LayoutComponents();
    void ToggleGraphMode();
    void SlopeStateChanged();
    void TypeStateChanged();
    void LinkPressed();
    void RelativePressed();
    void LinkRelConectionChanged(bool connected);
    void SetAllControlsDisplayAsDisconnectedFromExternalControl();
    void LinkedControlChange();
    void RelativeControlChange();

protected:
    // Builds the panel up to its bindings; the derived panel then calls
    // LinkSignalsAndInit, when its own slots can be reached.
    cMultiBCompressorControlUnitBase(const char *name, cFormBase *parentForm, cFXUnit *unit,
                                     const sDescription &description);
    void LinkSignalsAndInit(const sSlots &named);

    void BlockBand(int band);
    void ThresholdChanged(int band);
    void FrequencyChanged(int crossover);
    void GainChanged(int band);
    void RatioChanged(int band);

private:
    void CreateComponents();
    void CreateBandComponents(int band);
    void CreateGroupControls();
    void CreateControls();
    void LayoutGraph();
    void LinkGroupEditing();
    bool Connectable() const;
    // The wrapper's value held to the bounds of parameter `index` of the
    // program the panel was built for: until the panel is replaced, the
    // unit may already run another model, in which that index means
    // something else or nothing.
    UWORD BoundedValue(const cUserControlDriverWrapper *wrapper, UWORD index) const;
    // Parameter `first` of band `band` (from 0).
    static UWORD Parameter(UWORD first, int band) { return UWORD(first + band); }
    // The band controls and wrappers of a kind; the kind's first parameter.
    cFXMouseRedirectingValueWidget *ControlOf(const sBand &band, eMBCActiveControl kind) const;
    cUserControlDriverWrapper *WrapperOf(const sBand &band, eMBCActiveControl kind) const;
    static UWORD FirstParameterOf(eMBCActiveControl kind);
    // The bounds of the kind's parameter type.
    void BoundsOf(eMBCActiveControl kind, UWORD &lower, UWORD &upper) const;
    void DetachFrom(QObject *widget) const;
    // Asks for the group control's connection once the builder has dropped
    // the old links, or gives up waiting after the limit.
    void RequestConnectionWhenIdle(cUserControl *control);
    void ClearRelativeBases();
    // A band's value came back: a relative step posted to it is done.
    void ValueCameBack(int band, eMBCActiveControl kind);
    cMeterWidgetDriverWrapper *FeedMeter(cMeterWidgetBase *meter, const QByteArray &name, SLONG meterType);
    cUserControlDataRepresenter *BindRatio(cUserControl *control, UWORD index);
    cFXMouseRedirectingValueWidget *MakeBandValue(QWidget *parent, sValueWidgetImages *images);
    cUserControlDriverWrapper *MakeGroupWrapper(cFXMouseRedirectingValueWidget *control, const char *format);

    const sDescription mDescription;
    eIFXDSPProgType mBuiltFor = eIFXDSPProgType(0);
    cTextDisplay *mSourceName = nullptr;
    cFXLibraryScroller *mLibraryScroller = nullptr;
    cUserControlSwitch *mSlopeSwitch = nullptr;
    cSwitchWidget *mSlopeButton = nullptr;
    cUserControlSwitch *mTypeSwitch = nullptr;
    cSwitchWidget *mTypeButton = nullptr;
    cUserControlSwitch *mKneeSwitch = nullptr;
    cUserControlSwitch *mBypassSwitch = nullptr;
    cValueWidget *mTrim = nullptr;
    std::array<sBand, MAX_BANDS> mBands{};
    std::array<cValueWidget *, MAX_CROSSOVERS> mCrossovers{};
    std::array<cUserControlDriverWrapper *, MAX_CROSSOVERS> mCrossoverWrappers{};
    std::array<cColouredWidget *, 2> mOutputFrames{};
    std::array<cMeterWidget *, 2> mOutputMeters{};
    cSwitchWidget *mLinkButton = nullptr;
    cSwitchWidget *mRelativeButton = nullptr;
    cImageWidget *mLargeGraphBackground = nullptr;
    cMultiBCompWidget *mGraph = nullptr;
    cTransparentMouseWidget *mGraphToggle = nullptr;
    cFXMouseRedirectingValueWidget *mLinkControl = nullptr;
    cFXMouseRedirectingValueWidget *mRelativeControl = nullptr;
    cUserControlDriverWrapper *mLinkWrapper = nullptr;
    cUserControlDriverWrapper *mRelativeWrapper = nullptr;
    UBYTE mActiveBand = 0;
    bool mLargeGraph = false;
    eMBCControlMode mControlMode = MBC_CONTROL_MODE_NORMAL;
    eMBCActiveControl mActiveControl = MBC_ACTIVE_CONTROL_NONE;
    UWORD mLinkValue = 0;
    bool mLinkEchoPending = false;
    UWORD mRelativeValue = 0;
    // Per band: the value a relative step last posted, until it comes
    // back; -1 for none. A quick run of steps builds on these, not on the
    // value the unit has not yet echoed.
    std::array<int, MAX_BANDS> mRelativeBase{};
    // A group control's connection waits for the builder to drop the old
    // links.
    cSystemBuilderIdleWait *mConnectionWait = nullptr;
    QPointer<cUserControl> mPendingConnection;
};
