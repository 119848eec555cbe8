// The selected input's or mix's compressor on an overview page: its
// side-chain filter graph, the transfer curve (or the model's logo for the
// modelled compressors), the gain-reduction and output meters, and a title
// that names the model. The values come from the surface's channel
// selector lite; the panel keeps the channel only for the output meter's
// stereo. Read-only: a press goes to the page. GUI thread.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"

#include <QString>
#include <QWidget>

class cCPRHighlightWidget;
class cChannel;
class cCompressorGraphWidget;
class cCompressorTypeWatcher;
class cImageWidget;
class cListenHighlightWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cParametricWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;

class cCompressorOverviewForm : public QWidget
{
    Q_OBJECT
public:
    explicit cCompressorOverviewForm(QWidget *parent);
    ~cCompressorOverviewForm() override;

    void Init(const QString &name);

    cChannel *GetChannel() const { return mChannel; }
    cStyledPanel *GetPanel() const { return mPanel; }
    cParametricWidget *GetSideChainGraph() const { return mSideChainGraph; }
    cCompressorGraphWidget *GetGraph() const { return mGraph; }
    cImageWidget *GetLogo() const { return mLogo; }
    cMeterWidget *GetGainReductionMeter() const { return mGainReductionMeter; }
    cStereoReadyMeterContainer *GetOutputMeter() const { return mOutputMeter; }
    cCompressorTypeWatcher *GetTypeWatcher() const { return mTypeWatcher.get(); }
    cSwitchWidget *GetInOut() const { return mInOut; }
    cCPRHighlightWidget *GetCopyPasteOverlay() const { return mCopyPaste; }
    cListenHighlightWidget *GetSideChainListen() const { return mSideChainListen; }
    cListenHighlightWidget *GetListen() const { return mListen; }

public slots:
    void ChangeChannel(cChannel *Channel);

private slots:
    void CompressorTypeChanged();
    void SetGraphLogo();

private:
    void CreateUI(const QString &name);
    void CreateStaticAssignments();

    cChannel *mChannel = nullptr;
    cStyledPanel *mPanel = nullptr;
    cParametricWidget *mSideChainGraph = nullptr;
    cCompressorGraphWidget *mGraph = nullptr;
    cImageWidget *mLogo = nullptr;
    cMeterWidget *mGainReductionMeter = nullptr;
    cMeterWidgetDriverWrapper *mGainReductionDriver = nullptr;
    cStereoReadyMeterContainer *mOutputMeter = nullptr;
    cStereoReadyMeterDriverWrapper *mOutputMeterDriver = nullptr;
    cSwitchWidget *mInOut = nullptr;
    cSwitchControlDriverWrapper *mInOutDriver = nullptr;
    tNetObjectPtr<cCompressorTypeWatcher> mTypeWatcher;
    cCPRHighlightWidget *mCopyPaste = nullptr;
    cListenHighlightWidget *mSideChainListen = nullptr;
    cListenHighlightWidget *mListen = nullptr;
};
