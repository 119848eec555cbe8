// The page of a mix channel's graphic EQ while it runs as the 12-band mix
// PEQ: held hidden by the graphic EQ page, which shows it for that type,
// places the output meter where it asks and relays its requests (the type
// list, the libraries, the analyser libraries) to its own popups.
//
// For now it holds no controls: its three band tabs and its analyser tab
// are only an index, and its requests are signals nobody in it emits but
// the tab change. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/GraphicEQTypeDriver.h"

#include <QRect>
#include <QWidget>

class cFormBase;

class cNEQ12Band : public QWidget, public cControlData
{
    Q_OBJECT
public:
    // Tabs 0 to 2 hold four bands each; the last is the analyser's.
    static constexpr UBYTE NUMBER_OF_BAND_TABS = 3;
    static constexpr UBYTE RTA_TAB = 3;

    cNEQ12Band(cFormBase *form, const cControlData &controlData);

    // Where the page wants the graphic EQ page's output meter, unscaled.
    QRect GetReqestedStereoMeterPosition() const;
    UBYTE GetCurrentTabIndex() const { return mCurrentTab; }
    // Brings a tab to the front; a tab past the analyser's is refused.
    void SetCurrentTabIndex(UBYTE tab);

signals:
    void RequestNEQTypeSelect();
    void RequestNEQLibraryForm();
    void RequestNEQFormRTASourceChange(eGEQType Type, UBYTE RTA);
    void RequestNEQLibrarySwitchDisable(eGEQType Type, bool Ignore, bool Disable);
    void RequestRTALibraryFormShow(eGEQType Type, UBYTE RTA);
    void RequestRTALibraryFormIgnoreSwitch(eGEQType Type, UBYTE RTA, bool Ignore);
    void TabChanged();

private:
    UBYTE mCurrentTab = 0;
};
