#include "QVTQtGUIComponents/CompImages.h"

QImage cCompImages::Logo(const char *type, bool on)
{
    return mImages.Get(QStringLiteral(":/CompGraphLogos/Comp_%1_Icon_45_%2.png")
                           .arg(QLatin1String(type), on ? QStringLiteral("On") : QStringLiteral("Off")));
}

QImage cGateImages::GetGraph45LogoSRCEXPOff()
{
    return mImages.Get(QStringLiteral(":/GateGraphLogos/GraphLogos/SRCEXP_Icon_45_Off.png"));
}

QImage cGateImages::GetGraph45LogoSRCEXPOn()
{
    return mImages.Get(QStringLiteral(":/GateGraphLogos/GraphLogos/SRCEXP_Icon_45_On.png"));
}

QImage cGateImages::GetGraph65LogoSRCEXPOff()
{
    return mImages.Get(QStringLiteral(":/GateGraphLogos/GraphLogos/SRCEXP_Icon_65_Off.png"));
}

QImage cGateImages::GetGraph65LogoSRCEXPOn()
{
    return mImages.Get(QStringLiteral(":/GateGraphLogos/GraphLogos/SRCEXP_Icon_65_On.png"));
}

QImage cGateImages::GetGraph130LogoSRCEXPOff()
{
    return mImages.Get(QStringLiteral(":/GateGraphLogos/GraphLogos/SRCEXP_Icon_130_Off.png"));
}

QImage cGateImages::GetGraph130LogoSRCEXPOn()
{
    return mImages.Get(QStringLiteral(":/GateGraphLogos/GraphLogos/SRCEXP_Icon_130_On.png"));
}
