/*
 * Computes a compressor's static curve, paints it with its drag points and turns drags into values
 * for the driver. Values arrive through the setters, DriverValueReceived or a mouse drag; those
 * that shape the curve raise mLineCalculationNeeded, and the next Curve() call recomputes it.
 * Painting places the handles in mPoints, and the mouse handlers work from those positions, so a
 * gesture relies on the last paint. DriverTick then sends dragged values that differ from what the
 * driver holds. The ducker goes another way: it draws straight lines and never reads the curve.
 */
#include "QVTQtGUIComponents/CompressorGraphWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "Constants/ProcessingGraphConstants.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/DynamicsFormsProtocol.h"
#include "QVTQtGUIComponents/CompressorCurveModel.h"
#include "QVTQtGUIComponents/DynamicsGraphDrawing.h"
#include "QVTQtGUIComponents/DynamicsGraphDriver.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace CompressorGraphWidgetDetail
{
namespace D = DynamicsFormsProtocol;

// Offsets from PARAMETER_BASE, the form in which the driver's calls below take a parameter.
constexpr int IN = D::P_COMP_GRAPH_IN - PARAMETER_BASE;
constexpr int TYPE = D::P_COMP_GRAPH_TYPE - PARAMETER_BASE;
constexpr int GAIN_INDEX = D::P_COMP_GRAPH_GAIN - PARAMETER_BASE;
constexpr int THRESHOLD = D::P_COMP_GRAPH_THRESHOLD - PARAMETER_BASE;
constexpr int RATIO = D::P_COMP_GRAPH_RATIO - PARAMETER_BASE;
constexpr int KNEE = D::P_COMP_GRAPH_KNEE - PARAMETER_BASE;
constexpr int DEPTH = D::P_COMP_GRAPH_DEPTH - PARAMETER_BASE;
constexpr int RATIO_76 = D::P_COMP_GRAPH_76_RATIO - PARAMETER_BASE;
constexpr int AB_76 = D::P_COMP_GRAPH_76_AB - PARAMETER_BASE;
constexpr int INPUT_76 = D::P_COMP_GRAPH_76_INPUT - PARAMETER_BASE;
constexpr int OUTPUT_76 = D::P_COMP_GRAPH_76_OUTPUT - PARAMETER_BASE;

// Each row R is R:1; 60 stands for infinity.
const float GENERAL_RATIOS[cCompressorGraphWidget::NUMBER_OF_RATIOS] = {
    1, 1.025f, 1.05f, 1.075f, 1.1f, 1.15f, 1.2f, 1.25f, 1.3f, 1.35f, 1.4f, 1.5f, 1.6f, 1.7f,
    1.8f, 1.9f, 2, 2.25f, 2.5f, 2.75f, 3, 3.25f, 3.5f, 3.75f, 4, 4.25f, 4.5f, 4.75f,
    5, 5.25f, 5.5f, 5.75f, 6, 7, 8, 10, 12, 16, 20, 40, 60};
// The last seven rows fall: above the threshold the output drops as the
// input rises.
const float RATIOS_27J[cCompressorGraphWidget::NUMBER_OF_RATIOS] = {
    1, 1.025f, 1.05f, 1.1f, 1.2f, 1.3f, 1.5f, 1.7f, 2, 2.1f, 2.25f, 2.5f, 2.6f, 2.75f,
    2.85f, 3, 3.1f, 3.25f, 3.5f, 3.75f, 4, 4.25f, 4.5f, 5, 5.5f, 6, 7, 8,
    10, 12, 16, 20, 60, 60, -5, -3.2f, -2, -1.7f, -1.5f, -1.2f, -1};
// A row means something only together with its model: 2:1 is row 16 in the general table, row 8 in
// the 27J table and row 6 here.
const float RATIOS_27VU[cCompressorGraphWidget::NUMBER_OF_RATIOS] = {
    1, 1.1f, 1.25f, 1.5f, 1.6f, 1.75f, 2, 2.1f, 2.25f, 2.5f, 2.6f, 2.75f, 2.85f, 3,
    3.1f, 3.25f, 3.5f, 3.6f, 3.75f, 3.85f, 4, 4.25f, 4.5f, 4.75f, 5, 5.25f, 5.5f, 5.75f,
    6, 6.5f, 7, 7.5f, 8, 9, 10, 12, 16, 20, 30, 40, 60};

// Folds the 41 rows into seven fixed ratios by testing the upper bounds in rising order, so the
// tests must stay sorted. Row 16 passes the first two bounds and stops at 19, giving 2:1; within
// the tables' range only row 40 reaches 10:1.
float OptoRatio(int row)
{
    if (row <= 6)
        return 1.2f;
    if (row <= 13)
        return 1.5f;
    if (row <= 19)
        return 2.0f;
    if (row <= 26)
        return 3.0f;
    if (row <= 33)
        return 4.0f;
    if (row <= 39)
        return 6.0f;
    return 10.0f;
}

// Knee polynomial over z, the natural log of level over threshold divided by 16, so 1 dB is about
// 0.0072. It crosses zero near z = -0.1, which makes a soft knee start reducing about 13.9 dB
// below the threshold. The other root, near z = -1 or 139 dB below, lies outside the 92 dB plot
// for thresholds up to 18 dB.
constexpr float SOFT_A2 = 0.52649117f;
constexpr float SOFT_A1 = 0.57880676f;
constexpr float SOFT_A0 = 0.052615762f;
// The curve's 0 dB is digital full scale, this far above the threshold
// control's 0.
constexpr double HEADROOM_DB = 18.0;
// These two limits bind only a drag; SetThreshold and received values are stored as they come.
constexpr float MIN_THRESHOLD_DB = -46.0f;
constexpr float MAX_THRESHOLD_DB = 18.0f;
constexpr int MAX_GAIN_STEPS = 4608; // 18 dB in 1/256 dB
constexpr float MAX_DEPTH_DB = 60.0f;
constexpr int LAST_RATIO = cCompressorGraphWidget::NUMBER_OF_RATIOS - 1;

const QColor DEPTH_COLOUR(237, 28, 36);
const QColor THRESHOLD_COLOUR(140, 197, 64);
const QColor RATIO_COLOUR(0, 255, 255);
const QColor GAIN_COLOUR(237, 28, 36);
const QColor DUCKER_THRESHOLD_COLOUR(255, 242, 0);
const QColor PLOT_COLOUR(11, 11, 11);
const char DEFAULT_STYLE[] = "Processing";

double S() { return cScreenScaling::GetScalingFactor(); }
// At least one pixel, otherwise the scaling truncated: 0.5 gives 1 and 2.5 gives 2.
int Margin() { return int(std::max(1.0, S())); }
float HeldDepth(float dB) { return std::min(MAX_DEPTH_DB, std::max(0.0f, dB)); }
float WordToDB(int word) { return float(UWORDToGain(UWORD(word))) / 256.0f; }
// What a drag sends: the level in 1/256 dB, truncated to 16 bits.
UWORD DBToWord(float dB) { return GainToUWORD(GAIN(SWORD(int(dB * 256.0f)))); }
// Relies on the types being numbered without gaps from COMP_MANUAL_PEAK (0) to COMP_BUS (9); a
// type added outside that range would not be drawn.
bool IsValidType(int type) { return type >= cCompressorGraphWidget::COMP_MANUAL_PEAK && type <= cCompressorGraphWidget::COMP_BUS; }
} // namespace CompressorGraphWidgetDetail

cCompressorGraphWidget::cCompressorGraphWidget(QWidget *parent)
    : cDynamicsGraphBase(parent), mStyleName(QString::fromLatin1(CompressorGraphWidgetDetail::DEFAULT_STYLE))
{
    SetCurrentDragPoint(COMP_POINT_NONE);
    ComputeSizes();
}

cCompressorGraphWidget::~cCompressorGraphWidget() = default;

void cCompressorGraphWidget::Init(const char *name)
{
    if (IsInitialised())
    {
        ERR_TRACE("Trying to setup %s on a previously set up cCompressorGraphWidget!", name != nullptr ? name : "");
        // The shared refusal too: every graph's second set-up reads alike.
        InitDriver(name, {});
        return;
    }
    // In, type, gain, threshold, ratio, knee, depth, 76 ratio, A/B, input,
    // output.
    InitDriver(name, {1, 1, 2, 2, 2, 1, 2, 1, 1, 2, 2});
    {
        using namespace CompressorGraphWidgetDetail;
        // In, and every level at 0 dB, as the graph starts.
        cSyscallPollLocker lock;
        GetDriver()->SetStartValue(IN, 1);
        for (int index : {GAIN_INDEX, THRESHOLD, DEPTH, INPUT_76, OUTPUT_76})
            GetDriver()->SetStartValue(index, int(DBToWord(0.0f)));
        GetDriver()->SetStartValue(RATIO_76, 1);
    }
    if (name != nullptr)
        setObjectName(QString::fromLatin1(name));
    // The constructor sets only the style name, so a widget that never gets SetStyle takes its
    // pens here.
    mPrimaryPen = GetDynamicsGraphPrimaryPen(mStyleName);
    mSecondaryPen = GetDynamicsGraphSecondaryPen(mStyleName);
    cDrawingUtility::Update(this);
}

// Each setter stores its value before the flag is raised. The other way round, a Curve() call in
// between could clear the flag while still reading the old value, and the new one would stay
// undrawn.
void cCompressorGraphWidget::SetGain(float dB) { mGain = dB; RequestLineCalculation(); }
void cCompressorGraphWidget::SetThreshold(float dB) { mThreshold = dB; RequestLineCalculation(); }
// The row is stored unchecked; UpdateLineCalculation clamps it before it indexes a table.
void cCompressorGraphWidget::SetRatio(UWORD index) { mRatio = int(index); RequestLineCalculation(); }
void cCompressorGraphWidget::SetCompressType(int type) { mType = type; RequestLineCalculation(); }
void cCompressorGraphWidget::SetSoftKnee(bool soft) { mSoftKnee = soft; RequestLineCalculation(); }
void cCompressorGraphWidget::SetDepth(float dB) { mDepth = CompressorGraphWidgetDetail::HeldDepth(dB); RequestLineCalculation(); }
void cCompressorGraphWidget::SetAmplifier76Ratio(int ratio) { mRatio76 = ratio; RequestLineCalculation(); }
void cCompressorGraphWidget::SetCompressorABState(bool on) { mABState = on; RequestLineCalculation(); }
void cCompressorGraphWidget::SetAmplifier76InGain(float dB) { mInGain76 = dB; RequestLineCalculation(); }
void cCompressorGraphWidget::SetAmplifier76OutGain(float dB) { mOutGain76 = dB; RequestLineCalculation(); }

void cCompressorGraphWidget::SetBypass(bool bypass)
{
    // Bypass changes only pens and fills, so a repaint is enough and the curve stays valid.
    mBypass = bypass;
    cDrawingUtility::Update(this);
}

void cCompressorGraphWidget::RequestLineCalculation()
{
    mLineCalculationNeeded = true;
    cDrawingUtility::Update(this);
}

const std::vector<float> &cCompressorGraphWidget::Curve()
{
    // The flag is cleared before the work, not after: a value that arrives from another thread
    // during the calculation raises it again and the next call recomputes.
    if (mLineCalculationNeeded.exchange(false))
        UpdateLineCalculation();
    return mCurve;
}

void cCompressorGraphWidget::SetPoint(int column, float dB)
{
    if (column < 0 || column >= int(mCurve.size()))
        return;
    mCurve[size_t(column)] = dB;
}

void cCompressorGraphWidget::ForceSquare(const QSize &size) { mSize = std::max(0, std::min(size.width(), size.height())); }

UWORD cCompressorGraphWidget::GetRatioIndex(const QPoint &point) const
{
    const QPoint &threshold = mPoints[COMP_POINT_THRESHOLD];
    // Hands over two pixel distances from the last placed threshold point: to the plot's right
    // edge, and up to the pointer. With a 460 pixel plot, the threshold point at (359, 100) and
    // the pointer at y = 60, these are 100 and 40.
    return UWORD(CompressorGraphRatioIndex(double(mSize - 1 - threshold.x()), double(threshold.y() - point.y())));
}

QPoint cCompressorGraphWidget::GetPointPosition(eCompDragPoint point) const
{
    const int i = int(point);
    // The combined depth-and-threshold value (5) and the none value (6) have no slot in the array
    // and give a null point.
    return i >= 0 && i < 4 ? mPoints[i] : QPoint();
}

void cCompressorGraphWidget::SetStyle(const QString &styleName)
{
    mStyleName = styleName;
    mPrimaryPen = GetDynamicsGraphPrimaryPen(mStyleName);
    mSecondaryPen = GetDynamicsGraphSecondaryPen(mStyleName);
    UpdateScale();
}

void cCompressorGraphWidget::SetDrawScale(bool draw)
{
    if (mDrawScale == draw)
        return;
    mDrawScale = draw;
    UpdateScale();
}

void cCompressorGraphWidget::ScaleFontStyleChanged()
{
    // A font change while the scale is off or the widget disabled needs no rebuild now: switching
    // either back on goes through UpdateScale, which redraws the pixmap with the font of that
    // moment.
    if (mDrawScale && isEnabled())
        UpdateScale();
}

void cCompressorGraphWidget::UpdateScale()
{
    // The scale is cached in a pixmap, so a repaint alone would show the old one; the flag makes
    // the next paint rebuild it.
    mGraphicsDirty = true;
    update();
}

void cCompressorGraphWidget::ExternalSetCurrentDragpoint(cCompressorGraphWidget::eCompDragPoint DragPoint)
{
    SetCurrentDragPoint(int(DragPoint));
}

bool cCompressorGraphWidget::DriverValueAcceptable(int index, int value) const
{
    // A row the tables do not have is dropped.
    return index != CompressorGraphWidgetDetail::RATIO || value <= CompressorGraphWidgetDetail::LAST_RATIO;
}

void cCompressorGraphWidget::DriverValueReceived(int index)
{
    using namespace CompressorGraphWidgetDetail;
    const cDynamicsGraphDriver *driver = GetDriver();
    if (driver == nullptr)
        return;
    const int value = driver->GetValue(index);
    switch (index)
    {
    // Returns instead of breaking, because bypass does not shape the curve and must not trigger a
    // recalculation.
    case IN: mBypass = value == 0; return;
    case TYPE: mType = value; break;
    case GAIN_INDEX: mGain = WordToDB(value); break;
    case THRESHOLD: mThreshold = WordToDB(value); break;
    case RATIO:
        // Checked again here because FlushGraphDataToDisplayWin calls this method directly with
        // whatever the driver holds.
        if (!DriverValueAcceptable(index, value))
            return;
        mRatio = value;
        break;
    case KNEE: mSoftKnee = value != 0; break;
    case DEPTH: mDepth = HeldDepth(WordToDB(value)); break;
    case RATIO_76: mRatio76 = value; break;
    case AB_76: mABState = value != 0; break;
    case INPUT_76: mInGain76 = WordToDB(value); break;
    case OUTPUT_76: mOutGain76 = WordToDB(value); break;
    default: return;
    }
    mLineCalculationNeeded = true;
}

void cCompressorGraphWidget::FlushGraphDataToDisplayWin()
{
    using namespace CompressorGraphWidgetDetail;
    // IN is left out, so a flush does not touch the bypass state. The repaint comes from the
    // request after the loop, since DriverValueReceived only raises the flag.
    for (int index : {TYPE, GAIN_INDEX, THRESHOLD, RATIO, KNEE, DEPTH, RATIO_76, AB_76, INPUT_76, OUTPUT_76})
        DriverValueReceived(index);
    RequestLineCalculation();
}

void cCompressorGraphWidget::DriverTick(cDynamicsGraphDriver &driver)
{
    using namespace CompressorGraphWidgetDetail;
    // A value the user never dragged is the rack's: it is not sent back.
    const struct
    {
        bool mUntouched;
        UWORD mWord;
        int mIndex;
    } rows[] = {{mGainUntouched, DBToWord(GetGain()), GAIN_INDEX},
                {mThresholdUntouched, DBToWord(GetThreshold()), THRESHOLD},
                {mRatioUntouched, GetRatio(), RATIO},
                {mDepthUntouched, DBToWord(GetDepth()), DEPTH}};
    for (const auto &row : rows)
    {
        // Words are compared rather than floats, so a drag too small to change the 16-bit value
        // sends nothing. An untouched flag stays false after its first drag, so later differences
        // go out too, for example one made by SetGain.
        if (!row.mUntouched && int(row.mWord) != driver.GetValue(row.mIndex))
            driver.SendWord(row.mIndex, row.mWord);
    }
}

void cCompressorGraphWidget::ComputeSizes()
{
    mSize = std::max(0, std::min(width(), height()));
    // One zeroed column per pixel; the raised flag has the next Curve() call fill them before they
    // are drawn.
    mCurve.assign(size_t(mSize), 0.0f);
    mLineCalculationNeeded = true;
}

void cCompressorGraphWidget::UpdateLineCalculation()
{
    using namespace CompressorGraphWidgetDetail;
    // The type is read once, so a change from the dispatch thread cannot switch models halfway
    // through the calculation.
    const int type = GetCompressType();
    const int row = std::min(LAST_RATIO, std::max(0, int(GetRatio())));
    double threshold = GetThreshold();
    float slope = 0.0f;
    bool soft = mSoftKnee;
    switch (type)
    {
    case COMP_MANUAL_PEAK:
    case COMP_MANUAL_RMS:
    case COMP_BUS: slope = float(sCompressorCurveModel::SlopeOfRatio(GENERAL_RATIOS[row])); break;
    case COMP_OPTO:
    case COMP_LEVEL_AMP: slope = float(sCompressorCurveModel::SlopeOfRatio(OptoRatio(row))); break;
    case COMP_27J: slope = float(sCompressorCurveModel::SlopeOfRatio(RATIOS_27J[row])); break;
    case COMP_27VU:
        slope = float(sCompressorCurveModel::SlopeOfRatio(RATIOS_27VU[row]));
        soft = false;
        break;
    case COMP_A76:
    {
        double slope76 = 0.0;
        // The model supplies both slope and threshold, replacing the threshold control. If it
        // returns false the slope stays 0, which makes g equal 1 and the line straight.
        if (sCompressorCurveModel::Get76Model(mRatio76, mABState, slope76, threshold))
            slope = float(slope76);
        soft = false;
        break;
    }
    case COMP_BRUVIK:
        // The slope is fixed, so neither the ratio row nor the knee switch affects this model.
        slope = float(sCompressorCurveModel::FIXED_80_TO_1_SLOPE);
        soft = false;
        break;
    default: soft = false; break; // the ducker draws straight lines; others are traced where drawn
    }
    // The threshold in the same unit as z below: moved down by the headroom, turned into a linear
    // level, then its natural log over 16. A control value of 0 dB becomes -18 dB on the curve's
    // scale.
    const float t = float(std::log(std::pow(10.0, (threshold - HEADROOM_DB) / 20.0)) * 0.0625);
    // With a hard knee the polynomial collapses to y = z, so one formula serves both knees.
    const float a2 = soft ? SOFT_A2 : 0.0f;
    const float a1 = soft ? SOFT_A1 : 1.0f;
    const float a0 = soft ? SOFT_A0 : 0.0f;
    const float perDB = PixelsPerDB();
    const float inputGain = std::pow(10.0f, mInGain76.load(std::memory_order_relaxed) / 20.0f);
    mCurve.assign(size_t(mSize), 0.0f);
    for (int i = 0; i < mSize; ++i)
    {
        // Column 0 is -92 dB and each column adds 92 / mSize dB. The last one stops just short of
        // 0 dB, at -0.2 dB for 460 columns. The level u is thus above zero and its logarithm
        // finite.
        const float x = (1.0f - float(i) / float(mSize)) * -SPAN_DB;
        const float u = std::pow(10.0f, x / 20.0f);
        const float z = std::log(u) * 0.0625f - t;
        // Without the floor at 0, levels below the threshold would be changed as well; with it
        // they pass at unity.
        const float y = std::max(0.0f, a2 * z * z + a1 * z + a0);
        // The 16th power undoes the 1/16 in z. Hard knee, slope -0.5, threshold -18 dB, input -10
        // dB: the input is 8 dB over, g is -4 dB and the output -14 dB.
        const float g = std::pow(std::exp(y * slope), 16.0f);
        float dB = 0.0f;
        // Input gain is applied after g was derived from u alone, so it lifts this model's line
        // without moving its bend; the result is capped at 0 dB.
        if (type == COMP_A76)
            dB = std::min(0.0f, 20.0f * std::log10(g * u * inputGain));
        else
            dB = 20.0f * std::log10(g * u);
        // PixelsPerDB() is negative, which turns levels below 0 dB into positive distances from
        // the top: at size 460 it is -5, so -14 dB lands at 70.
        mCurve[size_t(i)] = dB * perDB;
    }
}

void cCompressorGraphWidget::CreateGraphics()
{
    using namespace CompressorGraphWidgetDetail;
    mScalePixmap = QPixmap(std::max(1, mSize), std::max(1, mSize));
    mScalePixmap.fill(PLOT_COLOUR);
    // The grid only with the scale; the labels whenever the graph is enabled.
    QPainter painter(&mScalePixmap);
    PaintDynamicsGraphScale(painter, mSize, mSize,
                            sDynamicsGraphScale{mDrawScale, isEnabled(), true, GetScaleFont(), GetScaleTextColour()});
    mGraphicsDirty = false;
}

void cCompressorGraphWidget::DrawCompressorLines(QPainter &painter)
{
    using namespace CompressorGraphWidgetDetail;
    const std::vector<float> &curve = Curve();
    const double s = S();
    const int m = Margin();
    // Shift() is negative, -10 at size 460, which is 2 dB. The curve's 0 dB belongs at +18 on axes
    // that end at +20, so the line is drawn 2 dB to the left and 2 dB down.
    const int shift = Shift();
    const double inset = isEnabled() ? 9.0 * s : s;
    const double left = inset + m;
    const double right = mSize - 1 - inset;
    const bool bypassed = IsBypassed();
    const float gain = GetCompressType() == COMP_A76 ? mOutGain76.load(std::memory_order_relaxed) : GetGain();
    // Make-up gain as whole pixels: 6 dB at size 460 raises the output line by 30. The filled
    // reduction shape stays unraised.
    const int raise = int(gain * float(mSize) / SPAN_DB);

    // Starts along the bottom edge from right to left, then follows the curve rightwards. Filling
    // closes the shape implicitly, while stroking leaves the right side open.
    QPainterPath reduction(QPointF(right - 1, height()));
    reduction.lineTo(0, height());
    QPainterPath output;
    bool started = false;
    for (int i = 1; i < mSize; ++i)
    {
        const double x = i + shift - 1;
        const double y = double(curve[size_t(i)]) - shift;
        // The limits are tested on the unraised point, so gain can lift the output line past the
        // top; the clip path set in paintEvent cuts it there.
        if (x < left || x > right || y < m || y > mSize - 1)
            continue;
        reduction.lineTo(x, y);
        const QPointF raised(x, y - raise);
        if (!started)
            output.moveTo(raised);
        else
            output.lineTo(raised);
        started = true;
    }
    QColor fill = (bypassed ? mSecondaryPen : mPrimaryPen).color();
    fill.setAlpha(100);
    painter.fillPath(reduction, fill);
    painter.strokePath(reduction, mSecondaryPen);
    painter.strokePath(output, bypassed ? mSecondaryPen : mPrimaryPen);
}

void cCompressorGraphWidget::DrawDuckerLines(QPainter &painter)
{
    const int w = width();
    const int h = height();
    // First column to be lowered by the depth. In a 460 pixel square a threshold of 0 dB gives 460
    // - 100 = 360, the same x that PlaceControlPoints gives the ducker's points.
    const int thresholdColumn = w - int((20.0f - GetThreshold()) * float(mSize) / SPAN_DB);
    const int depth = int(GetDepth() * float(mSize) / SPAN_DB);
    QPainterPath path;
    for (int x = 0; x <= w; ++x)
    {
        const QPointF point(x, h - double(x) * h / w + (x >= thresholdColumn ? depth : 0));
        if (x == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    const bool bypassed = IsBypassed();
    const QPen &pen = bypassed ? mSecondaryPen : mPrimaryPen;
    // The closing edge runs one pen width beyond the widget, so the fill reaches the right border
    // while the stroke of that edge stays out of view.
    path.lineTo(w + pen.widthF(), 0);
    path.lineTo(w + pen.widthF(), h);
    path.closeSubpath();
    painter.fillPath(path, bypassed ? GetDynamicsGraphBypassedFillColour() : GetDynamicsGraphActiveFillColour());
    painter.strokePath(path, pen);
}

void cCompressorGraphWidget::PlaceControlPoints()
{
    using namespace CompressorGraphWidgetDetail;
    const double s = S();
    const int m = Margin();
    // Positive here, unlike PixelsPerDB(), because it measures distances downwards from the +20 dB
    // top edge. Threshold 0 dB at size 460 gives fromTop = 100 and, for a compressor, the point
    // (359, 100).
    const float perDB = float(mSize) / SPAN_DB;
    const int fromTop = int((20.0f - GetThreshold()) * perDB);
    if (GetCompressType() == COMP_DUCKER)
    {
        const int x = width() - fromTop;
        mPoints[COMP_POINT_THRESHOLD] = QPoint(x, fromTop);
        mPoints[COMP_POINT_DEPTH] = QPoint(x, std::min(height(), fromTop + int(GetDepth() * perDB)));
        return;
    }
    const std::vector<float> &curve = Curve();
    const int shift = Shift();
    mPoints[COMP_POINT_THRESHOLD] = QPoint(mSize - 1 - fromTop, fromTop);
    // The line is drawn shifted left, so the level shown at the handle comes from a column further
    // right by the same amount. The clamp keeps the index inside the curve at small sizes.
    const int ratioColumn = std::min(mSize - 1, std::max(0, int(mSize - 1 - 10.0 * s - shift)));
    mPoints[COMP_POINT_RATIO] = QPoint(int(mSize - 1 - 10.0 * s), int(curve[size_t(ratioColumn)] - float(shift)));
    const float gain = GetCompressType() == COMP_A76 ? mOutGain76.load(std::memory_order_relaxed) : GetGain();
    // The gain handle rises from the bottom left corner: at size 460, scaling 1 and 6 dB its y is
    // 459 - (8 + 30 + 1) = 420.
    mPoints[COMP_POINT_GAIN] = QPoint(int(9.0 * s + m), int(mSize - 1 - (8.0 * s + int(gain * perDB) + m)));
}

void cCompressorGraphWidget::DrawControlPoints(QPainter &painter)
{
    using namespace CompressorGraphWidgetDetail;
    // Must run before anything is drawn, and also refreshes the positions the mouse handlers use
    // later. A disabled graph skips this method and keeps its old ones.
    PlaceControlPoints();
    const bool ducker = GetCompressType() == COMP_DUCKER;
    const QColor &thresholdColour = ducker ? DUCKER_THRESHOLD_COLOUR : THRESHOLD_COLOUR;
    // The compressor look's frame lies inside the plot: its marker stands
    // clear of it; the ducker's straight lines run to the edge.
    DrawDynamicsGraphThresholdMarker(painter, mPoints[COMP_POINT_THRESHOLD].y(), thresholdColour,
                                     ducker ? 0.0 : double(Margin()));
    const int current = GetCurrentDragPoint();
    const bool both = current == COMP_POINT_DEPTH_AND_THRESHOLD;
    if (ducker)
    {
        DrawDynamicsGraphPoint(painter, mPoints[COMP_POINT_DEPTH], DEPTH_COLOUR, both || current == COMP_POINT_DEPTH);
        DrawDynamicsGraphPoint(painter, mPoints[COMP_POINT_THRESHOLD], thresholdColour,
                               both || current == COMP_POINT_THRESHOLD);
        return;
    }
    DrawDynamicsGraphPoint(painter, mPoints[COMP_POINT_THRESHOLD], thresholdColour, current == COMP_POINT_THRESHOLD);
    DrawDynamicsGraphPoint(painter, mPoints[COMP_POINT_RATIO], RATIO_COLOUR, current == COMP_POINT_RATIO);
    DrawDynamicsGraphPoint(painter, mPoints[COMP_POINT_GAIN], GAIN_COLOUR, current == COMP_POINT_GAIN);
}

void cCompressorGraphWidget::paintEvent(QPaintEvent *)
{
    using namespace CompressorGraphWidgetDetail;
    QPainter painter(this);
    const int side = std::max(1, mSize);
    painter.fillPath(GetDynamicsGraphOuterPath(side, side, mStyleName), GetDynamicsGraphFrameBrush(side));
    if (!Drawable())
        return;
    // The width check catches a size changed through ForceSquare, which does not mark the pixmap
    // dirty.
    if (mGraphicsDirty || mScalePixmap.width() != mSize)
        CreateGraphics();
    painter.setClipPath(GetDynamicsGraphInnerPath(mSize, mSize, Margin(), mStyleName));
    painter.drawPixmap(0, 0, mScalePixmap);
    // Before Init the frame and scale are already shown, but no curve or handles.
    if (!IsInitialised())
        return;
    const int type = GetCompressType();
    if (!IsValidType(type))
    {
        ERR_TRACE("Unhandled mCompressType: %d", type);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    if (type == COMP_DUCKER)
        DrawDuckerLines(painter);
    else
        DrawCompressorLines(painter);
    if (isEnabled())
        DrawControlPoints(painter);
}

void cCompressorGraphWidget::resizeEvent(QResizeEvent *event)
{
    cDynamicsGraphBase::resizeEvent(event);
    // The base handles the event first, then the curve gets its new length before the flush
    // requests a recalculation.
    ComputeSizes();
    mGraphicsDirty = true;
    if (IsInitialised())
        FlushGraphDataToDisplayWin();
    update();
}

void cCompressorGraphWidget::changeEvent(QEvent *event)
{
    cDynamicsGraphBase::changeEvent(event);
    // The cached scale is painted differently when disabled, so it has to be rebuilt.
    if (event->type() == QEvent::EnabledChange)
        UpdateScale();
}

cCompressorGraphWidget::eCompDragPoint cCompressorGraphWidget::FindNearestDragPoint(const QPoint &point) const
{
    const double s = CompressorGraphWidgetDetail::S();
    const int type = GetCompressType();
    std::vector<eCompDragPoint> candidates;
    if (type == COMP_DUCKER)
        candidates = {COMP_POINT_DEPTH, COMP_POINT_THRESHOLD};
    else if (CompressorGraphWidgetDetail::IsValidType(type))
        candidates = {COMP_POINT_THRESHOLD, COMP_POINT_RATIO, COMP_POINT_GAIN};
    else
    {
        ERR_TRACE("Unhandled mCompressType: %d", type);
        candidates = {COMP_POINT_DEPTH, COMP_POINT_THRESHOLD, COMP_POINT_RATIO, COMP_POINT_GAIN};
    }
    eCompDragPoint nearest = COMP_POINT_NONE;
    // Capture radius in scaled pixels. The comparison below is strict, so a point exactly 32 away
    // is missed and a tie keeps the earlier candidate.
    double best = 32.0 * s;
    for (eCompDragPoint candidate : candidates)
    {
        const QPoint &at = mPoints[candidate];
        // A null position means the point has not been placed by a paint yet.
        if (at.isNull())
            continue;
        const double distance = DynamicsGraphPointDistance(point, at);
        if (distance < best)
        {
            best = distance;
            nearest = candidate;
        }
    }
    if (type == COMP_DUCKER && nearest != COMP_POINT_NONE)
    {
        // Handles closer together than 16 scaled pixels can hardly be picked apart, so a hit on
        // either one drags both.
        const QPoint apart = mPoints[COMP_POINT_DEPTH] - mPoints[COMP_POINT_THRESHOLD];
        if (std::hypot(double(apart.x()), double(apart.y())) < 16.0 * s)
            nearest = COMP_POINT_DEPTH_AND_THRESHOLD;
    }
    return nearest;
}

void cCompressorGraphWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !IsInitialised() || !isEnabled() || !Drawable())
        return;
    const QPoint pointer = event->pos();
    // The combined drag computes depth from this starting value, not from the previous move.
    mDepthAtStart = GetDepth();
    const eCompDragPoint nearest = FindNearestDragPoint(pointer);
    if (nearest != COMP_POINT_NONE)
    {
        const QPoint at = nearest == COMP_POINT_DEPTH_AND_THRESHOLD ? mPoints[COMP_POINT_THRESHOLD] : mPoints[nearest];
        // Keeps the distance between pointer and handle, so the handle does not jump to the
        // pointer on the first move.
        mOffset = at - pointer;
        mLastPosition = at;
    }
    // Also runs when nothing was hit: pressing on empty ground changes a previous selection to
    // none and reports that.
    if (nearest != GetCurrentDragPoint())
    {
        SetCurrentDragPoint(nearest);
        emit DragPointSelected(nearest);
    }
    update();
}

void cCompressorGraphWidget::mouseMoveEvent(QMouseEvent *event)
{
    using namespace CompressorGraphWidgetDetail;
    if (!(event->buttons() & Qt::LeftButton) || !IsInitialised() || !Drawable())
        return;
    const int current = GetCurrentDragPoint();
    // The combined drag has the value 5, outside mPoints, so it borrows the threshold point; none
    // (6) is turned away by the range test.
    const int placedBy = current == COMP_POINT_DEPTH_AND_THRESHOLD ? int(COMP_POINT_THRESHOLD) : current;
    if (placedBy < 0 || placedBy > 3 || mPoints[placedBy].isNull())
        return;
    // Negative, so moving right makes dx negative and raises the threshold, moving down makes dy
    // negative and deepens the depth, and moving up raises the gain.
    const float perDB = PixelsPerDB();
    const QPoint p = event->pos() + mOffset;
    const float dx = float(p.x() - mLastPosition.x()) / perDB;
    const float dy = float(p.y() - mLastPosition.y()) / perDB;
    switch (current)
    {
    case COMP_POINT_DEPTH:
        mDepth = HeldDepth(GetDepth() - dy);
        mDepthUntouched = false;
        break;
    case COMP_POINT_THRESHOLD:
    case COMP_POINT_DEPTH_AND_THRESHOLD:
        mThreshold = std::min(MAX_THRESHOLD_DB, std::max(MIN_THRESHOLD_DB, GetThreshold() - dx));
        mThresholdUntouched = false;
        if (current == COMP_POINT_DEPTH_AND_THRESHOLD)
        {
            // Depth follows how far the handle lies below the unity diagonal at its x: 50 pixels
            // at size 460 add 10 dB to the depth at the press. Measuring from the diagonal keeps a
            // move along it from changing the depth.
            const double diagonal = height() - double(p.x()) * height() / width();
            mDepth = HeldDepth(mDepthAtStart - float(int(p.y() - diagonal)) / perDB);
            mDepthUntouched = false;
        }
        break;
    case COMP_POINT_RATIO:
        // The ratio comes from the pointer's position, not from the step since the last move.
        mRatio = int(GetRatioIndex(p));
        mRatioUntouched = false;
        break;
    case COMP_POINT_GAIN:
        // The "76" model's line follows its output gain, which this graph
        // cannot send: its gain point stays where the rack puts it.
        if (GetCompressType() == COMP_A76)
            break;
        // Quantised to whole 1/256 dB steps and held to 0..18 dB, so the stored gain matches what
        // a 16-bit word can carry.
        mGain = float(std::min(MAX_GAIN_STEPS, std::max(0, int((dy + GetGain()) * 256.0f)))) / 256.0f;
        mGainUntouched = false;
        break;
    default: break;
    }
    // Advances even when a value was clamped, so after overshooting a limit the value moves again
    // as soon as the pointer turns back.
    mLastPosition = p;
    RequestLineCalculation();
}

void cCompressorGraphWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // No DragPointSelected is emitted here, so listeners are not told by this handler that the
    // drag ended.
    SetCurrentDragPoint(COMP_POINT_NONE);
    update();
}
