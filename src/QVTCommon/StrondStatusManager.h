// The status of the remote I/O boxes at one location (the rack's own link,
// an option slot, the surface's link or option ports), mirrored from the
// box-status parameters of that location's link object. Rack and surface
// both keep theirs.
//
// Create and delete under the dispatch lock; messages and queries on the
// dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/AudioSource.h"

class cStrondStatusManagerParent;

// The status of the remote I/O boxes at one location, mirrored from the
// box-status parameters of that location's link object.
class cStrondStatusManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_BOX_SLOTS = 10;
    static constexpr UWORD SOURCE_STATUS_PARAMETER = 0x1015;
    // A box status on the wire: 32 bytes.
    static constexpr int STATUS_MESSAGE_LENGTH = 32;
    static constexpr int CARDS_PER_BOX = 4;
    // Product type of an empty slot.
    static constexpr UBYTE PRODUCT_NONE = 10;

    // One box slot's status, as its last status message gave it.
    struct sStrondDeviceStatus
    {
        bool mPresent = false;
        UBYTE mBoardId = 0xFF;
        ULONG mUpdateState = 0;
        bool mLocked = false;
        bool mPSU1Good = false;
        bool mPSU2Good = false;
        bool mLinkA = false;
        bool mLinkB = false;
        UBYTE mCardIds[CARDS_PER_BOX] = {};
        bool mThruMode = false;
        UBYTE mAdditionalStatus = 0;
        UBYTE mInputStart = 0;
        UBYTE mOutputStart = 0;
        ULONG mProductType = PRODUCT_NONE;
        bool mRedundant = false;
    };

    cStrondStatusManager(cStrondStatusManagerParent *parent, int location, const char *name,
                         UWORD numberOfParameters);
    ~cStrondStatusManager() override;

    // Box status messages on 0x1000 + slot; a message shorter than a status
    // is traced and dropped.
    void EntrypointMessage(cJTNetMessage &message) override;

    // Queues the links from the ten box-status parameters of `source`, with
    // sync. A link object this rack does not carry is traced once and its
    // links dropped, so the system builder's queue never waits on it.
    void CreateAssignments(const char *source);

    int GetLocation() const { return mLocation; }
    // Whether the source's socket lies on the remote I/O box(es) of
    // `location` (0 the rack's own link, 1 to 3 its option-card slots, 4
    // the surface's link, 5 and 6 the surface's I/O ports).
    static bool IsAudioSourcedFromStrondLocation(int location, const sAudioSource &source);
    // The same with the surface link's far end (`zorvaneConnection`): with
    // 2, 3 or 4 the surface hangs on the rack's I/O port 1, 2 or 3, and the
    // sources of that port come from the surface's link (location 4) while
    // the other two ports keep theirs; with 5 or 6 the ports' sources come
    // from nowhere. Below 2, as above.
    static bool IsAudioSourcedFromStrondLocation(int location, const sAudioSource &source, int zorvaneConnection);
    cStrondStatusManagerParent *GetParent() const { return mParent; }

    const sStrondDeviceStatus &GetDeviceStatus(UBYTE slot) const { return mStatus[slot % NUMBER_OF_BOX_SLOTS]; }
    // The input port of the link a source uses: surface sources 12-43,
    // 44-171 and 172-299 from 0; the rack's option-card ports and first
    // link by the index's low byte; its second link from port 64. Others
    // are traced and give 0.
    static UBYTE GetPortNumberFromAudioSource(const sAudioSource &source);
    // The first present box whose input range holds the port, or null.
    const sStrondDeviceStatus *GetDeviceStatusForInputPortNumber(UBYTE port) const;
    bool IsDeviceConnected(const sAudioSource &source) const;
    // Whether the card carrying the source's port on that box is an
    // analogue (digital) input card; false with no such box or card.
    bool IsAnalogueInputCard(const sAudioSource &source) const;
    bool IsDigitalInputCard(const sAudioSource &source) const;

    // The product and card vocabulary of the link (static tables).
    static int GetNumberOfCards(ULONG productType);
    static int GetNumberOfInputs(ULONG productType);
    static int GetNumberOfInputsPerCard(ULONG productType);
    static bool HasLocalIO(ULONG productType);
    static bool IsAnalogueInputCard(UBYTE cardId);
    static bool IsDigitalInputCard(UBYTE cardId);

private:
    void DeviceStatusMessageReceived(UBYTE slot, const cJTNetMessage &message);
    // The id of the card that carries `port` on its box; -1 when none.
    int CardIdForPort(UBYTE port) const;

    cStrondStatusManagerParent *mParent;
    int mLocation;
    sStrondDeviceStatus mStatus[NUMBER_OF_BOX_SLOTS];
};
