// Tabs that stand for socket locations: captioned with the location's
// custom name and enabled while the rack-to-surface link can use the
// location. The socket tabs of every matrix are such tabs, and so are the
// row tabs of a matrix whose rows are input sockets. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/Socket.h"

#include <QMap>

class cTabModel;

namespace LocationTabs
{
// One tab per location, in tab order, numbered from 0.
void Append(cTabModel &model, const QMap<int, cSocket::eSocketLocation> &tabs);
// The tabs of `location` take its custom name again.
void Rename(const cTabModel &model, const QMap<int, cSocket::eSocketLocation> &tabs,
            cSocket::eSocketLocation location);
// Each tab enabled while the current link can use its location.
void Enable(const cTabModel &model, const QMap<int, cSocket::eSocketLocation> &tabs);
} // namespace LocationTabs
