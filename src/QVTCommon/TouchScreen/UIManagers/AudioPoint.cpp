#include "QVTCommon/TouchScreen/UIManagers/AudioPoint.h"

#include "QVTCommon/TouchScreen/UIManagers/AudioPointEnvironment.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"

cAudioPoint::cAudioPoint(cAudioSendReceivePointManager *manager) : QObject(nullptr), mManager(manager)
{
    connect(this, &cAudioPoint::RequestUpdateDescription, this, &cAudioPoint::PrivateUpdateDescription,
            Qt::QueuedConnection);
    connect(this, &cAudioPoint::RequestUpdateParentBasedName, this, &cAudioPoint::PrivateUpdateParentBasedName,
            Qt::QueuedConnection);
}

cAudioPoint::~cAudioPoint()
{
    cUINameColourManager *names = mManager != nullptr ? mManager->GetNameColourManager() : nullptr;
    if (names != nullptr && mStripKey.mChannelStripType != NO_CHANNEL_STRIP)
        names->StopListeningToNameChanges(this, mStripKey);
}

void cAudioPoint::Initialise()
{
    SetChannelStripKey();
    mDescription = CreateDescription();
    mShortDescription = CreateShortDescription();
    mParentBasedName = CreateParentBasedName();
}

void cAudioPoint::SetChannelStripKey()
{
    const sChannelStripKey key = LookUpChannelStripKey();
    if (key == mStripKey && key.mChannelStripType != MAIN_CHANNEL)
        return;
    cUINameColourManager *names = mManager != nullptr ? mManager->GetNameColourManager() : nullptr;
    if (names != nullptr && mStripKey.mChannelStripType != NO_CHANNEL_STRIP)
        names->StopListeningToNameChanges(this, mStripKey);
    mStripKey = key;
    if (names != nullptr && mStripKey.mChannelStripType != NO_CHANNEL_STRIP)
        names->ListenToNameChanges(this, mStripKey);
    emit RequestUpdateDescription();
    emit RequestUpdateParentBasedName();
}

void cAudioPoint::UpdateDescription()
{
    emit RequestUpdateDescription();
}

void cAudioPoint::UpdateParentBasedName()
{
    emit RequestUpdateParentBasedName();
}

void cAudioPoint::UpdateAllDescriptions()
{
    emit RequestUpdateDescription();
    emit RequestUpdateParentBasedName();
}

void cAudioPoint::NameChanged(sChannelStripKey, QString)
{
    UpdateAllDescriptions();
}

void cAudioPoint::PrivateUpdateDescription()
{
    const QString description = CreateDescription();
    if (description != mDescription)
    {
        mDescription = description;
        emit DescriptionChanged(mDescription);
    }
    const QString shortDescription = CreateShortDescription();
    if (shortDescription != mShortDescription)
    {
        mShortDescription = shortDescription;
        emit ShortDescriptionChanged(mShortDescription);
    }
}

void cAudioPoint::PrivateUpdateParentBasedName()
{
    const QString name = CreateParentBasedName();
    if (name != mParentBasedName)
    {
        mParentBasedName = name;
        EmitParentBasedNameChanged();
    }
}

QString cAudioPoint::StripName() const
{
    cUINameColourManager *names = mManager != nullptr ? mManager->GetNameColourManager() : nullptr;
    return names != nullptr ? names->GetName(mStripKey) : QString();
}

bool cAudioPoint::IsPairStereo() const
{
    return cAudioPointEnvironment::Get().IsInputPairStereo(mStripKey.mChannelStripNumber / 2);
}
