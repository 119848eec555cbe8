// The states of the application's two connection state machines and the
// reasons that go with a failed connection. Values travel in queued signals
// and in the surface identification's reports, so they never change.
#pragma once

#include <QMetaType>

enum eSurfaceApplicationState : int
{
    SAS_INITIALISING = 0,
    SAS_CONNECTING_TO_STAGEBOX = 1,
    SAS_SURFACE_HARDWARE_FAILURE = 2,
    SAS_CONNECTED_OK = 3,
    SAS_CONNECTION_FAILED = 4,
    SAS_CONNECTION_CANCELED = 5,
    SAS_LOST_COMMS = 6,
    SAS_SAFE_SHUTDOWN = 7
};

enum eSurfaceConnectionFailedSubTypes : int
{
    SCFST_NONE = 0,
    SCFST_STAGEBOX_CONNECTION_TIMEOUT_OR_CANCELLED = 1,
    SCFST_STAGEBOX_HARDWARE_FAILURE = 2,
    SCFST_STAGEBOX_FIRMWARE_VERSION_MISMATCH = 3,
    SCFST_STAGEBOX_UNIT_TYPE_INVALID = 4
};

enum eTouchScreenApplicationState : int
{
    TSAS_STARTING = 0,
    TSAS_CONNECTING_TO_SURFACE = 1,
    TSAS_SURFACE_FOUND = 2,
    TSAS_CONNECTING_TO_STAGEBOX = 3,
    TSAS_CONNECTED = 4,
    TSAS_CONNECTION_FAILED = 5,
    TSAS_LOST_COMMS = 6,
    TSAS_SAFE_SHUTDOWN = 7
};

enum eTouchScreenConnectionFailedSubTypes : int
{
    TSCFST_INVALID_STATE = 0,
    TSCFST_SURFACE_CONNECTION_TIMEOUT = 1,
    TSCFST_SURFACE_HARDWARE_FAILURE = 2,
    TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH = 3,
    TSCFST_SURFACE_UNIT_TYPE_INVALID = 4,
    TSCFST_STAGEBOX_CONNECTION_TIMEOUT_OR_CANCELLED = 5,
    TSCFST_STAGEBOX_HARDWARE_FAILURE = 6,
    TSCFST_STAGEBOX_FIRMWARE_VERSION_MISMATCH = 7,
    TSCFST_STAGEBOX_UNIT_TYPE_INVALID = 8,
    TSCFST_SURFACE_REPORTS_CONNECTION_TIMEOUT_OR_CANCELLED = 9,
    TSCFST_SURFACE_REPORTS_STAGEBOX_HARDWARE_FAILURE = 10,
    TSCFST_SURFACE_REPORTS_STAGEBOX_FIRMWARE_VERSION_MISMATCH = 11,
    TSCFST_SURFACE_REPORTS_STAGEBOX_UNIT_TYPE_INVALID = 12
};

constexpr int APPLICATION_STATE_COUNT = 8;

Q_DECLARE_METATYPE(eSurfaceApplicationState)
Q_DECLARE_METATYPE(eSurfaceConnectionFailedSubTypes)
Q_DECLARE_METATYPE(eTouchScreenApplicationState)
Q_DECLARE_METATYPE(eTouchScreenConnectionFailedSubTypes)

// Registers the four types for queued connections; program entry and tests
// call it once, more calls are harmless.
void RegisterApplicationStateMetaTypes();
