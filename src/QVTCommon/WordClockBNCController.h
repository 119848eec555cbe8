// The direction of a unit's word clock BNC connector: one switch (0x1000,
// one byte) kept in the unit's store (default true) and driven, inverted,
// onto one port pin of the unit's board link. Status: version 1, the flag.
// The rack and the surface each have one.
//
// Dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"

class cNonVolatileStorageManager;
class cUSBManager;

class cWordClockBNCController : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UBYTE WORD_CLOCK_BNC_CONTROLER_VERSION_1 = 1;
    static constexpr int STATUS_LENGTH = 2;
    static constexpr UWORD SENTINEL_BEGINNING = 0x15FC;
    static constexpr UWORD SENTINEL_END = 0xCB12;

    cWordClockBNCController(cUSBManager &link, const char *name, UBYTE portPin, cNonVolatileStorageManager &storage);
    ~cWordClockBNCController() override;
    cWordClockBNCController(const cWordClockBNCController &) = delete;
    cWordClockBNCController &operator=(const cWordClockBNCController &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Drives the pin to the inverse of the stored flag.
    void SetWordClockBNCDirection();
    bool GetDirection() const { return *mDirection != 0; }
    UBYTE GetPortPin() const { return mPortPin; }

private:
    cUSBManager &mLink;
    UBYTE mPortPin;
    UWORD *mSentinelBeginning = nullptr;
    UBYTE *mDirection = nullptr;
    UWORD *mSentinelEnd = nullptr;
};
