// The compressor type logos of the processing screens, 45 by 45 pixels, off
// (not bypassed) and on (bypassed), read from the resources on first use.
// The UI manager holder owns the one instance. Any thread.
#pragma once

#include "QVTQtGUIComponents/ResourceImageCache.h"

#include <QObject>

class cCompImages : public QObject
{
    Q_OBJECT
public:
    QImage GetGraph45Logo1176Off() { return Logo("1176", false); }
    QImage GetGraph45Logo1176On() { return Logo("1176", true); }
    QImage GetGraph45LogoDynaCompOff() { return Logo("DynaComp", false); }
    QImage GetGraph45LogoDynaCompOn() { return Logo("DynaComp", true); }
    QImage GetGraph45LogoOptoOff() { return Logo("Opto", false); }
    QImage GetGraph45LogoOptoOn() { return Logo("Opto", true); }
    QImage GetGraph45Logo27JOff() { return Logo("27J", false); }
    QImage GetGraph45Logo27JOn() { return Logo("27J", true); }
    QImage GetGraph45Logo27VUOff() { return Logo("27VU", false); }
    QImage GetGraph45Logo27VUOn() { return Logo("27VU", true); }
    QImage GetGraph45LogoPeakOff() { return Logo("Peak", false); }
    QImage GetGraph45LogoPeakOn() { return Logo("Peak", true); }
    QImage GetGraph45LogoRMSOff() { return Logo("RMS", false); }
    QImage GetGraph45LogoRMSOn() { return Logo("RMS", true); }
    QImage GetGraph45LogoDuckerOff() { return Logo("Ducker", false); }
    QImage GetGraph45LogoDuckerOn() { return Logo("Ducker", true); }
    QImage GetGraph45LogoLevelAmpOff() { return Logo("LevelAmp", false); }
    QImage GetGraph45LogoLevelAmpOn() { return Logo("LevelAmp", true); }
    QImage GetGraph45LogoBusOff() { return Logo("Bus", false); }
    QImage GetGraph45LogoBusOn() { return Logo("Bus", true); }

private:
    QImage Logo(const char *type, bool on);

    cResourceImageCache mImages;
};

// The source-expander gate type's logos in three sizes (45, 65 and 130
// pixels: the processing screens, the east screen, the gate overview), as
// the compressor's.
class cGateImages : public QObject
{
    Q_OBJECT
public:
    QImage GetGraph45LogoSRCEXPOff();
    QImage GetGraph65LogoSRCEXPOff();
    QImage GetGraph130LogoSRCEXPOff();
    QImage GetGraph45LogoSRCEXPOn();
    QImage GetGraph65LogoSRCEXPOn();
    QImage GetGraph130LogoSRCEXPOn();

private:
    cResourceImageCache mImages;
};
