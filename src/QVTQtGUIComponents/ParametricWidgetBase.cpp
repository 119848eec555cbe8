/*
 * Forwards coordinate conversions to the one graph object it owns, and turns a curve change into a
 * stale mark plus a repaint.
 */
#include "QVTQtGUIComponents/ParametricWidgetBase.h"

#include "QVTQtGUIComponents/CurveData.h"
#include "QVTQtGUIComponents/PEQGraph.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

cParametricWidgetBase::cParametricWidgetBase(QWidget *parent)
    : cSingleTouchWidget(parent), mGraph(std::make_unique<cPEQGraph>())
{
}

cParametricWidgetBase::~cParametricWidgetBase() = default;

void cParametricWidgetBase::RequestSPlaneCalculation(cCurveData *curve)
{
    // The mark precedes the repaint request, so the paint that follows finds the curve stale. A
    // null curve only repaints.
    if (curve != nullptr)
        curve->SetCalculationNeeded(true);
    cDrawingUtility::Update(this);
}

float cParametricWidgetBase::GetGraphPosFromGain(double dB) const
{
    return mGraph->GetGraphPosFromGain(dB);
}

float cParametricWidgetBase::GetGraphPosFromFreq(UWORD word) const
{
    return mGraph->GetGraphPosFromFreq(word);
}
