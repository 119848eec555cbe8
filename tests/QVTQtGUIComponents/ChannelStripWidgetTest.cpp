// The channel strip tile rendered offscreen against the real UI channel
// model (channel manager, name and colour manager) on a running core: its
// forms (empty, spacer, invalid, right-hand input), texts, colours, size
// hints and the disabled layer; and the metered tile of the metering
// screens with its meters and their driver names.
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/MeteringSourcesSlaveQObject.h"
#include "QVTCommon/Protocol/MeteringSourcesSlaveProtocol.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace ChannelStripWidgetTestDetail
{
// Shared fixture for the strip tests: SetUp builds a name manager and a channel manager over one
// rack that has a single stereo pair, Make puts strips on an offscreen parent widget, and TearDown
// takes it all apart in the reverse order. Tests change the model through mNames or a cChannel and
// then read the strip, so both helpers pump the event loop before they return.
class ChannelStripWidgetTest : public testing::Test
{
protected:
    // Fonts and the scaling factor come first because a style takes its sizes from the factor when
    // it is constructed. The managers follow, and the screen that will hold the strips is shown
    // last.
    void SetUp() override
    {
        // Qt can carry a cChannel pointer through a queued connection only once the type is
        // registered under this name.
        qRegisterMetaType<cChannel *>("cChannel*");
        cProjectFontManager::Init(1.0f);
        cScreenScaling::SetScalingFactor(1.0);
        mRack.mMixerConfiguration = sMixerConfigurationSettings::Default();
        // The index counts pairs, so pair 2 covers the zero-based numbers 4 and 5 that the tests
        // pass to Make.
        mRack.mStereoInputPairs[2] = 1; // inputs 5 and 6
        // The reader captures the fixture and returns a copy of mRack at each call, so it must be
        // removed before the fixture dies. TearDown does that.
        sRackConfiguration::SetReader([this] { return mRack; });
        sInputConfigurationSettings input;
        // This has to name the same pair as mRack, or the name and channel managers would disagree
        // with the rack about which inputs are stereo.
        input.mStereo[2] = 1;
        {
            // The name manager is a net object, so it is created, configured and later reset with
            // the poll lock held. The inner block releases the lock before the channel manager is
            // built.
            cSyscallPollLocker lock;
            mNames.reset(new cUINameColourManager);
            mNames->SetInputConfiguration(input);
        }
        // The channel manager is given a bare pointer to the name manager, so mNames has to stay
        // alive until mChannels is reset.
        mChannels = std::make_unique<cChannelManager>(mRack.mMixerConfiguration, input, mNames.get());
        cUIManagerHolder::Instance()->SetChannelManager(mChannels.get());
        mScreen.resize(600, 200);
        mScreen.show();
    }
    // Takes things down from the users to the used: strips, then the global channel manager
    // pointer, the channel manager, and last the name manager.
    void TearDown() override
    {
        // The strips go first, while the channels they show still exist. Left to mScreen's
        // destructor they would outlive both managers. Only direct children are collected, so
        // nothing is deleted a second time through its own parent.
        qDeleteAll(mScreen.findChildren<cChannelStripWidget *>(QString(), Qt::FindDirectChildrenOnly));
        cUIManagerHolder::Instance()->SetChannelManager(nullptr);
        mChannels.reset();
        {
            cSyscallPollLocker lock;
            mNames.reset();
        }
        sRackConfiguration::SetReader(nullptr);
        // The factor is global and one test raises it to 1.5, so it is put back for whichever test
        // runs next.
        cScreenScaling::SetScalingFactor(1.0);
    }
    // Takes the type as a plain int so that a test can also form a key with a type such as 19. The
    // number is zero-based and narrowed to a byte: Key(1, 0) is the input labelled "Ip 1".
    static sChannelStripKey Key(int type, int number) { return sChannelStripKey{eChannelStripType(type), UBYTE(number)}; }
    // The strip is a child of mScreen, which owns it until TearDown deletes it. Showing it and
    // running the pending events lets layout and queued updates finish, so the caller can read
    // sizes and pixels at once.
    cChannelStripWidget *Make(int type, int number, const sChannelStripWidgetStyle &style = {}, bool showMute = true,
                              bool acceptRight = false)
    {
        auto *widget = new cChannelStripWidget(Key(type, number), style, &mScreen, showMute, acceptRight);
        widget->show();
        QCoreApplication::processEvents();
        return widget;
    }
    // Renames in the model, then pumps events so that strips already on the screen have taken the
    // new name when this returns.
    void SetName(int type, int number, const QString &name)
    {
        mNames->SetName(Key(type, number), name);
        QCoreApplication::processEvents();
    }

    // Declared first, so the core is running before the other members are built and is still there
    // when they are destroyed.
    cCoreRunner mCore;
    sRackConfiguration mRack;
    tNetObjectPtr<cUINameColourManager> mNames;
    std::unique_ptr<cChannelManager> mChannels;
    QWidget mScreen;
};

TEST_F(ChannelStripWidgetTest, AnInputStripShowsTypeNumberShortNameAndColour)
{
    // Nine characters, so that the cut to the default six shows: the model keeps "Vocals123" and
    // the strip reports "Vocals".
    SetName(1, 0, QStringLiteral("Vocals123"));
    cChannelStripWidget *strip = Make(1, 0);
    EXPECT_TRUE(strip->RepresentsChannel());
    EXPECT_EQ(strip->GetLabelText(), "Ip 1");
    // The key text is the type followed by the one-based number, so type 1, number 0 reads "1 1".
    EXPECT_EQ(strip->GetKeyText(), "1 1");
    EXPECT_EQ(strip->GetName(), "Vocals");
    ASSERT_NE(strip->GetNameDisplay(), nullptr);
    EXPECT_EQ(strip->GetNameDisplay()->GetText(), "Vocals");
    // With false the name is displayed as given, without the cut to six characters that a name
    // from the model gets.
    strip->SetName(QStringLiteral("Vocals123"), false);
    EXPECT_EQ(strip->GetNameDisplay()->GetText(), "Vocals123");
    EXPECT_EQ(strip->objectName(),
              cProjectUIUtility::GetChannelTypeFullName(INPUT_CHANNEL, true) + QStringLiteral(" Channel Strip1"));
    EXPECT_TRUE(strip->property("Squishable").toBool());
    EXPECT_TRUE(strip->property("DynamicWidget").toBool());

    // A rename on the model reaches the tile, shortened, on the same panel.
    const cTextDisplay *display = strip->GetNameDisplay();
    SetName(1, 0, QStringLiteral("Kick drum"));
    // Comparing pointers shows that a rename updates the existing text display and does not
    // rebuild it. The space counts as a character, which is why "Kick drum" ends at "Kick d".
    EXPECT_EQ(strip->GetNameDisplay(), display);
    EXPECT_EQ(strip->GetNameDisplay()->GetText(), "Kick d");
    EXPECT_EQ(strip->GetName(), "Kick d");
}

TEST_F(ChannelStripWidgetTest, AnLCDColourBecomesAPastelAndTheDarkerPanel)
{
    cChannelStripWidget *strip = Make(1, 3);
    strip->SetColour(LCD_BACKLIGHT_BLUE);
    // The expected value repeats the strip's derivation step by step: a pastel of the display
    // colour at 60, then alpha 200.
    QColor expected = cUIUtility::GetPastel(cProjectUIUtility::GetQColour(LCD_BACKLIGHT_BLUE), 60);
    expected.setAlpha(200);
    EXPECT_EQ(strip->GetColour(), expected);
    // A factor of 200 halves the brightness. The alpha is set afterwards because darker() carries
    // over the 200 of the source colour.
    QColor panel = expected.darker(200);
    panel.setAlpha(100);
    // The panel colour is visible only inside the style sheet text, so it is searched for as
    // #AARRGGBB. Case is ignored because name() writes lower-case hex digits.
    EXPECT_TRUE(strip->GetPanel()->GetStyle().contains(panel.name(QColor::HexArgb), Qt::CaseInsensitive))
        << strip->GetPanel()->GetStyle().toStdString();
}

// A strip built for a channel of some colour looks as a strip looks once its
// channel has changed to that colour: the pastel, not the full display colour.
TEST_F(ChannelStripWidgetTest, AStripStartsInThePastelAColourChangeGives)
{
    // Both channels get their colours before either strip exists. The first strip is therefore
    // built in blue, while the second is built in red and reaches blue only through the later
    // change.
    mNames->SetColour(Key(1, 0), LCD_BACKLIGHT_BLUE);
    mNames->SetColour(Key(1, 1), LCD_BACKLIGHT_RED);
    // The same name on both channels leaves the number in the header as the only text that differs
    // between the two strips.
    SetName(1, 0, QStringLiteral("Vox"));
    SetName(1, 1, QStringLiteral("Vox"));
    cChannelStripWidget *built = Make(1, 0);
    cChannelStripWidget *changed = Make(1, 1);
    mNames->SetColour(Key(1, 1), LCD_BACKLIGHT_BLUE);
    QCoreApplication::processEvents();
    // The pixel loop below uses the first image's bounds for both images, so unequal sizes have to
    // stop the test here.
    ASSERT_EQ(built->size(), changed->size());

    QColor pastel = cUIUtility::GetPastel(cProjectUIUtility::GetQColour(LCD_BACKLIGHT_BLUE), 60);
    pastel.setAlpha(200);
    EXPECT_EQ(built->GetColour(), pastel);
    EXPECT_EQ(changed->GetColour(), pastel);

    // Below the type and number header both strips show the same picture.
    const QImage first = built->grab().toImage();
    const QImage second = changed->grab().toImage();
    // Skips the header, where one strip says 1 and the other 2, with four more rows as a margin.
    const int top = sChannelStripWidgetStyle().mHeaderHeight + 4;
    ASSERT_LT(top, first.height());
    int differing = 0;
    for (int y = top; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            if (first.pixel(x, y) != second.pixel(x, y))
                ++differing;
    EXPECT_EQ(differing, 0);
}

TEST_F(ChannelStripWidgetTest, AnEmptyKeyBuildsNoPanelAndPaintsItsCaptionOnlyWhenAsked)
{
    // The frame gives the empty strip something to paint, so that its fill can be sampled at (3,
    // 3), both unselected and selected.
    sChannelStripWidgetStyle framed;
    framed.mDrawFrame = true;
    cChannelStripWidget *spacer = Make(0, 0, framed);
    EXPECT_EQ(spacer->GetPanel(), nullptr);
    EXPECT_FALSE(spacer->property("Squishable").toBool());
    const QImage image = spacer->grab().toImage();
    // The white frame fill at alpha 50 over the transparent screen.
    EXPECT_GT(image.pixelColor(3, 3).red(), 0);

    sChannelStripWidgetStyle unassigned;
    unassigned.mShowUnassigned = true;
    // Both strips have the empty key and differ only in mShowUnassigned, so a difference between
    // their images comes from the caption.
    cChannelStripWidget *shown = Make(0, 0, unassigned);
    cChannelStripWidget *blank = Make(0, 0);
    const QImage withText = shown->grab().toImage();
    const QImage without = blank->grab().toImage();
    EXPECT_NE(withText, without);

    // Selecting a framed strip changes the fill to amber and back.
    EXPECT_TRUE(spacer->ToggleSelected());
    const QColor selected = spacer->grab().toImage().pixelColor(3, 3);
    EXPECT_GT(selected.red(), selected.blue() + 50);
    EXPECT_FALSE(spacer->ToggleSelected());
    EXPECT_EQ(spacer->grab().toImage().pixelColor(3, 3), image.pixelColor(3, 3));
}

TEST_F(ChannelStripWidgetTest, AnFXSendTheConfigurationLacksIsInvalidAndKeepsItsStripes)
{
    // Type 6 is an FX send, and the default mixer configuration has none, so the key is well
    // formed but has no channel behind it.
    cChannelStripWidget *strip = Make(6, 0);
    EXPECT_FALSE(strip->RepresentsChannel());
    EXPECT_EQ(strip->GetName(), "INVALID");
    const QString style = strip->GetPanel()->GetStyle();
    EXPECT_TRUE(style.contains("CONSTRUCTION_STRIPES")) << style.toStdString();
    // On a valid strip a background colour would restyle the panel. Here the style text must stay
    // identical, or the stripes that mark the strip as invalid would be lost.
    strip->SetBackground(Qt::red);
    EXPECT_EQ(strip->GetPanel()->GetStyle(), style);
    // Make asks for the mute indicator by default, yet a strip without a channel gets none.
    EXPECT_EQ(strip->GetMuteIndicator(), nullptr);
}

// An FX return whose unit serves as an insert has no strip to show; once
// the unit is returned the usual way the tile shows the return, and hides
// it again when it is inserted again.
TEST_F(ChannelStripWidgetTest, AHiddenFXReturnIsInvalidUntilItsUnitReturnsTheUsualWay)
{
    SetName(12, 0, QStringLiteral("Reverb"));
    cChannel *channel = mChannels->GetChannel(FX_RETURN_CHANNEL, 0);
    ASSERT_NE(channel, nullptr);
    // The slot is called directly to put the channel in its hidden state before the strip is
    // built. The assertion that follows makes sure the test really starts from a hidden return.
    channel->IsShortFXReturnChangedSlot(false);
    ASSERT_TRUE(channel->isHiddenFX());
    cChannelStripWidget *strip = Make(12, 0);
    EXPECT_FALSE(strip->IsValid());
    EXPECT_EQ(strip->GetName(), "INVALID");
    EXPECT_TRUE(strip->GetPanel()->GetStyle().contains("CONSTRUCTION_STRIPES"));

    // The strip is not rebuilt by the test: the same widget has to turn from invalid to valid
    // through the channel's change, and back again below.
    channel->IsShortFXReturnChangedSlot(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(strip->IsValid());
    ASSERT_NE(strip->GetNameDisplay(), nullptr);
    EXPECT_EQ(strip->GetNameDisplay()->GetText(), "Reverb");
    EXPECT_FALSE(strip->GetPanel()->GetStyle().contains("CONSTRUCTION_STRIPES"));

    channel->IsShortFXReturnChangedSlot(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(strip->IsValid());
    EXPECT_EQ(strip->GetName(), "INVALID");
}

TEST_F(ChannelStripWidgetTest, ARightHandInputIsInvalidUnlessAccepted)
{
    // The name belongs to number 4, the left side of the pair, while both strips below are asked
    // for number 5, the right side.
    SetName(1, 4, QStringLiteral("Keys L"));
    cChannelStripWidget *refused = Make(1, 5);
    EXPECT_FALSE(refused->RepresentsChannel());
    EXPECT_EQ(refused->GetName(), "INVALID");
    EXPECT_FALSE(refused->GetLabelText().startsWith(cProjectUIUtility::GetChannelTypeShortStereoPrefix()));

    // The last argument accepts a right-hand input. The strip then stands for the whole pair and
    // moves to the left key, so the displayed key is (1, 4), the name is "Keys L" and the key text
    // "1 5" holds the left side's one-based number.
    cChannelStripWidget *accepted = Make(1, 5, {}, true, true);
    EXPECT_TRUE(accepted->RepresentsChannel());
    EXPECT_EQ(accepted->GetDisplayedKey(), Key(1, 4));
    EXPECT_TRUE(accepted->GetLabelText().startsWith(cProjectUIUtility::GetChannelTypeShortStereoPrefix() + "Ip"))
        << accepted->GetLabelText().toStdString();
    EXPECT_EQ(accepted->GetName(), "Keys L");
    EXPECT_EQ(accepted->GetKeyText(), "1 5");
}

TEST_F(ChannelStripWidgetTest, AnInvalidTypeIsTracedAndStillBuilt)
{
    // The collector has to exist before the strip is made, because the message is traced during
    // construction.
    cTraceCollector traces;
    cChannelStripWidget *strip = Make(19, 0);
    EXPECT_EQ(traces.Count("Creating channel strip with invalid type 19"), 1);
    // Unlike the empty key, which builds no panel, an unknown type still gets one.
    EXPECT_NE(strip->GetPanel(), nullptr);
}

TEST_F(ChannelStripWidgetTest, ALongNumberBreaksAfterTheSlash)
{
    // The stereo input pair 5/6 with and without the type prefix.
    sChannelStripWidgetStyle plain;
    plain.mShowTypePrefix = false;
    cChannelStripWidget *bare = Make(1, 4, plain);
    const QString number = mChannels->GetChannel(Key(1, 4))->GetChannelNumberString();
    // The break depends on length: "5/6" has three characters and stays on one line, while a
    // number of six or more would get a line break after its slash.
    EXPECT_EQ(bare->GetLabelText(), number.length() > 5 ? QString(number).replace("/", "/\n") : number);
    // With the prefix the number is the tail of the label, so only the end is compared.
    cChannelStripWidget *prefixed = Make(1, 4);
    EXPECT_TRUE(prefixed->GetLabelText().endsWith(number.length() > 5 ? QString(number).replace("/", "/\n") : number))
        << prefixed->GetLabelText().toStdString();
}

TEST_F(ChannelStripWidgetTest, AWideFirstLineTakesTheSmallFontAndTheRestASecondDisplay)
{
    // The small label and minimum widths allow a strip too narrow for its type name, which is the
    // condition for the small font and the second display.
    sChannelStripWidgetStyle twoLines;
    twoLines.mTwoLineLabel = true;
    twoLines.mLabelWidth = 10;
    twoLines.mMinimumWidth = 10;
    twoLines.mNameLength = 10;
    cChannelStripWidget *strip = Make(12, 0, twoLines); // an FX return: "FXRet\n1"
    ASSERT_TRUE(strip->GetLabelText().contains('\n'));
    const QStringList lines = strip->GetLabelText().split('\n');
    const QFontMetrics metrics(twoLines.mLabelFont.mFont->mFont);
    // Repeats the strip's own fitting rule with the normal label font. At a width of 10, for
    // example, 8 is less than the advance minus 1 as soon as the first line measures 10 or more.
    if (strip->width() - 2 < metrics.horizontalAdvance(lines.first()) - 1)
    {
        EXPECT_EQ(strip->GetLabel()->GetText(), lines.first());
        EXPECT_EQ(strip->GetLabel()->GetFontStyle().mFont, twoLines.mSmallLabelFont.mFont);
        ASSERT_NE(strip->GetSecondLabel(), nullptr);
        EXPECT_EQ(strip->GetSecondLabel()->GetText(), lines.last());
    }
    else
    {
        // If the first line fits, the case under test never arose, so this counts as a failure and
        // does not pass silently.
        ADD_FAILURE() << "the label fits in " << strip->width();
    }
    // A roomy strip keeps the whole label in one display.
    cChannelStripWidget *roomy = Make(13, 0);
    // With the default style the label is a single line, so one display holds all of it and no
    // second one is created.
    EXPECT_EQ(roomy->GetSecondLabel(), nullptr);
    EXPECT_EQ(roomy->GetLabel()->GetText(), roomy->GetLabelText());
}

TEST_F(ChannelStripWidgetTest, SizeHintsFollowTheStyleAndAFixedSpacerKeepsItsMinimum)
{
    cChannelStripWidget *strip = Make(1, 0);
    // Name need 54 + 4 + 4 beats the label's 36 + 4 and the minimum 27.
    EXPECT_EQ(strip->sizeHint(), QSize(62, 98));
    // The fixed width may go below the style's minimum: the strip becomes 20 wide while its
    // minimum size hint still reports 27.
    strip->SetIsFixedWidthSpacer(20);
    EXPECT_TRUE(strip->IsSpacer());
    EXPECT_EQ(strip->minimumSizeHint().width(), 27);
    EXPECT_EQ(strip->width(), 20);

    // The factor must be set before the style is constructed, because the style scales its
    // defaults at that moment: 98 times 1.5 gives the height of 147.
    cScreenScaling::SetScalingFactor(1.5);
    sChannelStripWidgetStyle scaled;
    EXPECT_EQ(scaled.mHeight, 147);
    cChannelStripWidget *big = Make(1, 1, scaled);
    // The name width grows from 54 to 81 and one margin from 4 to 6, while the other 4 does not
    // scale. That makes 91 wide, against 62 at factor 1.
    EXPECT_EQ(big->sizeHint(), QSize(81 + 6 + 4, 147));
}

TEST_F(ChannelStripWidgetTest, DisablingShowsTheOverlayOnTopAndBlocksTheMouse)
{
    cChannelStripWidget *strip = Make(1, 0);
    cImageWidget *overlay = strip->GetDisabledOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->isVisible());
    strip->setEnabled(false);
    EXPECT_TRUE(overlay->isVisible());
    // The attribute stops mouse events on the overlay from passing on to the strip beneath it. It
    // has to be cleared again on enabling, as checked at the end.
    EXPECT_TRUE(overlay->testAttribute(Qt::WA_NoMousePropagation));
    // Qt stacks siblings in child order, so the last child is the one drawn on top.
    EXPECT_EQ(strip->children().last(), overlay);
    EXPECT_EQ(overlay->size(), strip->size());
    EXPECT_FALSE(overlay->GetImage().isNull());
    strip->setEnabled(true);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_FALSE(overlay->testAttribute(Qt::WA_NoMousePropagation));
}

// Without another colour the layer is drawn in translucent yellow at
// alpha 160: the band across the middle of the strip shows it unmixed.
TEST_F(ChannelStripWidgetTest, TheDefaultDisabledLayerIsYellowAtAlpha160)
{
    cChannelStripWidget *strip = Make(1, 0);
    EXPECT_EQ(strip->GetDisabledColour(), QColor(255, 255, 0, 160));
    // The strip is never disabled here, so the layer's image must already exist while the overlay
    // is hidden.
    const QImage &layer = strip->GetDisabledOverlay()->GetImage();
    ASSERT_FALSE(layer.isNull());
    const QColor middle = layer.pixelColor(layer.width() / 2, layer.height() / 2);
    // The small tolerances leave room for rounding in translucent pixels.
    EXPECT_NEAR(middle.alpha(), 160, 1);
    EXPECT_NEAR(middle.red(), 255, 2);
    EXPECT_NEAR(middle.green(), 255, 2);
    EXPECT_NEAR(middle.blue(), 0, 2);
}

// "Unassigned" is written in the caption font at 9 points: the painted
// text is as wide as that font measures it.
TEST_F(ChannelStripWidgetTest, UnassignedIsWrittenAtNinePoints)
{
    sChannelStripWidgetStyle unassigned;
    unassigned.mShowUnassigned = true;
    cChannelStripWidget *shown = Make(0, 0, unassigned);
    // Widened so that the caption has room and is not clipped, which would falsify the measured
    // width.
    shown->resize(200, shown->height());
    QCoreApplication::processEvents();
    QImage image(shown->size(), QImage::Format_ARGB32);
    // A transparent image, rendered without the window background, leaves only what the strip
    // paints itself, so the opaque pixels are the text.
    image.fill(Qt::transparent);
    shown->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The range starts out empty, with left at the image width and right at -1. If nothing is
    // painted it stays that way and the assertion after the loop fails.
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 100)
            {
                // Only pixels with alpha above 100 get here, so the faint edges of smoothed
                // letters do not widen the range.
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, left);
    // Falls back to the application's default font when the style has no caption font.
    QFont font = unassigned.mCaptionFont.mFont != nullptr ? unassigned.mCaptionFont.mFont->mFont : QFont();
    font.setPointSize(9);
    const QRect ink = QFontMetrics(font).tightBoundingRect(QStringLiteral("Unassigned"));
    // Both columns belong to the ink, hence the plus one. Three pixels of tolerance cover the
    // edges dropped by the alpha threshold.
    EXPECT_NEAR(right - left + 1, ink.width(), 3);
}

// A page of strips of one size and colour holds one disabled layer, not
// one per strip; another colour has its own.
TEST_F(ChannelStripWidgetTest, StripsOfOneSizeAndColourShareOneDisabledLayer)
{
    cChannelStripWidget *first = Make(1, 0);
    cChannelStripWidget *second = Make(1, 1);
    ASSERT_EQ(first->size(), second->size());
    const QImage &a = first->GetDisabledOverlay()->GetImage();
    const QImage &b = second->GetDisabledOverlay()->GetImage();
    ASSERT_FALSE(a.isNull());
    // Equal addresses mean that both images share one block of pixels, not merely equal content.
    // constBits() is used because it does not detach a shared image.
    EXPECT_EQ(a.constBits(), b.constBits());
    // Only the second strip changes colour, so the reference to the first strip's image remains
    // the one to compare with.
    second->SetDisabledColour(QColor(10, 200, 30, 120));
    const QImage &other = second->GetDisabledOverlay()->GetImage();
    ASSERT_FALSE(other.isNull());
    EXPECT_NE(other.constBits(), a.constBits());
    EXPECT_NE(other, a);
}

TEST_F(ChannelStripWidgetTest, TheMuteIndicatorStartsFromTheChannelAndOnlyWithShowMute)
{
    cChannelStripWidget *shown = Make(1, 0);
    ASSERT_NE(shown->GetMuteIndicator(), nullptr);
    // The expectation is read from the channel, so it holds whichever mute state the channel
    // starts in.
    EXPECT_EQ(shown->GetMuteIndicator()->isVisible(), mChannels->GetChannel(Key(1, 0))->IsMuted());
    EXPECT_EQ(shown->GetMuteIndicator()->GetColour(), QColor(250, 50, 50, 100));
    cChannelStripWidget *hidden = Make(1, 0, {}, false);
    EXPECT_EQ(hidden->GetMuteIndicator(), nullptr);

    // A rename keeps the indicator, and with it its link to the mute.
    const QWidget *indicator = shown->GetMuteIndicator();
    SetName(1, 0, QStringLiteral("Snare"));
    EXPECT_EQ(shown->GetMuteIndicator(), indicator);
    EXPECT_EQ(hidden->GetMuteIndicator(), nullptr);
}

// One row of the label table: the key, the style switches and the expected result. mValid stands
// for two checks, that the strip represents a channel and that its name is not "INVALID".
struct sLabelCase
{
    int mType;
    int mNumber;
    bool mPrefix;
    bool mTwoLines;
    bool mAcceptRight;
    const char *mLabel;
    bool mValid;
};

TEST_F(ChannelStripWidgetTest, LabelsAndValidityFollowKeyStyleAndRightHandInput)
{
    // Inputs 5 and 6 are a stereo pair; the default mixer has no FX sends.
    const sLabelCase cases[] = {
        {1, 0, true, false, false, "Ip 1", true},      {1, 0, true, true, false, "Ip\n1", true},
        {1, 0, false, false, false, "1", true},        {1, 4, true, false, false, "StIp 5/6", true},
        {1, 5, true, false, true, "StIp 5/6", true},   {1, 5, true, false, false, "Ip 5/6", false},
        {13, 0, true, false, false, "DCA 1", true},    {6, 0, true, false, false, "FX 1", false},
        {13, 0, true, true, false, "DCA\n1", true},
    };
    for (const sLabelCase &entry : cases)
    {
        // Adds the row's inputs to a failure message, since every row fails at the same source
        // lines.
        SCOPED_TRACE(QStringLiteral("key %1 %2 prefix %3 two lines %4 right %5")
                         .arg(entry.mType)
                         .arg(entry.mNumber)
                         .arg(entry.mPrefix)
                         .arg(entry.mTwoLines)
                         .arg(entry.mAcceptRight)
                         .toStdString());
        sChannelStripWidgetStyle style;
        style.mShowTypePrefix = entry.mPrefix;
        style.mTwoLineLabel = entry.mTwoLines;
        cChannelStripWidget *strip = Make(entry.mType, entry.mNumber, style, true, entry.mAcceptRight);
        // A refused right-hand input keeps the pair's number but loses the stereo prefix: (1, 5)
        // reads "Ip 5/6" when refused and "StIp 5/6" when accepted.
        EXPECT_EQ(strip->GetLabelText(), QString::fromLatin1(entry.mLabel));
        EXPECT_EQ(strip->RepresentsChannel(), entry.mValid);
        // Compares two truth values, so a valid strip named "INVALID" fails just as an invalid
        // strip with another name does.
        EXPECT_EQ(strip->GetName() == "INVALID", !entry.mValid);
    }
    // A main strip shows the main mix's own description.
    EXPECT_EQ(Make(8, 0)->GetLabelText(), cProjectUIUtility::GetMainChannelTypeDescription(0));
}

// Adds metered strips to the fixture and, on request, a metering sources slave that decides which
// meter type the input and mix strips link to. Without the slave the strips link their meters by
// themselves.
class ChannelStripWithMetersTest : public ChannelStripWidgetTest
{
protected:
    // Passes on whatever mSlave holds at this moment, which is null unless MakeSlave ran first.
    // The size is fixed at 27 by 300, so the meter geometry does not depend on the size hint.
    cChannelStripWithMeters *Metered(int type, int number, const QString &prefix = QStringLiteral("Metering"))
    {
        auto *strip = new cChannelStripWithMeters(Key(type, number), prefix, mControl, mSlave, {}, 8, &mScreen);
        strip->resize(27, 300);
        strip->show();
        QCoreApplication::processEvents();
        return strip;
    }
    void TearDown() override
    {
        // The metered strips were given the slave's pointer, so they are deleted before it. The
        // base TearDown then finds no strips left and goes on with the managers.
        qDeleteAll(mScreen.findChildren<cChannelStripWidget *>(QString(), Qt::FindDirectChildrenOnly));
        {
            cSyscallPollLocker lock;
            mSlaveObject.reset();
        }
        ChannelStripWidgetTest::TearDown();
    }
    // Call this before Metered, because a strip receives the slave only through its constructor.
    void MakeSlave()
    {
        cSyscallPollLocker lock;
        mSlaveObject.reset(new cMeteringSourcesSlaveQObject("Strip Test Metering Sources"));
        mSlave = mSlaveObject.get();
    }
    // Hands the slave a message directly, as if it had come over the network: the parameter goes
    // in mMethod and the type in a single data byte. No events are pumped, so tests see the
    // relinking straight after the call.
    void SendType(UWORD parameter, SLONG type)
    {
        cJTNetMessage message(1);
        message.mMethod = parameter;
        // One byte holds types 0 to 255; a larger value would wrap, 300 arriving as 44.
        message.SetDataBufferUBYTE(UBYTE(type), 0);
        cSyscallPollLocker lock;
        mSlave->EntrypointMessage(message);
    }
    // Reads the type from the channel's own main meter point, which gives the tests a value that
    // this kind of strip can link to.
    SLONG MainType(int type, int number) { return mChannels->GetChannel(Key(type, number))->GetMainMeterPoint().mMeterType; }

    // Declared before mControl, which is initialised with its address.
    cControlData::cControlDataInternal mRecord{nullptr, 0, TOUCHSCREEN_UNIFIED, nullptr};
    cControlData mControl{&mRecord};
    tNetObjectPtr<cMeteringSourcesSlaveQObject> mSlaveObject;
    cMeteringSourcesSlaveQObject *mSlave = nullptr;
};

TEST_F(ChannelStripWithMetersTest, WithASourcesSlaveEachLocationRelinksOnlyItsOwnStrips)
{
    MakeSlave();
    // Both types are sent before the strips exist, so the strips have to pick them up from the
    // slave when they are built.
    SendType(MeteringSourcesSlaveProtocol::P_INPUT_METER_TYPE, MainType(1, 0));
    SendType(MeteringSourcesSlaveProtocol::P_MIX_METER_TYPE, MainType(4, 0));
    EXPECT_EQ(mSlave->GetMeterType(cMeteringSourcesSlaveQObject::INPUT_STRIPS), MainType(1, 0));
    cChannelStripWithMeters *input = Metered(1, 0);
    cChannelStripWithMeters *mix = Metered(4, 0);
    cChannelStripWithMeters *fxReturn = Metered(12, 0);
    ASSERT_NE(fxReturn->GetMainMeterWrapper(), nullptr);
    EXPECT_TRUE(input->GetMainMeterWrapper()->IsLeftLinked());
    EXPECT_TRUE(mix->GetMainMeterWrapper()->IsLeftLinked());
    // A strip of another kind is not linked while a slave leads.
    EXPECT_FALSE(fxReturn->GetMainMeterWrapper()->IsLeftLinked());

    // A type the repeater does not carry leaves a relinked strip unlinked:
    // location 0 reaches the input strip only.
    cTraceCollector traces;
    SendType(MeteringSourcesSlaveProtocol::P_INPUT_METER_TYPE, 0);
    EXPECT_FALSE(input->GetMainMeterWrapper()->IsLeftLinked());
    EXPECT_TRUE(mix->GetMainMeterWrapper()->IsLeftLinked());
    SendType(MeteringSourcesSlaveProtocol::P_MIX_METER_TYPE, 0);
    EXPECT_FALSE(mix->GetMainMeterWrapper()->IsLeftLinked());
    // And back; the FX return follows neither location.
    SendType(MeteringSourcesSlaveProtocol::P_INPUT_METER_TYPE, MainType(1, 0));
    SendType(MeteringSourcesSlaveProtocol::P_MIX_METER_TYPE, MainType(4, 0));
    EXPECT_TRUE(input->GetMainMeterWrapper()->IsLeftLinked());
    EXPECT_TRUE(mix->GetMainMeterWrapper()->IsLeftLinked());
    EXPECT_FALSE(fxReturn->GetMainMeterWrapper()->IsLeftLinked());
}

TEST_F(ChannelStripWithMetersTest, TheSlaveRefusesAnEmptyMeterType)
{
    MakeSlave();
    cTraceCollector traces;
    // A message of size zero, where SendType uses one byte, so there is no type to read.
    cJTNetMessage empty(0);
    empty.mMethod = MeteringSourcesSlaveProtocol::P_MIX_METER_TYPE;
    {
        cSyscallPollLocker lock;
        mSlave->EntrypointMessage(empty);
    }
    EXPECT_EQ(traces.Count("meter type without its byte"), 1);
    // The refused message must leave the stored type at its start value.
    EXPECT_EQ(mSlave->GetMeterType(cMeteringSourcesSlaveQObject::MIX_STRIPS),
              MeteringSourcesSlaveProtocol::START_MIX_METER_TYPE);
}

TEST_F(ChannelStripWithMetersTest, AnInputHasTheMainMeterAndBothGainReductionMeters)
{
    cChannelStripWithMeters *strip = Metered(1, 0);
    ASSERT_NE(strip->GetMainMeter(), nullptr);
    EXPECT_FALSE(strip->GetMainMeter()->IsStereo());
    ASSERT_NE(strip->GetCompGRMeter(), nullptr);
    ASSERT_NE(strip->GetGateGRMeter(), nullptr);
    // Each driver name is made of "Un", the prefix, the key text "1 1" and the meter's own part,
    // with a trailing space that belongs to the name.
    EXPECT_EQ(strip->GetMainMeterName(), "Un Metering 1 1 Main Meter ");
    EXPECT_EQ(strip->GetCompGRWrapper()->GetObjectName(), "Un Metering 1 1 Comp GR Meter ");
    EXPECT_EQ(strip->GetGateGRWrapper()->GetObjectName(), "Un Metering 1 1 Gate GR Meter ");
    EXPECT_EQ(strip->GetGateGRMeter()->size(), QSize(6, 6));
    EXPECT_EQ(strip->GetCompGRMeter()->width(), 6);
    // The gate square sits under the compressor meter.
    EXPECT_GT(strip->GetGateGRMeter()->y(), strip->GetCompGRMeter()->geometry().bottom());
    EXPECT_TRUE(strip->GetMainMeterWrapper()->IsLeftLinked());
    EXPECT_TRUE(strip->GetCompGRWrapper()->IsLinked());
    // The hint is the strip's own and stays 200 high although Metered resized the widget to 300.
    EXPECT_EQ(strip->sizeHint(), QSize(27, 200));
}

TEST_F(ChannelStripWithMetersTest, AMixHasNoGateMeterAndAStereoInputTwoBars)
{
    cChannelStripWithMeters *mix = Metered(4, 0);
    ASSERT_NE(mix->GetMainMeter(), nullptr);
    EXPECT_EQ(mix->GetGateGRMeter(), nullptr);
    // Written as an equality so that the meter must be present when the mix has a compressor and
    // absent when it has none.
    EXPECT_EQ(mix->GetCompGRMeter() != nullptr, mChannels->GetChannel(Key(4, 0))->HasComp());

    // Number 4 is the left side of the stereo pair set up in the base fixture, so one strip shows
    // both channels.
    cChannelStripWithMeters *stereo = Metered(1, 4);
    ASSERT_NE(stereo->GetMainMeter(), nullptr);
    EXPECT_TRUE(stereo->GetMainMeter()->IsStereo());
    EXPECT_TRUE(stereo->GetMainMeterWrapper()->IsStereo());
}

TEST_F(ChannelStripWithMetersTest, AnEmptyStripHasNoMetersAndIgnoresLinks)
{
    cChannelStripWithMeters *strip = Metered(0, 0);
    EXPECT_EQ(strip->GetMainMeter(), nullptr);
    EXPECT_EQ(strip->GetCompGRMeter(), nullptr);
    // With no meters to act on, these calls have to return without touching anything; reaching the
    // end of the test is the check.
    strip->LinkMainMeter(sMeterPoint{});
    strip->UnlinkMainMeter();
    strip->LinkGRMeters();
    // An invalid strip (an FX send the configuration lacks) has none either.
    EXPECT_EQ(Metered(6, 0)->GetMainMeter(), nullptr);
}

TEST_F(ChannelStripWithMetersTest, LongDriverNamesAreCutToSixtyThreeCharacters)
{
    // Three characters of "Un " and 70 of prefix already exceed the limit, so the cut name is "Un
    // " followed by 60 times x and the key and meter parts fall away.
    const QString prefix(70, QLatin1Char('x'));
    cChannelStripWithMeters *strip = Metered(1, 0, prefix);
    EXPECT_EQ(strip->GetMainMeterName().length(), 63);
    EXPECT_TRUE(strip->GetMainMeterName().startsWith("Un xxx"));
}

TEST_F(ChannelStripWithMetersTest, DynamicNamesReachTheMeters)
{
    cChannelStripWithMeters *strip = Metered(1, 0);
    // The index goes at the very end, after the meter's part: "Strip", "LeftMeter" and 3 make
    // "StripLeftMeter3".
    strip->SetDynamicName(QStringLiteral("Strip"), 3);
    EXPECT_EQ(strip->GetMainMeter()->GetLeftMeter()->objectName(), "StripLeftMeter3");
    EXPECT_EQ(strip->GetCompGRMeter()->objectName(), "StripCompGRMeter3");
    EXPECT_EQ(strip->GetGateGRMeter()->objectName(), "StripGateGRMeter3");
    EXPECT_EQ(strip->objectName(), "Strip3");
    // The object map reads the base name and the dynamic flag of each.
    const std::vector<std::pair<QWidget *, QString>> meters{
        {strip->GetMainMeter()->GetLeftMeter(), "StripLeftMeter"},
        {strip->GetMainMeter()->GetRightMeter(), "StripRightMeter"},
        {strip->GetCompGRMeter(), "StripCompGRMeter"},
        {strip->GetGateGRMeter(), "StripGateGRMeter"}};
    // The right meter is checked too, although this input is mono: it exists all the same and must
    // carry its name.
    for (const auto &[meter, base] : meters)
    {
        ASSERT_NE(meter, nullptr) << base.toStdString();
        EXPECT_TRUE(meter->property("DynamicWidget").toBool()) << base.toStdString();
        EXPECT_EQ(meter->property("DynamicBaseName").toString(), base);
    }
}
} // namespace ChannelStripWidgetTestDetail
