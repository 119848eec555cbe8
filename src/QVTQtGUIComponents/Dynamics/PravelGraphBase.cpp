#include "QVTQtGUIComponents/Dynamics/PravelGraphBase.h"

#include "QVTCommon/TouchScreen/Dynamics/DynamicsBandMeterNetObject.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QPainter>

#include <cmath>

namespace PravelGraphBaseDetail
{
constexpr double LOWEST_HZ = 20.0;
constexpr double HIGHEST_HZ = 20000.0;
constexpr double GAIN_SPAN_DB = 15.0;
constexpr double WORDS_PER_OCTAVE = 4608.0;
constexpr double WORD_BASE_HZ = 4.0;
} // namespace PravelGraphBaseDetail

cPravelGraphBase::cPravelGraphBase(QWidget *parent, tNetObjectPtr<cDynamicsBandMeterNetObject> meters)
    : QWidget(parent), mMeters(std::move(meters))
{
    if (mMeters)
        connect(mMeters.get(), &cDynamicsBandMeterNetObject::RepaintWanted, this,
                static_cast<void (QWidget::*)()>(&QWidget::update), Qt::QueuedConnection);
}

cPravelGraphBase::~cPravelGraphBase() = default;

void cPravelGraphBase::SetGraphStyle(const sGraphStyleData &style)
{
    mStyle = std::make_unique<sGraphStyleData>(style);
    update();
}

void cPravelGraphBase::SetDrawDragPoints(bool draw)
{
    mDrawDragPoints = draw;
    update();
}

void cPravelGraphBase::SetBypass(bool bypass)
{
    mBypass = bypass;
    update();
}

void cPravelGraphBase::SelectTFTBand(int band)
{
    mTFTBands.fill(false);
    if (band >= 0 && band < BANDS)
        mTFTBands[size_t(band)] = true;
    update();
}

void cPravelGraphBase::SelectAllTFTBands()
{
    mTFTBands.fill(true);
    update();
}

void cPravelGraphBase::DeSelectTFTBand()
{
    mTFTBands.fill(false);
    update();
}

double cPravelGraphBase::FrequencyFraction(double hertz)
{
    using namespace PravelGraphBaseDetail;
    return std::log(hertz / LOWEST_HZ) / std::log(HIGHEST_HZ / LOWEST_HZ);
}

std::pair<double, double> cPravelGraphBase::BandSpan(int band) const
{
    return {double(band) / BANDS, double(band + 1) / BANDS};
}

void cPravelGraphBase::PaintGrid(QPainter &painter)
{
    using namespace PravelGraphBaseDetail;
    if (mGrid == nullptr || mGrid->mLineData == nullptr)
        return;
    const sGainFreqGraphLineData &lines = *mGrid->mLineData;
    auto xOf = [this](unsigned short word) {
        return int(width() * FrequencyFraction(WORD_BASE_HZ * std::pow(2.0, word / WORDS_PER_OCTAVE)));
    };
    auto yOf = [this](double dB) { return int(height() * (0.5 - dB / (2.0 * GAIN_SPAN_DB))); };
    const QColor dark = mStyle ? mStyle->mDarkLineColour : QColor(0, 70, 80);
    const QColor light = mStyle ? mStyle->mLightLineColour : QColor(0, 89, 99);
    painter.setPen(dark);
    for (int i = 0; i < lines.mNumFreqLinesDark; ++i)
        painter.drawLine(xOf(lines.mFreqLinesDark[i]), 0, xOf(lines.mFreqLinesDark[i]), height());
    for (int i = 0; i < lines.mNumGainLinesDark; ++i)
        painter.drawLine(0, yOf(lines.mGainLinesDark[i]), width(), yOf(lines.mGainLinesDark[i]));
    painter.setPen(light);
    for (int i = 0; i < lines.mNumFreqLinesLight; ++i)
        painter.drawLine(xOf(lines.mFreqLinesLight[i]), 0, xOf(lines.mFreqLinesLight[i]), height());
    for (int i = 0; i < lines.mNumGainLinesLight; ++i)
        painter.drawLine(0, yOf(lines.mGainLinesLight[i]), width(), yOf(lines.mGainLinesLight[i]));
    painter.setPen(mStyle ? mStyle->mTextColour : QColor(0, 145, 160));
    for (int i = 0; i < mGrid->mNumFreqLegends; ++i)
        painter.drawText(xOf(UWORD(mGrid->mFreqLegends[i].mPosition)) + 2, height() - 4, mGrid->mFreqLegends[i].mText);
    for (int i = 0; i < mGrid->mNumGainLegends; ++i)
        painter.drawText(2, yOf(mGrid->mGainLegends[i].mPosition) - 2, mGrid->mGainLegends[i].mText);
}

void cPravelGraphBase::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(8, 20, 24));
    PaintGrid(painter);
    for (int band = 0; band < BANDS; ++band)
    {
        const auto span = BandSpan(band);
        const int left = int(span.first * width());
        const int right = int(span.second * width());
        if (mTFTBands[size_t(band)])
            painter.fillRect(QRect(left, 0, right - left, height()), QColor(0, 145, 160, 70));
        if (mMeters)
        {
            // 1/256 dB below 0 as a bar from the top, at most the graph's height.
            const int level = -int(mMeters->GetLevel(band));
            const int depth = level <= 0 || level >= 32767 ? 0 : std::min(height(), level * height() / (40 * 256));
            painter.fillRect(QRect(left + (right - left) / 3, 0, (right - left) / 3, depth), QColor(230, 160, 0, 120));
        }
    }
    PaintCurves(painter);
    if (mDrawDragPoints)
    {
        const int radius = int(6 * cScreenScaling::GetScalingFactor());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(mBypass ? QColor(90, 90, 90) : QColor(0, 200, 215));
        for (int band = 0; band < BANDS; ++band)
        {
            const auto span = BandSpan(band);
            painter.drawEllipse(QPoint(int((span.first + span.second) / 2 * width()), height() / 2), radius, radius);
        }
    }
    if (mBypass)
        painter.fillRect(rect(), QColor(0, 0, 0, 90));
}
