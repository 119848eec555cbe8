// The names a Kiv6 control page gives its controls, meters, graph meter
// objects and side-chain list drivers, as a peer finds them.
#include "QVTCommon/Protocol/DynamicsFormProtocol.h"
#include "QVTCommon/Protocol/SideChainSelectProtocol.h"

#include <gtest/gtest.h>

TEST(DynamicsFormProtocol, TheControlPagesObjectsAreSpelledOnce)
{
    namespace P = DynamicsFormProtocol;
    const std::string form = P::FormName("Insert A", 5);
    EXPECT_EQ(form, "Insert A: Unit: 6");
    EXPECT_EQ(P::ParamControlName(form, 0), "Insert A: Unit: 6 Dyn ParamControl 1");
    EXPECT_EQ(P::ParamControlName(form, 59), "Insert A: Unit: 6 Dyn ParamControl 60");
    EXPECT_EQ(P::Named(P::MBC_METER_OBJECT_FORMAT, form.c_str()), "Insert A: Unit: 6 Meter Netobject");
    EXPECT_EQ(P::Named(P::DYN_EQ_METER_OBJECT_FORMAT, form.c_str()), "Insert A: Unit: 6 DynEQ Meter Netobject");
    EXPECT_EQ(P::Named(P::MBC_THRESHOLD_METER_FORMAT, form.c_str(), 0), "Insert A: Unit: 6 Pravel Thresh Meter 0");
    EXPECT_EQ(P::Named(P::MBC_GR_METER_FORMAT, form.c_str(), 2), "Insert A: Unit: 6 Pravel MBC 2 GR Meter");
    EXPECT_EQ(P::Named(P::DYN_EQ_THRESHOLD_METER_FORMAT, form.c_str(), 3),
              "Insert A: Unit: 6 PravDyn4 Threshold Meter 3");
    EXPECT_EQ(P::Named(P::LEFT_IN_METER_FORMAT, form.c_str()), "Insert A: Unit: 6 Left In Meter");
    EXPECT_EQ(P::Named(P::RIGHT_OUT_METER_FORMAT, form.c_str()), "Insert A: Unit: 6 Right Out Meter");
    EXPECT_EQ(P::Named(P::LINK_CONTROL_FORMAT, form.c_str()), "Insert A: Unit: 6 Pravel Link TFT Control");
    EXPECT_EQ(P::Named(P::SIDE_CHAIN_TYPE_LIST_FORMAT, form.c_str()), "Insert A: Unit: 6 Side Chain Select Type List");
    EXPECT_EQ(SideChainSelectProtocol::ListName(SideChainSelectProtocol::CHANNEL_LIST_FORMAT, "Comp"),
              "Comp Side Chain Select Channel List");
    EXPECT_EQ(P::M_BAND_METER, 0x100);
    EXPECT_EQ(P::BAND_METER_PARAMETERS, 0);
    EXPECT_EQ(P::METER_MBC_GAIN_REDUCTION, 47);
    EXPECT_EQ(P::METER_DYN_EQ_BAND, 55);
    EXPECT_EQ(P::METER_INPUT, 59);
}
