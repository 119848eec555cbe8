/*
 * Backs one entry of the unit list: it derives the display values from the stored unit and sends
 * selection changes through SetSelected, whose signal the constructor forwards to the interface.
 */
#include "QVTEditor/RemoteConnection/QmlUnit.h"

#include "QVTEditor/RemoteConnection/RemoteConnectionManagerInterface.h"

cQmlUnit::cQmlUnit(const sUnit &unit, cRemoteConnectionManagerInterface *interface)
    : QObject(interface)
    , mUnit(unit)
{
    if (interface != nullptr)
        connect(this, &cQmlUnit::selectedChanged, interface, &cRemoteConnectionManagerInterface::SelectedUnitChanged);
}

cQmlUnit::~cQmlUnit()
{
    SetSelected(false);
}

QString cQmlUnit::ipAddress() const
{
    if (mUnit.mHostAddress.isNull())
        return QString();
    QString text = mUnit.mHostAddress.toString();
    // Seven is the length of this prefix, which marks an IPv4 address written in IPv6 form.
    if (text.startsWith(QLatin1String("::ffff:")))
        text.remove(0, 7);
    return text;
}

bool cQmlUnit::vodazuv() const
{
    return mUnit.mFindString == QLatin1String(cRemoteConnectionManagerInterface::RACK_FIND_STRING);
}

void cQmlUnit::SetSelected(bool selected)
{
    // Without a change there is no signal, so destroying an unselected entry stays silent.
    if (selected == mSelected)
        return;
    mSelected = selected;
    emit selectedChanged();
}
