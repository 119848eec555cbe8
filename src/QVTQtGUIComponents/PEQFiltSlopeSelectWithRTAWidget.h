// The PEQ graph over the analyser of the 12-band mix PEQ (and of a four-band
// variant): its bands draw pass filters of selectable slope, they are grouped
// into pages of a few bands each, and the bands of the selected page show
// their control points in colour (page 0 circles, page 1 triangles, page 2
// squares), the others grey.
//
// Net objects: the base graph's "%s PEQ Graph Widget" (here the band driver
// of 7 n + 5 parameters) and "%s PEQ RTA Pafl Number", behind the screen's
// prefix; the widget takes the driver's name as its object name. GUI thread, except the driver's calls,
// which reach the bands under their locks.
#pragma once

#include "QVTQtGUIComponents/PEQWithRTAWidget.h"
#include "QVTQtGUIComponents/ParametricWithFiltSlopeSelectWidgetDriverInterface.h"

class cParametricWithFiltSlopeSelectWidgetDriver;

class cPEQFiltSlopeSelectWithRTAWidget : public cPEQWithRTAWidget,
                                         public cParametricWithFiltSlopeSelectWidgetDriverInterface
{
    Q_OBJECT
public:
    static constexpr int CONTROL_POINT_LINE_WIDTH = 2;
    static constexpr UBYTE NO_BAND_PAGE_SELECTED = 255;
    // A point not on the selected page.
    static const QColor OTHER_PAGE;

    cPEQFiltSlopeSelectWithRTAWidget(QWidget *parent, const cControlData &controlData);

    // Once; a second call is traced and changes nothing. Mode 2 makes twelve
    // bands, any other four; `bandsPerPage` 0 puts every band on one page;
    // without `initRTA` the graph draws no analyser under its curves.
    void Init(const char *name, eRTAPEQModes mode, int bandsPerPage, bool initRTA = true);
    void Init(const char *name, eRTAPEQModes mode) { Init(name, mode, 0, true); }

    void InitBasedOnNumberOfBands(UBYTE bands) override;
    void DrawControlPointsForBands(int selected, QPainter &painter) const override;

    cParametricWidgetDriverInterface *GetBandInterface() override { return this; }
    // Dispatch thread: the last band's low-pass or the first band's
    // high-pass slope; the signal goes even when there are no bands.
    void SetPEQLowPassFilterSlope(UBYTE slope) override;
    void SetPEQHighPassFilterSlope(UBYTE slope) override;

    UBYTE GetSelectedBandPage() const { return mSelectedPage; }
    UBYTE GetBandsPerPage() const { return mBandsPerPage; }
    int GetNumberOfBandPages() const;
    cParametricWithFiltSlopeSelectWidgetDriver *GetSlopeObject() const;

signals:
    void PEQBandSelectedPage(UBYTE BandPage);
    void PEQLowPassSlopeChanged(UBYTE LPFSlope);
    void PEQHighPassSlopeChanged(UBYTE HPFSlope);

public slots:
    void HandleLPFBandSelected();
    void HandleHPFBandSelected();
    void HandleBandPassSelected();
    void HandlePEQBandSelected(SBYTE Band);
    void ExternalSelectBandPage(UBYTE PageNumber);
    void PEQLowPassSlopeChangedEvent(UBYTE LPFSlope);
    void PEQHighPassSlopeChangedEvent(UBYTE HPFSlope);

protected:
    tNetObjectPtr<cParametricWidgetDriver> MakePEQObject(const char *name) override;

private:
    UBYTE mSelectedPage = NO_BAND_PAGE_SELECTED;
    UBYTE mBandsPerPage = 255;
};
