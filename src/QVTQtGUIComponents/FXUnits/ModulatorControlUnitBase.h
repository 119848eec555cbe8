// What the five modulator panels (chorus, doubler, flanger, phaser and
// symphonic chorus) share beyond the FX panel base: every rotary is imaged
// and absolute, every control is the primary one of its parameter (control
// number = parameter + 1), every switch is inset by a 5 x 5 design square
// at its two corners, and a program change within the model leaves the
// panel as it is. A toggle's states stand for the lowest values of its
// parameter's full range (state 1 is the lower bound + 16), as the base's
// binding fills the map from the parameter's definition. GUI thread.
#pragma once

#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

#include <QImage>
#include <QMargins>
#include <QRect>

#include <array>

class cRotaryWidget;
struct sAffinePotImages;

class cModulatorControlUnitBase : public cFXControlUnitBase
{
    Q_OBJECT
public:
    // The side of the square a switch's artwork is inset by at each corner.
    static constexpr int INSET = 5;

    using tBackground = QImage (cFXImages::*)();
    using tPotImages = sAffinePotImages *(cFXImages::*)();
    using tSwitchImages = cSwitchImages *(cFXImages::*)();
    // One rotary or switch of a panel's table: the parameter it shows, its
    // artwork (a rotary's pot or a switch's set) and its design rectangle;
    // a switch is inset at its corners unless `mInset` is false.
    struct sPart
    {
        UWORD mParameter;
        tPotImages mPot;
        tSwitchImages mSwitch;
        QRect mPlace;
        bool mInset;
    };

    // The modulator programs keep their definitions whatever the library
    // entry: nothing to apply again.
    void ResetControlUnit() override {}

    cTextDisplay *GetSourceName() const { return mSourceName; }
    cFXLibraryScroller *GetLibraryScroller() const { return mLibraryScroller; }
    // The control the panel shows FX parameter `index` on and its wrapper;
    // null for a parameter the panel leaves alone.
    cUserControl *GetControl(UWORD index) const;
    cUserControlDriverWrapper *GetWrapper(UWORD index) const;

protected:
    // Sets the help tag, then the model's artwork, in the order every
    // panel does; the derived constructor then builds its components.
    cModulatorControlUnitBase(const char *name, cFormBase *parentForm, cFXUnit *unit, eFXUnitType type,
                              const char *helpTag, tBackground background);

    // FX font style `n`, counted from 0 (the manager counts from 1).
    static const sFontStyle &FontStyle(int n);
    // The insets of a switch at `design`, as QMargins (left, top, right,
    // bottom) scaled at each corner.
    static QMargins Insets(const QRect &design);
    static void Place(QWidget *widget, const QRect &design);
    // A switch at `design`, inset at its corners.
    static void PlaceToggle(cUserControlSwitch *toggle, const QRect &design);

    // The source feeding the unit and the program scroller, in FX font
    // styles `sourceStyle` and `libraryStyle`.
    void CreateNameDisplays(int sourceStyle, int libraryStyle);
    void PlaceNameDisplays(const QRect &source, const QRect &library);
    cRotaryWidget *MakeRotary(const sAffinePotImages *images);
    cUserControlSwitch *MakeToggle(cSwitchImages *images);
    // Binds `control` as the primary, absolute control of FX parameter
    // `index`; the panel remembers both for GetControl and GetWrapper.
    cUserControlDriverWrapper *Bind(cUserControl *control, UWORD index);
    // Each part of a table, in the table's order: made (and remembered as
    // its parameter's control), placed at its design rectangle, bound.
    template <size_t N> void CreateParts(const sPart (&parts)[N])
    {
        for (const sPart &part : parts)
            CreatePart(part);
    }
    template <size_t N> void LayoutParts(const sPart (&parts)[N])
    {
        for (const sPart &part : parts)
            LayoutPart(part);
    }
    template <size_t N> void BindParts(const sPart (&parts)[N])
    {
        for (const sPart &part : parts)
            Bind(GetControl(part.mParameter), part.mParameter);
    }

private:
    // A part's control, remembered as `index`'s before it is bound.
    void Remember(cUserControl *control, UWORD index);
    void CreatePart(const sPart &part);
    void LayoutPart(const sPart &part);

    cTextDisplay *mSourceName = nullptr;
    cFXLibraryScroller *mLibraryScroller = nullptr;
    std::array<cUserControl *, FXManagerProtocol::NUMBER_OF_VALUES> mControls{};
    std::array<cUserControlDriverWrapper *, FXManagerProtocol::NUMBER_OF_VALUES> mWrappers{};
};
