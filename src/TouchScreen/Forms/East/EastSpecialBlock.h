// The processor picture of an east gate or compressor block, beside the
// block's soft rotaries. Part 1 of a gate shows the gate or dual expander
// curve (or the source expander's logo) between the side-chain output and
// gain-reduction meters; part 1 of a compressor shows the curve or the
// model's logo with the side-chain, gain-reduction and output meters. Part 2
// of either shows the side-chain panel (filter curve and key source) over
// the gain-reduction history. A channel-locked block links everything to
// the rack's intermediates of its channel, once; a block that follows the
// selected channel links to the surface's channel selector lite; a block
// that follows the selected mix is drawn but not linked. 101 x 100 design
// pixels at most. GUI thread, all of it.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QMetaObject>
#include <QWidget>

#include <string>

class cChannel;
class cCompressorGraphWidget;
class cExpanderGraphWidget;
class cGateGraphWidget;
class cHistogramWidget;
class cImageWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cParametricWidget;
class cSideChainSelectQObject;
class cTextDisplay;

class cEastSpecialBlock : public QWidget, public cControlData
{
    Q_OBJECT
public:
    // Builds the picture of the block's type (gate or compressor part 1 or
    // 2); any other type stays empty.
    cEastSpecialBlock(UBYTE pageIndex, bool top, const sSoftControlBlock &block, const cControlData &controlData,
                      QWidget *parent);
    ~cEastSpecialBlock() override;

    // The selected channel, for a block that follows it; null and every
    // other behaviour change nothing.
    void SetSelectedChannel(cChannel *channel);
    // The gate's type (an eGateType) or the compressor's (an eCompressType)
    // and whether it is in: which curve, logo and meters show.
    void GateStateChanged(int type, bool in);
    void CompressorStateChanged(int type, bool in);

    // The channel a locked block works on: the locked channel, its left
    // half for a right-hand side; null for none.
    static cChannel *LockedChannelOf(const sSoftControlBlock &block);

    cMeterWidget *GetSideChainOutputMeter() const { return mSideChainOutputMeter; }
    cMeterWidget *GetGainReductionMeter() const { return mGainReductionMeter; }
    cMeterWidget *GetLeftOutputMeter() const { return mLeftOutputMeter; }
    cMeterWidget *GetRightOutputMeter() const { return mRightOutputMeter; }
    cMeterWidgetDriverWrapper *GetSideChainOutputMeterWrapper() const { return mSideChainOutputMeterWrapper; }
    cMeterWidgetDriverWrapper *GetGainReductionMeterWrapper() const { return mGainReductionMeterWrapper; }
    cMeterWidgetDriverWrapper *GetLeftOutputMeterWrapper() const { return mLeftOutputMeterWrapper; }
    cMeterWidgetDriverWrapper *GetRightOutputMeterWrapper() const { return mRightOutputMeterWrapper; }
    cCompressorGraphWidget *GetCompressorGraph() const { return mCompressorGraph; }
    cGateGraphWidget *GetGateGraph() const { return mGateGraph; }
    cExpanderGraphWidget *GetExpanderGraph() const { return mExpanderGraph; }
    cImageWidget *GetCompressorLogo() const { return mCompressorLogo; }
    cImageWidget *GetGateLogo() const { return mGateLogo; }
    cHistogramWidget *GetHistogram() const { return mHistogram; }
    cChannel *GetHistogramChannel() const { return mHistogramChannel; }
    cImageWidget *GetSideChainPanel() const { return mSideChainPanel; }
    cParametricWidget *GetSideChainGraph() const { return mSideChainGraph; }
    cTextDisplay *GetSideChainSourceText() const { return mSideChainSourceText; }
    cSideChainSelectQObject *GetSideChainSelect() const { return mSideChainSelect.get(); }
    const sChannelStripKey &GetTargetChannel() const { return mTargetChannel; }
    const sChannelStripKey &GetSideChainSource() const { return mSideChainSource; }

public slots:
    // The side-chain source the rack or the lite reports for the channel.
    void SetTargetChannelStripKey(sChannelStripKey key);
    // Rebuilds the source text from the source and the block's channel.
    void NotifySourceText();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void CreateGate1();
    void CreateGate2();
    void CreateComp1();
    void CreateComp2();
    void CreateSideChainPanel();
    void CreateHistogram(const char *objectName);
    cMeterWidget *MakeMeter(const char *objectName, const QRect &rect, short minimum, short maximum, int style);
    cMeterWidgetDriverWrapper *MakeMeterWrapper(cMeterWidget *meter, const char *format);

    // In EastSpecialBlockLinks.cpp.
    void ChannelLockedLinkGate1();
    void ChannelLockedLinkGate2();
    void ChannelLockedLinkComp1();
    void ChannelLockedLinkComp2();
    void FollowSelLinkGate1();
    void FollowSelLinkGate2();
    void FollowSelLinkComp1();
    void FollowSelLinkComp2();
    cChannel *LockedChannel() const;
    void LinkMeter(cMeterWidgetDriverWrapper *wrapper, UWORD parameter) const;
    void ConnectHistogram(cChannel *channel);
    std::string Named(const char *format) const;

    UBYTE mPageIndex;
    bool mIsTop;
    sSoftControlBlock mControlBlock;
    cMeterWidget *mSideChainOutputMeter = nullptr;
    cMeterWidgetDriverWrapper *mSideChainOutputMeterWrapper = nullptr;
    cMeterWidget *mGainReductionMeter = nullptr;
    cMeterWidgetDriverWrapper *mGainReductionMeterWrapper = nullptr;
    cMeterWidget *mLeftOutputMeter = nullptr;
    cMeterWidgetDriverWrapper *mLeftOutputMeterWrapper = nullptr;
    cMeterWidget *mRightOutputMeter = nullptr;
    cMeterWidgetDriverWrapper *mRightOutputMeterWrapper = nullptr;
    cCompressorGraphWidget *mCompressorGraph = nullptr;
    cGateGraphWidget *mGateGraph = nullptr;
    cExpanderGraphWidget *mExpanderGraph = nullptr;
    cImageWidget *mCompressorLogo = nullptr;
    cImageWidget *mGateLogo = nullptr;
    cHistogramWidget *mHistogram = nullptr;
    cChannel *mHistogramChannel = nullptr;
    cImageWidget *mSideChainPanel = nullptr;
    cParametricWidget *mSideChainGraph = nullptr;
    cTextDisplay *mSideChainSourceText = nullptr;
    // Leaves the router under the dispatch lock before it goes.
    tNetObjectPtr<cSideChainSelectQObject> mSideChainSelect;
    sChannelStripKey mTargetChannel{};
    sChannelStripKey mSideChainSource{};
    QMetaObject::Connection mSourceNameConnection;
};
