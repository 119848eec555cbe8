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
#include "QVTCommon/Protocol/StrondLinkProtocol.h"
#include "QVTCommon/StrondProductTypes.h"
#include "QVTCommon/StrondTrimReset.h"

#include <atomic>

class cStrondStatusManagerParent;

class cStrondStatusManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_BOX_SLOTS = StrondLinkProtocol::NUMBER_OF_BOX_SLOTS;
    static constexpr UWORD SOURCE_STATUS_PARAMETER = StrondLinkProtocol::P_FIRST_BOX_STATUS;
    // A box status on the wire: 32 bytes.
    static constexpr int STATUS_MESSAGE_LENGTH = StrondLinkProtocol::BOX_STATUS_LENGTH;
    static constexpr int CARDS_PER_BOX = 4;
    // Product type of an empty slot.
    static constexpr UBYTE PRODUCT_NONE = PRODUCT_NONE_FITTED;

    // 0 the rack's own links, 1 to 3 its option-card ports, 4 the surface's
    // own links, 5 and 6 its option-card ports.
    enum eStrondLocation : ULONG
    {
        LOCATION_VODAZUV = 0,
        LOCATION_VODAZUV_PORT_1 = 1,
        LOCATION_VODAZUV_PORT_2 = 2,
        LOCATION_VODAZUV_PORT_3 = 3,
        LOCATION_SURFACE = 4,
        LOCATION_SURFACE_PORT_4 = 5,
        LOCATION_SURFACE_PORT_5 = 6
    };
    // A box slot: 2p and 2p+1 the primary and secondary box of link port p,
    // 8 and 9 the hubs; 10 none.
    enum eStrondDevice : ULONG
    {
        DEVICE_NONE = NUMBER_OF_BOX_SLOTS
    };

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
        // Never filled from status messages.
        bool mLinkC = false;
        bool mLinkD = false;
        UBYTE mCardIds[CARDS_PER_BOX] = {};
        bool mThruMode = false;
        UBYTE mAdditionalStatus = 0;
        UBYTE mInputStart = 0;
        UBYTE mOutputStart = 0;
        ULONG mProductType = PRODUCT_NONE;
        bool mRedundant = false;
    };

    // What sits at the far end of the surface's link card: with 2, 3 or 4
    // the sources of the rack's option-card port 1, 2 or 3 come from the
    // surface's location. The surface writes it on the dispatch thread and
    // the touch screen's managers on the GUI thread; both read it.
    static std::atomic<int> ZorvaneConnection;

    cStrondStatusManager(cStrondStatusManagerParent *parent, int location, const char *name,
                         UWORD numberOfParameters);
    ~cStrondStatusManager() override;
    cStrondStatusManager(const cStrondStatusManager &) = delete;
    cStrondStatusManager &operator=(const cStrondStatusManager &) = delete;

    // Box status messages on 0x1000 + slot; a message shorter than a status
    // is traced and dropped.
    void EntrypointMessage(cJTNetMessage &message) override;

    // Queues the links from the ten box-status parameters of `source`, with
    // sync. A link object this rack does not carry is traced once and its
    // links dropped, so the system builder's queue never waits on it.
    void CreateAssignments(const char *source);

    int GetLocation() const { return mLocation; }
    static bool IsVodazuvStrondLocation(int location) { return location >= 0 && location <= 3; }
    static bool IsSurfaceStrondLocation(int location) { return location >= 4 && location <= 6; }
    // "VodAzuv", "VodAzuv I/O Port 1" ... "Surface I/O Port 5"; "Unknown"
    // (traced) beyond.
    static const char *GetLocationDisplayName(int location);
    // The box slot's name at a location ("PX 1/2 Primary" ...); "Unknown"
    // (traced) beyond slot 9.
    static const char *GetDeviceDisplayName(int location, ULONG device);

    // Whether the source's socket lies on the remote I/O box(es) of
    // `location`, with the surface link's far end as ZorvaneConnection holds
    // it.
    static bool IsAudioSourcedFromStrondLocation(int location, const sAudioSource &source);
    // The same with the surface link's far end (`zorvaneConnection`): with
    // 2, 3 or 4 the surface hangs on the rack's I/O port 1, 2 or 3, and the
    // sources of that port come from the surface's link (location 4) while
    // the other two ports keep theirs; with 5 or 6 the ports' sources come
    // from nowhere. Below 2, each port's own.
    static bool IsAudioSourcedFromStrondLocation(int location, const sAudioSource &source, int zorvaneConnection);
    cStrondStatusManagerParent *GetParent() const { return mParent; }

    const sStrondDeviceStatus &GetDeviceStatus(UBYTE slot) const { return mStatus[slot % NUMBER_OF_BOX_SLOTS]; }
    // 10 when the slot holds no box; a device above 9 is traced and slot 0
    // answers.
    ULONG GetAudioRackProductType(eStrondDevice device) const;
    ULONG GetAudioRackProductType(UBYTE slot) const;
    static UBYTE GetStrondDeviceIDFromDevice(eStrondDevice device);
    static eStrondDevice GetStrondDeviceFromDeviceID(UBYTE id);
    // A WK3612 in a hub position.
    bool GetIsWKPresent() const;
    // The input port of the link a source uses: surface sources 12-43,
    // 44-171 and 172-299 from 0; the rack's option-card ports by the index's
    // low byte, or from 12 on the surface's link card when the surface hangs
    // on that port; its first link by the low byte, its second from port
    // 64. Others are traced and give 0.
    static UBYTE GetPortNumberFromAudioSource(const sAudioSource &source);
    // The first present box whose input range holds the port, or null.
    const sStrondDeviceStatus *GetDeviceStatusForInputPortNumber(UBYTE port) const;
    bool IsDeviceConnected(const sAudioSource &source) const;
    // Whether the card carrying the source's port on that box is an
    // analogue (digital) input card; false with no such box or card.
    bool IsAnalogueInputCard(const sAudioSource &source) const;
    bool IsDigitalInputCard(const sAudioSource &source) const;
    // A source of the surface's far end: its kind is the link's far end.
    static bool IsSurfaceAudioSource(const sAudioSource &source);

    // The product and card vocabulary of the link (static tables).
    static const sAudioRackDevice *GetAudioRackDevice(ULONG productType);
    static int GetNumberOfCards(ULONG productType);
    static int GetNumberOfInputs(ULONG productType);
    static int GetNumberOfOutputs(ULONG productType);
    static int GetNumberOfInputsPerCard(ULONG productType);
    static int GetNumberOfOutputsPerCard(ULONG productType);
    static bool HasLocalIO(ULONG productType);
    static bool IsAnalogueInputCard(UBYTE cardId);
    static bool IsDigitalInputCard(UBYTE cardId);
    static bool CardHasDigitalAssistance(UBYTE cardId);
    // What a patch bay needs of the box's status to reset its input trims.
    static sStrondTrimReset GetTrimReset(int location, const sStrondDeviceStatus &status);

protected:
    // One per changed field of a slot; the touch screen's managers follow
    // them. Empty here.
    virtual void InformPresentChanged(UBYTE) {}
    virtual void InformBoardIdChanged(UBYTE) {}
    virtual void InformUpdateStateChanged(UBYTE) {}
    virtual void InformLockedChanged(UBYTE) {}
    virtual void InformPSU1GoodChanged(UBYTE) {}
    virtual void InformPSU2GoodChanged(UBYTE) {}
    virtual void InformLinkAChanged(UBYTE) {}
    virtual void InformLinkBChanged(UBYTE) {}
    virtual void InformIOCardsChanged(UBYTE) {}
    virtual void InformThruModeChanged(UBYTE) {}
    virtual void InformAdditionalStatusChanged(UBYTE) {}
    virtual void InformRedundantModeChanged(UBYTE) {}
    virtual void InformStatusChanging(UBYTE) {}
    virtual void InformStatusChanged(UBYTE) {}

private:
    void DeviceStatusMessageReceived(UBYTE slot, const cJTNetMessage &message);
    // The id of the card that carries `port` on its box; -1 when none.
    int CardIdForPort(UBYTE port) const;

    cStrondStatusManagerParent *mParent;
    int mLocation;
    sStrondDeviceStatus mStatus[NUMBER_OF_BOX_SLOTS];
};

// The name under which a status manager travels by pointer through queued
// calls and QML.
using cStrondStatusManagerPtr = cStrondStatusManager *;
