// The processing units of one rack channel, input or mix, by the channel's
// unit number: each held by the driver that owns it, so that the channel
// finds, names and releases every kind of unit alike. The channel keeps
// typed pointers to its drivers for their own calls; they stay valid until
// the unit is released, which only the channel's destructor does, in its
// own order.
//
// Message-dispatch thread (or under the dispatch lock).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <functional>
#include <memory>
#include <vector>

class cAudioObject;

// A kind of unit of a channel: its protocol name format and its parameter
// count as its peers address it.
struct sChannelUnitKind
{
    const char *mFormat;
    UWORD mParameters;
};

class cChannelUnits
{
public:
    explicit cChannelUnits(int count);
    ~cChannelUnits();
    cChannelUnits(const cChannelUnits &) = delete;
    cChannelUnits &operator=(const cChannelUnits &) = delete;

    // The kind of `unit` in a channel's table; null out of range.
    template <size_t N> static const sChannelUnitKind *KindOf(const sChannelUnitKind (&kinds)[N], int unit)
    {
        return unit >= 0 && size_t(unit) < N ? &kinds[unit] : nullptr;
    }

    // Holds `driver` (a std::unique_ptr or a tNetObjectPtr) as unit `unit`;
    // `unitOf` finds the driver's audio object (its GetUnit unless given).
    // Returns the driver.
    template <class tOwner, class tUnitOf> auto Own(int unit, tOwner driver, tUnitOf unitOf) -> decltype(driver.get())
    {
        auto *raw = driver.get();
        Hold(unit, std::make_unique<sHolder<tOwner>>(std::move(driver)),
             [raw, unitOf]() -> cAudioObject * { return unitOf(*raw); });
        return raw;
    }
    template <class tOwner> auto Own(int unit, tOwner driver) -> decltype(driver.get())
    {
        return Own(unit, std::move(driver), [](const auto &owner) { return owner.GetUnit(); });
    }
    // Null for a unit out of range, not held or released.
    cAudioObject *Get(int unit) const;
    // The unit's name, "" without one.
    const char *GetName(int unit) const;
    void Release(int unit);

private:
    // Whatever owns a unit's driver, destroyed with its own deleter.
    struct sHolderBase
    {
        virtual ~sHolderBase() = default;
    };
    template <class tOwner> struct sHolder : sHolderBase
    {
        explicit sHolder(tOwner owner) : mOwner(std::move(owner)) {}
        tOwner mOwner;
    };
    struct sSlot
    {
        std::unique_ptr<sHolderBase> mOwner;
        std::function<cAudioObject *()> mUnitOf;
    };
    void Hold(int unit, std::unique_ptr<sHolderBase> owner, std::function<cAudioObject *()> unitOf);

    std::vector<sSlot> mSlots;
};
