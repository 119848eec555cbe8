/*
 * Builds the full set of sockets in one pass at construction and keeps each at a fixed address, so
 * that the per-location lists, which hold plain pointers, stay valid until the destructor. The
 * default constructor first delegates to the one that takes counts and only then starts following
 * socket types, because those reports land on sockets that must already exist. Lookups go from a
 * location to its list and from there by position, which works because sockets are appended in
 * index order. Later card reports and record-send ranges change flags on the sockets, never the
 * lists.
 */
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/PortBSocketTypeClientManager.h"

#include <QString>

// One chooser's values and texts, with the view of them that callers receive. mData points into
// the two vectors, so a table must not be copied or grown once it is sealed.
struct cSocketManager::sChooserTable
{
    // The two vectors run in parallel: entry i of one belongs to entry i of the other, and the
    // count handed out is the size of mValues alone.
    std::vector<UWORD> mValues;
    std::vector<QString> mTexts;
    sRepresentedData mData{nullptr, nullptr, 0};

    void Seal()
    {
        // Taken after the last push_back, since a growing vector moves its storage and would leave
        // these pointers dangling. Moving the owning unique_ptr afterwards does no harm, as the
        // table itself stays where it is.
        mData = sRepresentedData{mValues.data(), mTexts.data(), UWORD(mValues.size())};
    }
};

sUnitSocketCounts sUnitSocketCounts::FromDiscovery()
{
    sUnitSocketCounts counts;
    if (const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
    {
        counts.mRackInputs = UBYTE(rack->GetNumberOfInputSockets());
        counts.mRackOutputs = UBYTE(rack->GetNumberOfOutputSockets());
    }
    if (const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
    {
        counts.mSurfaceAnalogueInputs = UBYTE(surface->GetNumberOfAnalogueInputSockets());
        counts.mSurfaceDigitalInputs = UBYTE(surface->GetNumberOfDigitalInputSockets());
        counts.mSurfaceAnalogueOutputs = UBYTE(surface->GetNumberOfAnalogueOutputSockets());
        counts.mSurfaceDigitalOutputs = UBYTE(surface->GetNumberOfDigitalOutputSockets());
    }
    return counts;
}

// Discovery is read at the moment of delegation, so a unit found later does not alter the counts
// used here.
cSocketManager::cSocketManager() : cSocketManager(sUnitSocketCounts::FromDiscovery())
{
    FollowSocketTypes();
}

void cSocketManager::FollowSocketTypes()
{
    mSocketTypes = std::make_unique<cPortBSocketTypeClientManager>();
    connect(mSocketTypes.get(), &cPortBSocketTypeClientManager::InputSocketTypeChanged, this,
            &cSocketManager::InputSocketTypeChanged);
    // Comes after the connect, so that a type reported while the assignments are being created
    // already reaches InputSocketTypeChanged.
    mSocketTypes->CreateAssignments();
}

// Lays out the sockets location by location. In each call the number after the location is the
// first index within it, and the number after the kind is the first source or target number of
// that kind. The surface locations share one numbering: local inputs take sources 0 to 11, then
// the blocks start at 12, 44, 172 and 300.
cSocketManager::cSocketManager(const sUnitSocketCounts &counts) : QObject(nullptr)
{
    using S = cSocket;
    // The sum of the counts below, 1248 inputs and 1130 outputs. It only saves reallocation: a
    // larger total would move the unique_ptrs, not the sockets they own.
    mAllSockets.reserve(2378);
    AddInputs(S::LOC_SURFACE_LOCAL, 0, 8, SOURCE_ZORVANE_INPUT, 0, S::SOCKET_XLR);
    // Continues the indexes of the call before, so that list position and socket index stay equal.
    // The lookups by key depend on that.
    AddInputs(S::LOC_SURFACE_LOCAL, 8, 4, SOURCE_ZORVANE_INPUT, 8, S::SOCKET_AES);
    for (cSocket *socket : qAsConst(mInputs[S::LOC_SURFACE_LOCAL]))
    {
        const int index = socket->GetSocketIndex();
        // Indexes 0 to 7 are compared with the analogue count, and 8 to 11, less 8, with the
        // digital one. With two digital inputs, index 9 gives 1 < 2 and exists, while index 10
        // gives 2 < 2 and does not. Sockets beyond the count are still created, so list sizes do
        // not depend on the model.
        socket->setExists(index < 8 ? index < counts.mSurfaceAnalogueInputs
                                    : index - 8 < counts.mSurfaceDigitalInputs);
    }
    AddInputs(S::LOC_SURFACE_STROND, 0, 32, SOURCE_ZORVANE_INPUT, 12, S::SOCKET_XLR);
    AddInputs(S::LOC_SURFACE_IO_PORT_A, 0, 128, SOURCE_ZORVANE_INPUT, 44, S::SOCKET_XLR);
    AddInputs(S::LOC_SURFACE_IO_PORT_B, 0, 128, SOURCE_ZORVANE_INPUT, 172, S::SOCKET_XLR);
    AddInputs(S::LOC_SURFACE_USB, 0, 2, SOURCE_ZORVANE_INPUT, 300, S::SOCKET_USB);
    AddInputs(S::LOC_VODAZUV_LOCAL, 0, 64, SOURCE_STAGEBOX_INPUT, 0, S::SOCKET_XLR);
    for (cSocket *socket : qAsConst(mInputs[S::LOC_VODAZUV_LOCAL]))
        socket->setExists(socket->GetSocketIndex() < counts.mRackInputs);
    AddInputs(S::LOC_VODAZUV_STROND_12, 0, 32, SOURCE_STROND_1_INPUT, 0, S::SOCKET_XLR);
    AddInputs(S::LOC_VODAZUV_STROND_34, 0, 32, SOURCE_STROND_2_INPUT, 0, S::SOCKET_XLR);
    AddInputs(S::LOC_VODAZUV_IO_PORT_A, 0, 128, SOURCE_IO_MODULE_1_INPUT, 0, S::SOCKET_XLR);
    AddInputs(S::LOC_VODAZUV_IO_PORT_B, 0, 128, SOURCE_IO_MODULE_2_INPUT, 0, S::SOCKET_XLR);
    AddInputs(S::LOC_VODAZUV_IO_PORT_C, 0, 128, SOURCE_IO_MODULE_3_INPUT, 0, S::SOCKET_XLR);
    // Uses the surface's source kind again, numbered from 0, so input 12 here has the same source
    // as input 0 of LOC_SURFACE_STROND.
    AddInputs(S::LOC_VODAZUV_ZORVANE_MAIN, 0, 306, SOURCE_ZORVANE_INPUT, 0, S::SOCKET_XLR);
    AddInputs(S::LOC_VIRTUAL_SOUND_CHECK, 0, 128, eAudioSourceType(38), 0, S::SOCKET_XLR);

    AddOutputs(S::LOC_SURFACE_LOCAL, 0, 8, eAudioTargetType(2), 0, S::SOCKET_XLR);
    AddOutputs(S::LOC_SURFACE_LOCAL, 8, 6, eAudioTargetType(2), 8, S::SOCKET_AES);
    for (cSocket *socket : qAsConst(mOutputs[S::LOC_SURFACE_LOCAL]))
    {
        const int index = socket->GetSocketIndex();
        socket->setExists(index < 8 ? index < counts.mSurfaceAnalogueOutputs
                                    : index - 8 < counts.mSurfaceDigitalOutputs);
    }
    // Starts at target 16 although the local outputs end at 13. On the link, 14 and 15 are the
    // headphones' channels, and no sockets are created for them here.
    AddOutputs(S::LOC_SURFACE_STROND, 0, 32, eAudioTargetType(2), 16, S::SOCKET_AES);
    AddOutputs(S::LOC_SURFACE_IO_PORT_A, 0, 128, eAudioTargetType(2), 48, S::SOCKET_XLR);
    AddOutputs(S::LOC_SURFACE_IO_PORT_B, 0, 128, eAudioTargetType(2), 176, S::SOCKET_XLR);
    AddOutputs(S::LOC_SURFACE_USB, 0, 2, eAudioTargetType(2), 304, S::SOCKET_USB);
    AddOutputs(S::LOC_VODAZUV_LOCAL, 0, 32, eAudioTargetType(1), 0, S::SOCKET_XLR);
    for (cSocket *socket : qAsConst(mOutputs[S::LOC_VODAZUV_LOCAL]))
        socket->setExists(socket->GetSocketIndex() < counts.mRackOutputs);
    AddOutputs(S::LOC_VODAZUV_STROND_12, 0, 32, eAudioTargetType(6), 0, S::SOCKET_XLR);
    AddOutputs(S::LOC_VODAZUV_STROND_34, 0, 32, eAudioTargetType(7), 0, S::SOCKET_XLR);
    AddOutputs(S::LOC_VODAZUV_VJ, 0, 40, eAudioTargetType(36), 0, S::SOCKET_XLR);
    AddOutputs(S::LOC_VODAZUV_IO_PORT_A, 0, 128, eAudioTargetType(3), 0, S::SOCKET_XLR);
    AddOutputs(S::LOC_VODAZUV_IO_PORT_B, 0, 128, eAudioTargetType(4), 0, S::SOCKET_XLR);
    AddOutputs(S::LOC_VODAZUV_IO_PORT_C, 0, 128, eAudioTargetType(5), 0, S::SOCKET_XLR);
    AddOutputs(S::LOC_VODAZUV_ZORVANE_MAIN, 0, 306, eAudioTargetType(2), 0, S::SOCKET_XLR);

    mDefaultTable = std::make_unique<sChooserTable>();
    mDefaultTable->mValues = {0};
    mDefaultTable->mTexts = {QStringLiteral("Invalid")};
    mDefaultTable->Seal();

    // Runs after the sockets are made, because the tables are read off the finished input lists. A
    // location left out, such as LOC_VIRTUAL_SOUND_CHECK, keeps null tables.
    for (S::eSocketLocation location :
         {S::LOC_VODAZUV_LOCAL, S::LOC_SURFACE_LOCAL, S::LOC_SURFACE_STROND, S::LOC_SURFACE_IO_PORT_A,
          S::LOC_SURFACE_IO_PORT_B, S::LOC_VODAZUV_STROND_12, S::LOC_VODAZUV_STROND_34, S::LOC_VODAZUV_IO_PORT_A,
          S::LOC_VODAZUV_IO_PORT_B, S::LOC_VODAZUV_IO_PORT_C, S::LOC_SURFACE_USB, S::LOC_VODAZUV_ZORVANE_MAIN})
        BuildChooserTables(location);
}

cSocketManager::~cSocketManager()
{
    // Left to themselves the members would go in reverse order of declaration, mSocketTypes first.
    // Deleting the sockets by hand keeps the type clients alive until the last socket is gone.
    for (std::unique_ptr<cSocket> &socket : mAllSockets)
        socket.reset();
    mAllSockets.clear();
    mSocketTypes.reset();
}

// The vector owns each socket and the list only borrows it. A location filled by several calls
// needs them in rising index order without gaps.
void cSocketManager::AddInputs(cSocket::eSocketLocation location, int first, int count, eAudioSourceType kind,
                               int firstNumber, cSocket::eSocketType type)
{
    for (int i = 0; i < count; ++i)
    {
        mAllSockets.push_back(std::make_unique<cSocket>(kind, firstNumber + i, location, first + i, type));
        mInputs[location].append(mAllSockets.back().get());
    }
}

void cSocketManager::AddOutputs(cSocket::eSocketLocation location, int first, int count, eAudioTargetType kind,
                                int firstNumber, cSocket::eSocketType type)
{
    for (int i = 0; i < count; ++i)
    {
        mAllSockets.push_back(std::make_unique<cSocket>(kind, firstNumber + i, location, first + i, type));
        mOutputs[location].append(mAllSockets.back().get());
    }
}

// Takes every input of the location whether or not it exists at the moment, so entries do not
// shift when a model or card offers fewer sockets.
void cSocketManager::BuildChooserTables(cSocket::eSocketLocation location)
{
    const QList<cSocket *> &sockets = mInputs[location];
    auto single = std::make_unique<sChooserTable>();
    auto pairs = std::make_unique<sChooserTable>();
    for (int i = 0; i < sockets.size(); ++i)
    {
        // The value is the zero-based list position while the text counts from one: position 4 is
        // shown as "5".
        single->mValues.push_back(UWORD(i));
        single->mTexts.push_back(QString::number(sockets[i]->GetSocketIndex() + 1));
    }
    // Pair j covers positions 2j and 2j + 1 and has the first as its value: j = 1 gives value 2
    // and text "3/4". The integer division drops an unpaired last socket, which keeps 2 * j + 1
    // inside the list.
    for (int j = 0; j < sockets.size() / 2; ++j)
    {
        pairs->mValues.push_back(UWORD(2 * j));
        pairs->mTexts.push_back(QStringLiteral("%1/%2")
                                    .arg(sockets[2 * j]->GetSocketIndex() + 1)
                                    .arg(sockets[2 * j + 1]->GetSocketIndex() + 1));
    }
    single->Seal();
    pairs->Seal();
    mSingleTables[location] = std::move(single);
    mPairTables[location] = std::move(pairs);
}

// ---- lookups

QList<cSocket *> cSocketManager::GetInputSockets(cSocket::eSocketLocation location) const
{
    // The range is tested first because indexing a std::array is unchecked. A bad location looks
    // to callers like one without sockets.
    return location >= 0 && location < cSocket::NUMBER_OF_SOCKET_LOCATIONS ? mInputs[location] : QList<cSocket *>();
}

QList<cSocket *> cSocketManager::GetOutputSockets(cSocket::eSocketLocation location) const
{
    return location >= 0 && location < cSocket::NUMBER_OF_SOCKET_LOCATIONS ? mOutputs[location] : QList<cSocket *>();
}

QList<cSocket *> cSocketManager::GetSockets(cSocket::eSocketLocation location, cSocket::eDirection direction) const
{
    if (direction == cSocket::Output)
        return GetOutputSockets(location);
    if (direction == cSocket::Input)
        return GetInputSockets(location);
    ERR_TRACE("Invalid direction");
    return QList<cSocket *>();
}

QList<cSocket *> cSocketManager::GetIOPortInputSockets(UBYTE port) const
{
    // Ports above 4 give an empty list, so the virtual sound-check inputs cannot be reached this
    // way.
    return port <= 4 ? GetInputSockets(cSocket::IOPortToLocation(port)) : QList<cSocket *>();
}

QList<cSocket *> cSocketManager::GetIOPortOutputSockets(UBYTE port) const
{
    return port <= 4 ? GetOutputSockets(cSocket::IOPortToLocation(port)) : QList<cSocket *>();
}

cSocket *cSocketManager::At(const QList<cSocket *> &list, int index)
{
    // Turns a bad index into null: the surface has 12 local inputs, so 11 is the last index that
    // finds one.
    return index >= 0 && index < list.size() ? list[index] : nullptr;
}

cSocket *cSocketManager::GetInputSocket(const sSocketKey<cSocket> &key) const
{
    return At(GetInputSockets(key.mLocation), key.mIndex);
}

cSocket *cSocketManager::GetOutputSocket(const sSocketKey<cSocket> &key) const
{
    return At(GetOutputSockets(key.mLocation), key.mIndex);
}

cSocket *cSocketManager::GetSocket(const sSocketKey<cSocket> &key) const
{
    // Whatever is not Input is looked up among the outputs, without the trace that GetSockets
    // makes.
    return key.mDirection == cSocket::Input ? GetInputSocket(key) : GetOutputSocket(key);
}

// ---- chooser tables

const sRepresentedData *cSocketManager::GetInputSocketsRepresentedData(cSocket::eSocketLocation location,
                                                                       bool stereo) const
{
    if (location < 0 || location >= cSocket::NUMBER_OF_SOCKET_LOCATIONS)
        return nullptr;
    const std::unique_ptr<sChooserTable> &table = stereo ? mPairTables[location] : mSingleTables[location];
    // Points into a table the manager owns, so it is valid only as long as the manager lives.
    return table ? &table->mData : nullptr;
}

const sRepresentedData *cSocketManager::GetVodAzuvInputSocketsRepresentedData(bool stereo) const
{
    return GetInputSocketsRepresentedData(cSocket::LOC_VODAZUV_LOCAL, stereo);
}
const sRepresentedData *cSocketManager::GetSurfaceInputSocketsRepresentedData(bool stereo) const
{
    return GetInputSocketsRepresentedData(cSocket::LOC_SURFACE_LOCAL, stereo);
}
const sRepresentedData *cSocketManager::GetSurfaceStrondInputSocketsRepresentedData(bool stereo) const
{
    return GetInputSocketsRepresentedData(cSocket::LOC_SURFACE_STROND, stereo);
}
const sRepresentedData *cSocketManager::GetSurfaceIOPortAInputSocketsRepresentedData(bool stereo) const
{
    return GetInputSocketsRepresentedData(cSocket::LOC_SURFACE_IO_PORT_A, stereo);
}
const sRepresentedData *cSocketManager::GetSurfaceIOPortBInputSocketsRepresentedData(bool stereo) const
{
    return GetInputSocketsRepresentedData(cSocket::LOC_SURFACE_IO_PORT_B, stereo);
}
const sRepresentedData *cSocketManager::GetVodAzuvStrond12InputSocketsRepresentedData(bool stereo) const
{
    return GetInputSocketsRepresentedData(cSocket::LOC_VODAZUV_STROND_12, stereo);
}
const sRepresentedData *cSocketManager::GetVodAzuvStrond34InputSocketsRepresentedData(bool stereo) const
{
    return GetInputSocketsRepresentedData(cSocket::LOC_VODAZUV_STROND_34, stereo);
}
const sRepresentedData *cSocketManager::GetVodAzuvIOPortAInputSocketsRepresentedData(bool stereo) const
{
    return GetInputSocketsRepresentedData(cSocket::LOC_VODAZUV_IO_PORT_A, stereo);
}
const sRepresentedData *cSocketManager::GetVodAzuvIOPortBInputSocketsRepresentedData(bool stereo) const
{
    return GetInputSocketsRepresentedData(cSocket::LOC_VODAZUV_IO_PORT_B, stereo);
}
const sRepresentedData *cSocketManager::GetVodAzuvIOPortCInputSocketsRepresentedData(bool stereo) const
{
    return GetInputSocketsRepresentedData(cSocket::LOC_VODAZUV_IO_PORT_C, stereo);
}
const sRepresentedData *cSocketManager::GetSurfaceUSBInputSocketsRepresentedData(bool stereo) const
{
    return GetInputSocketsRepresentedData(cSocket::LOC_SURFACE_USB, stereo);
}
const sRepresentedData *cSocketManager::GetVodAzuvMainZorvaneInputSocketsRepresentedData(bool stereo) const
{
    return GetInputSocketsRepresentedData(cSocket::LOC_VODAZUV_ZORVANE_MAIN, stereo);
}

const sRepresentedData *cSocketManager::GetDefaultRepresentedData(bool) const
{
    return &mDefaultTable->mData;
}

// ---- card reports

void cSocketManager::ApplyPortSize(const QList<cSocket *> &sockets, int count, int first, bool aes)
{
    for (cSocket *socket : sockets)
    {
        const int index = socket->GetSocketIndex();
        // The range is half open: first 64 with count 64 lets 64 to 127 exist and switches 0 to 63
        // off.
        socket->setExists(first <= index && index < first + count);
        // Reads back the flag set just above, so the order matters. With count 0 no socket exists,
        // but none is marked out of range either, as there is no range to be outside of.
        if (count != 0 && !socket->Exists())
        {
            socket->setSocketOutOfRange(true);
        }
        else
        {
            socket->setSocketOutOfRange(false);
            if (aes)
                socket->SetSocketType(cSocket::SOCKET_AES);
        }
        // The card may have changed between remote I/O and AES.
        socket->RefreshDigitalNames();
    }
}

void cSocketManager::SetIOPortSizeAndAES(int port, int inputs, int outputs, int first, bool aes)
{
    const cSocket::eSocketLocation location = cSocket::IOPortToLocation(port);
    // This is the answer for a port that has no location. Used as an index it would lie one past
    // the end of both arrays.
    if (location == cSocket::NUMBER_OF_SOCKET_LOCATIONS)
        return;
    ApplyPortSize(mInputs[location], inputs, first, aes);
    ApplyPortSize(mOutputs[location], outputs, first, aes);
}

void cSocketManager::SetVirtualRecordSends(UBYTE port, UBYTE first, UBYTE last, bool on)
{
    // Visits all five ports, so that moving the range to another port also clears the old one.
    // With `on` false, or a port above 4, every flag ends up cleared.
    for (int p = 0; p <= 4; ++p)
    {
        const QList<cSocket *> &outputs = mOutputs[cSocket::IOPortToLocation(p)];
        // First 8 and last 16 mark outputs 8 to 15; equal bounds mark none.
        for (int i = 0; i < 128 && i < outputs.size(); ++i)
            outputs[i]->setVirtualRecordSendActive(p == port && first <= i && i < last && on);
    }
}

void cSocketManager::InputSocketTypeChanged(UBYTE PortNumber, UBYTE ChannelNumber, UBYTE SocketType)
{
    // A report for a port above 4 or a channel past the list finds null and is dropped.
    if (cSocket *socket = At(GetIOPortInputSockets(PortNumber), ChannelNumber))
        socket->InputSocketTypeChanged(SocketType);
}
