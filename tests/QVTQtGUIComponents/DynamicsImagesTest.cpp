// The multiband dynamics pages' image store over the program's resources
// and over a folder of its own: every getter's artwork, what a second call
// shares, which files serve a pressed or disabled switch, what a missing
// file gives, and a new store after the holder rebuilds its image caches.
#include "QVTQtGUIComponents/DynamicsImages.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"

#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace DynamicsImagesTestDetail
{
using tSingle = QImage (cDynamicsImages::*)();
using tSwitch = cSwitchImages *(cDynamicsImages::*)();
using tValues = const sValueWidgetImages *(cDynamicsImages::*)();

// Pairs a getter with the file it should serve. The getter is a pointer to member, so a row names
// no store; the test calls it on its own store with (images.*single.mGetter)().
struct sSingle
{
    tSingle mGetter;
    // File name without a folder; File() puts the resource prefix in front. It is also printed as
    // the failure message, since a member pointer has no readable name.
    const char *mFile;
};
// A getter is checked by the single-image test through its row here, so a new one needs a row to
// be compared with its artwork. The names must match the resource spelling exactly, as a wrong one
// loads as a null image.
const sSingle SINGLES[] = {
    {&cDynamicsImages::GetKiv6Logo, "Kiv6_logo.png"},
    {&cDynamicsImages::GetKiv6LogoSmall, "Kiv6_logo_small.png"},
    {&cDynamicsImages::GetKiv6LogoTiny, "Kiv6_logo_tiny.png"},
    {&cDynamicsImages::GetPravelBackground, "Background.png"},
    {&cDynamicsImages::GetPravelOverviewSidePanel, "Screen1_side_panel.png"},
    {&cDynamicsImages::GetPravelMBC4LowerPanel, "Screen3_btm_panel.png"},
    {&cDynamicsImages::GetPravelMBC3LowerPanel, "Screen3_bottom_panel_MB3.png"},
    {&cDynamicsImages::GetPravelDynEQLowerPanel, "Screen2_bottom_panel.png"},
    {&cDynamicsImages::GetPravelSideChain, "External_key_source_button.png"},
    {&cDynamicsImages::GetPravelSideChainActive, "External_key_source_button_active.png"},
    {&cDynamicsImages::GetKiv6MasterTrim, "Master_trim.png"},
    {&cDynamicsImages::GetDynEQFreqTFTActive, "Freq_btn.png"},
    {&cDynamicsImages::GetDynEQFreqTFTInactive, "Freq_btn_off.png"},
    {&cDynamicsImages::GetDynEQGainTFTActive, "Gain_btn.png"},
    {&cDynamicsImages::GetDynEQGainTFTInactive, "Gain_btn_off.png"},
    {&cDynamicsImages::GetPravelTFTHollowCentre16, "HollowCentre16.png"},
};

// Per state: the up file, the down file and the disabled file (null: the
// disabled image is derived from the up one).
struct sState
{
    // Used for the expected up image and, where mDisabled is null, as the input from which the
    // disabled image is worked out.
    const char *mUp;
    const char *mDown;
    const char *mDisabled;
};
// One switch and its expected states. The position in mStates is the state number given to
// GetUpPixmap and its siblings, and the length is the expected GetNumberOfStates, so reordering or
// dropping a state changes what is tested.
struct sSwitch
{
    const char *mName;
    tSwitch mGetter;
    std::vector<sState> mStates;
};
// The table is a function-local static, built on the first call and then returned by reference, so
// its vectors are created once and the references taken from it in the test stay valid.
const std::vector<sSwitch> &Switches()
{
    // Uneven spellings such as Multi_BD4_off beside MultiBD4_on, or Hard_Knee_actve_btn_active,
    // are the resource names themselves; tidying them here alone makes File() return null and the
    // comparison fail. Where up and down name the same file, pressing the switch does not change
    // its picture. State counts differ: slope has three, type has six and the others two.
    static const std::vector<sSwitch> switches = {
        {"bypass", &cDynamicsImages::GetPravelBypassSwitch, {{"Bypass_off.png", "Bypass_off.png", nullptr}, {"Bypass_on.png", "Bypass_on.png", nullptr}}},
        {"overall", &cDynamicsImages::GetPravelOverallModeSwitch, {{"KIV6_off.png", "KIV6_off.png", nullptr}, {"KIV6_on.png", "KIV6_on.png", nullptr}}},
        {"dyneq mode", &cDynamicsImages::GetPravelDynEQModeSwitch, {{"DYNEQ_off.png", "DYNEQ_off.png", nullptr}, {"DYNEQ_on.png", "DYNEQ_on.png", nullptr}}},
        {"mbc4", &cDynamicsImages::GetPravelMBC4ModeSwitch, {{"Multi_BD4_off.png", "Multi_BD4_off.png", nullptr}, {"MultiBD4_on.png", "MultiBD4_on.png", nullptr}}},
        {"mbc3", &cDynamicsImages::GetPravelMBC3ModeSwitch, {{"Multi_BD3_off.png", "Multi_BD3_off.png", nullptr}, {"MultiBD3_on.png", "MultiBD3_on.png", nullptr}}},
        {"LF", &cDynamicsImages::GetPravelLFSwitch, {{"LF_off.png", "LF_off.png", nullptr}, {"LF_on.png", "LF_on.png", nullptr}}},
        {"LM", &cDynamicsImages::GetPravelLMSwitch, {{"LM_off.png", "LM_off.png", nullptr}, {"LM_on.png", "LM_on.png", nullptr}}},
        {"MF", &cDynamicsImages::GetPravelMFSwitch, {{"MF_off.png", "MF_off.png", nullptr}, {"MF_on.png", "MF_on.png", nullptr}}},
        {"HM", &cDynamicsImages::GetPravelHMSwitch, {{"HM_off.png", "HM_off.png", nullptr}, {"HM_on.png", "HM_on.png", nullptr}}},
        {"HF", &cDynamicsImages::GetPravelHFSwitch, {{"HF_off.png", "HF_off.png", nullptr}, {"HF_on.png", "HF_on.png", nullptr}}},
        {"link", &cDynamicsImages::GetPravelLinkSwitch, {{"Link_inactive_btn.png", "Link_inactive_btn.png", nullptr}, {"Link_active_btn.png", "Link_active_btn.png", nullptr}}},
        {"rel", &cDynamicsImages::GetPravelRelSwitch, {{"Rel_btn.png", "Rel_btn.png", nullptr}, {"Rel_active_btn.png", "Rel_active_btn.png", nullptr}}},
        {"above/below", &cDynamicsImages::GetPravelAboveBelowSwitch, {{"Above_btn.png", "Above_btn.png", nullptr}, {"Below_btn.png", "Below_btn.png", nullptr}}},
        {"slope", &cDynamicsImages::GetPravelSlopeSwitch, {{"Slope6_btn.png", "Slope6_btn.png", nullptr}, {"Slope18_btn.png", "Slope18_btn.png", nullptr}, {"Slope24_btn.png", "Slope24_btn.png", nullptr}}},
        {"type", &cDynamicsImages::GetPravelMBCTypeSwitch,
         {{"Ballistics_btn_Peak.png", "Ballistics_btn_Peak.png", nullptr},
          {"Ballistics_btn_RMS.png", "Ballistics_btn_RMS.png", nullptr},
          {"Ballistics_btn_AutoPunch.png", "Ballistics_btn_AutoPunch.png", nullptr},
          {"Ballistics_btn_AutoOpto.png", "Ballistics_btn_AutoOpto.png", nullptr},
          {"Ballistics_btn_SlowAutoF.png", "Ballistics_btn_SlowAutoF.png", nullptr},
          {"Ballistics_btn_FastAutoF.png", "Ballistics_btn_FastAutoF.png", nullptr}}},
        {"wide/split", &cDynamicsImages::GetPravelWideSplitSideChainSwitch, {{"Wide_btn_on.png", "Wide_btn_off.png", nullptr}, {"Split_btn_on.png", "Split_btn_off.png", nullptr}}},
        {"knee", &cDynamicsImages::GetPravelKneeSwitch, {{"Hard_Knee_actve_btn_active.png", "Hard_Knee_actve_btn.png", nullptr}, {"Soft_Knee_btn_acive.png", "Soft_Knee_btn.png", nullptr}}},
        {"ballistics", &cDynamicsImages::GetDynEQBalisticsSwitch, {{"St9_button_active.png", "St9_btn.png", nullptr}, {"Fast_9_button_active.png", "Fast_9_button.png", nullptr}}},
        {"self/ext", &cDynamicsImages::GetPravelSelfExtSideChainSwitch, {{"Self_btn_on.png", "Self_btn_off.png", "Self_btn_on.png"}, {"Ext_btn_on.png", "Ext_btn_off.png", "Ext_btn_on.png"}}},
    };
    return switches;
}

// The three pictures expected in one value widget's set. mInactive also labels the failure
// messages of its row.
struct sValues
{
    tValues mGetter;
    const char *mInactive;
    const char *mActive;
    const char *mDisabled;
};
// Five of the seven rows repeat the inactive file as the disabled one; attack and release name a
// third file. The value-set test checks this split separately, so a change to a disabled file here
// may also need its list of exceptions changed.
const sValues VALUES[] = {
    {&cDynamicsImages::GetMasterTrimTFTControlImages, "Master_trim_amount_off.png", "Master_trim_amount_on.png", "Master_trim_amount_off.png"},
    {&cDynamicsImages::GetMBCThresholdTFTControlImages, "Thresh_level_inactive.png", "Thresh_level_active.png", "Thresh_level_inactive.png"},
    {&cDynamicsImages::GetMBCGainTFTControlImages, "Gain_level_inactive.png", "Gain_level_active.png", "Gain_level_inactive.png"},
    {&cDynamicsImages::GetMBCRatioTFTControlImages, "Ratio_level_inactive_btn.png", "Ratio_level_active_btn.png", "Ratio_level_inactive_btn.png"},
    {&cDynamicsImages::GetMBCAttackTFTControlImages, "Attack_btn_inactive.png", "Attack_btn_active.png", "Attack_btn_dissabled.png"},
    {&cDynamicsImages::GetMBCReleaseTFTControlImages, "Release_btn_inactive.png", "Release_button_active.png", "Release_btn_dissabled.png"},
    {&cDynamicsImages::GetDynEQWidthTFTControlImages, "Width_control_button.png", "Width_control_button_active.png", "Width_control_button.png"},
};

// Loads the artwork straight from the resources, without going through the store, which keeps the
// expected image independent of the code under test. An unknown name gives a null QImage and no
// error.
QImage File(const char *name) { return QImage(QStringLiteral(":/DynamicsImages/") + QLatin1String(name)); }

// Two null images compare equal in Qt, so without the null checks a file missing on both sides
// would pass as a match. QImage's comparison also takes the format into account, hence the
// conversion of both sides to ARGB32 first. A false result means either different pictures or a
// null one.
bool Same(const QImage &a, const QImage &b)
{
    return !a.isNull() && !b.isNull() && a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

// Works out the expected disabled image by putting the up image into a one-state set and running
// the project's own utility on it. The tests therefore check that the store's result agrees with
// that utility, not what the greyed picture looks like.
QImage Derived(const char *up)
{
    cSwitchImages one(1);
    one.SetPixmap(0, cSwitchImages::DISPLAY_STATE_UP, File(up));
    // Has to follow SetPixmap, because the up image set there is its input.
    cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(&one);
    return one.GetDisabledPixmap(0);
}
} // namespace DynamicsImagesTestDetail

using namespace DynamicsImagesTestDetail;

TEST(DynamicsImagesTest, EverySingleImageIsItsOwnArtworkAndASecondCallSharesIt)
{
    cDynamicsImages images;
    for (const sSingle &single : SINGLES)
    {
        const QImage first = (images.*single.mGetter)();
        ASSERT_FALSE(first.isNull()) << single.mFile;
        EXPECT_TRUE(Same(first, File(single.mFile))) << single.mFile;
        // Equal cache keys mean that both QImages share the same pixel data. Reading the file
        // again would give equal pixels under a new key, so this catches a reload that Same()
        // would miss.
        EXPECT_EQ((images.*single.mGetter)().cacheKey(), first.cacheKey()) << single.mFile;
    }
    // Pins the pixel sizes as well, which a comparison with the file cannot do: replacing the
    // artwork with another size would change both sides together.
    EXPECT_EQ(images.GetPravelBackground().size(), QSize(790, 560));
    EXPECT_EQ(images.GetPravelMBC4LowerPanel().size(), QSize(790, 212));
    EXPECT_EQ(images.GetPravelTFTHollowCentre16().size(), QSize(16, 16));
}

TEST(DynamicsImagesTest, EverySwitchSetTakesItsStatesFilesOnceAndDerivesOnlyWhereNoFileIsNamed)
{
    cDynamicsImages images;
    for (const sSwitch &entry : Switches())
    {
        // The set stays with the store, which hands out the same pointer on the next call, so the
        // test does not delete it.
        cSwitchImages *set = (images.*entry.mGetter)();
        ASSERT_NE(set, nullptr) << entry.mName;
        EXPECT_EQ((images.*entry.mGetter)(), set) << entry.mName;
        // An assertion that ends the test, because the loop below uses the table's length to index
        // the set's states.
        ASSERT_EQ(set->GetNumberOfStates(), int(entry.mStates.size())) << entry.mName;
        for (size_t state = 0; state < entry.mStates.size(); ++state)
        {
            const sState &files = entry.mStates[state];
            EXPECT_TRUE(Same(set->GetUpPixmap(int(state)), File(files.mUp))) << entry.mName << " " << state;
            EXPECT_TRUE(Same(set->GetDownPixmap(int(state)), File(files.mDown))) << entry.mName << " " << state;
            // For example, bypass state 1 names no disabled file, so Bypass_on.png is greyed for
            // the comparison, while self/ext state 1 is compared with Ext_btn_on.png as it is.
            const QImage disabled = files.mDisabled != nullptr ? File(files.mDisabled) : Derived(files.mUp);
            EXPECT_TRUE(Same(set->GetDisabledPixmap(int(state)), disabled)) << entry.mName << " " << state;
        }
    }
    // Only the self/external switch shows its lit file while disabled; the
    // others grey their up image.
    cSwitchImages *selfExt = images.GetPravelSelfExtSideChainSwitch();
    // Shows that the disabled file named for self/ext differs from the greyed version; if they
    // were equal, the loop above could not tell which of the two the store uses.
    EXPECT_FALSE(Same(selfExt->GetDisabledPixmap(0), Derived("Self_btn_on.png")));
    // Pressed, these show a file of their own.
    for (tSwitch getter : {&cDynamicsImages::GetPravelWideSplitSideChainSwitch, &cDynamicsImages::GetPravelKneeSwitch,
                           &cDynamicsImages::GetDynEQBalisticsSwitch})
        for (int state = 0; state < 2; ++state)
            EXPECT_FALSE(Same((images.*getter)()->GetUpPixmap(state), (images.*getter)()->GetDownPixmap(state)));
}

TEST(DynamicsImagesTest, ValueSetsHoldInactiveActiveDisabledAndOnlyAttackAndReleaseHaveTheirOwnDisabledFile)
{
    cDynamicsImages images;
    for (const sValues &entry : VALUES)
    {
        const sValueWidgetImages *set = (images.*entry.mGetter)();
        ASSERT_NE(set, nullptr) << entry.mInactive;
        EXPECT_EQ((images.*entry.mGetter)(), set) << entry.mInactive;
        EXPECT_TRUE(Same(set->mInactive, File(entry.mInactive))) << entry.mInactive;
        EXPECT_TRUE(Same(set->mActive, File(entry.mActive))) << entry.mActive;
        EXPECT_TRUE(Same(set->mDisabled, File(entry.mDisabled))) << entry.mDisabled;
        const bool own = entry.mGetter == &cDynamicsImages::GetMBCAttackTFTControlImages ||
                         entry.mGetter == &cDynamicsImages::GetMBCReleaseTFTControlImages;
        // Checks both directions at once: for attack, own is true and the two images must differ;
        // for threshold, own is false and they must match.
        EXPECT_EQ(Same(set->mDisabled, set->mInactive), !own) << entry.mInactive;
    }
}

TEST(DynamicsImagesTest, AMissingSingleImageIsReadAgainButAMissingFileInASetStaysNull)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Ends in a slash because file names are appended to it directly, as in the copy below.
    const QString root = dir.path() + QLatin1Char('/');
    // Of the bypass switch only state 0 is there.
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/DynamicsImages/Bypass_off.png"), root + "Bypass_off.png"));
    // Created while the folder holds a single file, so the calls that follow meet missing files.
    cDynamicsImages images(root);
    EXPECT_TRUE(images.GetPravelBackground().isNull());
    // This first call builds the set, with state 0 loaded and state 1 null. A missing file does
    // not make the getter return null, so callers have to check the image and not the pointer.
    cSwitchImages *bypass = images.GetPravelBypassSwitch();
    ASSERT_NE(bypass, nullptr);
    EXPECT_FALSE(bypass->GetUpPixmap(0).isNull());
    EXPECT_TRUE(bypass->GetUpPixmap(1).isNull());
    EXPECT_TRUE(images.GetMBCAttackTFTControlImages()->mActive.isNull());

    // The files arrive while the first store is still alive. QFile::copy does not overwrite, so
    // Bypass_off.png, already in place, must stay out of this list.
    for (const char *file : {"Background.png", "Bypass_on.png", "Attack_btn_active.png"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(":/DynamicsImages/") + file, root + file)) << file;
    EXPECT_TRUE(Same(images.GetPravelBackground(), File("Background.png")));
    // The same set comes back, so the null image it recorded for state 1 remains although the file
    // now exists.
    EXPECT_EQ(images.GetPravelBypassSwitch(), bypass);
    EXPECT_TRUE(bypass->GetUpPixmap(1).isNull());
    EXPECT_TRUE(images.GetMBCAttackTFTControlImages()->mActive.isNull());
    // A store made now reads them.
    cDynamicsImages later(root);
    EXPECT_FALSE(later.GetPravelBypassSwitch()->GetUpPixmap(1).isNull());
}

TEST(DynamicsImagesTest, RebuildingTheHoldersImageCachesReplacesTheStore)
{
    using H = cUIManagerHolder;
    cCoreRunner core;
    // The factory ignores its context and makes a store over the program's resources. The test
    // never deletes the object; the holder disposes of it, as the null QPointer below shows.
    H::SetHeldObjectFactory(H::HELD_DYNAMICS_IMAGES, [](const H::sHeldObjectContext &) -> QObject * {
        return new cDynamicsImages;
    });
    // Drops a holder that may remain from earlier, so that Instance() starts a new one with the
    // factory already registered.
    H::DeleteInstance();
    H *holder = H::Instance();
    // QPointer turns null when its QObject is destroyed, which lets the test observe the deletion;
    // a raw pointer would be left dangling.
    QPointer<cDynamicsImages> old = holder->GetHeld<cDynamicsImages>(H::HELD_DYNAMICS_IMAGES);
    ASSERT_FALSE(old.isNull());
    // Makes the old store build a set before the rebuild, so it is replaced while in use and not
    // while still empty.
    ASSERT_NE(old->GetPravelSlopeSwitch(), nullptr);
    holder->RecreateImageCaches();
    // Checked straight after the call with no event loop in between, so the old store must be gone
    // by the time RecreateImageCaches returns. Pointers obtained from it, such as switch sets,
    // must be fetched again.
    EXPECT_TRUE(old.isNull());
    cDynamicsImages *fresh = holder->GetHeld<cDynamicsImages>(H::HELD_DYNAMICS_IMAGES);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetPravelSlopeSwitch()->GetNumberOfStates(), 3);
    H::DeleteInstance();
    // An empty factory clears the slot, so that later tests in the same process do not get this
    // one's store.
    H::SetHeldObjectFactory(H::HELD_DYNAMICS_IMAGES, H::tFactory());
}
