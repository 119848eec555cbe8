#include "Support/CoreHarness.h"
#include "Support/StripDisplayViewer.h"

#include "Surface/Core/StripDisplay/DisplayADriver.h"
#include "Surface/Core/StripDisplay/StripDisplayFont.h"

#include <memory>
#include <vector>

namespace
{
using D = cDisplayADriver;

class StripDisplay : public testing::Test
{
protected:
    void SetUp() override
    {
        mDriver = std::make_unique<D>(nullptr, 3);
        // The set-up at construction is served away first.
        while (mDriver->USBSetup())
        {
        }
    }
    // The columns of a display with any pixel lit between two rows.
    std::vector<int> LitColumns(int display, int firstRow, int lastRow)
    {
        const QImage image = RenderStripDisplays(*mDriver);
        std::vector<int> columns;
        for (int column = 0; column < D::COLUMNS; ++column)
            for (int row = firstRow; row <= lastRow; ++row)
                if (StripDisplayPixel(image, display, column, row))
                {
                    columns.push_back(column);
                    break;
                }
        return columns;
    }
    // The eyebrow: lit segments and the two markers.
    std::vector<int> Segments(int display)
    {
        const UBYTE *page = mDriver->GetPixels(UBYTE(display)) + 3 * D::COLUMNS;
        std::vector<int> lit;
        for (int segment = 0; segment < D::EYEBROW_SEGMENTS; ++segment)
        {
            const int column = segment <= 15 ? 8 + segment : segment <= 24 ? 9 + segment : 10 + segment;
            if (page[column] & 0x04)
                lit.push_back(segment);
        }
        return lit;
    }
    bool Marker(int display, int column) { return (mDriver->GetPixels(UBYTE(display))[3 * D::COLUMNS + column] & 0x04) != 0; }
    bool Frame(int display) { return (mDriver->GetPixels(UBYTE(display))[3 * D::COLUMNS + 8] & 0x08) != 0; }

    std::unique_ptr<D> mDriver;
};

size_t Occurrences(const std::string &text, const std::string &part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

std::vector<int> Range(int first, int last)
{
    std::vector<int> values;
    for (int v = first; v <= last; ++v)
        values.push_back(v);
    return values;
}

TEST(StripDisplayFontTest, TheGivenGlyphsAndTheBlocksAboveASCII)
{
    const std::vector<std::pair<UBYTE, std::vector<UBYTE>>> glyphs = {
        {'A', {0x7E, 0x09, 0x09, 0x09, 0x7E}}, {'0', {0x3E, 0x51, 0x49, 0x45, 0x3E}},
        {'a', {0x20, 0x54, 0x54, 0x54, 0x78}}, {0x7F, {0x7F, 0x7F, 0x7F, 0x7F, 0x7F}},
        {0xE9, {0x7F, 0x7F, 0x7F, 0x7F, 0x7F}}, {' ', {0, 0, 0, 0, 0}}};
    for (const auto &glyph : glyphs)
    {
        const UBYTE *g = StripDisplayFont::Glyph(glyph.first);
        EXPECT_EQ(std::vector<UBYTE>(g, g + 5), glyph.second) << int(glyph.first);
    }
}

TEST_F(StripDisplay, TextLandsInItsAreaAndIsCutToWhatFits)
{
    mDriver->SetText(0, 0, "ABC", 0, 0);
    EXPECT_EQ(LitColumns(0, 8, 15), (std::vector<int>{5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21}));
    EXPECT_EQ(mDriver->GetDataActions(0), 1u << D::DATA_AREA_0);
    mDriver->SetText(1, 0, "0123456789", 0, 0);
    const std::vector<int> columns = LitColumns(1, 8, 15);
    ASSERT_FALSE(columns.empty());
    EXPECT_EQ(columns.back(), 5 + 6 * 4 + 4) << "five characters fit";
    // A new text clears the old one.
    mDriver->SetText(0, 0, "a", 0, 0);
    EXPECT_EQ(LitColumns(0, 8, 15), (std::vector<int>{5, 6, 7, 8, 9}));
}

TEST_F(StripDisplay, OffsetsOutsideTheAreaDrawNothingAndAreTraced)
{
    mDriver->SetText(2, 2, "HI", 0, 0);
    const std::vector<UBYTE> before(mDriver->GetPixels(2), mDriver->GetPixels(2) + D::IMAGE_SIZE);
    struct sCase
    {
        int mArea;
        UBYTE mX, mY;
    };
    for (const sCase &c : {sCase{2, 0, 12}, sCase{0, 0, 8}, sCase{0, 40, 0}, sCase{2, 250, 0}})
    {
        testing::internal::CaptureStdout();
        mDriver->SetText(2, c.mArea, "HI", c.mX, c.mY);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(Occurrences(out, "Text out of LCD Rect bounds"), 1u)
            << c.mArea << " " << int(c.mX) << " " << int(c.mY) << out;
        EXPECT_EQ(std::vector<UBYTE>(mDriver->GetPixels(2), mDriver->GetPixels(2) + D::IMAGE_SIZE), before);
    }
    testing::internal::CaptureStdout();
    mDriver->SetText(4, 0, "X", 0, 0);
    mDriver->SetIconPixel(0, 7, true);
    mDriver->SetWriteDataAction(0, 12);
    mDriver->SetWriteConfigAction(4);
    const std::string out = testing::internal::GetCapturedStdout();
    for (const char *trace : {"Strip display 4 on bus 3 does not exist", "Strip display icon 7 does not exist",
                              "Invalid LCD Data Action", "Invalid LCD Config Action"})
        EXPECT_EQ(Occurrences(out, trace), 1u) << trace << out;
    EXPECT_EQ(mDriver->GetConfigActions(), 0u);
}

TEST_F(StripDisplay, ATextShiftedDownSpillsIntoTheNextPage)
{
    // Area 2 starts at bit 4 of page 3: "_" (row 6) with y 2 lands on page 4's bit 4.
    mDriver->SetText(0, 2, "_", 0, 2);
    EXPECT_EQ(mDriver->GetPixels(0)[4 * D::COLUMNS + 0], 0x10);
    EXPECT_EQ(LitColumns(0, 24, 31), std::vector<int>{}) << "nothing on page 3";
}

TEST_F(StripDisplay, BarsLightTheirSegmentsAndMarkers)
{
    struct sCase
    {
        void (D::*mShow)(UBYTE, UBYTE);
        UBYTE mValue;
        std::vector<int> mSegments;
        bool mMarker24, mMarker34;
    };
    const sCase cases[] = {
        {&D::ShowLev, 10, Range(0, 10), false, true},       {&D::ShowLev, 20, Range(0, 20), true, true},
        {&D::ShowPan, 15, {15}, false, false},              {&D::ShowPan, 0, {0}, true, false},
        {&D::ShowGain, 24, Range(0, 24), true, true},       {&D::ShowGeneric, 15, {15}, true, false},
        {&D::ShowStereoWidth, 0, {15}, false, false},       {&D::ShowStereoWidth, 30, Range(0, 30), true, true},
        {&D::ShowStereoWidth, 10, Range(10, 20), true, false},
    };
    for (const sCase &c : cases)
    {
        (mDriver.get()->*c.mShow)(1, c.mValue);
        SCOPED_TRACE(int(c.mValue));
        EXPECT_EQ(Segments(1), c.mSegments);
        EXPECT_EQ(Marker(1, 24), c.mMarker24);
        EXPECT_EQ(Marker(1, 34), c.mMarker34);
        EXPECT_TRUE(Frame(1));
    }
    mDriver->EyebrowOff(1);
    EXPECT_TRUE(Segments(1).empty());
    EXPECT_FALSE(Frame(1)) << "off clears the frame too";
    EXPECT_FALSE(Marker(1, 34));
}

TEST_F(StripDisplay, TheServiceSendsConfigurationFirstThenOneDataActionPerDisplay)
{
    mDriver->SetContrast(250);
    EXPECT_EQ(mDriver->GetContrast(), 198);
    mDriver->SetContrast(100);
    EXPECT_EQ(mDriver->GetContrast(), 148);
    mDriver->SetText(0, 0, "A", 0, 0);
    mDriver->SetText(0, 1, "B", 0, 0);
    mDriver->ShowLev(3, 5);
    ASSERT_TRUE(mDriver->USBSetup());
    EXPECT_EQ(mDriver->GetConfigActions(), 0u);
    EXPECT_EQ(mDriver->GetLastCommandBuffer(), (std::vector<UBYTE>{2, 2, 0x81, 148}));
    EXPECT_EQ(mDriver->GetDataActions(0), 3u) << "data waits for the configuration";
    ASSERT_TRUE(mDriver->USBSetup());
    EXPECT_EQ(mDriver->GetDataActions(0), 1u << D::DATA_AREA_1);
    EXPECT_EQ(mDriver->GetDataActions(3), 0u);
    // Display 3 is odd: its columns sit 47 up the controller (column 55).
    const std::vector<UBYTE> &eyebrow = mDriver->GetLastCommandBuffer();
    EXPECT_EQ(std::vector<UBYTE>(eyebrow.begin(), eyebrow.begin() + 5), (std::vector<UBYTE>{3, 3, 0xB3, 0x07, 0x13}));
    EXPECT_EQ(eyebrow.size(), 5u + 33u);
    ASSERT_TRUE(mDriver->USBSetup());
    EXPECT_EQ(mDriver->GetPendingDisplays(), 0u);
    EXPECT_FALSE(mDriver->USBSetup());

    mDriver->SetEnabled(false);
    mDriver->SetText(2, 3, "Z", 0, 0);
    ASSERT_TRUE(mDriver->USBSetup());
    EXPECT_EQ(mDriver->GetLastCommandBuffer(), (std::vector<UBYTE>{2, 1, 0xAE}));
    EXPECT_FALSE(mDriver->USBSetup()) << "data waits while the displays are off";
    EXPECT_EQ(mDriver->GetDataActions(2), 1u << D::DATA_AREA_3);
    mDriver->SetEnabled(true);
    while (mDriver->USBSetup())
    {
    }
    EXPECT_EQ(mDriver->GetDataActions(2), 0u);
}

TEST_F(StripDisplay, DiagnosticModeLightsEveryPageAndGivesTheImageBack)
{
    mDriver->SetText(0, 0, "Mix", 0, 0);
    mDriver->ShowPan(2, 7);
    std::vector<std::vector<UBYTE>> before;
    for (UBYTE d = 0; d < 4; ++d)
        before.emplace_back(mDriver->GetPixels(d), mDriver->GetPixels(d) + D::IMAGE_SIZE);
    mDriver->SetDiagnosticMode(true, true);
    for (UBYTE d = 0; d < 4; ++d)
    {
        EXPECT_EQ(mDriver->GetPixels(d)[D::COLUMNS], 0xFF);
        EXPECT_EQ(mDriver->GetPixels(d)[D::IMAGE_SIZE - 1], 0xFF);
        EXPECT_EQ(mDriver->GetDataActions(d), 0xFFFu);
    }
    mDriver->SetDiagnosticMode(false, false);
    for (UBYTE d = 0; d < 4; ++d)
        EXPECT_EQ(std::vector<UBYTE>(mDriver->GetPixels(d), mDriver->GetPixels(d) + D::IMAGE_SIZE), before[d]) << int(d);
}

} // namespace
