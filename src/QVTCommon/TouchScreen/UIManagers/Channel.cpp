#include "QVTCommon/TouchScreen/UIManagers/Channel.h"

cChannel::cChannel(const sChannelStripKey &key, eChannelKind kind, QObject *parent)
    : QObject(parent), mKey(key), mKind(kind)
{
}

cChannel::~cChannel() = default;

void cChannel::SetChannelStripKey(const sChannelStripKey &key)
{
    if (key == mKey)
        return;
    mKey = key;
    emit ChannelStripKeyChanged();
    emit visibleChanged();
}

void cChannel::SetStereo(bool stereo, bool leftHandSide)
{
    if (stereo == mStereo && leftHandSide == mLeftHandSide)
        return;
    mStereo = stereo;
    mLeftHandSide = leftHandSide;
    emit StereoChanged(stereo);
    emit visibleChanged();
}

void cChannel::SetInputSource(QObject *sendPoint)
{
    mInputSource = sendPoint;
    emit ReceivePointUpdated(this);
}

void cChannel::SetName(const QString &name)
{
    if (name == mName)
        return;
    mName = name;
    emit nameChanged();
}

void cChannel::SetColour(const QColor &colour)
{
    if (colour == mColour)
        return;
    mColour = colour;
    emit colourChanged();
}
