/*
 * Holds the editable state of one mix and tells QML when it changes. The constructor takes a
 * snapshot of the channel and connects to its name and colour signals; those slots and the public
 * setters all pass through one helper, which stores a value and signals it only if it differs.
 */
#include "TouchScreen/Forms/Routing/FollowPanSetting.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"

// The channel's own key wins; the key argument counts only when there is no channel.
cFollowPanSetting::cFollowPanSetting(QObject *parent, cChannel *channel, bool follow, bool invert,
                                     const sChannelStripKey &key)
    : QObject(parent), mKey(channel != nullptr ? channel->GetChannelStripKey() : key), mFollow(follow),
      mInvert(invert)
{
    if (channel == nullptr)
        return;
    // The two-argument form fills both places in one pass, so a "%" in the first text is not taken
    // for a marker.
    mChannelTypeName = QStringLiteral("%1 %2").arg(QString::fromLatin1(channel->GetChannelTypeShortName()),
                                                   channel->GetChannelNumberString());
    mChannelName = channel->GetName();
    mChannelColor = channel->GetColour();
    connect(channel, &cChannel::ChannelNameChanged, this, &cFollowPanSetting::ChannelNameChanged);
    // Passing this as context ends the connection when the item is destroyed.
    connect(channel, &cChannel::ChannelColourChanged, this,
            [this](eLCDBacklightColours, QColor colour, cChannel *) { ChannelColorChanged(colour); });
}

namespace FollowPanSettingDetail
{
// Stores the value and announces it, only when it changed.
template <class T> void Update(cFollowPanSetting *item, T &member, const T &value, void (cFollowPanSetting::*notify)())
{
    // Stopping here on an equal value keeps a two-way binding from signalling in circles.
    if (member == value)
        return;
    // Stored before the signal, so that a handler reading the property gets the new value.
    member = value;
    emit(item->*notify)();
}
} // namespace FollowPanSettingDetail

void cFollowPanSetting::SetChannelName(const QString &name)
{
    FollowPanSettingDetail::Update(this, mChannelName, name, &cFollowPanSetting::channelNameChanged);
}

void cFollowPanSetting::SetChannelColor(const QColor &colour)
{
    FollowPanSettingDetail::Update(this, mChannelColor, colour, &cFollowPanSetting::channelColorChanged);
}

void cFollowPanSetting::SetChannelTypeName(const QString &name)
{
    FollowPanSettingDetail::Update(this, mChannelTypeName, name, &cFollowPanSetting::channelTypeNameChanged);
}

void cFollowPanSetting::setFollow(bool follow)
{
    FollowPanSettingDetail::Update(this, mFollow, follow, &cFollowPanSetting::followChanged);
}

void cFollowPanSetting::setInvert(bool invert)
{
    FollowPanSettingDetail::Update(this, mInvert, invert, &cFollowPanSetting::invertChanged);
}

void cFollowPanSetting::ChannelNameChanged(QString Name, cChannel *)
{
    SetChannelName(Name);
}

void cFollowPanSetting::ChannelColorChanged(QColor Color)
{
    SetChannelColor(Color);
}
