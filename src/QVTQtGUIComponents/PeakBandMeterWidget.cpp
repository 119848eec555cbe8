/*
 * Builds the images for both looks of the meter in one pass and hands the bar the pair that
 * matches the current flag. A change of look swaps pairs without building anything, while
 * UpdatePixmaps renews all four bar images and the background.
 */
#include "QVTQtGUIComponents/PeakBandMeterWidget.h"

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"

cPeakBandMeterWidget::cPeakBandMeterWidget(QWidget *parent) : cMeterWidget(parent)
{
    resize(11, 80);
}

cPeakBandMeterWidget::~cPeakBandMeterWidget()
{
    SignalDeletion();
}

void cPeakBandMeterWidget::SetIsPeakBand(bool peakBand)
{
    if (peakBand == mPeakBand)
        return;
    mPeakBand = peakBand;
    HandCurrentPair();
    cDrawingUtility::Update(mBasicMeter);
}

// Before the first UpdatePixmaps the pairs are still null pixmaps; that method calls here again
// once they are built.
void cPeakBandMeterWidget::HandCurrentPair()
{
    if (mPeakBand)
        mBasicMeter->SetPixmaps(mBandInactive, mBandActive);
    else
        mBasicMeter->SetPixmaps(mNormalInactive, mNormalActive);
}

void cPeakBandMeterWidget::UpdatePixmaps()
{
    using tFactory = cGraphicsFactoryInterface<cProjectGraphicsFactory>;
    tFactory *factory = tFactory::Instance();
    const QString hold = QStringLiteral("PEAK_HOLD_METER");
    mBackgroundPixmap = factory->GetSharedPixmap<cProjectGraphicsFactory::MeterBorderedBackground>(size(), hold);
    // The gain range is part of the key, so another range asks for other images: -60 and 0 give "
    // Min:**-60** Max:**0** ".
    const QString range = QStringLiteral(" Min:**%1** Max:**%2** ").arg(GetMinGain()).arg(GetMaxGain());
    const QSize barSize = mBasicMeter->size();
    const auto gradient = [&](const QString &key) {
        return factory->GetSharedPixmap<cProjectGraphicsFactory::MeterGradient>(barSize, key);
    };
    const QString normal = hold + range;
    mNormalActiveKey = normal + QStringLiteral("ACTIVE");
    mNormalActive = gradient(mNormalActiveKey);
    mNormalInactive = gradient(normal + QStringLiteral("INACTIVE"));
    const QString band = QStringLiteral("PEAK_HOLD_PEAK_BAND_METER") + range;
    mBandActiveKey = band + QStringLiteral("ACTIVE");
    mBandActive = gradient(mBandActiveKey);
    mBandInactive = gradient(band + QStringLiteral("INACTIVE"));
    ++mBuilds;
    // The bar was last given the earlier pixmaps, so the renewed pair has to be handed over even
    // when the look is unchanged.
    HandCurrentPair();
    cDrawingUtility::Update(mBasicMeter);
    cDrawingUtility::Update(this);
}
