// The numbered scale beside a gate panel's gain-reduction meter: black
// discs at 3, 10, 20 and 40 dB of gain reduction, each with its number;
// 0 dB at the top, 60 dB at the bottom. GUI thread.
#pragma once

#include <QPixmap>
#include <QWidget>

class cGRMeterScaleWidget : public QWidget
{
public:
    static constexpr int MARKS = 4;
    static const int MARK_DB[MARKS];

    cGRMeterScaleWidget(float margin, QWidget *parent);

    // The disc's diameter, and the box of the disc of mark i.
    double DiscDiameter() const;
    QRectF DiscBox(int mark) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreatePixmap();

    float mMargin;
    QPixmap mPixmap;
};
