// Where an event-log entry came from, with the tag shown beside it.
#pragma once

#include <QMetaType>

enum eEventLogSources : int
{
    EL_SOURCE_VODAZUV = 0,             // "VodAzuv", other application types only
    EL_SOURCE_SURFACE = 1,             // "Surface", other application types only
    EL_SOURCE_SELF = 2,                // "Vantor", this program's own logger
    EL_SOURCE_REMOTE_VODAZUV = 3,      // "VodAzuv", the connected rack
    EL_SOURCE_REMOTE_SURFACE = 4,      // "Surface", the connected surface
    EL_SOURCE_REMOTE_TOUCHSCREEN = 5,  // "TouchScreen", the connected surface's touch screen
    NUMBER_OF_EVENT_LOG_SOURCES = 6
};

Q_DECLARE_METATYPE(eEventLogSources)
