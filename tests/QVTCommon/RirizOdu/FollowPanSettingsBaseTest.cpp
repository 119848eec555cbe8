/*
 * Packs lists of follow-pan entries into messages and unpacks them again, through a small concrete
 * subclass of the settings base. An entry is four bytes: strip type, strip number and two flags. A
 * length that is not a multiple of four refuses the whole message and keeps the old list, while an
 * entry with a bad type is dropped and the others replace the list. Refusals are observed through
 * the text printed to standard output, which is captured around the call.
 */
#include "QVTCommon/RirizOdu/FollowPanSettingsBase.h"

#include "JTNet/Core/JTNetMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The base is a net object; the tests use only its list form.
class cPlainFollowPanSettings : public cFollowPanSettingsBase
{
  public:
    cPlainFollowPanSettings() : cFollowPanSettingsBase("Plain Follow Pan Settings", 2) {}
    // Unregisters here, while the derived object is still whole, and not after its part has been
    // destroyed.
    ~cPlainFollowPanSettings() override { Unregister(); }
};

// Takes raw bytes, so a test can send lengths and types that the packing side would not produce.
cJTNetMessage Message(const std::vector<UBYTE> &payload)
{
    cJTNetMessage message(UWORD(payload.size()));
    for (size_t i = 0; i < payload.size(); ++i)
        message.SetDataBufferUBYTE(payload[i], int(i));
    return message;
}
} // namespace

TEST(FollowPanSettingsBase, PackWritesFourBytesPerEntry)
{
    cPlainFollowPanSettings object;
    const cFollowPanSettingsBase::tFollowPanSettings list = {{{STEREO_AUX_CHANNEL, 2}, true, false},
                                                             {{STEREO_MATRIX_CHANNEL, 0}, false, true}};
    cJTNetMessage message;
    object.PackJTNetMessage(message, list);
    ASSERT_EQ(message.GetLength(), 8);
    // Stereo aux is type 5 and stereo matrix type 11. The flags differ between the two entries, so
    // swapping them would be noticed.
    const std::vector<UBYTE> expected = {5, 2, 1, 0, 11, 0, 0, 1};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(message.GetDataBufferUBYTE(i), expected[size_t(i)]) << i;

    cFollowPanSettingsBase::tFollowPanSettings back;
    EXPECT_TRUE(object.UnpackJTNetMessage(back, message));
    EXPECT_EQ(back, list);
}

TEST(FollowPanSettingsBase, UnpackRefusesRaggedLengthsAndSkipsBadKinds)
{
    cPlainFollowPanSettings object;
    cFollowPanSettingsBase::tFollowPanSettings list = {{{STEREO_AUX_CHANNEL, 0}, true, true}};
    const cFollowPanSettingsBase::tFollowPanSettings before = list;

    testing::internal::CaptureStdout();
    // Six bytes are one and a half entries. The first one is complete, but it must not be taken.
    EXPECT_FALSE(object.UnpackJTNetMessage(list, Message({5, 0, 1, 0, 7, 1})));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unexpected message length"), std::string::npos);
    EXPECT_EQ(list, before);

    testing::internal::CaptureStdout();
    // Of the four types 20, 0, 7 and 18 the first two are dropped. The entries kept close up, in
    // message order, and replace the previous list.
    EXPECT_TRUE(object.UnpackJTNetMessage(list, Message({20, 0, 1, 1, 0, 3, 1, 1, 7, 1, 1, 0, 18, 0, 0, 0})));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Invalid channel type"), std::string::npos);
    const cFollowPanSettingsBase::tFollowPanSettings expected = {{{STEREO_FX_SEND_CHANNEL, 1}, true, false},
                                                                 {{STEREO_PAFL_CHANNEL, 0}, false, false}};
    EXPECT_EQ(list, expected);

    // No bytes is a valid message of no entries: it succeeds and empties the list.
    EXPECT_TRUE(object.UnpackJTNetMessage(list, Message({})));
    EXPECT_TRUE(list.empty());
}

TEST(FollowPanSettingsBase, AFlagByteAboveOneReadsTrueAfterTheConversionTrace)
{
    cPlainFollowPanSettings object;
    cFollowPanSettingsBase::tFollowPanSettings list;
    testing::internal::CaptureStdout();
    // A flag byte of 2 is traced but still counts as true. Type 19 is dropped, one above the 18
    // accepted in the previous test.
    EXPECT_TRUE(object.UnpackJTNetMessage(list, Message({5, 1, 2, 0, 19, 0, 1, 1})));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Bad conversion to boolean for UBYTE with value 0x2"), std::string::npos) << out;
    EXPECT_NE(out.find("Invalid channel type"), std::string::npos) << out;
    const cFollowPanSettingsBase::tFollowPanSettings expected = {{{STEREO_AUX_CHANNEL, 1}, true, false}};
    EXPECT_EQ(list, expected);
}
