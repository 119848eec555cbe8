// The option cards the user interface knows of, one per I/O-port slot:
// slots 0 to 2 are the rack's I/O ports 1 to 3, slots 3 and 4 the surface's
// I/O ports 4 and 5. GUI thread.
#pragma once

#include <array>
#include <memory>

class cOptionCard;

class cUIOptionCardManager
{
public:
    static constexpr int NUMBER_OF_SLOTS = 5;

    cUIOptionCardManager();
    ~cUIOptionCardManager();
    cUIOptionCardManager(const cUIOptionCardManager &) = delete;
    cUIOptionCardManager &operator=(const cUIOptionCardManager &) = delete;

    // Null for an empty slot or a slot number outside 0 to 4.
    const cOptionCard *GetOptionCard(int slot) const;
    // Fits (or with null empties) a slot; a slot outside 0 to 4 is ignored.
    void SetOptionCard(int slot, std::unique_ptr<cOptionCard> card);

private:
    std::array<std::unique_ptr<cOptionCard>, NUMBER_OF_SLOTS> mCards;
};
