// The south area's PEQ-over-analyser view: one graph over the whole area
// with the selected channel's high-pass and low-pass filters (an input's
// only) and its four PEQ bands drawn over the analyser that has the channel
// as its source. The graph only shows: its values come through its drivers
// ("Channel South %d PEQ Graph Widget" and the HPF and LPF ones, %d the view
// index, behind the screen's prefix), linked to the surface's channel
// selector lite. A channel without
// a PEQ (or none) hides it. Whether the bands' own curves are filled follows
// the user's preference. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Forms/South/SouthConfigBase.h"

class cChannel;
class cPEQWithRTAWidget;

class cSouthPEQWithRTAView : public cSquishableWidget, public cSouthConfigurable, public cControlData
{
    Q_OBJECT
public:
    cSouthPEQWithRTAView(int ViewIndex, const cSouthConfigDataBase *Config, const cControlData &controlData,
                         QWidget *Parent = nullptr);
    ~cSouthPEQWithRTAView() override;

    bool FollowsSelectedChannel() const override { return true; }
    // Throws the graph away (its drivers leave the router at once) and
    // builds and links a new one.
    void Reconfigure() override;

    int GetViewIndex() const { return mViewIndex; }
    cPEQWithRTAWidget *GetGraph() const { return mGraph; }

private slots:
    void ChangeChannel(cChannel *Channel);
    void SetFillCurves(bool Fill);

private:
    // Queues the graph's links from the channel selector lite.
    void CreateStaticAssignments();
    void DestroyGraph();

    int mViewIndex;
    cPEQWithRTAWidget *mGraph = nullptr;
};
