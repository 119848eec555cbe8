/*
 * Shows one AMM channel index as a small meter above a square of state and role colours. The
 * object is itself the target of the manager's parameter links: EntrypointMessage stores each flag
 * and emits CheckStateSignal, whose queued connection runs CheckStateSlot from the event loop to
 * choose the colours that paintEvent draws. While mRelinking is set, flags are stored without a
 * refresh until the mode value arrives. The links are computed from mKey and mAMM, so these are
 * replaced only after the old links are removed.
 */
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelOverview.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/AMMScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/AMMImages.h"
#include "QVTQtGUIComponents/UserControlMeter.h"
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelLookup.h"

#include <QPainter>

#include <cstdio>

namespace AMMChannelOverviewDetail
{
namespace P = AMMScreenProtocol;
using M = cUIAutoMicMixerManager;

} // namespace AMMChannelOverviewDetail

cAMMChannelOverview::cAMMChannelOverview(const char *name, UBYTE index, const cControlData &controlData,
                                         QWidget *parent)
    : QWidget(parent), cNetObject(name, AMMScreenProtocol::OVERVIEW_PARAMETERS), cControlData(controlData),
      mManager(HeldAMMManager()), mAMM(AMM_NONE), mIndex(index)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    SyncToAMMChannel();
    CreateUI();
    CreateDrivers();
    // Set before the links are requested, so that the first flags, arriving one by one, do not
    // each cause a refresh with half the state known.
    mRelinking = true;
    CreateAssignments(false);
    if (mManager != nullptr)
    {
        // Queued, so the relinking runs from the event loop and not inside the manager's own emit.
        connect(mManager, &cUIAutoMicMixerManager::NumberOfAMMsChanged, this,
                &cAMMChannelOverview::NumberOfAMMsChanged, Qt::QueuedConnection);
        connect(mManager, &cUIAutoMicMixerManager::AMMInputsChanged, this, &cAMMChannelOverview::AMMInputsChanged,
                Qt::QueuedConnection);
    }
    // Called directly because an empty index makes no links, and so no mode value would come to
    // set its look.
    CheckStateSlot();
    connect(this, &cAMMChannelOverview::CheckStateSignal, this, &cAMMChannelOverview::CheckStateSlot,
            Qt::QueuedConnection);
}

// Under the dispatch lock (the bank holds it). The overview is its own net
// object and goes with its Qt parent, so no tNetObjectPtr holds it: it
// leaves the router here, while it is whole. The meter goes with its Qt
// parent, and its wrapper deletes the driver.
cAMMChannelOverview::~cAMMChannelOverview()
{
    Unregister();
}

// The two 150s differ in meaning: lighter takes a percentage, so the colour becomes half as bright
// again, while the alpha is out of 255, about 59 percent opaque.
QColor cAMMChannelOverview::EmptyColour()
{
    QColor colour = QColor(0x09, 0x1A, 0x1F).lighter(150);
    colour.setAlpha(150);
    return colour;
}

bool cAMMChannelOverview::ShowsEmpty() const
{
    return mEmptyPanel->isVisibleTo(this);
}

bool cAMMChannelOverview::MeterDimmed() const
{
    return mMeter->IsBypassed();
}

void cAMMChannelOverview::SyncToAMMChannel()
{
    const sAMMChannelAtIndex found = LookUpAMMChannel(mManager, mIndex);
    mChannel = found.mChannel;
    mKey = found.mKey;
    mAMM = found.mAMM;
}

void cAMMChannelOverview::CreateUI()
{
    // Unscaled: the screen scales its overview panel's children.
    const int w = WIDTH;
    const int h = HEIGHT;
    setFixedSize(w, h);
    cAMMImages *images = cAMMImages::Held();
    mMeter = new cUserControlMeter(0, this);
    // The bottom w by w square is left free for paintEvent. The empty panel covers the same area
    // as the meter, and CheckStateSlot shows one or the other.
    mMeter->setGeometry(0, 0, w, h - w);
    if (images != nullptr)
        mMeter->Init(QPixmap::fromImage(images->GetSmallMeterOff()), QPixmap::fromImage(images->GetSmallMeterOn()),
                     QPixmap::fromImage(images->GetSmallMeterDisabled()), 1, 1, true);
    mEmptyPanel = new cColouredWidget(this, EmptyColour());
    mEmptyPanel->setGeometry(0, 0, w, h - w);
    mEmptyPanel->setAttribute(Qt::WA_TransparentForMouseEvents);
    mEmptyPanel->hide();
}

void cAMMChannelOverview::CreateDrivers()
{
    char name[64];
    std::snprintf(name, sizeof name, AMMScreenProtocol::OVERVIEW_FADER_DRIVER_FORMAT, int(mIndex));
    mMeterDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mMeter,
                                                 ApplyPrefix(GetTouchScreenType(), name),
                                                 AMMScreenProtocol::METER_MINIMUM, AMMScreenProtocol::METER_MAXIMUM,
                                                 false, nullptr);
}

// The flags are linked to this object, and the meter value to the driver's own object, so levels
// do not pass through EntrypointMessage. Channel flags are offset by the strip number, bypass by
// the AMM, and the mode has no offset as it is common to all.
void cAMMChannelOverview::CreateAssignments(bool remove)
{
    using namespace AMMChannelOverviewDetail;
    if (mChannel == nullptr || mAMM == AMM_NONE)
        return;
    const int c = mKey.mChannelStripNumber;
    const std::string manager = M::OBJECT_NAME;
    const std::string own = GetName();
    cSyscallPollLocker lock;
    // The mode comes last: its value ends the burst of current values.
    RequestParameterLink(manager, UWORD(M::P_CHANNEL_ACTIVE + c), own, P::OVERVIEW_ON, true, false, remove);
    RequestParameterLink(manager, UWORD(M::P_CHAIR + c), own, P::OVERVIEW_CHAIR, true, false, remove);
    RequestParameterLink(manager, UWORD(M::P_SOLO + c), own, P::OVERVIEW_SOLO, true, false, remove);
    RequestParameterLink(manager, UWORD(M::P_AMM_MUTE + c), own, P::OVERVIEW_MUTE, true, false, remove);
    RequestParameterLink(manager, UWORD(M::P_BYPASS + mAMM), own, P::OVERVIEW_BYPASS, true, false, remove);
    RequestParameterLink(manager, M::P_MODE, own, P::OVERVIEW_NOM, true, false, remove);
    cNetObject *meter = mMeterDriver != nullptr ? mMeterDriver->GetAudioObject() : nullptr;
    if (meter != nullptr)
        RequestParameterLink(manager, UWORD(M::P_METER + c), meter->GetName(), P::METER_DRIVER_VALUE, true, false,
                             remove);
}

// The old links are removed while mKey and mAMM still describe them. The signal at the end is
// needed when the index has become empty: nothing is linked then, no mode value follows, and the
// tile would keep its old look.
void cAMMChannelOverview::Relink()
{
    mRelinking = true;
    CreateAssignments(true);
    SyncToAMMChannel();
    CreateAssignments(false);
    emit CheckStateSignal();
}

void cAMMChannelOverview::NumberOfAMMsChanged(UBYTE)
{
    Relink();
}

void cAMMChannelOverview::AMMInputsChanged()
{
    const sAMMChannelAtIndex found = LookUpAMMChannel(mManager, mIndex);
    // Relinks only if the channel or its AMM differs. An index that stays empty fails this test
    // too, but CreateAssignments then returns without a request.
    if (found.mChannel != nullptr && found.mChannel == mChannel && found.mAMM == mAMM)
        return;
    Relink();
}

void cAMMChannelOverview::EntrypointMessage(cJTNetMessage &message)
{
    namespace P = AMMScreenProtocol;
    const UWORD method = message.mMethod;
    // Relies on the overview's parameters being numbered in one run from OVERVIEW_ON to
    // OVERVIEW_NOM; anything outside goes to the base class.
    if (method < P::OVERVIEW_ON || method > P::OVERVIEW_NOM)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Has to come before byte 0 is read. The flag concerned keeps its earlier value.
    if (message.GetLength() < 1)
    {
        ERR_TRACE("AMM channel overview \"%s\": parameter 0x%04X without its byte", GetName(), unsigned(method));
        return;
    }
    const bool flag = message.GetDataBufferUBYTE(0) != 0;
    switch (method)
    {
    case P::OVERVIEW_ON: mOn = flag; break;
    case P::OVERVIEW_CHAIR: mChair = flag; break;
    case P::OVERVIEW_SOLO: mSolo = flag; break;
    case P::OVERVIEW_MUTE: mMute = flag; break;
    case P::OVERVIEW_BYPASS: mBypass = flag; break;
    // The mode, at the end of the range, lands here. It closes a relink, so it refreshes the look
    // whatever mRelinking was.
    default:
        mNOMMode = flag;
        mRelinking = false;
        emit CheckStateSignal();
        return;
    }
    if (!mRelinking)
        emit CheckStateSignal();
}

// Bypass outranks the rest, then off, then mute. A channel that is on but muted gets a red square
// and a dimmed meter. The role counts only in NOM mode, and solo wins over chair: an open channel
// with both set is green with a yellow centre.
void cAMMChannelOverview::CheckStateSlot()
{
    if (mChannel == nullptr)
    {
        mStateColour = EmptyColour();
        // With the role not drawn, mRoleColour may keep its old value.
        mDrawRole = false;
        mEmptyPanel->show();
        mMeter->hide();
        update();
        return;
    }
    mDrawRole = true;
    mEmptyPanel->hide();
    mMeter->show();
    if (mBypass)
    {
        mStateColour = QColor(0xFF, 0xFF, 0x00);
        mRoleColour = QColor(0, 0, 0);
        mMeter->SetBypassed(true);
    }
    else
    {
        const bool open = mOn && !mMute;
        mStateColour = !mOn ? QColor(0, 0, 0) : (mMute ? QColor(0xFF, 0, 0) : QColor(0x20, 0xFF, 0x20));
        mMeter->SetBypassed(!open);
        if (mNOMMode && mSolo)
            mRoleColour = QColor(0xF1, 0xC4, 0x0F);
        else if (mNOMMode && mChair)
            mRoleColour = QColor(0x32, 0xC8, 0x32);
        else
            mRoleColour = QColor(0, 0, 0);
    }
    update();
}

void cAMMChannelOverview::paintEvent(QPaintEvent *)
{
    // Uses the widget's real size, since the screen may have scaled it. At 20 by 60 and a scaling
    // factor of 1, the state square is at (0, 40), 20 wide, and the role square at (1, 41), 18
    // wide, which leaves the state colour as a border.
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(QRect(0, h - w, w, w), mStateColour);
    if (mDrawRole)
    {
        const int inset = int(cScreenScaling::GetScalingFactor());
        painter.fillRect(QRect(inset, h - w + inset, w - 2 * inset, w - 2 * inset), mRoleColour);
    }
}
