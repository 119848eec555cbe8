/*
 * Builds the compressor page, then keeps it matched to two things that change separately: the
 * selected channel and the compressor type. A channel change goes through ChangeChannel, which
 * moves the histogram, side-chain panel, stereo state and permission block to the new channel. A
 * type change goes through CompressorTypeChanged to SetToCompressorType, which hides all layouts
 * and shows the one needed. The graph and value boxes select each other through a pair of slots.
 * The side-chain panel's visibility is tracked in mSideChainShown, which ShowSideChainPanel keeps
 * up to date.
 */
#include "TouchScreen/Forms/Processing/CompressorForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/CompressorTypeWatcher.h"
#include "QVTQtGUIComponents/HistogramManager.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchableColouredPanel.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/Processing/DynamicsFormParts.h"
#include "TouchScreen/Forms/Processing/SideChainFilterPanel.h"

#include <QCoreApplication>

namespace CompressorFormDetail
{
// eCompressType.
enum eType : int
{
    // The switch in SetToCompressorType compares these with the plain int the type watcher
    // returns, so the numbers must keep matching eCompressType.
    TYPE_MANUAL_PEAK = 0,
    TYPE_MANUAL_RMS = 1,
    TYPE_OPTO = 2,
    TYPE_27J = 3,
    TYPE_27VU = 4,
    TYPE_DUCKER = 5,
    TYPE_A76 = 6,
    TYPE_DYNA_COMP = 7,
    TYPE_LEVEL_AMP = 8,
    TYPE_BUS = 9
};
// eUserPermissions.
constexpr int PERMISSION_DYNAMICS = 13;
constexpr int PERMISSION_COMPRESSOR = 20;

// The standard layout's movable parts, for the manual types and the ducker.
struct sPlace
{
    // Positions and sizes are held unscaled; ApplyPositions passes each through Scaled before use.
    QPoint mThreshold;
    QPoint mDepth;
    QPoint mAttack;
    QPoint mHold;
    QPoint mRelease;
    QRect mGainReduction;
    QRect mOutput;
    QRect mSideChain;
    QRect mGraph;
};
// The values are matched to the fields of sPlace by order alone, so reordering the fields means
// reordering both tables. Hold and depth have places here too, although the standard layout hides
// them.
const sPlace STANDARD{{380, 207}, {380, 300}, {140, 20}, {18, 10}, {260, 20}, {320, 110, 16, 260},
                      {338, 110, 16, 260}, {30, 110, 16, 260}, {53, 110, 260, 260}};
const sPlace DUCKER{{60, 315}, {180, 315}, {350, 70}, {350, 160}, {350, 250}, {280, 85, 16, 220},
                    {300, 85, 16, 220}, {30, 85, 16, 220}, {53, 85, 220, 220}};

// The casts drop the fraction: at a factor of 1.5, y = 207 gives 310.5 and becomes 310.
QPoint Scaled(const QPoint &point)
{
    const double s = cScreenScaling::GetScalingFactor();
    return QPoint(int(point.x() * s), int(point.y() * s));
}

QRect Scaled(const QRect &rect)
{
    return cQVTScreenScaling::GetScaledGeometry(rect.x(), rect.y(), rect.width(), rect.height());
}

// Only direct children are searched, so a text display nested deeper is not taken for the caption.
// The result is null when there is none, and callers must test it.
cTextDisplay *Caption(const cLabeledComponent *component)
{
    return component != nullptr ? component->findChild<cTextDisplay *>(QString(), Qt::FindDirectChildrenOnly)
                                : nullptr;
}
} // namespace CompressorFormDetail

cCompressorForm::cCompressorForm(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    setWindowTitle(QStringLiteral("Compressor"));
    setObjectName(QStringLiteral("CompressorForm"));
    SetHelpName(QStringLiteral("Comp"));
    const double factor = cScreenScaling::GetScalingFactor();
    setFixedSize(int(WIDTH * factor), int(HEIGHT * factor));

    // These four steps must leave the side-chain panel, output meter driver, dyna comp peak
    // wrapper and type watcher in place, as the code below uses them without null tests.
    CreateUI();
    CreateCompGraphPanelAndMeters();
    CreatePermissionsBlocks();
    CreateStaticAssignments();

    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder != nullptr)
    {
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cCompressorForm::InputConfigurationChanged);
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cCompressorForm::MixerConfigurationChanged);
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cCompressorForm::ChangeChannel);
        // The signal only tells of later changes, so the channel already selected is fetched here.
        ChangeChannel(holder->GetSelectedChannel());
    }
    // Queued, so the slot runs later from this form's event loop and not inside the watcher's
    // emit.
    connect(mTypeWatcher.get(), &cCompressorTypeWatcher::compressorTypeChanged, this,
            &cCompressorForm::CompressorTypeChanged, Qt::QueuedConnection);
    // The first layout is applied directly, because CompressorTypeChanged returns early when the
    // page is not shown or the type is the stored one.
    mCurrentType = mTypeWatcher->GetType();
    SetToCompressorType();
    CompressorIn();
}

cCompressorForm::~cCompressorForm()
{
    // The watcher reports to this form: it goes first.
    mTypeWatcher.reset();
}

QString cCompressorForm::GetInOutCaption() const
{
    const cTextDisplay *caption = CompressorFormDetail::Caption(mInOutComponent);
    return caption != nullptr ? caption->GetText() : QString();
}

// Type changes that arrive while the page is hidden are dropped by CompressorTypeChanged, so the
// type is checked again on showing.
void cCompressorForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    CompressorTypeChanged();
}

void cCompressorForm::CompressorTypeChanged()
{
    if (!IsShown())
        return;
    // The type is read now, not carried by the signal. If two changes are queued, the first call
    // may already see the final type, and the second then finds nothing to do.
    const int type = mTypeWatcher->GetType();
    if (type == mCurrentType)
        return;
    mCurrentType = type;
    SetToCompressorType();
}

void cCompressorForm::ChangeChannel(cChannel *Channel)
{
    // A null channel or one without a compressor is ignored, and the page stays on the channel it
    // had.
    if (Channel == nullptr || !Channel->HasComp())
        return;
    // The histogram manager is given both the old and the new channel, so this must come before
    // mChannel is overwritten. The old one is null on the first call and after a configuration
    // change has cleared it.
    if (cHistogramManager *histograms = cHistogramManager::Instance())
        histograms->ConnectCompWidget(mHistogram, mChannel, Channel);
    mChannel = Channel;
    SetHelpTag(Channel->IsInput() ? QStringLiteral("CompressorInput") : QString());
    mSideChain->SetChannel(Channel);
    mOutputMeterDriver->SetStereo(Channel->IsStereo());
    SetSkinsStereo(Channel->IsStereo());
    // The block has to be updated first, since UpdateTFTConnectedControls acts on whether it is
    // blocking.
    UpdatePermissionsBlocks();
    UpdateTFTConnectedControls();
}

// Only the pointer is dropped. The permission block, histogram and side-chain panel stay as they
// were until the next ChangeChannel.
void cCompressorForm::InputConfigurationChanged()
{
    if (mChannel != nullptr && mChannel->IsInput())
        mChannel = nullptr;
}

void cCompressorForm::MixerConfigurationChanged()
{
    if (mChannel != nullptr && !mChannel->IsInput())
        mChannel = nullptr;
}

void cCompressorForm::UpdatePermissionsBlocks()
{
    using namespace CompressorFormDetail;
    // Stored before the block is tested, so GetPermission is right even when there is no block.
    // Without a channel it is -1, which turns the block off.
    mPermission = mChannel != nullptr ? cDynamicsFormParts::PermissionOf(int(mChannel->GetStripType()),
                                                                         PERMISSION_DYNAMICS, PERMISSION_COMPRESSOR)
                                      : -1;
    if (mBlock == nullptr)
        return;
    if (mPermission < 0)
    {
        mBlock->SetEnabled(false);
        return;
    }
    mBlock->SetPermission(eUserPermissions(mPermission));
    mBlock->SetEnabled(true);
}

void cCompressorForm::UpdateTFTConnectedControls()
{
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    if (manager == nullptr || mBlock == nullptr || !mBlock->IsBlocking())
        return;
    // qobject_cast gives null for a null object or one that is not a widget, and the test below
    // covers both.
    auto *widget = qobject_cast<QWidget *>(manager->GetCurrentWidget());
    // Only a control inside this page is disconnected, so blocking this page does not take the
    // controller from a widget elsewhere.
    if (widget != nullptr && isAncestorOf(widget))
        manager->DisconnectCurrentWidget();
}

// The way from graph to boxes: picking a point asks the matching value box to connect. Other
// points are ignored.
void cCompressorForm::GraphDragPointSelected(cCompressorGraphWidget::eCompDragPoint DragPoint)
{
    switch (DragPoint)
    {
    case cCompressorGraphWidget::COMP_POINT_DEPTH: mDepth->PublicRequestConnection(); break;
    case cCompressorGraphWidget::COMP_POINT_THRESHOLD: mThreshold->PublicRequestConnection(); break;
    case cCompressorGraphWidget::COMP_POINT_RATIO: mRatio->PublicRequestConnection(); break;
    case cCompressorGraphWidget::COMP_POINT_GAIN: mGain->PublicRequestConnection(); break;
    default: break;
    }
}

void cCompressorForm::GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl)
{
    // Only gaining the connection selects a drag point; losing it leaves the graph's selection as
    // it is.
    if (!ConnectedToExternalControl)
        return;
    // sender() is only set while a signal is being delivered to this object, so this slot must be
    // reached through a connection. Called directly it would not know which box was meant.
    const QObject *from = sender();
    if (from == mThreshold)
        emit RequestGraphDragPointSelection(cCompressorGraphWidget::COMP_POINT_THRESHOLD);
    else if (from == mRatio)
        emit RequestGraphDragPointSelection(cCompressorGraphWidget::COMP_POINT_RATIO);
    else if (from == mGain)
        emit RequestGraphDragPointSelection(cCompressorGraphWidget::COMP_POINT_GAIN);
    else if (from == mDepth)
        emit RequestGraphDragPointSelection(cCompressorGraphWidget::COMP_POINT_DEPTH);
}

// The first two components and the last two swap places: one pair is visible while the path is on,
// the other while it is off. Turning it off also asks the dry and wet boxes to disconnect.
void cCompressorForm::ParallelPathMode(UBYTE On)
{
    const bool on = On != 0;
    mDryWetComponents[0]->setVisible(on);
    mDryWetComponents[1]->setVisible(on);
    mDryWetComponents[2]->setVisible(!on);
    mDryWetComponents[3]->setVisible(!on);
    if (!on)
    {
        mDry->PublicRequestDisconnection();
        mWet->PublicRequestDisconnection();
    }
}

void cCompressorForm::SCFButtonPressed()
{
    // Comparing with mSideChainShown avoids repeating a show or hide that is already in effect.
    const bool on = mSCFSwitch->GetState() != 0;
    if (on && !mSideChainShown)
        ShowSideChainPanel(true);
    else if (!on && mSideChainShown)
        ShowSideChainPanel(false);
}

// Hiding also releases the panel's boxes; showing does nothing beyond making it visible.
void cCompressorForm::ShowSideChainPanel(bool show)
{
    if (show)
    {
        mSideChain->show();
        mSideChainShown = true;
        return;
    }
    mSideChain->hide();
    mSideChainShown = false;
    mSideChain->ReleaseBoxes();
}

void cCompressorForm::CompressorIn()
{
    ShowSkinBackgrounds();
}

// The standard and ducker layouts share these nine widgets, so all nine are placed on every call
// and none keeps a place from the other layout. The threshold component, for example, goes from
// (380, 207) to (60, 315) for the ducker, before scaling. Visibility is left to the caller.
void cCompressorForm::ApplyPositions(bool ducker)
{
    using namespace CompressorFormDetail;
    const sPlace &place = ducker ? DUCKER : STANDARD;
    mThresholdComponent->move(Scaled(place.mThreshold));
    mDepthComponent->move(Scaled(place.mDepth));
    mAttackComponent->move(Scaled(place.mAttack));
    mHoldComponent->move(Scaled(place.mHold));
    mReleaseComponent->move(Scaled(place.mRelease));
    mGainReductionMeter->setGeometry(Scaled(place.mGainReduction));
    mOutputMeter->setGeometry(Scaled(place.mOutput));
    mSideChainMeter->setGeometry(Scaled(place.mSideChain));
    mGraph->setGeometry(Scaled(place.mGraph));
}

void cCompressorForm::SetToCompressorType()
{
    using namespace CompressorFormDetail;
    // Everything is hidden first and the cases below only show what they need, so no case has to
    // know the previous type. Every entry of mSkins must be non-null here.
    for (cImageWidget *skin : mSkins)
        skin->hide();
    mCompPanel->hide();
    mPeakWatermark->hide();
    mRMSWatermark->hide();
    mDuckerLogo->hide();
    // These two are asked to disconnect on every type change, even to the ducker, which shows
    // them.
    mHold->PublicRequestDisconnection();
    mDepth->PublicRequestDisconnection();
    ReleaseSkinRotaries();
    // Puts the usual caption back, so only the ducker case has to change it.
    if (cTextDisplay *caption = Caption(mInOutComponent))
        caption->SetText(QCoreApplication::translate("cCompressorForm", "Comp"));

    // Shared by the manual types and the ducker. The flag swaps hold and depth for knee, ratio and
    // gain, and the side-chain panel is shown either way.
    const auto standard = [this](bool ducker) {
        mCompPanel->show();
        mHoldComponent->setVisible(ducker);
        mDepthComponent->setVisible(ducker);
        mKneeComponent->setVisible(!ducker);
        mRatioComponent->setVisible(!ducker);
        mGainComponent->setVisible(!ducker);
        mSCFPanel->hide();
        ShowSideChainPanel(true);
        mDuckerLogo->setVisible(ducker);
        ApplyPositions(ducker);
        mAttackReleasePanel->setVisible(!ducker);
    };
    switch (mCurrentType)
    {
    case TYPE_MANUAL_PEAK:
    case TYPE_MANUAL_RMS:
        // The outer condition picks one of two watermarks, so exactly one is visible for the
        // manual types.
        mPeakWatermark->setVisible(mCurrentType == TYPE_MANUAL_PEAK);
        mRMSWatermark->setVisible(mCurrentType == TYPE_MANUAL_RMS);
        standard(false);
        break;
    case TYPE_DUCKER:
        // The ducker layout hides these two boxes, so they are asked to disconnect before they
        // disappear.
        mRatio->PublicRequestDisconnection();
        mGain->PublicRequestDisconnection();
        standard(true);
        if (cTextDisplay *caption = Caption(mInOutComponent))
            caption->SetText(QCoreApplication::translate("cCompressorForm", "Ducker"));
        break;
    case TYPE_OPTO:
    case TYPE_DYNA_COMP:
    case TYPE_BUS:
        // Skin indices differ from type numbers, so the type is translated here: bus is type 9 but
        // skin 6.
        mSkins[mCurrentType == TYPE_OPTO ? SKIN_OPTO : mCurrentType == TYPE_BUS ? SKIN_BUS : SKIN_DYNA_COMP]->show();
        mSCFPanel->hide();
        ShowSideChainPanel(true);
        break;
    case TYPE_27J:
    case TYPE_27VU:
        mSkins[SKIN_SHARED]->show();
        mSkins[mCurrentType == TYPE_27J ? SKIN_27J : SKIN_27VU]->show();
        // The standard layout's panel stays hidden for these types, so its boxes are asked to
        // disconnect. Hold and depth were asked above.
        for (cValueWidget *box : {mAttack, mRelease, mRatio, mThreshold, mGain})
            box->PublicRequestDisconnection();
        mSCFPanel->show();
        // The panel follows the side-chain filter button on these skins.
        if (mSCFSwitch->GetState() != 0)
            ShowSideChainPanel(true);
        else if (mSideChainShown)
            ShowSideChainPanel(false);
        break;
    case TYPE_A76:
    case TYPE_LEVEL_AMP:
        mSkins[SKIN_SHARED]->show();
        mSkins[mCurrentType == TYPE_A76 ? SKIN_A76 : SKIN_LEVEL_AMP]->show();
        mSCFPanel->hide();
        // The side-chain boxes are released on both paths: ShowSideChainPanel(false) does it as
        // part of hiding, and the other branch calls it directly.
        if (mSideChainShown)
            ShowSideChainPanel(false);
        else
            mSideChain->ReleaseBoxes();
        if (mCurrentType == TYPE_A76)
            mSideChain->ClosePopup();
        break;
    // Everything hidden above stays hidden, while the side-chain panel keeps its state. The number
    // remains in mCurrentType, so CompressorTypeChanged will not lay the page out again until the
    // type differs.
    default: ERR_TRACE("Unhandled compressor type: %d", mCurrentType); break;
    }
}
