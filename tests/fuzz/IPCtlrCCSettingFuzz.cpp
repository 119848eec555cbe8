// Feeds the controller setting readers what peers, shows and stores may
// hold: the message form of any version at running positions through the
// payload (as a manager's status is read), and a 12-byte storage record.
// Every setting read is packed and stored again, which must stay within
// its form and read back equal.
// Input: a selector byte, then the bytes.
#include "JTNet/Core/JTNetMessage.h"
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "SilentEventLogger.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
using tSetting = std::unique_ptr<cIPCtlrContinuousControllerSetting>;

void Exercise(const cIPCtlrContinuousControllerSetting &setting)
{
    cJTNetMessage packed;
    setting.SetLengthAndPackMessage(packed);
    if (packed.GetLength() != setting.GetSizeofData())
        abort();
    UWORD position = 0;
    const tSetting fromMessage(cIPCtlrCCSettingUtility::FromJTNetMessage(packed, position));
    if (position != packed.GetLength() || !(*fromMessage == setting))
        abort();

    UBYTE record[cIPCtlrContinuousControllerSetting::STORAGE_SIZE + 8];
    std::memset(record, 0x5A, sizeof record);
    position = 0;
    setting.WriteToBBSRAM(record, position, cIPCtlrContinuousControllerSetting::STORAGE_SIZE);
    if (position != cIPCtlrContinuousControllerSetting::STORAGE_SIZE)
        abort();
    for (size_t i = cIPCtlrContinuousControllerSetting::STORAGE_SIZE; i < sizeof record; ++i)
        if (record[i] != 0x5A)
            abort();
    const tSetting fromRecord(cIPCtlrCCSettingUtility::FromBBSRAM(record));
    if (*fromRecord != setting)
        abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    cSilentEventLogger::Install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size - 1 > 0xFFFF)
        return 0;
    if ((data[0] & 1) == 0)
    {
        cJTNetMessage message{UWORD(size - 1)};
        message.SetLength(UWORD(size - 1));
        if (size > 1)
            std::memcpy(message.GetDataBuffer(), data + 1, size - 1);
        // Start inside the payload where the selector says, then read on.
        UWORD position = message.GetLength() == 0 ? 0 : UWORD((data[0] >> 1) % message.GetLength());
        for (int records = 0; records < 400; ++records)
        {
            const UWORD before = position;
            const tSetting setting(cIPCtlrCCSettingUtility::FromJTNetMessage(message, position));
            if (!setting || position > message.GetLength() || (position <= before && before < message.GetLength()))
                abort();
            Exercise(*setting);
            if (position >= message.GetLength())
                break;
        }
        return 0;
    }
    UBYTE record[cIPCtlrContinuousControllerSetting::STORAGE_SIZE] = {};
    std::memcpy(record, data + 1, size - 1 < sizeof record ? size - 1 : sizeof record);
    const tSetting setting(cIPCtlrCCSettingUtility::FromBBSRAM(record));
    if (!setting)
        abort();
    Exercise(*setting);
    return 0;
}
