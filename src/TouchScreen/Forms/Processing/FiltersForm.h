// The high- and low-pass filter page of the processing screen, for input
// channels.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cFiltersForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cFiltersForm(const cControlData &controlData, QWidget *parent);

    // Offers the high-pass (true) or low-pass (false) control to the touch
    // screen's hardware rotary while the page is on screen.
    void TryToTFTConnectFilter(bool highPass);

    // How many offers were made, and the last one's filter.
    int GetTFTConnectRequests() const { return mTFTConnectRequests; }
    bool GetLastTFTConnectHighPass() const { return mLastTFTConnectHighPass; }

private:
    int mTFTConnectRequests = 0;
    bool mLastTFTConnectHighPass = false;
};
