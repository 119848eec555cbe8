/*
 * Builds a small panel of two labels and a logo, and keeps them current from two independent
 * sources. Assigned and bypassed states come from the net driver: it emits the panel's public
 * signals, and queued connections run the private slots that set the labels. The logo instead
 * follows the selected channel, worked out afresh from the channel's insert return whenever the
 * channel or one of its insert points changes. Init must run once the panel is constructed, as the
 * labels, the driver and the links are all made there.
 */
#include "TouchScreen/Forms/Processing/Overview/InsertOverviewForm.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/ProcessingOverviewProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/DynamicsImages.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/Overview/InsertOverviewFormDriver.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewPanelParts.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

namespace InsertOverviewFormDetail
{
// Gives null while there is no font manager; callers then leave the label's font as it is. The
// pointer leads into the manager's own styles, so it is not the caller's to free.
const sFontStyle *Font(bool highlighted)
{
    if (!cTouchScreenFontManager::Exists())
        return nullptr;
    cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    return highlighted ? &fonts->mYellowTextStyle : &fonts->mLabelStyle;
}
} // namespace InsertOverviewFormDetail

cInsertOverviewForm::cInsertOverviewForm(bool compact, QWidget *parent) : QWidget(parent), mCompact(compact)
{
    setObjectName(QStringLiteral("InsertOverviewForm"));
    // Both heights share one width; mCompact later picks the matching vertical positions in
    // CreateUI.
    setFixedSize(120, compact ? 131 : 267);
    // Queued, so the slot runs from the event loop of the panel's thread. A direct call would
    // change widgets on the dispatch thread, where the driver emits.
    connect(this, &cInsertOverviewForm::SignalInsertAssigned, this, &cInsertOverviewForm::InsertSignaledAssigned,
            Qt::QueuedConnection);
    connect(this, &cInsertOverviewForm::SignalInsertBypassed, this, &cInsertOverviewForm::InsertSignaledBypassed,
            Qt::QueuedConnection);
}

cInsertOverviewForm::~cInsertOverviewForm()
{
    // No message may reach a driver whose panel is going.
    mDriver.reset();
}

// The order matters. The point comes first because the links and the channel lookup choose by it,
// the widgets must exist before ChangeChannel can show or hide the logo, and the driver must exist
// before its name can be linked.
void cInsertOverviewForm::Init(const QString &name, cChannel::eInsertPoint point, const QString &title)
{
    mPoint = point;
    CreateUI(title);
    {
        // The driver's constructor has to run under the dispatch lock; the block ends the lock
        // before the links are queued.
        cSyscallPollLocker lock;
        mDriver = MakeNetObject<cInsertOverviewFormDriver>(
            OverviewPanelParts::Named(ProcessingOverviewProtocol::INSERT_DRIVER_FORMAT, name).c_str(), this);
    }
    CreateStaticAssignments();
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cInsertOverviewForm::ChangeChannel);
        // The signal tells only of later changes, so the channel already selected is taken by
        // hand.
        ChangeChannel(holder->GetSelectedChannel());
    }
}

void cInsertOverviewForm::CreateUI(const QString &title)
{
    mPanel = OverviewPanelParts::MakeFrame(this, title);
    mBypassed = new cTextDisplay(this);
    mBypassed->setObjectName(QStringLiteral("InsertBypassedLabel"));
    // The labels are centred across the panel: 14 + 92 = 106 leaves 14 of the 120 on the right.
    // The logo is too, at its default size: 36 + 48 + 36 = 120.
    mBypassed->setGeometry(14, mCompact ? 37 : 71, 92, 25);
    mBypassed->SetAlignment(Qt::AlignCenter);
    mAssigned = new cTextDisplay(this);
    mAssigned->setObjectName(QStringLiteral("InsertAssignedLabel"));
    mAssigned->setGeometry(14, mCompact ? 68 : 136, 92, 25);
    mAssigned->SetAlignment(Qt::AlignCenter);
    for (cTextDisplay *label : {mBypassed, mAssigned})
    {
        // Lets a press on a label pass through to the widget beneath, as the panel itself handles
        // none.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (const sFontStyle *font = InsertOverviewFormDetail::Font(false))
            label->SetFontStyle(*font);
    }
    mDynamicsLogo = new cImageWidget(this);
    mDynamicsLogo->setObjectName(QStringLiteral("InsertDynamicsLogo"));
    mDynamicsLogo->setGeometry(36, mCompact ? 97 : 165, 48, 24);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (auto *images = holder != nullptr ? holder->GetHeld<cDynamicsImages>(cUIManagerHolder::HELD_DYNAMICS_IMAGES)
                                         : nullptr)
    {
        const QImage logo = images->GetKiv6LogoSmall();
        mDynamicsLogo->SetImage(logo, cImageWidget::NATURAL_SIZE);
        // Fits the widget to the picture; with a null image it keeps the 48 by 24 set above.
        if (!logo.isNull())
            mDynamicsLogo->setFixedSize(logo.size());
    }
    mDynamicsLogo->setAttribute(Qt::WA_TransparentForMouseEvents);
    mDynamicsLogo->hide();
    // Start state until the first messages arrive: "Unassigned", with the bypass label hidden and
    // empty.
    InsertSignaledAssigned(false);
    InsertSignaledBypassed(false);
}

// Links two parameters of the selector to the two methods that the driver's EntrypointMessage
// handles. The selector has separate parameters for inserts A and B, and a point other than
// INSERT_B takes those of A.
void cInsertOverviewForm::CreateStaticAssignments()
{
    namespace S = ChannelSelectorProtocol;
    namespace P = ProcessingOverviewProtocol;
    const std::string selector = ProcessingLinks::SurfacePrefix() + S::LITE_OBJECT_NAME;
    const std::string driver = ProcessingLinks::NameOf(mDriver.get());
    const bool b = mPoint == cChannel::INSERT_B;
    ProcessingLinks::Queue(selector, b ? S::PARAM_INSERT_B_ASSIGNED : S::PARAM_INSERT_A_ASSIGNED, driver,
                           P::P_INSERT_ASSIGNED, false);
    ProcessingLinks::Queue(selector, b ? S::PARAM_INSERT_B_BYPASS : S::PARAM_INSERT_A_BYPASS, driver,
                           P::P_INSERT_BYPASSED, false);
}

void cInsertOverviewForm::InsertSignaledAssigned(bool Assigned)
{
    if (const sFontStyle *font = InsertOverviewFormDetail::Font(Assigned))
        mAssigned->SetFontStyle(*font);
    mAssigned->SetText(Assigned ? tr("Assigned", "Audio source/destination")
                                : tr("Unassigned", "Audio source/destination"));
    // A bypass means nothing for an insert that is not there.
    mBypassed->setVisible(Assigned);
}

// The text is set even while the label is hidden, so the two states may arrive in either order:
// bypassed first, then assigned, still ends with "Bypassed" on view.
void cInsertOverviewForm::InsertSignaledBypassed(bool Bypassed)
{
    mBypassed->SetText(Bypassed ? tr("Bypassed", "Processing control") : QString());
}

void cInsertOverviewForm::ChangeChannel(cChannel *Channel)
{
    // A null channel or one without inserts changes nothing: the panel stays with the channel it
    // had, still connected to it.
    if (Channel == nullptr || !Channel->HasInserts())
        return;
    // Undone before the new connections are made; otherwise selecting the same channel again would
    // connect each signal twice. A channel destroyed meanwhile reads as null here, and Qt has
    // already dropped its connections.
    if (mChannel != nullptr)
    {
        disconnect(mChannel, &cChannel::InsertSendPointUpdated, this, &cInsertOverviewForm::SendPointUpdated);
        disconnect(mChannel, &cChannel::InsertReturnReceivePointUpdated, this,
                   &cInsertOverviewForm::ReceivePointUpdated);
    }
    mChannel = Channel;
    // Mixes have no second insert: the labels stay as they were.
    if (!Channel->IsInput() && mPoint == cChannel::INSERT_B)
        return;
    connect(Channel, &cChannel::InsertSendPointUpdated, this, &cInsertOverviewForm::SendPointUpdated);
    connect(Channel, &cChannel::InsertReturnReceivePointUpdated, this, &cInsertOverviewForm::ReceivePointUpdated);
    SetDynamicsIcon();
}

void cInsertOverviewForm::SendPointUpdated(cChannel *Channel)
{
    // Acts only for the channel now followed.
    if (Channel == mChannel)
        SetDynamicsIcon();
}

void cInsertOverviewForm::ReceivePointUpdated(cChannel *Channel)
{
    if (Channel == mChannel)
        SetDynamicsIcon();
}

// Walks back from the insert's return to the send point feeding it, then to that point's owner.
// Only the return side decides: a missing link on the way, or an owner of another type, gives null
// and so hides the logo.
const cAudioSendPointParent *cInsertOverviewForm::GetCurrentDynamicsUnit() const
{
    if (mChannel == nullptr || !mChannel->HasInserts(mPoint))
        return nullptr;
    const cAudioReceivePoint *back = mChannel->GetInsertReturnPoint(mPoint);
    const cAudioSendPoint *source = back != nullptr ? back->GetSendPoint() : nullptr;
    if (source == nullptr || source->GetParentType() != AUDIO_POINT_PARENT_DYNAMICS_UNIT)
        return nullptr;
    return source->GetParent();
}

void cInsertOverviewForm::SetDynamicsIcon()
{
    mDynamicsLogo->setVisible(GetCurrentDynamicsUnit() != nullptr);
}
