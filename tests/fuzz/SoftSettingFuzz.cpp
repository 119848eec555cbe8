// Feeds the soft setting readers what peers, scenes and stores may hold:
// the factory on the payload alone, at running positions through it (as a
// status message is read), and on a 42-byte storage record. Every setting
// read is packed and stored again, which must stay within its form.
// Input: a selector byte, then the bytes.
#include "JTNet/Core/JTNetMessage.h"
#include "QVTCommon/SoftSettingFactory.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "SilentEventLogger.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
void Exercise(const cSoftSetting &setting)
{
    cJTNetMessage packed;
    setting.SetLengthAndPackMessage(packed);
    if (packed.GetLength() != setting.GetSizeofData() || packed.GetLength() > cSoftSetting::RECORD_SIZE)
        abort();
    UBYTE record[cSoftSetting::RECORD_SIZE + 8];
    std::memset(record, 0x5A, sizeof record);
    UWORD position = 0;
    setting.WriteToBBSRAM(record, position, cSoftSetting::RECORD_SIZE);
    for (size_t i = cSoftSetting::RECORD_SIZE; i < sizeof record; ++i)
        if (record[i] != 0x5A)
            abort();
    std::unique_ptr<cSoftSetting> copy(setting.CreateNewCopy());
    (void)(*copy == setting);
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
    const cSurfaceSoftSettingFactory surface;
    const cSoftSettingFactoryBase base;
    const cSoftSettingFactoryBase &factory = (data[0] & 1) ? static_cast<const cSoftSettingFactoryBase &>(surface)
                                                           : base;
    cJTNetMessage message{UWORD(size - 1)};
    message.SetLength(UWORD(size - 1));
    if (size > 1)
        std::memcpy(message.GetDataBuffer(), data + 1, size - 1);
    switch ((data[0] >> 1) % 3)
    {
    case 0:
    {
        std::unique_ptr<cSoftSetting> setting(factory.FromJTNetMessage(message));
        Exercise(*setting);
        break;
    }
    case 1:
    {
        UWORD position = 0;
        for (int records = 0; position < message.GetLength() && records < 200; ++records)
        {
            const UWORD before = position;
            std::unique_ptr<cSoftSetting> setting(factory.FromJTNetMessage(message, position));
            if (position <= before || position > message.GetLength())
                abort();
            Exercise(*setting);
        }
        break;
    }
    default:
    {
        UBYTE record[cSoftSetting::RECORD_SIZE] = {};
        std::memcpy(record, data + 1, size - 1 < sizeof record ? size - 1 : sizeof record);
        std::unique_ptr<cSoftSetting> setting(factory.FromBBSRAM(record));
        Exercise(*setting);
        break;
    }
    }
    return 0;
}
