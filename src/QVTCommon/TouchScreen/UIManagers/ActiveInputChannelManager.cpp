/*
 * Turns the mapper's source reports, one byte per input, into Qt signals for whatever differs from
 * the stored array. A report is checked on the arriving thread and split into one queued call per
 * input, and after construction only NetworkSet writes the array. User choices travel the other
 * way: the UI methods post a message to this object itself, and EntrypointMessage hands it on to
 * the linked objects. CreateAssignments sets up the links that join both paths to a mapper.
 */
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ActiveInputChannelProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"

#include <QMetaType>

#include <algorithm>

const char *const cActiveInputChannelManager::OBJECT_NAME = ActiveInputChannelProtocol::OBJECT_NAME;

cActiveInputChannelManager::cActiveInputChannelManager(const char *name)
    : QObject(nullptr), cNetObject(name, ActiveInputChannelProtocol::NUMBER_OF_PARAMETERS)
{
    // Queued signal connections copy their arguments through Qt's metatype system, so both types
    // are registered under the names the signal signatures use.
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<eActiveInputSource>("eActiveInputSource");
    mSources.fill(ACTIVE_INPUT_SOURCE_NONE);
}

cActiveInputChannelManager::~cActiveInputChannelManager() = default;

void cActiveInputChannelManager::CreateAssignments(const std::string &rackPrefix)
{
    namespace A = ActiveInputChannelProtocol;
    namespace M = ChannelMapperProtocol;
    const std::string mapper = rackPrefix + M::OBJECT_NAME;
    const std::string self = cNetObject::GetName();
    // The link directions differ: the source report runs from the mapper to this object, the two
    // set requests from this object to the mapper.
    RequestParameterLink(mapper, M::P_ACTIVE_INPUT_SOURCES, self, A::P_ACTIVE_INPUT_SOURCES, true, true);
    RequestParameterLink(self, A::P_SET_ALL_ACTIVE_INPUT_SOURCE, mapper, M::P_SET_ALL_ACTIVE_INPUT_SOURCE, false,
                         false);
    RequestParameterLink(self, A::P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, mapper,
                         M::P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, false, false);
}

void cActiveInputChannelManager::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case ActiveInputChannelProtocol::P_ACTIVE_INPUT_SOURCES:
        // A report is applied here and also passed on to linked objects.
        ActiveInputChannelSources(message);
        InformOtherObjects(message);
        return;
    case ActiveInputChannelProtocol::P_SET_ALL_ACTIVE_INPUT_SOURCE:
    case ActiveInputChannelProtocol::P_SET_CHANNEL_ACTIVE_INPUT_SOURCE:
        // A set request is only forwarded. mSources stays as it is until a source report arrives,
        // so the screens do not run ahead of the mapper.
        InformOtherObjects(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cActiveInputChannelManager::ActiveInputChannelSources(cJTNetMessage &message)
{
    // Bytes past the 128th are ignored. A short report is traced but still used: 100 bytes update
    // inputs 0 to 99 and leave 100 to 127 as they were.
    const int present = std::min<int>(message.GetLength(), NUMBER_OF_INPUT_CHANNELS);
    if (present < NUMBER_OF_INPUT_CHANNELS)
        ERR_TRACE("Active input sources too short: %d of %d bytes", present, NUMBER_OF_INPUT_CHANNELS);
    // A source past D would index no input start of the channel: such an
    // input keeps the source it has, the others are taken.
    int refused = 0;
    for (int channel = 0; channel < present; ++channel)
    {
        const UBYTE value = message.GetDataBufferUBYTE(channel);
        if (value > ACTIVE_INPUT_SOURCE_D)
        {
            // Only the first refused byte is traced, so a report full of bad values gives one
            // trace and not 128.
            if (refused++ == 0)
                ERR_TRACE("Active input source %d of input %d refused", int(value), channel);
            continue;
        }
        const UBYTE input = UBYTE(channel);
        const eActiveInputSource source = eActiveInputSource(value);
        // Input and source are captured by value because the call runs after this handler has
        // returned. Calls run in the order they were queued, so for one input the later report
        // wins.
        QMetaObject::invokeMethod(
            this, [this, input, source] { NetworkSet(input, source); }, Qt::QueuedConnection);
    }
}

// Stores one input's source and signals only what changed. With all inputs at none, setting input
// 5 to A emits the source, "input 5 on" and "any on"; moving it from A to B afterwards emits the
// source alone. "All on" follows only when the last input at none gets a source.
void cActiveInputChannelManager::NetworkSet(UBYTE inputChannel, eActiveInputSource source)
{
    if (inputChannel >= NUMBER_OF_INPUT_CHANNELS || mSources[inputChannel] == source)
        return;
    // Both summaries have to be taken before the store below, as they are computed from the array
    // and not kept anywhere.
    const bool anyBefore = IsAnyABCDInputsActive();
    const bool allBefore = AreAllABCDInputsActive();
    const bool wasOn = mSources[inputChannel] != ACTIVE_INPUT_SOURCE_NONE;
    // Stored before the first signal, so a directly connected slot that calls a getter reads the
    // new state.
    mSources[inputChannel] = source;
    emit ActiveInputChannelUpdated(inputChannel, source);
    const bool isOn = source != ACTIVE_INPUT_SOURCE_NONE;
    if (wasOn != isOn)
        emit InputABCDUpdate(inputChannel, isOn);
    const bool anyAfter = IsAnyABCDInputsActive();
    if (anyAfter != anyBefore)
        emit AnyInputABCDUpdate(anyAfter);
    const bool allAfter = AreAllABCDInputsActive();
    if (allAfter != allBefore)
        emit AllInputABCDUpdate(allAfter);
}

eActiveInputSource cActiveInputChannelManager::GetActiveInputSource(UBYTE inputChannel) const
{
    return inputChannel < NUMBER_OF_INPUT_CHANNELS ? mSources[inputChannel] : ACTIVE_INPUT_SOURCE_NONE;
}

bool cActiveInputChannelManager::IsAnyABCDInputsActive() const
{
    return std::any_of(mSources.begin(), mSources.end(),
                       [](eActiveInputSource source) { return source != ACTIVE_INPUT_SOURCE_NONE; });
}

bool cActiveInputChannelManager::AreAllABCDInputsActive() const
{
    return std::all_of(mSources.begin(), mSources.end(),
                       [](eActiveInputSource source) { return source != ACTIVE_INPUT_SOURCE_NONE; });
}

// Posts a message with this object as both source and destination, so a local change takes the
// same way through EntrypointMessage as one from the network. The length is set before the bytes
// are copied into the buffer.
void cActiveInputChannelManager::SendToSelf(UWORD parameter, const UBYTE *bytes, int length)
{
    cJTNetMessage message{UWORD(length)};
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = parameter;
    message.SetLength(UWORD(length));
    std::copy(bytes, bytes + length, message.GetDataBuffer());
    SyscallSendMessage(message);
}

// Gives source A to the inputs at none and keeps the choice of the others: none, B, none becomes
// A, B, A. It is sent as a full 128-byte source report, so unlike the set requests it also updates
// the stored state through ActiveInputChannelSources.
void cActiveInputChannelManager::UIEnableAllActiveInputSource()
{
    std::array<UBYTE, NUMBER_OF_INPUT_CHANNELS> bytes{};
    for (int channel = 0; channel < NUMBER_OF_INPUT_CHANNELS; ++channel)
        bytes[size_t(channel)] = mSources[size_t(channel)] == ACTIVE_INPUT_SOURCE_NONE
                                     ? UBYTE(ACTIVE_INPUT_SOURCE_A)
                                     : UBYTE(mSources[size_t(channel)]);
    SendToSelf(ActiveInputChannelProtocol::P_ACTIVE_INPUT_SOURCES, bytes.data(), int(bytes.size()));
}

void cActiveInputChannelManager::UIDisableAllActiveInputSource()
{
    UISetAllActiveInputSource(ACTIVE_INPUT_SOURCE_NONE);
}

void cActiveInputChannelManager::UISetAllActiveInputSource(eActiveInputSource source)
{
    const UBYTE byte = UBYTE(source);
    SendToSelf(ActiveInputChannelProtocol::P_SET_ALL_ACTIVE_INPUT_SOURCE, &byte, 1);
}

void cActiveInputChannelManager::UISetActiveInputSource(eActiveInputSource source, UBYTE inputChannel)
{
    // The input number goes first and the source second.
    const UBYTE bytes[2] = {inputChannel, UBYTE(source)};
    SendToSelf(ActiveInputChannelProtocol::P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, bytes, 2);
}
