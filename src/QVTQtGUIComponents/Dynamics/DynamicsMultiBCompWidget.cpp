#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompWidget.h"

#include "QVTCommon/TouchScreen/Dynamics/DynamicsMultiBCompMeterNetObject.h"

#include <QPainter>

#include <cmath>

cDynamicsMultiBCompWidget::cDynamicsMultiBCompWidget(QWidget *parent, const char *meterObjectName,
                                                     iDynamicsMultiBCompGainDriver *gainDriver,
                                                     iDynamicsMultiBCompFreqDriver *freqDriver)
    : cPravelGraphBase(parent, MakeNetObject<cDynamicsMultiBCompMeterNetObject>(meterObjectName)),
      mGainDriver(gainDriver), mFreqDriver(freqDriver)
{
    setObjectName(QStringLiteral("MBC Graph"));
}

void cDynamicsMultiBCompWidget::SetFreqsTFTActive(bool first, bool second, bool third)
{
    mTFTFreqs = {first, second, third};
    update();
}

void cDynamicsMultiBCompWidget::SetNumberOfActiveBands(bool threeBands, UWORD first, UWORD second, UWORD third)
{
    mThreeBands = threeBands;
    mCrossovers = {first, second, third};
    update();
}

double cDynamicsMultiBCompWidget::CrossoverFraction(int crossover) const
{
    const UWORD word = mCrossovers[size_t(crossover)];
    if (word == 0)
        return double(crossover + 1) / BANDS;
    return std::min(1.0, std::max(0.0, FrequencyFraction(4.0 * std::pow(2.0, word / 4608.0))));
}

std::pair<double, double> cDynamicsMultiBCompWidget::BandSpan(int band) const
{
    const double left = band == 0 ? 0.0 : CrossoverFraction(band - 1);
    const double right = band == BANDS - 1 ? 1.0 : CrossoverFraction(band);
    return {left, right};
}

void cDynamicsMultiBCompWidget::PaintCurves(QPainter &painter)
{
    for (int crossover = 0; crossover < CROSSOVERS; ++crossover)
    {
        if (mThreeBands && crossover == 1)
            continue;
        const int x = int(CrossoverFraction(crossover) * width());
        painter.setPen(QPen(mTFTFreqs[size_t(crossover)] ? QColor(230, 160, 0) : QColor(0, 145, 160), 2));
        painter.drawLine(x, 0, x, height());
    }
}
