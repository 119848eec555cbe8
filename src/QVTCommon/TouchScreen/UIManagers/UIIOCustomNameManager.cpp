/*
 * Keeps eight custom names for input and output locations in step with the rack and the surface,
 * and answers which name to show for a location. A parameter's offset from PARAM_IO_PORT_1 is the
 * index into both the stored names and the location table. A local edit goes through SetName,
 * which stores, signals and publishes; a name from a unit comes in through EntrypointMessage,
 * which stores and signals. The names and the enabled switch share one mutex, which is released
 * before signals go out.
 */
#include "QVTCommon/TouchScreen/UIManagers/UIIOCustomNameManager.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ChannelNameText.h"
#include "QVTCommon/Protocol/IOCustomNameProtocol.h"

#include <QByteArray>
#include <QMutexLocker>
#include <algorithm>
#include <cstring>
#include <string>

const char *const cUIIOCustomNameManager::OBJECT_NAME = "UI IO Custom Name Manager";

namespace UIIOCustomNameManagerDetail
{
// This object's parameters in order, with their locations.
constexpr cSocket::eSocketLocation LOCATIONS[cUIIOCustomNameManager::NUMBER_OF_NAMES] = {
    cSocket::LOC_VODAZUV_IO_PORT_A, cSocket::LOC_VODAZUV_IO_PORT_B, cSocket::LOC_VODAZUV_IO_PORT_C,
    cSocket::LOC_SURFACE_IO_PORT_A, cSocket::LOC_SURFACE_IO_PORT_B, cSocket::LOC_VODAZUV_STROND_12,
    cSocket::LOC_VODAZUV_STROND_34, cSocket::LOC_SURFACE_STROND};

// The order the screens are told of the locations when names are switched.
constexpr UWORD ENABLE_ORDER[cUIIOCustomNameManager::NUMBER_OF_NAMES] = {
    cUIIOCustomNameManager::PARAM_IO_PORT_1, cUIIOCustomNameManager::PARAM_IO_PORT_2,
    cUIIOCustomNameManager::PARAM_IO_PORT_3, cUIIOCustomNameManager::PARAM_PX_12,
    cUIIOCustomNameManager::PARAM_PX_34,     cUIIOCustomNameManager::PARAM_IO_PORT_4,
    cUIIOCustomNameManager::PARAM_IO_PORT_5, cUIIOCustomNameManager::PARAM_PX_56};

// Ties one parameter of a unit's name object to one of this object's; mRack selects the rack's
// object, otherwise the surface's.
struct sNameLink
{
    bool mRack;
    UWORD mUnitParameter;
    UWORD mParameter;
};
// Each entry names its own parameter, so the order here need not match LOCATIONS.
constexpr sNameLink LINKS[cUIIOCustomNameManager::NUMBER_OF_NAMES] = {
    {true, IOCustomNameProtocol::RACK_IO_PORT_1, cUIIOCustomNameManager::PARAM_IO_PORT_1},
    {true, IOCustomNameProtocol::RACK_IO_PORT_2, cUIIOCustomNameManager::PARAM_IO_PORT_2},
    {true, IOCustomNameProtocol::RACK_IO_PORT_3, cUIIOCustomNameManager::PARAM_IO_PORT_3},
    {true, IOCustomNameProtocol::RACK_PX_12, cUIIOCustomNameManager::PARAM_PX_12},
    {true, IOCustomNameProtocol::RACK_PX_34, cUIIOCustomNameManager::PARAM_PX_34},
    {false, IOCustomNameProtocol::SURFACE_IO_PORT_4, cUIIOCustomNameManager::PARAM_IO_PORT_4},
    {false, IOCustomNameProtocol::SURFACE_IO_PORT_5, cUIIOCustomNameManager::PARAM_IO_PORT_5},
    {false, IOCustomNameProtocol::SURFACE_PX_56, cUIIOCustomNameManager::PARAM_PX_56}};

// PARAM_IO_PORT_1 gives 0. There is no range check, so callers pass only parameters for which
// IsName holds.
int Index(UWORD parameter) { return int(parameter) - cUIIOCustomNameManager::PARAM_IO_PORT_1; }

// A name as it travels: at most 18 characters, Latin-1.
QString AsSent(const QString &text)
{
    // The round trip through Latin-1 makes the stored text equal to what a receiver decodes. A
    // text of 20 characters keeps its first 18.
    return QString::fromLatin1(text.left(IOCustomNameProtocol::NAME_LENGTH).toLatin1());
}
} // namespace UIIOCustomNameManagerDetail

cUIIOCustomNameManager::cUIIOCustomNameManager(const char *name, const char *rackPrefix, const char *surfacePrefix)
    : QObject(nullptr), cNetObject(name, NUMBER_OF_NAMES)
{
    CreateAssignments(rackPrefix, surfacePrefix);
}

cUIIOCustomNameManager::~cUIIOCustomNameManager() = default;

void cUIIOCustomNameManager::CreateAssignments(const char *rackPrefix, const char *surfacePrefix)
{
    // A null prefix counts as empty, since std::string must not be built from a null pointer.
    const std::string rack = std::string(rackPrefix ? rackPrefix : "") + IOCustomNameProtocol::RACK_OBJECT_NAME;
    const std::string surface =
        std::string(surfacePrefix ? surfacePrefix : "") + IOCustomNameProtocol::SURFACE_OBJECT_NAME;
    // Taken once around the loop, so the eight links are requested under a single hold of the
    // dispatch lock.
    cSyscallPollLocker lock;
    for (const UIIOCustomNameManagerDetail::sNameLink &link : UIIOCustomNameManagerDetail::LINKS)
        RequestParameterLink(link.mRack ? rack : surface, link.mUnitParameter, cNetObject::GetName(),
                             link.mParameter, true, true);
}

cSocket::eSocketLocation cUIIOCustomNameManager::ParameterToLocation(UWORD parameter)
{
    // The fallback is a location that is not in LOCATIONS, so it cannot be mistaken for a named
    // one.
    return IsName(parameter) ? UIIOCustomNameManagerDetail::LOCATIONS[UIIOCustomNameManagerDetail::Index(parameter)]
                             : cSocket::LOC_VIRTUAL_SOUND_CHECK;
}

QString cUIIOCustomNameManager::NameOf(UWORD parameter) const
{
    QMutexLocker lock(&mMutex);
    // Returns a copy made under the lock, and does so even while custom names are switched off,
    // unlike GetCustomLocationName.
    return mNames[size_t(UIIOCustomNameManagerDetail::Index(parameter))];
}

bool cUIIOCustomNameManager::GetCustomNamesEnabled() const
{
    QMutexLocker lock(&mMutex);
    return mCustomNamesEnabled;
}

void cUIIOCustomNameManager::SetName(UWORD parameter, const QString &text)
{
    // Cut before storing, while the comparison below uses the uncut text: entering the same 20
    // characters twice signals and sends the 18 stored ones twice.
    const QString stored = UIIOCustomNameManagerDetail::AsSent(text);
    {
        QMutexLocker lock(&mMutex);
        QString &name = mNames[size_t(UIIOCustomNameManagerDetail::Index(parameter))];
        // Only the very text of the name in force changes nothing.
        if (text == name)
            return;
        name = stored;
    }
    // Outside the mutex, because a slot that asks for the new name locks it too.
    emit IOCustomNameChanged(ParameterToLocation(parameter));
    SendNameChange(stored, parameter);
}

void cUIIOCustomNameManager::SendNameChange(const QString &text, UWORD parameter)
{
    // Latin-1 takes one byte per character, so the copy below is at most 18 bytes.
    const QByteArray bytes = text.toLatin1().left(IOCustomNameProtocol::NAME_LENGTH);
    // mInformMessage is one buffer reused for each name; the lock covers filling it as well as
    // publishing it.
    cSyscallPollLocker lock;
    mInformMessage.SetLength(IOCustomNameProtocol::NAME_FIELD_SIZE);
    // Clears what the previous name left: without it, "FX" after "Monitors" would read "FXnitors".
    memset(mInformMessage.GetDataBuffer(), 0, IOCustomNameProtocol::NAME_FIELD_SIZE);
    memcpy(mInformMessage.GetDataBuffer(), bytes.constData(), size_t(bytes.size()));
    Publish(parameter, mInformMessage);
}

bool cUIIOCustomNameManager::SetNameChanged(UWORD parameter, const cJTNetMessage &message)
{
    // Taken as the unit takes it: at most 18 characters, read no further
    // than the message's end.
    const char *text = message.GetDataBufferString(0);
    // The smaller limit wins: a 5-byte message allows 5 characters, a 30-byte one 18.
    const size_t available = std::min<size_t>(message.GetLength(), IOCustomNameProtocol::NAME_LENGTH);
    const QString received = QString::fromLatin1(text, int(ChannelNameText::BoundedLength(text, available)));
    QMutexLocker lock(&mMutex);
    QString &name = mNames[size_t(UIIOCustomNameManagerDetail::Index(parameter))];
    // The result tells EntrypointMessage whether to signal, so a repeated name causes no update.
    if (received == name)
        return false;
    name = received;
    return true;
}

void cUIIOCustomNameManager::EntrypointMessage(cJTNetMessage &message)
{
    if (!IsName(message.mMethod))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Stored and signalled but not sent with SendNameChange, so a name received from a unit is not
    // published back.
    if (SetNameChanged(message.mMethod, message))
        emit IOCustomNameChanged(ParameterToLocation(message.mMethod));
}

void cUIIOCustomNameManager::SetCustomNamesEnabled(bool enabled)
{
    {
        QMutexLocker lock(&mMutex);
        if (enabled == mCustomNamesEnabled)
            return;
        mCustomNamesEnabled = enabled;
    }
    // Goes out for the eight locations even where no name is set, after the mutex is released so
    // that slots can look up the new text.
    for (UWORD parameter : UIIOCustomNameManagerDetail::ENABLE_ORDER)
        emit IOCustomNameChanged(ParameterToLocation(parameter));
}

QString cUIIOCustomNameManager::GetCustomLocationName(cSocket::eSocketLocation location) const
{
    {
        QMutexLocker lock(&mMutex);
        // An empty name counts as not set, so the location falls through to its standard short
        // name, as it does while names are switched off or when it is not in the table.
        if (mCustomNamesEnabled)
            for (int n = 0; n < NUMBER_OF_NAMES; ++n)
                if (UIIOCustomNameManagerDetail::LOCATIONS[n] == location && !mNames[size_t(n)].isEmpty())
                    return mNames[size_t(n)];
    }
    return cSocket::GetShortLocationName(location);
}
