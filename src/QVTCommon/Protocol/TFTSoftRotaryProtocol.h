// The soft rotaries beside a touch screen: per screen six rotaries in two
// rows (upper, lower) with RGB LED rings, and per row an "In" switch with
// its LED and a peak LED, mirrored by the screen's "TFT ... Soft Rotary
// Manager Name", which also carries the current soft-rotary page to and
// from the surface's "Soft Rotaries Control Manager". The lower row's
// parameters are the upper row's plus LOWER_OFFSET; i is the rotary 0-2.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/JTNetTypes.h"

#include <cstring>

namespace TFTSoftRotaryProtocol
{
inline constexpr char PROCESSING_MANAGER_NAME[] = "TFT Processing Soft Rotary Manager Name";
inline constexpr char SETTINGS_MANAGER_NAME[] = "TFT Settings Soft Rotary Manager Name";
constexpr UWORD MANAGER_PARAMETERS = 34;

constexpr int ROTARIES_PER_ROW = 3;
constexpr UWORD LOWER_OFFSET = 0x0F;
constexpr UWORD P_CURRENT_PAGE = 0x1003;   // u8 page
constexpr UWORD P_ROTARY_RANGE = 0x1004;   // + i: to the rotary's range
constexpr UWORD P_ROTARY_VALUE = 0x1007;   // + i: both ways with the rotary's value
constexpr UWORD P_ROTARY_DELTA = 0x100A;   // + i: s16 turn delta from the rotary
constexpr UWORD P_ROTARY_LED = 0x100D;     // + i: u8 RGB LED colour
constexpr UWORD P_PEAK_LED = 0x1010;       // u8
constexpr UWORD P_IN_SWITCH = 0x1011;      // from the switch
constexpr UWORD P_IN_SWITCH_LED = 0x1012;  // u8
constexpr UWORD P_LAST = 0x1021;

// The surface's objects.
inline constexpr char SOFT_ROTARIES_CONTROL_MANAGER_NAME[] = "Soft Rotaries Control Manager";
constexpr UWORD CONTROL_MANAGER_PARAMETERS = 8;
// The soft page (its wire record) of each of a screen's three east pages,
// + page; then the current page of each screen.
constexpr UWORD CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE = 0x1000;
constexpr UWORD CONTROL_MANAGER_P_FIRST_SETTINGS_PAGE = 0x1003;
constexpr int CONTROL_MANAGER_EAST_PAGES = 3;
constexpr UWORD CONTROL_MANAGER_P_PROCESSING_PAGE = 0x1006;
constexpr UWORD CONTROL_MANAGER_P_SETTINGS_PAGE = 0x1007;
constexpr UWORD ROTARY_P_VALUE = 0x1000;
constexpr UWORD ROTARY_P_RANGE = 0x1002;
constexpr UWORD ROTARY_P_DELTA = 0x1004;
constexpr UWORD CONTROL_P_VALUE = 0x1000; // switches and LEDs
} // namespace TFTSoftRotaryProtocol

// One block of a soft page: 14 fields, each in a 32-bit slot in memory and
// in the surface's store (fields 3, 4, 6, 8 and 10 use its low byte), one
// byte each on the wire, in this order: block type, behaviour, locked
// channel (strip type, number), FX unit, three send channels (strip type,
// number each), three light colours. The strip-type fields carry a received
// 9 as 8.
struct sSoftControlBlock
{
    static constexpr int NUMBER_OF_FIELDS = 14;
    static constexpr int WIRE_SIZE = NUMBER_OF_FIELDS;
    static constexpr int F_TYPE = 0;
    static constexpr int F_BEHAVIOUR = 1;
    static constexpr int F_LOCKED_STRIP_TYPE = 2;
    static constexpr int F_LOCKED_STRIP_NUMBER = 3;
    static constexpr int F_FX_UNIT = 4;
    static constexpr int F_FIRST_SEND = 5; // + 2 i: strip type, + 2 i + 1: number
    static constexpr int F_FIRST_COLOUR = 11;
    static constexpr int SENDS = 3;
    ULONG mFields[NUMBER_OF_FIELDS];

    ULONG Type() const { return mFields[F_TYPE]; }
    ULONG Behaviour() const { return mFields[F_BEHAVIOUR]; }
    ULONG LockedStripType() const { return mFields[F_LOCKED_STRIP_TYPE]; }
    UBYTE LockedStripNumber() const { return UBYTE(mFields[F_LOCKED_STRIP_NUMBER]); }
    UBYTE FXUnit() const { return UBYTE(mFields[F_FX_UNIT]); }
    // i 0-2.
    ULONG SendStripType(int i) const { return mFields[F_FIRST_SEND + 2 * (i % SENDS)]; }
    UBYTE SendStripNumber(int i) const { return UBYTE(mFields[F_FIRST_SEND + 2 * (i % SENDS) + 1]); }
    ULONG Colour(int i) const { return mFields[F_FIRST_COLOUR + i % SENDS]; }

    bool operator==(const sSoftControlBlock &other) const
    {
        return std::memcmp(mFields, other.mFields, sizeof mFields) == 0;
    }
    bool operator!=(const sSoftControlBlock &other) const { return !(*this == other); }

    static bool IsStripTypeField(int field)
    {
        return field == F_LOCKED_STRIP_TYPE || field == F_FIRST_SEND || field == F_FIRST_SEND + 2 ||
               field == F_FIRST_SEND + 4;
    }
    // The block's 14 bytes at the running offset, which moves on by 14. The
    // caller has checked the payload's length.
    static void Read(const cJTNetMessage &message, int &offset, sSoftControlBlock &block)
    {
        for (int field = 0; field < NUMBER_OF_FIELDS; ++field)
        {
            UBYTE value = message.GetDataBufferUBYTE(offset++);
            if (IsStripTypeField(field) && value == 9)
                value = 8;
            block.mFields[field] = value;
        }
    }
    static void Write(cJTNetMessage &message, int &offset, const sSoftControlBlock &block)
    {
        for (int field = 0; field < NUMBER_OF_FIELDS; ++field)
            message.SetDataBufferUBYTE(UBYTE(block.mFields[field] & 0xFF), offset++);
    }
};
static_assert(sizeof(sSoftControlBlock) == 56, "a soft control block takes 56 bytes");

// A soft page: the upper (top) block, then the lower (bottom) one; 28 bytes
// on the wire.
struct sSoftPage
{
    static constexpr int WIRE_SIZE = 2 * sSoftControlBlock::WIRE_SIZE; // 28
    sSoftControlBlock mUpper;
    sSoftControlBlock mLower;
    bool operator==(const sSoftPage &other) const { return mUpper == other.mUpper && mLower == other.mLower; }
    bool operator!=(const sSoftPage &other) const { return !(*this == other); }

    // False, leaving the page alone, for a payload shorter than a page.
    static bool Read(const cJTNetMessage &message, sSoftPage &page)
    {
        if (message.GetLength() < WIRE_SIZE)
            return false;
        int offset = 0;
        sSoftControlBlock::Read(message, offset, page.mUpper);
        sSoftControlBlock::Read(message, offset, page.mLower);
        return true;
    }
    // Sets the message's length and writes the page.
    static void Write(cJTNetMessage &message, const sSoftPage &page)
    {
        message.SetLength(WIRE_SIZE);
        int offset = 0;
        sSoftControlBlock::Write(message, offset, page.mUpper);
        sSoftControlBlock::Write(message, offset, page.mLower);
    }
};
static_assert(sizeof(sSoftPage) == 112, "a soft page takes 112 bytes");

// Block types (field 0) and behaviours (field 1).
enum eSoftRotaryBlockType : ULONG
{
    SOFT_ROTARY_BLOCK_NONE = 0,
    SOFT_ROTARY_BLOCK_GATE_1 = 1,
    SOFT_ROTARY_BLOCK_GATE_2 = 2,
    SOFT_ROTARY_BLOCK_COMP_1 = 3,
    SOFT_ROTARY_BLOCK_COMP_2 = 4,
    SOFT_ROTARY_BLOCK_FX_1 = 5,
    SOFT_ROTARY_BLOCK_FX_2 = 6,
    SOFT_ROTARY_BLOCK_SENDS = 7,
    SOFT_ROTARY_BLOCK_SCENES = 8
};
enum eSoftRotaryBlockBehaviour : ULONG
{
    SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED = 0,
    SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL = 1,
    SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX = 2
};
