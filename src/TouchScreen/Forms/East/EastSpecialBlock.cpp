// The east special block's widgets, what shows for each gate and compressor
// type, and the side-chain source text.
#include "TouchScreen/Forms/East/EastSpecialBlock.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/EastAreaProtocol.h"
#include "QVTCommon/RirizOdu/GateTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SideChainSelectQObject.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CompImages.h"
#include "QVTQtGUIComponents/CompressorGraphWidget.h"
#include "QVTQtGUIComponents/ExpanderGraphWidget.h"
#include "QVTQtGUIComponents/GateGraph.h"
#include "QVTQtGUIComponents/GateGraphWidget.h"
#include "QVTQtGUIComponents/HistogramWidget.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/SideChainSelectPopup.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace EastSpecialBlockDetail
{
constexpr short LEVEL_MINIMUM = -23040;
constexpr short LEVEL_MAXIMUM = 512;
constexpr short GR_MINIMUM = -6400;
constexpr short GR_MAXIMUM = 0;
// The ordinary gain-reduction range moved down by 55: -6400 - 55 = -6455 and 0 - 55 = -55. The
// span stays 6400, so the meter's resolution does not change.
constexpr short LEVEL_AMP_GR_MINIMUM = -6455;
constexpr short LEVEL_AMP_GR_MAXIMUM = -55;
constexpr short METER_SCALE_OFFSET = 4608;
// Larger than the whole level span (512 + 23040 = 23552), so a rise needs no more than one step,
// while the decay step is a small part of that span.
constexpr SWORD ATTACK_STEP = 0x7FFF;
constexpr SWORD DECAY_STEP = -384;
// A gain-reduction meter falls back at once.
constexpr SWORD GR_DECAY_STEP = -32767;
constexpr unsigned short HISTORY = 500;
const QColor PANEL_COLOUR(82, 87, 92);
const QColor PANEL_TOP(5, 78, 96, 205);
const QColor PANEL_BOTTOM(74, 140, 201, 205);
inline constexpr char EAST_STYLE[] = "East";

// By compressor type: whether the side-chain output meter, the curve and
// the side-chain panel show.
struct sCompressorLook
{
    // Serves both parts of a compressor: the side-chain output meter in part 1 and the side-chain
    // panel in part 2.
    bool mSideChain;
    bool mGraph;
};
// The default stands for types 2, 3, 4, 7 and 9, which have a side chain but no curve. It would
// also accept numbers that are no type at all, so the caller checks the range 0 to 9 first.
sCompressorLook LookOf(int type)
{
    switch (type)
    {
    case 0:
    case 1:
    case 5: return {true, true};
    case 6:
    case 8: return {false, false};
    default: return {true, false};
    }
}

// Every type from 0 to 9 has a logo, including those that also show a curve; any other number
// gives a null image.
QImage CompressorLogo(cCompImages &images, int type, bool on)
{
    switch (type)
    {
    case 0: return on ? images.GetGraph65LogoPeakOn() : images.GetGraph65LogoPeakOff();
    case 1: return on ? images.GetGraph65LogoRMSOn() : images.GetGraph65LogoRMSOff();
    case 2: return on ? images.GetGraph65LogoOptoOn() : images.GetGraph65LogoOptoOff();
    case 3: return on ? images.GetGraph65Logo27JOn() : images.GetGraph65Logo27JOff();
    case 4: return on ? images.GetGraph65Logo27VUOn() : images.GetGraph65Logo27VUOff();
    case 5: return on ? images.GetGraph65LogoDuckerOn() : images.GetGraph65LogoDuckerOff();
    case 6: return on ? images.GetGraph65Logo1176On() : images.GetGraph65Logo1176Off();
    case 7: return on ? images.GetGraph65LogoDynaCompOn() : images.GetGraph65LogoDynaCompOff();
    case 8: return on ? images.GetGraph65LogoLevelAmpOn() : images.GetGraph65LogoLevelAmpOff();
    case 9: return on ? images.GetGraph65LogoBusOn() : images.GetGraph65LogoBusOff();
    default: return QImage();
    }
}

// Gives null while there is no holder, so callers test the result and leave the logo's image as it
// is.
template <class T> T *Held(cUIManagerHolder::eHeldObject which)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetHeld<T>(which) : nullptr;
}

cChannelManager *Channels()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}

bool IsMixSourceType(eChannelStripType type)
{
    // Relies on the order of the enum: whatever lies between MONO_GROUP_CHANNEL and MAIN_CHANNEL
    // counts as a mix. A type added inside that range would be taken for one as well.
    return (type >= MONO_GROUP_CHANNEL && type <= MAIN_CHANNEL) || type == MONO_MATRIX_CHANNEL ||
           type == STEREO_MATRIX_CHANNEL;
}

// Accepts null because a block creates just the widgets of its own part, while the state methods
// address those of both parts.
void SetVisible(QWidget *widget, bool visible)
{
    if (widget != nullptr)
        widget->setVisible(visible);
}
} // namespace EastSpecialBlockDetail

// The builders called from the body read the page index, the position and the control block for
// driver names and links, so these are set in the initialiser list.
cEastSpecialBlock::cEastSpecialBlock(UBYTE pageIndex, bool top, const sSoftControlBlock &block,
                                     const cControlData &controlData, QWidget *parent)
    : QWidget(parent), cControlData(controlData), mPageIndex(pageIndex), mIsTop(top), mControlBlock(block)
{
    // The source comes from the dispatch thread.
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    setObjectName(QStringLiteral("EastSpecialBlock"));
    resize(cQVTScreenScaling::GetScaledGeometry(0, 0, 101, 100).size());
    switch (block.Type())
    {
    case SOFT_ROTARY_BLOCK_GATE_1: CreateGate1(); break;
    case SOFT_ROTARY_BLOCK_GATE_2: CreateGate2(); break;
    case SOFT_ROTARY_BLOCK_COMP_1: CreateComp1(); break;
    case SOFT_ROTARY_BLOCK_COMP_2: CreateComp2(); break;
    default: break;
    }
}

cEastSpecialBlock::~cEastSpecialBlock()
{
    // Both go while the block is still whole. Otherwise a channel renamed during destruction could
    // call NotifySourceText after the members it uses are gone.
    disconnect(mSourceNameConnection);
    mSideChainSelect.reset();
}

void cEastSpecialBlock::paintEvent(QPaintEvent *)
{
    // The parts draw themselves.
}

// Pages count from 0 in the block but from 1 in the driver names, so index 0 is passed as 1. The
// result is a temporary string: its c_str() holds just to the end of the calling expression, so a
// caller must not store that pointer.
std::string cEastSpecialBlock::Named(const char *format) const
{
    const std::string name = EastAreaProtocol::BlockName(format, mPageIndex + 1, mIsTop);
    return ApplyPrefix(GetTouchScreenType(), name.c_str()).mName;
}

// Takes the rectangle in design pixels and scales it here, so callers must not scale it first. The
// style travels as an int because the header merely forward-declares cMeterWidget and cannot name
// its enum.
cMeterWidget *cEastSpecialBlock::MakeMeter(const char *objectName, const QRect &rect, short minimum, short maximum,
                                           int style)
{
    auto *meter = new cMeterWidget(this);
    meter->setGeometry(cQVTScreenScaling::GetScaledGeometry(rect));
    meter->Init(minimum, maximum, cMeterWidget::eMeterStyle(style), nullptr, EastSpecialBlockDetail::METER_SCALE_OFFSET);
    meter->setObjectName(QString::fromLatin1(objectName));
    return meter;
}

// Each wrapper starts with the slow decay of a level meter. Callers give the gain-reduction
// wrapper its own decay step afterwards.
cMeterWidgetDriverWrapper *cEastSpecialBlock::MakeMeterWrapper(cMeterWidget *meter, const char *format)
{
    using namespace EastSpecialBlockDetail;
    const QString objectName = meter->objectName();
    auto *wrapper = new cMeterWidgetDriverWrapper(meter, Named(format).c_str(), ATTACK_STEP, DECAY_STEP, false, 0);
    // The wrapper names the meter after its driver; the block's name goes
    // back, for finding it among the block's children.
    meter->setObjectName(objectName);
    return wrapper;
}

void cEastSpecialBlock::CreateGate1()
{
    using namespace EastSpecialBlockDetail;
    namespace E = EastAreaProtocol;
    // The gate curve, the expander curve and the logo all take this one rectangle, and each type
    // that GateStateChanged handles leaves a single one of them showing. Across the block the
    // columns are 0 to 7 for the side-chain meter, 10 to 75 for the picture and 78 to 85 for gain
    // reduction.
    const QRect graph = cQVTScreenScaling::GetScaledGeometry(10, 0, 65, 65);
    mSideChainOutputMeter = MakeMeter("SideChainOutputMeter", QRect(0, 0, 7, 65), LEVEL_MINIMUM, LEVEL_MAXIMUM,
                                      cMeterWidget::DEFAULT_TINY_METER);
    mGateGraph = new cGateGraphWidget(this);
    mGateGraph->setObjectName(QStringLiteral("GateGraph"));
    mGateGraph->setGeometry(graph);
    mGateLogo = new cImageWidget(this);
    mGateLogo->setObjectName(QStringLiteral("GateLogo"));
    mGateLogo->setGeometry(graph);
    mExpanderGraph = new cExpanderGraphWidget(cExpanderGraphWidget::GRAPH_STYLE_EAST, this);
    mExpanderGraph->setObjectName(QStringLiteral("ExpanderGraph"));
    mExpanderGraph->setGeometry(graph);
    mGainReductionMeter = MakeMeter("GainReductionMeter", QRect(78, 0, 7, 65), GR_MINIMUM, GR_MAXIMUM,
                                    cMeterWidget::TINY_GR_METER);

    mSideChainOutputMeterWrapper = MakeMeterWrapper(mSideChainOutputMeter, E::SIDE_CHAIN_OUTPUT_METER);
    mGainReductionMeterWrapper = MakeMeterWrapper(mGainReductionMeter, E::GAIN_REDUCTION_METER);
    mGainReductionMeterWrapper->SetAttackAndDecayStep(ATTACK_STEP, GR_DECAY_STEP);

    mGateGraph->GetGraph()->Init(Named(E::GATE_GRAPH).c_str());
    // A disabled widget gets no mouse or key input from Qt, so the curve is there to look at and
    // cannot be dragged.
    mGateGraph->setEnabled(false);
    mGateGraph->GetGraph()->SetDrawScale(false);
    mGateGraph->GetGraph()->SetStyle(QString::fromLatin1(EAST_STYLE));
    mExpanderGraph->Init(Named(E::EXPANDER_GRAPH).c_str());
    mExpanderGraph->setEnabled(false);
    mExpanderGraph->SetDrawScale(false);

    // Linking comes last, once the widgets and wrappers it works on exist. With any other
    // behaviour the block keeps its picture but gets no links.
    if (mControlBlock.Behaviour() == SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED)
        ChannelLockedLinkGate1();
    else if (mControlBlock.Behaviour() == SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL)
        FollowSelLinkGate1();
}

void cEastSpecialBlock::CreateComp1()
{
    using namespace EastSpecialBlockDetail;
    namespace E = EastAreaProtocol;
    const QRect graph = cQVTScreenScaling::GetScaledGeometry(10, 0, 65, 65);
    mSideChainOutputMeter = MakeMeter("SideChainOutputMeter", QRect(0, 0, 7, 65), LEVEL_MINIMUM, LEVEL_MAXIMUM,
                                      cMeterWidget::DEFAULT_TINY_METER);
    // The two output meters share their column.
    mLeftOutputMeter = MakeMeter("LeftOutputMeter", QRect(88, 0, 7, 65), LEVEL_MINIMUM, LEVEL_MAXIMUM,
                                 cMeterWidget::DEFAULT_TINY_METER);
    // The left meter covers 88 to 95 and this one 94 to 101, so they overlap by one design pixel
    // and the pair ends exactly at the block's width. A block that follows the selection hides
    // this one for a mono channel, in SetSelectedChannel.
    mRightOutputMeter = MakeMeter("RightOutputMeter", QRect(94, 0, 7, 65), LEVEL_MINIMUM, LEVEL_MAXIMUM,
                                  cMeterWidget::DEFAULT_TINY_METER);
    mGainReductionMeter = MakeMeter("GainReductionMeter", QRect(78, 0, 7, 65), GR_MINIMUM, GR_MAXIMUM,
                                    cMeterWidget::TINY_GR_METER);
    mCompressorGraph = new cCompressorGraphWidget(this);
    mCompressorGraph->setObjectName(QStringLiteral("CompressorGraph"));
    mCompressorGraph->setGeometry(graph);
    // Has the same rectangle as the curve and is created after it, so Qt stacks it on top.
    // CompressorStateChanged always shows the logo for a known type and adds the curve for types
    // 0, 1 and 5.
    mCompressorLogo = new cImageWidget(this);
    mCompressorLogo->setObjectName(QStringLiteral("CompressorLogo"));
    mCompressorLogo->setGeometry(graph);

    mSideChainOutputMeterWrapper = MakeMeterWrapper(mSideChainOutputMeter, E::SIDE_CHAIN_OUTPUT_METER);
    mGainReductionMeterWrapper = MakeMeterWrapper(mGainReductionMeter, E::GAIN_REDUCTION_METER);
    mLeftOutputMeterWrapper = MakeMeterWrapper(mLeftOutputMeter, E::LEFT_PROCESSING_OUTPUT_METER);
    mRightOutputMeterWrapper = MakeMeterWrapper(mRightOutputMeter, E::RIGHT_PROCESSING_OUTPUT_METER);
    // Replaces the level decay that MakeMeterWrapper gave this wrapper.
    mGainReductionMeterWrapper->SetAttackAndDecayStep(ATTACK_STEP, GR_DECAY_STEP);

    mCompressorGraph->Init(Named(E::COMPRESSOR_GRAPH).c_str());
    // The graph names itself after its driver; the block's name goes back.
    mCompressorGraph->setObjectName(QStringLiteral("CompressorGraph"));
    mCompressorGraph->setEnabled(false);
    mCompressorGraph->SetDrawScale(false);
    mCompressorGraph->SetStyle(QString::fromLatin1(EAST_STYLE));

    if (mControlBlock.Behaviour() == SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED)
        ChannelLockedLinkComp1();
    else if (mControlBlock.Behaviour() == SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL)
        FollowSelLinkComp1();
}

// Shared by gates and compressors, which differ just in the object name. The history runs from 56
// to 96 in design pixels, below the side-chain panel, which is 46 high.
void cEastSpecialBlock::CreateHistogram(const char *objectName)
{
    using namespace EastSpecialBlockDetail;
    mHistogram = new cHistogramWidget(this);
    mHistogram->setObjectName(QString::fromLatin1(objectName));
    mHistogram->setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 56, 101, 40));
    mHistogram->Init(GR_MINIMUM, GR_MAXIMUM, HISTORY);
}

void cEastSpecialBlock::CreateGate2()
{
    // The panel step also sets the block's own channel and creates the side-chain source object,
    // so it has to come before the linking below.
    CreateSideChainPanel();
    CreateHistogram("GateHistogramMeter");
    if (mControlBlock.Behaviour() == SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED)
        ChannelLockedLinkGate2();
    else if (mControlBlock.Behaviour() == SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL)
        FollowSelLinkGate2();
}

void cEastSpecialBlock::CreateComp2()
{
    CreateSideChainPanel();
    CreateHistogram("CompHistogramMeter");
    if (mControlBlock.Behaviour() == SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED)
        ChannelLockedLinkComp2();
    else if (mControlBlock.Behaviour() == SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL)
        FollowSelLinkComp2();
}

void cEastSpecialBlock::CreateSideChainPanel()
{
    using namespace EastSpecialBlockDetail;
    // The graph and the texts are children of the panel and are deleted with it, so the pointers
    // to them are cleared too and cannot dangle. On the first call the panel is null and the
    // delete does nothing.
    delete mSideChainPanel;
    mSideChainPanel = nullptr;
    mSideChainGraph = nullptr;
    mSideChainSourceText = nullptr;
    const double s = cScreenScaling::GetScalingFactor();
    // Rounded to whole pixels, since the image below gets the same size: a scale of 1.5 gives
    // 151.5 by 69, hence 152 by 69.
    const QSize size(qRound(101 * s), qRound(46 * s));
    mSideChainPanel = new cImageWidget(this);
    mSideChainPanel->setObjectName(QStringLiteral("SideChainPanel"));
    mSideChainPanel->setFixedSize(size);

    QImage image(size, QImage::Format_RGB32);
    // The image has no alpha channel, so the half-transparent gradient blends with this fill. At
    // the top, red becomes 5 * 205/255 + 82 * 50/255, about 20.
    image.fill(PANEL_COLOUR);
    {
        // The inner scope ends the painter before the image is handed to the panel; an image
        // should not be passed on while it is still being painted.
        QPainter painter(&image);
        cDrawingUtility::SetHighQuality(painter);
        // Grown by the scale on every side, so the straight edges fall just outside the image and
        // at most the rounded corners reach into it. At scale 1 it runs from -0.5 to the width
        // plus 0.5.
        const QRectF outline(0.5 - s, 0.5 - s, image.width() - 1 + 2 * s, image.height() - 1 + 2 * s);
        QLinearGradient gradient(image.width() / 2.0, 0, image.width() / 2.0, image.height());
        gradient.setColorAt(0, PANEL_TOP);
        gradient.setColorAt(1, PANEL_BOTTOM);
        painter.setPen(PANEL_COLOUR);
        painter.setBrush(gradient);
        painter.drawRoundedRect(outline, 2 * s, 2 * s, Qt::AbsoluteSize);
    }
    mSideChainPanel->SetImage(image, cImageWidget::STRETCHED);

    // A locked block knows its channel from the start. One that follows the selection begins with
    // the unused key and gets its channel in SetSelectedChannel.
    mTargetChannel = mControlBlock.Behaviour() == SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED
                         ? sChannelStripKey{eChannelStripType(mControlBlock.LockedStripType()),
                                            mControlBlock.LockedStripNumber()}
                         : UNUSED_CHANNEL_KEY;
    // The old object is released first. Assignment alone would create the new one, under the same
    // name, while the old one still existed.
    mSideChainSelect.reset();
    mSideChainSelect =
        MakeNetObject<cSideChainSelectQObject>(nullptr, Named(EastAreaProtocol::SIDE_CHAIN_SOURCE).c_str());
    // The source is reported on the dispatch thread.
    connect(mSideChainSelect.get(), &cSideChainSelectQObject::NetworkSelectedSource, this,
            &cEastSpecialBlock::SetTargetChannelStripKey, Qt::QueuedConnection);

    // The font manager may not exist, in which case the texts fall back to a default style instead
    // of reaching for a missing instance.
    const bool fonts = cTouchScreenFontManager::Exists();
    const sFontStyle label = fonts ? cTouchScreenFontManager::Instance()->mSmallWhiteTextStyle : sFontStyle();
    const sFontStyle source = fonts ? cTouchScreenFontManager::Instance()->mTinyWhiteTextStyle : sFontStyle();
    auto *caption = new cTextDisplay(tr("SC Src", "Side-chain source"), label, mSideChainPanel);
    caption->setObjectName(QStringLiteral("SideChainSourceLabel"));
    caption->setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 0, 50, 13));
    // Starts empty; NotifySourceText fills it once a source or a selected channel is known.
    mSideChainSourceText = new cTextDisplay(QString(), source, mSideChainPanel);
    mSideChainSourceText->setObjectName(QStringLiteral("SideChainSourceText"));
    mSideChainSourceText->setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 13, 52, 30));

    // The block passes itself as the control data, so the graph works with the block's own
    // connection settings. Its position is relative to the panel, where it begins at 53, just
    // right of the source text that ends at 52.
    mSideChainGraph = new cParametricWidget(*this, mSideChainPanel);
    mSideChainGraph->setGeometry(cQVTScreenScaling::GetScaledGeometry(53, 4, 44, 38));
    mSideChainGraph->Init(Named(EastAreaProtocol::SIDE_CHAIN_GRAPH).c_str(), cParametricWidget::PEQ_MODE_SIDE_CHAIN);
    // The graph names itself after its driver; the block's name goes back.
    mSideChainGraph->QWidget::setObjectName(QStringLiteral("SideChainGraph"));
    mSideChainGraph->HideAllGridLines(true);
    mSideChainGraph->setEnabled(false);
    mSideChainGraph->SetFillSeparateCurves(false);
}

void cEastSpecialBlock::SetSelectedChannel(cChannel *channel)
{
    // Null is ignored rather than treated as a deselection, so the block goes on showing the
    // channel it had.
    if (channel == nullptr || mControlBlock.Behaviour() != SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL)
        return;
    if (mRightOutputMeter != nullptr)
        mRightOutputMeter->setVisible(channel->IsStereo());
    const ULONG type = mControlBlock.Type();
    // The history moves just when the channel has the processor that this block shows; otherwise
    // it stays on the channel it was connected to before.
    if (mHistogram != nullptr &&
        ((type == SOFT_ROTARY_BLOCK_COMP_2 && channel->HasComp()) ||
         (type == SOFT_ROTARY_BLOCK_GATE_2 && channel->HasGate())))
        ConnectHistogram(channel);
    if (mSideChainSourceText != nullptr)
    {
        // The text depends on whether the source is the block's own channel, so a new channel
        // needs a new text even when the source stays the same. The source itself arrives
        // separately, through SetTargetChannelStripKey.
        mTargetChannel = channel->GetChannelStripKey();
        NotifySourceText();
    }
}

// The in flag matters just for the source expander, where it picks the lit or unlit logo; the
// curves ignore it. In part 2 of a gate these widgets are null and the call changes nothing.
void cEastSpecialBlock::GateStateChanged(int type, bool in)
{
    using namespace EastSpecialBlockDetail;
    switch (type)
    {
    case GATE_TYPE_GATE:
    case GATE_TYPE_DUCKER:
        SetVisible(mGateGraph, true);
        SetVisible(mExpanderGraph, false);
        SetVisible(mGateLogo, false);
        break;
    case GATE_TYPE_DUAL_EXPANDER:
        SetVisible(mGateGraph, false);
        SetVisible(mExpanderGraph, true);
        SetVisible(mGateLogo, false);
        break;
    case GATE_TYPE_SOURCE_EXPANDER:
        SetVisible(mGateGraph, false);
        SetVisible(mExpanderGraph, false);
        if (mGateLogo != nullptr)
        {
            if (auto *images = Held<cGateImages>(cUIManagerHolder::HELD_GATE_IMAGES))
                mGateLogo->SetImage(in ? images->GetGraph65LogoSRCEXPOn() : images->GetGraph65LogoSRCEXPOff(),
                                    cImageWidget::STRETCHED);
            // Shown even when no images are held, in which case the logo keeps its last image.
            mGateLogo->show();
        }
        break;
    default: TRACE("Unhandled GateType: %d", type); break; // kept by the unit, which runs it as a gate
    }
}

// Works for both parts, as widgets that the block lacks are skipped. Type 6 on part 1, for
// example, hides the side-chain meter and the curve, shows its logo and sets the gain-reduction
// meter to -6400 to 0.
void cEastSpecialBlock::CompressorStateChanged(int type, bool in)
{
    using namespace EastSpecialBlockDetail;
    // Needed because LookOf answers for any number. An unknown type leaves curve, logo and panel
    // as they were, yet still sets the meter range below.
    if (type >= 0 && type <= 9)
    {
        const sCompressorLook look = LookOf(type);
        SetVisible(mSideChainOutputMeter, look.mSideChain);
        SetVisible(mCompressorGraph, look.mGraph);
        SetVisible(mSideChainPanel, look.mSideChain);
        if (mCompressorLogo != nullptr)
        {
            if (auto *images = Held<cCompImages>(cUIManagerHolder::HELD_COMP_IMAGES))
                mCompressorLogo->SetImage(CompressorLogo(*images, type, in), cImageWidget::STRETCHED);
            mCompressorLogo->show();
        }
    }
    else
        ERR_TRACE("Unhandled CompressType: %d", type);
    if (mGainReductionMeter == nullptr)
        return;
    // The range is set on every call, not just for type 8, so that changing from type 8 to another
    // type brings the ordinary range back.
    if (type == 8)
        mGainReductionMeter->SetMinAndMaxGain(LEVEL_AMP_GR_MINIMUM, LEVEL_AMP_GR_MAXIMUM);
    else
        mGainReductionMeter->SetMinAndMaxGain(GR_MINIMUM, GR_MAXIMUM);
}

// The key is the source that feeds the side chain and goes into mSideChainSource; mTargetChannel,
// the block's own channel, stays untouched. The call arrives through a queued connection, which
// can carry the key because the constructor registered its type.
void cEastSpecialBlock::SetTargetChannelStripKey(sChannelStripKey key)
{
    mSideChainSource = key;
    NotifySourceText();
}

void cEastSpecialBlock::NotifySourceText()
{
    using namespace EastSpecialBlockDetail;
    // The previous source must stop triggering this method before a new one is chosen, whichever
    // way the method ends. On the first call the connection is empty and disconnecting it does
    // nothing.
    disconnect(mSourceNameConnection);
    mSourceNameConnection = QMetaObject::Connection();
    if (mSideChainSourceText == nullptr)
        return;
    const QString selfKeyed = tr("Self Keyed", "Side-chain source");
    cChannelManager *channels = Channels();
    cChannel *channel = channels != nullptr ? channels->GetChannel(mSideChainSource) : nullptr;
    const eChannelStripType type = mSideChainSource.mChannelStripType;
    // Three cases read as self keyed: the source channel is not found, it is the block's own
    // channel, or it is a mix that the mixer's configuration lacks. The null test comes first and
    // also covers a missing channel manager, so the later tests can use both pointers. No name is
    // shown, so no rename needs watching.
    if (channel == nullptr || channel->GetChannelStripKey() == mTargetChannel ||
        (IsMixSourceType(type) && !channels->GetMixerConfiguration().DoesMixChannelExist(mSideChainSource)))
    {
        mSideChainSourceText->SetText(selfKeyed);
        return;
    }
    // The right half of a stereo pair is shown as its left half, and the connection made below
    // then follows the left half's name too. The type tested next is still that of the reported
    // key.
    if (channel->IsStereo() && !channel->IsLeftHandSide() && channel->GetPairedChannel() != nullptr)
        channel = channel->GetPairedChannel();
    if (type != INPUT_CHANNEL && !IsMixSourceType(type))
    {
        mSideChainSourceText->SetText(QStringLiteral("Unhandled: %1, %2")
                                          .arg(int(type))
                                          .arg(int(mSideChainSource.mChannelStripNumber)));
        return;
    }
    // The text the side-chain source popups give the channel.
    mSideChainSourceText->SetText(cSideChainSelectListWidgetPainter(channel, UNUSED_CHANNEL_KEY).GetDescription());
    // A rename runs this method again, which drops this connection and makes a fresh one. There is
    // thus never more than one, and the text is not rebuilt several times for one rename.
    mSourceNameConnection =
        connect(channel, &cChannel::ChannelNameChanged, this, &cEastSpecialBlock::NotifySourceText);
}
