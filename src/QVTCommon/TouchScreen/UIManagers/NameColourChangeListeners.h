// What the UI name and colour manager tells: a channel's new name or
// colour, keyed by its strip key. Implemented by channels, points and forms
// and registered per strip key; called on the thread that made the change
// (the dispatch thread for changes from the units), with none of the
// manager's locks held.
#pragma once

#include "QVTCommon/LCDBacklightColours.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QString>

class cNameChangeListener
{
public:
    virtual ~cNameChangeListener() = default;
    virtual void NameChanged(sChannelStripKey key, QString name) = 0;
};

class cColourChangeListener
{
public:
    virtual ~cColourChangeListener() = default;
    virtual void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) = 0;
};
