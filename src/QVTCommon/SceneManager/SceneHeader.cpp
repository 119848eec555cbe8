/*
 * Converts a scene header to and from its fixed-layout network message and compares two headers.
 * CreateJTNetMessage and UnpackJTNetMessage share the offsets in SceneHeaderDetail, so a change to
 * one of them changes both directions. WriteField and ReadField keep the two texts inside their
 * fields.
 */
#include "QVTCommon/SceneManager/SceneHeader.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"

#include <cstring>

namespace SceneHeaderDetail
{
// Each text field is its limit plus a NUL: the name takes bytes 0 to 20, the description 21 to
// 321. The time follows in 322 and 323, the four flags in 324 to 327, which makes 328 bytes.
constexpr int NAME_OFFSET = 0;
constexpr int DESCRIPTION_OFFSET = 21;
constexpr int TIME_OFFSET = 322;
constexpr int FLAGS_OFFSET = 324;

// Copies at most `limit` bytes of a string, so that a longer one cannot
// overrun its field of the message.
void WriteField(cJTNetMessage &message, const std::string &text, int offset, size_t limit)
{
    // A text at its limit still gets a NUL: a name of 25 bytes is cut to 20 and its NUL lands on
    // byte 20, just before the description.
    const size_t length = text.size() < limit ? text.size() : limit;
    memcpy(message.GetDataBuffer() + offset, text.data(), length);
    message.SetDataBufferUBYTE(0, int(offset + length));
}

std::string ReadField(const cJTNetMessage &message, int offset, size_t limit)
{
    // The search for the NUL ends at the limit, so an unterminated field does not run on into the
    // next one.
    const char *start = message.GetDataBufferString(offset);
    return std::string(start, strnlen(start, limit));
}
} // namespace SceneHeaderDetail

void cSceneHeader::Reset() { *this = cSceneHeader(); }

void cSceneHeader::CreateJTNetMessage(cJTNetMessage &message) const
{
    using namespace SceneHeaderDetail;
    message.SetLength(SceneManagerProtocol::SCENE_HEADER_MESSAGE_LENGTH);
    // The buffer is reused: whatever an earlier message left behind a
    // text's NUL would go out with it. The fields are zero-filled, as in
    // the scene file.
    memset(message.GetDataBuffer(), 0, SceneManagerProtocol::SCENE_HEADER_MESSAGE_LENGTH);
    WriteField(message, mName, NAME_OFFSET, SceneManagerProtocol::SCENE_NAME_LENGTH);
    WriteField(message, mDescription, DESCRIPTION_OFFSET, SceneManagerProtocol::SCENE_DESCRIPTION_LENGTH);
    message.SetDataBufferUWORD(mCrossFadeTime, TIME_OFFSET);
    message.SetDataBufferUBYTE(BoolToUBYTE(mLocked), FLAGS_OFFSET);
    message.SetDataBufferUBYTE(BoolToUBYTE(mHasData), FLAGS_OFFSET + 1);
    message.SetDataBufferUBYTE(BoolToUBYTE(mHasRecallFilters), FLAGS_OFFSET + 2);
    message.SetDataBufferUBYTE(BoolToUBYTE(mHasEmbeddedRecall), FLAGS_OFFSET + 3);
}

bool cSceneHeader::UnpackJTNetMessage(const cJTNetMessage &message)
{
    using namespace SceneHeaderDetail;
    // The length is checked before the first assignment, so a refused message leaves no
    // half-updated header.
    if (message.GetLength() < SceneManagerProtocol::SCENE_HEADER_MESSAGE_LENGTH)
    {
        ERR_TRACE("Scene header message too short: %d bytes", message.GetLength());
        return false;
    }
    mName = ReadField(message, NAME_OFFSET, SceneManagerProtocol::SCENE_NAME_LENGTH);
    mDescription = ReadField(message, DESCRIPTION_OFFSET, SceneManagerProtocol::SCENE_DESCRIPTION_LENGTH);
    mCrossFadeTime = message.GetDataBufferUWORD(TIME_OFFSET);
    mLocked = UBYTEToBool(message.GetDataBufferUBYTE(FLAGS_OFFSET));
    mHasData = UBYTEToBool(message.GetDataBufferUBYTE(FLAGS_OFFSET + 1));
    mHasRecallFilters = UBYTEToBool(message.GetDataBufferUBYTE(FLAGS_OFFSET + 2));
    mHasEmbeddedRecall = UBYTEToBool(message.GetDataBufferUBYTE(FLAGS_OFFSET + 3));
    return true;
}

bool cSceneHeader::operator==(const cSceneHeader &other) const
{
    // Texts are compared in full, so a name longer than its field differs from the same name after
    // a trip through a message.
    return mName == other.mName && mDescription == other.mDescription && mCrossFadeTime == other.mCrossFadeTime &&
           mLocked == other.mLocked && mHasData == other.mHasData && mHasRecallFilters == other.mHasRecallFilters &&
           mHasEmbeddedRecall == other.mHasEmbeddedRecall;
}
