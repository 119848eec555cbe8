/*
 * Stores the display state the graph's views read, and schedules a repaint of this widget after
 * each change.
 */
#include "QVTQtGUIComponents/Dynamics/PravelGraphBase.h"

#include "QVTCommon/TouchScreen/Dynamics/DynamicsBandMeterNetObject.h"

cPravelGraphBase::cPravelGraphBase(QWidget *parent, tNetObjectPtr<cDynamicsBandMeterNetObject> meters)
    : QWidget(parent), mMeters(std::move(meters))
{
}

// Defined here because the header only forward-declares the meter object's type.
cPravelGraphBase::~cPravelGraphBase() = default;

void cPravelGraphBase::SetGraphStyle(const sGraphStyleData &style)
{
    // A private copy, so the caller's style may go away afterwards.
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
    // Selection is exclusive, and a band outside 0 to 3 leaves none selected.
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
