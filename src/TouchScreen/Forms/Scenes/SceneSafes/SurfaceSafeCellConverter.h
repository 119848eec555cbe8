// The control surface's whole filter in the filter converters: its global
// settings and soft rotaries ("Other" rows), soft keys, MIDI strips, the
// preamps of its input sockets, its IP controllers and GPIO units. Which of
// the strip-assign and soft-rotary rows exist follows the surface's bank
// sections and rotary sides; a flag without a row meets no cell.
#pragma once

#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/StageBoxOtherSafeCellConverter.h"

namespace SafeCellConverters
{
template <typename tVisit>
void WalkSurfaceSafeCells(tVisit &visit, cSurfaceSceneSafesOrRecallFilter &record)
{
    sSurfaceOtherSceneSafeRecallFilters &other = record.mOther;
    auto row = [&](eOtherSafeRowType type, UBYTE index, bool &flag) {
        visit(OTHER_COL_COLUMN_1, 0, type, index, flag);
    };
    row(OTHER_ROW_SURFACE_IO_PORT_4, 0, other.mIOPortSetup[0]);
    row(OTHER_ROW_SURFACE_IO_PORT_5, 0, other.mIOPortSetup[1]);
    for (UBYTE s = 0; s < std::size(other.mStripAssigns); ++s)
        row(eOtherSafeRowType(OTHER_ROW_STRIP_ASSIGNS_LEFT + s), 0, other.mStripAssigns[s]);
    row(OTHER_ROW_SURFACE_ILLUMINATION, 0, other.mSurfaceIllumination);
    row(OTHER_ROW_SURFACE_OUTPUT_POLARITY, 0, other.mOutputPolarity);
    row(OTHER_ROW_SURFACE_PX_SAMPLE_RATE, 0, other.mPXOutputSampleRate);

    for (UBYTE k = 0; k < cSurfaceSceneSafesOrRecallFilter::NUMBER_OF_SOFT_KEYS; ++k)
        visit(SOFTKEY_COL_SOFTKEYS, 0, SOFTKEY_ROW_SOFT_KEY, k, record.mSoftKeys[k].mSoftKey);
    for (UBYTE i = 0; i < cSurfaceSceneSafesOrRecallFilter::NUMBER_OF_MIDI_STRIPS; ++i)
    {
        visit(MIDI_COL_MIDI, 0, MIDI_ROW_MIDI_STRIP, i, record.mMIDIStrips[i].mMIDI);
        visit(MIDI_COL_NAME_AND_COLOUR, 0, MIDI_ROW_MIDI_STRIP, i, record.mMIDIStrips[i].mNameColour);
    }

    // 0 to 7 analogue, 8 to 39 the PX5/6 link, then 128 per I/O port 4, 5.
    sIOSceneSafeRecallFilter *sockets = record.mSockets;
    WalkSocketRows(visit, SOCKET_ROW_SURFACE_ANALOGUE, 1, 8, sockets);
    for (int i = 0; i < 128; ++i)
        for (int p = 0; p < int(std::size(other.mIOPortSetup)); ++p)
            visit(SOCKET_COL_PREAMP, 0, eSocketSafeRowType(SOCKET_ROW_SURFACE_IO_PORT_4 + p), UBYTE(i),
                  sockets[40 + 128 * p + i].mPreamp);
    WalkSocketRows(visit, SOCKET_ROW_SURFACE_PX56_SLOT_1, 4, 8, sockets + 8);

    WalkControllerSafeCells(visit, IPCONTROLLER_COL_SURFACE_NR5, record.mIPControllers.mNR5);
    WalkControllerSafeCells(visit, IPCONTROLLER_COL_SURFACE_NR9, record.mIPControllers.mNR9);
    WalkControllerSafeCells(visit, IPCONTROLLER_COL_SURFACE_NR2, record.mIPControllers.mNR2);
    WalkGPIOSafeCells(visit, IPCONTROLLER_COL_SURFACE_GPIO_IN, IPCONTROLLER_COL_SURFACE_GPIO_OUT, record.mGPIO);

    // Right page before left, as the message form pairs them.
    for (UBYTE k = 0; k < std::size(record.mSoftRotaries.mRight); ++k)
    {
        row(OTHER_ROW_SOFT_ROTARY_PAGE_RIGHT, k, record.mSoftRotaries.mRight[k]);
        row(OTHER_ROW_SOFT_ROTARY_PAGE_LEFT, k, record.mSoftRotaries.mLeft[k]);
    }
}
} // namespace SafeCellConverters

template <typename tAction>
void VisitSurfaceSafeCells(cUISceneSafeManager &manager, cSurfaceSceneSafesOrRecallFilter &record)
{
    SafeCellConverters::Run<tAction>(manager, record, "VisitSurfaceSafeCells", [](auto &visit, auto &filter) {
        SafeCellConverters::WalkSurfaceSafeCells(visit, filter);
    });
}
