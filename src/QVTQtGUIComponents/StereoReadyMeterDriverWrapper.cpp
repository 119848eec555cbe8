/*
 * Owns two meter display drivers and ties their lifetime to the container whose meters they serve.
 * Links go through LinkMeterWidget with a stored record for each side, and UnlinkMeters reads
 * those records to undo them. A mono/stereo change first drops the links, unless the latest Link
 * call asked to keep them, and then switches the container. When the container announces its
 * deletion, the drivers are deleted at once, ahead of the meters.
 */
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelStripMeterProtocol.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"

namespace StereoReadyMeterDriverWrapperDetail
{
constexpr SWORD ATTACK_STEP = 32767;
constexpr SWORD DECAY_STEP = -384;
} // namespace StereoReadyMeterDriverWrapperDetail

cStereoReadyMeterDriverWrapper::cStereoReadyMeterDriverWrapper(cStereoReadyMeterContainer *container,
                                                               const char *name)
    : QObject(container), mContainer(container), mStereo(container != nullptr && container->IsStereo())
{
    using namespace StereoReadyMeterDriverWrapperDetail;
    // A null name counts as empty, which leaves just the suffixes as driver names.
    const QByteArray base(name != nullptr ? name : "");
    const QByteArray left = base + ChannelStripMeterProtocol::STEREO_LEFT_SUFFIX;
    const QByteArray right = base + ChannelStripMeterProtocol::STEREO_RIGHT_SUFFIX;
    {
        cSyscallPollLocker lock;
        mLeftDriver = new cMeterWidgetDisplayDriver(container != nullptr ? container->GetLeftMeter() : nullptr,
                                                    left.constData(), ATTACK_STEP, DECAY_STEP, false, 0);
        mRightDriver = new cMeterWidgetDisplayDriver(container != nullptr ? container->GetRightMeter() : nullptr,
                                                     right.constData(), ATTACK_STEP, DECAY_STEP, false, 0);
    }
    // The direct connection runs the slot inside the container's emit, while its meters still
    // exist.
    if (container != nullptr)
        connect(container, &cStereoReadyMeterContainer::AboutToBeDeleted, this,
                &cStereoReadyMeterDriverWrapper::MeterWidgetAboutToBeDeleted, Qt::DirectConnection);
}

cStereoReadyMeterDriverWrapper::~cStereoReadyMeterDriverWrapper()
{
    DeleteDrivers();
}

void cStereoReadyMeterDriverWrapper::DeleteDrivers()
{
    // The container's signal may already have removed both drivers; the destructor's call then
    // ends here without taking the lock.
    if (mLeftDriver == nullptr && mRightDriver == nullptr)
        return;
    cSyscallPollLocker lock;
    delete mLeftDriver;
    mLeftDriver = nullptr;
    delete mRightDriver;
    mRightDriver = nullptr;
}

void cStereoReadyMeterDriverWrapper::MeterWidgetAboutToBeDeleted()
{
    DeleteDrivers();
    mContainer = nullptr;
    // After SignalDeletion the container's destructor emits again, and disconnecting keeps that
    // second signal from arriving. sender() is null when no signal led here.
    if (sender() != nullptr)
        sender()->disconnect(this);
}

void cStereoReadyMeterDriverWrapper::Link(const char *sourceName, UWORD leftParameter, UWORD rightParameter,
                                          UBYTE remove, bool keepLinksOnStereoChange)
{
    // This also drops an earlier right link, which a call with a right parameter of 0 would
    // otherwise leave in place.
    if (remove == 0)
        UnlinkMeters();
    mKeepLinks = keepLinksOnStereoChange;
    LinkLeft(sourceName, leftParameter, remove);
    if (rightParameter != 0)
        LinkRight(sourceName, rightParameter, remove);
}

void cStereoReadyMeterDriverWrapper::LinkLeft(const char *sourceName, UWORD sourceParameter, UBYTE remove)
{
    LinkMeterWidget(mContainer != nullptr ? mContainer->GetLeftMeter() : nullptr, mLeftDriver, mLeftLink,
                    sourceName, sourceParameter, remove);
}

void cStereoReadyMeterDriverWrapper::LinkRight(const char *sourceName, UWORD sourceParameter, UBYTE remove)
{
    LinkMeterWidget(mContainer != nullptr ? mContainer->GetRightMeter() : nullptr, mRightDriver, mRightLink,
                    sourceName, sourceParameter, remove);
}

void cStereoReadyMeterDriverWrapper::UnlinkMeters()
{
    if (mLeftLink.mLinked)
    {
        // The copy keeps the text valid during the call, which is also handed the record it came
        // from.
        const QByteArray name = mLeftLink.mName;
        LinkLeft(name.constData(), mLeftLink.mParameter, 255);
    }
    if (mRightLink.mLinked)
    {
        const QByteArray name = mRightLink.mName;
        LinkRight(name.constData(), mRightLink.mParameter, 255);
    }
}

void cStereoReadyMeterDriverWrapper::SetStereo(bool stereo)
{
    // The comparison uses the wrapper's own flag, read from the container just once at
    // construction, so switch through this method to keep the two in step.
    if (stereo == mStereo)
        return;
    mStereo = stereo;
    if (!mKeepLinks)
        UnlinkMeters();
    if (mContainer != nullptr)
        mContainer->SetStereo(stereo);
}

QString cStereoReadyMeterDriverWrapper::GetLeftAudioObjectName() const
{
    return mLeftDriver != nullptr ? QString::fromUtf8(mLeftDriver->GetObjectName()) : QString();
}

QString cStereoReadyMeterDriverWrapper::GetRightAudioObjectName() const
{
    return mRightDriver != nullptr ? QString::fromUtf8(mRightDriver->GetObjectName()) : QString();
}
