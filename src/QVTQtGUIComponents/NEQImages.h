// The artwork of the 12-band mix PEQ page: the outer bands' bell, shelf and
// pass switches (the pass switches in six states: 12, 24 and 48 dB/octave,
// each off and on), the library and NEQ type buttons and the controls
// background, all under ":/NEQ/". Each getter reads its files on its first
// call and keeps them; switch sets come back as pointers the store owns and
// widgets only borrow. Every set's disabled images are derived from its up
// images except the NEQ type button's. The UI manager holder owns the one
// instance and replaces it with its other image caches. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ResourceImageCache.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QObject>

#include <memory>

class cNEQImages : public QObject
{
    Q_OBJECT
public:
    cNEQImages();
    ~cNEQImages() override;

    cSwitchImages *GetLFBellSwitchImages();
    cSwitchImages *GetLFShelfSwitchImages();
    cSwitchImages *GetLFHPassSwitchImages();
    cSwitchImages *GetHFBellSwitchImages();
    cSwitchImages *GetHFShelfSwitchImages();
    cSwitchImages *GetHFLPassSwitchImages();
    cSwitchImages *GetLibrarySwitchImages();
    cSwitchImages *GetNEQTypeSwitchImages();
    QImage GetControlsBackground();

    // The store of the UI manager holder, or nullptr without one.
    static cNEQImages *Held();

private:
    enum eSet
    {
        LF_BELL,
        LF_SHELF,
        LF_PASS,
        HF_BELL,
        HF_SHELF,
        HF_PASS,
        LIBRARY,
        NEQ_TYPE,
        NUMBER_OF_SETS
    };
    cSwitchImages *Set(eSet set, const char *const *files, unsigned char count, bool deriveDisabled = true);

    std::unique_ptr<cSwitchImages> mSets[NUMBER_OF_SETS];
    cResourceImageCache mImages;
};
