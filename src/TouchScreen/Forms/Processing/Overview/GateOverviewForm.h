// The selected input's gate on the input overview page: its side-chain
// filter graph, the gate's or dual expander's curve (or the source
// expander's logo), the gain-reduction meter, and a title that names the
// gate type. It sets itself up from its constructor under its own names;
// the values come from the surface's channel selector lite. Read-only: a
// press goes to the page. GUI thread.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"

#include <QWidget>

class cCPRHighlightWidget;
class cChannel;
class cExpanderGraphWidget;
class cGateGraphWidget;
class cGateTypeWatcher;
class cImageWidget;
class cListenHighlightWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cParametricWidget;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;

class cGateOverviewForm : public QWidget
{
    Q_OBJECT
public:
    explicit cGateOverviewForm(QWidget *parent);
    ~cGateOverviewForm() override;

    cChannel *GetChannel() const { return mChannel; }
    cStyledPanel *GetPanel() const { return mPanel; }
    cParametricWidget *GetSideChainGraph() const { return mSideChainGraph; }
    cGateGraphWidget *GetGateGraph() const { return mGateGraph; }
    cExpanderGraphWidget *GetExpanderGraph() const { return mExpanderGraph; }
    cImageWidget *GetLogo() const { return mLogo; }
    cMeterWidget *GetGainReductionMeter() const { return mGainReductionMeter; }
    cGateTypeWatcher *GetTypeWatcher() const { return mTypeWatcher.get(); }
    cSwitchWidget *GetInOut() const { return mInOut; }
    cCPRHighlightWidget *GetSideChainCopyPaste() const { return mSideChainCopyPaste; }
    cCPRHighlightWidget *GetCopyPaste() const { return mCopyPaste; }
    cListenHighlightWidget *GetSideChainListen() const { return mSideChainListen; }
    cListenHighlightWidget *GetListen() const { return mListen; }

public slots:
    void ChangeChannel(cChannel *Channel);

private slots:
    void GateTypeChanged();
    void SetGraphLogo();

private:
    void CreateUI();
    void CreateStaticAssignments();

    cChannel *mChannel = nullptr;
    cStyledPanel *mPanel = nullptr;
    cParametricWidget *mSideChainGraph = nullptr;
    cGateGraphWidget *mGateGraph = nullptr;
    cExpanderGraphWidget *mExpanderGraph = nullptr;
    cImageWidget *mLogo = nullptr;
    cMeterWidget *mGainReductionMeter = nullptr;
    cMeterWidgetDriverWrapper *mGainReductionDriver = nullptr;
    cSwitchWidget *mInOut = nullptr;
    cSwitchControlDriverWrapper *mInOutDriver = nullptr;
    tNetObjectPtr<cGateTypeWatcher> mTypeWatcher;
    cCPRHighlightWidget *mSideChainCopyPaste = nullptr;
    cCPRHighlightWidget *mCopyPaste = nullptr;
    cListenHighlightWidget *mSideChainListen = nullptr;
    cListenHighlightWidget *mListen = nullptr;
};
