/*
 * Shows the selected channel's name and type over its colour, and opens an editing popup when
 * touched. ChangeChannel is the hub: the holder's signal and the constructor both go through it,
 * and it passes the new channel to the texts, the permission overlay and the popup before
 * listening to that channel's own signals. Later name, colour and number changes then arrive
 * straight from the channel, and the first two are handed on to the popup as well. The channel is
 * held by a guarded pointer, so it reads as null once the channel is destroyed.
 */
#include "TouchScreen/Core/ChannelIndicationToolbarWidget.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/ChannelToolbarLook.h"
#include "TouchScreen/Core/NameAndColourPopup.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace ChannelIndicationToolbarWidgetDetail
{
// Marks strip types that no permission guards; ChangePermissionsBlockChannel tests for it before
// casting, so it never reaches the overlay as a permission.
constexpr int NO_PERMISSION_AREA = -1;
// The overlay needs some area when it is built; the ChangeChannel call that ends the constructor
// then sets the real one or disables the overlay.
constexpr int INITIAL_PERMISSION_AREA = 9;
} // namespace ChannelIndicationToolbarWidgetDetail

cChannelIndicationToolbarWidget::cChannelIndicationToolbarWidget(cFormBase *form)
    : cSquishableWidget(form), mForm(form)
{
    using namespace ChannelToolbarLook;
    const double s = cScreenScaling::GetScalingFactor();
    resize(int(WIDTH * s), int(HEIGHT * s));

    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(QStringLiteral("NORTH_WEST_MAIN"));
    mPanel->SetTitle(QString());
    mPanel->setGeometry(0, 0, int(WIDTH * s), int(HEIGHT * s));
    // Presses must fall through the panel to this widget, whose release handler opens the popup.
    mPanel->setAttribute(Qt::WA_TransparentForMouseEvents);
    const int radius = int(6 * s);
    // Qt stacks later siblings above earlier ones, so the underlays are made after the panel and
    // before the texts they sit behind.
    mNameUnderlay = CreateUnderlay(this, radius);
    mTypeUnderlay = CreateUnderlay(this, radius);
    mName = CreateText(this, QStringLiteral("North West Channel Name Label"), WhiteBold10(), QRect(0, 0, 112, 27));
    mType = CreateText(this, QStringLiteral("North West Channel Type Label"), WhiteBold12(), QRect(0, 25, 112, 26));

    mPopup = new cNameAndColourPopup(this, false);
    mPopup->QObject::setObjectName(QStringLiteral("NW Name and Colour"));
    mPopup->SetFormBase(form);

    mPermissionOverlay = new cPermissionBlockingWidget(
        this, form, eUserPermissions(ChannelIndicationToolbarWidgetDetail::INITIAL_PERMISSION_AREA), false);
    mPermissionOverlay->SetWillCreatePopup(false);
    if (form != nullptr)
        connect(mPermissionOverlay, &cBlockingWidget::PermissionBlocked, form, &cFormBase::PermissionBlocked);

    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cChannelIndicationToolbarWidget::ChangeChannel);
    // The connection reports only later changes, so the present selection is fetched by hand. This
    // comes last because ChangeChannel uses the panel, texts, popup and overlay made above.
    ChangeChannel(holder->GetSelectedChannel());
}

cChannelIndicationToolbarWidget::~cChannelIndicationToolbarWidget()
{
    // The popup is closed before it is deleted, while it can still leave the display in order. The
    // guarded pointer is null if the popup has already been destroyed elsewhere.
    if (mPopup != nullptr && mPopup->IsShown())
        mPopup->Close();
    delete mPopup;
}

cChannel *cChannelIndicationToolbarWidget::GetChannel() const
{
    return mChannel.data();
}

int cChannelIndicationToolbarWidget::PermissionAreaForStripType(int stripType)
{
    switch (stripType)
    {
    case INPUT_CHANNEL:
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        return 9;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return 16;
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case FX_RETURN_CHANNEL:
        return 25;
    case DCA_CHANNEL:
        return 23;
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL:
        // Zero is a real area here, not "none"; callers must compare with -1 rather than test for
        // zero.
        return 0;
    case MIDI_STRIP_CHANNEL:
        return 37;
    default:
        return ChannelIndicationToolbarWidgetDetail::NO_PERMISSION_AREA;
    }
}

void cChannelIndicationToolbarWidget::ChangeChannel(cChannel *Channel)
{
    // The old channel is dropped before the new one is connected, so selecting the same channel
    // twice does not double its signals. If the old channel has been destroyed the pointer is
    // null, and Qt has already removed its connections.
    if (mChannel != nullptr)
        DisconnectChannelSignalSlots(mChannel);
    mChannel = Channel;
    SetUIFromChannel(Channel);
    ChangePermissionsBlockChannel(Channel);
    ChangeNameAndColourPopupChannel(Channel);
    // This must follow ChangePermissionsBlockChannel, which brings the overlay up to date. A popup
    // left open from the previous channel is closed if the user may not change the new one.
    if (mPermissionOverlay->IsBlocking() && mPopup->IsShown())
        mPopup->Close();
    if (Channel != nullptr)
        ConnectChannelSignalSlots(Channel);
}

QString cChannelIndicationToolbarWidget::TypeLine(cChannel *channel, bool mainDescription) const
{
    if (channel == nullptr)
        return QString();
    if (mainDescription && channel->IsMain())
        return cProjectUIUtility::GetMainChannelTypeDescription(channel->GetChannelStripKey().mChannelStripNumber);
    // Both texts go into a single arg call, so a "%2" inside the type name would not be taken for
    // the number's place.
    return QCoreApplication::translate("cChannelIndicationToolbarWidget", "%1 %2",
                                       "%1:Channel type, %2:Channel number")
        .arg(cProjectUIUtility::GetChannelTypeShortName(channel->GetStripType(), true),
             channel->GetChannelNumberString());
}

void cChannelIndicationToolbarWidget::SetUIFromChannel(cChannel *channel)
{
    if (channel != nullptr)
    {
        mName->SetText(channel->GetName());
        mType->SetText(TypeLine(channel, true));
        SetTextUnderlayGeometry();
        mPanel->SetBackground(channel->GetColour());
        show();
        return;
    }
    // With no channel the block stays visible but blank, in the neutral colour, and the popup
    // closes as it has nothing to edit.
    mName->SetText(QString());
    mType->SetText(QString());
    mPanel->SetBackground(ChannelToolbarLook::NO_CHANNEL_COLOUR);
    mNameUnderlay->hide();
    mTypeUnderlay->hide();
    show();
    if (mPopup->IsShown())
        mPopup->Close();
}

// Takes the text displays as input, so callers set the text first. It also shows both boxes again
// after a spell without a channel.
void cChannelIndicationToolbarWidget::SetTextUnderlayGeometry()
{
    mNameUnderlay->setGeometry(ChannelToolbarLook::UnderlayGeometry(*mName, 0, 4, 20));
    mTypeUnderlay->setGeometry(ChannelToolbarLook::UnderlayGeometry(*mType, 0, 27, 22));
    mNameUnderlay->show();
    mTypeUnderlay->show();
}

void cChannelIndicationToolbarWidget::ChangePermissionsBlockChannel(cChannel *channel)
{
    const int area = channel != nullptr ? PermissionAreaForStripType(channel->GetStripType())
                                        : ChannelIndicationToolbarWidgetDetail::NO_PERMISSION_AREA;
    if (area == ChannelIndicationToolbarWidgetDetail::NO_PERMISSION_AREA)
    {
        mPermissionOverlay->SetEnabled(false);
        return;
    }
    // The area is set before the overlay is enabled and refreshed, so that the blocking state is
    // worked out for the new channel and not the last one.
    mPermissionOverlay->SetPermission(eUserPermissions(area));
    mPermissionOverlay->SetEnabled(true);
    mPermissionOverlay->UpdateBlockingEnabled();
    mPermissionOverlay->UpdateShowing();
}

void cChannelIndicationToolbarWidget::ChangeNameAndColourPopupChannel(cChannel *channel)
{
    mPopup->ChangeChannel(channel);
}

void cChannelIndicationToolbarWidget::ConnectChannelSignalSlots(cChannel *channel)
{
    connect(channel, &cChannel::ChannelNameChanged, this, &cChannelIndicationToolbarWidget::ChannelNameChanged);
    connect(channel, &cChannel::ChannelColourChanged, this, &cChannelIndicationToolbarWidget::ChannelColourChanged);
    connect(channel, &cChannel::ChannelNumberStringChanged, this,
            &cChannelIndicationToolbarWidget::ChannelNumberStringChanged);
}

void cChannelIndicationToolbarWidget::DisconnectChannelSignalSlots(cChannel *channel)
{
    // The wildcards remove every connection from this channel to this widget, so a signal added to
    // ConnectChannelSignalSlots needs no matching line here.
    disconnect(channel, nullptr, this, nullptr);
}

void cChannelIndicationToolbarWidget::ChannelNameChanged(QString NewName, cChannel *Channel)
{
    mName->SetText(NewName);
    SetTextUnderlayGeometry();
    mPopup->ChannelNameChanged(NewName, Channel);
}

void cChannelIndicationToolbarWidget::ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour,
                                                           cChannel *Channel)
{
    mPanel->SetBackground(Colour);
    mPopup->ChannelColourChanged(LCDColour, Colour, Channel);
}

void cChannelIndicationToolbarWidget::ChannelNumberStringChanged(QString NumberString)
{
    // The argument is not needed because TypeLine reads the number string from the channel itself.
    Q_UNUSED(NumberString)
    mType->SetText(TypeLine(mChannel, false));
    SetTextUnderlayGeometry();
}

void cChannelIndicationToolbarWidget::ShowNameAndColourPopup()
{
    if (mChannel == nullptr)
        return;
    // The popup is given the current name just before it appears, so it opens with the channel's
    // present name.
    mPopup->ChannelNameChanged(mChannel->GetName(), mChannel);
    mPopup->Display();
}

void cChannelIndicationToolbarWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void cChannelIndicationToolbarWidget::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    ShowNameAndColourPopup();
}
