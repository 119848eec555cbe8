/*
 * Builds two views of the same EQ in one rectangle, a fader bank and a twelve-band graph, and
 * shows one of them at a time. Both are linked to the channel selector lite from the start, so the
 * hidden one is fed as well and a change of type only swaps visibility. The type arrives through
 * NewGEQType, crosses to the GUI thread as a queued signal and ends in HandleGEQTypeChanged. The
 * selected channel matters here just for the meter, which has to know whether it is stereo.
 */
#include "TouchScreen/Forms/Processing/Overview/GEQOverviewForm.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/GraphicEQWidgetProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTCommon/Protocol/ProcessingOverviewProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/GraphicEQWidget.h"
#include "QVTQtGUIComponents/GraphicEQWidgetDriver.h"
#include "QVTQtGUIComponents/PEQFiltSlopeSelectWithRTAWidget.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewPanelParts.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

namespace GEQOverviewFormDetail
{
constexpr UWORD VALUE = PARAMETER_BASE;
// The faders, the twelve-band graph and both overlays use this rectangle, so the overlays fit
// whichever view is showing.
const QRect GRAPH(14, 84, 278, 130);
} // namespace GEQOverviewFormDetail

cGEQOverviewForm::cGEQOverviewForm(QWidget *parent)
    : QWidget(parent), cGraphicEQTypeDriver(ProcessingOverviewProtocol::GEQ_TYPE_DRIVER_NAME)
{
    // Bases are built in the order they are declared, so cRegistrationLock stands before
    // cGraphicEQTypeDriver and covers its registration. That base is complete by now, and the lock
    // is given up before the widgets are built. Changing the order of the bases would break this.
    ReleaseRegistrationLock();
    setObjectName(QStringLiteral("GEQOverviewForm"));
    setFixedSize(320, 267);
    CreateUI();
    // Needs the widgets and drivers from CreateUI, whose net object names it links.
    CreateStaticAssignments();
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cGEQOverviewForm::ChangeChannel);
        // The signal reports later changes, so the channel that is already selected has to be
        // fetched once by hand.
        ChangeChannel(holder->GetSelectedChannel());
    }
    // The type comes on the dispatch thread; what it changes is the GUI's.
    qRegisterMetaType<eGEQType>("eGEQType");
    // A queued connection stores a copy of the argument in an event, which Qt can do only for a
    // registered type; hence the registration comes first.
    connect(this, &cGEQOverviewForm::GEQTypeChanged, this, &cGEQOverviewForm::HandleGEQTypeChanged,
            Qt::QueuedConnection);
}

cGEQOverviewForm::~cGEQOverviewForm()
{
    // The panel is its own net object and goes with its Qt parent, so no
    // tNetObjectPtr holds it: it leaves the router here, so that no type
    // reaches a panel whose widgets are going.
    cSyscallPollLocker lock;
    cGraphicEQTypeDriver::Unregister();
}

void cGEQOverviewForm::CreateUI()
{
    using namespace GEQOverviewFormDetail;
    namespace G = GraphicEQWidgetProtocol;
    namespace O = ProcessingOverviewProtocol;
    using OverviewPanelParts::Named;
    const QString name = QString::fromLatin1(O::GEQ_PANEL_NAME);
    mPanel = OverviewPanelParts::MakeFrame(this, tr("NEQ"));

    mFaders = new cGraphicEQWidget(DEFAULT_CONTROL_DATA, this);
    mFaders->setGeometry(GRAPH);
    // Constant Q is the starting look, kept until a type arrives; the twelve-band graph starts
    // hidden to match.
    const QString look = cGraphicEQTypeDriver::GetOverviewFaderStyleFromGEQType(GEQ_CONSTANT_Q);
    mFaders->Init(Named(G::FADER_BANK_NAME, name).c_str(), UBYTE(NUMBER_OF_BANDS), look, false);
    // The bank names itself after its driver; the panel's name goes back.
    mFaders->setObjectName(QStringLiteral("GEQWidget"));
    mFaders->SetStyle(look);
    mFaders->setEnabled(false);

    mTwelveBandGraph = new cPEQFiltSlopeSelectWithRTAWidget(this, DEFAULT_CONTROL_DATA);
    mTwelveBandGraph->setGeometry(GRAPH);
    // Every band on one page, and no analyser: the overview draws the
    // curves alone.
    mTwelveBandGraph->Init(O::GEQ_TWELVE_BAND_GRAPH_KIND, cPEQWithRTAWidget::RTA_PEQ_MODE_TWELVE_BANDS, 0, false);
    // The widget names itself after its driver; the panel's name goes back.
    mTwelveBandGraph->QWidget::setObjectName(QStringLiteral("mPEQGraph"));
    mTwelveBandGraph->SetFillSeparateCurves(false);
    mTwelveBandGraph->setEnabled(false);
    mTwelveBandGraph->hide();

    mOutputMeter = OverviewPanelParts::OutputMeter(this, -12288, 0);
    mOutputMeterDriver = OverviewPanelParts::OutputMeterDriver(mOutputMeter, Named(G::OUT_METER_NAME, name));
    // The overlays are made after the views they cover, since Qt stacks later siblings above
    // earlier ones.
    mCopyPaste = OverviewPanelParts::CopyPasteOverlay(this, CPR_TARGET_NEQ, GRAPH, 240, 40);
    mListen = OverviewPanelParts::ListenOverlay(this, MONITOR_GEQ, GRAPH, 240, 40);
}

void cGEQOverviewForm::CreateStaticAssignments()
{
    using namespace GEQOverviewFormDetail;
    namespace S = ChannelSelectorProtocol;
    namespace G = GraphicEQWidgetProtocol;
    using ProcessingLinks::NameOf;
    using ProcessingLinks::Queue;
    const std::string selector = ProcessingLinks::SurfacePrefix() + S::LITE_OBJECT_NAME;
    // Gains are consecutive parameters: band 0 uses PARAM_GEQ_FIRST_GAIN and band 27 that value
    // plus 27. A band for which the bank gives no name is passed over.
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        if (const char *fader = mFaders->GetBandFaderNetObjectName(UBYTE(band)))
            Queue(selector, UWORD(S::PARAM_GEQ_FIRST_GAIN + band), fader, VALUE, true);
    Queue(selector, S::PARAM_GEQ_IN, NameOf(mFaders->GetDriver()), G::P_BYPASS, false);

    ProcessingLinks::QueueTwelveBandGraph(selector, NameOf(mTwelveBandGraph->GetPEQObject()));

    // The target is this panel itself, under the name given to its type driver base in the
    // constructor.
    Queue(selector, S::PARAM_GEQ_TYPE, cGraphicEQTypeDriver::GetName(), G::P_GEQ_TYPE, true);
    // The meter last, behind the faders and curve it is read beside.
    OverviewPanelParts::LinkOutputMeter(mOutputMeterDriver, MeteringProtocol::P_SELECTED_POST_GEQ);
}

void cGEQOverviewForm::ChangeChannel(cChannel *Channel)
{
    // With no channel, or one without a graphic EQ, the last suitable channel and the meter's
    // layout stay as they are.
    if (Channel == nullptr || !Channel->HasGEQ())
        return;
    mChannel = Channel;
    mOutputMeterDriver->SetStereo(Channel->IsStereo());
}

void cGEQOverviewForm::NewGEQType(eGEQType type)
{
    emit GEQTypeChanged(type);
}

void cGEQOverviewForm::HandleGEQTypeChanged(eGEQType Type)
{
    if (Type == GEQ_TWELVE_BAND_PEQ)
    {
        // The view that goes is hidden before the other is shown, so the two are never both
        // visible in their shared rectangle. The fader style is left alone, as the faders are out
        // of sight.
        mFaders->hide();
        mTwelveBandGraph->show();
        return;
    }
    mTwelveBandGraph->hide();
    // The bank is restyled before it is shown, so it does not appear in the look of the previous
    // type. A repeat of the same type ends in the same state.
    mFaders->SetStyle(cGraphicEQTypeDriver::GetOverviewFaderStyleFromGEQType(Type));
    mFaders->show();
}
