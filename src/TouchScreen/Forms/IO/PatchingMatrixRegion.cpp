/*
 * Sizes the crosspoint area of one channel group and one socket location, and decides which rows a
 * group has. Width follows the sockets of the location and height the rows of the group, both read
 * afresh from the managers by UpdateSize, which the configuration handlers call again. Row objects
 * and row counts come from separate functions that branch on group and matrix type in the same
 * order, so a change to a group's rows has to be made in both. A missing manager or list counts as
 * no sockets or channels.
 */
#include "TouchScreen/Forms/IO/PatchingMatrixRegion.h"

#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/PAFLObject.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "TouchScreen/Forms/IO/ChannelIORow.h"
#include "TouchScreen/Forms/IO/FXUnitIORow.h"
#include "TouchScreen/Forms/IO/PAFLIORow.h"
#include "TouchScreen/Forms/IO/PatchingMatrixQml.h"
#include "TouchScreen/Forms/IO/SocketIORow.h"

namespace PatchingMatrixRegion
{
// Added to the PAFL rows when the height of the PAFL group is worked out.
constexpr int NUMBER_OF_MONITOR_CHANNELS = 3;

cSocketProxyList *InputSockets(cSocket::eSocketLocation location)
{
    const cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    return proxies ? proxies->GetInputSockets(location) : nullptr;
}

int InputSocketCount(cSocket::eSocketLocation location)
{
    const cSocketProxyList *list = InputSockets(location);
    return list ? list->Count() : 0;
}

bool IsFXSend(const cChannel *channel)
{
    // The channel is dereferenced unchecked, so callers must pass a real one.
    return channel->GetStripType() == MONO_FX_SEND_CHANNEL || channel->GetStripType() == STEREO_FX_SEND_CHANNEL;
}

// The channels of a group, in the manager's order.
QList<cChannel *> ChannelsOf(ePatchScreenGroupings group, ePatchingMatrixType type)
{
    // Stays empty for a combination that no branch below handles, such as the tie-line matrix,
    // whose type matches neither.
    QList<cChannel *> channels;
    const cChannelManager *manager = cUIManagerHolder::Instance()->GetChannelManager();
    if (!manager)
        return channels;
    const bool inputGroup = PatchingMatrixTypes::IsInputGroup(group);
    const bool mixGroup = group == PATCH_GROUP_MIX_EXT_IN || group == PATCH_GROUP_MIX_OUT;
    if (type == PATCHING_MATRIX_INPUT || type == PATCHING_MATRIX_VIRTUAL_SOUND_CHECK)
    {
        // Input and virtual sound-check matrices list visible channels only, whereas the output
        // matrix takes them from the full lists.
        if (inputGroup)
            channels = manager->GetVisibleInputChannels();
        else if (mixGroup)
            for (cChannel *channel : manager->GetVisibleMixOutputChannels())
                if (!IsFXSend(channel))
                    channels.append(channel);
    }
    else if (type == PATCHING_MATRIX_OUTPUT)
    {
        if (inputGroup)
            channels = manager->GetAllInputChannels();
        else if (mixGroup)
        {
            // The full list can hold channels that are not valid, so they are filtered here; FX
            // sends are left out of the mix rows in both directions.
            for (cChannel *channel : manager->GetAllMixOutputChannels())
                if (channel->IsValid() && !IsFXSend(channel))
                    channels.append(channel);
        }
        else if (group == PATCH_GROUP_PAFL)
        {
            for (cChannel *channel : manager->GetMonitorChannels())
                if (channel->IsValid() && !IsFXSend(channel))
                    channels.append(channel);
        }
    }
    return channels;
}
} // namespace PatchingMatrixRegion

cPatchingMatrixRegion::cPatchingMatrixRegion(double cellSize, cSocket::eSocketLocation socketLocation,
                                             ePatchScreenGroupings channelType, ePatchingMatrixType type,
                                             cSocket::eSocketLocation rowLocation)
    : cSubSurface(cellSize, type, nullptr), mSocketLocation(socketLocation), mChannelType(channelType),
      mRowLocation(rowLocation)
{
    // Needs the locations and the group set by the initialisers above. The region starts without a
    // parent item, so it must be given one before CreateCells.
    UpdateSize();
}

int cPatchingMatrixRegion::GetColumnSocketCount(cSocket::eSocketLocation location, ePatchingMatrixType type)
{
    const cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    if (!proxies)
        return 0;
    // Remains null for a matrix type that neither branch names, which gives a count of 0.
    const cSocketProxyList *list = nullptr;
    if (type == PATCHING_MATRIX_INPUT || type == PATCHING_MATRIX_VIRTUAL_SOUND_CHECK)
        list = proxies->GetInputSockets(location);
    else if (type == PATCHING_MATRIX_OUTPUT || type == PATCHING_MATRIX_TIE_LINE)
        list = proxies->GetOutputSockets(location);
    return list ? list->Count() : 0;
}

int cPatchingMatrixRegion::GetSocketCount() const
{
    return GetColumnSocketCount(mSocketLocation, mType);
}

int cPatchingMatrixRegion::GetRowCount() const
{
    // Only socket rows depend on the row location; the other groups are counted by group and
    // matrix type alone, hence NO_LOCATION below.
    if (mChannelType == PATCH_GROUP_SOCKET_SOURCE)
        return PatchingMatrixRegion::InputSocketCount(mRowLocation);
    return GetRowCountForTab(mChannelType, mType, cSocket::eSocketLocation(NO_LOCATION));
}

void cPatchingMatrixRegion::UpdateSize()
{
    // One cell per socket and per row: 8 sockets and 4 rows at a cell size of 20 give 160 by 80.
    setWidth(GetSocketCount() * mCellSize);
    setHeight(GetRowCount() * mCellSize);
}

void cPatchingMatrixRegion::CreateCells()
{
    // The QML context is that of the parent item, so without a parent nothing is made. The new
    // item belongs to this region, which is why the result is not kept; each call adds another
    // one.
    PatchingMatrixQml::CreateItem(QUrl(QStringLiteral("qrc:/IO/CellRegion.qml")), parentItem(), this, mCellSize, {});
}

void cPatchingMatrixRegion::InputConfigurationChanged()
{
    // An input change can alter the height of input groups only, so the others keep their size.
    if (PatchingMatrixTypes::IsInputGroup(mChannelType))
        UpdateSize();
}

void cPatchingMatrixRegion::MixerConfigurationChanged()
{
    if (PatchingMatrixTypes::IsMixGroup(mChannelType))
        UpdateSize();
}

QList<cIORow *> cPatchingMatrixRegion::GetChannelsForTab(ePatchScreenGroupings group, ePatchingMatrixType type,
                                                         cSocket::eSocketLocation location)
{
    QList<cIORow *> rows;
    // Socket rows are the same for every matrix type, so this group is settled before the type is
    // looked at.
    if (group == PATCH_GROUP_SOCKET_SOURCE)
    {
        if (const cSocketProxyList *list = PatchingMatrixRegion::InputSockets(location))
            for (auto it = list->constBegin(); it != list->constEnd(); ++it)
                rows.append(new cSocketIORow(it->get()));
        return rows;
    }
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (type == PATCHING_MATRIX_OUTPUT && group == PATCH_GROUP_RACK_FX)
    {
        // Rows run unit by unit, then output by output: with two outputs and all units present,
        // unit 2 output 1 is row 2 * 2 + 1 = 5. A missing unit adds no rows.
        if (const cFXRack *rack = holder->GetFXRack())
            for (int unit = 0; unit < cFXRack::NUMBER_OF_FX_UNITS; ++unit)
                if (cFXUnit *fx = rack->GetFXUnit(UBYTE(unit)))
                    for (int output = 0; output < cFXUnitIORow::NUMBER_OF_FX_OUTS; ++output)
                        rows.append(new cFXUnitIORow(fx, output));
        return rows;
    }
    // Unlike the groups above, this one does not return: the monitor channels from ChannelsOf
    // follow the PAFL rows. Changing the order moves the row numbers.
    if (type == PATCHING_MATRIX_OUTPUT && group == PATCH_GROUP_PAFL)
    {
        if (const cPAFLManager *pafl = holder->GetPAFLManager())
            for (int side = 0; side < cPAFLObject::NUMBER_OF_SIDES; ++side)
            {
                cPAFLObject *object = pafl->GetPAFLObject(UBYTE(side));
                if (object && object->IsValid())
                    rows.append(new cPAFLIORow(object, type));
            }
    }
    for (cChannel *channel : PatchingMatrixRegion::ChannelsOf(group, type))
        rows.append(new cChannelIORow(channel, type, group));
    // The row objects have no parent set here, so the caller must delete them as well as the list.
    return rows;
}

int cPatchingMatrixRegion::GetRowCountForTab(ePatchScreenGroupings group, ePatchingMatrixType type,
                                             cSocket::eSocketLocation location)
{
    if (group == PATCH_GROUP_SOCKET_SOURCE)
        return PatchingMatrixRegion::InputSocketCount(location);
    if (type == PATCHING_MATRIX_OUTPUT && group == PATCH_GROUP_RACK_FX)
        return cFXRack::NUMBER_OF_FX_UNITS * cFXUnitIORow::NUMBER_OF_FX_OUTS;
    // Counted from the rack configuration without making rows: two sides per PAFL plus the monitor
    // channels, so 2 PAFLs give 2 * 2 + 3 = 7.
    if (type == PATCHING_MATRIX_OUTPUT && group == PATCH_GROUP_PAFL)
        return 2 * sRackConfiguration::Current().mMixerConfiguration.mNumberOfPAFLs +
               PatchingMatrixRegion::NUMBER_OF_MONITOR_CHANNELS;
    // Counts the same filtered list that GetChannelsForTab turns into rows, so both agree for
    // ordinary channel groups.
    return PatchingMatrixRegion::ChannelsOf(group, type).size();
}
