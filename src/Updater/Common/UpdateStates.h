// The steps of a rack firmware update, as the rack reports them and the
// editor shows them. The numbers travel between rack and editor: never
// renumber.
#pragma once

#include <QMetaType>
#include <QString>

enum eUpdateStates : int
{
    UPDATE_STATE_UNKNOWN = 0,
    UPDATE_STATE_READY = 1,
    UPDATE_STATE_FAILED = 2,
    UPDATE_STATE_UPLOADING = 3,
    UPDATE_STATE_UPLOADED = 4,
    UPDATE_STATE_DOWNLOADING = 5,
    UPDATE_STATE_DOWNLOADED = 6,
    UPDATE_STATE_EXTRACTING = 7,
    UPDATE_STATE_EXTRACTED = 8,
    UPDATE_STATE_UPDATING = 9,
    UPDATE_STATE_NEEDS_REBOOT = 10,
    UPDATE_STATE_REBOOTING = 11,
    UPDATE_STATE_FINISHED = 12,
    UPDATE_STATE_UPDATED = 13,
    UPDATE_STATE_UPDATING_DSP = 14,
    UPDATE_STATE_UPDATED_DSP = 15,
    UPDATE_STATE_LOST_COMMS = 16,
    UPDATE_STATE_LAST_LEGACY_STATE = 17,
    UPDATE_STATE_WAITING_FOR_FW_VERSION = 18,
    UPDATE_STATE_RECEIVED_FW_VERSION = 19,
    UPDATE_STATE_JTN_EXTRACTING = 20,
    UPDATE_STATE_JTN_UPDATE_FAILED = 21,
    UPDATE_STATE_JTN_EXTRACTED = 22,
    UPDATE_STATE_JTN_EXTRACTED_ALSO = 23,
    UPDATE_STATE_JTN_UPDATING_DSP = 24
};
Q_DECLARE_METATYPE(eUpdateStates)

// Any value, also one outside the enumeration, has a name.
QString GetStateAsString(eUpdateStates state);
