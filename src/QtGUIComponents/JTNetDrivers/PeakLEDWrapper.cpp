/*
 * Turns the meter messages of one or two sides into the on/off state of a single LED. Each driver
 * reduces a message to one value and hands it to the wrapper's NewMeterValueLog, which compares it
 * with the threshold; in stereo the left value is only kept and the right one decides for both.
 * LinkSide makes and removes the links, and the record it keeps per side lets a later removal
 * repeat the arguments of the link. Once the widget announces its end, the drivers and mLED are
 * null, and the methods test for that.
 */
#include "QtGUIComponents/JTNetDrivers/PeakLEDWrapper.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/MeterNet.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"

#include <algorithm>

namespace PeakLEDWrapperDetail
{
// The longest source name a link keeps, as the links' own name field.
constexpr int MAXIMUM_NAME = 127;
} // namespace PeakLEDWrapperDetail

cPeakLEDMeterDriver::cPeakLEDMeterDriver(const char *name, cPeakLEDWrapper *wrapper, bool left)
    : cMeterDisplayDriverBase(name, cPeakLEDWrapper::ATTACK_STEP, cPeakLEDWrapper::DECAY_STEP, false, 0),
      mLeft(left), mWrapper(wrapper)
{
}

void cPeakLEDMeterDriver::NewMeterValueLog(SWORD value, SWORD hold)
{
    // The hold counts as much as the value, so a held peak keeps the LED lit: value -1000 with
    // hold -500 passes on -500, which is above the default threshold of -768.
    if (mWrapper != nullptr)
        mWrapper->NewMeterValueLog(std::max(value, hold), mLeft);
}

void cPeakLEDMeterDriver::SetDisplayStateToggle(bool toggle)
{
    if (mWrapper != nullptr)
        mWrapper->DisplayStateToggle(toggle);
}

cPeakLEDWrapper::cPeakLEDWrapper(cLEDWidgetBase *led, const char *leftName, const char *rightName)
    : QObject(led), mLED(led)
{
    const QString left = QString::fromUtf8(leftName != nullptr ? leftName : "");
    if (led != nullptr)
        led->setObjectName(QStringLiteral("LEDWidgetBase:") + left);
    setObjectName(QStringLiteral("cPeakLEDWrapper:") + left);
    {
        // The driver constructors need the dispatch lock; the block releases it before the signal
        // is connected.
        cSyscallPollLocker lock;
        mLeft = new cPeakLEDMeterDriver(leftName, this, true);
        // A null right name leaves mRight null, which the rest of the class takes as mono only.
        if (rightName != nullptr)
            mRight = new cPeakLEDMeterDriver(rightName, this, false);
    }
    mStereo = mRight != nullptr;
    // A direct connection runs the slot inside the widget's emit, so mLED is cleared before the
    // widget goes on with its deletion.
    if (led != nullptr)
        connect(led, &cLEDWidgetBase::AboutToBeDeleted, this, &cPeakLEDWrapper::LEDWidgetAboutToBeDeleted,
                Qt::DirectConnection);
}

cPeakLEDWrapper::~cPeakLEDWrapper()
{
    DeleteDrivers();
}

void cPeakLEDWrapper::DeleteDrivers()
{
    // After LEDWidgetAboutToBeDeleted has run, the destructor finds both sides null here and does
    // not take the lock again.
    if (mLeft == nullptr && mRight == nullptr)
        return;
    cSyscallPollLocker lock;
    delete mLeft;
    mLeft = nullptr;
    delete mRight;
    mRight = nullptr;
    mLED = nullptr;
}

void cPeakLEDWrapper::LEDWidgetAboutToBeDeleted()
{
    if (mLeft != nullptr)
        DeleteDrivers();
    {
        // No meter message may still be setting the going widget.
        cSyscallPollLocker lock;
        mLED = nullptr;
    }
    // sender() is null when the slot is called as a plain function instead of through a signal.
    if (sender() != nullptr)
        sender()->disconnect(this);
}

// Queues one link or its removal and brings the side's record up to date. Without a driver or its
// net object nothing is queued and the record stays as it was.
void cPeakLEDWrapper::LinkSide(cPeakLEDMeterDriver *driver, sSideLink &link, const char *sourceName,
                               UWORD sourceParameter, UBYTE remove, bool noBallistics)
{
    if (driver == nullptr || driver->GetAudioObject() == nullptr)
        return;
    // Removing with the recorded arguments clears mLinked, so this recursion goes one level deep
    // and the new link then starts from an empty record.
    if (remove == 0 && link.mLinked)
        LinkSide(driver, link, link.mName.constData(), link.mParameter, 255, link.mNoBallistics);
    // The two modes end at different parameters, so a removal has to name the same mode as the
    // link did; that is why mNoBallistics is recorded.
    const UWORD destination = noBallistics ? cMeterNet::M_METER_VALUE_NO_BALLISTICS : cMeterNet::M_METER_VALUE_LOG;
    {
        cSyscallPollLocker lock;
        QueueControlLink(sourceName, sourceParameter, driver->GetAudioObject()->GetName(), destination, remove != 0,
                         false, false);
    }
    if (remove != 0)
    {
        // Must come after the queueing: when unlinking, sourceName points into link.mName, which
        // this assignment empties.
        link = sSideLink();
        driver->ResetMeterBallistics();
        return;
    }
    link.mName = QByteArray(sourceName != nullptr ? sourceName : "").left(PeakLEDWrapperDetail::MAXIMUM_NAME);
    link.mParameter = sourceParameter;
    link.mNoBallistics = noBallistics;
    link.mLinked = true;
}

void cPeakLEDWrapper::LinkLeftHandSide(const char *sourceName, UWORD sourceParameter, UBYTE remove,
                                       bool noBallistics)
{
    LinkSide(mLeft, mLeftLink, sourceName, sourceParameter, remove, noBallistics);
}

void cPeakLEDWrapper::LinkRightHandSide(const char *sourceName, UWORD sourceParameter, UBYTE remove,
                                        bool noBallistics)
{
    if (mRight == nullptr)
    {
        ERR_TRACE("No Right Hand Side for \"%s\"", qPrintable(objectName()));
        return;
    }
    LinkSide(mRight, mRightLink, sourceName, sourceParameter, remove, noBallistics);
}

void cPeakLEDWrapper::UnlinkLeftHandSide()
{
    if (mLeftLink.mLinked)
        LinkSide(mLeft, mLeftLink, mLeftLink.mName.constData(), mLeftLink.mParameter, 255, mLeftLink.mNoBallistics);
}

void cPeakLEDWrapper::UnlinkRightHandSide()
{
    if (mRightLink.mLinked)
        LinkSide(mRight, mRightLink, mRightLink.mName.constData(), mRightLink.mParameter, 255,
                 mRightLink.mNoBallistics);
}

QString cPeakLEDWrapper::GetLeftObjectName() const
{
    return mLeft != nullptr && mLeft->GetAudioObject() != nullptr
               ? QString::fromUtf8(mLeft->GetAudioObject()->GetName())
               : QString();
}

QString cPeakLEDWrapper::GetRightObjectName() const
{
    return mRight != nullptr && mRight->GetAudioObject() != nullptr
               ? QString::fromUtf8(mRight->GetAudioObject()->GetName())
               : QString();
}

void cPeakLEDWrapper::SetStereo(bool stereo)
{
    // Refused without a right side, because in stereo the LED changes only on right values and
    // would never be set.
    if (stereo && mRight == nullptr)
    {
        ERR_TRACE("Cant set stereo as no Right Hand Side for \"%s\"", qPrintable(objectName()));
        return;
    }
    mStereo = stereo;
    ResetMeterBallistics();
}

void cPeakLEDWrapper::ResetMeterBallistics()
{
    if (mLeft != nullptr)
        mLeft->ResetMeterBallistics();
    if (mRight != nullptr)
        mRight->ResetMeterBallistics();
}

void cPeakLEDWrapper::SetAttackStep(SWORD step)
{
    if (mLeft != nullptr)
        mLeft->SetAttackStep(step);
    if (mRight != nullptr)
        mRight->SetAttackStep(step);
}

void cPeakLEDWrapper::SetDecayStep(SWORD step)
{
    if (mLeft != nullptr)
        mLeft->SetDecayStep(step);
    if (mRight != nullptr)
        mRight->SetDecayStep(step);
}

void cPeakLEDWrapper::SetAttackAndDecayStep(SWORD attack, SWORD decay)
{
    if (mLeft != nullptr)
        mLeft->SetAttackAndDecayStep(attack, decay);
    if (mRight != nullptr)
        mRight->SetAttackAndDecayStep(attack, decay);
}

// Sets the LED in mono from the left side alone, in stereo from the louder of the last left value
// and the new right one. The comparison is strict, so a value equal to the threshold leaves the
// LED dark.
void cPeakLEDWrapper::NewMeterValueLog(SWORD value, bool left)
{
    if (mLED == nullptr)
        return;
    const SWORD threshold = mThreshold.load();
    if (!mStereo.load())
    {
        if (!left)
            return;
        // Kept in mono too, so that a switch to stereo starts with a recent left value.
        mLastLeft = value;
        mLED->SetLED(value > threshold ? 1 : 0);
        return;
    }
    if (left)
    {
        mLastLeft = value;
        return;
    }
    // With threshold -768, a stored left of -500 and a right of -2000 light the LED through the
    // left side. A left value therefore shows with the next right message.
    mLED->SetLED(threshold < mLastLeft.load() || threshold < value ? 1 : 0);
}
