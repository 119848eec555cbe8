// The touch screen's MIDI network security page, "MIDI TCP Security" (its
// name, and those of its level switch and credentials uploader, carry the
// screen's prefix). It takes the rack identification's security status on
// 0x1008, the upload result on 0x1009 (complete, empty) and 0x100A (failed:
// one byte, 1 = the credentials are invalid), and tells the rack on 0x100C
// to drop any part-received upload before a new one (empty). The numbers
// are those of the rack identification's own parameters they link to.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace MIDISecuritySetupProtocol
{
inline constexpr char OBJECT_NAME[] = "MIDI TCP Security";
inline constexpr char LEVEL_SWITCH_NAME[] = "MIDI TCP Security level Switch";
inline constexpr char UPLOADER_NAME[] = "MIDI TCP Security Credentials Uploader";
constexpr UWORD NUMBER_OF_PARAMETERS = 14;
constexpr UWORD P_SECURITY_STATUS = 0x1008;      // level, installed, uploaded, four NUL-terminated texts
constexpr UWORD P_UPLOAD_COMPLETE = 0x1009;      // empty
constexpr UWORD P_UPLOAD_FAILED = 0x100A;        // 1 byte: 1 credentials invalid, 0 failed
constexpr UWORD P_PREPARE_FOR_UPLOAD = 0x100C;   // empty
// The status message's fixed head: level, installed, uploaded.
constexpr int STATUS_HEAD_LENGTH = 3;
constexpr int STATUS_TEXT_COUNT = 4;
} // namespace MIDISecuritySetupProtocol
