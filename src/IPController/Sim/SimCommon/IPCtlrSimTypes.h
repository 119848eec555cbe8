// The controller models the on-screen simulator draws, and what each has:
// its channel strips, its scene and the share of the width one strip takes.
#pragma once

enum eIPControllerType : int
{
    IPCTLR_TYPE_NR5 = 1,
    IPCTLR_TYPE_NR9 = 2,
    IPCTLR_TYPE_NR2 = 5,
    IPCTLR_TYPE_NRGP9 = 7
};

struct sIPCtlrSimModel
{
    int mStrips;
    double mStripWidthFactor;
    const char *mScene;
};

// Null for a model that is not simulated.
inline const sIPCtlrSimModel *IPCtlrSimModel(int model)
{
    static constexpr sIPCtlrSimModel NR5{6, 0.125, "qrc:/NR5Sim.qml"};
    static constexpr sIPCtlrSimModel NR9{8, 0.1, "qrc:/NR9Sim.qml"};
    static constexpr sIPCtlrSimModel NR2{1, 0.5, "qrc:/NR2Sim.qml"};
    static constexpr sIPCtlrSimModel NRGP9{8, 0.11, "qrc:/NRGP9Sim.qml"};
    switch (model)
    {
    case IPCTLR_TYPE_NR5: return &NR5;
    case IPCTLR_TYPE_NR9: return &NR9;
    case IPCTLR_TYPE_NR2: return &NR2;
    case IPCTLR_TYPE_NRGP9: return &NRGP9;
    default: return nullptr;
    }
}
