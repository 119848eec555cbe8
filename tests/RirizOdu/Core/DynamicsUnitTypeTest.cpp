// A multiband dynamics unit whose type changes: the points whose default
// depends on the type (band 2's band-in, the three crossovers and their
// slope) take the new type's defaults, both ways, are told to listeners and
// copied to the right unit of a stereo pair; every other point keeps what
// the user set.
#include "RirizOdu/Core/ProcessingFixture.h"

#include "RirizOdu/Core/DynamicsUnit.h"

#include <map>
#include <string>

using namespace ProcessingFixture;

namespace DynamicsUnitTypeTestDetail
{
constexpr int TYPE_DEPENDENT[] = {7, 17, 18, 19, 20};

UWORD Default(SLONG type, int point) { return cDynamicsProgramDefines::GetDefaultValueForParamPoint(type, point); }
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
    void ExpectTypeDefaults(cDynamicsUnit *unit, SLONG type, const std::map<int, UWORD> &told)
    {
        for (int point : TYPE_DEPENDENT)
        {
            SCOPED_TRACE(point);
            EXPECT_EQ(unit->GetPoint(point), Default(type, point));
            const auto it = told.find(point);
            ASSERT_NE(it, told.end());
            EXPECT_EQ(it->second, Default(type, point));
        }
    }

    cFPGADynProc mDyn{&mFDSP};
    cProbe *mClient = nullptr;
};

TEST_F(DynamicsUnitType, ThreeBandTakesItsCrossoversSlopeAndBandTwoOutAndFourBandTakesItsOwnBack)
{
    cDynamicsUnit *unit = Start();
    ASSERT_EQ(unit->GetPoint(17), 0x29CB);
    Send(unit, cDynamicsUnit::P_TYPE, {1});
    ASSERT_EQ(unit->GetType(), 1);
    EXPECT_EQ(unit->GetPoint(17), 0x5396);
    EXPECT_EQ(unit->GetPoint(18), 0x7D62);
    EXPECT_EQ(unit->GetPoint(19), 0xA72E);
    EXPECT_EQ(unit->GetPoint(20), 0x8000);
    EXPECT_EQ(unit->GetPoint(7), 0x8000);
    ExpectTypeDefaults(unit, 1, Told());

    Send(unit, cDynamicsUnit::P_TYPE, {0});
    ASSERT_EQ(unit->GetType(), 0);
    EXPECT_EQ(unit->GetPoint(17), 0x29CB);
    EXPECT_EQ(unit->GetPoint(18), 0x74B1);
    EXPECT_EQ(unit->GetPoint(19), 0xBDE9);
    EXPECT_EQ(unit->GetPoint(20), 0x8020);
    EXPECT_EQ(unit->GetPoint(7), 0x8010);
    ExpectTypeDefaults(unit, 0, Told());
}

TEST_F(DynamicsUnitType, MovedCrossoversAndSlopeGiveWayToTheNewTypesDefaultsAndOtherPointsStay)
{
    cDynamicsUnit *unit = Start();
    SetPoint(unit, 18, 0x8800);
    SetPoint(unit, 20, 0x8010);
    SetPoint(unit, 0, 0x8020);  // trim +3.2 dB
    SetPoint(unit, 35, 0x5000); // dynamic-EQ band 0 frequency
    SetPoint(unit, 13, 0x8100); // band 0 ratio
    Tick();
    mClient->Clear();

    Send(unit, cDynamicsUnit::P_TYPE, {1});
    ExpectTypeDefaults(unit, 1, Told());
    EXPECT_EQ(unit->GetPoint(0), 0x8020);
    EXPECT_EQ(unit->GetPoint(35), 0x5000);
    EXPECT_EQ(unit->GetPoint(13), 0x8100);

    SetPoint(unit, 17, 0x6000);
    SetPoint(unit, 20, 0x8010);
    Tick();
    mClient->Clear();
    Send(unit, cDynamicsUnit::P_TYPE, {0});
    ExpectTypeDefaults(unit, 0, Told());
    EXPECT_EQ(unit->GetPoint(0), 0x8020);
    EXPECT_EQ(unit->GetPoint(35), 0x5000);
    EXPECT_EQ(unit->GetPoint(13), 0x8100);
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

TEST_F(DynamicsUnitType, TheRightUnitOfAStereoPairTakesTheNewTypesDefaultsToo)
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
    Tick();
    mClient->Clear();
    Send(left, cDynamicsUnit::P_TYPE, {1});
    Tick();
    EXPECT_EQ(right->GetType(), 1);
    ExpectTypeDefaults(right, 1, Told());
}
