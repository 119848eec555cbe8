// The A76 skin of the compressor page: two looks swapped by its A/B
// switch, four stepped rotaries with their connection lamps, the ratio
// push buttons with "all buttons in", and a meter of three quantities that
// turns blue with all buttons in.
#include "TouchScreen/Forms/Processing/CompressorForm.h"

#include "Constants/CompressorModelTables.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CompressorSkinsProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTQtGUIComponents/CompImages.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "TouchScreen/Forms/Processing/Compressor/CompSkinParts.h"
#include "TouchScreen/Forms/Processing/DynamicsFormParts.h"

namespace CompA76SkinDetail
{
namespace K = CompressorSkinsProtocol;
namespace M = MeteringProtocol;
namespace S = ChannelSelectorProtocol;
using Parts = cCompSkinParts;
using Skin = sCompA76Skin;
// Reference for the third meter. It is passed both when the meter is created and again by
// SetAmplifier76VUMode, so the two uses have to stay on this one constant.
constexpr short PLUS_8_REFERENCE = 2560;
constexpr short BLUE_GR_REFERENCE = 6144;
// Kept as a plain int and cast to cVUMeterWidget::eVUType where it is used. It replaces
// Parts::VU_GAIN_REDUCTION while all buttons are in.
constexpr int BLUE_GR_TYPE = 2;
// Ballistics are given as a pair of steps: attack is positive and decay negative. Both output
// meters share this pair, so switching between them changes the reference but not the needle's
// speed.
constexpr SWORD OUTPUT_ATTACK = 307;
constexpr SWORD OUTPUT_DECAY = -128;
constexpr SWORD GR_ATTACK = 64;
constexpr SWORD GR_DECAY = -256;
// The largest signed 16-bit step, so with all buttons in the needle's attack is as fast as the
// type can express, against 64 for the normal gain reduction.
constexpr SWORD BLUE_GR_ATTACK = 0x7FFF;
constexpr SWORD BLUE_GR_DECAY = -128;
// All three VU meters sit at this same point in the panel, one on top of another, which is why no
// more than one may be visible at a time.
const QPoint METERS_IN_PANEL(19, 28);
// Indexed by the Skin::ROTARY_ constants, like the other per-rotary arrays here. A new order has
// to be made in all of them together.
const QPoint LAMPS[Skin::NUMBER_OF_ROTARIES] = {{72, 266}, {224, 266}, {365, 48}, {360, 276}};
// The ratio buttons top down (20, 12, 8, 4) and their container indices.
const int RATIO_Y[4] = {70, 115, 160, 205};
// Entry b belongs to RATIO_Y[b]: b = 0 is the button at y = 70 with container index 4, b = 3 the
// one at y = 205 with index 1. Index 0, all buttons, is missing because that button is created on
// its own.
const int RATIO_INDEX[4] = {4, 3, 2, 1};

// Every picture of one look.
struct sLook
{
    // The QImage members are null and the pointers below are nullptr in a default-built sLook,
    // which is what CreateA76Skin works with when there are no images.
    QImage mBackground;
    QImage mPanel;
    QImage mAllOn;
    std::array<QImage, Skin::NUMBER_OF_ROTARIES> mLampOn;
    std::array<QImage, Skin::NUMBER_OF_ROTARIES> mLampOff;
    // Plain pointers handed out by cCompImages. An sLook is a short-lived local and does not
    // delete them.
    std::array<sAffinePotImages *, Skin::NUMBER_OF_ROTARIES> mRotaries{};
    // In the container's order: all, 4, 8, 12, 20.
    std::array<cSwitchImages *, 5> mRatio{};
    // In the order of the meter mode: 0 gain reduction, 1 output, 2 output plus 8.
    std::array<cSwitchImages *, 3> mMeter{};
    cSwitchImages *mAB = nullptr;
    sVUMeterImages *mVU = nullptr;
};

// Collects the complete picture set of one look, so that callers index by rotary or button and
// need not know which look is on. The old set is filled and returned early; anything else falls
// through to the silver set. Both halves must fill the same members in the same order, or a
// control would change its meaning when the look is swapped.
sLook Look(cCompImages &i, bool old)
{
    sLook look;
    if (old)
    {
        look.mBackground = i.GetAmplifier76BackgroundOld();
        look.mPanel = i.GetAmplifier76OldCompoundBackground();
        look.mAllOn = i.GetAmplifier76AllOnOld();
        look.mLampOn = {i.GetAmplifier76InputOnOld(), i.GetAmplifier76OutputOnOld(), i.GetAmplifier76AttackOnOld(),
                        i.GetAmplifier76ReleaseOnOld()};
        look.mLampOff = {i.GetAmplifier76InputOffOld(), i.GetAmplifier76OutputOffOld(),
                         i.GetAmplifier76AttackOffOld(), i.GetAmplifier76ReleaseOffOld()};
        look.mRotaries = {i.GetAmplifier76LargeInputRotaryOld(), i.GetAmplifier76LargeOutputRotaryOld(),
                          i.GetAmplifier76SmallAttackRotaryOld(), i.GetAmplifier76SmallReleaseRotaryOld()};
        // The all-buttons entry borrows the pictures of the 4 button. That switch is hidden on
        // creation and SetAmplifier76ToRatio does not show it, so the entry just has to be valid
        // for SetSwitchImages.
        look.mRatio = {i.GetAmplifier76Switch4Old(), i.GetAmplifier76Switch4Old(), i.GetAmplifier76Switch8Old(),
                       i.GetAmplifier76Switch12Old(), i.GetAmplifier76Switch20Old()};
        look.mMeter = {i.GetAmplifier76GRSwitchOld(), i.GetAmplifier76OutSwitchOld(), i.GetAmplifier76OffSwitchOld()};
        look.mAB = i.GetAmplifier76ABSwitchOld();
        look.mVU = i.GetAmplifier76VUOldImages();
        return look;
    }
    look.mBackground = i.GetAmplifier76BackgroundSilver();
    look.mPanel = i.GetAmplifier76SilverCompoundBackground();
    look.mAllOn = i.GetAmplifier76AllOnSilver();
    look.mLampOn = {i.GetAmplifier76InputOnSilver(), i.GetAmplifier76OutputOnSilver(),
                    i.GetAmplifier76AttackOnSilver(), i.GetAmplifier76ReleaseOnSilver()};
    look.mLampOff = {i.GetAmplifier76InputOffSilver(), i.GetAmplifier76OutputOffSilver(),
                     i.GetAmplifier76AttackOffSilver(), i.GetAmplifier76ReleaseOffSilver()};
    look.mRotaries = {i.GetAmplifier76LargeInputRotarySilver(), i.GetAmplifier76LargeOutputRotarySilver(),
                      i.GetAmplifier76SmallAttackRotarySilver(), i.GetAmplifier76SmallReleaseRotarySilver()};
    look.mRatio = {i.GetAmplifier76Switch4Silver(), i.GetAmplifier76Switch4Silver(), i.GetAmplifier76Switch8Silver(),
                   i.GetAmplifier76Switch12Silver(), i.GetAmplifier76Switch20Silver()};
    look.mMeter = {i.GetAmplifier76GRSwitchSilver(), i.GetAmplifier76OutSwitchSilver(),
                   i.GetAmplifier76OffSwitchSilver()};
    look.mAB = i.GetAmplifier76ABSwitchSilver();
    look.mVU = i.GetAmplifier76VUSilverImages();
    return look;
}

// Puts a picture into an existing widget in the same sizing mode that the skin background uses.
void Show(cImageWidget *picture, const QImage &image)
{
    picture->SetImage(image, cImageWidget::FIXED_TO_IMAGE);
}
} // namespace CompA76SkinDetail

// Builds the widgets in the silver look, links them to their drivers, and finally calls the same
// setters that later changes go through, so the first display and every update share one path. The
// order matters: those setters touch the rotaries, lamps, switches and meters, so all of them must
// exist before the first call.
void cCompressorForm::CreateA76Skin()
{
    using namespace CompA76SkinDetail;
    cCompImages *images = Parts::Images();
    cImageWidget *skin = mSkins[SKIN_A76];
    // Silver is just the starting point. SetAmplifier76AB at the end replaces it with the look
    // that matches the switch's state.
    const sLook look = images != nullptr ? Look(*images, false) : sLook();
    skin->SetImage(look.mBackground, cImageWidget::FIXED_TO_IMAGE);
    skin->move(5, 35);
    // A null QImage has the size 0 x 0, so resizing to it would collapse the skin and hide its
    // children.
    if (!look.mBackground.isNull())
        skin->resize(look.mBackground.size());

    // This and the next three arrays run in the order input, output, attack, release. The loop
    // reads them with one index, so an entry moved in one array must move in the others.
    const QPoint rotaryAt[Skin::NUMBER_OF_ROTARIES] = {{22, 129}, {183, 129}, {340, 59}, {340, 174}};
    const char *const names[Skin::NUMBER_OF_ROTARIES] = {K::COMP_76_INPUT, K::COMP_76_OUTPUT, K::COMP_76_ATTACK,
                                                         K::COMP_76_RELEASE};
    const cJTCCFormat *formats[Skin::NUMBER_OF_ROTARIES] = {&CC_FORMAT_GAIN_DB_1DP, &CC_FORMAT_GAIN_DB_1DP,
                                                            &CC_FORMAT_TIME_SEC_INVERTED, &CC_FORMAT_TIME_SEC_INVERTED};
    const cNonLinearLookup *tables[Skin::NUMBER_OF_ROTARIES] = {
        &PeakLimiter76InputLookup(), &PeakLimiter76OutputLookup(), &PeakLimiter76AttackLookup(),
        &PeakLimiter76ReleaseLookup()};
    const UWORD parameters[Skin::NUMBER_OF_ROTARIES] = {S::PARAM_COMPRESSOR_76_INPUT, S::PARAM_COMPRESSOR_76_OUTPUT,
                                                        K::PARAM_COMPRESSOR_76_ATTACK, K::PARAM_COMPRESSOR_76_RELEASE};
    for (int r = 0; r < Skin::NUMBER_OF_ROTARIES; ++r)
    {
        // The index r ties together picture, position, protocol name, format, lookup table and
        // parameter. For r = 2 that is the attack rotary at (340, 59) with the inverted seconds
        // format and the attack table.
        mA76.mRotaries[size_t(r)] =
            Parts::SteppedRotary(mSkinLinks, this, skin, look.mRotaries[size_t(r)], rotaryAt[r], Prefixed(names[r]),
                                 formats[r], *tables[r], parameters[r]);
        // Lamps start as off whatever the connection is. The closing SetAmplifier76AB asks each
        // rotary for its real state.
        mA76.mLamps[size_t(r)] = Parts::Picture(skin, look.mLampOff[size_t(r)], LAMPS[r]);
    }
    // The signal carries just the connected flag, not which rotary sent it, so each rotary gets a
    // slot of its own that adds the index.
    connect(mA76.mRotaries[Skin::ROTARY_INPUT].mRotary, &cUserControl::ConnectionChanged, this,
            &cCompressorForm::Amplifier76InputRotaryConnectionChanged);
    connect(mA76.mRotaries[Skin::ROTARY_OUTPUT].mRotary, &cUserControl::ConnectionChanged, this,
            &cCompressorForm::Amplifier76OutputRotaryConnectionChanged);
    connect(mA76.mRotaries[Skin::ROTARY_ATTACK].mRotary, &cUserControl::ConnectionChanged, this,
            &cCompressorForm::Amplifier76AttackRotaryConnectionChanged);
    connect(mA76.mRotaries[Skin::ROTARY_RELEASE].mRotary, &cUserControl::ConnectionChanged, this,
            &cCompressorForm::Amplifier76ReleaseRotaryConnectionChanged);

    // The buttons only show the ratio: the touch areas over them choose it.
    const char *const ratioNames[4] = {"Amplifier76Switch20", "Amplifier76Switch12", "Amplifier76Switch8",
                                       "Amplifier76Switch4"};
    // The container's index is the ratio's state: 0 all buttons, then 4, 8, 12 and 20 as 1 to 4.
    mA76.mRatio = new cRadioButtonContainer(this);
    // Shares the rectangle of the 4 button and stays hidden. It exists so that the container has a
    // state 0 for all buttons in; what the user sees for that state is the mAllOn picture.
    mA76.mRatioSwitches[0] = Parts::Switch(skin, QStringLiteral("Amplifier76SwitchAll"), look.mRatio[0],
                                           QRect(464, 205, 67, 45));
    mA76.mRatioSwitches[0]->hide();
    // Goes down the screen while storing by container index: b = 1 makes the 12 button at y = 115
    // and puts it in slot 3.
    for (int b = 0; b < 4; ++b)
        mA76.mRatioSwitches[size_t(RATIO_INDEX[b])] = Parts::Switch(
            skin, QString::fromLatin1(ratioNames[b]), look.mRatio[size_t(RATIO_INDEX[b])], QRect(464, RATIO_Y[b], 67, 45));
    // Buttons are added in array order, which is what makes the array index equal to the
    // container's index. Adding them in screen order would select the wrong ratio.
    for (cSwitchWidget *button : mA76.mRatioSwitches)
    {
        button->SetMouseControlSuspended(true);
        mA76.mRatio->AddButton(button);
    }
    // Placed at the top of the button column, at (464, 70), because it stands in for the four
    // ratio buttons, which are hidden while it is shown.
    mA76.mAllOn = Parts::Picture(skin, look.mAllOn, QPoint(464, 70));
    mA76.mAllOff = Parts::Picture(skin, images ? images->GetAmplifier76AllOffSilver() : QImage(), QPoint(464, 264));
    // The first four rectangles lie exactly over the ratio buttons from 20 down to 4, each 45 high
    // and so starting 45 apart; the fifth covers the all-buttons picture below them. The order
    // must match the slots in pressed.
    const QRect areas[5] = {{464, 70, 67, 45}, {464, 115, 67, 45}, {464, 160, 67, 45}, {464, 205, 67, 45},
                            {464, 264, 65, 45}};
    void (cCompressorForm::*pressed[5])() = {
        &cCompressorForm::Amplifier76TransparentRatio20Pressed, &cCompressorForm::Amplifier76TransparentRatio12Pressed,
        &cCompressorForm::Amplifier76TransparentRatio8Pressed, &cCompressorForm::Amplifier76TransparentRatio4Pressed,
        &cCompressorForm::Amplifier76TransparentRatioAllPressed};
    for (size_t a = 0; a < mA76.mTouchAreas.size(); ++a)
    {
        // Fully transparent, and created after the buttons and pictures: Qt stacks a new child
        // above its siblings, so the area gets the press before whatever lies under it.
        auto *area = new cColouredWidget(skin, QColor(0, 0, 0, 0));
        area->setGeometry(areas[a]);
        area->SetMouseReportingEnabled(true);
        // Copied out of the local array so that the lambda holds the member pointer by value. A
        // reference to the array would dangle once this method returns.
        const auto slot = pressed[a];
        connect(area, &cColouredWidget::Pressed, this, [this, slot](QPoint) { (this->*slot)(); });
        mA76.mTouchAreas[a] = area;
    }
    mA76.mRatioDriver = new cSwitchControlDriverWrapper(mA76.mRatio, Prefixed(K::COMP_76_RATIO).c_str());
    // The unit keeps a button past the five: shown as the last without
    // sending that one in its place.
    if (cSwitchWidgetDriver *driver = mA76.mRatioDriver->GetDriver())
        driver->KeepValuesPastStates(UBYTE(mA76.mRatioSwitches.size() - 1));
    // The link is queued here and made when the bindings are run, and the audio object is asked
    // for at that moment. The lambda captures the driver pointer by value, so the driver must
    // still exist then.
    mSkinLinks.mBindings.push_back([driver = mA76.mRatioDriver] {
        cDynamicsFormParts::LinkValue(S::PARAM_COMPRESSOR_76_RATIO, driver->GetAudioObject());
    });
    // Redraws the buttons from the container's state. A touch does not redraw anything itself: it
    // changes the state, and this signal does the rest.
    connect(mA76.mRatio, &cRadioButtonContainer::SelectedIndexChanged, this, &cCompressorForm::SetAmplifier76Ratio);

    const char *const meterNames[3] = {"Amplifier76GRSwitch", "Amplifier76OutSwitch", "Amplifier76OutPlus8Switch"};
    // Added in the order gain reduction, output, output plus 8, so the selected index can be
    // passed on unchanged as the Mode of SetAmplifier76VUMode.
    mA76.mMeterMode = new cRadioButtonContainer(this);
    for (int m = 0; m < 3; ++m)
    {
        // Three switches of width 49 placed edge to edge, at x = 580, 629 and 678.
        mA76.mMeterSwitches[size_t(m)] = Parts::Switch(skin, QString::fromLatin1(meterNames[m]),
                                                       look.mMeter[size_t(m)], QRect(580 + 49 * m, 208, 49, 45));
        mA76.mMeterMode->AddButton(mA76.mMeterSwitches[size_t(m)]);
    }
    connect(mA76.mMeterMode, &cRadioButtonContainer::SelectedIndexChanged, this,
            &cCompressorForm::SetAmplifier76VUMode);

    mA76.mAB = Parts::Switch(skin, QStringLiteral("Amplifier76ABSwitch"), look.mAB, QRect(616, 267, 65, 44));
    mA76.mABDriver = Parts::BindSwitch(mSkinLinks, mA76.mAB, Prefixed(K::COMP_76_AB), S::PARAM_COMPRESSOR_76_AB);
    connect(mA76.mAB, &cSwitchWidget::StateChangedSignal, this, &cCompressorForm::SetAmplifier76AB);

    // The parent of the three meters, so their position is relative to it, and
    // SetAmplifier76VUMode can change the picture behind them without moving them.
    mA76.mMeterPanel = Parts::Picture(skin, look.mPanel, QPoint(559, 73));
    mA76.mGainReduction = Parts::VU(mSkinLinks, mA76.mMeterPanel, look.mVU, METERS_IN_PANEL, Parts::VU_REFERENCE,
                                    Parts::VU_GAIN_REDUCTION, Prefixed(K::COMP_76_GR_METER), GR_ATTACK, GR_DECAY,
                                    M::P_SELECTED_COMPRESSOR_GAIN_REDUCTION);
    mA76.mOutput = Parts::VU(mSkinLinks, mA76.mMeterPanel, look.mVU, METERS_IN_PANEL, Parts::VU_REFERENCE,
                             Parts::VU_LEVEL, Prefixed(K::COMP_76_OUTPUT_METER), OUTPUT_ATTACK, OUTPUT_DECAY,
                             M::P_SELECTED_COMPRESSOR_OUTPUT);
    // Linked to the same metering parameter as mOutput. The differences are the reference and the
    // protocol name.
    mA76.mOutputPlus8 = Parts::VU(mSkinLinks, mA76.mMeterPanel, look.mVU, METERS_IN_PANEL, PLUS_8_REFERENCE,
                                  Parts::VU_LEVEL, Prefixed(K::COMP_76_OUTPUT_PLUS_8_METER), OUTPUT_ATTACK,
                                  OUTPUT_DECAY, M::P_SELECTED_COMPRESSOR_OUTPUT);
    // Hidden until the setters below choose one; otherwise the three would be drawn over each
    // other.
    for (const sCompSkinVU *meter : {&mA76.mGainReduction, &mA76.mOutput, &mA76.mOutputPlus8})
        meter->mMeter->hide();

    // The connections above report changes, so the state the container already has must be read
    // and applied by hand. The UBYTE cast keeps the index from being negative.
    mA76.mRatioIndex = int(UBYTE(mA76.mRatio->mCurrentState));
    SetAmplifier76ToRatio(eAmplifier76Ratio(mA76.mRatioIndex));
    // Runs last, as it repaints the skin in the right look and refreshes the lamps and the meter
    // as well.
    SetAmplifier76AB(mA76.mAB->GetState());
}

void cCompressorForm::SetAmplifier76Ratio(UBYTE Ratio)
{
    SetAmplifier76ToRatio(eAmplifier76Ratio(Ratio));
}

// Switches the display between four separate buttons and the one all-buttons picture, then
// refreshes the meter, whose colour depends on the ratio. It sends nothing and does not change the
// container; PickAmplifier76Ratio does that.
void cCompressorForm::SetAmplifier76ToRatio(eAmplifier76Ratio ratio)
{
    const int index = int(ratio);
    // The range test and the loops rely on the values for 4, 8, 12 and 20 being consecutive and
    // equal to the container's indices.
    if (index >= AMPLIFIER_76_RATIO_4 && index <= AMPLIFIER_76_RATIO_20)
    {
        for (int b = AMPLIFIER_76_RATIO_4; b <= AMPLIFIER_76_RATIO_20; ++b)
            mA76.mRatioSwitches[size_t(b)]->show();
        mA76.mAllOff->show();
        mA76.mAllOn->hide();
        // Must be stored before SetAmplifier76VUMode is called below, since that method reads it
        // to decide whether the meter is blue.
        mA76.mRatioIndex = index;
    }
    else if (index == AMPLIFIER_76_RATIO_ALL)
    {
        // The buttons are hidden rather than deselected, so leaving this state just has to show
        // them again.
        for (int b = AMPLIFIER_76_RATIO_4; b <= AMPLIFIER_76_RATIO_20; ++b)
            mA76.mRatioSwitches[size_t(b)]->hide();
        mA76.mAllOff->hide();
        mA76.mAllOn->show();
        mA76.mRatioIndex = index;
    }
    else
    {
        // An unknown ratio leaves the buttons and mRatioIndex as they were. The meter is still
        // refreshed, with the previous ratio.
        ERR_TRACE("Unahndled Ratio: %d", index);
    }
    // Repeats the current mode, not to change it but to swap the panel, pictures and ballistics
    // when all buttons go in or out.
    SetAmplifier76VUMode(UBYTE(mA76.mMeterModeIndex));
}

// The common path of the five touch areas. Selecting the index in the container is what triggers
// the redraw and the driver; the buttons themselves take no mouse input.
void cCompressorForm::PickAmplifier76Ratio(eAmplifier76Ratio ratio)
{
    // A button kept past the five shows as the last: picking that one
    // changes nothing shown but is still the user's choice to send. Any
    // other changes the state, which ends the kept button by itself.
    cSwitchWidgetDriver *driver = mA76.mRatioDriver->GetDriver();
    // Example: the unit holds a value of 6, shown as index 4. Touching 20 picks index 4 as well,
    // so the states compare equal and the kept value has to be dropped explicitly, before the
    // index is selected.
    if (driver != nullptr && int(ratio) == int(UBYTE(mA76.mRatio->mCurrentState)))
        driver->ForgetKeptValue();
    mA76.mRatio->SetSelectedButtonIndex(UBYTE(ratio));
}

void cCompressorForm::Amplifier76TransparentRatio20Pressed()
{
    PickAmplifier76Ratio(AMPLIFIER_76_RATIO_20);
}

void cCompressorForm::Amplifier76TransparentRatio12Pressed()
{
    PickAmplifier76Ratio(AMPLIFIER_76_RATIO_12);
}

void cCompressorForm::Amplifier76TransparentRatio8Pressed()
{
    PickAmplifier76Ratio(AMPLIFIER_76_RATIO_8);
}

void cCompressorForm::Amplifier76TransparentRatio4Pressed()
{
    PickAmplifier76Ratio(AMPLIFIER_76_RATIO_4);
}

void cCompressorForm::Amplifier76TransparentRatioAllPressed()
{
    PickAmplifier76Ratio(AMPLIFIER_76_RATIO_ALL);
}

// Sets one lamp from the current look and the given connection state. It serves both a change of
// connection and a change of look. Without images the lamp keeps its picture.
void cCompressorForm::Amplifier76Lamp(int rotary, bool connected)
{
    using namespace CompA76SkinDetail;
    cCompImages *images = Parts::Images();
    if (images == nullptr)
        return;
    // Reads mOld, so a caller that changes the look must set it first.
    const sLook look = Look(*images, mA76.mOld);
    Show(mA76.mLamps[size_t(rotary)], connected ? look.mLampOn[size_t(rotary)] : look.mLampOff[size_t(rotary)]);
}

void cCompressorForm::Amplifier76InputRotaryConnectionChanged(bool Connected)
{
    Amplifier76Lamp(sCompA76Skin::ROTARY_INPUT, Connected);
}

void cCompressorForm::Amplifier76OutputRotaryConnectionChanged(bool Connected)
{
    Amplifier76Lamp(sCompA76Skin::ROTARY_OUTPUT, Connected);
}

void cCompressorForm::Amplifier76AttackRotaryConnectionChanged(bool Connected)
{
    Amplifier76Lamp(sCompA76Skin::ROTARY_ATTACK, Connected);
}

void cCompressorForm::Amplifier76ReleaseRotaryConnectionChanged(bool Connected)
{
    Amplifier76Lamp(sCompA76Skin::ROTARY_RELEASE, Connected);
}

// Any value but 0 selects the old look. The flag is stored first because the three steps after it
// all read it, and between them they cover the skin: general pictures, then lamps, then the meter.
void cCompressorForm::SetAmplifier76AB(UBYTE AB)
{
    mA76.mOld = AB != 0;
    // Leaves out the lamps and the meter, since their pictures also depend on the connection and
    // on the ratio and mode. The calls that follow see to those.
    ApplyAmplifier76Look();
    for (int r = 0; r < sCompA76Skin::NUMBER_OF_ROTARIES; ++r)
        Amplifier76Lamp(r, mA76.mRotaries[size_t(r)].mRotary->IsControlConnected());
    // Needed even though the mode is unchanged: the meter panel and the VU pictures belong to the
    // look too.
    SetAmplifier76VUMode(UBYTE(mA76.mMeterModeIndex));
}

// Swaps the pictures on the existing widgets instead of building them again, so values,
// connections and driver links stay in place.
void cCompressorForm::ApplyAmplifier76Look()
{
    using namespace CompA76SkinDetail;
    cCompImages *images = Parts::Images();
    if (images == nullptr)
        return;
    const sLook look = Look(*images, mA76.mOld);
    mA76.mAB->SetSwitchImages(look.mAB);
    for (size_t r = 0; r < mA76.mRotaries.size(); ++r)
        mA76.mRotaries[r].mRotary->SetAffinePotImages(look.mRotaries[r], false);
    // Covers all five switches, including the hidden one at index 0, because the array and
    // look.mRatio have the same order.
    for (size_t b = 0; b < mA76.mRatioSwitches.size(); ++b)
        mA76.mRatioSwitches[b]->SetSwitchImages(look.mRatio[b]);
    Show(mA76.mAllOn, look.mAllOn);
    for (size_t m = 0; m < mA76.mMeterSwitches.size(); ++m)
        mA76.mMeterSwitches[m]->SetSwitchImages(look.mMeter[m]);
    Show(mSkins[SKIN_A76], look.mBackground);
}

// Chooses which of the three stacked meters is visible and sets it up for the current ratio and
// look. It is also the refresh used by SetAmplifier76ToRatio and SetAmplifier76AB, so it must be
// harmless to call again with the same mode.
void cCompressorForm::SetAmplifier76VUMode(UBYTE Mode)
{
    using namespace CompA76SkinDetail;
    // Checked before anything is stored, so a bad mode leaves the current meter and
    // mMeterModeIndex untouched.
    if (Mode > 2)
    {
        ERR_TRACE("Unahndled State: %d", int(Mode));
        return;
    }
    // Remembered so that a later change of ratio or look can repeat this mode.
    mA76.mMeterModeIndex = Mode;
    cCompImages *images = Parts::Images();
    const bool blue = mA76.mRatioIndex == AMPLIFIER_76_RATIO_ALL;
    sVUMeterImages *vu = nullptr;
    if (images != nullptr)
    {
        // Blue takes precedence over the A/B look: with all buttons in, both looks get the same
        // panel and the same VU pictures.
        Show(mA76.mMeterPanel, blue ? images->GetAmplifier76BlueCompoundBackground() : Look(*images, mA76.mOld).mPanel);
        vu = blue ? images->GetAmplifier76VUBlueImages() : Look(*images, mA76.mOld).mVU;
    }
    const sCompSkinVU *shown = Mode == 0 ? &mA76.mGainReduction : Mode == 1 ? &mA76.mOutput : &mA76.mOutputPlus8;
    // Goes through all three so that exactly one ends up visible, whichever was shown before.
    for (const sCompSkinVU *meter : {&mA76.mGainReduction, &mA76.mOutput, &mA76.mOutputPlus8})
        meter->mMeter->setVisible(meter == shown);
    // Without pictures the right meter is still made visible, but Init is not called with a null
    // pointer.
    if (vu == nullptr)
        return;
    if (Mode == 0)
    {
        // Reference, type and steps are written on every call, in the normal case too. That is how
        // the meter returns from blue to 64 and -256 after running at 0x7FFF and -128.
        shown->mMeter->Init(vu, true, blue ? BLUE_GR_REFERENCE : Parts::VU_REFERENCE);
        shown->mMeter->SetType(cVUMeterWidget::eVUType(blue ? BLUE_GR_TYPE : Parts::VU_GAIN_REDUCTION));
        shown->mDriver->SetAttackAndDecayStep(blue ? BLUE_GR_ATTACK : GR_ATTACK, blue ? BLUE_GR_DECAY : GR_DECAY);
        // Done after the new steps are set, so movement built up under the previous ones is not
        // carried over.
        shown->mDriver->ResetMeterBallistics();
        return;
    }
    // The output meters keep the type and steps from their creation. Blue affects just their
    // pictures here; the reference depends on the mode alone.
    shown->mMeter->Init(vu, true, Mode == 1 ? Parts::VU_REFERENCE : PLUS_8_REFERENCE);
}
