/*
 * Turns the operator's choice of port, mode and socket range into calls on the socket model. Four
 * drivers hold the choice and are linked to the rack's patch bay. Changes of port, range, topology
 * or card lead to UpdateSocketPresence(), which sizes the virtual sound-check sockets and sets the
 * port's validity; a change of mode leads to ModeChangedSlot(), which sets the record sends. The
 * text queries work out their answers from the same drivers on each call and store nothing. Range
 * ends count from 1 while socket indexes count from 0, so the code subtracts 1 from the first
 * socket throughout.
 */
#include "TouchScreen/Forms/IO/VirtualSoundCheckBackend.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/IOScreenProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/TouchScreen/OptionCards/OptionCard.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"

#include <QQmlEngine>
#include <QStringList>

#include <algorithm>
#include <string>

namespace VirtualSoundCheckBackendDetail
{
// The mode switch reports every 50th read; the ticks carry its changes.
constexpr UBYTE MODE_READ_DIVIDER = 50;
constexpr bool MODE_TICKS = true;

// The position in the list is the port number. PortValues() runs over the same ports, and the two
// must stay the same length and order, or a caption would select another port.
QStringList PortCaptions()
{
    QStringList captions;
    for (int port = 0; port < cVirtualSoundCheckBackend::NUMBER_OF_PORTS; ++port)
        captions.append(cSocket::GetLocationName(cSocket::IOPortToLocation(port)));
    return captions;
}

// Gives the number behind each caption, which Port() later reads back from the list box.
QList<UBYTE> PortValues()
{
    QList<UBYTE> values;
    for (int port = 0; port < cVirtualSoundCheckBackend::NUMBER_OF_PORTS; ++port)
        values.append(UBYTE(port));
    return values;
}

// A socket number as the socket model takes it: 0 to 128.
UBYTE SocketNumber(int number)
{
    // Clamping comes before the narrowing: a first socket of 0 arrives here as -1, which would
    // wrap to 255 as a UBYTE.
    return UBYTE(std::clamp(number, 0, IOScreenProtocol::RANGE_HIGHEST_SOCKET));
}
} // namespace VirtualSoundCheckBackendDetail

// Works in a fixed order: make the drivers, widen the range limits, connect the signals, and link
// to the patch bay at the end.
cVirtualSoundCheckBackend::cVirtualSoundCheckBackend(const cControlData &controlData, QObject *parent)
    : QObject(parent), cControlData(controlData)
{
    using namespace VirtualSoundCheckBackendDetail;
    namespace P = IOScreenProtocol;
    const int type = GetTouchScreenType();
    {
        // The lock covers the making of the drivers and ends with this block, before
        // LinkToPatchBay() takes its own.
        cSyscallPollLocker lock;
        mPortSelect = std::make_unique<cQMLListBoxBackend>(ApplyPrefix(type, P::VSC_PORT_SELECT_NAME), PortCaptions(),
                                                           PortValues(), controlData, this);
        mMode = std::make_unique<cQtSignalSlotSwitchDriver>(ApplyPrefix(type, P::VSC_MODE_SWITCH_NAME),
                                                            MODE_READ_DIVIDER, MODE_TICKS);
        // The driver now has a QObject parent as well as its unique_ptr. The unique_ptr deletes it
        // first, and a deleted child leaves its parent's list, so it is not deleted twice.
        mMode->setParent(this);
        mStart = std::make_unique<cQMLContinuousControllerBackend>(ApplyPrefix(type, P::VSC_RANGE_START_NAME),
                                                                   controlData, P::RANGE_LOWEST_SOCKET,
                                                                   P::RANGE_HIGHEST_SOCKET, false, this);
        mEnd = std::make_unique<cQMLContinuousControllerBackend>(ApplyPrefix(type, P::VSC_RANGE_END_NAME),
                                                                 controlData, P::RANGE_LOWEST_SOCKET,
                                                                 P::RANGE_HIGHEST_SOCKET, false, this);
        // The adjustments are in place before LinkToPatchBay() links the limits they apply to.
        AllowAnEmptyRange();
    }
    // The port and both range ends share one slot, since each of them alters how many sockets the
    // card can carry within the range.
    connect(mPortSelect.get(), &cQMLListBoxBackend::currentIndexChanged, this,
            &cVirtualSoundCheckBackend::UpdateSocketPresence);
    connect(mStart.get(), &cQMLContinuousControllerBackend::ValuePropertyChanged, this,
            &cVirtualSoundCheckBackend::UpdateSocketPresence);
    connect(mEnd.get(), &cQMLContinuousControllerBackend::ValuePropertyChanged, this,
            &cVirtualSoundCheckBackend::UpdateSocketPresence);
    connect(mMode.get(), &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, this,
            &cVirtualSoundCheckBackend::ModeChangedSlot);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // Either manager may be null; the back end then runs without that source of updates. The
    // lambdas drop the signal's argument because the slot reads the whole state afresh.
    if (cSocketProxyManager *proxies = holder->GetSocketProxyManager())
        connect(proxies, &cSocketProxyManager::TopologyChanged, this,
                [this](eZorvaneConnection) { UpdateSocketPresence(); });
    // A card identified after the screen was built sizes the group too.
    if (cUIOptionCardManager *cards = holder->GetOptionCardManager())
        connect(cards, &cUIOptionCardManager::PortBCardIDDiscovered, this, [this](UBYTE) { UpdateSocketPresence(); });
    // Linked last, with the connections made, so that values coming from the patch bay find the
    // slots listening.
    LinkToPatchBay();
}

cVirtualSoundCheckBackend::~cVirtualSoundCheckBackend()
{
    // The drivers go while the back end is whole, and feed it no more.
    for (QObject *driver : {static_cast<QObject *>(mPortSelect.get()), static_cast<QObject *>(mMode.get()),
                            static_cast<QObject *>(mStart.get()), static_cast<QObject *>(mEnd.get())})
        driver->disconnect(this);
    // The drivers are deleted in the reverse of the order in which they were made.
    mEnd.reset();
    mStart.reset();
    mMode.reset();
    mPortSelect.reset();
}

void cVirtualSoundCheckBackend::RegisterQmlType()
{
    qmlRegisterUncreatableType<cVirtualSoundCheckBackend>("JTItems", 1, 0, "VirtualSoundCheckBackend",
                                                          QStringLiteral("cPatchingMatrixWidget owns this object"));
}

void cVirtualSoundCheckBackend::AllowAnEmptyRange()
{
    // The rack keeps a range whose last socket is the one before its first
    // (an empty range) and gives the first socket the limits 1 to the last,
    // the last the first to 128. Each end then sits one step past the limits
    // it is given: the first socket may stand one above the last, the last
    // one below the first.
    namespace P = IOScreenProtocol;
    // Gives null where the control or its driver is missing; that end then keeps the limits it is
    // given.
    auto controller = [](const std::unique_ptr<cQMLContinuousControllerBackend> &control) {
        return control && control->GetDriver() ? control->GetDriver()->GetController() : nullptr;
    };
    if (cContinuousController *start = controller(mStart))
        start->SetRangeAdjustment([](UWORD &, UWORD &upper) {
            // With the last socket at 10 the upper limit 10 becomes 11, so the range 11 to 10 can
            // be set and is empty. At 128 the limit stays put. The sum is taken as int, so it
            // cannot wrap.
            upper = UWORD(std::min<int>(upper + 1, P::RANGE_HIGHEST_SOCKET));
        });
    // With the first socket at 20 the lower limit becomes 19, and with it at 1 it becomes 0. The
    // subtraction is done as int, so a limit of 0 gives -1 and is raised to 0 instead of wrapping
    // to 65535.
    if (cContinuousController *end = controller(mEnd))
        end->SetRangeAdjustment([](UWORD &lower, UWORD &) { lower = UWORD(std::max<int>(lower - 1, 0)); });
}

void cVirtualSoundCheckBackend::LinkToPatchBay()
{
    namespace M = ChannelMapperProtocol;
    const std::string mapper = cDiscovery::NamePrefix() + M::OBJECT_NAME;
    // The pointer looks into `mapper`, which has to outlive the calls below.
    const char *name = mapper.c_str();
    cSyscallPollLocker lock;
    mMode->Link(name, M::P_VIRTUAL_SOUND_CHECK_MODE, false, true, true);
    mPortSelect->Link(name, M::P_VIRTUAL_SOUND_CHECK_PORT, 0, 1);
    // Each range end needs two links: one for its value and one for the limits that the
    // adjustments from AllowAnEmptyRange() then widen.
    mStart->Link(name, M::P_VIRTUAL_SOUND_CHECK_RANGE_START, false, true);
    mStart->LinkRange(name, M::P_VIRTUAL_SOUND_CHECK_START_LIMITS, false);
    mEnd->Link(name, M::P_VIRTUAL_SOUND_CHECK_RANGE_END, false, true);
    mEnd->LinkRange(name, M::P_VIRTUAL_SOUND_CHECK_END_LIMITS, false);
}

int cVirtualSoundCheckBackend::Port() const
{
    return mPortSelect->GetValue();
}

// First() - 1 and Last() together bound a half-open index range: sockets 5 to 12 are the indexes 4
// up to but not including 12.
int cVirtualSoundCheckBackend::First() const
{
    return mStart->GetNetworkValue();
}

int cVirtualSoundCheckBackend::Last() const
{
    return mEnd->GetNetworkValue();
}

const cOptionCard *cVirtualSoundCheckBackend::ChosenCard() const
{
    const cUIOptionCardManager *cards = cUIManagerHolder::Instance()->GetOptionCardManager();
    const int port = Port();
    // The range is checked before the cast, since a negative or large value would otherwise narrow
    // to a different port number.
    if (cards == nullptr || port < 0 || port >= NUMBER_OF_PORTS)
        return nullptr;
    return cards->GetOptionCard(UBYTE(port));
}

bool cVirtualSoundCheckBackend::ChosenPortFreeOfTheLink() const
{
    const cSocket::eSocketLocation location = cSocket::IOPortToLocation(Port());
    // The proxy manager answers for the present link. Without one the location is judged as if no
    // link were connected.
    if (const cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager())
        return !proxies->IsInvalidIOPort(location);
    return cSocketProxy::IsSocketLocationValidOnZorvaneConnection(location, ZORVANE_NOT_CONNECTED);
}

// Reads port, card and range anew on each call, so it can serve any signal and be repeated without
// harm. It sets the size of the virtual port first and reports validity last.
void cVirtualSoundCheckBackend::UpdateSocketPresence()
{
    cSocketManager *sockets = cUIManagerHolder::Instance()->GetSocketManager();
    const cOptionCard *card = ChosenCard();
    bool valid = false;
    // No card, an empty slot and an AES card are treated alike: the virtual port shrinks to
    // nothing and the choice is not valid.
    if (card != nullptr && card->GetType() != OPTION_CARD_NONE && !card->IsAES())
    {
        const int first = First();
        const int last = Last();
        // A range that starts past what the card carries leaves no socket.
        const int inputs = std::max(0, std::min(card->GetMaximumSupportedInputChannels(), last) - first + 1);
        // Inputs and outputs are counted apart, as a card may carry different numbers. With 64
        // channels, the range 33 to 48 gives 48 - 33 + 1 = 16, the range 60 to 80 gives 64 - 60 +
        // 1 = 5, and the range 70 to 80 gives -5, raised to 0.
        const int outputs = std::max(0, std::min(card->GetMaximumSupportedOutputChannels(), last) - first + 1);
        // The offset is the index of the first socket: 32 for a range that starts at 33.
        if (sockets != nullptr)
            sockets->SetIOPortSizeAndAES(VIRTUAL_SOUND_CHECK_PORT, inputs, outputs, first - 1, card->IsAES());
        // Validity depends on the card and the link, not on the counts: an empty range leaves the
        // port valid.
        valid = ChosenPortFreeOfTheLink();
    }
    else if (sockets != nullptr)
    {
        // Clears the sockets left from an earlier choice, which would otherwise remain after the
        // card or port changed.
        sockets->SetIOPortSizeAndAES(VIRTUAL_SOUND_CHECK_PORT, 0, 0, 0, false);
    }
    setCurrentPortValid(valid);
}

void cVirtualSoundCheckBackend::ModeChangedSlot()
{
    using VirtualSoundCheckBackendDetail::SocketNumber;
    cSocketManager *sockets = cUIManagerHolder::Instance()->GetSocketManager();
    if (sockets == nullptr)
        return;
    // Sockets 5 to 12 are passed as 4 and 12. The flag is true for the record mode alone, so a
    // change to either other mode passes the same range with false.
    sockets->SetVirtualRecordSends(UBYTE(std::clamp(Port(), 0, 0xFF)), SocketNumber(First() - 1),
                                   SocketNumber(Last()), mMode->GetIntegerValue() == VirtualSoundCheckRecord);
}

void cVirtualSoundCheckBackend::setCurrentPortValid(bool currentPortValid)
{
    // UpdateSocketPresence() calls this on each run, so an unchanged result has to stay silent.
    if (currentPortValid == mCurrentPortValid)
        return;
    mCurrentPortValid = currentPortValid;
    emit currentPortValidChanged(currentPortValid);
}

void cVirtualSoundCheckBackend::applySelection()
{
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    if (manager == nullptr)
        return;
    // Only the two range controls are let go; the port list and the mode switch are left alone.
    manager->DisconnectThisWidget(mStart.get());
    manager->DisconnectThisWidget(mEnd.get());
}

// Pairs sockets by index: output i of the chosen port with virtual sound-check input i. A pair
// gives a line only if both are patched, since one patch alone is no conflict between the modes.
QString cVirtualSoundCheckBackend::willOverrideActive(eVirtualSoundCheckMode Mode) const
{
    if (Mode != VirtualSoundCheckRecord && Mode != VirtualSoundCheckOn)
        return QString();
    const cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    if (proxies == nullptr)
        return QString();
    const cSocketProxyList *outputs = proxies->GetOutputSockets(cSocket::IOPortToLocation(Port()));
    const cSocketProxyList *inputs = proxies->GetInputSockets(cSocket::LOC_VIRTUAL_SOUND_CHECK);
    if (outputs == nullptr || inputs == nullptr)
        return QString();
    // Only as far as both lists go.
    const int end = std::min({Last(), outputs->Count(), inputs->Count()});
    QStringList lines;
    // Starts at 0 even if the first socket reads 0. An empty range such as 11 to 10 starts at 10
    // and ends at 10 or lower, so the loop does not run.
    for (int i = std::max(First() - 1, 0); i < end; ++i)
    {
        const cSocketProxy *output = outputs->At(i);
        // A proxy may have no real socket behind it; such a pair is skipped below.
        const cSocket *patchedOutput = output->GetRealSocket();
        const cSocket *patchedInput = inputs->At(i)->GetRealSocket();
        if (patchedOutput == nullptr || !patchedOutput->Assigned() || patchedInput == nullptr ||
            !patchedInput->Assigned())
            continue;
        const QString &source = output->GetAssignmentsDescription();
        const QString name = output->GetName();
        const QString line = QStringLiteral(u"%1 \u2192 %2");
        // Both texts go into one arg() call, which fills the two places at once, so a socket name
        // that itself contains "%1" or "%2" is left as it is.
        lines.append(Mode == VirtualSoundCheckRecord ? line.arg(source, name) : line.arg(name, source));
    }
    return lines.join(QLatin1Char('\n'));
}

// The checks run from the range to the card to its capacity, and the first that fails gives the
// reason. Later ones rely on the earlier: the capacity is read only once a card is known to exist.
QString cVirtualSoundCheckBackend::socketUnavailableReason(int SocketIndex) const
{
    // For sockets 5 to 12 the indexes 4 to 11 pass; 3 and 12 are refused.
    if (SocketIndex < First() - 1 || SocketIndex >= Last())
        return tr("it is outside the range selected for Virtual SoundCheck.");
    const cOptionCard *card = ChosenCard();
    if (card == nullptr || card->GetType() == OPTION_CARD_NONE)
        return tr("there is no card fitted in the I/O Port selected for Virtual SoundCheck.");
    // The smaller of the two counts decides, as a socket needs both directions: with 64 inputs and
    // 32 outputs, index 31 passes and 32 is refused.
    if (SocketIndex >= std::min(card->GetMaximumSupportedInputChannels(), card->GetMaximumSupportedOutputChannels()))
        return tr("the card fitted in the I/O Port selected for Virtual SoundCheck does not support this many "
                  "channels.");
    return QString();
}
