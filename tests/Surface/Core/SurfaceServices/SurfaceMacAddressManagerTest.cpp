/*
 * Checks the two fixed addresses a MAC address manager gives and the events it logs for them, then
 * the text form of an address.
 */
#include "Surface/Core/SurfaceServices/SurfaceMacAddressManager.h"

#include "QVTCommon/MacAddressReport.h"
#include "Support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SurfaceMacAddressManager, FixesBothAddressesWithoutTheBoardAndReportsThem)
{
    // The recorder is made before the manager, whose events it has to catch.
    cRecordingEventLogger log;
    cUSBManager link("/dev/jt_dig_audio", "Version 3.2");
    cSurfaceMacAddressManager manager(&link);
    EXPECT_EQ(manager.GetLinkMacAddress(), 0ull);
    EXPECT_EQ(manager.GetExpanderMacAddressBase(), 1ull);
    EXPECT_EQ(log.Events(), (std::vector<std::string>{"Zorvane MAC Address: 00:00:00:00:00:00",
                                                      "PX MAC Address Base: 00:00:00:00:00:01"}));
}

TEST(MacAddressReport, FormatsTheLow48BitsMostSignificantFirst)
{
    EXPECT_EQ(FormatMacAddress(0x0A0B0C0D0E0Full), "0A:0B:0C:0D:0E:0F");
    // The top 16 bits, 0xFFFF, are dropped, leaving 0x123456789ABC.
    EXPECT_EQ(FormatMacAddress(0xFFFF123456789ABCull), "12:34:56:78:9A:BC");
}
