#include "QVTQtGUIComponents/FXUnits/DynEQWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsDynEQMeterNetObject.h"
#include "QVTQtGUIComponents/FXUnits/DynEQFreqDriver.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <complex>

namespace DynEQWidgetDetail
{
constexpr double TWO_PI = 2.0 * 3.141592654;
const QColor OUT_COLOUR(80, 80, 80);
const QColor OUT_COLOUR_ALPHA(140, 140, 140, 120);
const QColor LINE_COLOURS[cDynEQWidget::NUMBER_OF_BANDS] = {
    QColor(130, 0, 130), QColor(13, 100, 100), QColor(0, 0, 130), QColor(130, 0, 0)};
const QColor FILL_COLOURS[cDynEQWidget::NUMBER_OF_BANDS] = {
    QColor(255, 0, 255, 150), QColor(16, 176, 177, 150), QColor(0, 0, 255, 150), QColor(255, 0, 0, 150)};

double Limited(double dB)
{
    return std::max(cDynEQWidget::LOWER_GAIN_LIMIT, std::min(cDynEQWidget::UPPER_GAIN_LIMIT, dB));
}
} // namespace DynEQWidgetDetail

double cDynEQBand::StaticGain() const
{
    // Above: the distance from 0 dBFS down to the threshold; below: from the
    // threshold down to the floor.
    const double span = mAbove ? mThreshold : FLOOR_DB - mThreshold;
    return DynEQWidgetDetail::Limited(-span * mRatio);
}

double cDynEQBand::ResponseDB(double hz, double gainDB) const
{
    using namespace DynEQWidgetDetail;
    // The band as an all-pass A mixed with its gain K:
    // H = (1 + A) / 2 + K (1 - A) / 2, K at the centre or on the shelf.
    const double w = TWO_PI * hz;
    const double w0 = TWO_PI * UWORDToFreq(mFrequency);
    std::complex<double> a;
    switch (mType)
    {
    case DYN_EQ_LOW_SHELF:
        a = std::complex<double>(-w0, w) / std::complex<double>(w0, w);
        break;
    case DYN_EQ_HIGH_SHELF:
        a = std::complex<double>(w0, -w) / std::complex<double>(w0, w);
        break;
    case DYN_EQ_BELL:
    default:
    {
        const double q = std::max(1, mQ) / 256.0;
        const double real = w0 * w0 - w * w;
        const double imaginary = w * w0 / q;
        a = std::complex<double>(real, -imaginary) / std::complex<double>(real, imaginary);
        break;
    }
    }
    const double k = std::pow(10.0, gainDB / 20.0);
    const double magnitude = std::abs((1.0 + a) * 0.5 + k * (1.0 - a) * 0.5);
    return magnitude > 0.0 && std::isfinite(magnitude) ? 20.0 * std::log10(magnitude) : FLOOR_DB;
}

cDynEQWidget::cDynEQWidget(iDynEQFreqDriver *driver, const char *meterName, eDynEQModes mode,
                           const sGraphStyleData *style, const sGainFreqGraphLineDataWithLegend *lines,
                           QWidget *parent)
    : QWidget(parent), mDriver(driver), mMode(mode),
      mStyle(style != nullptr ? *style
                              : sGraphStyleData(sFont(), 0, 0, 0, 0, QColor(0, 112, 0), QColor(0, 160, 80),
                                                QColor(0, 0, 0), QColor(230, 230, 230))),
      mLines(lines != nullptr ? *lines : sGainFreqGraphLineDataWithLegend(nullptr, nullptr, nullptr, 0, 0))
{
    setObjectName(QStringLiteral("FX DynEQ Graph"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    {
        cSyscallPollLocker lock;
        mMeterObject = MakeNetObject<cDynamicsDynEQMeterNetObject>(meterName != nullptr ? meterName : "");
    }
    // The request comes on the dispatch thread; Update queues it here.
    connect(mMeterObject.get(), &cDynamicsBandMeterNetObject::RepaintWanted, this,
            [this] { cDrawingUtility::Update(this); }, Qt::DirectConnection);
}

cDynEQWidget::~cDynEQWidget()
{
    // The meter object goes first (its deleter takes the dispatch lock), so
    // that no message reaches a half-gone graph.
    mMeterObject.reset();
}

bool cDynEQWidget::BandValid(int band, const char *what) const
{
    if (band >= 0 && band < NUMBER_OF_BANDS)
        return true;
    ERR_TRACE("Band out of range! %sBand: %d", what, band);
    return false;
}

void cDynEQWidget::SetFreq(int band, UWORD frequency)
{
    if (!BandValid(band, ""))
        return;
    mBands[size_t(band)].mFrequency = frequency;
    update();
}

void cDynEQWidget::SetAboveBelow(int band, bool above)
{
    if (!BandValid(band, "AboveBelow ") || mBands[size_t(band)].mAbove == above)
        return;
    mBands[size_t(band)].mAbove = above;
    update();
}

void cDynEQWidget::SetRatioG(int band, double ratio)
{
    if (!BandValid(band, "RatioG ") || mBands[size_t(band)].mRatio == ratio)
        return;
    mBands[size_t(band)].mRatio = ratio;
    update();
}

void cDynEQWidget::SetThreshdBFS(int band, double threshold)
{
    if (!BandValid(band, "ThreshdBFS ") || mBands[size_t(band)].mThreshold == threshold)
        return;
    mBands[size_t(band)].mThreshold = threshold;
    update();
}

void cDynEQWidget::SetEQTypeAndQ(int band, cDynEQBand::eDynEQBandType type, int q)
{
    if (!BandValid(band, ""))
        return;
    mBands[size_t(band)].mType = type;
    mBands[size_t(band)].mQ = q;
    update();
}

void cDynEQWidget::SetEQBandIn(int band, bool in)
{
    if (!BandValid(band, "BandIn ") || mBands[size_t(band)].mIn == in)
        return;
    mBands[size_t(band)].mIn = in;
    update();
}

void cDynEQWidget::SetBypass(bool bypass)
{
    mBypass = bypass;
    update();
}

cDynEQBand cDynEQWidget::GetBand(int band) const
{
    return band >= 0 && band < NUMBER_OF_BANDS ? mBands[size_t(band)] : cDynEQBand();
}

double cDynEQWidget::GetDynamicGain(int band) const
{
    if (band < 0 || band >= NUMBER_OF_BANDS || mMeterObject == nullptr)
        return 0.0;
    return DynEQWidgetDetail::Limited(mMeterObject->GetMeterValue(UBYTE(band)) / 256.0);
}

double cDynEQWidget::XOfFrequency(double hz) const
{
    const double span = std::log(MAX_FREQUENCY_HZ / MIN_FREQUENCY_HZ);
    return std::log(std::max(hz, 1.0) / MIN_FREQUENCY_HZ) / span * width();
}

double cDynEQWidget::YOfGain(double dB) const
{
    return (MAX_GAIN_DB - dB) * height() / (MAX_GAIN_DB - MIN_GAIN_DB);
}

void cDynEQWidget::PaintGrid(QPainter &painter) const
{
    const sGainFreqGraphLineData *data = mLines.mLineData;
    if (data != nullptr)
    {
        const auto lines = [&](const unsigned short *frequencies, int frequencyCount, const int *gains,
                               int gainCount, const QColor &colour) {
            painter.setPen(QPen(colour, 1));
            for (int i = 0; frequencies != nullptr && i < frequencyCount; ++i)
            {
                const double x = XOfFrequency(UWORDToFreq(frequencies[i]));
                painter.drawLine(QPointF(x, 0), QPointF(x, height()));
            }
            for (int i = 0; gains != nullptr && i < gainCount; ++i)
            {
                const double y = YOfGain(gains[i]);
                painter.drawLine(QPointF(0, y), QPointF(width(), y));
            }
        };
        lines(data->mFreqLinesDark, data->mNumFreqLinesDark, data->mGainLinesDark, data->mNumGainLinesDark,
              mStyle.mDarkLineColour);
        lines(data->mFreqLinesLight, data->mNumFreqLinesLight, data->mGainLinesLight, data->mNumGainLinesLight,
              mStyle.mLightLineColour);
    }
    painter.setPen(mStyle.mTextColour);
    painter.setFont(mStyle.mFont.mFont);
    const int descent = painter.fontMetrics().descent();
    for (int i = 0; mLines.mFreqLegends != nullptr && i < mLines.mNumFreqLegends; ++i)
    {
        const sGraphLegend &legend = mLines.mFreqLegends[i];
        const double x = XOfFrequency(UWORDToFreq(UWORD(legend.mPosition)));
        painter.drawText(QPointF(x + 2, height() - descent - 1), legend.mText);
    }
    for (int i = 0; mLines.mGainLegends != nullptr && i < mLines.mNumGainLegends; ++i)
    {
        const sGraphLegend &legend = mLines.mGainLegends[i];
        painter.drawText(QPointF(2, YOfGain(legend.mPosition) - 1), legend.mText);
    }
}

void cDynEQWidget::paintEvent(QPaintEvent *)
{
    using namespace DynEQWidgetDetail;
    QPainter painter(this);
    painter.fillRect(rect(), mStyle.mBackgroundColour);
    PaintGrid(painter);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int w = std::max(1, width());
    const double zero = YOfGain(0.0);
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
    {
        const cDynEQBand &band = mBands[size_t(b)];
        const bool out = mBypass || !band.mIn;
        const double staticGain = band.StaticGain();
        const double dynamicGain = GetDynamicGain(b);
        QPainterPath fill(QPointF(0, zero));
        QPainterPath line;
        for (int x = 0; x < w; ++x)
        {
            const double hz = MIN_FREQUENCY_HZ * std::pow(MAX_FREQUENCY_HZ / MIN_FREQUENCY_HZ, double(x) / w);
            fill.lineTo(x, YOfGain(band.ResponseDB(hz, dynamicGain)));
            const QPointF point(x, YOfGain(band.ResponseDB(hz, staticGain)));
            if (x == 0)
                line.moveTo(point);
            else
                line.lineTo(point);
        }
        fill.lineTo(w - 1, zero);
        fill.closeSubpath();
        painter.fillPath(fill, out ? OUT_COLOUR_ALPHA : FILL_COLOURS[b]);
        painter.strokePath(line, QPen(out ? OUT_COLOUR : LINE_COLOURS[b], 1.5));
    }
}
