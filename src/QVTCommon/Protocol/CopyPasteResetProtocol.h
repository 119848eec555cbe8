// The wire contract of the surface's copy, paste and reset of channel
// settings: "Copy Paste Reset Manager" takes requests (target, strip type,
// strip number) on 0x1000 to 0x1002 and reports task complete on 0x1003 and
// cannot do on 0x1004; "Copy Paste Reset Switch Interpreter" turns the
// Copy, Paste and Reset switches and the strips' keys into those requests;
// "Mix Assignments Copy Paste Reset Manager" moves a strip's routing as a
// status (methods 10, 11, 12). Shared by the surface objects and the
// user interface that links to them.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace CopyPasteResetProtocol
{
inline constexpr char MANAGER_NAME[] = "Copy Paste Reset Manager";
inline constexpr char SWITCH_INTERPRETER_NAME[] = "Copy Paste Reset Switch Interpreter";
inline constexpr char MIX_ASSIGNMENTS_NAME[] = "Mix Assignments Copy Paste Reset Manager";

constexpr UWORD MANAGER_PARAMETERS = 11;
constexpr UWORD SWITCH_INTERPRETER_PARAMETERS = 27;
constexpr UWORD MIX_ASSIGNMENTS_PARAMETERS = 0;

// Manager (and the interpreter's outgoing requests): byte 0 target, byte 1
// strip type, byte 2 strip number.
constexpr UWORD P_COPY_REQUEST = 0x1000;
constexpr UWORD P_PASTE_REQUEST = 0x1001;
constexpr UWORD P_RESET_REQUEST = 0x1002;
// Task complete: task, target, strip type, strip number.
constexpr UWORD P_TASK_COMPLETE = 0x1003;
// Cannot do: status (1 copy, 3 paste, 5 reset refused), target.
constexpr UWORD P_CANNOT_DO = 0x1004;
constexpr int REQUEST_LENGTH = 3;

// Switch interpreter inputs and its task-pending output.
constexpr UWORD P_COPY_SWITCH = 0x1003;
constexpr UWORD P_PASTE_SWITCH = 0x1004;
constexpr UWORD P_RESET_SWITCH = 0x1005;
constexpr UWORD P_SELECT_KEY = 0x1015;
constexpr UWORD P_MIX_KEY = 0x1016;
constexpr UWORD P_SELECTED_CHANNEL = 0x1017;
constexpr UWORD P_TASK_PENDING = 0x1018;
constexpr UWORD P_TARGET_REQUEST = 0x101A;

// The preamp's own set-status method: sets its status and reports the
// resulting gain change.
constexpr UWORD M_PREAMP_SET_STATUS = 256;

// The mix-assignments status layout's version and header length.
constexpr UBYTE MIX_ASSIGNMENTS_VERSION = 2;
constexpr int MIX_ASSIGNMENTS_HEADER = 3;
constexpr int MIX_ASSIGNMENTS_PASTE_BODY = 5;
} // namespace CopyPasteResetProtocol

enum eCopyPasteResetTask : SLONG
{
    CPR_TASK_NONE = 0,
    CPR_TASK_COPY = 1,
    CPR_TASK_PASTE = 2,
    CPR_TASK_RESET = 3
};

// The switch interpreter's input for a task's switch (copy, paste, reset).
constexpr UWORD CopyPasteResetSwitchOfTask(eCopyPasteResetTask task)
{
    return UWORD(CopyPasteResetProtocol::P_COPY_SWITCH + task - CPR_TASK_COPY);
}

// What a request acts on (1 to 42); 0 is none.
enum eCopyPasteResetTarget : SLONG
{
    CPR_TARGET_NONE = 0,
    CPR_TARGET_CHANNEL = 1,
    CPR_TARGET_MIX_ASSIGNMENTS = 2,
    CPR_TARGET_IP_DIRECT_OUT = 3,
    CPR_TARGET_PREAMP_AND_TRIM = 4,
    CPR_TARGET_PREAMP = 5,
    CPR_TARGET_TRIM = 6,
    CPR_TARGET_STEREO_IMAGE = 7,
    CPR_TARGET_PREAMP_MODEL = 8,
    CPR_TARGET_FILTER = 9,
    CPR_TARGET_HPF = 10,
    CPR_TARGET_LPF = 11,
    CPR_TARGET_GATE = 12,
    CPR_TARGET_GATE_SCF = 13,
    CPR_TARGET_PEQ = 14,
    CPR_TARGET_PEQ_LF_GAIN = 15,
    CPR_TARGET_PEQ_HF_GAIN = 18,
    CPR_TARGET_NEQ = 19,
    CPR_TARGET_COMPRESSOR = 20,
    CPR_TARGET_FX_PEQ = 21,
    CPR_TARGET_FX_PEQ_LF_GAIN = 22,
    CPR_TARGET_FX_PEQ_HF_GAIN = 25,
    CPR_TARGET_METERING_BALLISTICS = 26,
    CPR_TARGET_DYNAMICS_INSERT_A = 27,
    CPR_TARGET_DYNAMICS_INSERT_B = 28,
    CPR_TARGET_AMM_PRIORITY = 29,
    CPR_TARGET_SCENE_STORE_UNDO = 30,
    CPR_TARGET_NEQ_BAND_1_GAIN = 31,
    CPR_TARGET_NEQ_BAND_12_GAIN = 42
};

// The cannot-do statuses.
enum eCopyPasteResetStatus : SLONG
{
    CPR_STATUS_COPY_REFUSED = 1,
    CPR_STATUS_PASTE_REFUSED = 3,
    CPR_STATUS_RESET_REFUSED = 5
};
