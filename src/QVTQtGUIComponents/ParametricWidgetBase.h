// The base of the touch-screen EQ graph widgets: a single-touch widget that
// owns the graph's coordinate system, converts gains and frequencies to
// pixels for its curves and runs their recalculation: a curve marked stale
// is recomputed by the next paint.
#pragma once

#include "QtGUIComponents/Widgets/SingleTouchWidget.h"

#include "JTNet/Core/JTNetTypes.h"

#include <memory>

class cCurveData;
class cPEQGraph;

class cParametricWidgetBase : public cSingleTouchWidget
{
    Q_OBJECT
public:
    explicit cParametricWidgetBase(QWidget *parent = nullptr);
    ~cParametricWidgetBase() override;

    // Any thread: marks the curve stale and asks for a repaint.
    void RequestSPlaneCalculation(cCurveData *curve);
    float GetGraphPosFromGain(double dB) const;
    float GetGraphPosFromFreq(UWORD word) const;
    cPEQGraph *GetGraph() const { return mGraph.get(); }

private:
    std::unique_ptr<cPEQGraph> mGraph;
};
