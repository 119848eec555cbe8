// List items naming where an insert or a source comes from (a group of
// socket locations, for the insert screen) and the word-clock output rates
// (for the rack's and the surface's audio sync screens). Each keeps its
// value, so a screen maps the selected item back to its setting.
#pragma once

#include "QVTCommon/Protocol/WordClockOutProtocol.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"

enum eSourceSelection : int
{
    SOURCE_SELECTION_UNASSIGNED = 0,
    SOURCE_SELECTION_SURFACE_SOCKETS = 1,
    SOURCE_SELECTION_SURFACE_PX_56 = 2,
    SOURCE_SELECTION_SURFACE_IO_PORT_4 = 3,
    SOURCE_SELECTION_SURFACE_IO_PORT_5 = 4,
    SOURCE_SELECTION_RACK_SOCKETS = 5,
    SOURCE_SELECTION_RACK_PX_12 = 6,
    SOURCE_SELECTION_RACK_PX_34 = 7,
    SOURCE_SELECTION_RACK_IO_PORT_1 = 8,
    SOURCE_SELECTION_RACK_IO_PORT_2 = 9,
    SOURCE_SELECTION_RACK_IO_PORT_3 = 10,
    SOURCE_SELECTION_RACK_FX = 11,
    SOURCE_SELECTION_KIV6 = 12,
    SOURCE_SELECTION_MAIN_ZORVANE = 13,
};

class cSourcesListItem : public cTextListItem
{
    Q_OBJECT
public:
    cSourcesListItem(eSourceSelection selection, QObject *parent = nullptr);

    eSourceSelection GetSourceSelection() const { return mSelection; }
    // A value outside the table gives the empty text.
    static QString CreateDescription(eSourceSelection selection);

private:
    eSourceSelection mSelection;
};

class cWordClockOutListItem : public cTextListItem
{
    Q_OBJECT
public:
    cWordClockOutListItem(eWordClockOut rate, QObject *parent = nullptr);

    eWordClockOut GetWordClockOut() const { return mRate; }
    // A value outside the table gives the empty text.
    static QString CreateDescription(eWordClockOut rate);

private:
    eWordClockOut mRate;
};
