/*
 * Makes the PEQ net object once a non-empty name and a non-zero band count are both known, in
 * whichever order they arrive. The constructor and both setters lead to CreateIfReady for this.
 * Once mDriver is set the setters turn back, so name and band count stay fixed until the
 * destructor.
 */
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/PEQQmlDriverWrapper.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/PEQNetObject.h"

namespace PEQQmlDriverWrapperDetail
{
constexpr int MAXIMUM_BANDS = 255;
} // namespace PEQQmlDriverWrapperDetail

cPEQQmlDriverWrapper::cPEQQmlDriverWrapper(QObject *parent, int numberOfBands, const char *name)
    : QObject(parent)
{
    if (numberOfBands > 0 && numberOfBands <= PEQQmlDriverWrapperDetail::MAXIMUM_BANDS)
        mNumberOfBands = numberOfBands;
    // Follows the band count because naming triggers creation: given 5 bands and a valid name, the
    // object exists when the constructor returns.
    if (name != nullptr)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cPEQQmlDriverWrapper::~cPEQQmlDriverWrapper()
{
    cPEQNetObject *driver = mDriver;
    if (driver == nullptr)
        return;
    // Cleared and announced before the delete, so bindings re-read null while the object is still
    // alive.
    mDriver = nullptr;
    emit driverChanged();
    sNetObjectDeleter()(driver);
}

void cPEQQmlDriverWrapper::setNumberOfBands(int bands)
{
    if (mDriver != nullptr)
    {
        ERR_TRACE("Cannot change number of bands once net object has been created");
        return;
    }
    // 0 passes and just leaves creation waiting; 255 is the most the UBYTE cast in CreateIfReady
    // can hold.
    if (bands < 0 || bands > PEQQmlDriverWrapperDetail::MAXIMUM_BANDS)
    {
        ERR_TRACE("Number of EQ bands out of range %d", bands);
        return;
    }
    mNumberOfBands = bands;
    CreateIfReady();
}

void cPEQQmlDriverWrapper::setNetObjectName(const QString &name)
{
    if (mDriver != nullptr)
    {
        ERR_TRACE("Cannot change net object name once set");
        return;
    }
    // Counts encoded bytes, not characters, so multi-byte letters reach the limit sooner.
    if (name.toLocal8Bit().size() > MAXIMUM_NAME)
    {
        ERR_TRACE("EQ net object name too long: %s", qPrintable(name.left(MAXIMUM_NAME)));
        return;
    }
    mName = name;
    emit netObjectNameChanged();
    CreateIfReady();
}

void cPEQQmlDriverWrapper::CreateIfReady()
{
    if (mDriver != nullptr || mName.isEmpty() || mNumberOfBands == 0)
        return;
    const QByteArray name = mName.toLocal8Bit();
    {
        cSyscallPollLocker lock;
        mDriver = new cPEQNetObject(nullptr, name.constData(), UBYTE(mNumberOfBands));
    }
    emit driverChanged();
}
