/*
 * Keeps a tab model in step with a map of socket locations. Nothing stores the link between the
 * two: tab n stands for the nth location in ascending key order, so renaming and enabling need the
 * same map that the tabs were appended from.
 */
#include "TouchScreen/Forms/IO/LocationTabs.h"

#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIIOCustomNameManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/IO/TabInfo.h"
#include "TouchScreen/Forms/IO/TabModel.h"

namespace LocationTabs
{
namespace
{
// Without a proxy manager nothing rules a location out, so it counts as usable.
bool Usable(cSocket::eSocketLocation location)
{
    const cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    return !(proxies && proxies->IsInvalidIOPort(location));
}
} // namespace

void Append(cTabModel &model, const QMap<int, cSocket::eSocketLocation> &tabs)
{
    const cUIIOCustomNameManager *names = cUIManagerHolder::Instance()->GetIOCustomNameManager();
    int id = 0;
    for (const cSocket::eSocketLocation location : tabs)
    {
        const QString name = names ? names->GetCustomLocationName(location) : cSocket::GetLocationName(location);
        model.Append(new cTabInfo(name, id++, Usable(location), true, QVariant()));
    }
}

void Rename(const cTabModel &model, const QMap<int, cSocket::eSocketLocation> &tabs,
            cSocket::eSocketLocation location)
{
    const cUIIOCustomNameManager *names = cUIManagerHolder::Instance()->GetIOCustomNameManager();
    if (!names)
        return;
    const QList<int> ids = tabs.keys();
    // The index is the position among the keys, not the key: with keys 2, 5 and 9, the location
    // under 9 is tab 2. A location held under several keys has each of its tabs renamed.
    for (int i = ids.size() - 1; i >= 0; --i)
        if (tabs.value(ids[i]) == location)
            if (cTabInfo *tab = model.get(i))
                tab->setName(names->GetCustomLocationName(location));
}

void Enable(const cTabModel &model, const QMap<int, cSocket::eSocketLocation> &tabs)
{
    // Without a manager the tabs keep their state, where Usable would enable them all.
    if (!cUIManagerHolder::Instance()->GetSocketProxyManager())
        return;
    int index = 0;
    for (const cSocket::eSocketLocation location : tabs)
        if (cTabInfo *tab = model.get(index++))
            tab->setEnabled(Usable(location));
}
} // namespace LocationTabs
