// The scene manager page's "Scene Options" menu: the eight scene
// preference switches, which mirror the preferences client both ways, and
// the choice of the rack's start-up scene.
#include "TouchScreen/Forms/Scenes/ScenesForm.h"

#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SceneListItemPainters.h"
#include "QVTQtGUIComponents/ScenesListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>

namespace ScenesFormOptionsDetail
{
using tSetter = void (cPreferencesManagerClient::*)(unsigned char);
using tChanged = void (cPreferencesManagerClient::*)(bool);

// One entry of the switch table. It pairs a preference's number with pointers to the client's
// setter and change signal for that same preference, so that one loop in CreateSetupMenuPopup can
// build and wire every switch without a branch per option.
struct sOptionSwitch
{
    // Top left corner of the label, in unscaled menu coordinates. The switch is placed 20 right of
    // it and 40 below, so the entry at 150, 55 gets its switch at 170, 95.
    int mX;
    int mY;
    // Untranslated source text. It is looked up when the menu is built, under the context
    // "cScenesForm", which must match the one in QT_TRANSLATE_NOOP or the translation is not
    // found.
    const char *mLabel;
    const char *mObjectName;
    // Read once for the switch's first state; after that mSet and mChanged carry the value. All
    // three must mean the same preference, or the switch would show one setting and write another.
    UWORD mPreference;
    tSetter mSet;
    tChanged mChanged;
};

using P = cPreferencesManagerClient;
// Two rows of four, at y 55 and y 147. The order here becomes the order of mOptionSwitches, so
// moving an entry changes what an index into OptionSwitches() refers to.
const sOptionSwitch SWITCHES[] = {
    {15, 55, QT_TRANSLATE_NOOP("cScenesForm", "Scene Overwrite\nConfirmation"), "SceneOverwriteConfirmationSwitch",
     PREF_SCENE_STORE_CONFIRMATION, &P::SetSceneStoreConifmration, &P::SceneStoreConifmrationChange},
    {150, 55, QT_TRANSLATE_NOOP("cScenesForm", "Scene Recall\nConfirmation"), "SceneRecallConfirmationSwitch",
     PREF_SCENE_RECALL_CONFIRMATION, &P::SetSceneRecallConifmration, &P::SceneRecallConifmrationChange},
    {305, 55, QT_TRANSLATE_NOOP("cScenesForm", "Display\nLast Recalled"), "DisplayLastRecalledSwitch",
     PREF_SCENE_DISPLAY_LAST_RECALLED, &P::SetSceneDisplayLastRecalled, &P::SceneDisplayLastRecalledChange},
    {450, 55, QT_TRANSLATE_NOOP("cScenesForm", "Disable Surface\nControls"), "DisableSurfaceControlsSwitch",
     PREF_SCENE_DISABLE_SURFACE_CONTROLS, &P::SetSceneDisableSurfaceControls, &P::SceneDisableSurfaceControlsChange},
    {15, 147, QT_TRANSLATE_NOOP("cScenesForm", "Auto Store"), "AutoStoreSwitch", PREF_SCENE_AUTO_UPDATE,
     &P::SetSceneAutoUpdate, &P::SceneAutoUpdateChange},
    {150, 147, QT_TRANSLATE_NOOP("cScenesForm", "Track Embedded"), "TrackEmbeddedSwitch",
     PREF_SCENE_MOVE_CURRENT_WITH_EMBEDDED, &P::SetSceneMoveCurrentWithEmbedded,
     &P::SceneMoveCurrentWithEmbeddedChange},
    {305, 147, QT_TRANSLATE_NOOP("cScenesForm", "Auto Increment"), "AutoIncrementSwitch", PREF_SCENE_AUTO_INCREMENT,
     &P::SetSceneAutoIncrement, &P::SceneAutoIncrementChange},
    {450, 147, QT_TRANSLATE_NOOP("cScenesForm", "Go On Touch"), "GoOnTouchSwitch", PREF_SCENE_GO_ON_TOUCH,
     &P::SetSceneGoOnTouch, &P::SceneGoOnTouchChange},
};
} // namespace ScenesFormOptionsDetail

// Builds the menu, the start-up scene selector and then one label and switch per table entry. It
// appends to mOptionSwitches without clearing it, so it is meant to run once per page.
void cScenesForm::CreateSetupMenuPopup()
{
    using namespace ScenesFormOptionsDetail;
    // The height leaves room for both switch rows and the selector: the lower switches end at 147
    // + 40 + 40 = 227, the selector's panel runs from 230 to 300.
    const QRect size = cQVTScreenScaling::GetScaledGeometry(0, 0, 600, 310);
    const QString title = QCoreApplication::translate("cScenesForm", "Scene Options");
    auto *menu = new cFormContextMenu(size.size(), this, title, Qt::Vertical, QColor(0, 0, 255, 190).darker(200),
                                      false);
    menu->SetMenuPanelTitle(title);
    menu->SetHelpName(QStringLiteral("ScenesSetup"));
    SetContextMenu(menu);
    mOptionsMenu = menu;

    CreateStartupSceneSelector(menu->GetMenuPanel());
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    cPreferencesManagerClient *preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient();
    for (const sOptionSwitch &option : SWITCHES)
    {
        auto *label = new cTextDisplay(QCoreApplication::translate("cScenesForm", option.mLabel),
                                       fonts != nullptr ? fonts->mLabelStyle : sFontStyle(), menu->GetMenuPanel());
        label->setGeometry(cQVTScreenScaling::GetScaledGeometry(option.mX, option.mY, 140, 40));
        auto *button = new cSwitchWidget(menu->GetMenuPanel());
        SetSwitchStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
        // The switch itself stays blank because its text is the separate label above it.
        button->SetLabelText(QString());
        button->setObjectName(QString::fromLatin1(option.mObjectName));
        button->setGeometry(cQVTScreenScaling::GetScaledGeometry(option.mX + 20, option.mY + 40, 100, 40));
        mOptionSwitches.append(button);
        // Without a preferences client the switch is still shown and kept in mOptionSwitches, so
        // the indexes go on matching the table, but it has no stored state and no connections.
        if (preferences == nullptr)
            continue;
        // Set before the connections below, so that showing the stored value cannot be sent back
        // to the client as a user's change.
        button->SetState(preferences->GetBoolPreference(option.mPreference) ? 1 : 0);
        const tSetter set = option.mSet;
        connect(button, &cSwitchWidget::StateChangedSignal, preferences,
                [preferences, set](UBYTE state) { (preferences->*set)(state); });
        // The comparison ends the round trip: a tap writes to the client, the client's signal
        // comes back with the value the switch already has, and nothing more is set. A change made
        // elsewhere differs and moves the switch.
        connect(preferences, option.mChanged, button, [button](bool on) {
            if (button->GetState() != (on ? 1 : 0))
                button->SetState(on ? 1 : 0);
        });
    }
}

// Fills a list of 501 positions: 0 is "No Scene" and position n is scene n - 1. SetPowerUpScene
// and SelectedPowerUpSceneChanged rely on this shift, so the rows must be added in this order.
void cScenesForm::CreateStartupSceneSelector(QWidget *menuPanel)
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *panel = new cStyledPanel(menuPanel);
    panel->setObjectName(QStringLiteral("mSettingsPanel"));
    panel->SetStyle(QStringLiteral("DEFAULT"));
    panel->setGeometry(cQVTScreenScaling::GetScaledGeometry(10, 230, 580, 70));
    auto *label = new cTextDisplay(QCoreApplication::translate("cScenesForm", "VodAzuv Startup Scene"),
                                   fonts != nullptr ? fonts->mLabelStyle : sFontStyle(), panel);
    label->setObjectName(QStringLiteral("mSceneLabel"));
    label->setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 18, 225, 34));

    mSceneSelect = new cSceneListSelectionWidget(*this, panel);
    if (fonts != nullptr)
        mSceneSelect->Init(this, this, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                           fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    mSceneSelect->setGeometry(cQVTScreenScaling::GetScaledGeometry(225, 18, 340, 35));
    mSceneSelect->AddItemLater(QCoreApplication::translate("cScenesForm", "No Scene"), false);
    // A copy of the cue list's row attributes, so the two changes below affect this selector's
    // rows alone.
    sSceneListWidgetAttributes attributes = cSceneListWidgetPainterWithDelete::CueListAttributes();
    attributes.mCrossFadeProgress = false;
    attributes.mDimWhenNotAllowed = true;
    // Each painter gets the real scene number, not its list position: the painter for scene 0 sits
    // at position 1, that for scene 499 at position 500.
    for (UWORD scene = 0; scene < NUMBER_OF_SCENES; ++scene)
        mSceneSelect->AddItemLater(new cSceneListWidgetPainter(scene, this, attributes), false);
    mSceneSelect->UpdateList();
    // Positions here are scenes shifted by "No Scene": the list must not
    // refuse them by the role range, and the rows dim themselves instead.
    mSceneSelect->SetAllowedScenesRange(0, 0xFFFF);
    const std::string name =
        ApplyPrefix(GetTouchScreenType(), ScenesScreenProtocol::STARTUP_SCENE_SELECTOR_NAME).mName;
    mSceneSelectDriver = new cListboxControlDriverWrapper(mSceneSelect->GetUserControl(), name.c_str(),
                                                          GetExternalControllerManager(),
                                                          cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    // The page becomes the driver's parent, so Qt deletes the driver along with the page.
    mSceneSelectDriver->setParent(this);

    // Selects the present start-up scene, or "No Scene" when there is no client. It comes before
    // the connections, so this first selection is not reported as a new choice.
    SetPowerUpScene(mClient != nullptr ? mClient->PowerUpSceneIndex() : 0xFFFF);
    connect(mSceneSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cScenesForm::SelectedPowerUpSceneChanged);
    if (mClient != nullptr)
    {
        connect(mClient, &cSceneManagerIntermediateClient::PowerUpSceneChangedSignal, this,
                &cScenesForm::SetPowerUpScene);
        connect(this, &cScenesForm::PowerUpSceneChanged, mClient, &cSceneManagerIntermediateClient::SetPowerUpScene);
    }
}

// Shows the client's start-up scene in the list. Scene 0 selects position 1 and 499 selects 500,
// while 0xFFFF stands for no start-up scene and selects position 0. It needs mSceneSelect to
// exist.
void cScenesForm::SetPowerUpScene(UWORD scene)
{
    // Numbers from 500 to 0xFFFE have no row, so the selection stays as it was.
    if (scene != 0xFFFF && scene >= NUMBER_OF_SCENES)
        return;
    const int index = scene == 0xFFFF ? 0 : scene + 1;
    // Skipping an unchanged index stops the loop in which a choice goes to the client and its
    // change signal comes back here.
    if (mSceneSelect->CurrentIndex() != index)
        mSceneSelect->SetCurrentIndex(index);
}

// The reverse of SetPowerUpScene: position 0 is sent as 0xFFFF, position 500 as scene 499.
void cScenesForm::SelectedPowerUpSceneChanged(int index)
{
    // The upper bound is inclusive because "No Scene" makes the last position 500, not 499. A
    // negative index, no row at all, sends nothing, which differs from choosing "No Scene".
    if (index < 0 || index > NUMBER_OF_SCENES)
        return;
    emit PowerUpSceneChanged(index == 0 ? UWORD(0xFFFF) : UWORD(index - 1));
}
