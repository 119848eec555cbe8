// What the dynamics graph benchmarks share: a band meter message as the
// metering repeater sends it, and a main that runs the comparing reporter
// over an offscreen application with a registry for the graphs' meter
// objects (no dispatch thread: the benchmarks hand messages over
// themselves).
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/DynamicsFormProtocol.h"

#include "ComparingReporter.h"

#include <QApplication>

inline cJTNetMessage BandMeterMessage(int band, SWORD level)
{
    cJTNetMessage message;
    message.mMethod = UWORD(DynamicsFormProtocol::M_BAND_METER + band);
    message.SetLength(2);
    message.SetDataBufferUBYTE(UBYTE(UWORD(level) >> 8), 0);
    message.SetDataBufferUBYTE(UBYTE(level), 1);
    return message;
}

template <typename tReporter> int RunGraphBenchmarks(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    gRegistryRouter = new cRegistryRouter;
    const int result = RunComparingBenchmarks<tReporter>(&argc, argv);
    delete gRegistryRouter;
    gRegistryRouter = nullptr;
    return result;
}
