#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/Syscall.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QmlDriverNetObject.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ContinuousControllerDriverDeltas
{
// Up to this range a delta count moves whole values through a remainder.
constexpr int SMALL_RANGE_LIMIT = 135;
constexpr int SMALL_RANGE_COUNTS = 136;
constexpr int MAXIMUM_DIVISOR = 10;

// The least share of the range a delta of `magnitude` (3 or more) moves:
// slow turns fine steps, fast turns a large part of the range.
double MinimumFraction(int magnitude)
{
    switch (magnitude)
    {
    case 3: return 0.0001;
    case 4: return 0.00033;
    case 5: return 0.001;
    case 6: return 0.0033;
    case 7: return 0.01;
    case 8: return 0.02;
    case 9:
    case 10: return 0.04;
    case 11:
    case 12: return 0.06;
    default: break;
    }
    const double fraction = 0.06 + 0.007 * UBYTE(magnitude - 12);
    if (magnitude <= 26)
        return fraction;
    return fraction + 0.01 * UBYTE(magnitude - 26);
}
} // namespace ContinuousControllerDriverDeltas

cQtSignalSlotContinuousControllerDriver::cQtSignalSlotContinuousControllerDriver(QObject *parent)
    : cQtSignalSlotContinuousControllerDriver(parent, nullptr, 0, 0xFFFF, false, DEFAULT_READ_REPORT_PERIOD)
{
}

cQtSignalSlotContinuousControllerDriver::cQtSignalSlotContinuousControllerDriver(const char *name, UWORD minimum,
                                                                                 UWORD maximum, bool levelType,
                                                                                 UBYTE readReportPeriod,
                                                                                 QObject *parent)
    : cQtSignalSlotContinuousControllerDriver(parent, name, minimum, maximum, levelType, readReportPeriod)
{
}

cQtSignalSlotContinuousControllerDriver::cQtSignalSlotContinuousControllerDriver(QObject *parent, const char *name,
                                                                                 UWORD minimum, UWORD maximum,
                                                                                 bool levelType,
                                                                                 UBYTE readReportPeriod)
    : QObject(parent), cContinuousControllerWithDeltaDriver(nullptr, minimum, maximum, levelType, false),
      mReadReportPeriod(readReportPeriod)
{
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotContinuousControllerDriver::~cQtSignalSlotContinuousControllerDriver()
{
    DestroyDriver();
}

void cQtSignalSlotContinuousControllerDriver::DestroyDriver()
{
    cSyscallPollLocker lock;
    DestroyAudioObject();
}

void cQtSignalSlotContinuousControllerDriver::setNetObjectName(const QString &name)
{
    if (name.isEmpty())
        return;
    {
        cSyscallPollLocker lock;
        QmlDriverNetObject::ReleaseForRename(mAudioObject);
        mAudioObject = new cContinuousControllerWithDelta(name.toLocal8Bit().constData(), this);
    }
    emit NetObjectNameChanged();
}

QString cQtSignalSlotContinuousControllerDriver::netObjectName() const
{
    return QmlDriverNetObject::NameOf(mAudioObject);
}

const char *cQtSignalSlotContinuousControllerDriver::GetObjectName() const
{
    return QmlDriverNetObject::IsLinkable(mAudioObject) ? mAudioObject->GetName() : nullptr;
}

void cQtSignalSlotContinuousControllerDriver::setRange(UWORD minimum, UWORD maximum, bool levelType)
{
    WriteControllerRange(minimum, maximum, levelType);
    emit rangeChanged();
}

float cQtSignalSlotContinuousControllerDriver::valueFromNetworkValue(int networkValue) const
{
    return GetFloatForUWORD(UWORD(ClampValue(networkValue)));
}

void cQtSignalSlotContinuousControllerDriver::SetValue(float value)
{
    StoreIfChanged(GetUWORDForFloat(value));
}

void cQtSignalSlotContinuousControllerDriver::SetNetworkValue(int value)
{
    StoreIfChanged(EncodeLevelTypeValue(UWORD(ClampValue(value))));
}

void cQtSignalSlotContinuousControllerDriver::StoreIfChanged(UWORD value)
{
    if (value == mValue.load(std::memory_order_relaxed))
        return;
    StoreAndAnnounce(value);
}

void cQtSignalSlotContinuousControllerDriver::StoreAndAnnounce(UWORD value)
{
    mValue.store(value, std::memory_order_relaxed);
    emit ValueChanged(int(value));
    emit ValueChanged(GetFloatForUWORD(value));
    emit ValuePropertyChanged();
}

void cQtSignalSlotContinuousControllerDriver::LinkRange(const char *name, UWORD parameter, bool remove)
{
    if (QmlDriverNetObject::IsLinkable(mAudioObject))
        cContinuousControllerWithDeltaDriver::LinkRange(name, parameter, remove);
}

void cQtSignalSlotContinuousControllerDriver::Link(const char *name, UWORD parameter, bool remove, bool bidirectional)
{
    if (QmlDriverNetObject::IsLinkable(mAudioObject))
        cContinuousControllerWithDeltaDriver::Link(name, parameter, remove, bidirectional);
}

void cQtSignalSlotContinuousControllerDriver::ReverseLinkRange(const char *name, UWORD parameter, bool remove)
{
    if (QmlDriverNetObject::IsLinkable(mAudioObject))
        cContinuousControllerWithDeltaDriver::ReverseLinkRange(name, parameter, remove);
}

void cQtSignalSlotContinuousControllerDriver::ReverseLink(const char *name, UWORD parameter, bool remove,
                                                          bool bidirectional)
{
    if (QmlDriverNetObject::IsLinkable(mAudioObject))
        cContinuousControllerWithDeltaDriver::ReverseLink(name, parameter, remove, bidirectional);
}

UWORD cQtSignalSlotContinuousControllerDriver::ReadControllerValue()
{
    const UWORD value = mValue.load(std::memory_order_relaxed);
    ++mReadCounter;
    if (mReadCounter == mReadReportPeriod)
    {
        mReadCounter = 0;
        emit ControllerValueRead(int(value));
    }
    return EncodeLevelTypeValue(value);
}

void cQtSignalSlotContinuousControllerDriver::WriteControllerValue(UWORD value)
{
    StoreAndAnnounce(value);
}

void cQtSignalSlotContinuousControllerDriver::WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType)
{
    cContinuousControllerWithDeltaDriver::WriteControllerRange(minimum, maximum, levelType);
    emit rangeChanged();
}

void cQtSignalSlotContinuousControllerDriver::WriteControllerDelta(SWORD delta)
{
    const int range = GetSpan();
    // A zero delta would otherwise be nudged up like a positive one.
    if (range == 0 || delta == 0)
        return;
    if (range <= ContinuousControllerDriverDeltas::SMALL_RANGE_LIMIT)
        ApplySmallRangeDelta(delta);
    else
        ApplyLargeRangeDelta(delta);
}

void cQtSignalSlotContinuousControllerDriver::ApplySmallRangeDelta(SWORD delta)
{
    using namespace ContinuousControllerDriverDeltas;
    const int divisor = std::min(SMALL_RANGE_COUNTS / int(GetSpan()), MAXIMUM_DIVISOR);
    mDeltaRemainder = SWORD(mDeltaRemainder + delta);
    if (-divisor < mDeltaRemainder && mDeltaRemainder < divisor)
        return;
    const int steps = mDeltaRemainder / divisor;
    const UWORD before = ReadControllerValue();
    WriteControllerValue(UWORD(ClampValue(int(before) + steps)));
    NudgeIfStuck(before, steps > 0);
    mDeltaRemainder = SWORD(mDeltaRemainder % divisor);
}

void cQtSignalSlotContinuousControllerDriver::ApplyLargeRangeDelta(SWORD delta)
{
    const int range = GetSpan();
    const int magnitude = std::abs(int(delta));
    int step = magnitude;
    if (magnitude >= 3)
    {
        // Only a positive delta's own share can exceed the table.
        const double fraction =
            std::max(double(delta) / range, ContinuousControllerDriverDeltas::MinimumFraction(magnitude));
        step = std::abs(int(std::trunc(fraction * range + 0.5)));
    }
    const UWORD before = ReadControllerValue();
    if (delta >= 0)
        WriteControllerValue(UWORD(std::min(int(before) + step, int(GetMaximum()))));
    else
        WriteControllerValue(UWORD(std::max(int(before) - step, int(GetMinimum()))));
    NudgeIfStuck(before, delta >= 0);
}

void cQtSignalSlotContinuousControllerDriver::NudgeIfStuck(UWORD before, bool up)
{
    if (ReadControllerValue() != before)
        return;
    if (up && before < GetMaximum())
        WriteControllerValue(UWORD(before + 1));
    else if (!up && before > GetMinimum())
        WriteControllerValue(UWORD(before - 1));
}
