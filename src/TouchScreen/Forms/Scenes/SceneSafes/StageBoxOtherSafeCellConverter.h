// The rack's other settings in the filter converters: its global settings
// ("Other" rows), the preamps of its input sockets, its IP controllers and
// GPIO units, and the dynamics processors. Nothing here depends on the mixer
// configuration. A socket cell that feeds a channel is the twin of that
// channel's preamp cell, so a load here also sets the channel's cell.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SafeCellConverters.h"

#include <iterator>

namespace SafeCellConverters
{
// The GPIO flags of units 0 to 7 (rows 8 to 15 have none), inputs then
// outputs of each unit. Shared with the surface, whose GPIO columns differ.
template <typename tVisit, int N>
void WalkGPIOSafeCells(tVisit &visit, eIPControllerSafeColumnType inputs, eIPControllerSafeColumnType outputs,
                       sGPIOControllerSceneSafeRecallFilter (&gpio)[N])
{
    for (UBYTE u = 0; u < N; ++u)
    {
        for (UBYTE j = 0; j < std::size(gpio[u].mInput); ++j)
            visit(inputs, j, IPCONTROLLER_ROW_CONTROLLER, u, gpio[u].mInput[j]);
        for (UBYTE j = 0; j < std::size(gpio[u].mOutput); ++j)
            visit(outputs, j, IPCONTROLLER_ROW_CONTROLLER, u, gpio[u].mOutput[j]);
    }
}

// One controller model's flags, one per controller.
template <typename tVisit>
void WalkControllerSafeCells(tVisit &visit, eIPControllerSafeColumnType column,
                             bool (&flags)[sIPControllersSceneSafeRecallFilter::NUMBER_PER_MODEL])
{
    for (UBYTE n = 0; n < sIPControllersSceneSafeRecallFilter::NUMBER_PER_MODEL; ++n)
        visit(column, 0, IPCONTROLLER_ROW_CONTROLLER, n, flags[n]);
}

// `count` socket rows starting at socket row type `first`, `perRow` sockets
// each, over consecutive record sockets from `socket`.
template <typename tVisit>
void WalkSocketRows(tVisit &visit, int first, int count, int perRow, sIOSceneSafeRecallFilter *socket)
{
    for (int r = 0; r < count; ++r)
        for (int i = 0; i < perRow; ++i)
            visit(SOCKET_COL_PREAMP, 0, eSocketSafeRowType(first + r), UBYTE(i), socket[r * perRow + i].mPreamp);
}

template <typename tVisit>
void WalkStageBoxOtherSafeCells(tVisit &visit, cStageBoxSceneSafesOrRecallFilter &record)
{
    sStageBoxOtherSceneSafeRecallFilter &other = record.mOther;
    auto row = [&](eOtherSafeRowType type, UBYTE index, bool &flag) {
        visit(OTHER_COL_COLUMN_1, 0, type, index, flag);
    };
    row(OTHER_ROW_INPUT_PATCHBAY, 0, other.mChannelMapper.mInputPatchbay);
    row(OTHER_ROW_INSERT_PATCHBAY, 0, other.mChannelMapper.mInsertPatchbay);
    row(OTHER_ROW_OUTPUT_PATCHBAY, 0, other.mChannelMapper.mOutputPatchbay);
    row(OTHER_ROW_VIRTUAL_SOUNDCHECK, 0, other.mChannelMapper.mVirtualSoundCheck);
    for (UBYTE p = 0; p < std::size(other.mIOPortSetup); ++p)
        row(eOtherSafeRowType(OTHER_ROW_VODAZUV_IO_PORT_1 + p), 0, other.mIOPortSetup[p]);
    row(OTHER_ROW_VODAZUV_OUTPUT_POLARITY, 0, other.mOutputPolarity);
    row(OTHER_ROW_TALKBACK_HPF, 0, other.mTalkbackHPF);
    row(OTHER_ROW_GANGING, 0, other.mGanging);
    row(OTHER_ROW_VJ_STEREO, 0, other.mVJStereo);
    row(OTHER_ROW_GLOBAL_DIRECT_OUTPUT, 0, other.mDirectOutputOptions);
    row(OTHER_ROW_FX_GLOBAL_TAP, 0, other.mFXGlobalTap);
    row(OTHER_ROW_VODAZUV_PX_SAMPLE_RATE, 0, other.mPXOutputSampleRate);
    row(OTHER_ROW_AMM, 0, other.mAMM);
    row(OTHER_ROW_RTA_CONTROL, 0, other.mRTAControl);
    row(OTHER_ROW_TALKBACK_CURRENT_GROUPS, 0, other.mChannelMapper.mTalkbackCurrentGroups);
    for (UBYTE g = 0; g < std::size(other.mChannelMapper.mTalkbackGroup); ++g)
        row(OTHER_ROW_TALKBACK_GROUP, g, other.mChannelMapper.mTalkbackGroup[g]);

    // 0 to 63 analogue, 64 to 127 the two expander links, 128 per I/O port.
    sIOSceneSafeRecallFilter *sockets = record.mSockets;
    WalkSocketRows(visit, SOCKET_ROW_VODAZUV_ANALOGUE, 1, 64, sockets);
    for (int i = 0; i < 128; ++i)
        for (int p = 0; p < int(std::size(other.mIOPortSetup)); ++p)
            visit(SOCKET_COL_PREAMP, 0, eSocketSafeRowType(SOCKET_ROW_VODAZUV_IO_PORT_1 + p), UBYTE(i),
                  sockets[128 + 128 * p + i].mPreamp);

    for (UBYTE s = 0; s < std::size(other.mSourceSelector); ++s)
        row(OTHER_ROW_SOURCE_SELECTOR, s, other.mSourceSelector[s]);

    WalkSocketRows(visit, SOCKET_ROW_VODAZUV_PX12_SLOT_1, 8, 8, sockets + 64);

    WalkControllerSafeCells(visit, IPCONTROLLER_COL_VODAZUV_NR2, record.mIPControllers.mNR2);
    WalkControllerSafeCells(visit, IPCONTROLLER_COL_VODAZUV_NR5, record.mIPControllers.mNR5);
    WalkControllerSafeCells(visit, IPCONTROLLER_COL_VODAZUV_NR9, record.mIPControllers.mNR9);
    WalkGPIOSafeCells(visit, IPCONTROLLER_COL_VODAZUV_GPIO_IN, IPCONTROLLER_COL_VODAZUV_GPIO_OUT, record.mGPIO);

    for (UBYTE n = 0; n < sDynamicsProcessorsSceneSafeRecallFilter::NUMBER_OF_UNITS; ++n)
        visit(DYNAMICS_COL_DYNAMICS, 0, DYNAMICS_ROW_KIV6, n, record.mDynamics.mProcessor[n]);
}
} // namespace SafeCellConverters

template <typename tAction>
void VisitStageBoxOtherSafeCells(cUISceneSafeManager &manager, cStageBoxSceneSafesOrRecallFilter &record)
{
    SafeCellConverters::Run<tAction>(manager, record, "VisitStageBoxOtherSafeCells", [](auto &visit, auto &filter) {
        SafeCellConverters::WalkStageBoxOtherSafeCells(visit, filter);
    });
}
