/*
 * Supplies what assignment tiles share: the highlight that forms the tile's face, the tracking of
 * one channel's name and colour, lamps and texts, and the link between a switch driver and a mix
 * parameter. Channel signals arrive in the two Changed slots; a new name goes to the derived class
 * through UpdateChannelText(), a new colour is handled here. An override colour can cover the
 * channel's own, which is still recorded meanwhile. Mix numbers come from the current rack
 * configuration, with NO_MIX_NUMBER marking a channel that cannot be linked.
 */
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignWidgetBase.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/SwitchObject.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/HighlightWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <cmath>

namespace ChannelStripAssignWidgetBaseDetail
{
const QColor LAMP_OFF(50, 50, 50, 255);
const QColor TILE(70, 70, 70, 255);
const QColor MAIN_BORDER(255, 0, 0);
// Out of 255, so 40 percent opaque.
constexpr int CHANNEL_ALPHA = 102;
} // namespace ChannelStripAssignWidgetBaseDetail

// The size is used as given, so callers pass it already scaled, while the border width is scaled
// here. The channel may be null. It is set before the colour is applied, which reads it. Texts are
// left to the derived constructor.
cChannelStripAssignWidgetBase::cChannelStripAssignWidgetBase(QSize size, cChannel *channel,
                                                             const cControlData &controlData, QWidget *parent,
                                                             bool useChannelColour)
    : QWidget(parent), cControlData(controlData),
      mOverrideColour(cProjectUIUtility::GetQColour(eLCDBacklightColours(1))), mUseChannelColour(useChannelColour)
{
    using namespace ChannelStripAssignWidgetBaseDetail;
    setFixedSize(size);
    mHighlight = new cHighlightWidget(this, QString(), QString(), TILE, true, false);
    mHighlight->setGeometry(0, 0, size.width(), size.height());
    mHighlight->SetBorderLineWidth(int(std::ceil(2 * cScreenScaling::GetScalingFactor())));
    FollowChannel(channel);
    ApplyChannelColour();
}

cChannelStripAssignWidgetBase::~cChannelStripAssignWidgetBase() = default;

// Dropping the old connections first keeps the tile from reacting to two channels; on the first
// call they are empty and disconnecting does nothing. Null leaves the tile without a channel.
// Texts and colours are not refreshed here, so the caller has to do that.
void cChannelStripAssignWidgetBase::FollowChannel(cChannel *channel)
{
    disconnect(mNameConnection);
    disconnect(mColourConnection);
    mChannel = channel;
    if (channel == nullptr)
        return;
    mNameConnection =
        connect(channel, &cChannel::ChannelNameChanged, this, &cChannelStripAssignWidgetBase::ChannelNameChanged);
    mColourConnection =
        connect(channel, &cChannel::ChannelColourChanged, this, &cChannelStripAssignWidgetBase::ChannelColourChanged);
}

// Main channels are admitted besides the counted mix types; others, and null, get NO_MIX_NUMBER.
// The number is looked up in the configuration current at the time of the call, so a link made
// from it has to be renewed when the configuration changes.
UBYTE cChannelStripAssignWidgetBase::MixNumberOf(const cChannel *channel)
{
    if (channel == nullptr || !(sMixerConfigurationSettings::IsCountedMixType(channel->GetStripType()) ||
                                channel->GetStripType() == MAIN_CHANNEL))
        return NO_MIX_NUMBER;
    return sRackConfiguration::Current().mMixerConfiguration.GetNumberOfMixChannel(channel->GetChannelStripKey());
}

bool cChannelStripAssignWidgetBase::IsMainMix(const cChannel *channel) const
{
    return channel != nullptr && channel->IsMain();
}

// The channel must not be null. A main channel is described by its strip number alone, the others
// by short type name, a space and their number.
QString cChannelStripAssignWidgetBase::TypeText(const cChannel *channel)
{
    if (channel->IsMain())
        return cProjectUIUtility::GetMainChannelTypeDescription(UBYTE(channel->GetChannelStripKey().mChannelStripNumber));
    return cProjectUIUtility::GetChannelTypeShortName(channel->GetStripType(), true) + QLatin1Char(' ') +
           channel->GetChannelNumberString();
}

cColouredWidget *cChannelStripAssignWidgetBase::NewLamp()
{
    using namespace ChannelStripAssignWidgetBaseDetail;
    const int radius = int(3 * cScreenScaling::GetScalingFactor());
    auto *lamp = new cColouredWidget(mHighlight, LAMP_OFF);
    lamp->SetRoundedCornerFlags(7);
    lamp->SetCornerRadius(radius, radius);
    // Lets a tap on the lamp reach the highlight underneath, which is what reports taps.
    lamp->setAttribute(Qt::WA_TransparentForMouseEvents);
    return lamp;
}

void cChannelStripAssignWidgetBase::SetLamp(cColouredWidget *lamp, bool on, QColor onColour) const
{
    lamp->SetColour(on ? onColour : ChannelStripAssignWidgetBaseDetail::LAMP_OFF);
}

cTextDisplay *cChannelStripAssignWidgetBase::NewText(const char *name, const sFontStyle &style)
{
    auto *text = new cTextDisplay(mHighlight);
    text->setObjectName(QString::fromLatin1(name));
    text->SetAlignment(Qt::AlignCenter);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A style without a font is skipped, leaving the display with its own defaults.
    if (style.mFont != nullptr)
        text->SetFontStyle(style);
    return text;
}

// Asks for a link between the named driver and parameter offset + number, or with remove set, for
// its removal. A missing driver or an empty object name ends the call silently and leaves the
// tile's enabled state as it was.
void cChannelStripAssignWidgetBase::LinkDriverToMixParameter(const cSwitchControlDriverWrapper *driver,
                                                       const std::string &objectName, UWORD offset, UBYTE number,
                                                       bool remove)
{
    if (driver == nullptr || objectName.empty())
        return;
    const char *name = driver->GetAudioObject()->GetName();
    if (name == nullptr)
    {
        // The registry refused the driver (a name already taken): there is
        // nothing to link.
        ERR_TRACE("An assignment tile's switch driver has no name, left unlinked");
        setEnabled(false);
        return;
    }
    if (number == NO_MIX_NUMBER)
    {
        // A channel without a number was never linked, so a removal has nothing to undo and does
        // not disable the tile.
        if (!remove)
        {
            NOTIF_TRACE("%s: channel has no mix number, left unlinked", name);
            setEnabled(false);
        }
        return;
    }
    // Undoes the disabling from an earlier attempt, for instance when the channel had no mix
    // number then.
    if (!remove)
        setEnabled(true);
    // Optional: a unit without the object drops the link instead of holding
    // up every later one.
    cSyscallPollLocker lock;
    // An offset of 100 and mix number 3 address parameter 103. The poll lock above is held until
    // the function returns, so it spans the whole request.
    RequestOptionalParameterLink(objectName, UWORD(offset + number), name, cSwitchObject::M_SWITCH_VALUE, 1, true,
                                 remove);
}

// The channel's colour is recorded even while the override is showing, ready for when that ends.
void cChannelStripAssignWidgetBase::ApplyChannelColour()
{
    mChannelColour = mChannel != nullptr ? mChannel->GetColour() : ChannelStripAssignWidgetBaseDetail::TILE;
    SetWidgetColour(mShowOverrideColour ? mOverrideColour : mChannelColour);
}

// The fill is the faded colour, or plain grey if the tile does not use channel colours; the normal
// border is faded in either case. The highlighted border has the full colour, except on a main
// mix, where it is red.
void cChannelStripAssignWidgetBase::SetWidgetColour(QColor colour)
{
    using namespace ChannelStripAssignWidgetBaseDetail;
    QColor faded = colour;
    faded.setAlpha(CHANNEL_ALPHA);
    mHighlight->SetHighlightColour(mUseChannelColour ? faded : TILE);
    mHighlight->SetBorderColour(faded);
    mHighlight->SetBorderHighlightColour(IsMainMix(mChannel) ? MAIN_BORDER : colour);
    mHighlight->update();
}

// The new text is read from the channel itself by UpdateChannelText(), not taken from the
// argument.
void cChannelStripAssignWidgetBase::ChannelNameChanged(QString NewName, cChannel *Channel)
{
    Q_UNUSED(NewName)
    if (Channel != nullptr && Channel == mChannel)
        UpdateChannelText();
}

void cChannelStripAssignWidgetBase::ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour,
                                                         cChannel *Channel)
{
    Q_UNUSED(LCDColour)
    if (Channel == nullptr || Channel != mChannel)
        return;
    // While the override is showing, a new channel colour is just stored below, so it does not
    // replace the override on screen.
    if (!mShowOverrideColour)
        SetWidgetColour(Colour);
    mChannelColour = Colour;
}

// Switching the override off brings back the channel colour last recorded, including a change that
// came in while it was covered.
void cChannelStripAssignWidgetBase::ChannelColourOverrideChanged(bool ShowOverrideColour)
{
    mShowOverrideColour = ShowOverrideColour;
    SetWidgetColour(ShowOverrideColour ? mOverrideColour : mChannelColour);
}
