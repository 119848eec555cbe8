// The rack's date and time net object: method 256 sets the real-time clock
// from seconds since 1970 (u32, big-endian) and tells every listener of
// parameter 0x1000, with an empty payload, that the date and time changed;
// a message 0x1000 sends the same notice. The clock is written through the
// manager's own board-link driver.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/DateTimeManagerProtocol.h"

#include <memory>

class cDateTimeUSBDriver;
class cUSBManager;

class cDateTimeManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = DateTimeManagerProtocol::NUMBER_OF_PARAMETERS;
    static constexpr UWORD M_SET_DATE_TIME = DateTimeManagerProtocol::M_SET_DATE_TIME;
    static constexpr UWORD P_DATE_TIME_CHANGED = DateTimeManagerProtocol::P_DATE_TIME_CHANGED;
    static constexpr int SET_DATE_TIME_LENGTH = DateTimeManagerProtocol::SET_DATE_TIME_LENGTH;

    cDateTimeManager(const char *name, cUSBManager *link);
    ~cDateTimeManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override {}

    void StoreDateTime(ULONG seconds);
    void InformOtherObjectsOfDateTimeChange();
    void SyncDateTime() {}

    cDateTimeUSBDriver *GetDriver() const { return mDriver.get(); }

private:
    std::unique_ptr<cDateTimeUSBDriver> mDriver;
};
