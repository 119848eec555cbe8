// The graphic EQ ("NEQ") page of the processing screen, for mix channels:
// the response graph of the selected channel's graphic EQ, fed by the
// surface's channel selector with the bypass, each band's biquad and the
// redraw request.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cChannel;
class cGraphicEQFreqResponseGraph;

class cGraphicEQForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cGraphicEQForm(const cControlData &controlData, QWidget *parent);

    cGraphicEQFreqResponseGraph *GetResponseGraph() const { return mResponseGraph; }

public slots:
    void ChangeChannel(cChannel *Channel);

private:
    void CreateStaticAssignments();

    cGraphicEQFreqResponseGraph *mResponseGraph = nullptr;
};
