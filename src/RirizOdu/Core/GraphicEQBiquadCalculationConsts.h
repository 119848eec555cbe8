// Per-band constants from which the graphic EQ computes its bell sections.
#pragma once

#include "QVTCommon/Protocol/GraphicEQProtocol.h"

#include <memory>

struct sGraphicEQBiquadCalculationConsts
{
    // Builds one entry per band from the band centre frequencies. Only a
    // 28-band EQ has centre frequencies; other counts are traced and their
    // bands past the 28th are left at zero.
    explicit sGraphicEQBiquadCalculationConsts(unsigned char bandCount);
    ~sGraphicEQBiquadCalculationConsts();

    sGraphicEQBiquadCalculationConsts(const sGraphicEQBiquadCalculationConsts &) = delete;
    sGraphicEQBiquadCalculationConsts &operator=(const sGraphicEQBiquadCalculationConsts &) = delete;

    static constexpr unsigned char NUMBER_OF_BANDS = GraphicEQProtocol::NUMBER_OF_BANDS;

    unsigned char mBandCount;
    // In this order: constant-Q width, non-constant-Q width, hybrid width,
    // angular frequency and bilinear constant. Units copy these pointers.
    std::unique_ptr<double[]> mConstQWidth;
    std::unique_ptr<double[]> mNonConstQWidth;
    std::unique_ptr<double[]> mHybridWidth;
    std::unique_ptr<double[]> mOmega;
    std::unique_ptr<double[]> mBilinearK;
};
