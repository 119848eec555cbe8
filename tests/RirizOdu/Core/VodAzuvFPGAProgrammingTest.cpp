// The rack's FPGA programming against a simulated board: image choice by
// board ids, the status of each failure, and the loaders left behind.
#include "RirizOdu/Core/VodAzuvFPGAProgramming.h"

#include "Support/SimulatedBoard.h"

#include <gtest/gtest.h>

namespace
{
using tProgramming = cVodAzuvFPGAProgramming;

// Board answers for the id bytes, then for `loaders` loaders in order:
// INIT and DONE set, each as the last of its status bytes.
std::vector<UBYTE> Answers(UBYTE audioBoardId, int loaders)
{
    // The two id bytes are consumed before any loader's status, so they must lead the answers.
    std::vector<UBYTE> bytes = {audioBoardId, 0x21};
    // Each loader takes two entries, INIT and then DONE. The first three loaders read two bytes
    // per status and the last two read one. With ten entries, `loaders` may be at most 5. For 3
    // loaders, six entries give 12 bytes, 14 with the ids.
    const std::vector<std::vector<UBYTE>> statuses = {
        {0, 0x01}, {0, 0x02}, {0, 0x04}, {0, 0x08}, {0, 0x10}, {0, 0x20}, {0x80}, {0x40}, {0x40}, {0x80}};
    for (int i = 0; i < 2 * loaders; ++i)
        bytes.insert(bytes.end(), statuses[size_t(i)].begin(), statuses[size_t(i)].end());
    return bytes;
}

struct sProgrammingRun
{
    std::string mTrace;
    int mStatus;
    UBYTE mAudioBoardId;
    UBYTE mSecondId;
    int mDriversLeft;
};

// Answers are queued first because the constructor does all the programming. Loaders beyond
// `answeringLoaders` find no answer and fail, so the count picks the step that goes wrong.
sProgrammingRun RunProgramming(UBYTE mainBoardId, UBYTE audioBoardId, int answeringLoaders)
{
    cSimulatedBoards boards;
    std::shared_ptr<cSimulatedBoard> board = boards.Add("/dev/jt_mix_rack", "Version 3.4");
    board->Answer(Answers(audioBoardId, answeringLoaders));
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    testing::internal::CaptureStdout();
    std::unique_ptr<tProgramming> programming = std::make_unique<tProgramming>(&link, mainBoardId);
    // Braced values are evaluated from left to right, so the capture ends first. The programming
    // object is still alive when the drivers are counted and is therefore included in the number.
    sProgrammingRun run{testing::internal::GetCapturedStdout(), programming->GetResult(),
                        programming->GetAudioSlaveBoardHardwareId(), programming->GetFXBoardHardwareId(),
                        link.GetNumberOfDrivers()};
    return run;
}
} // namespace

TEST(cVodAzuvFPGAProgrammingTest, ImagesByBoardIds)
{
    struct sLinkCase
    {
        UBYTE mId;
        bool mKnown;
        tProgramming::eImage mZorvane, mStrond;
    };
    const sLinkCase links[] = {
        {1, true, tProgramming::IMAGE_ZORVANE_LX16, tProgramming::IMAGE_T2_STROND},
        {3, true, tProgramming::IMAGE_ZORVANE_LX9, tProgramming::IMAGE_T2_STROND},
        {17, true, tProgramming::IMAGE_ZORVANE_LX9, tProgramming::IMAGE_T2_STROND},
        {5, true, tProgramming::IMAGE_ZORVANE_LATTICE, tProgramming::IMAGE_STROND_LATTICE},
        {19, true, tProgramming::IMAGE_ZORVANE_LATTICE, tProgramming::IMAGE_STROND_LATTICE},
        {2, false, {}, {}},
        {0, false, {}, {}},
    };
    for (const sLinkCase &c : links)
    {
        tProgramming::eImage zorvane{}, strond{};
        ASSERT_EQ(tProgramming::SelectLinkImages(c.mId, zorvane, strond), c.mKnown) << int(c.mId);
        // For an unknown id only the refusal is checked; the images in those rows are never
        // compared.
        if (c.mKnown)
        {
            EXPECT_EQ(zorvane, c.mZorvane) << int(c.mId);
            EXPECT_EQ(strond, c.mStrond) << int(c.mId);
        }
    }
    // Sweeps 32 ids so that the gaps are tested as well: 0, 8 to 16, 20 to 24 and 29 to 31 must be
    // refused.
    for (UBYTE id = 0; id < 32; ++id)
    {
        tProgramming::eImage image{};
        const bool slave = (id >= 1 && id <= 4) || (id >= 17 && id <= 19);
        const bool lattice = (id >= 5 && id <= 7) || (id >= 25 && id <= 28);
        ASSERT_EQ(tProgramming::SelectAudioSlaveImage(id, image), slave || lattice) << int(id);
        if (slave || lattice)
        {
            EXPECT_EQ(image, slave ? tProgramming::IMAGE_AUDIO_SLAVE : tProgramming::IMAGE_AUDIO_SLAVE_LATTICE);
        }
    }
    EXPECT_EQ(tProgramming::GetImageSize(tProgramming::IMAGE_DSP_FX_LATTICE), 1034646u);
    // The mix image has a pointer but reports size 0, so size alone does not tell whether an image
    // exists.
    EXPECT_EQ(tProgramming::GetImageSize(tProgramming::IMAGE_MIX), 0u);
    EXPECT_NE(tProgramming::GetImage(tProgramming::IMAGE_MIX), nullptr);
}

// Loaders run in the order mix, Zorvane, Strond, audio slave, DSP FX, and a failure at each gives
// status 7 to 11. With 2 answering loaders, mix and Zorvane pass and Strond fails, giving 9.
TEST(cVodAzuvFPGAProgrammingTest, StatusOfEachOutcome)
{
    struct sCase
    {
        const char *mName;
        UBYTE mMainBoardId, mAudioBoardId;
        int mAnsweringLoaders;
        int mStatus;
        const char *mTrace;
    };
    // An unknown board id shares its status with the loader it would have chosen an image for:
    // main board 2 and a silent Zorvane both give 8. Only the trace tells them apart. A null trace
    // marks the rows that succeed.
    const sCase cases[] = {
        {"all five", 17, 4, 5, 0, nullptr},
        {"Lattice audio board", 19, 5, 5, 0, nullptr},
        {"mix FPGA silent", 17, 4, 0, 7, "Mix FPGA Programming failed"},
        {"unknown main board", 2, 4, 1, 8, "Unknown MainBoardHardwareID = 0x2"},
        {"Zorvane silent", 1, 4, 1, 8, "Zorvane FPGA Programming failed"},
        {"Strond silent", 1, 4, 2, 9, "Strond FPGA Programming failed"},
        {"unknown audio board", 3, 8, 3, 10, "Unknown Hardware Id = 0x8"},
        {"audio slave silent", 3, 4, 3, 10, "Audio Slave FPGA Programming failed"},
        {"DSP FX silent", 3, 4, 4, 11, "DSP Fx FPGA Programming failed"},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        const sProgrammingRun run = RunProgramming(c.mMainBoardId, c.mAudioBoardId, c.mAnsweringLoaders);
        EXPECT_EQ(run.mStatus, c.mStatus);
        // Both ids are expected even when the very first loader fails, since they are read before
        // any programming.
        EXPECT_EQ(run.mAudioBoardId, c.mAudioBoardId);
        EXPECT_EQ(run.mSecondId, 0x21);
        // Only the programming object itself stays registered.
        EXPECT_EQ(run.mDriversLeft, 1);
        if (c.mTrace != nullptr)
            EXPECT_NE(run.mTrace.find(c.mTrace), std::string::npos) << run.mTrace;
        else
            EXPECT_EQ(run.mTrace.find("failed"), std::string::npos) << run.mTrace;
    }
}
