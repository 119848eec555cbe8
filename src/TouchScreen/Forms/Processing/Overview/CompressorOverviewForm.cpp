/*
 * Builds a display panel whose look follows two values, the compressor type held by a watcher
 * object and the in/out state held by a hidden switch. Init creates the widgets and drivers first,
 * then links them to their sources, then takes over the selected channel; each step uses objects
 * made by the one before. A type change sets the title, chooses between curve and logo, shows or
 * hides the side-chain parts and sets the meter range, and then refreshes the logo. An in/out
 * change refreshes the logo alone.
 */
#include "TouchScreen/Forms/Processing/Overview/CompressorOverviewForm.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/DynamicsFormsProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/ProcessingOverviewProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CompImages.h"
#include "QVTQtGUIComponents/CompressorGraphWidget.h"
#include "QVTQtGUIComponents/CompressorTypeWatcher.h"
#include "QVTQtGUIComponents/DynamicsGraphDriver.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Processing/DynamicsFormParts.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewPanelParts.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <QCoreApplication>

namespace CompressorOverviewFormDetail
{
const QRect GRAPH(148, 84, 130, 130);
constexpr UWORD VALUE = PARAMETER_BASE;
// Both the table's size and the bound for type numbers from the watcher. A table row left out
// would still compile and leave a null title, so the two must grow together.
constexpr int TYPES = 10;
// By eCompressType, the title and whether the model shows its logo.
struct sType
{
    const char *mTitle;
    bool mLogo;
};
// The row's position is the type number, so the order matters. QT_TRANSLATE_NOOP merely marks the
// text for the translation tools; Common looks it up at run time and must use the same context
// string.
constexpr sType TYPE_TABLE[TYPES] = {{QT_TRANSLATE_NOOP("cUICommonTr", "Compressor Manual Peak"), false},
                                     {QT_TRANSLATE_NOOP("cUICommonTr", "Compressor Manual RMS"), false},
                                     {QT_TRANSLATE_NOOP("cUICommonTr", "Compressor Opto"), true},
                                     {QT_TRANSLATE_NOOP("cUICommonTr", "Compressor 27J"), false},
                                     {QT_TRANSLATE_NOOP("cUICommonTr", "Compressor 27 VU"), false},
                                     {QT_TRANSLATE_NOOP("cUICommonTr", "Compressor Ducker"), false},
                                     {QT_TRANSLATE_NOOP("cUICommonTr", "Compressor Peak Limiter 76"), true},
                                     {QT_TRANSLATE_NOOP("cUICommonTr", "Bruvik Compressor"), true},
                                     {QT_TRANSLATE_NOOP("cUICommonTr", "Compressor OptTronik Level Amp"), true},
                                     {QT_TRANSLATE_NOOP("cUICommonTr", "Compressor Bus"), true}};
constexpr int PEAK_LIMITER_76 = 6;
constexpr int LEVEL_AMP = 8;

QString Common(const char *text)
{
    return QCoreApplication::translate("cUICommonTr", text);
}

// The cases must match the rows of TYPE_TABLE that have a logo, which are 2, 6, 7, 8 and 9. Any
// other type, or a null images pointer, gives a null image, which SetGraphLogo tests for.
QImage Logo(cCompImages *images, int type, bool on)
{
    if (images == nullptr)
        return QImage();
    switch (type)
    {
    case 2: return on ? images->GetGraph130LogoOptoOn() : images->GetGraph130LogoOptoOff();
    case 6: return on ? images->GetGraph130Logo1176On() : images->GetGraph130Logo1176Off();
    case 7: return on ? images->GetGraph130LogoDynaCompOn() : images->GetGraph130LogoDynaCompOff();
    case 8: return on ? images->GetGraph130LogoLevelAmpOn() : images->GetGraph130LogoLevelAmpOff();
    case 9: return on ? images->GetGraph130LogoBusOn() : images->GetGraph130LogoBusOff();
    default: return QImage();
    }
}
} // namespace CompressorOverviewFormDetail

// Sets just the name and the fixed size; the widgets and drivers stay null until Init, and the
// slots use most of them without a test.
cCompressorOverviewForm::cCompressorOverviewForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CompressorOverviewForm"));
    setFixedSize(320, 267);
}

cCompressorOverviewForm::~cCompressorOverviewForm()
{
    mTypeWatcher.reset();
}

void cCompressorOverviewForm::Init(const QString &name)
{
    CreateUI(name);
    CreateStaticAssignments();
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cCompressorOverviewForm::ChangeChannel);
        // The signal tells of later changes only, so the channel that is already selected is taken
        // over here.
        ChangeChannel(holder->GetSelectedChannel());
    }
}

void cCompressorOverviewForm::CreateUI(const QString &name)
{
    using namespace CompressorOverviewFormDetail;
    namespace O = ProcessingOverviewProtocol;
    using OverviewPanelParts::Named;
    mPanel = OverviewPanelParts::MakeFrame(this, Common("Compressor"));
    mSideChainGraph = OverviewPanelParts::SideChainGraph(this, Named(O::COMP_SCF_GRAPH_FORMAT, name));

    mGraph = new cCompressorGraphWidget(this);
    mGraph->setGeometry(GRAPH);
    mGraph->Init(Named(O::COMP_GRAPH_FORMAT, name).c_str());
    mGraph->setObjectName(QStringLiteral("CompressorGraph"));
    mGraph->setEnabled(false);
    // Shares the curve's rectangle; CompressorTypeChanged shows one of the two and hides the
    // other.
    mLogo = new cImageWidget(this);
    mLogo->setObjectName(QStringLiteral("CompressorLogo"));
    mLogo->setGeometry(GRAPH);
    mLogo->hide();

    // The driver is the return value, while the meter widget comes back through the last argument.
    mGainReductionDriver =
        OverviewPanelParts::GainReductionMeter(this, Named(O::COMP_GR_METER_FORMAT, name), mGainReductionMeter);
    mOutputMeter = OverviewPanelParts::OutputMeter(this, -23040, 332);
    mOutputMeterDriver = OverviewPanelParts::OutputMeterDriver(mOutputMeter, Named(O::COMP_OUT_METER_FORMAT, name));

    mCopyPaste = OverviewPanelParts::CopyPasteOverlay(this, CPR_TARGET_COMPRESSOR, QRect(13, 82, 265, 133), 240, 40);
    // Takes the side-chain graph's rectangle as it is now, so the graph has to be made before this
    // overlay.
    mSideChainListen =
        OverviewPanelParts::ListenOverlay(this, MONITOR_COMP_SC_FILTER, mSideChainGraph->geometry(), 240, 40);
    mListen = OverviewPanelParts::ListenOverlay(this, MONITOR_COMP, GRAPH, 240, 40);

    {
        // The lock covers just the making of the watcher and is released before the widgets below
        // are made.
        cSyscallPollLocker lock;
        mTypeWatcher = MakeNetObject<cCompressorTypeWatcher>(Named(O::COMP_TYPE_WATCHER_FORMAT, name).c_str(), nullptr);
    }
    // Stays hidden: it serves as the holder of the in/out state, which SetGraphLogo reads with
    // GetIsOn.
    mInOut = new cSwitchWidget(this);
    mInOut->hide();
    mInOutDriver = new cSwitchControlDriverWrapper(mInOut, Named(O::COMP_IN_OUT_FORMAT, name).c_str());
    // The type comes on the dispatch thread.
    connect(mTypeWatcher.get(), &cCompressorTypeWatcher::compressorTypeChanged, this,
            &cCompressorOverviewForm::CompressorTypeChanged, Qt::QueuedConnection);
    connect(mInOut, &cSwitchWidget::StateChangedSignal, this, &cCompressorOverviewForm::SetGraphLogo);
    // Sets the look for the starting type. It has to come last, as it uses the title panel, graph,
    // logo, meter, listen overlay and switch made above.
    CompressorTypeChanged();
}

void cCompressorOverviewForm::CreateStaticAssignments()
{
    using namespace CompressorOverviewFormDetail;
    namespace S = ChannelSelectorProtocol;
    using ProcessingLinks::NameOf;
    using ProcessingLinks::Queue;
    // One source object serves the type and in/out links below, so a change of the selected
    // channel needs no new links here.
    const std::string selector = ProcessingLinks::SurfacePrefix() + S::LITE_OBJECT_NAME;
    OverviewPanelParts::LinkSideChain(mSideChainGraph, S::PARAM_COMPRESSOR_SC_BYPASS, S::PARAM_COMPRESSOR_SC_FREQUENCY,
                                      S::PARAM_COMPRESSOR_SC_TYPE);
    cDynamicsFormParts::LinkCompressorCurve(NameOf(mGraph->GetDriver()));
    mTypeWatcher->Link(selector.c_str(), S::PARAM_COMPRESSOR_TYPE, 0, 1);
    Queue(selector, S::PARAM_COMPRESSOR_IN, NameOf(mInOutDriver->GetAudioObject()), VALUE, false);
    // The meters last, behind every value they are read beside.
    OverviewPanelParts::LinkGainReductionMeter(mGainReductionDriver,
                                               MeteringProtocol::P_SELECTED_COMPRESSOR_GAIN_REDUCTION,
                                               S::PARAM_COMPRESSOR_IN);
    OverviewPanelParts::LinkOutputMeter(mOutputMeterDriver, MeteringProtocol::P_SELECTED_POST_COMPRESSOR);
}

void cCompressorOverviewForm::ChangeChannel(cChannel *Channel)
{
    // A null channel or one without a compressor is ignored, and the meter keeps the stereo
    // setting of the last accepted channel.
    if (Channel == nullptr || !Channel->HasComp())
        return;
    mChannel = Channel;
    mOutputMeterDriver->SetStereo(Channel->IsStereo());
}

void cCompressorOverviewForm::CompressorTypeChanged()
{
    using namespace CompressorOverviewFormDetail;
    // The type is read from the watcher when the slot runs, not carried by the call, so several
    // queued calls all end on the latest type. Without a watcher type 1 stands in.
    const int type = mTypeWatcher != nullptr ? mTypeWatcher->GetType() : 1;
    // A type outside the table, such as -1 or 10, gets the plain title and the curve. The range
    // test comes first in each use below, so the table is not indexed with it.
    const bool known = type >= 0 && type < TYPES;
    OverviewPanelParts::SetTitle(mPanel, Common(known ? TYPE_TABLE[type].mTitle : "Compressor"));
    const bool logo = known && TYPE_TABLE[type].mLogo;
    mGraph->setVisible(!logo);
    mLogo->setVisible(logo);
    // The 76 and the level amp have no side-chain filter.
    const bool noSideChain = type == PEAK_LIMITER_76 || type == LEVEL_AMP;
    mSideChainGraph->setVisible(!noSideChain);
    // An earlier call for type 6 or 8 may have left this flag on, so it is cleared before the
    // overlay's visibility is set and put back afterwards for those types.
    mSideChainListen->SetIgnoreVisibilityChanges(false);
    if (noSideChain)
        mSideChainListen->hide();
    else
        mSideChainListen->setVisible(mSideChainListen->GetListenSwitchStatus());
    mSideChainListen->SetIgnoreVisibilityChanges(noSideChain);
    // Both ranges span 6400 steps; the level amp's lies 55 lower. The other branch is needed to
    // restore the usual range when the type changes away from it.
    if (type == LEVEL_AMP)
        mGainReductionMeter->SetMinAndMaxGain(-6455, -55);
    else
        mGainReductionMeter->SetMinAndMaxGain(-6400, 0);
    SetGraphLogo();
}

void cCompressorOverviewForm::SetGraphLogo()
{
    using namespace CompressorOverviewFormDetail;
    const int type = mTypeWatcher != nullptr ? mTypeWatcher->GetType() : 1;
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    auto *images = holder != nullptr ? holder->GetHeld<cCompImages>(cUIManagerHolder::HELD_COMP_IMAGES) : nullptr;
    // For type 7 with the switch on this is the DynaComp "on" picture, and with it off the "off"
    // one.
    const QImage logo = Logo(images, type, mInOut->GetIsOn());
    // A null image leaves the old picture in place. For types without a logo that does not show,
    // because CompressorTypeChanged hides the logo widget.
    if (!logo.isNull())
        mLogo->SetImage(logo, cImageWidget::STRETCHED);
}
