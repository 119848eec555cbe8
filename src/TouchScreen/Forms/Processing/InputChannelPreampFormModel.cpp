// The preamp page's valve model panel: an empty face that opens the model
// library, and the faces of the dual-stage (DSV) and single-stage (TSV)
// models, one shown at a time by the selected input's model mode.
#include "TouchScreen/Forms/Processing/InputChannelPreampForm.h"

#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/InputPreampFormProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Processing/PreampModelImages.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

namespace InputChannelPreampFormModelDetail
{
constexpr int PREAMP_MODEL_LIBRARY = 9;
constexpr UBYTE NO_LIBRARY_INDEX = 255;
// Each assignment queued in CreateModelAssignments targets this one parameter of its control's
// audio object.
constexpr UWORD VALUE = PARAMETER_BASE;

// The program's images, or the page's own where it has none.
cPreampModelImages *Images(QObject *owner)
{
    // Both the holder and its held set may be absent, and either case leads to the fallback below.
    // CreatePreampModelPanel and PreampModelTSVTypeChanged both come through here, so they draw
    // from the same set.
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    auto *held =
        holder != nullptr ? holder->GetHeld<cPreampModelImages>(cUIManagerHolder::HELD_PREAMP_MODEL_IMAGES) : nullptr;
    if (held != nullptr)
        return held;
    // The empty name matches any cPreampModelImages directly under the owner, so a set made by an
    // earlier call is found again instead of a second one being built.
    auto *own = owner->findChild<cPreampModelImages *>(QString(), Qt::FindDirectChildrenOnly);
    if (own == nullptr)
    {
        own = new cPreampModelImages;
        // Parenting makes the set findable by the search above on the next call, and lets Qt
        // delete it together with the owner.
        own->setParent(owner);
    }
    return own;
}

// The offset chooses between two inset layouts. At 15 all four sides get the same scaled inset;
// any other value selects fixed insets of 5 and 10, whatever the number passed. With a scaling
// factor of 1.5, 15 gives 22 on each side, while 5 gives 7, 15, 7 and 15, because the conversion
// to int drops the fraction.
cSwitchWidget *ModelSwitch(QWidget *parent, cSwitchImages *images, const QRect &rect, int offset)
{
    auto *widget = new cSwitchWidget(parent);
    widget->setGeometry(rect);
    widget->SetSwitchImages(images);
    const int scaled = int(offset * cScreenScaling::GetScalingFactor());
    if (offset == 15)
        widget->SetOffsets(scaled, scaled, scaled, scaled);
    else
        widget->SetOffsets(int(5 * cScreenScaling::GetScalingFactor()), int(10 * cScreenScaling::GetScalingFactor()),
                           int(5 * cScreenScaling::GetScalingFactor()), int(10 * cScreenScaling::GetScalingFactor()));
    return widget;
}

cRotaryWidget *ModelRotary(QWidget *parent, int flags, const sAffinePotImages *images, const QPoint &place)
{
    auto *rotary = new cRotaryWidget(flags, parent);
    rotary->SetAffinePotImages(images, true);
    rotary->move(place);
    return rotary;
}

cStereoReadyMeterContainer *ModelMeter(QWidget *parent, const char *name)
{
    auto *meter = new cStereoReadyMeterContainer(parent);
    meter->setObjectName(QString::fromLatin1(name));
    // The rectangle is relative to the face, so the meter sits at the same place on either model's
    // artwork.
    meter->setGeometry(252, 50, 16, 331);
    meter->Init(-12288, 0);
    meter->ShowScaleNumbers(true);
    return meter;
}

// The highlight is built on the form, not on the face, and copies the face's rectangle once. The
// face must therefore be a direct child of the form and have its final geometry before this call;
// a later move or resize of the face would not carry over.
cCPRHighlightWidget *FaceHighlight(QWidget *form, QWidget *face, int corners, const char *name)
{
    auto *highlight = new cCPRHighlightWidget(form, CPR_TARGET_PREAMP_MODEL, QString(), QString(), QColor(0, 0, 0, 0));
    highlight->setObjectName(QString::fromLatin1(name));
    highlight->setGeometry(face->geometry());
    if (corners != 0)
        highlight->SetRoundedCornerFlags(corners);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // Without a holder or a manager the highlight is still created and placed, but stays
    // unconnected.
    if (holder != nullptr && holder->GetCopyPasteResetManager() != nullptr)
        highlight->ConnectToCopyPasteResetManager();
    return highlight;
}
} // namespace InputChannelPreampFormModelDetail

// Builds three faces on the same spot of the page and leaves only the empty one showing. It has to
// run before CreateLibraryForm and CreateModelAssignments, which use the press area, switches,
// rotaries and meters made here.
void cInputChannelPreampForm::CreatePreampModelPanel()
{
    using namespace InputChannelPreampFormModelDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    cPreampModelImages *images = Images(this);
    const int flags = int(GetControlFlags());

    mEmptyModelFace = PreampPageParts::MakePanel(this, "PreAmpModelPanel", QString(), QRect(500, 146, 280, 404), "DEFAULT");
    auto *invitation = new cTextDisplay(tr("Press here or \"Lib\"\nto load a Preamp Model"), fonts->mPanelTitleStyle,
                                        mEmptyModelFace);
    invitation->setGeometry(10, 182, 260, 40);
    invitation->SetAlignment(Qt::AlignCenter);
    // A fully transparent layer over the whole panel. Being created after the text, it is stacked
    // above it, so a press on the words counts as well as one beside them.
    mEmptyModelPressArea = new cColouredWidget(mEmptyModelFace, QColor(0, 0, 0, 0));
    mEmptyModelPressArea->setGeometry(0, 0, 280, 404);
    mEmptyModelPressArea->SetMouseReportingEnabled(true);

    mDSVFace = new cImageWidget(this);
    const QImage dsv = images->GetSkinnedBackground();
    mDSVFace->SetImage(dsv, cImageWidget::STRETCHED);
    // The face takes the size of its artwork. If the image is null it falls back to 280 by 404,
    // the size of the empty panel, so the controls placed on it still have room.
    mDSVFace->setGeometry(QRect(QPoint(500, 146), dsv.isNull() ? QSize(280, 404) : dsv.size()));
    // The explicit hide matters even before the page is shown: GetModelFace uses isVisibleTo,
    // which would report a child that was never hidden as visible.
    mDSVFace->hide();
    mDSVMeter = ModelMeter(mDSVFace, "PreampModelDSVMeter");
    mDSVInSwitch = ModelSwitch(mDSVFace, images->GetVerticalTwoStateSwitch(), QRect(49, 38, 52, 64), 5);
    mDSVInLED = new cLEDWidget(mDSVFace);
    mDSVInLED->setObjectName(QStringLiteral("PreampModelInRedLED"));
    mDSVInLED->SetLEDImages(images->GetRedLED(), true);
    mDSVInLED->move(9, 65);
    mStage1Switch = ModelSwitch(mDSVFace, images->GetVerticalTwoStateSwitch(), QRect(20, 134, 52, 64), 5);
    mHarmonicRotary = ModelRotary(mDSVFace, flags, images->GetBigRotary(), QPoint(30, 201));
    mBiasRotary = ModelRotary(mDSVFace, flags, images->GetDuckRotary(), QPoint(151, 80));
    mStage2Switch = ModelSwitch(mDSVFace, images->GetVerticalThreeStateSwitch(), QRect(132, 163, 52, 64), 5);
    mDriveSwitch = ModelSwitch(mDSVFace, images->GetVerticalTwoStateSwitch(), QRect(189, 224, 52, 64), 5);
    mGridRotary = ModelRotary(mDSVFace, flags, images->GetSmallRotary(), QPoint(36, 313));
    mOutTrimRotary = ModelRotary(mDSVFace, flags, images->GetBigRotary(), QPoint(151, 306));

    mTSVFace = new cImageWidget(this);
    const QImage tsv = images->GetTSVSkinnedBackground();
    mTSVFace->SetImage(tsv, cImageWidget::STRETCHED);
    mTSVFace->setGeometry(QRect(QPoint(500, 146), tsv.isNull() ? QSize(280, 404) : tsv.size()));
    mTSVFace->hide();
    mTSVMeter = ModelMeter(mTSVFace, "PreampModelTSVMeter");
    mTSVTypeRotary = ModelRotary(mTSVFace, flags, images->GetTSVTypeRotary(), QPoint(44, 158));
    mTSVDriveRotary = ModelRotary(mTSVFace, flags, images->GetTSVRotary(), QPoint(37, 278));
    mTSVLevelRotary = ModelRotary(mTSVFace, flags, images->GetTSVRotary(), QPoint(149, 278));
    mTSVInLED = new cLEDWidget(mTSVFace);
    mTSVInLED->setObjectName(QStringLiteral("PreampModelTSVInRedLED"));
    mTSVInLED->SetLEDImages(images->GetTSVRedLED(), true);
    mTSVInLED->move(173, 28);
    // The offset of 15 selects the equal insets in ModelSwitch, unlike the switches of the other
    // face.
    mTSVInSwitch = ModelSwitch(mTSVFace, images->GetTSVVerticalTwoStateSwitch(), QRect(148, 60, 56, 71), 15);
    mTSVDriveLabel = new cImageWidget(mTSVFace);
    mTSVDriveLabel->setGeometry(27, 359, 83, 15);
    mTSVDriveLabel->setFixedSize(83, 15);
    mTSVDriveLabel->SetImage(images->GetTSVCompressionLabel(), cImageWidget::STRETCHED);
    // Must agree with the image set just above, because PreampModelTSVTypeChanged does nothing
    // when the new state equals this one.
    mTSVLabelState = TSV_LABEL_COMPRESSION;
    // Both LEDs start dark and change only through PreampModelInStateChanged.
    mDSVInLED->SetLED(UBYTE(0));
    mTSVInLED->SetLED(UBYTE(0));

    // The highlights come last, once every face has its geometry, and so are stacked above the
    // faces. A corner value of 0 skips the rounding call.
    FaceHighlight(this, mEmptyModelFace, 0, "CPRPreampModelEmptyHighlightWidget");
    FaceHighlight(this, mDSVFace, 15, "CPRPreampModelDSVHighlightWidget");
    FaceHighlight(this, mTSVFace, 15, "CPRPreampModelTSVHighlightWidget");
}

void cInputChannelPreampForm::CreateLibraryForm()
{
    using namespace InputChannelPreampFormModelDetail;
    mLibraryForm = new cLibraryForm(this, eLibraryType(PREAMP_MODEL_LIBRARY), std::string(), NO_LIBRARY_INDEX);
    // The press area is a child of the empty face, so this way into the library exists only while
    // no model face is showing.
    connect(mEmptyModelPressArea, &cColouredWidget::Pressed, mLibraryForm, &cLibraryForm::Open);
}

// Wraps each control in a driver, then queues the links from the channel selector's parameters to
// those drivers, then connects the signals. The drivers must come first, since the links are made
// from the names of their audio objects.
void cInputChannelPreampForm::CreateModelAssignments()
{
    using namespace InputChannelPreampFormModelDetail;
    namespace S = ChannelSelectorProtocol;
    namespace F = InputPreampFormProtocol;
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    const std::string selector = ProcessingLinks::SurfacePrefix() + S::LITE_OBJECT_NAME;
    mDSVInDriver = new cSwitchControlDriverWrapper(mDSVInSwitch, F::MODEL_IN_NAME);
    mTSVInDriver = new cSwitchControlDriverWrapper(mTSVInSwitch, F::MODEL_TSV_IN_NAME);
    mStage1Driver = new cSwitchControlDriverWrapper(mStage1Switch, F::MODEL_STAGE1_NAME);
    mGridDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mGridRotary, F::MODEL_GRID_NAME, 0x8000,
                                                0x8600, false, manager);
    mStage2Driver = new cSwitchControlDriverWrapper(mStage2Switch, F::MODEL_STAGE2_NAME);
    mDriveDriver = new cSwitchControlDriverWrapper(mDriveSwitch, F::MODEL_DRIVE_NAME);
    mBiasDriver = new cUserControlDriverWrapper(&CC_FORMAT_NO_UNITS, mBiasRotary, F::MODEL_BIAS_NAME, 0, 22, false,
                                                manager, cUserControl::eContinuousControllerType(0));
    mHarmonicDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mHarmonicRotary, F::MODEL_HARMONIC_NAME,
                                                    0x7700, 0x8900, false, manager);
    mOutTrimDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mOutTrimRotary, F::MODEL_OUT_TRIM_NAME,
                                                   0x6800, 0x8C00, false, manager);
    // Same range as the output trim above, and it needs to stay so: both rotaries are assigned to
    // the same selector parameter below.
    mTSVLevelDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mTSVLevelRotary, F::MODEL_TSV_LEVEL_NAME,
                                                    0x6800, 0x8C00, false, manager);
    // The span of 0x50 is 80, which at 16 per step gives the six types 0 to 5 that
    // PreampModelTSVTypeChanged decodes. A change to this range has to be matched there.
    mTSVTypeDriver = new cUserControlDriverWrapper(&CC_FORMAT_NO_UNITS, mTSVTypeRotary, F::MODEL_TSV_TYPE_NAME,
                                                   0x8000, 0x8050, false, manager);
    mTSVDriveDriver = new cUserControlDriverWrapper(&CC_FORMAT_NO_UNITS, mTSVDriveRotary, F::MODEL_TSV_DRIVE_NAME, 0,
                                                    256, false, manager);
    mDSVMeterDriver = new cStereoReadyMeterDriverWrapper(mDSVMeter, F::MODEL_METER_NAME);
    mTSVMeterDriver = new cStereoReadyMeterDriverWrapper(mTSVMeter, F::MODEL_TSV_METER_NAME);
    // Ensures that the meters carry the names ModelMeter gave them, whatever the driver
    // construction did to them.
    mDSVMeter->setObjectName(QStringLiteral("PreampModelDSVMeter"));
    mTSVMeter->setObjectName(QStringLiteral("PreampModelTSVMeter"));

    using ProcessingLinks::Queue;
    // Copies the characters into a string of its own, so the queued name does not depend on the
    // object's buffer.
    const auto name = [](const cNetObject *object) { return std::string(object->GetName()); };
    // The In switches of both faces follow one parameter, so whichever face appears shows the same
    // state.
    Queue(selector, S::PARAM_MODEL_IN, name(mDSVInDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_MODEL_IN, name(mTSVInDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_MODEL_STAGE1_VALVE_TYPE, name(mStage1Driver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_MODEL_HF, name(mGridDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_MODEL_STAGE2_VALVE_TYPE, name(mStage2Driver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_MODEL_HI_DRIVE, name(mDriveDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_MODEL_STAGE2_BIAS, name(mBiasDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_MODEL_HARMONIC_GAIN, name(mHarmonicDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_MODEL_OUT_TRIM, name(mOutTrimDriver->GetAudioObject()), VALUE, true);
    // Shares the output trim parameter with the rotary on the other face.
    Queue(selector, S::PARAM_MODEL_OUT_TRIM, name(mTSVLevelDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_MODEL_TUBE_STAGE_TYPE, name(mTSVTypeDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_MODEL_TUBE_STAGE_DRIVE, name(mTSVDriveDriver->GetAudioObject()), VALUE, true);

    // The watcher has to exist by now, since Qt makes no connection from a null sender.
    connect(mPreampModelWatcher.get(), &cPreampModelTypeWatcher::preampModelTypeChanged, this,
            &cInputChannelPreampForm::PreampModelModeChanged);
    connect(mTSVTypeDriver, &cUserControlDriverWrapper::ValueChangedSignal, this,
            &cInputChannelPreampForm::PreampModelTSVTypeChanged);
    // One switch is enough as the source: the other In switch is assigned to the same parameter,
    // and the slot sets both LEDs.
    connect(mDSVInSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cInputChannelPreampForm::PreampModelInStateChanged);
    // Called once by hand so that the label fits the value the driver already holds, without
    // waiting for a change signal.
    PreampModelTSVTypeChanged();
}

// Asks the rotaries of the chosen faces to disconnect, so that none stays attached to a control
// the user can no longer see.
void cInputChannelPreampForm::ReleaseModelRotaries(bool dsv, bool tsv)
{
    if (dsv)
    {
        for (cRotaryWidget *rotary : GetDSVRotaries())
            rotary->PublicRequestDisconnection();
    }
    if (tsv)
    {
        for (cRotaryWidget *rotary : GetTSVRotaries())
            rotary->PublicRequestDisconnection();
    }
}

cInputChannelPreampForm::eModelFace cInputChannelPreampForm::GetModelFace() const
{
    // isVisibleTo asks whether the face would show if the page did, so the answer holds while the
    // page itself is hidden. Plain isVisible would then report the empty face for every model.
    if (mDSVFace->isVisibleTo(this))
        return MODEL_FACE_DSV;
    if (mTSVFace->isVisibleTo(this))
        return MODEL_FACE_TSV;
    return MODEL_FACE_EMPTY;
}

// Shows the face for the current mode. A null channel leads to the empty face whatever the watcher
// reports.
void cInputChannelPreampForm::PreampModelModeChanged()
{
    const int mode = mPreampModelWatcher != nullptr ? int(mPreampModelWatcher->GetPreampModelType()) : 0;
    if (mChannel != nullptr && mode == cPreampModelTypeWatcher::PREAMP_MODEL_DUAL_STAGE_VALVE)
    {
        // Only the rotaries of the face being left are released, so a repeated signal for the same
        // mode does not disturb those in use.
        ReleaseModelRotaries(false, true);
        mDSVFace->show();
        mTSVFace->hide();
        mEmptyModelFace->hide();
    }
    else if (mChannel != nullptr && mode == cPreampModelTypeWatcher::PREAMP_MODEL_SINGLE_STAGE_VALVE)
    {
        ReleaseModelRotaries(true, false);
        mTSVFace->show();
        mDSVFace->hide();
        mEmptyModelFace->hide();
    }
    else
    {
        // Neither model face remains, so both sets are released.
        ReleaseModelRotaries(true, true);
        mDSVFace->hide();
        mTSVFace->hide();
        mEmptyModelFace->show();
    }
}

void cInputChannelPreampForm::PreampModelTSVTypeChanged()
{
    if (mTSVTypeDriver == nullptr)
        return;
    const UWORD word = mTSVTypeDriver->GetValueInterpreter()->GetCurrentValue();
    // The subtraction is cut to 16 bits and read as signed, so words below 0x8000 come out
    // negative. 0x8020 gives 32 and index 2; 0x7FF0 gives -16 and index -1. Division truncates
    // towards zero, so 0x7FFF still counts as index 0.
    const int index = int(SWORD(UWORD(word - 0x8000))) / 16;
    // An index outside the six types leaves the previous label in place.
    if (index < 0 || index > 5)
        return;
    // Types 2, 3 and 4 share the bias label; 0, 1 and 5 each have their own.
    const UBYTE state = index == 0 ? TSV_LABEL_COMPRESSION
                        : index == 1 ? TSV_LABEL_THICK
                        : index == 5 ? TSV_LABEL_DRIVE
                                     : TSV_LABEL_BIAS;
    // Moving between types with a common label, such as 2 to 3, stops here and does not set the
    // image again.
    if (state == mTSVLabelState)
        return;
    mTSVLabelState = state;
    cPreampModelImages *images = InputChannelPreampFormModelDetail::Images(this);
    const QImage label = state == TSV_LABEL_COMPRESSION ? images->GetTSVCompressionLabel()
                         : state == TSV_LABEL_THICK     ? images->GetTSVThickLabel()
                         : state == TSV_LABEL_BIAS      ? images->GetTSVBiasLabel()
                                                        : images->GetTSVDriveLabel();
    mTSVDriveLabel->SetImage(label, cImageWidget::STRETCHED);
}

void cInputChannelPreampForm::PreampModelInStateChanged(UBYTE State)
{
    // Any non-zero state lights the LED. Both faces are updated, including the hidden one, so it
    // is already right when the mode brings it up.
    mDSVInLED->SetLED(UBYTE(State != 0 ? 1 : 0));
    mTSVInLED->SetLED(UBYTE(State != 0 ? 1 : 0));
}
