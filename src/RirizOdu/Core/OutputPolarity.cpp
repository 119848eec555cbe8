/*
 * Keeps the flags in six tables inside the channel mapper's region and addresses them by one
 * running index, 0 to 479. Parameter messages, the local setters and a recalled status share one
 * path: store the flag, mark the output changed, hand it to the mapper. Storing comes first
 * because the mapper calls carry only the output's number, not its flag. A status is worked
 * through against a snapshot of the flags, so the same routine serves a real recall and a silent
 * merge that only builds a reply. The change marks decide what that merge keeps.
 */
#include "RirizOdu/Core/OutputPolarity.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/ChannelMapper.h"

namespace OutputPolarityDetail
{
// In running order, so the sizes alone fix where each table starts: 0, 32, 64, 96, 224 and 352.
constexpr int TABLE_SIZES[cOutputPolarity::NUMBER_OF_TABLES] = {32, 32, 32, 128, 128, 128};

struct sOutputPlace
{
    int mTable;
    int mOutput;
};

// The table and the output within it of output `index` of the 480.
sOutputPlace PlaceOf(int index)
{
    // Index 300 loses 32 three times and 128 once, which leaves output 76 of table 4. The loop
    // stops at the last table whatever remains, so callers must pass 0 to 479.
    int table = 0;
    while (table < cOutputPolarity::NUMBER_OF_TABLES - 1 && index >= TABLE_SIZES[table])
        index -= TABLE_SIZES[table++];
    return {table, index};
}

// The inverse of PlaceOf: output 76 of table 4 is 76 + 32 + 32 + 32 + 128 = 300.
int IndexOf(int table, int output)
{
    int index = output;
    for (int t = 0; t < table; ++t)
        index += TABLE_SIZES[t];
    return index;
}
} // namespace OutputPolarityDetail

using OutputPolarityDetail::IndexOf;
using OutputPolarityDetail::PlaceOf;
using OutputPolarityDetail::TABLE_SIZES;

cOutputPolarity::cOutputPolarity(cChannelMapper &mapper)
    : cNetObject(OBJECT_NAME, NUMBER_OF_OUTPUTS)
    , mMapper(mapper)
{
    // These point into the mapper's region, so writing a flag through them changes the stored
    // value itself.
    for (int table = 0; table < NUMBER_OF_TABLES; ++table)
        mTables[table] = mapper.GetOutputPolarityTable(table);
    UWORD *beginning = mapper.GetOutputPolaritySentinel(false);
    UWORD *end = mapper.GetOutputPolaritySentinel(true);
    // One wrong sentinel is enough to give up all the flags.
    if (*beginning != SENTINEL_BEGINNING || *end != SENTINEL_END)
    {
        // A store never written holds zeros throughout: a first start, not
        // a damaged store.
        bool blank = *beginning == 0 && *end == 0;
        for (int table = 0; blank && table < NUMBER_OF_TABLES; ++table)
            for (int output = 0; blank && output < TABLE_SIZES[table]; ++output)
                blank = mTables[table][output] == 0;
        if (blank)
            TRACE("%s - new store, all outputs clear", GetName());
        else
            ERR_TRACE("%s - sentinels wrong, all outputs cleared", GetName());
        // The flags are cleared before the sentinels are written, so a start cut short in between
        // still finds wrong sentinels next time and clears again.
        for (int table = 0; table < NUMBER_OF_TABLES; ++table)
            for (int output = 0; output < TABLE_SIZES[table]; ++output)
                mTables[table][output] = 0;
        *beginning = SENTINEL_BEGINNING;
        *end = SENTINEL_END;
    }
}

cOutputPolarity::~cOutputPolarity() = default;

bool cOutputPolarity::GetPolarity(int output) const
{
    // Out of range reads as not inverted; PlaceOf would put such an index past a table's end.
    if (output < 0 || output >= NUMBER_OF_OUTPUTS)
        return false;
    const auto place = PlaceOf(output);
    return mTables[place.mTable][place.mOutput] != 0;
}

// Looks at the marks whether or not tracking is on, since sets leave marks either way.
bool cOutputPolarity::GetDirty() const
{
    for (bool changed : mChanged)
        if (changed)
            return true;
    return false;
}

void cOutputPolarity::SetRecallFilter(bool filter)
{
    for (bool &recallFilter : mRecallFilters)
        recallFilter = filter;
}

void cOutputPolarity::ReadValues(bool *values) const
{
    for (int output = 0; output < NUMBER_OF_OUTPUTS; ++output)
        values[output] = GetPolarity(output);
}

// Neither checks the range nor marks the output as changed; both are up to the caller.
void cOutputPolarity::Store(int output, bool inverted)
{
    const auto place = PlaceOf(output);
    mTables[place.mTable][place.mOutput] = BoolToUBYTE(inverted);
}

void cOutputPolarity::HandToMapper(int output)
{
    const auto place = PlaceOf(output);
    switch (place.mTable)
    {
    case 0:
        mMapper.NewLocalOutputPolarity(place.mOutput);
        break;
    case 1:
        mMapper.NewStrond1Polarity(place.mOutput);
        break;
    case 2:
        mMapper.NewStrond2Polarity(place.mOutput);
        break;
    // Tables 3 to 5 are ports 0 to 2.
    default:
        mMapper.NewStrondPortBPolarity(place.mTable - 3, place.mOutput);
        break;
    }
}

// Sends the one-byte parameter message for an output, so output 5 goes out as method
// P_FIRST_OUTPUT + 5. It overwrites the shared mMessage.
void cOutputPolarity::Announce(int output, UBYTE value)
{
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(value, 0);
    mMessage.mConnectionId = INVALID_CONNECTION_ID;
    mMessage.mDestination = INVALID_HANDLE;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = UWORD(P_FIRST_OUTPUT + output);
    InformOtherObjects(mMessage);
}

// Callers must pass table 0 to 5. The output is checked against its own table because the running
// index would otherwise spill into the next: output 40 of table 0 would become output 8 of table
// 1.
void cOutputPolarity::SetByIndex(int table, int output, bool inverted)
{
    if (output < 0 || output >= TABLE_SIZES[table])
    {
        ERR_TRACE("%s - output %d of table %d ignored", GetName(), output, table);
        return;
    }
    const int index = IndexOf(table, output);
    Store(index, inverted);
    mChanged[index] = true;
    HandToMapper(index);
}

void cOutputPolarity::NewLocalOutputPolarity(int output, bool inverted) { SetByIndex(0, output, inverted); }
void cOutputPolarity::NewStrond1Polarity(int output, bool inverted) { SetByIndex(1, output, inverted); }
void cOutputPolarity::NewStrond2Polarity(int output, bool inverted) { SetByIndex(2, output, inverted); }

void cOutputPolarity::NewStrondPortBPolarity(int port, int output, bool inverted)
{
    // The port has to be checked before it becomes a table number, as SetByIndex range-checks only
    // the output; port 3 would mean table 6, one past the last.
    if (port < 0 || port >= 3)
    {
        ERR_TRACE("%s - I/O port %d ignored", GetName(), port);
        return;
    }
    SetByIndex(3 + port, output, inverted);
}

void cOutputPolarity::Reset()
{
    for (int output = 0; output < NUMBER_OF_OUTPUTS; ++output)
    {
        if (output < NUMBER_OF_VERSION1_OUTPUTS && !GetPolarity(output))
            continue;
        Store(output, false);
        HandToMapper(output);
        Announce(output, 0);
    }
}

// `targets` is both the base for comparison and the result: it comes in as a snapshot of the flags
// and leaves with the accepted values. `filters` protects outputs only when `takeAll` is false.
// With `silent` set, nothing but `targets` changes.
void cOutputPolarity::SetStatus(const cJTNetMessage &message, bool *targets, const bool *filters, bool silent,
                                bool takeAll)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s - empty status refused", GetName());
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != OUTPUT_POLARITY_VERSION1 && version != OUTPUT_POLARITY_VERSION2)
    {
        ERR_TRACE("Version number mismatch");
        return;
    }
    const int length = version == OUTPUT_POLARITY_VERSION1 ? STATUS_LENGTH_VERSION1 : STATUS_LENGTH_VERSION2;
    // Bytes after the ones this version carries are not read.
    if (message.GetLength() < length)
    {
        ERR_TRACE("%s - status version %d of %d bytes refused, %d needed", GetName(), version,
                  int(message.GetLength()), length);
        return;
    }
    // One byte is the version, so a version-1 status of 97 bytes ends at output 95 and leaves the
    // I/O-module outputs alone.
    for (int output = 0; output < length - 1; ++output)
    {
        const UBYTE byte = message.GetDataBufferUBYTE(1 + output);
        const bool value = UBYTEToBool(byte);
        // An equal value is skipped even with `takeAll`, so a recall re-patches and announces only
        // the outputs that differ.
        if (value == targets[output] || (!takeAll && filters[output]))
            continue;
        targets[output] = value;
        if (silent)
            continue;
        Store(output, value);
        mChanged[output] = true;
        HandToMapper(output);
        Announce(output, byte);
    }
}

// Replies in version 2 whichever version the request carried; `values` may be the current flags or
// a merged set.
void cOutputPolarity::GetStatus(const cJTNetMessage &request, const bool *values)
{
    mMessage.SetLength(STATUS_LENGTH_VERSION2);
    mMessage.SetDataBufferUBYTE(OUTPUT_POLARITY_VERSION2, 0);
    for (int output = 0; output < NUMBER_OF_OUTPUTS; ++output)
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(values[output]), 1 + output);
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

// Answers with an updated status and leaves the live flags alone. Without tracking the reply is
// the current flags; with tracking but no marks it is an empty failure; otherwise the marked
// outputs are merged into the scene in the request. If output 3 is marked and inverted while the
// scene has it clear, the reply has it inverted.
void cOutputPolarity::UpdateCurrentStore(const cJTNetMessage &request)
{
    bool values[NUMBER_OF_OUTPUTS];
    ReadValues(values);
    if (!mTracking)
    {
        GetStatus(request, values);
        return;
    }
    if (!GetDirty())
    {
        mMessage.SetLength(0);
        mMessage.mSource = GetHandle();
        SendReply(request.mConnectionId, request.mSource, M_REPLY_FAIL);
        return;
    }
    // Outputs changed since tracking began keep their current value; all
    // others take the scene's.
    SetStatus(request, values, mChanged, true, false);
    GetStatus(request, values);
}

void cOutputPolarity::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (method >= P_FIRST_OUTPUT && method < P_FIRST_OUTPUT + NUMBER_OF_OUTPUTS)
    {
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s - parameter 0x%X without its byte refused", GetName(), method);
            return;
        }
        const int output = method - P_FIRST_OUTPUT;
        // Applied and passed on even when the flag already has this value, unlike a status.
        Store(output, UBYTEToBool(message.GetDataBufferUBYTE(0)));
        mChanged[output] = true;
        HandToMapper(output);
        InformOtherObjects(message);
        return;
    }
    bool values[NUMBER_OF_OUTPUTS];
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        ReadValues(values);
        // Only the plain set overrides the recall filters.
        SetStatus(message, values, mRecallFilters, false, method == M_ALL_SET_CURRENT_STORE);
        break;
    case M_ALL_GET_CURRENT_STORE:
        ReadValues(values);
        GetStatus(message, values);
        break;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        Reset();
        break;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        break;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s - change tracking switch without its byte refused", GetName());
            return;
        }
        mTracking = message.GetDataBufferUBYTE(0) != 0;
        // Switching tracking on or off drops the old marks, so a later merge keeps only changes
        // made from here on.
        for (bool &changed : mChanged)
            changed = false;
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cOutputPolarity::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < P_FIRST_OUTPUT || sourceMethod >= P_FIRST_OUTPUT + NUMBER_OF_OUTPUTS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // Sends the current flag under the method the new listener named, so it need not wait for the
    // next change.
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(GetPolarity(sourceMethod - P_FIRST_OUTPUT)), 0);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}
