// The user interface's view of the rack's sixteen channel gangs: owns one
// gang driver per gang, named from a format with the 0-based gang number
// ("UI Ganging Manager Gang %d"), answers which gang holds a strip, and
// relays every driver's new settings as GangSettingsUpdated.
//
// GUI thread. The drivers are net objects: they are created and deleted
// under the dispatch lock, and their signals may come from the dispatch
// thread (connect queued).
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/ChannelGangingProtocol.h"

#include <QList>
#include <QObject>

#include <memory>
#include <string>

class cGangDriverQObject;

class cGangingManager : public QObject
{
    Q_OBJECT
  public:
    static constexpr int NUMBER_OF_GANGS = ChannelGangingProtocol::NUMBER_OF_GANGS;

    // `rackPrefix` names the rack whose gangs the drivers link to.
    explicit cGangingManager(const char *nameFormat, const std::string &rackPrefix = {});
    ~cGangingManager() override;

    // Null for a gang above 15.
    cGangDriverQObject *GetGangDriver(UBYTE gang) const;
    // Empty for a gang above 15.
    QList<sChannelStripKey> GetCurrentGangMembers(UBYTE gang) const;
    // 1 to 16 for the lowest gang holding the strip, 0 when none does.
    UBYTE GetGangNumberForChannel(sChannelStripKey key) const;
    // False for a gang above 15.
    bool Contains(UBYTE gang, sChannelStripKey key) const;

  signals:
    void GangSettingsUpdated(UBYTE GangIndex);

  private:
    tNetObjectPtr<cGangDriverQObject> mDrivers[NUMBER_OF_GANGS];
};
