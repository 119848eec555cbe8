// The page of a mix channel's graphic EQ while it runs as the 12-band mix
// PEQ: held hidden by the graphic EQ page, which shows it for that type,
// places the output meter where it asks and relays its requests (the type
// list, the libraries, the analyser libraries) to its own popups.
//
// It shows the 12-band graph over the analyser, four bands to a page, and
// the outer bands' type selectors, all linked to the surface's channel
// selector lite, which follows the selected channel. Its band boxes, tab
// widget and analyser tab are not made yet: the tabs are only an index,
// and its requests are signals nobody in it emits but the tab change.
// GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/GraphicEQTypeDriver.h"

#include <QRect>
#include <QWidget>

class cFormBase;
class cNEQEQSelectWidget;
class cPEQFiltSlopeSelectWithRTAWidget;

class cNEQ12Band : public QWidget, public cControlData
{
    Q_OBJECT
public:
    // Tabs 0 to 2 hold four bands each; the last is the analyser's.
    static constexpr UBYTE NUMBER_OF_BAND_TABS = 3;
    static constexpr UBYTE RTA_TAB = 3;
    static constexpr int NUM_OF_PEQ_BANDS = 12;
    static constexpr int NUM_OF_BANDS_PER_PAGE = 4;
    static constexpr int GRAPH_WIDTH = 748;
    static constexpr int GRAPH_HEIGHT = 273;

    cNEQ12Band(cFormBase *form, const cControlData &controlData);

    // Where the page wants the graphic EQ page's output meter, unscaled.
    QRect GetReqestedStereoMeterPosition() const;
    UBYTE GetCurrentTabIndex() const { return mCurrentTab; }
    // Brings a tab to the front; a tab past the analyser's is refused.
    void SetCurrentTabIndex(UBYTE tab);

    cPEQFiltSlopeSelectWithRTAWidget *GetGraph() const { return mGraph; }
    cNEQEQSelectWidget *GetLowSideSelect() const { return mLowSide; }
    cNEQEQSelectWidget *GetHighSideSelect() const { return mHighSide; }

signals:
    void RequestNEQTypeSelect();
    void RequestNEQLibraryForm();
    void RequestNEQFormRTASourceChange(eGEQType Type, UBYTE RTA);
    void RequestNEQLibrarySwitchDisable(eGEQType Type, bool Ignore, bool Disable);
    void RequestRTALibraryFormShow(eGEQType Type, UBYTE RTA);
    void RequestRTALibraryFormIgnoreSwitch(eGEQType Type, UBYTE RTA, bool Ignore);
    void TabChanged();

private:
    // The links from the channel selector lite to the graph's driver.
    void CreateStaticAssignments();

    UBYTE mCurrentTab = 0;
    cPEQFiltSlopeSelectWithRTAWidget *mGraph = nullptr;
    cNEQEQSelectWidget *mLowSide = nullptr;
    cNEQEQSelectWidget *mHighSide = nullptr;
};
