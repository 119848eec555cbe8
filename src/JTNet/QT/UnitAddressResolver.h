// How a client link turns a unit name into an address. The links know no
// unit list of their own: the application's unit finder installs itself here
// while it exists; without one, only dotted IPv4 host names connect.
#pragma once

#include <string>
#include <vector>

class QHostAddress;

class cUnitAddressResolver
{
public:
    virtual ~cUnitAddressResolver() = default;

    // Any thread; must not block. Sets the IPv4 address of the unit whose
    // name equals unitName exactly and answers true, or answers false.
    virtual bool ResolveUnitAddress(const std::string &unitName, QHostAddress &address) const = 0;

    // One unit the finder has heard of: its name, the find text it answers
    // to and its address as text.
    struct sFoundUnit
    {
        std::string mUnitName;
        std::string mFindText;
        std::string mAddress;
    };
    // Any thread; must not block. Every unit found so far, in the finder's
    // order; a resolver that keeps no list answers none.
    virtual std::vector<sFoundUnit> GetFoundUnitList() const { return {}; }
};

// Installs (or, with null, withdraws) the resolver. Any thread; the resolver
// must stay alive until it is withdrawn.
void SetUnitAddressResolver(cUnitAddressResolver *resolver);
// The installed resolver or null. Any thread.
cUnitAddressResolver *GetUnitAddressResolver();
