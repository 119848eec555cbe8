// List items of the audio sync screens: an AES sample rate or an audio
// clock source, shown by its name and keeping its value, so that a screen
// maps the selected item back to the setting.
#pragma once

#include "QVTCommon/Protocol/ClockSourceProtocol.h"
#include "QVTCommon/Protocol/SurfaceAESSampleRateProtocol.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"

class cAESSampleRateListItem : public cTextListItem
{
    Q_OBJECT
public:
    cAESSampleRateListItem(eAESSampleRate rate, QObject *parent = nullptr);

    eAESSampleRate GetSampleRate() const { return mRate; }
    // An unknown rate gives the empty text.
    static QString CreateDescription(eAESSampleRate rate);

private:
    eAESSampleRate mRate;
};

class cClockSourcesListItem : public cTextListItem
{
    Q_OBJECT
public:
    cClockSourcesListItem(eClockSource source, QObject *parent = nullptr);

    eClockSource GetClockSource() const { return mSource; }
    // An unknown source gives the empty text.
    static QString CreateDescription(eClockSource source);

private:
    eClockSource mSource;
};
