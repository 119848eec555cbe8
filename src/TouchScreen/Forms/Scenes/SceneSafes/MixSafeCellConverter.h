// The mixes area of the filter converters: a mix's own flags, its sends to
// auxes and FX sends and to matrices, kept in the record entry of its (left)
// bus. Each send is converted once, in the sending mix's row; the receiving
// mix's view of it is a twin cell that a load reaches through the twin link.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SafeCellConverters.h"

namespace SafeCellConverters
{
template <typename tVisit>
void WalkMixSafeCells(tVisit &visit, cStageBoxSceneSafesOrRecallFilter &record)
{
    // The count is asked again after every bus, as the configuration is the
    // manager's live copy; an int, so that a count past 255 from an invalid
    // configuration cannot wrap the counter and never end.
    typedef sRouteBuses B;
    const sRouteBuses buses(visit.Configuration());
    for (int b = 0; b < visit.Configuration().GetNumberOfMixes(); ++b)
    {
        if (!visit.Fits(b, cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_MIXES, "mix bus"))
            break;
        UBYTE number = 0;
        const eMixSafeRowType row = cUISceneSafeManager::GetMixTypeAndOffset(UBYTE(b), number, visit.Configuration());
        if (row == MIX_ROW_NONE)
            continue;
        sMixSceneSafeRecallFilter &mix = record.mMixes[b];
        auto cell = [&](eMixSafeColumnType column, UBYTE index, bool &flag) {
            visit(column, index, row, number, flag);
        };
        cell(MIX_COL_EXT_IN_TRIM, 0, mix.mExtInTrim);
        cell(MIX_COL_INSERT_ATTR, 0, mix.mInsertAttributes);
        cell(MIX_COL_PEQ, 0, mix.mPEQ);
        cell(MIX_COL_COMP, 0, mix.mCompressor);
        cell(MIX_COL_NEQ, 0, mix.mNEQ);
        cell(MIX_COL_LEVEL, 0, mix.mLevel);
        cell(MIX_COL_MUTE, 0, mix.mMute);
        cell(MIX_COL_PAN, 0, mix.mPan);
        // A matrix sends to no aux and no FX send.
        if (row != MIX_ROW_MATRIX && row != MIX_ROW_STEREO_MATRIX)
        {
            WalkSends(visit, cell, buses.mBuses[B::AUX], MIX_COL_AUX_ON, mix.mSendOn, mix.mSendLevel, mix.mSendPan);
            WalkSends(visit, cell, buses.mBuses[B::STEREO_AUX], MIX_COL_STEREO_AUX_ON, mix.mSendOn, mix.mSendLevel,
                      mix.mSendPan);
            WalkSends(visit, cell, buses.mBuses[B::FX_SEND], MIX_COL_FX_SEND_ON, mix.mSendOn, mix.mSendLevel, nullptr);
            WalkSends(visit, cell, buses.mBuses[B::STEREO_FX_SEND], MIX_COL_STEREO_FX_SEND_ON, mix.mSendOn, mix.mSendLevel,
                      mix.mSendPan);
        }
        WalkSends(visit, cell, buses.mBuses[B::MATRIX], MIX_COL_MATRIX_ON, mix.mMatrixSendOn, mix.mMatrixSendLevel,
                  nullptr);
        WalkSends(visit, cell, buses.mBuses[B::STEREO_MATRIX], MIX_COL_STEREO_MATRIX_ON, mix.mMatrixSendOn,
                  mix.mMatrixSendLevel, mix.mMatrixSendPan);
        cell(MIX_COL_MAIN_ON, 0, mix.mMainOn);
        cell(MIX_COL_IEM_WEDGE, 0, mix.mIEMWedge);
        WalkDCAsAndMuteGroups(cell, MIX_COL_DCA, MIX_COL_MUTE_GROUP, mix);
        cell(MIX_COL_DELAY, 0, mix.mDelay);
        cell(MIX_COL_NAME_COLOUR, 0, mix.mNameColour);
        cell(MIX_COL_SOURCE_POINT, 0, mix.mSourcePoint);
    }
}
} // namespace SafeCellConverters

template <typename tAction>
void VisitMixSafeCells(cUISceneSafeManager &manager, cStageBoxSceneSafesOrRecallFilter &record)
{
    SafeCellConverters::Run<tAction>(manager, record, "VisitMixSafeCells", [](auto &visit, auto &filter) {
        SafeCellConverters::WalkMixSafeCells(visit, filter);
    });
}
