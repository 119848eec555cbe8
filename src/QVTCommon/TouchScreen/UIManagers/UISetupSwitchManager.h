// A touch screen's setup switch manager: the one-parameter net object
// through which the screen's setup switch is linked.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <QObject>

class cUISetupSwitchManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    // Takes the dispatch lock itself.
    explicit cUISetupSwitchManager(const char *name);
    ~cUISetupSwitchManager() override;
};
