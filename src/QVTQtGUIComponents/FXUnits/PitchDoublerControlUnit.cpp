/*
 * Builds the pitch doubler's panel from constant tables of places and parameters, one row for each
 * fader and one for each voice. The constructor runs three stages in a fixed order: create the
 * widgets, lay them out, then bind them to the unit's parameters. Later stages use the widget
 * pointers of the first without testing them. Values reach the read-outs through the value
 * interpreters of the driver wrappers made while binding. After construction the panel's own logic
 * is small: a modulation switch changes state and its voice's shade is shown or hidden.
 */
#include "QVTQtGUIComponents/FXUnits/PitchDoublerControlUnit.h"

#include "Common/Misc/FaderLookup.h"
#include "Constants/FaderMeterLookups.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXCCFormat.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXFaderStyles.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"

#include <QColor>

namespace PitchDoublerControlUnitDetail
{
using P = cPitchDoublerControlUnit;

constexpr int SOURCE_FONT = 41;
constexpr int LIBRARY_FONT = 43;
// The project font that the "Active" labels are set in: 12-point bold.
constexpr int ACTIVE_FONT = 4;
// ProjectStyle() looks for exactly this colour, so a changed value needs a project style of the
// same colour and font, or the labels fall back to the first style.
constexpr QRgb ACTIVE_COLOUR = qRgb(235, 235, 235);
constexpr QRgb UNITS_COLOUR = qRgb(255, 255, 255);

// One fader's row. FADERS is indexed by eFader, and so are mFaders and mFaderWrappers, so the rows
// must keep the order of that enum.
struct sFader
{
    UWORD mParameter;
    eFXFaderStyle mStyle;
    QRect mPlace;
    // Where the knob sits on the design; only its height is used.
    QRect mKnob;
};
// Delays on the short scale, cents on the tall one with 0 cents in the
// middle.
const sFader FADERS[P::NUMBER_OF_FADERS] = {
    {P::LEFT_DELAY_PARAM, FX_FADER_STYLE_SHORT, {35, 116, 58, 97}, {39, 116, 52, 29}},
    {P::LEFT_CENT_PARAM, FX_FADER_STYLE_TALL, {123, 40, 58, 173}, {127, 40, 52, 29}},
    {P::RIGHT_DELAY_PARAM, FX_FADER_STYLE_SHORT, {485, 116, 58, 97}, {489, 116, 52, 29}},
    {P::RIGHT_CENT_PARAM, FX_FADER_STYLE_TALL, {574, 40, 58, 173}, {578, 40, 52, 29}},
};

// One voice's places and parameters.
struct sVoicePlaces
{
    // The two fader members are indices into FADERS and mFaders, not parameter numbers.
    int mDelayFader;
    int mCentsFader;
    // Indexed by eDisplay: delay, cents, level.
    QRect mDisplays[P::NUMBER_OF_VOICE_DISPLAYS];
    QRect mRotaries[P::NUMBER_OF_VOICE_ROTARIES];
    // Runs in step with mRotaries, both in eRotary order: speed, depth, level. For the left voice
    // that gives parameters 4, 6 and 2, so the list is not in ascending order.
    UWORD mRotaryParameters[P::NUMBER_OF_VOICE_ROTARIES];
    UWORD mModulationParameter;
    // Has to cover the speed and depth rotaries. On the left it spans x 198 to 320 and y 14 to
    // 179, around speed (265 to 305, 48 to 88) and depth (210 to 250, 102 to 142).
    QRect mShade;
    QRect mModulation;
    QRect mActive;
};
// Indexed by eVoice, left first.
const sVoicePlaces VOICES[P::NUMBER_OF_VOICES] = {
    {P::LEFT_DELAY_FADER,
     P::LEFT_CENTS_FADER,
     {{32, 224, 64, 24}, {129, 224, 44, 24}, {207, 224, 44, 24}},
     {{265, 48, 40, 40}, {210, 102, 40, 40}, {256, 172, 40, 40}},
     {P::LEFT_SPEED_PARAM, P::LEFT_DEPTH_PARAM, P::LEFT_LEVEL_PARAM},
     P::LEFT_MOD_ON_PARAM,
     {198, 14, 122, 165},
     {207, 55, 47, 32},
     {208, 44, 45, 16}},
    {P::RIGHT_DELAY_FADER,
     P::RIGHT_CENTS_FADER,
     {{483, 224, 64, 24}, {579, 224, 44, 24}, {657, 224, 44, 24}},
     {{716, 48, 40, 40}, {662, 102, 40, 40}, {707, 172, 40, 40}},
     {P::RIGHT_SPEED_PARAM, P::RIGHT_DEPTH_PARAM, P::RIGHT_LEVEL_PARAM},
     P::RIGHT_MOD_ON_PARAM,
     {648, 14, 122, 165},
     {657, 55, 47, 32},
     {658, 44, 45, 16}},
};
const QRect WIDTH_PLACE(374, 119, 40, 40);
// The switches' artwork insets, 5 on every side.
const QSize SWITCH_INSET(5, 5);

// The project manager's style of `font` in `colour`; its first style when
// it has none, traced.
const sFontStyle &ProjectStyle(const sFont *font, QRgb colour)
{
    const cProjectFontManager *fonts = cProjectFontManager::Instance();
    // Styles are numbered from 1, so the loop includes STYLE_COUNT itself.
    for (int n = 1; n <= cProjectFontManager::STYLE_COUNT; ++n)
    {
        const sFontStyle &style = fonts->Style(n);
        // Fonts are compared by address, not by content: the caller must pass a pointer to the
        // very font object that the style refers to, as a copy would never match. QColor::rgb()
        // reports an opaque colour, as qRgb() does, so the comparison comes down to red, green and
        // blue.
        if (style.mFont == font && style.mColour != nullptr && style.mColour->rgb() == colour)
            return style;
    }
    // The mask drops the alpha byte: qRgb(235, 235, 235) is traced as ebebeb.
    ERR_TRACE("cPitchDoublerControlUnit: no project style for its font in colour %06x", unsigned(colour & 0xFFFFFF));
    return fonts->Style(1);
}
} // namespace PitchDoublerControlUnitDetail

// Artwork may be absent. The background is then left out, but the widgets are still created,
// placed and bound, so the rest of the class can count on them.
cPitchDoublerControlUnit::cPitchDoublerControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(prefix, parentForm, unit, eFXUnitType(FX_UNIT_TYPE))
{
    SetHelpTag(QStringLiteral("FXPitchDoubler"));
    if (cFXImages *images = Artwork())
        CreateBackgroundPixmap(images->GetPitchDoublerFXUnitBackground());
    CreateComponents();
    // Sets geometry on widgets that CreateComponents() made, so it cannot come first.
    LayoutComponents();
    CreateControls();
}

cFaderWidget *cPitchDoublerControlUnit::GetFader(int which) const
{
    return which >= 0 && which < NUMBER_OF_FADERS ? mFaders[which] : nullptr;
}

cUserControlDriverWrapper *cPitchDoublerControlUnit::GetFaderWrapper(int which) const
{
    return which >= 0 && which < NUMBER_OF_FADERS ? mFaderWrappers[which] : nullptr;
}

cRotaryWidget *cPitchDoublerControlUnit::GetRotary(int voice, int which) const
{
    if (voice < 0 || voice >= NUMBER_OF_VOICES || which < 0 || which >= NUMBER_OF_VOICE_ROTARIES)
        return nullptr;
    return mVoices[voice].mRotaries[which];
}

// Null can also come back for a valid voice and rotary: BindLevel() makes no wrapper for the level
// rotary when the panel has no FX unit.
cUserControlDriverWrapper *cPitchDoublerControlUnit::GetRotaryWrapper(int voice, int which) const
{
    if (voice < 0 || voice >= NUMBER_OF_VOICES || which < 0 || which >= NUMBER_OF_VOICE_ROTARIES)
        return nullptr;
    return mVoices[voice].mRotaryWrappers[which];
}

cTwinTextWidget *cPitchDoublerControlUnit::GetDisplay(int voice, int which) const
{
    if (voice < 0 || voice >= NUMBER_OF_VOICES || which < 0 || which >= NUMBER_OF_VOICE_DISPLAYS)
        return nullptr;
    return mVoices[voice].mDisplays[which];
}

cUserControlSwitch *cPitchDoublerControlUnit::GetModulationSwitch(int voice) const
{
    return voice >= 0 && voice < NUMBER_OF_VOICES ? mVoices[voice].mModulation : nullptr;
}

cUserControlDriverWrapper *cPitchDoublerControlUnit::GetModulationWrapper(int voice) const
{
    return voice >= 0 && voice < NUMBER_OF_VOICES ? mVoices[voice].mModulationWrapper : nullptr;
}

cImageWidget *cPitchDoublerControlUnit::GetShade(int voice) const
{
    return voice >= 0 && voice < NUMBER_OF_VOICES ? mVoices[voice].mShade : nullptr;
}

cTextDisplay *cPitchDoublerControlUnit::GetActiveLabel(int voice) const
{
    return voice >= 0 && voice < NUMBER_OF_VOICES ? mVoices[voice].mActive : nullptr;
}

cRotaryWidget *cPitchDoublerControlUnit::MakeRotary()
{
    auto *rotary = new cRotaryWidget(int(GetControlFlags()), this);
    cFXImages *images = Artwork();
    // One test covers both cases, no artwork and no pot images; the rotary is returned either way.
    if (sAffinePotImages *pot = images != nullptr ? images->GetVocalShiftSmallAffinePot() : nullptr)
        rotary->SetAffinePotImages(pot, false);
    return rotary;
}

// The control must already exist, because its slot is connected here. That is why CreateFaders()
// and CreateRotaries() make a control first and its read-out after it.
cTwinTextWidget *cPitchDoublerControlUnit::MakeDisplay(cUserControl *control)
{
    using namespace PitchDoublerControlUnitDetail;
    const sFontStyle &units = ProjectStyle(&cFontManager::Instance()->mScaledFont9, UNITS_COLOUR);
    auto *display = new cTwinTextWidget(cFontManager::Instance()->mStyle12White, units, this);
    connect(display, &cTwinTextWidget::MousePressed, control, &cUserControl::PublicToggleConnection);
    return display;
}

// Makes two of the voice's three read-outs; the level read-out has to wait for its rotary in
// CreateRotaries().
void cPitchDoublerControlUnit::CreateFaders(int voice)
{
    using namespace PitchDoublerControlUnitDetail;
    sVoice &shown = mVoices[voice];
    for (int f : {VOICES[voice].mDelayFader, VOICES[voice].mCentsFader})
    {
        auto *fader = new cFaderWidget(int(GetControlFlags()), this);
        fader->SetMouseControlForced(true);
        cFXFaderStyles::SetFaderStyle(fader, FADERS[f].mStyle);
        mFaders[f] = fader;
    }
    shown.mDisplays[DELAY_DISPLAY] = MakeDisplay(mFaders[VOICES[voice].mDelayFader]);
    shown.mDisplays[CENTS_DISPLAY] = MakeDisplay(mFaders[VOICES[voice].mCentsFader]);
}

void cPitchDoublerControlUnit::CreateRotaries(int voice)
{
    sVoice &shown = mVoices[voice];
    // The loop variable is a reference to the pointer, so the assignment fills the array itself
    // and not a copy.
    for (cRotaryWidget *&rotary : shown.mRotaries)
        rotary = MakeRotary();
    shown.mDisplays[LEVEL_DISPLAY] = MakeDisplay(shown.mRotaries[LEVEL_ROTARY]);
}

void cPitchDoublerControlUnit::CreateComponents()
{
    using namespace PitchDoublerControlUnitDetail;
    cFXImages *images = Artwork();
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    mSourceName = CreateSourceNameDisplay(fonts->GetStyle(SOURCE_FONT));
    mLibraryScroller = CreateLibraryScroller(fonts->GetStyle(LIBRARY_FONT));
    // Later siblings lie above earlier ones: each shade covers its voice's
    // speed and depth rotaries but not its switch and label.
    for (int voice = 0; voice < NUMBER_OF_VOICES; ++voice)
        CreateFaders(voice);
    for (int voice = 0; voice < NUMBER_OF_VOICES; ++voice)
        CreateRotaries(voice);
    mWidth = MakeRotary();

    // Without artwork this is a null QImage; the shade widgets are created all the same, since
    // LayoutComponents() and Block() use them unchecked.
    const QImage shade = images != nullptr ? images->GetPitchDoublerBlockingImage() : QImage();
    for (sVoice &voice : mVoices)
    {
        voice.mShade = new cImageWidget(this);
        voice.mShade->SetImage(shade, cImageWidget::STRETCHED);
        // Without this attribute the shade, lying on top, would take the mouse events meant for
        // the speed and depth rotaries.
        voice.mShade->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    cSwitchImages *switchImages = images != nullptr ? images->GetPitchDoublerSwitch() : nullptr;
    for (sVoice &voice : mVoices)
        voice.mModulation = new cUserControlSwitch(switchImages, GetControlFlags(), this);
    // Connected before CreateControls() binds the switch, so a change of state caused by the
    // binding already reaches the shade, which exists by now. A direct connection runs the slot
    // inside the emit, so the shade is up to date when the emit returns.
    connect(mVoices[LEFT_VOICE].mModulation, &cUserControlSwitch::StateChangedSignal, this,
            &cPitchDoublerControlUnit::BlockLeft, Qt::DirectConnection);
    connect(mVoices[RIGHT_VOICE].mModulation, &cUserControlSwitch::StateChangedSignal, this,
            &cPitchDoublerControlUnit::BlockRight, Qt::DirectConnection);

    // The address of the manager's own font is passed, as ProjectStyle() matches by address.
    const sFontStyle &active =
        ProjectStyle(&cProjectFontManager::Instance()->ScaledFont(ACTIVE_FONT), ACTIVE_COLOUR);
    // Created last, so the labels lie above the shades and stay readable while modulation is off.
    for (sVoice &voice : mVoices)
        voice.mActive = new cTextDisplay(tr("Active"), active, this);
}

// The tables hold design coordinates, and Design() turns each rectangle into the panel's own. It
// can run again at any time after construction, since it sets geometry and knob heights and
// creates nothing.
void cPitchDoublerControlUnit::LayoutComponents()
{
    using namespace PitchDoublerControlUnitDetail;
    mSourceName->setGeometry(Design(338, 206, 115, 24));
    mLibraryScroller->setGeometry(Design(338, 227, 115, 24));
    for (int f = 0; f < NUMBER_OF_FADERS; ++f)
    {
        const QRect &knob = FADERS[f].mKnob;
        // The whole knob rectangle is converted, but just the resulting height is kept; it is 29
        // design units for all four faders.
        mFaders[f]->SetFaderKnobHeight(Design(knob.x(), knob.y(), knob.width(), knob.height()).height());
        const QRect &place = FADERS[f].mPlace;
        mFaders[f]->setGeometry(Design(place.x(), place.y(), place.width(), place.height()));
    }
    for (int v = 0; v < NUMBER_OF_VOICES; ++v)
    {
        const sVoicePlaces &places = VOICES[v];
        sVoice &voice = mVoices[v];
        for (int d = 0; d < NUMBER_OF_VOICE_DISPLAYS; ++d)
        {
            const QRect &r = places.mDisplays[d];
            voice.mDisplays[d]->setGeometry(Design(r.x(), r.y(), r.width(), r.height()));
        }
        for (int r = 0; r < NUMBER_OF_VOICE_ROTARIES; ++r)
        {
            const QRect &place = places.mRotaries[r];
            voice.mRotaries[r]->setGeometry(Design(place.x(), place.y(), place.width(), place.height()));
        }
        voice.mShade->setGeometry(Design(places.mShade.x(), places.mShade.y(), places.mShade.width(),
                                         places.mShade.height()));
        PlaceSwitch(voice.mModulation, places.mModulation, SWITCH_INSET, SWITCH_INSET);
        voice.mActive->setGeometry(Design(places.mActive.x(), places.mActive.y(), places.mActive.width(),
                                          places.mActive.height()));
    }
    mWidth->setGeometry(Design(WIDTH_PLACE.x(), WIDTH_PLACE.y(), WIDTH_PLACE.width(), WIDTH_PLACE.height()));
}

// Each wrapper must be made before its read-out is connected, because the read-out takes its value
// interpreter from the wrapper.
void cPitchDoublerControlUnit::BindVoice(int v)
{
    using namespace PitchDoublerControlUnitDetail;
    const sVoicePlaces &places = VOICES[v];
    sVoice &voice = mVoices[v];
    const auto show = [](cTwinTextWidget *display, cUserControlDriverWrapper *wrapper) {
        // With no wrapper the read-out stays unconnected. BindLevel() returns null when there is
        // no FX unit.
        if (wrapper != nullptr)
            display->ConnectToValueInterpreter(wrapper->GetValueInterpreter());
    };
    // Each parameter goes in as its index from 0 and as that index plus 1: the left cents fader
    // passes 12 and 13.
    for (int f : {places.mDelayFader, places.mCentsFader})
        mFaderWrappers[f] = BindControl(mFaders[f], FADERS[f].mParameter, FADERS[f].mParameter + 1, cUserControl::DELTA);
    show(voice.mDisplays[DELAY_DISPLAY], mFaderWrappers[places.mDelayFader]);
    show(voice.mDisplays[CENTS_DISPLAY], mFaderWrappers[places.mCentsFader]);
    // The level rotary is left out of this loop because it runs on the fader law, which
    // BindLevel() supplies.
    for (int r : {SPEED_ROTARY, DEPTH_ROTARY})
        voice.mRotaryWrappers[r] = BindControl(voice.mRotaries[r], places.mRotaryParameters[r],
                                               places.mRotaryParameters[r] + 1, cUserControl::LINEAR);
    voice.mRotaryWrappers[LEVEL_ROTARY] =
        BindLevel(voice.mRotaries[LEVEL_ROTARY], places.mRotaryParameters[LEVEL_ROTARY]);
    show(voice.mDisplays[LEVEL_DISPLAY], voice.mRotaryWrappers[LEVEL_ROTARY]);
    voice.mModulationWrapper = BindControl(voice.mModulation, places.mModulationParameter,
                                           places.mModulationParameter + 1, cUserControl::LINEAR);
}

// Makes the wrapper by hand so that it can pass FADER_LOOKUP_TO_0DB. The parameter's record, found
// by program type and index, supplies the value format, and the unit supplies the name and
// parameter to link to.
cUserControlDriverWrapper *cPitchDoublerControlUnit::BindLevel(cRotaryWidget *rotary, UWORD index)
{
    cFXUnit *unit = GetFXUnit();
    // Everything below asks the unit for the program type and the link target, so without one
    // there is nothing to bind.
    if (unit == nullptr)
        return nullptr;
    const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(unit->GetIFXDSPProgType(), index);
    const sIFXParameterType record = cFXProgramDefine::GetParameterType(parameter);
    // Control names count from 1 and parameters from 0. The left level, parameter 2, gets control
    // number 3, which is not to be confused with parameter 3, the right level.
    const QByteArray name = ControlName(FXControlUnitProtocol::PARAM_CONTROL, index + 1);
    auto *wrapper = new cUserControlDriverWrapper(sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(record.mFormat)),
                                                  rotary, name.constData(), &FADER_LOOKUP_TO_0DB,
                                                  GetExternalControllerManager());
    // The law is the range: a range link would only be refused.
    const std::string target = unit->GetFXCCNameToLinkTo(index);
    // The target string is a local, so the pointer passed here is good only until this method
    // returns.
    wrapper->Link(target.c_str(), unit->GetFXCCValueParamToLinkTo(index), 0, true);
    // Set in both directions: a parameter whose control mode is fixed suspends external control of
    // the rotary, and any other mode clears the suspension.
    rotary->SetExternalControlSuspended(parameter.mControlMode == cFXProgramDefine::CONTROL_FIXED);
    return wrapper;
}

void cPitchDoublerControlUnit::CreateControls()
{
    // The bindings do not depend on one another, but all of them need the widgets from
    // CreateComponents().
    BindVoice(LEFT_VOICE);
    BindVoice(RIGHT_VOICE);
    mWidthWrapper = BindControl(mWidth, WIDTH_PARAM, WIDTH_PARAM + 1, cUserControl::LINEAR);
}

// The voice is used as an index unchecked; the two slots below pass the enum's own values.
void cPitchDoublerControlUnit::Block(int voice)
{
    sVoice &shown = mVoices[voice];
    // State 0 is modulation off and shows the shade; any other state hides it. The state is read
    // from the switch at the time of the call, so calling this again does no harm.
    shown.mShade->setVisible(shown.mModulation->GetCurrentState() == 0);
}

// Each switch has a slot of its own, which supplies the voice number to the shared Block().
void cPitchDoublerControlUnit::BlockLeft() { Block(LEFT_VOICE); }

void cPitchDoublerControlUnit::BlockRight() { Block(RIGHT_VOICE); }
