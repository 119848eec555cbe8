// The byte orders of the rack's flag records in messages and in the stream
// form. Each layout visits the record's flags in wire order, so one layout
// serves the writer (a visitor of const bool&) and the reader (bool&).
#pragma once

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/RirizOdu/SceneSafeRecallFilters.h"

namespace SceneSafeRecordLayouts
{
template <typename tRecord, typename tVisit> void VisitMatrixTriples(tRecord &r, tVisit &&v)
{
    for (int n = 0; n < 64; ++n)
    {
        v(r.mMatrixSendOn[n]);
        v(r.mMatrixSendLevel[n]);
        v(r.mMatrixSendPan[n]);
    }
}
template <typename tRecord, typename tVisit> void VisitSendTriples(tRecord &r, tVisit &&v)
{
    for (int n = 0; n < 64; ++n)
    {
        v(r.mSendOn[n]);
        v(r.mSendLevel[n]);
        v(r.mSendPan[n]);
    }
}
// Seven per-mix arrays of an input or FX return half: 64 group flags, then
// the send triples.
template <typename tRecord, typename tVisit> void VisitInputRouting(tRecord &r, tVisit &&v)
{
    for (auto &flag : r.mGroupAssign)
        v(flag);
    VisitSendTriples(r, v);
}
template <typename tRecord, typename tVisit> void VisitDCAAndMuteGroups(tRecord &r, tVisit &&v)
{
    for (auto &flag : r.mDCA)
        v(flag);
    for (auto &flag : r.mMuteGroup)
        v(flag);
}

// The 486 mixing flags of an input or FX return half (messages and stream).
template <typename tRecord, typename tVisit> void VisitInputBase(tRecord &r, tVisit &&v)
{
    v(r.mLevel);
    v(r.mMute);
    v(r.mPan);
    VisitInputRouting(r, v);
    VisitMatrixTriples(r, v);
    v(r.mMainOn);
    v(r.mIEMWedge);
    VisitDCAAndMuteGroups(r, v);
    v(r.mNameColour);
}

// The 11 processing flags of an input.
template <typename tRecord, typename tVisit> void VisitInputProcessing(tRecord &r, tVisit &&v)
{
    v(r.mTrim);
    v(r.mStereoImage);
    v(r.mPreampModel);
    v(r.mFilters);
    v(r.mInsertAttributes);
    v(r.mPEQ);
    v(r.mGate);
    v(r.mCompressor);
    v(r.mDelay);
    v(r.mDirectOut);
    v(r.mSourceSelect);
}

// An input in messages: processing first; in the stream: processing last.
template <typename tRecord, typename tVisit> void VisitInputMessage(tRecord &r, tVisit &&v)
{
    VisitInputProcessing(r, v);
    VisitInputBase(r, v);
}
template <typename tRecord, typename tVisit> void VisitInputStream(tRecord &r, tVisit &&v)
{
    VisitInputBase(r, v);
    VisitInputProcessing(r, v);
}

// A mix in messages.
template <typename tRecord, typename tVisit> void VisitMixMessage(tRecord &r, tVisit &&v)
{
    v(r.mExtInTrim);
    v(r.mInsertAttributes);
    v(r.mPEQ);
    v(r.mCompressor);
    v(r.mNEQ);
    v(r.mLevel);
    v(r.mMute);
    v(r.mPan);
    VisitSendTriples(r, v);
    VisitMatrixTriples(r, v);
    v(r.mMainOn);
    v(r.mIEMWedge);
    VisitDCAAndMuteGroups(r, v);
    v(r.mDelay);
    v(r.mNameColour);
    v(r.mSourcePoint);
}

// A mix in the stream.
template <typename tRecord, typename tVisit> void VisitMixStream(tRecord &r, tVisit &&v)
{
    v(r.mLevel);
    v(r.mMute);
    v(r.mPan);
    VisitSendTriples(r, v);
    VisitMatrixTriples(r, v);
    v(r.mMainOn);
    v(r.mIEMWedge);
    VisitDCAAndMuteGroups(r, v);
    v(r.mNameColour);
    v(r.mExtInTrim);
    v(r.mInsertAttributes);
    v(r.mPEQ);
    v(r.mCompressor);
    v(r.mDelay);
    v(r.mNEQ);
    v(r.mSourcePoint);
}

// Writer and reader visitors over a byte cursor.
struct sWriter
{
    UBYTE *mOut;
    void operator()(const bool &flag) { *mOut++ = BoolToUBYTE(flag); }
};
struct sReader
{
    const UBYTE *mIn;
    void operator()(bool &flag) { flag = UBYTEToBool(*mIn++); }
};

// Reads flags from a stored block of `mLength` bytes; reading past its end
// gives clear flags and marks the cursor, so a miscounted layout can never
// read outside the block.
struct sBlockCursor
{
    const UBYTE *mData;
    int mLength;
    int mPosition = 0;
    bool mOverrun = false;

    bool Next()
    {
        if (mPosition >= mLength)
        {
            mOverrun = true;
            return false;
        }
        return UBYTEToBool(mData[mPosition++]);
    }
    void operator()(bool &flag) { flag = Next(); }
    // Every flag of a record or an array of records, in member order.
    template <typename T> void Run(T &records)
    {
        UBYTE *bytes = reinterpret_cast<UBYTE *>(&records);
        for (size_t i = 0; i < sizeof(T); ++i)
            bytes[i] = Next() ? 1 : 0;
    }
    // Whether the byte after the decoded fields is the block's end byte.
    bool EndsWith(UBYTE endByte) const
    {
        return !mOverrun && mPosition < mLength && mData[mPosition] == endByte;
    }
};
} // namespace SceneSafeRecordLayouts
