/*
 * Stores a pass-filter curve's display settings and tells the owning widget, if there is one, to
 * repaint or recalculate.
 */
#include "QVTQtGUIComponents/PFBand.h"

#include "QVTQtGUIComponents/ParametricWidgetBase.h"

cPFBand::cPFBand(cParametricWidgetBase *owner, bool filled) : cCurveData(owner), mFilled(filled) {}

void cPFBand::SetSmallColour(const QColor &colour)
{
    mSmallColour = colour;
    if (mOwner != nullptr)
        mOwner->update();
}

void cPFBand::SetVisible(bool visible)
{
    // One atomic step, so two threads setting the same value request one calculation.
    if (mVisible.exchange(visible) == visible)
        return;
    if (mPixelWidthSet && mOwner != nullptr)
        mOwner->RequestSPlaneCalculation(this);
}
