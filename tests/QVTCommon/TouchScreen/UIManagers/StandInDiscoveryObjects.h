// Rack and surface discovery objects whose identification a test writes
// directly, as if the unit had answered: type, version and name. They never
// search. Create them under the dispatch lock of a running core.
#pragma once

#include "QVTCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObjectBase.h"

#include <string>

template <class tBase> class cStandInDiscovery : public tBase
{
public:
    using tBase::tBase;
    void Identify(eUnitType type, const sUnitVersion &version, const std::string &versionText,
                  const std::string &unitName = std::string())
    {
        this->mUnitType = type;
        this->mVersion = version;
        this->mVersionString = versionText;
        this->mUnitName = unitName;
    }
    // The type text the unit's identification carried.
    void SetTypeText(const std::string &text) { this->mUnitTypeText = text; }
    void SendUnitTypeInvalidMessage() override {}
    void SendConnectionTimeoutMessage() override {}
    void SendVersionMismatchMessage() override {}
    void SendInitialEnquiryCompleteMessage() override {}
};

class cStandInRackDiscovery : public cStandInDiscovery<cStageBoxDiscoveryObjectBase>
{
public:
    explicit cStandInRackDiscovery(const char *name)
        : cStandInDiscovery<cStageBoxDiscoveryObjectBase>(name, std::string(), false, 1, false)
    {
    }
    void SendNewMixerConfigurationMessage(bool) override {}
    void SendNewInputConfigurationMessage() override {}
};

class cStandInSurfaceDiscovery : public cStandInDiscovery<cSurfaceDiscoveryObjectBase>
{
public:
    explicit cStandInSurfaceDiscovery(const char *name)
        : cStandInDiscovery<cSurfaceDiscoveryObjectBase>(name, std::string(), 1, false)
    {
    }
    void SurfacesConnectionState(int, int) override {}
    void SendPAFLNumberChangedMessage(UBYTE) override {}
};

inline sUnitVersion UnitVersion(UBYTE major, UBYTE minor, UBYTE digit, char letter)
{
    sUnitVersion version;
    version.mMajor = major;
    version.mMinor = minor;
    version.mRevisionDigit = digit;
    version.mRevisionIsLetter = letter != 0;
    version.mRevisionLetter = letter != 0 ? letter : ' ';
    version.mReadable = true;
    return version;
}
