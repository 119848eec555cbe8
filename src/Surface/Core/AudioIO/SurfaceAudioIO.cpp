/*
 * Builds, wires up and tears down the surface's audio hardware drivers, and passes outside events
 * on to them. The local drivers exist from construction. Each expander link is made in three
 * steps: link and device manager, then the three input and output drivers, then the word that the
 * link is initialised. The clock and link card drivers come later, on request, so the calls that
 * reach them or a link first check that it was made. The drivers hold plain pointers to one
 * another, so the order of making and deleting matters throughout.
 */
#include "Surface/Core/AudioIO/SurfaceAudioIO.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/WordClockOutProtocol.h"

#include <utility>
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/PortBPlusStrondDriver.h"
#include "QVTCommon/Protocol/StrondLinkProtocol.h"
#include "QVTCommon/StrondDriver.h"
#include "QVTCommon/WordClockBNCController.h"
#include "Surface/Core/AudioIO/SurfaceAESSampleRateSelector.h"
#include "Surface/Core/AudioIO/SurfaceClockDrivers.h"
#include "Surface/Core/AudioIO/SurfaceDigitalIODrivers.h"
#include "Surface/Core/AudioIO/SurfaceHSLinkStatusDriver.h"
#include "Surface/Core/AudioIO/SurfaceMicPreDriver.h"
#include "Surface/Core/AudioIO/SurfaceStrondAnalogueInputDriver.h"
#include "Surface/Core/AudioIO/SurfaceZorvaneDriver.h"
#include "Surface/Core/ChannelMapper/SurfaceChannelMapper.h"
#include "Surface/Core/ChannelMapper/SurfaceOutputPolarity.h"

const char *const cSurfaceAudioIO::WORD_CLOCK_BNC_NAME = WordClockOutProtocol::SURFACE_BNC_CONTROLLER_NAME;
const char *const cSurfaceAudioIO::ZORVANE_STATUS_NAME = OptionCardProtocol::SURFACE_ZORVANE_STATUS_NAME;
const char *const cSurfaceAudioIO::ZORVANE_ID_NAME = "Surface Zorvane ID";

// One expander link with everything that hangs on it. Members go in reverse order of declaration,
// so the three input and output drivers and the device manager are deleted before the link whose
// pointer they were given. Keep mLink first.
struct cSurfaceAudioIO::sStrondLink
{
    std::unique_ptr<cStrondDriverBase> mLink;
    std::unique_ptr<cStrondDeviceManager> mDevices;
    std::unique_ptr<cSurfaceStrondAnalogueInputDriver> mAnalogueInputs;
    std::unique_ptr<cSurfaceStrondDigitalInputDriver> mDigitalInputs;
    std::unique_ptr<cSurfaceStrondDigitalOutputDriver> mDigitalOutputs;
};

namespace SurfaceAudioIODetail
{
// What differs between the links when their input and output drivers are made: the channel count,
// and the names under which the objects appear.
struct sLinkNames
{
    int mChannels;
    const char *mAnalogue;
    const char *mDigitalInput;
    const char *mDigitalOutput;
};
// Indexed by link number: the surface's own link, then the two option slots. The channel counts
// agree with the spacing of FILTER_LINK_INPUTS: 106 + 32 = 138 and 138 + 128 = 266, so a changed
// count needs changed filter offsets too, or the shares of two links overlap.
const sLinkNames LINK_NAMES[cSurfaceAudioIO::NUMBER_OF_LINKS] = {
    {32, IOObjectNames::SURFACE_STROND_ANALOGUE_INPUT, IOObjectNames::SURFACE_STROND_DIGITAL_INPUT,
     IOObjectNames::SURFACE_STROND_DIGITAL_OUTPUT},
    {128, IOObjectNames::SURFACE_PORT_ANALOGUE_INPUT[0], IOObjectNames::SURFACE_PORT_DIGITAL_INPUT[0],
     IOObjectNames::SURFACE_PORT_DIGITAL_OUTPUT[0]},
    {128, IOObjectNames::SURFACE_PORT_ANALOGUE_INPUT[1], IOObjectNames::SURFACE_PORT_DIGITAL_INPUT[1],
     IOObjectNames::SURFACE_PORT_DIGITAL_OUTPUT[1]}};
// A byte that lies outside the filter counts as not filtered, so a short or empty filter clears
// the recall filters instead of reading past the end. The sign is tested before the cast to
// size_t, which would turn a negative index into a huge one.
bool FilterByte(const std::vector<UBYTE> &filter, int index)
{
    return index >= 0 && size_t(index) < filter.size() && filter[size_t(index)] != 0;
}
} // namespace SurfaceAudioIODetail

// The link, store and mapper are only borrowed and are used again when later drivers are made, so
// they must outlive this object.
cSurfaceAudioIO::cSurfaceAudioIO(cUSBManager *audioLink, cNonVolatileStorageManager &storage,
                                 cSurfaceChannelMapper *mapper)
    : mAudioLink(audioLink)
    , mStorage(storage)
    , mChannelMapper(mapper)
{
    mHSLinkStatus = std::make_unique<cSurfaceHSLinkStatusDriver>(audioLink);
    mAESSampleRate = std::make_unique<cSurfaceAESSampleRateSelectorDriver>(audioLink, storage);
    mMicPre = std::make_unique<cSurfaceMicPreDriver>(audioLink, storage, mapper);
    // Takes the preamp driver's plain pointer, through which it switches the sample rate
    // converters, so the preamp driver has to be made first.
    mDigitalInputs = std::make_unique<cSurfaceDigitalInputDriver>(mMicPre.get(), storage);
}

// Deletes by hand, newest first, with the poll lock held throughout, instead of leaving it to the
// order of the members.
cSurfaceAudioIO::~cSurfaceAudioIO()
{
    cSyscallPollLocker lock;
    mZorvane.reset();
    mWordClockBNC.reset();
    mWordClockOut.reset();
    mClockSource.reset();
    for (int link = NUMBER_OF_LINKS - 1; link >= 0; --link)
        mLinks[link].reset();
    // Goes before the preamp driver, whose pointer it holds.
    mDigitalInputs.reset();
    mMicPre.reset();
    mAESSampleRate.reset();
    mHSLinkStatus.reset();
}

// Does nothing for a link number out of range or a link that already exists, so a repeated call
// keeps the first drivers and ignores the new arguments.
void cSurfaceAudioIO::CreateStrondDrivers(int link, unsigned long long expanderMac, cPortBSocketType *socketTypes,
                                          cPortBPlusManager *cards)
{
    if (link < 0 || link >= NUMBER_OF_LINKS || mLinks[link])
        return;
    CreateStrondLink(link, expanderMac, socketTypes, cards);
    CreateStrondIODrivers(link);
    StrondLinkInitialised(link);
}

// Runs each step for both slots before the next step starts. Calling CreateStrondDrivers twice
// would finish slot 4 before slot 5 began and so change the order in which the drivers take their
// store regions. The array itself is indexed and must be there; only its entries may be null.
void cSurfaceAudioIO::CreateOptionPortStrondDrivers(cPortBSocketType *const socketTypes[NUMBER_OF_LINKS - 1],
                                                    cPortBPlusManager *cards)
{
    // Remembers which links this call makes. After the first loop both entries of mLinks are
    // filled, so they no longer tell a new link from an old one, and an old one must not get its
    // drivers or its initialised call a second time. Entry 0 stays false.
    bool made[NUMBER_OF_LINKS] = {};
    for (int link = 1; link < NUMBER_OF_LINKS; ++link)
    {
        made[link] = !mLinks[link];
        if (made[link])
            CreateStrondLink(link, 0, socketTypes[link - 1], cards);
    }
    for (int link = 1; link < NUMBER_OF_LINKS; ++link)
        if (made[link])
            CreateStrondIODrivers(link);
    for (int link = 1; link < NUMBER_OF_LINKS; ++link)
        if (made[link])
            StrondLinkInitialised(link);
}

// Builds the pair in a local and records it in mLinks only at the end; CreateStrondIODrivers
// relies on that entry. The MAC base matters only to link 0, the socket types and the port manager
// only to the slots' links.
void cSurfaceAudioIO::CreateStrondLink(int link, unsigned long long expanderMac, cPortBSocketType *socketTypes,
                                       cPortBPlusManager *cards)
{
    auto created = std::make_unique<sStrondLink>();
    // The own links' driver, or the one behind option slot 4 or 5 (the
    // port manager's slots 0 and 1), each with its device manager.
    const UBYTE slotIndex = UBYTE(link == 0 ? 0 : link - 1);
    // Link 0 has to be a cStrondDriver and the others a cPortBPlusStrondDriver:
    // StrondLinkInitialised and ForgetPortBPlusManager cast by link number without a check.
    if (link == 0)
        created->mLink = std::make_unique<cStrondDriver>(mAudioLink, StrondLinkProtocol::SURFACE_LINK_NAME, mStorage,
                                                         expanderMac, SURFACE_LINK_NUMBER, true, false);
    else
    {
        // The link registers of the card in the slot; another card lets no
        // transaction through, so its link needs none.
        const UBYTE cardId = cards != nullptr ? cards->GetCardID(slotIndex) : 0;
        // Both card types use the same pair of link registers. The card is asked only while the
        // link is being made, so its id must be known to the port manager by then; with no port
        // manager the id is taken as 0.
        const bool zorvane =
            cardId == OptionCardProtocol::CARD_ID_ZORVANE || cardId == OptionCardProtocol::CARD_ID_OSTRENA;
        const bool pxLink = cardId == OptionCardProtocol::CARD_ID_PX_LINK;
        auto card = std::make_unique<cPortBPlusStrondDriver>(
            mAudioLink, StrondLinkProtocol::SURFACE_CARD_NAMES[slotIndex], mStorage,
            cPortBPlusManager::SURFACE.mCardAddresses[slotIndex], slotIndex,
            zorvane ? cPortBPlusStrondDriver::ZORVANE_FIRST_REGISTER
                    : pxLink ? cPortBPlusStrondDriver::PX_LINK_FIRST_REGISTER : UWORD(0),
            zorvane ? cPortBPlusStrondDriver::ZORVANE_SECOND_REGISTER
                    : pxLink ? cPortBPlusStrondDriver::PX_LINK_SECOND_REGISTER : UWORD(0),
            zorvane, socketTypes);
        // Called while the pointer still has its concrete type; after the move below, card is
        // empty and only the base type is left in mLink.
        card->SetPortBPlusManager(cards);
        created->mLink = std::move(card);
    }
    // A slot's link supervises the card's two high-capacity links when a
    // Zorvane or Ostrena card carries it, and follows the slot card's
    // redundant mode.
    created->mDevices = std::make_unique<cStrondDeviceManager>(created->mLink.get(), link != 0, slotIndex,
                                                               link != 0 ? cards : nullptr,
                                                               link != 0 && created->mLink->IsZorvaneCard());
    // The link and its device manager know each other. The manager needs the link to be
    // constructed, so the link learns of the manager afterwards.
    created->mLink->SetDeviceManager(created->mDevices.get());
    mLinks[link] = std::move(created);
}

// Needs the link recorded by CreateStrondLink and dereferences it unchecked. The last argument of
// the analogue driver is 1 for link 2 and 0 for the other two; the flag before it tells link 0
// from link 1.
void cSurfaceAudioIO::CreateStrondIODrivers(int link)
{
    const SurfaceAudioIODetail::sLinkNames &names = SurfaceAudioIODetail::LINK_NAMES[link];
    sStrondLink &drivers = *mLinks[link];
    drivers.mAnalogueInputs = std::make_unique<cSurfaceStrondAnalogueInputDriver>(
        drivers.mLink.get(), mStorage, mChannelMapper, names.mAnalogue, UWORD(names.mChannels), link != 0,
        UBYTE(link == 2 ? 1 : 0));
    drivers.mDigitalInputs = std::make_unique<cSurfaceStrondDigitalInputDriver>(
        drivers.mLink.get(), mStorage, names.mDigitalInput, UWORD(names.mChannels));
    drivers.mDigitalOutputs = std::make_unique<cSurfaceStrondDigitalOutputDriver>(
        drivers.mLink.get(), mStorage, names.mDigitalOutput, UWORD(names.mChannels));
}

// Comes last for a link, once its drivers exist. The cast picks the concrete type that
// CreateStrondLink chose for this number.
void cSurfaceAudioIO::StrondLinkInitialised(int link)
{
    if (link == 0)
        static_cast<cStrondDriver *>(mLinks[link]->mLink.get())->Initialised();
    else
        static_cast<cPortBPlusStrondDriver *>(mLinks[link]->mLink.get())->Initialised();
}

// Clears both places where a slot's link keeps the port manager, the link driver and its device
// manager. Link 0 was given none. Call it while the manager still exists.
void cSurfaceAudioIO::ForgetPortBPlusManager()
{
    for (int link = 1; link < NUMBER_OF_LINKS; ++link)
        if (mLinks[link])
        {
            static_cast<cPortBPlusStrondDriver *>(mLinks[link]->mLink.get())->SetPortBPlusManager(nullptr);
            mLinks[link]->mDevices->SetOptionCards(nullptr);
        }
}

// A second call changes nothing: the first driver stays, with its MAC address and callback.
void cSurfaceAudioIO::CreateZorvaneDriver(unsigned long long macAddress,
                                          std::function<void(int, int)> farEndChanged)
{
    if (!mZorvane)
        mZorvane = MakeNetObject<cSurfaceZorvaneDriver>(mAudioLink, ZORVANE_VALUE, macAddress, ZORVANE_STATUS_NAME,
                                                        ZORVANE_ID_NAME, std::move(farEndChanged));
}

// mClockSource stands for the whole set, so a second call leaves all three alone, even with
// another prefix. The BNC controller takes the USB manager by reference and is therefore left out
// when there is none.
void cSurfaceAudioIO::CreateClocks(const std::string &rackPrefix, int zorvaneConnection)
{
    if (mClockSource)
        return;
    mClockSource = std::make_unique<cSurfaceClockSourceSelectorDriver>(mAudioLink, zorvaneConnection, rackPrefix);
    mWordClockOut = std::make_unique<cSurfaceWordClockOutSelectorDriver>(mAudioLink, rackPrefix);
    if (mAudioLink != nullptr)
        mWordClockBNC =
            MakeNetObject<cWordClockBNCController>(*mAudioLink, WORD_CLOCK_BNC_NAME, WORD_CLOCK_BNC_PIN, mStorage);
}

// Dropped while the clocks are not made, so CreateClocks must be given the connection that holds
// at that time.
void cSurfaceAudioIO::FarEndZorvaneIdChanged(int connection)
{
    if (mClockSource)
        mClockSource->NewZorvaneId(connection);
}

// Location 4 is link 0 and location 6 is link 2. Other locations, and links not made, are ignored.
void cSurfaceAudioIO::StrondDeviceStatusChanged(int location)
{
    const int link = location - 4;
    if (link >= 0 && link < NUMBER_OF_LINKS && mLinks[link])
        mLinks[link]->mAnalogueInputs->StrondDeviceStatusChanged();
}

// Reaches the local preamps and the own link's analogue inputs; the links of the option slots are
// not told.
void cSurfaceAudioIO::SetHardwareOffline(bool offline)
{
    mMicPre->SetHardwareOffline(offline);
    if (mLinks[0])
        mLinks[0]->mAnalogueInputs->SetHardwareOffline(offline);
}

void cSurfaceAudioIO::SetRecallFilters(const std::vector<UBYTE> &filter, cSurfaceChannelMapper *mapper)
{
    using SurfaceAudioIODetail::FilterByte;
    if (mapper != nullptr && mapper->GetOutputPolarity() != nullptr)
        mapper->GetOutputPolarity()->SetRecallFilter(FilterByte(filter, FILTER_POLARITY));
    // One byte for each local preamp, starting at 98: input 3 reads byte 101.
    for (UWORD i = 0; i < cSurfaceMicPreDriver::NUMBER_OF_INPUTS; ++i)
        mMicPre->SetRecallFilter(i, FilterByte(filter, FILTER_LOCAL_PREAMPS + i));
    for (int link = 0; link < NUMBER_OF_LINKS; ++link)
    {
        if (!mLinks[link])
            continue;
        sStrondLink &drivers = *mLinks[link];
        // The count comes from the driver, not from LINK_NAMES, so just the inputs that exist are
        // addressed.
        const UWORD inputs = drivers.mAnalogueInputs->GetNumberOfInputs();
        for (UWORD i = 0; i < inputs; ++i)
        {
            // On link 1, input 4 reads byte 138 + 4 = 142, and being even it also sets digital
            // pair 2. Input 5 reads byte 143 and leaves the pair as it is.
            const bool filtered = FilterByte(filter, FILTER_LINK_INPUTS[link] + i);
            drivers.mAnalogueInputs->SetRecallFilter(i, filtered);
            // A digital pair follows the first analogue input of its pair.
            if (i % 2 == 0)
                drivers.mDigitalInputs->SetRecallFilter(UWORD(i / 2), filtered);
        }
        // Only the own link's digital outputs have a share, and all of them follow the single byte
        // 7.
        if (link == 0)
            for (UWORD k = 0; k < drivers.mDigitalOutputs->GetNumberOfObjects(); ++k)
                drivers.mDigitalOutputs->SetRecallFilter(k, FilterByte(filter, FILTER_LINK_DIGITAL_OUTPUTS));
    }
}

// Like the four getters after it, gives null for a number out of range or a link not made, so
// callers may ask for any number.
cStrondDriverBase *cSurfaceAudioIO::GetStrondLink(int link) const
{
    return link >= 0 && link < NUMBER_OF_LINKS && mLinks[link] ? mLinks[link]->mLink.get() : nullptr;
}

cStrondDeviceManager *cSurfaceAudioIO::GetDeviceManager(int link) const
{
    return link >= 0 && link < NUMBER_OF_LINKS && mLinks[link] ? mLinks[link]->mDevices.get() : nullptr;
}

cSurfaceStrondAnalogueInputDriver *cSurfaceAudioIO::GetStrondAnalogueInputs(int link) const
{
    return link >= 0 && link < NUMBER_OF_LINKS && mLinks[link] ? mLinks[link]->mAnalogueInputs.get() : nullptr;
}

cSurfaceStrondDigitalInputDriver *cSurfaceAudioIO::GetStrondDigitalInputs(int link) const
{
    return link >= 0 && link < NUMBER_OF_LINKS && mLinks[link] ? mLinks[link]->mDigitalInputs.get() : nullptr;
}

cSurfaceStrondDigitalOutputDriver *cSurfaceAudioIO::GetStrondDigitalOutputs(int link) const
{
    return link >= 0 && link < NUMBER_OF_LINKS && mLinks[link] ? mLinks[link]->mDigitalOutputs.get() : nullptr;
}

cNetObject *cSurfaceAudioIO::GetAESSampleRateSelector() const
{
    return mAESSampleRate ? mAESSampleRate->GetSelector() : nullptr;
}

// The conversion to cNetObject needs the full class, which the header only declares; hence the
// body is here.
cNetObject *cSurfaceAudioIO::GetWordClockBNCControllerObject() const { return mWordClockBNC.get(); }

cNetObject *cSurfaceAudioIO::GetZorvaneStatusObject() const { return mZorvane ? mZorvane->GetStatusObject() : nullptr; }

// The link card's driver is itself the ID object, while the status object is one it hands out.
// Both are null until CreateZorvaneDriver has run.
cNetObject *cSurfaceAudioIO::GetZorvaneIdObject() const
{
    return mZorvane ? static_cast<cNetObject *>(mZorvane.get()) : nullptr;
}
