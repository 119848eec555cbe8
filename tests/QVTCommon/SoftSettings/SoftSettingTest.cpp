#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/SoftSettingFactory.h"

#include "JTNet/Core/JTNetMessage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
cJTNetMessage MessageWith(const std::vector<UBYTE> &bytes)
{
    cJTNetMessage message(UWORD(bytes.size()));
    message.SetLength(UWORD(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
        message.SetDataBufferUBYTE(bytes[i], int(i));
    return message;
}

std::vector<UBYTE> Packed(const cSoftSetting &setting)
{
    cJTNetMessage message;
    setting.SetLengthAndPackMessage(message);
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}
} // namespace

TEST(SoftSetting, AnUnusedKeyPacksItsBaseDataAndFamilyVersionAndCopiesAsItself)
{
    const cUnusedSoftSetting unused(3);
    EXPECT_EQ(Packed(unused), (std::vector<UBYTE>{0, 1, 3, 1}));
    std::unique_ptr<cSoftSetting> copy(unused.CreateNewCopy());
    ASSERT_NE(dynamic_cast<cUnusedSoftSetting *>(copy.get()), nullptr);
    EXPECT_TRUE(*copy == unused);
    EXPECT_TRUE(cUnusedSoftSetting(3) != cUnusedSoftSetting(4));
}

TEST(SoftSetting, TheFactoryKeepsTheReceivedBytesSoThatTheyGoOutAgainUnchanged)
{
    const cSurfaceSoftSettingFactory factory;
    // A channel-based "Mute" on input 5, red.
    const std::vector<UBYTE> mute = {2, 1, 1, 1, 1, 4};
    std::unique_ptr<cSoftSetting> setting(factory.FromJTNetMessage(MessageWith(mute)));
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->GetFunction(), 2);
    EXPECT_EQ(setting->GetLEDColour(), 1);
    EXPECT_EQ(Packed(*setting), mute);
    std::unique_ptr<cSoftSetting> copy(setting->CreateNewCopy());
    EXPECT_TRUE(*copy == *setting);
    std::unique_ptr<cSoftSetting> other(factory.FromJTNetMessage(MessageWith({2, 1, 1, 1, 1, 5})));
    EXPECT_TRUE(*other != *setting);
}

TEST(SoftSetting, FaultyMessagesGiveAnUnusedSettingWithATrace)
{
    struct sCase
    {
        const char *mName;
        std::vector<UBYTE> mBytes;
        UBYTE mColour;
        bool mTraced;
    };
    const sCase cases[] = {
        {"empty", {}, 0, true},
        {"two bytes", {5, 1}, 0, true},
        {"unused, green", {0, 1, 2, 1}, 2, false},
        {"unused, version 2", {0, 2, 2, 1}, 0, true},
    };
    const cSoftSettingFactoryBase factory;
    for (const sCase &c : cases)
    {
        testing::internal::CaptureStdout();
        std::unique_ptr<cSoftSetting> setting(factory.FromJTNetMessage(MessageWith(c.mBytes)));
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_NE(dynamic_cast<cUnusedSoftSetting *>(setting.get()), nullptr) << c.mName;
        EXPECT_EQ(setting->GetLEDColour(), c.mColour) << c.mName;
        EXPECT_EQ(!out.empty(), c.mTraced) << c.mName << ": " << out;
    }
}
