// Creates and owns every socket of the user interface: the connectors of
// rack and surface, the channels of every I/O port, of the surface's USB
// audio and of the rack's main surface link, and the virtual sound-check
// inputs (1,248 inputs, 1,130 outputs). It answers lookups by location, I/O
// port and key, applies option-card reports and the virtual record-send
// range, and builds once the value tables of the input-socket choosers.
// The one the running program builds from discovery also follows the
// option-card slots' input socket types, which tell an I/O-port socket
// whether a preamp feeds it.
// GUI thread: built once discovery has found rack and surface, whose socket
// counts it reads then.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/RepresentedData.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketKey.h"

#include <QList>
#include <QObject>

#include <array>
#include <memory>
#include <vector>

// How many local connectors the rack and the surface have, as their
// discovery objects report by model; each count is taken as a byte.
struct sUnitSocketCounts
{
    int mRackInputs = 64;
    int mRackOutputs = 32;
    int mSurfaceAnalogueInputs = 8;
    int mSurfaceDigitalInputs = 4;
    int mSurfaceAnalogueOutputs = 8;
    int mSurfaceDigitalOutputs = 6;

    // The counts of the discovered units; a unit not discovered keeps the
    // counts above.
    static sUnitSocketCounts FromDiscovery();
};

class cPortBSocketTypeClientManager;

class cSocketManager : public QObject
{
    Q_OBJECT
public:
    // With the counts of the discovered units, and the input socket types
    // of the discovered surface's option-card slots.
    cSocketManager();
    // Sockets and tables only: no socket types are followed.
    explicit cSocketManager(const sUnitSocketCounts &counts);
    ~cSocketManager() override;
    cSocketManager(const cSocketManager &) = delete;
    cSocketManager &operator=(const cSocketManager &) = delete;

    // Copies of the lists, ordered by index; empty where a location has no
    // socket in that direction.
    QList<cSocket *> GetInputSockets(cSocket::eSocketLocation location) const;
    QList<cSocket *> GetOutputSockets(cSocket::eSocketLocation location) const;
    QList<cSocket *> GetSockets(cSocket::eSocketLocation location, cSocket::eDirection direction) const;
    // Ports 0 to 2 are the rack's I/O ports 1 to 3, 3 and 4 the surface's.
    QList<cSocket *> GetIOPortInputSockets(UBYTE port) const;
    QList<cSocket *> GetIOPortOutputSockets(UBYTE port) const;
    int GetNumberOfAllSockets() const { return int(mAllSockets.size()); }

    // Null for a key outside its location's list. The first two ignore the
    // key's direction.
    cSocket *GetInputSocket(const sSocketKey<cSocket> &key) const;
    cSocket *GetOutputSocket(const sSocketKey<cSocket> &key) const;
    cSocket *GetSocket(const sSocketKey<cSocket> &key) const;

    // Chooser tables of the input sockets of one location: single sockets,
    // or with `stereo` socket pairs. Null for a location without a table.
    const sRepresentedData *GetInputSocketsRepresentedData(cSocket::eSocketLocation location, bool stereo) const;
    const sRepresentedData *GetVodAzuvInputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData *GetSurfaceInputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData *GetSurfaceStrondInputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData *GetSurfaceIOPortAInputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData *GetSurfaceIOPortBInputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData *GetVodAzuvStrond12InputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData *GetVodAzuvStrond34InputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData *GetVodAzuvIOPortAInputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData *GetVodAzuvIOPortBInputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData *GetVodAzuvIOPortCInputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData *GetSurfaceUSBInputSocketsRepresentedData(bool stereo) const;
    const sRepresentedData *GetVodAzuvMainZorvaneInputSocketsRepresentedData(bool stereo) const;
    // One entry, 0 "Invalid", whatever the flag.
    const sRepresentedData *GetDefaultRepresentedData(bool stereo) const;

    // A card report for I/O port 0 to 4, or the virtual sound-check range
    // for port 5: channels first to first + count - 1 exist, the others are
    // out of range when the card has any; an AES card makes them AES.
    void SetIOPortSizeAndAES(int port, int inputs, int outputs, int first, bool aes);
    // Marks the outputs first to last - 1 of one I/O port as record sends
    // and clears every other port's.
    void SetVirtualRecordSends(UBYTE port, UBYTE first, UBYTE last, bool on);

    // The option-card slots' socket types followed; null when none are.
    const cPortBSocketTypeClientManager *GetSocketTypeClient() const { return mSocketTypes.get(); }

public slots:
    // The option-card input type of one channel of an I/O port.
    void InputSocketTypeChanged(UBYTE PortNumber, UBYTE ChannelNumber, UBYTE SocketType);

private:
    struct sChooserTable;

    // The socket-type clients and their links; deleted after the sockets.
    void FollowSocketTypes();

    void AddInputs(cSocket::eSocketLocation location, int first, int count, eAudioSourceType kind, int firstNumber,
                   cSocket::eSocketType type);
    void AddOutputs(cSocket::eSocketLocation location, int first, int count, eAudioTargetType kind, int firstNumber,
                    cSocket::eSocketType type);
    void BuildChooserTables(cSocket::eSocketLocation location);
    void ApplyPortSize(const QList<cSocket *> &sockets, int count, int first, bool aes);
    static cSocket *At(const QList<cSocket *> &list, int index);

    std::vector<std::unique_ptr<cSocket>> mAllSockets;
    std::array<QList<cSocket *>, cSocket::NUMBER_OF_SOCKET_LOCATIONS> mInputs;
    std::array<QList<cSocket *>, cSocket::NUMBER_OF_SOCKET_LOCATIONS> mOutputs;
    // Single and pair table per input location, null where none is built.
    std::array<std::unique_ptr<sChooserTable>, cSocket::NUMBER_OF_SOCKET_LOCATIONS> mSingleTables;
    std::array<std::unique_ptr<sChooserTable>, cSocket::NUMBER_OF_SOCKET_LOCATIONS> mPairTables;
    std::unique_ptr<sChooserTable> mDefaultTable;
    std::unique_ptr<cPortBSocketTypeClientManager> mSocketTypes;
};
