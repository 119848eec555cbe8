// The lower quarter of the FX multiband compressor graph: over a cached
// grid, each band's filter response from 0 dB at the top to -6 dB at the
// bottom as one filled curve in the band's colours, band 0 first so that
// higher bands lie on top. A band that is switched out, and every band
// while the view is bypassed, is grey. Its x pixel is the column of the
// graph's frequency grid; it asks the graph to bring its model up to date
// before it draws. A child of the graph. GUI thread.
#pragma once

#include "QtGUIComponents/Widgets/GraphStyleData.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

class cMultiBCompBand;
class cMultiBCompWidget;
class QPainter;

class cMultiBCompCrossOverWidget : public QWidget
{
    Q_OBJECT
public:
    static const QColor OUT_COLOUR;
    static const QColor &OUT_FILL_COLOUR; // the shared crossover colour with alpha

    // Style and line data are copied; neither may be null.
    cMultiBCompCrossOverWidget(cMultiBCompWidget *owner, const sGraphStyleData *style,
                               const sGainFreqGraphLineData *lines);

    // A changed value asks for a repaint.
    void SetBypass(bool bypass);
    bool GetBypass() const { return mBypass; }
    void SetScaleDirty();
    bool IsScaleDirty() const { return mScaleDirty; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateScale();
    void PaintBandCurve(const cMultiBCompBand *band, QPainter &painter) const;

    cMultiBCompWidget *mOwner;
    sGraphStyleData mStyle;
    sGainFreqGraphLineData mLines;
    bool mBypass = false;
    QPixmap mScale;
    bool mScaleDirty = true;
};
