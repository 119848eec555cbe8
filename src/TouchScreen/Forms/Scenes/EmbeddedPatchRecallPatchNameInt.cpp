/*
 * Keeps the popup supplied with the name of what its chosen number would recall. ActionTick
 * compares that number with the one last requested and, when they differ, sends one request to the
 * unit's naming object, which FindPatchManager must have found first. The answer arrives later in
 * EntrypointMessage, where the waiting flag set at sending picks the parser, and EmitName passes
 * the text to the owner. An oRQ-Vemo rack is not asked: its name and order lists come in through
 * two links, and the ticks look names up in the stored copies.
 */
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallPatchNameInt.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallOwner.h"

#include <QString>

namespace EmbeddedPatchRecallPatchNameIntDetail
{
using namespace FarUnitFamiliesProtocol;

const char NO_NAME[] = "No Name";
// What the link sync byte says: answer the new listener with the value now.
constexpr UBYTE SYNC_NOW = 0xFF;

// The text from `offset` up to its NUL, at most `limit` bytes, never past
// the payload. `terminated` tells whether a NUL ended it within the payload.
std::string BoundedText(const cJTNetMessage &message, int offset, int limit, bool *terminated = nullptr)
{
    std::string text;
    bool ended = false;
    const UBYTE *data = message.GetDataBuffer();
    // The limit counts the characters taken, not the offset: with offset 2 and limit 16, bytes 2
    // to 17 can be read. A text that fills the limit without a NUL is returned whole, with
    // `terminated` false.
    for (int i = offset; i < message.GetLength() && int(text.size()) < limit; ++i)
    {
        if (data[i] == 0)
        {
            ended = true;
            break;
        }
        text.push_back(char(data[i]));
    }
    if (terminated)
        *terminated = ended;
    return text;
}
} // namespace EmbeddedPatchRecallPatchNameIntDetail

cEmbeddedPatchRecallPatchNameInt::cEmbeddedPatchRecallPatchNameInt(const char *name,
                                                                   cEmbeddedPatchRecallOwner *owner,
                                                                   const char *unitName, eBoxType type)
    : cSeekObject(name, FarUnitFamiliesProtocol::LISTENER_NUMBER_OF_PARAMETERS, true, 0), mOwner(owner),
      mBoxType(type)
{
    // Until the unit sends its order, entry i stands for patch i, so names can be shown even if
    // the order never comes.
    for (int i = 0; i < NUMBER_OF_LISTED_PATCHES; ++i)
        mPatchOrder[size_t(i)] = UBYTE(i);
    const std::string unit = unitName ? unitName : "";
    if (mBoxType == BOX_TYPE_ORQ_VEMO)
        CreateAssignments(unit);
    else
        FindPatchManager(unit);
}

cEmbeddedPatchRecallPatchNameInt::~cEmbeddedPatchRecallPatchNameInt() = default;

std::string cEmbeddedPatchRecallPatchNameInt::NamingObjectName(eBoxType type, const std::string &unitName,
                                                               const std::string &rackPrefix)
{
    using namespace FarUnitFamiliesProtocol;
    switch (type)
    {
    case BOX_TYPE_LOCAL: return rackPrefix + SceneManagerProtocol::RACK_OBJECT_NAME;
    case BOX_TYPE_KELVO73:
    case BOX_TYPE_VYM: return unitName + "/" + PATCH_MANAGER_NAME;
    case BOX_TYPE_QVT:
    case BOX_TYPE_DODEVE: return unitName + "/" + SceneManagerProtocol::RACK_OBJECT_NAME;
    case BOX_TYPE_FERROBEL: return unitName + "/" + UNIT_SCENE_MANAGER_NAME;
    case BOX_TYPE_ORQ_VEMO:
    case BOX_TYPE_NOT_FOUND: break;
    }
    return std::string();
}

// Both links deliver their values as messages whose method is the listener parameter given here,
// which is how EntrypointMessage tells names from order. The two may arrive either way round, so
// both handlers can have the current patch named again.
void cEmbeddedPatchRecallPatchNameInt::CreateAssignments(const std::string &unitName)
{
    using namespace EmbeddedPatchRecallPatchNameIntDetail;
    // Optional links: a unit without these objects drops them, with a
    // trace, rather than holding up the system builder.
    RequestOptionalParameterLink(unitName + "/" + PATCH_ORDER_MANAGER_NAME, P_PATCH_ORDER, GetName(),
                                 P_LISTENER_PATCH_ORDER, SYNC_NOW, false, false, &CallBackFunction);
    RequestOptionalParameterLink(unitName + "/" + PATCH_NAME_DESCRIPTION_MANAGER_NAME, P_PATCH_NAMES, GetName(),
                                 P_LISTENER_PATCH_NAMES, SYNC_NOW, false, false, &CallBackFunction);
}

void cEmbeddedPatchRecallPatchNameInt::CallBackFunction(sParameterLinkingCommand *)
{
    ERR_TRACE("Could not Connect to Unit");
}

void cEmbeddedPatchRecallPatchNameInt::FindPatchManager(const std::string &unitName)
{
    const std::string target =
        NamingObjectName(mBoxType, unitName, mBoxType == BOX_TYPE_LOCAL ? cDiscovery::NamePrefix() : std::string());
    if (target.empty())
    {
        ERR_TRACE("Unknown Box Type");
        return;
    }
    // Set before the seek starts, since FoundObject clears it: set afterwards, it would stay true
    // for good if the object were found during the call.
    mSearching = true;
    SeekObject(target.c_str());
}

void cEmbeddedPatchRecallPatchNameInt::FoundObject(const char *name, UWORD connectionId, UWORD handle)
{
    if (handle == INVALID_HANDLE)
    {
        // Stays searching: every later message goes to the base, and no
        // request is ever sent.
        ERR_TRACE("Failed To Find %s", name);
        return;
    }
    mNamingConnectionId = connectionId;
    mNamingHandle = handle;
    mNamingObjectFound = true;
    mSearching = false;
}

void cEmbeddedPatchRecallPatchNameInt::ConnectionTerminated(UWORD connectionId, bool lost)
{
    cSeekObject::ConnectionTerminated(connectionId, lost);
    if (!mNamingObjectFound || connectionId != mNamingConnectionId)
        return;
    // The unit has gone: no answer can come, and nothing more is asked.
    ERR_TRACE("Link to the naming object %u lost", unsigned(connectionId));
    mNamingObjectFound = false;
    mNamingConnectionId = NONE;
    mNamingHandle = NONE;
    // With the flags cleared, a late reply ends in one of the "Unexpected" traces instead of being
    // parsed and shown.
    mWaitingForPatch = mWaitingForSceneHeader = mWaitingForVYMName = false;
}

void cEmbeddedPatchRecallPatchNameInt::ClearCurrentPatch()
{
    // The next tick then sees a changed number even if the user has not moved it; an answer still
    // awaited is waited for first.
    mLastRequested = NONE;
}

// The number is polled, so a quick run through the numbers costs few requests: if it goes from 4
// through 5 and 6 to 7 while the answer for 4 is awaited, 7 is the next one asked for.
void cEmbeddedPatchRecallPatchNameInt::ActionTick()
{
    if (!mOwner)
        return;
    const UWORD number = mOwner->GetAddSceneNumber();
    if (mBoxType == BOX_TYPE_ORQ_VEMO)
    {
        if (mAllPatchNamesReceived && number < NUMBER_OF_LISTED_PATCHES && number != mLastRequested)
        {
            NameListedPatch(number);
            mLastRequested = number;
        }
        return;
    }
    // The reply handlers check no scene number, so a second request sent before the first answer
    // could have the wrong name shown for it.
    if (!mNamingObjectFound || number == mLastRequested || AwaitsAnswer())
        return;
    switch (mBoxType)
    {
    case BOX_TYPE_LOCAL:
    case BOX_TYPE_QVT:
    case BOX_TYPE_DODEVE:
    case BOX_TYPE_FERROBEL:
        // A number out of range is not recorded as requested: it is looked at again on the next
        // tick, and the popup keeps the name it was last given.
        if (number >= SceneManagerProtocol::NUMBER_OF_USER_SCENES)
            return;
        GetSceneHeader(number, SceneManagerProtocol::M_GET_SCENE_HEADER);
        break;
    case BOX_TYPE_VYM:
        if (number >= SceneManagerProtocol::NUMBER_OF_USER_SCENES)
            return;
        // Patches are counted from 1 in this request, as in the Kelvo73 case below: number 0 asks
        // for patch 1.
        GetVYMPatchName(UWORD(number + 1));
        break;
    case BOX_TYPE_KELVO73:
        if (number >= NUMBER_OF_LISTED_PATCHES)
            return;
        GetPatch(UWORD(number + 1));
        break;
    default: return;
    }
    // Recorded at sending, not at the answer, so a refused number is not asked for again on every
    // tick.
    mLastRequested = number;
}

void cEmbeddedPatchRecallPatchNameInt::GetSceneHeader(UWORD scene, UWORD method)
{
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(scene, 0);
    mWaitingForSceneHeader = true;
    SendReply(mNamingConnectionId, mNamingHandle, method);
}

void cEmbeddedPatchRecallPatchNameInt::GetVYMPatchName(UWORD number)
{
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(number, 0);
    mWaitingForVYMName = true;
    SendReply(mNamingConnectionId, mNamingHandle, FarUnitFamiliesProtocol::M_VYM_GET_PATCH_NAME);
}

void cEmbeddedPatchRecallPatchNameInt::GetPatch(UWORD number)
{
    if (RefusesPatches())
        return;
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(UBYTE(number), 0);
    // The count tells the header from the data, so it has to restart with each request.
    mReplyCount = 0;
    mWaitingForPatch = true;
    SendReply(mNamingConnectionId, mNamingHandle, FarUnitFamiliesProtocol::M_KELVO73_GET_PATCH);
}

bool cEmbeddedPatchRecallPatchNameInt::RefusesPatches() const
{
    switch (mBoxType)
    {
    case BOX_TYPE_KELVO73: return false;
    case BOX_TYPE_LOCAL:
    case BOX_TYPE_ORQ_VEMO:
    case BOX_TYPE_VYM:
    case BOX_TYPE_QVT: ERR_TRACE("Box type handled elsewhere"); break;
    default: ERR_TRACE("Unknown box type"); break;
    }
    return true;
}

void cEmbeddedPatchRecallPatchNameInt::EntrypointMessage(cJTNetMessage &message)
{
    using namespace FarUnitFamiliesProtocol;
    // During the search, replies belong to the base class's seek and not to a request made here.
    if (mSearching)
    {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    switch (message.mMethod)
    {
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        if (mNamingObjectFound && message.mConnectionId != mNamingConnectionId)
        {
            ERR_TRACE("Reply from link %u, not the naming object's", unsigned(message.mConnectionId));
            return;
        }
        if (message.mMethod == M_REPLY_FAIL)
        {
            // A FAIL does not say what it refuses; as ActionTick sends nothing while an answer is
            // due, it is taken for the one outstanding request.
            if (AwaitsAnswer())
                PatchDoesNotExist();
            else
                ERR_TRACE("Unexpected FAIL message");
        }
        else if (mWaitingForSceneHeader)
            GotSceneHeader(message);
        else if (mWaitingForVYMName)
            GotVYMPatchName(message);
        else if (mWaitingForPatch)
            PatchGotInfo(message);
        else
            ERR_TRACE("Unexpected OK message");
        break;
    case P_LISTENER_PATCH_NAMES: StoreAlloVemoPatchMetaData(message); break;
    case P_LISTENER_PATCH_ORDER: StorePatchOrder(message); break;
    default: cSeekObject::EntrypointMessage(message); break;
    }
}

void cEmbeddedPatchRecallPatchNameInt::PatchDoesNotExist()
{
    mExpectedPatchLength = 0;
    EmitName(QString::fromLatin1(EmbeddedPatchRecallPatchNameIntDetail::NO_NAME));
    mWaitingForPatch = mWaitingForSceneHeader = mWaitingForVYMName = false;
}

void cEmbeddedPatchRecallPatchNameInt::GotSceneHeader(const cJTNetMessage &message)
{
    // Read as UTF-8, while the VYM, Kelvo73 and oRQ-Vemo names are Latin-1; swapping the two would
    // garble accented letters.
    const std::string name = EmbeddedPatchRecallPatchNameIntDetail::BoundedText(
        message, 0, SceneManagerProtocol::SCENE_NAME_LENGTH);
    EmitName(QString::fromUtf8(name.data(), int(name.size())));
    mWaitingForSceneHeader = false;
}

void cEmbeddedPatchRecallPatchNameInt::GotVYMPatchName(const cJTNetMessage &message)
{
    const std::string name = EmbeddedPatchRecallPatchNameIntDetail::BoundedText(
        message, 0, FarUnitFamiliesProtocol::VYM_PATCH_NAME_BYTES);
    EmitName(QString::fromLatin1(name.data(), int(name.size())));
    mWaitingForVYMName = false;
}

// One request brings several replies: first the header with the name and the data length, then the
// data. The waiting flag stays set until the announced length is in.
void cEmbeddedPatchRecallPatchNameInt::PatchGotInfo(const cJTNetMessage &message)
{
    if (RefusesPatches())
    {
        mWaitingForPatch = false;
        return;
    }
    if (mReplyCount == 0)
        ExtractPatchHeader(message);
    else
        ExtractPatchData(message);
    // Stops at 255: wrapping round to 0 would make a data message be read as a new header.
    if (mReplyCount < 0xFF)
        ++mReplyCount;
}

void cEmbeddedPatchRecallPatchNameInt::ExtractPatchHeader(const cJTNetMessage &message)
{
    using namespace FarUnitFamiliesProtocol;
    if (message.GetLength() < KELVO73_PATCH_HEADER_BYTES)
    {
        ERR_TRACE("Patch header too short (%d bytes)", int(message.GetLength()));
        mWaitingForPatch = false;
        return;
    }
    const std::string name = EmbeddedPatchRecallPatchNameIntDetail::BoundedText(message, 0, KELVO73_PATCH_NAME_BYTES);
    EmitName(QString::fromLatin1(name.data(), int(name.size())));
    mExpectedPatchLength = message.GetDataBufferUWORD(KELVO73_PATCH_NAME_BYTES);
    mPatchBytesReceived = 0;
    // A patch without data is complete with its header.
    if (mExpectedPatchLength == 0)
        mWaitingForPatch = false;
}

// Counts the data without keeping it. The wait must last until the whole patch is in, or the
// remaining data would be taken for the header of the next request. With 300 bytes announced,
// messages of 128, 128 and 44 bring the total to 128, 256 and 300, and the third ends the wait.
void cEmbeddedPatchRecallPatchNameInt::ExtractPatchData(const cJTNetMessage &message)
{
    mPatchBytesReceived += message.GetLength();
    if (mPatchBytesReceived < mExpectedPatchLength)
        return;
    if (mPatchBytesReceived > mExpectedPatchLength)
        ERR_TRACE("Patch data %lu bytes, %u announced", static_cast<unsigned long>(mPatchBytesReceived),
                  unsigned(mExpectedPatchLength));
    mWaitingForPatch = false;
}

// The message holds a count, the position of the first patch, then a name and a description for
// each patch, both NUL-terminated. With count 2 and first 10, positions 10 and 11 are filled. The
// list can be spread over several messages and is complete once every position has been named.
void cEmbeddedPatchRecallPatchNameInt::StoreAlloVemoPatchMetaData(const cJTNetMessage &message)
{
    using namespace EmbeddedPatchRecallPatchNameIntDetail;
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Patch names too short (%d bytes)", int(message.GetLength()));
        return;
    }
    const int count = message.GetDataBufferUBYTE(0);
    const int first = message.GetDataBufferUBYTE(1);
    int offset = 2;
    for (int k = 0; k < count; ++k)
    {
        bool nameEnded = false;
        bool descriptionEnded = false;
        const std::string name = BoundedText(message, offset, message.GetLength(), &nameEnded);
        if (!nameEnded)
        {
            ERR_TRACE("Patch name %d of %d not terminated", k, count);
            break;
        }
        // Steps over the text and its NUL: "Pad" at offset 2 puts the description at 6.
        offset += int(name.size()) + 1;
        // Read just to find where the next name starts.
        const std::string description = BoundedText(message, offset, message.GetLength(), &descriptionEnded);
        if (!descriptionEnded)
        {
            ERR_TRACE("Patch description %d of %d not terminated", k, count);
            break;
        }
        offset += int(description.size()) + 1;
        const int position = first + k;
        if (position >= NUMBER_OF_LISTED_PATCHES)
            continue;
        mPatchNames[size_t(position)] = name;
        // Counted once per position: a name sent again replaces the text but must not raise the
        // count, which is compared for equality below.
        if (!mPatchNamed[size_t(position)])
        {
            mPatchNamed[size_t(position)] = true;
            ++mNumberOfPatchesNamed;
        }
    }
    // Also reached after a broken entry: the names before it are kept and counted.
    if (mNumberOfPatchesNamed == NUMBER_OF_LISTED_PATCHES)
    {
        // A name changed after the list was complete is shown again too.
        mAllPatchNamesReceived = true;
        mLastRequested = NONE;
    }
}

void cEmbeddedPatchRecallPatchNameInt::StorePatchOrder(const cJTNetMessage &message)
{
    const int entries = message.GetLength() < NUMBER_OF_LISTED_PATCHES ? message.GetLength() : NUMBER_OF_LISTED_PATCHES;
    if (message.GetLength() != NUMBER_OF_LISTED_PATCHES)
        ERR_TRACE("Patch order of %d bytes, %d expected", int(message.GetLength()), NUMBER_OF_LISTED_PATCHES);
    for (int i = 0; i < entries; ++i)
    {
        // Entry i is the popup's number and the value an index into the name list: a 7 in entry 3
        // makes number 3 show name 7.
        const UBYTE position = message.GetDataBufferUBYTE(i);
        // A position outside the name list keeps the entry as it was.
        if (position < NUMBER_OF_LISTED_PATCHES)
            mPatchOrder[size_t(i)] = position;
    }
    // The name on show may have moved: name the current patch again.
    mLastRequested = NONE;
}

// Neither index is checked here: ActionTick has limited the number, and StorePatchOrder stores no
// position outside the list.
void cEmbeddedPatchRecallPatchNameInt::NameListedPatch(UWORD number)
{
    const std::string &name = mPatchNames[mPatchOrder[number]];
    EmitName(QString::fromLatin1(name.data(), int(name.size())));
}

void cEmbeddedPatchRecallPatchNameInt::EmitName(const QString &name)
{
    if (mOwner)
        mOwner->SetAddPatchName(name);
}
