/*
 * Turns stored port requests into register transfers on the Ethernet switch. Setters only record
 * the wanted state and the board type under mLock; USBSetup later works off the changed ports,
 * with GetSwitchPortNumber translating each board port into a switch port. Command packs
 * operation, device and register into one word, and every transfer goes through
 * ReadWriteGSwitchSMI, which takes no lock of its own.
 */
#include "QVTCommon/EthernetSwitchSetup.h"

#include "JTNet/Core/Trace.h"

namespace EthernetSwitchSetupDetail
{
constexpr UWORD SMI_START = 0x8000;
constexpr UWORD SMI_CLAUSE_22 = 0x1000;
constexpr UWORD SMI_WRITE = 0x0400;
constexpr UBYTE GLOBAL_DEVICE = 0x16;
constexpr UBYTE PHY_DEVICE = 0x1C;
constexpr UBYTE PHY_COMMAND_REGISTER = 0x18;
constexpr UBYTE PHY_DATA_REGISTER = 0x19;
constexpr UWORD PHY_PAGE_WRITE = 0x9416;
constexpr UBYTE PORT_CONTROL_REGISTER = 1;
constexpr UWORD GLOBAL_SETUP = 0xC033;
constexpr UWORD PORT_ENABLED = 3;
constexpr UWORD PORT_DISABLED = 0x10;
constexpr UBYTE FIRST_PORT_DEVICE = 0x10;

UWORD Command(UWORD operation, UBYTE device, UBYTE reg)
{
    // Device and register are 5-bit fields, the device in bits 5 to 9. Writing register 1 of
    // device 0x16 gives 0x9400 | 0x2C0 | 1 = 0x96C1; the matching read is 0x9AC1.
    return UWORD(SMI_START | SMI_CLAUSE_22 | operation | (device & 0x1F) << 5 | (reg & 0x1F));
}
} // namespace EthernetSwitchSetupDetail

cEthernetSwitchSetup::cEthernetSwitchSetup(cUSBManager *manager, UBYTE endpoint)
    : cUSBDriverBase(manager)
    , mEndpoint(endpoint)
{
    using namespace EthernetSwitchSetupDetail;
    ReadWriteGSwitchSMI(GLOBAL_SETUP, Command(SMI_WRITE, GLOBAL_DEVICE, PORT_CONTROL_REGISTER));
    ReadWriteGSwitchSMI(0, Command(SMI_READ, GLOBAL_DEVICE, PORT_CONTROL_REGISTER));
    AddDriver(LINK_ORDER, 0);
}

cEthernetSwitchSetup::~cEthernetSwitchSetup() { RemoveDriver(); }

UWORD cEthernetSwitchSetup::ReadWriteGSwitchSMI(UWORD data, UWORD command)
{
    const tBoardStreamPtr &file = GetFile();
    if (file == nullptr)
        return 0;
    // Data and command go out high byte first, the opposite of the reply's order. Data 0xC033 with
    // command 0x96C1 ends the record with C0 33 96 C1.
    const UBYTE record[SMI_RECORD_LENGTH] = {0x00, SMI_RECORD_LENGTH, SMI_COMMAND, mEndpoint,
                                             UBYTE(data >> 8), UBYTE(data), UBYTE(command >> 8), UBYTE(command)};
    if (file->Write(record, SMI_RECORD_LENGTH) < SMI_RECORD_LENGTH)
        ERR_TRACE("Error Tx File");
    if (!file->Flush())
        ERR_TRACE("Flush failed");
    // Only a read is answered, so waiting for a reply after a write would take bytes that belong
    // to something else.
    if ((command & SMI_READ) == 0)
        return 0;
    UBYTE reply[2] = {};
    if (file->Read(reply, int(sizeof reply)) < int(sizeof reply))
    {
        ERR_TRACE("Ethernet switch: short SMI read, command 0x%X", command);
        return 0;
    }
    // Reply bytes 34 12 give 0x1234.
    return UWORD(reply[0] | reply[1] << 8);
}

void cEthernetSwitchSetup::SetSMIPageAddressRegister(UBYTE page)
{
    using namespace EthernetSwitchSetupDetail;
    // The page goes into the data register first, so it is in place when the command register is
    // written. ReadWriteGSwitchSMIPhy keeps the same order.
    ReadWriteGSwitchSMI(page, Command(SMI_WRITE, PHY_DEVICE, PHY_DATA_REGISTER));
    ReadWriteGSwitchSMI(PHY_PAGE_WRITE, Command(SMI_WRITE, PHY_DEVICE, PHY_COMMAND_REGISTER));
}

UWORD cEthernetSwitchSetup::ReadWriteGSwitchSMIPhy(UWORD data, UWORD phyCommand)
{
    using namespace EthernetSwitchSetupDetail;
    ReadWriteGSwitchSMI(data, Command(SMI_WRITE, PHY_DEVICE, PHY_DATA_REGISTER));
    return ReadWriteGSwitchSMI(phyCommand, Command(SMI_WRITE, PHY_DEVICE, PHY_COMMAND_REGISTER));
}

void cEthernetSwitchSetup::SetPortEnabledState(UBYTE port, bool enabled)
{
    if (port >= NUMBER_OF_PORTS)
    {
        ERR_TRACE("Ethernet switch port %d out of range, %s", port, enabled ? "enable" : "disable");
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(mLock);
    mPortEnabled[port] = enabled;
    mPortChanged[port] = true;
}

bool cEthernetSwitchSetup::GetPortEnabledState(UBYTE port) const
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    // The range test comes first, so a port of 3 or more reads as disabled without indexing the
    // array.
    return port < NUMBER_OF_PORTS && mPortEnabled[port];
}

void cEthernetSwitchSetup::SetBoardType(int type)
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    mBoardType = type;
}

UBYTE cEthernetSwitchSetup::GetSwitchPortNumber(UBYTE port) const
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    // For board type 1, ports 0 to 2 become switch ports 2 to 4; for type 9, ports 0 and 1 become
    // 3 and 4. Type 0, the initial value, has no ports.
    switch (mBoardType)
    {
    case 1:
    case 2:
    case 3:
    case 7:
        return port <= 2 ? UBYTE(port + 2) : NO_SWITCH_PORT;
    case 4:
    case 5:
    case 6:
        return port == 0 ? 4 : NO_SWITCH_PORT;
    case 9:
    case 10:
    case 11:
        return port <= 1 ? UBYTE(port + 3) : NO_SWITCH_PORT;
    case 12:
    case 13:
    case 14:
        return port == 0 ? 3 : NO_SWITCH_PORT;
    default:
        return NO_SWITCH_PORT;
    }
}

bool cEthernetSwitchSetup::USBSetup()
{
    using namespace EthernetSwitchSetupDetail;
    // GetSwitchPortNumber locks mLock again inside the loop, which is why the mutex is recursive.
    std::lock_guard<std::recursive_mutex> lock(mLock);
    for (UBYTE port = 0; port < NUMBER_OF_PORTS; ++port)
    {
        const UBYTE switchPort = GetSwitchPortNumber(port);
        // A port without a switch port keeps its changed flag, so a request made before the board
        // type is known is applied once SetBoardType supplies a mapping.
        if (!mPortChanged[port] || switchPort == NO_SWITCH_PORT)
            continue;
        mPortChanged[port] = false;
        // Board type 1, port 0 is switch port 2, hence device 0x12.
        const UBYTE device = UBYTE(FIRST_PORT_DEVICE + switchPort);
        ReadWriteGSwitchSMI(mPortEnabled[port] ? PORT_ENABLED : PORT_DISABLED,
                            Command(SMI_WRITE, device, PORT_CONTROL_REGISTER));
        ReadWriteGSwitchSMI(0, Command(SMI_READ, device, PORT_CONTROL_REGISTER));
    }
    return false;
}
