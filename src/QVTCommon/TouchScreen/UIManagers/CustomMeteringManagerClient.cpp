/*
 * Maps message numbers to custom meter pages and converts each page between its wire rows and the
 * screens' channel keys. Construction asks for the manager by name and requests one link per page;
 * FoundObject then fills in the address SetCustomMetering needs. A received page goes from
 * EntrypointMessage through PrivateCustomMeteringSet to NewCustomMeteringSet, which alone writes
 * the stored copy. Page numbers are checked before use, because the array is indexed directly.
 */
#include "QVTCommon/TouchScreen/UIManagers/CustomMeteringManagerClient.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/CustomMeteringProtocol.h"

namespace CustomMeteringManagerClientDetail
{
namespace P = CustomMeteringProtocol;

bool IsValidSet(int set)
{
    return set >= 0 && set < P::NUMBER_OF_SETS;
}
} // namespace CustomMeteringManagerClientDetail

cCustomMeteringManagerClient::cCustomMeteringManagerClient(const std::string &surfacePrefix)
    : QObject(nullptr), cSeekObject(CustomMeteringProtocol::CLIENT_NAME, CustomMeteringProtocol::CLIENT_PARAMETERS,
                                    false, 0),
      mManagerName(surfacePrefix + CustomMeteringProtocol::MANAGER_NAME)
{
    // The array is indexed after a check against NUMBER_OF_SETS only, so the two sizes must agree.
    static_assert(std::tuple_size<decltype(mCustomMeters)>::value == CustomMeteringProtocol::NUMBER_OF_SETS,
                  "one copy per page");
    // A queued connection copies its arguments through the meta-type system, so both types are
    // registered under these names before the connect.
    qRegisterMetaType<tCustomMeters>("tCustomMeters");
    qRegisterMetaType<UBYTE>("UBYTE");
    connect(this, &cCustomMeteringManagerClient::PrivateCustomMeteringSet, this,
            &cCustomMeteringManagerClient::NewCustomMeteringSet, Qt::QueuedConnection);
    CreateAssignments();
}

cCustomMeteringManagerClient::~cCustomMeteringManagerClient() = default;

void cCustomMeteringManagerClient::CreateAssignments()
{
    namespace P = CustomMeteringProtocol;
    SeekObject(mManagerName.c_str());
    // Both ends use the same number: page 2 travels on P_FIRST + 2, and EntrypointMessage recovers
    // the 2 by subtraction.
    for (UWORD set = 0; set < P::NUMBER_OF_SETS; ++set)
        RequestParameterLink(mManagerName, UWORD(P::P_FIRST + set), GetName(), UWORD(P::P_FIRST + set), true, false);
}

tCustomMeters cCustomMeteringManagerClient::ToKeys(const CustomMeterSet::tSet &set)
{
    tCustomMeters rows;
    for (const CustomMeterSet::tRow &row : set)
    {
        QList<sChannelStripKey> keys;
        for (const sCustomMeterStrip &strip : row)
            keys << sChannelStripKey{eChannelStripType(strip.mType), strip.mNumber};
        rows << keys;
    }
    return rows;
}

CustomMeterSet::tSet cCustomMeteringManagerClient::FromKeys(const tCustomMeters &rows)
{
    CustomMeterSet::tSet set;
    for (const QList<sChannelStripKey> &keys : rows)
    {
        CustomMeterSet::tRow row;
        for (const sChannelStripKey &key : keys)
            row << sCustomMeterStrip{UWORD(key.mChannelStripType), key.mChannelStripNumber};
        set << row;
    }
    return set;
}

tCustomMeters cCustomMeteringManagerClient::GetCustomMetering(UBYTE set) const
{
    return CustomMeteringManagerClientDetail::IsValidSet(set) ? mCustomMeters[set] : tCustomMeters();
}

void cCustomMeteringManagerClient::FoundObject(const char *, UWORD connectionId, UWORD handle)
{
    if (connectionId == NOT_FOUND || handle == NOT_FOUND)
        return;
    // The connection goes in before the handle because IsManagerFound looks at the handle alone.
    mConnection.store(connectionId);
    mHandle.store(handle);
}

void cCustomMeteringManagerClient::ConnectionTerminated(UWORD connectionId, bool lost)
{
    if (IsManagerFound() && connectionId == mConnection.load())
    {
        mConnection.store(NOT_FOUND);
        mHandle.store(NOT_FOUND);
    }
    cSeekObject::ConnectionTerminated(connectionId, lost);
}

void cCustomMeteringManagerClient::EntrypointMessage(cJTNetMessage &message)
{
    namespace P = CustomMeteringProtocol;
    // Computed as int so that a method below P_FIRST turns negative, fails IsValidSet and goes to
    // the base class.
    const int set = int(message.mMethod) - P::P_FIRST;
    if (!CustomMeteringManagerClientDetail::IsValidSet(set))
    {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    CustomMeterSet::tSet rows;
    if (CustomMeterSet::Read(message, rows, GetName()) && CustomMeterSet::Accept(rows, GetName()))
        emit PrivateCustomMeteringSet(ToKeys(rows), UBYTE(set));
}

void cCustomMeteringManagerClient::SetCustomMetering(tCustomMeters Rows, UBYTE Set)
{
    if (!CustomMeteringManagerClientDetail::IsValidSet(Set))
    {
        ERR_TRACE("Invalid Custom Metering index: %d", int(Set));
        return;
    }
    // Taken before the manager check, so one lock covers reading the address and sending.
    cSyscallPollLocker lock;
    if (!IsManagerFound())
    {
        ERR_TRACE("%s: no manager found yet, custom meter page %d not sent", GetName(), int(Set));
        // The page is not kept for later: the search starts again and the caller has to set the
        // page anew.
        SeekObject(mManagerName.c_str());
        return;
    }
    cJTNetMessage message;
    if (!CustomMeterSet::Pack(FromKeys(Rows), message, GetName()))
        return;
    message.mConnectionId = mConnection.load();
    message.mDestination = mHandle.load();
    message.mSource = GetHandle();
    message.mMethod = UWORD(CustomMeteringProtocol::M_SET_FIRST + Set);
    SyscallSendMessage(message);
}

void cCustomMeteringManagerClient::NewCustomMeteringSet(tCustomMeters Rows, UBYTE Set)
{
    if (!CustomMeteringManagerClientDetail::IsValidSet(Set))
    {
        ERR_TRACE("Invalid Custom Metering index: %d", int(Set));
        return;
    }
    // Stored before the signal, so a slot that calls GetCustomMetering already gets the new page.
    mCustomMeters[Set] = Rows;
    emit CustomMeteringChanged(Rows, Set);
}
