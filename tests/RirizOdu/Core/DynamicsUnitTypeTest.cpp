// A multiband dynamics unit whose type changes: the user's crossovers, slope
// and every other point stay as set, held only to the new type's rules;
// band 2 goes out for three bands and comes back as a copy of band 1 for
// four, told to listeners and copied to the right unit of a stereo pair.
#include "RirizOdu/Core/ProcessingFixture.h"

#include "RirizOdu/Core/DynamicsUnit.h"

#include <map>
#include <string>

using namespace ProcessingFixture;

namespace DynamicsUnitTypeTestDetail
{
// The crossovers and their slope.
constexpr int CROSSOVERS_AND_SLOPE[] = {17, 18, 19, 20};
} // namespace DynamicsUnitTypeTestDetail

using namespace DynamicsUnitTypeTestDetail;

class DynamicsUnitType : public cProcessingTest
{
protected:
    // A unit from fresh defaults (type 0), past its start-up writes, with a
    // listener on every parameter.
    cDynamicsUnit *Start(int number = 0)
    {
        cDynamicsUnit *unit;
        const std::string name = "Dynamics Unit " + std::to_string(number + 1);
        const std::string listener = "client " + std::to_string(number + 1);
        {
            cSyscallPollLocker lock;
            unit = Own(new cDynamicsUnit(number, name.c_str(), &mDyn, nullptr, *mStorage));
            unit->LoadDefaults();
        }
        mClient = Listener(listener.c_str());
        for (UWORD p = 0x1000; p < 0x1000 + cDynamicsUnit::NUMBER_OF_PARAMETERS; ++p)
        {
            cSyscallPollLocker lock;
            RequestParameterLink(unit->GetName(), p, listener, p, false, false);
        }
        Drain();
        Tick();
        Commands();
        mClient->Clear();
        return unit;
    }
    void SetPoint(cDynamicsUnit *unit, int point, UWORD code)
    {
        Send(unit, UWORD(cDynamicsUnit::P_POINT_VALUE + point), cBytes().U16(code));
    }
    // The last code the listener was told of each point.
    std::map<int, UWORD> Told()
    {
        std::map<int, UWORD> told;
        for (const sReceived &r : mClient->Take())
            if (r.mMethod >= cDynamicsUnit::P_POINT_VALUE && r.mMethod < cDynamicsUnit::P_POINT_RANGE)
                told[r.mMethod - cDynamicsUnit::P_POINT_VALUE] = r.Word(0);
        return told;
    }
    void ExpectPoints(cDynamicsUnit *unit, const std::map<int, UWORD> &points)
    {
        for (const auto &p : points)
            EXPECT_EQ(unit->GetPoint(p.first), p.second) << p.first;
    }

    cFPGADynProc mDyn{&mFDSP};
    cProbe *mClient = nullptr;
};

TEST_F(DynamicsUnitType, TheUsersCrossoversSlopeAndOtherPointsStayThroughBothTypes)
{
    cDynamicsUnit *unit = Start();
    // Crossovers far enough apart for either type's rules.
    const std::map<int, UWORD> set = {{17, 0x5000}, {18, 0x8800}, {19, 0xC400}, {20, 0x8010},
                                      {0, 0x8020},  {35, 0x5000}, {13, 0x8100}};
    for (const auto &p : set)
        SetPoint(unit, p.first, p.second);
    Tick();
    mClient->Clear();

    Send(unit, cDynamicsUnit::P_TYPE, {1});
    ASSERT_EQ(unit->GetType(), 1);
    ExpectPoints(unit, set);
    std::map<int, UWORD> told = Told();
    for (int point : CROSSOVERS_AND_SLOPE)
        EXPECT_EQ(told.count(point), 0u) << point;
    EXPECT_EQ(unit->GetPoint(7), 0x8000) << "band 2 out";
    EXPECT_EQ(told[7], 0x8000);

    Send(unit, cDynamicsUnit::P_TYPE, {0});
    ASSERT_EQ(unit->GetType(), 0);
    ExpectPoints(unit, set);
    told = Told();
    for (int point : CROSSOVERS_AND_SLOPE)
        EXPECT_EQ(told.count(point), 0u) << point;
    EXPECT_EQ(unit->GetPoint(7), unit->GetPoint(6)) << "band 2 in follows band 1";
}

TEST_F(DynamicsUnitType, TheSameTypeAgainLeavesMovedCrossoversAlone)
{
    cDynamicsUnit *unit = Start();
    Send(unit, cDynamicsUnit::P_TYPE, {1});
    SetPoint(unit, 17, 0x6000);
    Tick();
    mClient->Clear();
    Send(unit, cDynamicsUnit::P_TYPE, {1});
    EXPECT_EQ(unit->GetPoint(17), 0x6000);
    EXPECT_EQ(Told().count(17), 0u);
}

TEST_F(DynamicsUnitType, AnUnknownTypeLoadsNoDefaults)
{
    cDynamicsUnit *unit = Start();
    SetPoint(unit, 17, 0x3000);
    Tick();
    mClient->Clear();
    Send(unit, cDynamicsUnit::P_TYPE, {7});
    EXPECT_EQ(unit->GetPoint(17), 0x3000);
    EXPECT_EQ(Told().count(17), 0u);
}

TEST_F(DynamicsUnitType, TheRightUnitOfAStereoPairTakesTheTypeAndKeepsTheLeftsCrossovers)
{
    cDynamicsUnit *left = Start(2);
    cDynamicsUnit *right = Start(3);
    {
        cSyscallPollLocker lock;
        left->SetPairedUnit(right);
        right->SetPairedUnit(left);
        left->SetStereoMode(true);
        right->SetStereoMode(true);
    }
    SetPoint(left, 17, 0x5000);
    Tick();
    mClient->Clear();
    Send(left, cDynamicsUnit::P_TYPE, {1});
    Tick();
    EXPECT_EQ(right->GetType(), 1);
    for (int point : {7, 17, 18, 19, 20})
        EXPECT_EQ(right->GetPoint(point), left->GetPoint(point)) << point;
    EXPECT_EQ(right->GetPoint(17), 0x5000);
    EXPECT_EQ(right->GetPoint(7), 0x8000);
}
