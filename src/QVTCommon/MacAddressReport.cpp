/*
 * Turns 48-bit hardware addresses into colon-separated hex text and writes two of them to the
 * event log, one labelled line each.
 */
#include "QVTCommon/MacAddressReport.h"

#include "QVTCommon/FileEventLogger/EventLogger.h"

#include <cstdio>

std::string FormatMacAddress(unsigned long long address)
{
    // Six two-digit groups and five colons make 17 characters; the eighteenth holds the
    // terminating null.
    char text[18];
    std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", unsigned((address >> 40) & 0xFF),
                  unsigned((address >> 32) & 0xFF), unsigned((address >> 24) & 0xFF), unsigned((address >> 16) & 0xFF),
                  unsigned((address >> 8) & 0xFF), unsigned(address & 0xFF));
    return text;
}

void ReportMacAddresses(unsigned long long linkAddress, unsigned long long expanderBase)
{
    cEventLogger *logger = cEventLogger::Instance();
    if (logger == nullptr)
        return;
    logger->EventLoggerReportEvent(("Zorvane MAC Address: " + FormatMacAddress(linkAddress)).c_str());
    logger->EventLoggerReportEvent(("PX MAC Address Base: " + FormatMacAddress(expanderBase)).c_str());
}
