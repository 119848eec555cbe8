/*
 * Holds the state of one tab and tells its listeners about real changes only.
 */
#include "TouchScreen/Forms/IO/TabInfo.h"

cTabInfo::cTabInfo(QObject *parent) : QObject(parent) {}

cTabInfo::cTabInfo(QString name, int tabId, bool enabled, bool visible, QVariant data, QObject *parent)
    : QObject(parent), mName(std::move(name)), mTabId(tabId), mEnabled(enabled), mVisible(visible),
      mData(std::move(data))
{
}

void cTabInfo::setName(const QString &name)
{
    // Setting the value already held emits nothing, so a binding that writes the same name back
    // cannot set off another round of updates.
    if (name == mName)
        return;
    mName = name;
    emit nameChanged();
}

void cTabInfo::setEnabled(bool enabled)
{
    if (enabled == mEnabled)
        return;
    mEnabled = enabled;
    emit enabledChanged(enabled);
}

void cTabInfo::setVisible(bool visible)
{
    if (visible == mVisible)
        return;
    mVisible = visible;
    emit visibleChanged(visible);
}
