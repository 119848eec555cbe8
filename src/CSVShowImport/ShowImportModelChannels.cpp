// The show import's channel lookup in the UI model, apart from the checks
// so that these build without the model.
#include "CSVShowImport/ShowImportCSVFile.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

cShowImportCSVFile::sChannelInfo cShowImportCSVFile::LookUpModelChannel(int channelNumber)
{
    sChannelInfo info;
    cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
    cChannel *channel = channels ? channels->GetChannel(INPUT_CHANNEL, UBYTE(channelNumber)) : nullptr;
    if (channel)
    {
        info.mFound = true;
        info.mStereo = channel->IsStereo();
        info.mLeftHandSide = channel->IsLeftHandSide();
    }
    return info;
}
