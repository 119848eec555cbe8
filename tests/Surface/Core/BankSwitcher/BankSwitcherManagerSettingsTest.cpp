// The bank switcher manager's display mode and encoder function, which two
// radio groups of keys select and the surface keeps: a value no key of its
// group selects is refused from a peer or a show, and one found in the store
// (an older build kept what it was sent) goes back to 0 at the next start.
#include "Support/BankSwitcherManagerFixture.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/StoredBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace BankSwitcherManagerSettingsTest
{
namespace B = BankSwitcherProtocol;
constexpr const char *PANEL = "Bank Settings Test Panel";
// Where the rotary function and the display mode stand in the status.
constexpr size_t STATUS_FUNCTION = 22;
constexpr size_t STATUS_MODE = 23;

// A start of the banks says a great deal about links to objects that are
// not here; only its error lines count.
size_t ErrorLines(const std::string &out)
{
    size_t count = 0;
    for (size_t at = out.find("ERROR:"); at != std::string::npos; at = out.find("ERROR:", at + 1))
        ++count;
    return count;
}

class cBankSwitcherManagerSettingsTest : public cBankSwitcherManagerFixture
{
protected:
    cBankSwitcherManagerSettingsTest() : cBankSwitcherManagerFixture(PANEL) {}
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(cBankSwitcherManagerFixture::SetUp());
        cSyscallPollLocker lock;
        OpenPanel();
        OpenManager();
    }
    std::vector<UBYTE> Status()
    {
        mPanel->Clear();
        Send(mManager.get(), M_ALL_GET_CURRENT_STORE, {});
        const std::vector<sReceived> replies = mPanel->ReceivedWithMethod(M_REPLY_OK);
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? std::vector<UBYTE>() : replies.back().mPayload;
    }
    UBYTE Function() { return Status().at(STATUS_FUNCTION); }
    UBYTE Mode()
    {
        cSyscallPollLocker lock;
        return mManager->GetStripDisplayMode();
    }
};

TEST_F(cBankSwitcherManagerSettingsTest, ADisplayModeOrEncoderFunctionNoKeySelectsIsRefusedWithOneTrace)
{
    Send(mManager.get(), B::PARAM_DISPLAY_MODE, {2});
    Send(mManager.get(), B::PARAM_ROTARY_FUNCTION, {5});
    const std::vector<UBYTE> before = Status();
    ASSERT_EQ(before.at(STATUS_MODE), 2);
    ASSERT_EQ(before.at(STATUS_FUNCTION), 5);

    std::vector<UBYTE> badFunction = before;
    badFunction[STATUS_FUNCTION] = B::NUMBER_OF_ROTARY_FUNCTIONS;
    std::vector<UBYTE> badMode = before;
    badMode[STATUS_MODE] = 0xFF;
    ASSERT_NO_FATAL_FAILURE(
        ExpectEachRefusedWithOneTrace(mManager->GetHandle(),
                                      {{"display mode 4", B::PARAM_DISPLAY_MODE, {B::NUMBER_OF_DISPLAY_MODES}},
                                       {"display mode 255", B::PARAM_DISPLAY_MODE, {0xFF}},
                                       {"encoder function 7", B::PARAM_ROTARY_FUNCTION, {B::NUMBER_OF_ROTARY_FUNCTIONS}},
                                       {"encoder function 0x80", B::PARAM_ROTARY_FUNCTION, {0x80}},
                                       {"status, encoder function 7", M_ALL_SET_CURRENT_STORE, badFunction},
                                       {"status, display mode 255", M_ALL_SET_CURRENT_STORE, badMode}},
                                      [&] { EXPECT_EQ(Status(), before); }));

    // A show whose mode is no mode keeps the current one and takes the rest.
    std::vector<UBYTE> show = badMode;
    show[STATUS_FUNCTION] = 1;
    Send(mManager.get(), M_ALL_SET_CURRENT_STORE, show);
    EXPECT_EQ(Function(), 1);
    EXPECT_EQ(Mode(), 2);

    // Every key of either group.
    for (UBYTE mode = 0; mode < B::NUMBER_OF_DISPLAY_MODES; ++mode)
    {
        Send(mManager.get(), B::PARAM_DISPLAY_MODE, {mode});
        EXPECT_EQ(Mode(), mode);
    }
    for (UBYTE function = 0; function < B::NUMBER_OF_ROTARY_FUNCTIONS; ++function)
    {
        Send(mManager.get(), B::PARAM_ROTARY_FUNCTION, {function});
        EXPECT_EQ(Function(), function);
    }
    std::vector<UBYTE> legal = before;
    legal[STATUS_FUNCTION] = 6;
    legal[STATUS_MODE] = 3;
    Send(mManager.get(), M_ALL_SET_CURRENT_STORE, legal);
    EXPECT_EQ(Function(), 6);
    EXPECT_EQ(Mode(), 3);
}

TEST_F(cBankSwitcherManagerSettingsTest, ADisplayModeAndEncoderFunctionStoredOutOfRangeGoBackToZeroWithOneTrace)
{
    // A recognisable stretch of the store: the function (32 bits), the
    // three linked-layer flags and no-sends flag, then the mode (32 bits).
    Send(mManager.get(), B::PARAM_ROTARY_FUNCTION, {5});
    Send(mManager.get(), B::PARAM_LAYERS_LINKED, {1, 0, 1});
    Send(mManager.get(), B::PARAM_NO_SENDS_ON_FADERS, {1});
    Send(mManager.get(), B::PARAM_DISPLAY_MODE, {3});
    const std::vector<UBYTE> pattern = {5, 0, 0, 0, 1, 0, 1, 1, 3, 0, 0, 0};
    {
        cSyscallPollLocker lock;
        UBYTE *found = FindStoredBytesOnce(*mStorage, pattern);
        ASSERT_NE(found, nullptr) << "the settings are not where the store keeps them, once";
        found[0] = 0xFF; // the function as an older build kept it from a peer
        found[8] = 0x63; // and the mode
    }
    testing::internal::CaptureStdout();
    ASSERT_NO_FATAL_FAILURE(Restart());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ErrorLines(out), 1u);
    EXPECT_NE(out.find("display mode 99, encoder function 255"), std::string::npos);
    const std::vector<UBYTE> status = Status();
    EXPECT_EQ(status.at(STATUS_FUNCTION), 0);
    EXPECT_EQ(status.at(STATUS_MODE), 0);
    EXPECT_EQ(std::vector<UBYTE>(status.begin() + 24, status.begin() + 28), (std::vector<UBYTE>{1, 0, 1, 1}))
        << "the settings around them stay";

    testing::internal::CaptureStdout();
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(ErrorLines(testing::internal::GetCapturedStdout()), 0u) << "repaired once";
}
} // namespace BankSwitcherManagerSettingsTest
