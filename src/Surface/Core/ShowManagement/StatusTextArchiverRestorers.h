// The members of the status-text family: each names its own net object, the
// object it keeps and where in the show its file lives. Rack objects are
// sought with the rack's name prefix.
#pragma once

#include "Surface/Core/ShowManagement/StatusTextArchiverRestorer.h"

#include <string>

class cAudioClockSourceArchiverRestorer : public cStatusTextArchiverRestorer
{
public:
    explicit cAudioClockSourceArchiverRestorer(const std::string &rackPrefix);
};

// After reading its file it tells the bank switcher to reset the freeze in
// its layers (an empty message for parameter 7).
class cBankSwitcherManagerArchiverRestorer : public cStatusTextArchiverRestorer
{
public:
    cBankSwitcherManagerArchiverRestorer();

protected:
    void AfterFileRead() override;
};

class cExternalDeviceManagerArchiverRestorer : public cStatusTextArchiverRestorer
{
public:
    explicit cExternalDeviceManagerArchiverRestorer(const std::string &rackPrefix);
};

class cMeteringSourcesGlobalArchiverRestorer : public cStatusTextArchiverRestorer
{
public:
    explicit cMeteringSourcesGlobalArchiverRestorer(const std::string &rackPrefix);
};

// One per attributes object; the file is named after the object.
class cPEQAttributesArchiverRestorer : public cStatusTextArchiverRestorer
{
public:
    cPEQAttributesArchiverRestorer(const std::string &rackPrefix, const char *netObjectName,
                                   const char *objectName);
};

// Screen 0 the processing, 1 the settings south screen; any other seeks
// nothing.
class cSouthConfigManagerArchiverRestorer : public cStatusTextArchiverRestorer
{
public:
    cSouthConfigManagerArchiverRestorer(const char *netObjectName, int southScreen);
};

class cSurfaceAESSampleRateArchiverRestorer : public cStatusTextArchiverRestorer
{
public:
    cSurfaceAESSampleRateArchiverRestorer();
};

class cSurfaceRTAControlArchiverRestorer : public cStatusTextArchiverRestorer
{
public:
    cSurfaceRTAControlArchiverRestorer();
};

// The surface's or the rack's word-clock BNC controller; the side decides
// partial-recall membership.
class cWordClockBNCControllerArchiverRestorer : public cStatusTextArchiverRestorer
{
public:
    cWordClockBNCControllerArchiverRestorer(const char *netObjectName, bool surface);
};

class cWordClockOutArchiverRestorer : public cStatusTextArchiverRestorer
{
public:
    explicit cWordClockOutArchiverRestorer(const std::string &rackPrefix);
};

class cIOCustomNamesArchiverRestorer : public cStatusTextArchiverRestorer
{
public:
    static constexpr char DATA_SEPARATOR = DATA_SEPERATOR;
    cIOCustomNamesArchiverRestorer(const char *netObjectName, bool surface);
};

class cSennheiserMediaControlManagerArchiverRestorer : public cStatusTextArchiverRestorer
{
public:
    explicit cSennheiserMediaControlManagerArchiverRestorer(const std::string &rackPrefix);
};
