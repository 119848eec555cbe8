/*
 * Draws the summed frequency response of a 28-band graphic EQ over live RTA bars. Coefficients
 * enter through SetGraphData, and a signal hands them to CalculateBiQuad, which updates per-column
 * dB tables that Resize lays out for the current width and frequency range. The grid, the bars and
 * the curves are separate cached pixmaps with a dirty flag apiece; a change raises a flag and asks
 * for an update, and paintEvent rebuilds just the flagged layers before stacking them. Init has to
 * run before coefficients are sent, since it connects that signal.
 */
#include "QVTQtGUIComponents/GraphicEQFreqResponseGraph.h"

#include "AES-Standards/ValueConversions.h"
#include "Constants/Colours.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/SwitchObject.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/GraphicEQWidgetProtocol.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRTAControlManager.h"
#include "QVTQtGUIComponents/ImageManager.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace GraphicEQFreqResponseGraphDetail
{
constexpr double TWO_PI = 6.283185308;
constexpr double SAMPLE_RATE = 96000.0;
constexpr double FIXED_POINT_ONE = 268435456.0; // 2^28: the coefficients are 4.28
constexpr double GAIN_SPAN = cGraphicEQFreqResponseGraph::GRAPH_MAX_GAIN - cGraphicEQFreqResponseGraph::GRAPH_MIN_GAIN;
// The bars' scale runs from METER_MIN_GAIN up to 0, whatever METER_MAX_GAIN is.
constexpr double METER_SPAN = -cGraphicEQFreqResponseGraph::METER_MIN_GAIN;
const QColor BACKGROUND(11, 11, 11);
const QColor &MINOR_GRID = GRAPH_SCALE_LINE_COLOUR;
const QColor ZERO_LINE(90, 90, 90);
const QColor TWELVE_LINE(29, 29, 29);
const QColor BAR(0, 120, 0);
const QColor PEAK_BAR(180, 0, 0);
// Partly transparent, so the bars and grid show through the curve.
const QColor SUM(255, 255, 120, 180);
const QColor BYPASSED_SUM(82, 87, 92);
const QColor BORDER(167, 169, 172);
// The project font style of the labels and the source text until the page
// gives one: white, size 8.
constexpr int LABEL_STYLE = 20;
constexpr int FALLBACK_FONT_PIXELS = 8;

// A band's dB within the limits; a NaN (0/0) counts as no response.
double LimitedDB(double dB)
{
    // std::clamp would let a NaN through, and CalculateBiQuad's running sum could then never
    // recover, since adding or subtracting a later value leaves it NaN. An infinite dB needs no
    // such case, as the clamp makes it finite.
    if (std::isnan(dB))
        return -cGraphicEQFreqResponseGraph::BAND_DB_LIMIT;
    return std::clamp(dB, -cGraphicEQFreqResponseGraph::BAND_DB_LIMIT, cGraphicEQFreqResponseGraph::BAND_DB_LIMIT);
}
} // namespace GraphicEQFreqResponseGraphDetail

// Neighbours lie a third of an octave apart, a factor of about 1.26, so 27 steps cover the nine
// octaves from 31.25 to 16000 Hz. The index is the band number used by the tables, the bars and
// the labels.
const double cGraphicEQFreqResponseGraph::BAND_CENTRES[NUMBER_OF_BANDS] = {
    31.25, 39.37, 49.6,    62.5,    78.75, 99.2, 125,  157.49, 198.4, 250,  314.98, 396.85, 500,   629.963,
    793.702, 1000, 1260, 1587, 1999, 2519, 3174, 3999, 5038, 6347, 7997, 10080, 12699, 16000};

// In the order of BAND_CENTRES, with rounded names: 39.37 is shown as 40. A k stands in place of
// the decimal point, so 3k15 is 3.15 kHz.
const char *const cGraphicEQFreqResponseGraph::TWENTY_EIGHT_FREQ_LABELS_NO_DECIMAL[NUMBER_OF_BANDS] = {
    "31",  "40",  "50",  "63", "80",   "100", "125", "160", "200", "250", "315", "400",  "500", "630",
    "800", "1k",  "1k25", "1k6", "2k", "2k5", "3k15", "4k", "5k",  "6k3", "8k",  "10k", "12k5", "16k"};

cGraphicEQFreqResponseGraph::cGraphicEQFreqResponseGraph(const cControlData &controlData, QWidget *parent)
    : cSquishableWidget(parent), cControlData(controlData)
{
    // A graph made before the fonts (tests of its tables) keeps the plain font.
    if (cProjectFontManager::Exists())
        mFontStyle = cProjectFontManager::Instance()->Style(GraphicEQFreqResponseGraphDetail::LABEL_STYLE);
    // The PAFL bus in force until the bank switcher's link answers, which
    // it never does on a surface without one.
    mSurfacePAFL = cSurfaceDiscovery::PAFLNumber();
}

// The scale is marked because its labels are painted into the pixmap; the source text is drawn
// afresh at each paint and needs no flag.
void cGraphicEQFreqResponseGraph::SetFontStyle(const sFontStyle &style)
{
    mFontStyle = style;
    mScaleDirty = true;
    cDrawingUtility::Update(this);
}

QColor cGraphicEQFreqResponseGraph::TextColour() const
{
    return mFontStyle.mColour != nullptr ? *mFontStyle.mColour : QColor(Qt::white);
}

// Both driver objects go in the body, while this class's members still exist. The PAFL object is
// released under the same lock that Init holds to create it.
cGraphicEQFreqResponseGraph::~cGraphicEQFreqResponseGraph()
{
    DestroyDriver();
    cSyscallPollLocker lock;
    mPAFLObject.reset();
}

// Works once: an existing driver makes a second call trace an error and leave, which also keeps
// the signals from being connected twice.
void cGraphicEQFreqResponseGraph::Init(const QString &name)
{
    if (GetDriver() != nullptr)
    {
        ERR_TRACE("%s is set up already", qPrintable(name));
        return;
    }
    for (QRect &rect : mRTARects)
        rect = QRect();
    Resize();
    // Connected before the driver is created, so a request raised from then on finds its slot. The
    // default connection type queues an emission from another thread, so the tables change on the
    // widget's own thread.
    connect(this, &cGraphicEQFreqResponseGraph::RequestBiQuadCalculation, this,
            &cGraphicEQFreqResponseGraph::CalculateBiQuad);
    connect(this, &cGraphicEQFreqResponseGraph::RequestGraphRedraw, this,
            &cGraphicEQFreqResponseGraph::SetGraphIsDirty);
    const QByteArray base = name.toUtf8();
    CreateDriver(QString::asprintf(GraphicEQWidgetProtocol::RESPONSE_GRAPH_NAME, base.constData()).toUtf8().constData(),
                 UBYTE(NUMBER_OF_BANDS));
    {
        // Held while the PAFL object is made and linked, and released before the signal
        // connections that follow.
        cSyscallPollLocker lock;
        const QByteArray pafl = QString::asprintf(GraphicEQWidgetProtocol::RESPONSE_PAFL_NUMBER_NAME, base.constData())
                                    .toUtf8();
        mPAFLObject = std::make_unique<cSwitchWidgetDriver>(ApplyPrefix(GetTouchScreenType(), pafl.constData()).mName,
                                                            nullptr, nullptr);
        const std::string banks = cSurfaceDiscovery::NamePrefix() + BankSwitcherProtocol::OBJECT_NAME;
        RequestOptionalParameterLink(banks, BankSwitcherProtocol::PARAM_PAFL_NUMBER,
                                     mPAFLObject->GetAudioObject()->GetName(), cSwitchObject::M_SWITCH_VALUE, 1, true);
    }
    // Queued, so the slot runs from the widget's event loop even when the press is reported on
    // another thread.
    connect(mPAFLObject.get(), &cSwitchWidgetDriver::Pressed, this, &cGraphicEQFreqResponseGraph::SurfacePAFLChanged,
            Qt::QueuedConnection);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    mRTAManager = holder != nullptr ? holder->GetUIRTAControlManager() : nullptr;
    // Without a manager the response curves still work; UpdateRTAPixmap tests the pointer and
    // draws from the data it already has.
    if (mRTAManager == nullptr)
    {
        TRACE("not wired: the graphic EQ response graph's RTA control manager");
        return;
    }
    connect(mRTAManager, &cUIRTAControlManager::RTAMeterDataUpdated, this,
            &cGraphicEQFreqResponseGraph::RTAMeterDataUpdated);
    connect(mRTAManager, &cUIRTAControlManager::ShowMaxRTAOnPeakLedUpdated, this,
            &cGraphicEQFreqResponseGraph::SurfacePeakBandChanged);
    connect(mRTAManager, &cUIRTAControlManager::RTAFollowEnableUpdated, this,
            &cGraphicEQFreqResponseGraph::RTAFollowEnableUpdated);
    // The signals only tell of later updates, so the present settings are read once here.
    mShowPeakBand = mRTAManager->GetShowMaxRTAOnPeakLed();
    for (UBYTE rta = 0; rta < sRTACombinedMeterData::NUMBER_OF_RTAS; ++rta)
        mFollow[rta] = mRTAManager->GetRTAFollowEnable(rta);
}

void cGraphicEQFreqResponseGraph::SetName(const char *name)
{
    cSquishableWidget::setObjectName(QString::fromUtf8(name));
}

// Affects only the colour of the summed curve. The tables are kept, so the response stays visible
// while bypassed.
void cGraphicEQFreqResponseGraph::SetBypassed(bool bypassed)
{
    mBypassed = bypassed;
    emit RequestGraphRedraw();
}

void cGraphicEQFreqResponseGraph::SetGraphData(int band, SLONG b0, SLONG b1, SLONG b2, SLONG a1, SLONG a2)
{
    using GraphicEQFreqResponseGraphDetail::FIXED_POINT_ONE;
    // Dividing by 2^28 turns the fixed-point values into plain factors: 268435456 becomes 1.0 and
    // 134217728 becomes 0.5. The values travel in the signal itself, so the caller touches no
    // table.
    emit RequestBiQuadCalculation(band, b0 / FIXED_POINT_ONE, b1 / FIXED_POINT_ONE, b2 / FIXED_POINT_ONE,
                                  a1 / FIXED_POINT_ONE, a2 / FIXED_POINT_ONE);
}

void cGraphicEQFreqResponseGraph::RequestInvalidateGraph()
{
    emit RequestGraphRedraw();
}

void cGraphicEQFreqResponseGraph::SetFillSeparateCurves(bool FillCurves)
{
    mFillSeparateCurves = FillCurves;
    emit RequestGraphRedraw();
}

// The RTA layer alone depends on the channel. Which RTA to show is worked out when that layer is
// next rebuilt, not here.
void cGraphicEQFreqResponseGraph::ChangeChannel(sChannelStripKey key)
{
    mChannel = key;
    mRTADirty = true;
    cDrawingUtility::Update(this);
}

void cGraphicEQFreqResponseGraph::SurfacePAFLChanged(UBYTE SurfacePAFL)
{
    mSurfacePAFL = SurfacePAFL;
    mRTADirty = true;
    cDrawingUtility::Update(this);
}

void cGraphicEQFreqResponseGraph::SurfacePeakBandChanged(bool ShowPeakBand)
{
    mShowPeakBand = ShowPeakBand;
    mRTADirty = true;
    cDrawingUtility::Update(this);
}

void cGraphicEQFreqResponseGraph::RTAMeterDataUpdated()
{
    mRTADirty = true;
    cDrawingUtility::Update(this);
}

void cGraphicEQFreqResponseGraph::RTAFollowEnableUpdated(UBYTE RTANumber, bool FollowEnable)
{
    // A number out of range must not index mFollow; it is dropped, though the bars are still
    // redrawn.
    if (RTANumber < sRTACombinedMeterData::NUMBER_OF_RTAS)
        mFollow[RTANumber] = FollowEnable;
    mRTADirty = true;
    cDrawingUtility::Update(this);
}

// Each column's frequency depends on both limits, so the tables are laid out anew and the band
// curves go back to 0 dB. While the minimum is not above zero and below the maximum, the tables
// stay empty and no curve is drawn.
void cGraphicEQFreqResponseGraph::SetGraphMinFreq(float frequency)
{
    mMinFreq = frequency;
    Resize();
    cDrawingUtility::Update(this);
}

void cGraphicEQFreqResponseGraph::SetGraphMaxFreq(float frequency)
{
    mMaxFreq = frequency;
    Resize();
    cDrawingUtility::Update(this);
}

// Ends both routes to a new curve: the redraw signal, and CalculateBiQuad once a band's tables are
// up to date.
void cGraphicEQFreqResponseGraph::SetGraphIsDirty()
{
    mGraphDirty = true;
    cDrawingUtility::Update(this);
}

void cGraphicEQFreqResponseGraph::UpdateScale()
{
    mScaleDirty = true;
    cDrawingUtility::Update(this);
}

// Rows count downwards: GRAPH_MAX_GAIN gives 0.5 and GRAPH_MIN_GAIN gives mHeight + 0.5. Nothing
// is clamped, so a sum beyond the limits lands outside the plot and is cut off when drawn.
double cGraphicEQFreqResponseGraph::GetGraphPosFromGain(double dB) const
{
    return mHeight / GraphicEQFreqResponseGraphDetail::GAIN_SPAN * (GRAPH_MAX_GAIN - dB) + 0.5;
}

float cGraphicEQFreqResponseGraph::RowOf(double dB) const
{
    return float(GetGraphPosFromGain(dB));
}

// Linear in the FreqToUWORD value: mMinFreq gives 0 and mMaxFreq gives mWidth. The span is held to
// at least 1, so equal limits cannot divide by zero.
double cGraphicEQFreqResponseGraph::GetGraphPosFromFreq(float frequency) const
{
    const double low = FreqToUWORD(mMinFreq);
    const double span = std::max(1.0, double(FreqToUWORD(mMaxFreq)) - low);
    return mWidth * (FreqToUWORD(frequency) - low) / span;
}

QString cGraphicEQFreqResponseGraph::GetChannelText(const sChannelStripKey &key)
{
    // Keys count from zero and the screen from one, so input key 0 reads "Input 1".
    const int number = int(key.mChannelStripNumber) + 1;
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL: return QStringLiteral("Input %1").arg(number);
    case MONO_GROUP_CHANNEL: return QStringLiteral("Mono Group %1").arg(number);
    case STEREO_GROUP_CHANNEL: return QStringLiteral("Stereo Group %1").arg(number);
    case MONO_AUX_CHANNEL: return QStringLiteral("Mono Aux %1").arg(number);
    case STEREO_AUX_CHANNEL: return QStringLiteral("Stereo Aux %1").arg(number);
    case MAIN_CHANNEL: return QStringLiteral("Main %1").arg(number);
    case MONO_MATRIX_CHANNEL: return QStringLiteral("Mono Matrix %1").arg(number);
    case STEREO_MATRIX_CHANNEL: return QStringLiteral("Stereo Matrix %1").arg(number);
    case FX_RETURN_CHANNEL: return QStringLiteral("FX Return %1").arg(number);
    case STEREO_PAFL_CHANNEL: return QStringLiteral("PAFL %1").arg(number);
    // The empty text makes UpdateRTAPixmap write "No Source".
    default: return QString();
    }
}

// ------------------------------------------------------------ tables

void cGraphicEQFreqResponseGraph::Resize()
{
    using namespace GraphicEQFreqResponseGraphDetail;
    mWidth = width();
    mHeight = height();
    mZ.clear();
    mSumDB.clear();
    mSumRows.clear();
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        mBandDB[band].clear();
        mBandRows[band].clear();
    }
    // The column frequencies divide by W - 1.
    if (mWidth >= 2 && mMinFreq > 0.0f && mMaxFreq > mMinFreq)
    {
        const float zero = RowOf(0.0);
        for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        {
            // Bands and sum start together at 0 dB. CalculateBiQuad changes the sum by
            // differences, so it has to equal the total of the bands from the outset.
            mBandDB[band].fill(0.0, mWidth);
            mBandRows[band].fill(zero, mWidth);
        }
        mSumDB.fill(0.0, mWidth);
        mSumRows.fill(zero, mWidth);
        mZ.resize(mWidth);
        const double decades = std::log10(double(mMaxFreq) / mMinFreq);
        for (int x = 0; x < mWidth; ++x)
        {
            // Equal steps in x are equal ratios in frequency. From 20 to 20000 Hz over 301
            // columns, decades is 3, so column 0 is 20 Hz, column 100 is 200 Hz and column 300 is
            // 20000 Hz.
            const double f = mMinFreq * std::pow(10.0, decades * x / (mWidth - 1));
            // The unit delay z^-1 at this frequency, a point on the unit circle; 24000 Hz at this
            // sample rate gives an angle of minus a quarter turn. Storing it spares the sine and
            // cosine on each coefficient change.
            mZ[x] = std::polar(1.0, -TWO_PI * f / SAMPLE_RATE);
        }
    }
    mScaleDirty = true;
    RefreshRTAData();
    mGraphDirty = true;
}

// Evaluates one band's filter at each column and replaces that band's share of the sum, without
// going through the other 27.
void cGraphicEQFreqResponseGraph::CalculateBiQuad(int Band, double B0, double B1, double B2, double A1, double A2)
{
    using GraphicEQFreqResponseGraphDetail::LimitedDB;
    if (Band < 0 || Band >= NUMBER_OF_BANDS)
    {
        ERR_TRACE("Band %d of the graphic EQ response is ignored", Band);
        return;
    }
    QVector<double> &bandDB = mBandDB[Band];
    QVector<float> &bandRows = mBandRows[Band];
    for (int x = 0; x < mZ.size(); ++x)
    {
        const std::complex<double> z = mZ[x];
        const std::complex<double> z2 = z * z;
        // The feedback terms are subtracted, so A1 and A2 are expected with the opposite sign to
        // the form 1 + a1 z^-1 + a2 z^-2. B0 = 1 with the rest 0 gives a magnitude of 1, or 0 dB.
        const std::complex<double> response = (B0 + B1 * z + B2 * z2) / (1.0 - A1 * z - A2 * z2);
        const double magnitude = std::abs(response);
        const double dB = LimitedDB(magnitude == 0.0 ? -BAND_DB_LIMIT : 20.0 * std::log10(magnitude));
        // Takes the band's old value out as the new one goes in, so it must come before bandDB is
        // overwritten. A band going from 3 to 5 dB raises the sum by 2.
        mSumDB[x] += dB - bandDB[x];
        bandDB[x] = dB;
        bandRows[x] = RowOf(dB);
        mSumRows[x] = RowOf(mSumDB[x]);
    }
    SetGraphIsDirty();
}

void cGraphicEQFreqResponseGraph::RefreshRTAData()
{
    const int barHeight = std::max(0, mHeight - RTA_METER_BOTTOM_PADDING);
    // The centre is rounded as in UpdateScalePixmap, so bar and grid line stay aligned: a position
    // of 99.6 gives column 100 and a bar starting at 99.
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        mRTARects[band] = QRect(int(std::floor(GetGraphPosFromFreq(float(BAND_CENTRES[band])) + 0.5)) - 1, 0,
                                RTA_METER_WIDTH, barHeight);
    mRTADirty = true;
}

// ------------------------------------------------------------ drawing

void cGraphicEQFreqResponseGraph::UpdateScalePixmap()
{
    using namespace GraphicEQFreqResponseGraphDetail;
    mScaleDirty = false;
    // At least one pixel each way, because a painter cannot open on a null pixmap.
    mScale = QPixmap(size().expandedTo(QSize(1, 1)));
    mScale.fill(BACKGROUND);
    QPainter painter(&mScale);
    if (mFontStyle.mFont != nullptr)
        painter.setFont(mFontStyle.mFont->mFont);
    else
    {
        QFont font = painter.font();
        font.setPixelSize(FALLBACK_FONT_PIXELS);
        painter.setFont(font);
    }
    const auto pen = [](const QColor &colour) { return QPen(colour, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin); };
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        const int x = int(std::floor(GetGraphPosFromFreq(float(BAND_CENTRES[band])) + 0.5));
        painter.setPen(pen(MINOR_GRID));
        // The half pixel centres the one-pixel pen on the column, so the line does not straddle
        // two.
        painter.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, mHeight - RTA_METER_BOTTOM_PADDING));
        painter.setPen(TextColour());
        // Both corners belong to the rectangle, so each label has a box 25 wide and 10 high,
        // centred on its band's line.
        painter.drawText(QRect(QPoint(x - 12, mHeight - 13), QPoint(x + 12, mHeight - 4)), Qt::AlignCenter,
                         QString::fromLatin1(TWENTY_EIGHT_FREQ_LABELS_NO_DECIMAL[band]));
    }
    for (int gain : {18, 12, 6, 0, -6, -12, -18})
    {
        const int y = int(GetGraphPosFromGain(gain));
        painter.setPen(pen(gain == 0 ? ZERO_LINE : std::abs(gain) == 12 ? TWELVE_LINE : MINOR_GRID));
        painter.drawLine(QPointF(SCALE_Y_LINE_START, y + 0.5), QPointF(mWidth, y + 0.5));
        // Only 0 and the two 12 dB lines are labelled, and without a sign, so -12 also reads 12.
        if (gain == 0 || std::abs(gain) == 12)
        {
            painter.setPen(TextColour());
            painter.drawText(QRect(QPoint(3, y - 5), QPoint(14, y + 4)), Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(std::abs(gain)));
        }
    }
}

// The image manager has to exist by the first paint, as its pointer is used directly.
QImage cGraphicEQFreqResponseGraph::GetRTALEDImage(bool lit) const
{
    const cImageManager *images = cImageManager::Instance();
    return lit ? images->mRTALEDOn : images->mRTALEDOff;
}

// Takes the newest meter data, picks the RTA that suits the channel, follow flags and PAFL bus,
// then draws a level bar, a peak row and an LED for each band. It also sets mSourceText, which
// paintEvent draws afterwards.
void cGraphicEQFreqResponseGraph::UpdateRTAPixmap()
{
    using namespace GraphicEQFreqResponseGraphDetail;
    if (mRTAManager != nullptr)
        mRTAManager->SetUIMeterDataToLatest(mRTAData);
    mRTADirty = false;
    mRTA = QPixmap(size().expandedTo(QSize(1, 1)));
    mRTA.fill(Qt::transparent);
    const UBYTE rta = mRTAData.GetRTADataToUse(mFollow, mChannel, mSurfacePAFL);
    const sRTAProcessedMeterData *record = nullptr;
    // No band has the number -1, so without a record no bar turns red.
    mPeakBand = -1;
    if (rta == sRTACombinedMeterData::NO_RTA)
        mSourceText.clear();
    else
    {
        record = &mRTAData.mRTAData[rta];
        mPeakBand = record->mDominantGEQBand;
        const QString source = GetChannelText(mRTAData.mChannelStripKey[rta]);
        mSourceText = QStringLiteral("RTA %1 Source: %2")
                          .arg(int(rta) + 1)
                          .arg(source.isEmpty() ? QStringLiteral("No Source") : source);
    }
    QPainter painter(&mRTA);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const double perUnit = mHeight / METER_SPAN;
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        const QRect &rect = mRTARects[band];
        const int h = rect.height();
        GAIN level = METER_MIN_GAIN;
        GAIN peak = METER_MIN_GAIN;
        if (record != nullptr)
        {
            level = std::clamp(record->GetRTADataForGEQBand(UBYTE(band)), METER_MIN_GAIN, METER_MAX_GAIN);
            peak = std::clamp(record->GetRTAMaxDataForGEQBand(UBYTE(band)), METER_MIN_GAIN, METER_MAX_GAIN);
        }
        // Turns a level into rows down from the bar's top. With h at 180 and 2 pixels per unit, a
        // level 30 above the floor gives 120, a bar 60 rows high. The floor gives h, hence no bar,
        // and the clamp holds results above the top at 0.
        const auto offset = [&](GAIN v) { return std::clamp(int(h - perUnit * (v - METER_MIN_GAIN)), 0, h); };
        const bool peakBand = mShowPeakBand && band == mPeakBand;
        const QColor colour = peakBand ? PEAK_BAR : BAR;
        const int top = offset(level);
        if (top < h)
            painter.fillRect(QRect(rect.left(), rect.top() + top, rect.width(), h - top), colour);
        // Without a record the peak lies at the floor, the row under the bar.
        painter.fillRect(QRect(rect.left(), rect.top() + offset(peak), rect.width(), 1), colour);
        const QRect led(rect.left() - 1, rect.top() + 2, 5, 5);
        painter.fillRect(led, Qt::white);
        // The LED's round artwork lies over the white square.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(led, GetRTALEDImage(peakBand));
        // Put back for the next band. Source mode copies transparency too, so under it the
        // artwork's clear corners would erase the white square.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    }
}

void cGraphicEQFreqResponseGraph::UpdateGraphPixmap()
{
    using namespace GraphicEQFreqResponseGraphDetail;
    mGraphDirty = false;
    mGraph = QPixmap(size().expandedTo(QSize(1, 1)));
    mGraph.fill(Qt::transparent);
    // The curves start at column SCALE_Y_LINE_START, which must exist before a path reads it.
    // Empty tables also end here, leaving a clear pixmap.
    if (mSumRows.size() <= SCALE_Y_LINE_START)
        return;
    QPainter painter(&mGraph);
    cDrawingUtility::SetHighQuality(painter);
    const auto path = [&](const QVector<float> &rows) {
        QPainterPath result;
        result.moveTo(SCALE_Y_LINE_START, rows[SCALE_Y_LINE_START]);
        for (int x = SCALE_Y_LINE_START + 1; x < rows.size(); ++x)
            result.lineTo(x, rows[x]);
        return result;
    };
    if (mFillSeparateCurves)
        for (const QVector<float> &rows : mBandRows)
        {
            const QPainterPath curve = path(rows);
            // Filling closes the open curve with a straight line from its last point to its first,
            // so the shading lies between the curve and that line. Overlapping bands add up to a
            // brighter area.
            painter.fillPath(curve, QColor(255, 255, 255, 80));
            painter.strokePath(curve, QPen(QColor(255, 255, 255, 150), 1));
        }
    // Drawn last, so the sum lies over the separate curves.
    painter.strokePath(path(mSumRows),
                       QPen(mBypassed ? BYPASSED_SUM : SUM, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}

void cGraphicEQFreqResponseGraph::paintEvent(QPaintEvent *)
{
    using namespace GraphicEQFreqResponseGraphDetail;
    const double s = cScreenScaling::GetScalingFactor();
    QPainter painter(this);
    painter.setPen(QPen(BORDER, s));
    // The pen is centred on its path, so moving in by half its width keeps the whole border inside
    // the widget.
    painter.drawRect(QRectF(rect()).adjusted(s / 2, s / 2, -s / 2, -s / 2));
    // The pixmaps are as large as the widget; the clip keeps them from painting over the border.
    painter.setClipRect(QRectF(rect()).adjusted(s, s, -s, -s));
    if (mScaleDirty)
        UpdateScalePixmap();
    if (mRTADirty)
        UpdateRTAPixmap();
    if (mGraphDirty)
        UpdateGraphPixmap();
    // The scale is opaque and has to go first; the bars and curves are transparent elsewhere and
    // let it show. A meter update thus costs one rebuilt layer, with the other two reused.
    painter.drawPixmap(0, 0, mScale);
    painter.drawPixmap(0, 0, mRTA);
    painter.drawPixmap(0, 0, mGraph);
    if (mFontStyle.mFont != nullptr)
        painter.setFont(mFontStyle.mFont->mFont);
    painter.setPen(TextColour());
    // Drawn after the RTA layer's rebuild, so the text matches the bars in the same paint. It is
    // empty when no RTA applies.
    painter.drawText(QRectF(mWidth - (PAFL_LABEL_WIDTH + PAFL_LABEL_MARGIN) * s, PAFL_LABEL_MARGIN * s,
                            PAFL_LABEL_WIDTH * s, PAFL_LABEL_HEIGHT * s),
                     Qt::AlignRight | Qt::AlignVCenter, mSourceText);
}

void cGraphicEQFreqResponseGraph::resizeEvent(QResizeEvent *)
{
    Resize();
    cDrawingUtility::Update(this);
}
