// FX units running one effect program on a recording DSP: a program loaded
// with chosen parameter words, parameter changes tick by tick, and the
// words each step wrote.
#pragma once

#include "RirizOdu/Core/FXFixture.h"

#include "QVTCommon/FX/FXProgramDefine.h"

#include <map>
#include <vector>

namespace FXEffectFixture
{
constexpr ULONG UNITY = 0x7FFFFF;
// Engine 0's memory map.
constexpr ULONG C = 0x200;
constexpr ULONG R = 0x800;
constexpr ULONG SLOT = 0x240;
constexpr ULONG Q = 0x920;
constexpr ULONG MUTE = 0x604;
constexpr ULONG STATUS_WORD = 0x200;

inline UWORD StepWord(int step) { return UWORD(0x8000 + 16 * step); }

// The value last written to one address, or -1 when none was.
inline long long Last(const std::vector<FXFixture::sDSPWrite> &writes, char memory, ULONG address)
{
    long long value = -1;
    for (const FXFixture::sDSPWrite &w : writes)
        if (w.mMemory == memory && w.mAddress == address)
            value = w.mValue;
    return value;
}

inline long long LastY(const std::vector<FXFixture::sDSPWrite> &writes, ULONG address)
{
    return Last(writes, 'Y', address);
}

// A 24-bit fraction as written (negative values as 32-bit two's complement).
inline long long Word(SLONG value) { return (long long)ULONG(value); }

// The position of the first write to an address at or after `from`; -1 when none.
inline int Find(const std::vector<FXFixture::sDSPWrite> &writes, char memory, ULONG address, size_t from = 0)
{
    for (size_t i = from; i < writes.size(); ++i)
        if (writes[i].mMemory == memory && writes[i].mAddress == address)
            return int(i);
    return -1;
}
} // namespace FXEffectFixture

class cFXEffectTest : public cFXTest
{
protected:
    // FX 0 with `program` loaded and the given parameters (type, sub-type)
    // set to their words; every other parameter holds `others` as limited
    // by its range. Answers the writes of the load.
    std::vector<FXFixture::sDSPWrite> Load(ULONG program, const std::map<std::pair<ULONG, ULONG>, UWORD> &values,
                                           UWORD others = 0x8000)
    {
        if (!mUnit)
            mUnit = Unit(0);
        mProgram = program;
        std::vector<UBYTE> status = Status(4, UWORD(program), others);
        for (const auto &value : values)
        {
            const int index = Index(value.first.first, value.first.second);
            const size_t offset = index < 24 ? size_t(22 + 2 * index) : size_t(72 + 2 * (index - 24));
            status[offset] = UBYTE(value.second >> 8);
            status[offset + 1] = UBYTE(value.second);
        }
        Send(mUnit, M_ALL_SET_CURRENT_STORE, status);
        // The same program again only changes its parameters, which may
        // wait muted; a new one is loaded.
        std::vector<FXFixture::sDSPWrite> writes;
        for (int i = 0; i < 12; ++i)
        {
            Tick();
            mNow += 100;
            const auto tick = Writes(0);
            writes.insert(writes.end(), tick.begin(), tick.end());
        }
        EXPECT_EQ(mUnit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE);
        EXPECT_FALSE(mUnit->IsProgramLoadRequested());
        return writes;
    }
    int Index(ULONG type, ULONG subType) const
    {
        return cFXProgramDefine::GetParameterIndex(mProgram, type, subType);
    }
    // One parameter message, as a client sends it; nothing is ticked.
    void Set(ULONG type, ULONG subType, UWORD value)
    {
        Send(mUnit, UWORD(0x1002 + Index(type, subType)), ProcessingFixture::cBytes().U16(value));
    }
    // One tick `ms` after the previous one; answers its writes.
    std::vector<FXFixture::sDSPWrite> TickWrites(qint64 ms = 20)
    {
        mNow += ms;
        Tick();
        return Writes(0);
    }
    cFXManagerNetObject::eProgramState State() const { return mUnit->GetIFXProgramState(); }

    cFXManagerNetObject *mUnit = nullptr;
    ULONG mProgram = 0;
};
