// A bar meter that switches at any moment between a peak-hold look and a
// peak-band look. Both pairs of images are kept ready, so a switch only
// hands the other pair to the bar and repaints. GUI thread, apart from the
// driver interface of cMeterWidget.
#pragma once

#include "QVTQtGUIComponents/MeterWidget.h"

class cPeakBandMeterWidget : public cMeterWidget
{
    Q_OBJECT
public:
    explicit cPeakBandMeterWidget(QWidget *parent = nullptr);
    ~cPeakBandMeterWidget() override;

    void SetIsPeakBand(bool peakBand);
    bool IsPeakBand() const { return mPeakBand; }
    const QString &GetBandActiveKey() const { return mBandActiveKey; }
    const QString &GetNormalActiveKey() const { return mNormalActiveKey; }
    int GetBuildCount() const { return mBuilds; }

public slots:
    void UpdatePixmaps() override;

private:
    void HandCurrentPair();

    bool mPeakBand = false;
    QPixmap mNormalInactive;
    QPixmap mNormalActive;
    QPixmap mBandInactive;
    QPixmap mBandActive;
    QString mNormalActiveKey;
    QString mBandActiveKey;
    int mBuilds = 0;
};
