// The short strip labels an IP controller's screens show: "Ip", "stAux" and
// so on by strip type, and the label with the strip's number from 1.
//
// Plain functions; any thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QString>

class cIPCtlrUtility
{
public:
    // By strip type; no strip gives the empty text, and a type the screens
    // have no label for is traced and gives the empty text too.
    static QString ChannelStripTypeString(const sChannelStripKey &key);
    // The label, a blank and the strip number plus 1 ("stAux 4").
    static QString ChannelStripTypeAndNumberString(const sChannelStripKey &key);
};
