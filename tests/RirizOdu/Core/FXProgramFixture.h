// An FX unit loaded with one effect program, parameter changes sent as a
// client sends them, and the DSP words they leave behind.
#pragma once

#include "RirizOdu/Core/FXFixture.h"

class cFXProgramTest : public cFXTest
{
protected:
    static constexpr ULONG NOT_WRITTEN = 0xDEADBEEF;
    static constexpr ULONG UNITY = 0x7FFFFF;
    // Unit 0's C (Y 0x200) and R (Y 0x800) blocks.
    static constexpr ULONG C0 = 0x200;
    static constexpr ULONG R0 = 0x800;

    // Loads `program` on FX `fx` with every parameter word `value` (each
    // kept in its range by the unit); answers the writes of the load.
    std::vector<FXFixture::sDSPWrite> Load(int fx, ULONG program, UWORD value)
    {
        // A fresh unit loads whatever program it is given first.
        mUnit = Unit(fx, false);
        mFX = fx;
        Send(mUnit, M_ALL_SET_CURRENT_STORE, Status(4, UWORD(program), value));
        FinishLoad(mUnit);
        EXPECT_EQ(mUnit->GetProgType(), program);
        return Writes(fx);
    }

    // Sets parameter `index` of the loaded unit; answers the writes of the
    // next tick.
    std::vector<FXFixture::sDSPWrite> Set(int index, UWORD word)
    {
        Writes(mFX);
        Send(mUnit, UWORD(FXManagerProtocol::P_FIRST_VALUE + index), ProcessingFixture::cBytes().U16(word));
        Tick();
        return Writes(mFX);
    }

    // The last word written at Y `address`, or NOT_WRITTEN.
    static ULONG LastY(const std::vector<FXFixture::sDSPWrite> &writes, ULONG address)
    {
        const std::vector<FXFixture::sDSPWrite> found = FXFixture::Only(writes, 'Y', address);
        return found.empty() ? NOT_WRITTEN : found.back().mValue;
    }

    // The writes that follow the first one equal to `first`, it included.
    static std::vector<FXFixture::sDSPWrite> From(const std::vector<FXFixture::sDSPWrite> &writes,
                                                  const FXFixture::sDSPWrite &first, size_t count)
    {
        for (size_t i = 0; i < writes.size(); ++i)
            if (writes[i] == first)
                return {writes.begin() + long(i), writes.begin() + long(std::min(writes.size(), i + count))};
        return {};
    }

    // Y words `first` .. `first` + count - 1 written in that order.
    static std::vector<FXFixture::sDSPWrite> YBlock(ULONG first, const std::vector<ULONG> &values)
    {
        std::vector<FXFixture::sDSPWrite> block;
        for (size_t k = 0; k < values.size(); ++k)
            block.push_back({'Y', first + ULONG(k), values[k]});
        return block;
    }

    static ULONG Word(SLONG value) { return ULONG(value); }
    static ULONG Gain(SWORD gain) { return cFXManagerDriver::GainWord(gain); }

    cFXManagerNetObject *mUnit = nullptr;
    int mFX = 0;
};
