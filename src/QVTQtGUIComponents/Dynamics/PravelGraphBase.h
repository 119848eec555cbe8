// What the multiband compressor graph keeps for its two views: the style
// and the gain-over-frequency grid, the band meter object the metering
// repeater feeds (owned here, named by the form), whether drag points are
// drawn, bypass, and which bands the external controller drives. The views
// draw; this widget draws nothing itself. GUI thread; the meter object's
// levels arrive on the dispatch thread.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QtGUIComponents/Widgets/GraphStyleData.h"

#include <QWidget>

#include <array>
#include <memory>

class cDynamicsBandMeterNetObject;

class cPravelGraphBase : public QWidget
{
    Q_OBJECT
public:
    static constexpr int BANDS = 4;

    cPravelGraphBase(QWidget *parent, tNetObjectPtr<cDynamicsBandMeterNetObject> meters);
    ~cPravelGraphBase() override;

    void SetGraphStyle(const sGraphStyleData &style);
    void SetGridLines(const sGainFreqGraphLineDataWithLegend *grid) { mGrid = grid; update(); }
    void SetDrawDragPoints(bool draw);
    bool GetDrawDragPoints() const { return mDrawDragPoints; }
    void SetBypass(bool bypass);
    bool GetBypass() const { return mBypass; }

    void SelectTFTBand(int band);
    void SelectAllTFTBands();
    void DeSelectTFTBand();
    // Which bands show as driven by the external controller.
    std::array<bool, BANDS> GetTFTBands() const { return mTFTBands; }
    cDynamicsBandMeterNetObject *GetMeterObject() const { return mMeters.get(); }

private:
    tNetObjectPtr<cDynamicsBandMeterNetObject> mMeters;
    std::unique_ptr<sGraphStyleData> mStyle;
    const sGainFreqGraphLineDataWithLegend *mGrid = nullptr;
    bool mDrawDragPoints = false;
    bool mBypass = false;
    std::array<bool, BANDS> mTFTBands{};
};
