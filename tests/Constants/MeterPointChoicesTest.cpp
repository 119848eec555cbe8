#include "Constants/MeterPoints.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
std::vector<std::pair<int, QString>> Rows(const sPickOffPointName *rows, int count)
{
    std::vector<std::pair<int, QString>> out;
    for (int i = 0; i < count; ++i)
        out.emplace_back(int(rows[i].mId), rows[i].mName);
    return out;
}
} // namespace

TEST(MeterPointChoices, TheMenusOfferTheirRowsInListOrder)
{
    EXPECT_EQ(Rows(INPUT_METER_SOURCE_CHOICES, NUMBER_OF_INPUT_METER_SOURCE_CHOICES),
              (std::vector<std::pair<int, QString>>{
                  {2, "Post Preamp"}, {3, "Post Gate/PEQ"}, {4, "Post Compressor"}, {5, "Post Delay"}}));
    EXPECT_EQ(Rows(MIX_METER_SOURCE_CHOICES, NUMBER_OF_MIX_METER_SOURCE_CHOICES),
              (std::vector<std::pair<int, QString>>{{10, "Post Preamp"},
                                                    {16, "Post Insert Return"},
                                                    {12, "Post PEQ"},
                                                    {13, "Post NEQ"},
                                                    {14, "Post Compressor"},
                                                    {15, "Post Fader"}}));
    EXPECT_EQ(Rows(DIRECT_OUT_SOURCE_CHOICES, NUMBER_OF_DIRECT_OUT_SOURCE_CHOICES),
              (std::vector<std::pair<int, QString>>{{0, "Post Preamp"},
                                                    {1, "Post LPF"},
                                                    {2, "Post Gate"},
                                                    {3, "Post Ins A Ret"},
                                                    {4, "Post PEQ"},
                                                    {5, "Post Comp"},
                                                    {6, "Post Ins B Ret"},
                                                    {7, "Post Delay"}}));
}
