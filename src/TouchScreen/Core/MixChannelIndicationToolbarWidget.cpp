/*
 * Builds the mix block as a stack of sibling widgets and keeps it in step with two independent
 * sources. A mix selection arrives at ChangeMixChannel, which rewires the channel's signals and
 * redraws the block through SetUIFromChannel; later colour, number and name signals touch just
 * their own part. The spill ring hangs on two flags, one from the holder's spill channel and one
 * from the switch driver, and a change of either re-evaluates it. The widgets must exist before
 * these slots run, because the slots use them without null checks.
 */
#include "TouchScreen/Core/MixChannelIndicationToolbarWidget.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/ChannelToolbarLook.h"

#include <QCoreApplication>

#include <cmath>
#include <string>

namespace MixChannelIndicationToolbarWidgetDetail
{
const QColor SPILL_RED(255, 0, 0);
constexpr int ALL_CORNERS = 15;

// Edges taken to the nearest pixel.
QRect RoundedRect(double x, double y, double w, double h)
{
    // Both edges are rounded and the size is their difference, so scaled neighbours keep
    // consistent borders. At scale 1, the colour field (10.5, 3.5, 93, 46) has its left edge at 11
    // and its right at lround(103.5) = 104, which gives a width of 93.
    const double s = cScreenScaling::GetScalingFactor();
    const int left = int(std::lround(x * s));
    const int top = int(std::lround(y * s));
    return QRect(left, top, int(std::lround((x + w) * s)) - left, int(std::lround((y + h) * s)) - top);
}
} // namespace MixChannelIndicationToolbarWidgetDetail

const char *const cMixChannelIndicationToolbarWidget::SPILL_DRIVER_NAME = "North East Spill Active";

cMixChannelIndicationToolbarWidget::cMixChannelIndicationToolbarWidget(QWidget *parent) : QWidget(parent)
{
    using namespace ChannelToolbarLook;
    using namespace MixChannelIndicationToolbarWidgetDetail;
    const double s = cScreenScaling::GetScalingFactor();
    {
        // The driver is created, linked and deleted under the poll lock. The inner block releases
        // the lock before the widgets are built.
        cSyscallPollLocker lock;
        mSpillDriver = new cQtSignalSlotSwitchDriver(SPILL_DRIVER_NAME);
    }
    resize(int(WIDTH * s), int(HEIGHT * s));

    const int radius = int(6 * s);
    // Creation order is stacking order: panel at the bottom, then ring, colour field, underlays
    // and texts. The colour field covers the ring's middle, so moving it before the ring would
    // turn the red border into a full red block.
    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(QStringLiteral("NORTH_EAST_MAIN"));
    mPanel->SetTitle(QString());
    mPanel->setGeometry(0, 0, int(WIDTH * s), int(HEIGHT * s));
    mSpillRing = new cColouredWidget(this, SPILL_RED);
    mSpillRing->QObject::setObjectName(QStringLiteral("North East Spill Ring"));
    mSpillRing->SetRoundedCornerFlags(ALL_CORNERS);
    mSpillRing->SetCornerRadius(radius, 0);
    // Touches fall through the ring to what lies under it; the colour field does the same.
    mSpillRing->setAttribute(Qt::WA_TransparentForMouseEvents);
    mSpillRing->setGeometry(RoundedRect(8, 1, 98, 51));
    mSpillRing->hide();
    mColourField = new cColouredWidget(this, NO_CHANNEL_COLOUR);
    mColourField->QObject::setObjectName(QStringLiteral("North East Colour Field"));
    mColourField->SetRoundedCornerFlags(ALL_CORNERS);
    // A corner radius is whole pixels: four fifths of the ring's, cut down.
    mColourField->SetCornerRadius(int(0.8 * radius), 0);
    mColourField->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The field is the ring's rectangle set in by 2.5 on each side: 8 + 2.5 = 10.5 and 98 - 5 =
    // 93. That margin is the visible thickness of the ring.
    mColourField->setGeometry(RoundedRect(10.5, 3.5, 93, 46));
    mMainUnderlay = CreateUnderlay(this, radius);
    // Centred in the width that remains after the 2 unit inset at which the texts also start. It
    // is placed once, as the "Main" text stays the same.
    mMainUnderlay->setGeometry(int(2 * s + (WIDTH * s - 2 * s - int(0.66 * WIDTH * s)) * 0.5), int(15 * s),
                               int(0.66 * WIDTH * s), int(24 * s));
    mNameUnderlay = CreateUnderlay(this, radius);
    // The name and type underlays get their place later, from SetTextUnderlayGeometry, since their
    // texts vary.
    mTypeUnderlay = CreateUnderlay(this, radius);
    // 110 wide: set in by 2, a text as wide as its 112 block would run past it.
    mMain = CreateText(this, QStringLiteral("North East Main Label"), WhiteBold14(), QRect(2, 0, 110, 53));
    mMain->SetText(QCoreApplication::translate("cMixChannelIndicationToolbarWidget", "Main"));
    mName = CreateText(this, QStringLiteral("North East Channel Name Label"), WhiteBold10(), QRect(2, 4, 110, 20));
    mName->SetText(QCoreApplication::translate("cMixChannelIndicationToolbarWidget", "Mix"));
    mType = CreateText(this, QStringLiteral("North East Channel Type Label"), WhiteBold12(), QRect(2, 25, 110, 26));

    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cMixChannelIndicationToolbarWidget::ChangeMixChannel);
    // The signal reports later changes, so the current mix is fetched by hand once; the spill
    // channel below is treated the same way.
    ChangeMixChannel(holder->GetCurrentMixChannel());
    connect(holder, &cUIManagerHolder::SpillChannelChanged, this,
            &cMixChannelIndicationToolbarWidget::ChangeSpillChannel);
    ChangeSpillChannel(holder->GetSpillChannel());
    // Connected before Link, so that a value reported during linking is not missed. Until one
    // arrives mSpillActive is false and the ring stays hidden.
    connect(mSpillDriver, QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cMixChannelIndicationToolbarWidget::SpillActiveChannged);

    cSyscallPollLocker lock;
    const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    // Without a surface object the prefix is empty and the bare object name is linked. The local
    // string keeps the pointer from c_str() valid during the call to Link.
    const std::string source =
        (surface != nullptr ? surface->GetNamePrefix() : std::string()) + BankSwitcherProtocol::OBJECT_NAME;
    mSpillDriver->Link(source.c_str(), BankSwitcherProtocol::PARAM_SPILL_ACTIVE, false, true, false);
}

cMixChannelIndicationToolbarWidget::~cMixChannelIndicationToolbarWidget()
{
    // The driver has no Qt parent, so it must be deleted here. This runs before the base class
    // destroys the child widgets, so no switch value can reach a ring that is gone.
    cSyscallPollLocker lock;
    delete mSpillDriver;
}

cChannel *cMixChannelIndicationToolbarWidget::GetMixChannel() const
{
    // Null when no mix is selected, and also once the channel has been destroyed, because mMix is
    // a QPointer.
    return mMix.data();
}

void cMixChannelIndicationToolbarWidget::ChangeMixChannel(cChannel *Channel)
{
    // Drops every connection from the old mix to this widget. Otherwise the old channel would go
    // on changing the block, and selecting the same channel twice would connect it twice.
    if (mMix != nullptr)
        disconnect(mMix, nullptr, this, nullptr);
    mMix = Channel;
    SetUIFromChannel(Channel);
    if (Channel == nullptr)
        return;
    connect(Channel, &cChannel::ChannelColourChanged, this, &cMixChannelIndicationToolbarWidget::ChannelColourChanged);
    connect(Channel, &cChannel::ChannelNumberStringChanged, this,
            &cMixChannelIndicationToolbarWidget::ChannelNumberStringChanged);
    connect(Channel, &cChannel::ChannelNameChanged, this, &cMixChannelIndicationToolbarWidget::ChannelNameChanged);
}

QString cMixChannelIndicationToolbarWidget::TypeLine(cChannel *channel) const
{
    if (channel == nullptr)
        return QString();
    // Both markers are filled in one call, and a translation may swap them. A short name "Aux"
    // with number string "5" gives "Aux 5".
    return QCoreApplication::translate("cMixChannelIndicationToolbarWidget", "%1 %2",
                                       "%1:Channel type, %2:Channel number")
        .arg(cProjectUIUtility::GetChannelTypeShortName(channel->GetStripType(), true),
             channel->GetChannelNumberString());
}

void cMixChannelIndicationToolbarWidget::SetColour(const QColor &colour)
{
    // Both need the colour: the field hides the middle of the panel, and would keep the old colour
    // there.
    mPanel->SetBackground(colour);
    mColourField->SetColour(colour);
}

void cMixChannelIndicationToolbarWidget::SetUIFromChannel(cChannel *channel)
{
    if (channel == nullptr)
    {
        // With no mix, the panel and colour field remain as a plain block. The ring is left alone,
        // as it follows the spill state and not the mix.
        for (QWidget *widget : {static_cast<QWidget *>(mMain), static_cast<QWidget *>(mName),
                                static_cast<QWidget *>(mType), static_cast<QWidget *>(mMainUnderlay),
                                static_cast<QWidget *>(mNameUnderlay), static_cast<QWidget *>(mTypeUnderlay)})
            widget->hide();
        SetColour(ChannelToolbarLook::NO_CHANNEL_COLOUR);
        show();
        return;
    }
    // The "Main" label and the name and type pair exclude each other, and each underlay follows
    // its own label.
    const bool main = channel->GetStripType() == MAIN_CHANNEL;
    mMain->setVisible(main);
    mMainUnderlay->setVisible(main);
    mName->setVisible(!main);
    mType->setVisible(!main);
    mNameUnderlay->setVisible(!main);
    mTypeUnderlay->setVisible(!main);
    if (!main)
    {
        mType->SetText(TypeLine(channel));
        mName->SetText(channel->GetName());
        // Must follow both SetText calls, as the underlays are worked out from the labels.
        SetTextUnderlayGeometry();
    }
    SetColour(channel->GetColour());
    show();
}

void cMixChannelIndicationToolbarWidget::SetTextUnderlayGeometry()
{
    mNameUnderlay->setGeometry(ChannelToolbarLook::UnderlayGeometry(*mName, 0, 4, 20));
    // The numbers follow the label's row in the constructor: top 25 and height 26, set in by 2
    // above and below, give 27 and 22.
    mTypeUnderlay->setGeometry(ChannelToolbarLook::UnderlayGeometry(*mType, 2, 27, 22));
}

void cMixChannelIndicationToolbarWidget::ChannelColourChanged(eLCDBacklightColours, QColor Colour, cChannel *)
{
    // The channel argument needs no check here, because ChangeMixChannel cuts the old mix's
    // connections.
    SetColour(Colour);
}

void cMixChannelIndicationToolbarWidget::ChannelNumberStringChanged(QString)
{
    // The line is rebuilt from the channel instead of the signal's string, since it also holds the
    // type. For a main mix this updates hidden labels and leaves visibility as it was.
    mType->SetText(TypeLine(mMix));
    SetTextUnderlayGeometry();
}

void cMixChannelIndicationToolbarWidget::ChannelNameChanged(QString ChannelName, cChannel *Channel)
{
    // A null channel, or one other than the current mix, gives an empty name.
    mName->SetText(Channel != nullptr && Channel == mMix ? ChannelName : QString());
    SetTextUnderlayGeometry();
}

void cMixChannelIndicationToolbarWidget::ChangeSpillChannel(cChannel *Channel)
{
    // Just the kind is kept, not the channel. A null or non-DCA spill channel turns the ring off
    // even while the switch is active.
    mSpillIsDCA = Channel != nullptr && Channel->GetChannelKind() == cChannel::DCA_KIND;
    UpdateSpillIndicatorVisibility();
}

void cMixChannelIndicationToolbarWidget::SpillActiveChannged(bool Value)
{
    // The flag is stored even when no DCA is spilled, so the two sources may report in either
    // order.
    mSpillActive = Value;
    UpdateSpillIndicatorVisibility();
}

void cMixChannelIndicationToolbarWidget::UpdateSpillIndicatorVisibility()
{
    mSpillRing->setVisible(IsSpillIndicatorOn());
}
