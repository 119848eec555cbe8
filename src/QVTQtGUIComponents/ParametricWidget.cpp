/*
 * Builds an equaliser graph for one mode and connects it to its named drivers. Init makes the
 * mode's curves, chooses the gain axis, lays everything out for the current size and creates the
 * drivers last, since they work on curves that must exist by then. The destructor drops the
 * drivers while the curves still stand. The option setters store their value and end in
 * UpdateScale, which marks the scale stale and asks for a repaint; a change to the border's width,
 * radius or visibility also repeats the layout.
 */
#include "QVTQtGUIComponents/ParametricWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/HPFBand.h"
#include "QVTQtGUIComponents/HPFWidgetDriver.h"
#include "QVTQtGUIComponents/LPFBand.h"
#include "QVTQtGUIComponents/LPFWidgetDriver.h"
#include "QVTQtGUIComponents/PEQBand.h"
#include "QVTQtGUIComponents/PEQGraph.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QMetaObject>
#include <QMouseEvent>

#include <algorithm>

namespace ParametricWidgetDetail
{
// Gains count 256 steps to the dB: 0xF00 is 3840, and 3840 / 256 = 15.
constexpr GAIN BAND_GAIN_LIMIT = 0xF00; // 15 dB
constexpr int SCALE_STYLE = 5; // light grey, 10 pixels
constexpr int SCALE_FONT_PIXELS = 9;

const UBYTE SIDE_CHAIN_LOW_TYPES[2] = {4, 6};
const UBYTE SIDE_CHAIN_HIGH_TYPES[2] = {3, 7};
const UBYTE HIGH_PASS_TYPES[1] = {4};

// One band of a mode: the offered types (nullptr: bell only), its range and
// colour.
struct sBandSetUp
{
    // Must match the length of the array behind mTypes, since the pointer carries no count.
    UBYTE mTypeCount;
    const UBYTE *mTypes;
    UWORD mFreqMin;
    UWORD mFreqMax;
    GAIN mGainMin;
    GAIN mGainMax;
    QColor mColour;
};

// At 4608 steps an octave from 16791 for 50 Hz, 10699 lies 1.32 octaves lower, at about 20 Hz. The
// first band thus spans about 20 Hz to 5 kHz and the second about 120 Hz to 20 kHz.
const sBandSetUp SIDE_CHAIN_BANDS[2] = {
    {2, SIDE_CHAIN_LOW_TYPES, 10699, 47406, -BAND_GAIN_LIMIT, BAND_GAIN_LIMIT, QColor(60, 230, 60)},
    {2, SIDE_CHAIN_HIGH_TYPES, 22611, 56622, -BAND_GAIN_LIMIT, BAND_GAIN_LIMIT, QColor(250, 60, 60)},
};
// Reaches from about 20 Hz to 2 kHz, and from -20 dB to +5 dB.
const sBandSetUp HIGH_PASS_BAND[1] = {
    {1, HIGH_PASS_TYPES, 10699, 41314, -20 * 256, 5 * 256, QColor(192, 70, 255)},
};

// The modes are compared as plain numbers, so renumbering the enumeration changes which curves are
// built. Any mode above 10 counts as filled and gets both filters, the four standard bands and the
// 20 dB axis.
bool HasFilledFilters(int mode)
{
    return mode == 0 || mode == 1 || mode > 10;
}
bool HasHighPass(int mode)
{
    return HasFilledFilters(mode) || mode == 4 || mode == 5 || mode == 7;
}
bool HasLowPass(int mode)
{
    return HasFilledFilters(mode) || mode == 5 || mode == 8 || mode == 9;
}
bool HasTwentyDBAxis(int mode)
{
    return HasFilledFilters(mode) || mode == 2 || mode == 10;
}
bool HasName(const char *name)
{
    return name != nullptr && name[0] != '\0';
}
} // namespace ParametricWidgetDetail

const int cParametricWidget::SCALE_VALUES[NUMBER_SCALE_VALUES] = {12, 6, 0, -6, -12};
const int cParametricWidget::CUT_TYPE_SCALE_VALUES[CUT_TYPE_NUMBER_SCALE_VALUES] = {0, -6, -12, -20};
const float cParametricWidget::FREQ_VALUES[NUMBER_FREQ_VALUES] = {50, 100, 200, 500, 1000, 2000, 5000, 10000};
const float cParametricWidget::ALT_FREQ_VALUES[ALT_NUMBER_FREQ_VALUES] = {100, 1000, 10000};

// The border is at least one pixel wide: a scaling of 0.5 still gives 1.0, while 2 gives 2.0.
cParametricWidget::cParametricWidget(const cControlData &controlData, QWidget *parent)
    : cParametricGraphBase(parent), cControlData(controlData),
      mBorderWidth(std::max(1.0, cScreenScaling::GetScalingFactor()))
{
    const sFontStyle &style = cProjectFontManager::Instance()->Style(ParametricWidgetDetail::SCALE_STYLE);
    if (style.mFont != nullptr)
        mScaleFont = style.mFont->mFont;
    // Set after the style's font is copied, since the copy would overwrite the size. The result is
    // truncated: at a scaling of 1.5, 13.5 becomes 13.
    mScaleFont.setPixelSize(int(ParametricWidgetDetail::SCALE_FONT_PIXELS * cScreenScaling::GetScalingFactor()));
    mScaleTextColour = style.mColour != nullptr ? *style.mColour : QColor(206, 207, 206);
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    // Qt no longer clears the widget before a paint, so painting has to cover every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
}

cParametricWidget::~cParametricWidget()
{
    // The drivers read the curves until they leave the router.
    mDriver.reset();
    mHPFDriver.reset();
    mLPFDriver.reset();
}

void cParametricWidget::CreateCurves(ePEQModes mode)
{
    using namespace ParametricWidgetDetail;
    const bool filled = HasFilledFilters(mode);
    if (HasHighPass(mode))
    {
        // An unfilled filter has its gain range narrowed to the single value 0, leaving it only a
        // frequency to move.
        mHPFBand = std::make_unique<cHPFBand>(this, filled);
        if (!filled)
            mHPFBand->SetGainRange(0, 0);
    }
    if (HasLowPass(mode))
    {
        mLPFBand = std::make_unique<cLPFBand>(this, filled);
        if (!filled)
            mLPFBand->SetGainRange(0, 0);
    }
    // Stays null for the ready-made band sets and for modes without PEQ bands. In the latter
    // mBands remains empty, and a filter that stands alone is then taken by any press.
    const sBandSetUp *setUps = nullptr;
    int count = 0;
    if (filled || mode == PEQ_MODE_FOUR_BANDS)
        SetUpFourBands();
    else if (mode == PEQ_MODE_SIDE_CHAIN)
    {
        setUps = SIDE_CHAIN_BANDS;
        count = 2;
    }
    else if (mode == PEQ_MODE_HPF_BAND)
    {
        setUps = HIGH_PASS_BAND;
        count = 1;
    }
    if (setUps != nullptr)
    {
        // Has to precede the loop: it replaces all bands with fresh ones, so types, ranges and
        // colours set earlier would be lost.
        InitBasedOnNumberOfBands(UBYTE(count));
        for (int i = 0; i < count; ++i)
        {
            const sBandSetUp &setUp = setUps[i];
            if (setUp.mTypes != nullptr)
                mBands[size_t(i)]->SetAvailableEQTypes(setUp.mTypeCount, setUp.mTypes);
            mBands[size_t(i)]->SetRange(setUp.mFreqMin, setUp.mFreqMax, setUp.mGainMin, setUp.mGainMax);
            mBands[size_t(i)]->SetColour(setUp.mColour);
        }
    }
    else if (mode == PEQ_MODE_TWELVE_BANDS)
        SetUpTwelveBands();
}

void cParametricWidget::Init(const char *name, ePEQModes mode, const char *hpfName, const char *lpfName)
{
    using namespace ParametricWidgetDetail;
    // Becomes true once CreateDrivers has completed the set-up, so a second call is traced and
    // leaves the existing curves and drivers untouched.
    if (IsSetUp())
    {
        ERR_TRACE("Trying to setup %s on a previously set up %s!", name != nullptr ? name : "",
                  metaObject()->className());
        return;
    }
    mMode = mode;
    CreateCurves(mode);
    // The axis is chosen before InitBasedOnSize, which asks the graph for the row of 0 dB.
    if (HasTwentyDBAxis(mode))
        GetGraph()->SetGainRange(-20, 20);
    else
        GetGraph()->SetGainRange(-25, 6);
    mCutType = !HasTwentyDBAxis(mode);
    InitBasedOnSize();
    mScaleDirty = true;
    CreateDrivers(name, hpfName, lpfName);
}

void cParametricWidget::CreateDrivers(const char *name, const char *hpfName, const char *lpfName)
{
    using namespace ParametricWidgetDetail;
    // One lock spans the creation of the drivers, CompleteSetUp and the ReSend calls, so nothing
    // else that takes it can come in between.
    cSyscallPollLocker lock;
    if (!mBands.empty())
    {
        // Without a name only the driver is left out; the bands stay on the graph. The two filters
        // below are handled alike.
        if (HasName(name))
        {
            mDriver = MakeNetObject<cParametricWidgetDriver>(name, UBYTE(mBands.size()), this);
            // Each named driver renames the widget, so the last one created decides the object
            // name: with all three it is the low-pass name.
            setObjectName(QString::fromUtf8(name));
        }
        else
            ERR_TRACE("cParametricWidget: not wired: PEQ driver name");
    }
    if (mHPFBand != nullptr)
    {
        if (HasName(hpfName))
        {
            mHPFDriver = MakeNetObject<cHPFWidgetDriver>(hpfName, this);
            setObjectName(QString::fromUtf8(hpfName));
        }
        else
            ERR_TRACE("cParametricWidget: not wired: high-pass driver name");
    }
    if (mLPFBand != nullptr)
    {
        if (HasName(lpfName))
        {
            mLPFDriver = MakeNetObject<cLPFWidgetDriver>(lpfName, this);
            setObjectName(QString::fromUtf8(lpfName));
        }
        else
            ERR_TRACE("cParametricWidget: not wired: low-pass driver name");
    }
    // Runs even if no driver was made, so an unwired graph still becomes set up. It precedes the
    // ReSend calls, which therefore find a finished widget.
    CompleteSetUp();
    if (mDriver != nullptr)
        mDriver->ReSend();
    if (mHPFDriver != nullptr)
        mHPFDriver->ReSend();
    if (mLPFDriver != nullptr)
        mLPFDriver->ReSend();
}

void cParametricWidget::InitBasedOnSize()
{
    // The base goes first, because the column count and zero row below are read from the graph it
    // sizes.
    cParametricGraphBase::InitBasedOnSize();
    const cPEQGraph *graph = GetGraph();
    const int columns = graph->GetWidth();
    const float zeroRow = float(int(graph->GetGraphPosFromGain(0.0)));
    // Both arrays get one entry per graph column and start as a flat response along the 0 dB row.
    mOverviewResponse.fill(0.0, columns);
    mOverviewRows.fill(zeroRow, columns);
    const double inset = mBorderWidth;
    // The inner corner shrinks with the border to stay concentric with the outer one: radius 10
    // and width 3 give 7, while radius 2 and width 3 give 0, a square corner.
    const double radius = std::max(0.0, mBorderRadius - inset);
    // Starts from an empty path, as addRoundedRect appends and the outlines of earlier sizes would
    // pile up.
    mGraphPath = QPainterPath();
    mGraphPath.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius, radius);
}

void cParametricWidget::DimMinorGridLines(bool dim)
{
    mDimMinorGridLines = dim;
    UpdateScale();
}

void cParametricWidget::SetUseAltFreqValues(bool alternative)
{
    mUseAltFreqValues = alternative;
    UpdateScale();
}

void cParametricWidget::SetAlwaysLabelAxes(bool always)
{
    mAlwaysLabelAxes = always;
    UpdateScale();
}

void cParametricWidget::HideBorder(bool hide)
{
    mHideBorder = hide;
    InitBasedOnSize();
    UpdateScale();
}

void cParametricWidget::HideAllGridLines(bool hide)
{
    mHideAllGridLines = hide;
    UpdateScale();
}

void cParametricWidget::SetBorderWidth(double width)
{
    mBorderWidth = width;
    // The width sets the inset of mGraphPath, so a repaint alone would keep the old outline.
    InitBasedOnSize();
    UpdateScale();
}

void cParametricWidget::SetBorderRadius(double radius)
{
    mBorderRadius = radius;
    InitBasedOnSize();
    UpdateScale();
}

void cParametricWidget::SetBorderColour(const QColor &colour)
{
    mBorderColour = colour;
    UpdateScale();
}

void cParametricWidget::SetOpaqueCornerColour(const QColor &colour)
{
    mBackgroundColour = colour;
    // Any transparency in the given colour is dropped: with WA_OpaquePaintEvent set, a translucent
    // corner would blend with whatever was there before.
    mBackgroundColour.setAlpha(255);
    UpdateScale();
}

// The scale is rebuilt even while its labels are not drawn (grid hidden,
// widget disabled): labels an option still shows must not keep the old font.
void cParametricWidget::SetFontStyle(const sFontStyle &style)
{
    // A style without a font or colour leaves the present one in force. A font given here keeps
    // its own size; the constructor's scaling is not applied to it.
    if (style.mFont != nullptr)
        mScaleFont = style.mFont->mFont;
    if (style.mColour != nullptr)
        mScaleTextColour = *style.mColour;
    UpdateScale();
}

void cParametricWidget::UpdateScale()
{
    // Marked before the repaint is requested, so that the paint finds the flag set.
    mScaleDirty = true;
    Redraw();
}
