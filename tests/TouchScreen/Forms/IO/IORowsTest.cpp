// The rows of the patching matrices on the touch screen's channel, FX rack,
// PAFL and socket model: what each kind of row answers in each matrix, how
// a channel row patches and traces, and the row family's shared tables.
#include "PatchingMatrixFixture.h"

#include "Constants/FXTypes.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "TouchScreen/Forms/IO/ChannelIORow.h"
#include "TouchScreen/Forms/IO/FXUnitIORow.h"
#include "TouchScreen/Forms/IO/PAFLIORow.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRowHeaderRegion.h"
#include "TouchScreen/Forms/IO/SocketIORow.h"

#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <QSignalSpy>

namespace PatchingMatrixFixture
{
namespace IORowsTestDetail
{
// What a channel of each strip type is patched as, and the output
// matrix's group of it; types outside 1 to 15 included.
struct sStripType
{
    // Kept as a plain int so that values outside the enum, such as 99 and -1, can be listed; the
    // tests cast it on use.
    int mStripType;
    eAudioSourceType mSource;
    ePatchScreenGroupings mGroup;
};
// Two tests walk this table, one for each result column. The types patched as a muted channel are
// exactly those without a group: 0, 6, 7, 9, 12, 13, 16, 18, 99 and -1. A type that gains a source
// therefore needs its group changed in the same row.
const sStripType STRIP_TYPES[] = {
    {0, SOURCE_MUTED_CHANNEL, PATCH_GROUP_NO_GROUP},     {1, SOURCE_INPUT_DIRECT_OUT, PATCH_GROUP_INPUT_DIRECT_OUT},
    {2, SOURCE_MONO_GROUP, PATCH_GROUP_MIX_OUT},         {3, SOURCE_STEREO_GROUP, PATCH_GROUP_MIX_OUT},
    {4, SOURCE_MONO_AUX, PATCH_GROUP_MIX_OUT},           {5, SOURCE_STEREO_AUX, PATCH_GROUP_MIX_OUT},
    {6, SOURCE_MUTED_CHANNEL, PATCH_GROUP_NO_GROUP},     {7, SOURCE_MUTED_CHANNEL, PATCH_GROUP_NO_GROUP},
    {8, SOURCE_MAIN, PATCH_GROUP_MIX_OUT},               {9, SOURCE_MUTED_CHANNEL, PATCH_GROUP_NO_GROUP},
    {10, SOURCE_MONO_MATRIX, PATCH_GROUP_MIX_OUT},       {11, SOURCE_STEREO_MATRIX, PATCH_GROUP_MIX_OUT},
    {12, SOURCE_MUTED_CHANNEL, PATCH_GROUP_NO_GROUP},    {13, SOURCE_MUTED_CHANNEL, PATCH_GROUP_NO_GROUP},
    {14, SOURCE_WEDGE, PATCH_GROUP_PAFL},                {15, SOURCE_IEM, PATCH_GROUP_PAFL},
    {16, SOURCE_MUTED_CHANNEL, PATCH_GROUP_NO_GROUP},    {18, SOURCE_MUTED_CHANNEL, PATCH_GROUP_NO_GROUP},
    {99, SOURCE_MUTED_CHANNEL, PATCH_GROUP_NO_GROUP},    {-1, SOURCE_MUTED_CHANNEL, PATCH_GROUP_NO_GROUP},
};
} // namespace IORowsTestDetail

// Lookups by 0-based index into the live model, made afresh at each call. Input(8) is the ninth
// input and RackInput(3) the fourth socket, while the names the rows show count from 1.
class IORowsTest : public PatchingMatrixTest
{
protected:
    cChannel *Input(int index) const { return mChannels->GetChannel(INPUT_CHANNEL, UBYTE(index)); }
    cSocketProxy *RackInputSocket(int index) const
    {
        // This is the proxy, which is what a row's lookupAssignment() answers with. Patching works
        // on the send point of the real socket behind it, which RackInput() gives.
        return mProxies->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL)->At(index);
    }
    cAudioSendPoint *RackInput(int index) const { return RackInputSocket(index)->GetRealSocket()->GetSendPoint(); }
    // Stands in as the second source wherever a mono row is patched, because SetChannelSource()
    // takes one source for each half of a pair.
    cAudioSendPoint *Unassigned() const { return mPoints->GetUnassignedSendPoint(); }
    cPAFLObject *PAFL(int side) const
    {
        // The sides are counted straight through: 0 is a left side, 1 its right side, and 5 is
        // again a right one.
        return cTouchScreenModel::Holder()->GetPAFLManager()->GetPAFLObject(UBYTE(side));
    }
    cFXUnit *FXUnit(int number) const { return cTouchScreenModel::Holder()->GetFXRack()->GetFXUnit(UBYTE(number)); }
    // Inputs 3/4 (0-based 2 and 3) as a pair or as two mono inputs; 1/2
    // stay a pair.
    void PairThirdAndFourth(bool stereo)
    {
        // mStereo counts pairs, not channels: element 0 covers inputs 0 and 1, element 1 covers
        // inputs 2 and 3.
        sInputConfigurationSettings pairs;
        pairs.mStereo[0] = 1;
        pairs.mStereo[1] = stereo ? 1 : 0;
        mChannels->NewInputConfiguration(pairs);
        // The new configuration has to settle before a caller looks at a channel, since the tests
        // go straight on to IsStereo() and the row's name.
        SettlePatches();
    }
};

TEST_F(IORowsTest, AChannelRowIsNumberedByItsStripAndAStereoRightHalfByItsPartner)
{
    struct sCase
    {
        bool mPaired;
        int mInput; // 0-based strip number
        const char *mChannelName;
        const char *mRowName;
    };
    // With the pair on, input 3 is a right half and its row counts as 3, the number of input 2.
    // The name "3" then repeats the number and is dropped, while "4" does not and gives "3 4". As
    // a mono input the same channel counts as 4, and there the name "4" is the one dropped. Input
    // 3 gets a different name in each successive case, so every case is a real rename.
    const sCase cases[] = {
        {false, 3, "Keys", "4 Keys"},
        // A name that is the number itself is not shown twice.
        {false, 3, "4", "4"},
        {true, 2, "Keys", "3 Keys"},
        // The right half shows its left partner's number before its own name.
        {true, 3, "Pad", "3 Pad"},
        {true, 3, "3", "3"},
        {true, 3, "4", "3 4"},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mRowName);
        PairThirdAndFourth(c.mPaired);
        cChannel *channel = Input(c.mInput);
        // Stops a case whose pairing did not take, which would otherwise look like a fault in the
        // row's naming.
        ASSERT_EQ(channel->IsStereo(), c.mPaired);
        cChannelIORow row(channel, PATCHING_MATRIX_INPUT, PATCH_GROUP_INPUT_CHANNELS);
        // Row and spy both exist before the rename, so the expected text has to reach the row by
        // following its channel and cannot come from the constructor.
        QSignalSpy names(&row, &cIORow::NameChanged);
        channel->SetName(QString::fromLatin1(c.mChannelName));
        EXPECT_EQ(row.Name(), QString::fromLatin1(c.mRowName));
        // The same text is read once more as a Qt property, the way QML gets at it.
        EXPECT_EQ(row.property("name").toString(), QString::fromLatin1(c.mRowName));
        // Only the left half of a pair shows a row of its own.
        EXPECT_EQ(row.Visible(), channel->IsLeftHandSide());
        EXPECT_EQ(row.Stereo(), c.mPaired);
        ASSERT_FALSE(names.isEmpty());
        EXPECT_EQ(names.last().first().toString(), QString::fromLatin1(c.mRowName));
    }
}

// A row follows its channel for whoever listens, whenever they start: the
// shown row cell's name and border, and a listener that comes later.
TEST_F(IORowsTest, AShownRowCellAndALaterListenerFollowTheChannelsNameAndColour)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    cPatchingMatrixRowHeaderRegion *inputs = mMatrix->GetRowHeaderRegion(PATCH_GROUP_INPUT_CHANNELS);
    ASSERT_EQ(inputs->GetCells().size(), 126);
    // Row 2 belongs to input 4: inputs 0/1 and 2/3 are pairs here and take up one row each. The
    // check on raw() below guards this assumption about the starting configuration.
    QQuickItem *cell = inputs->GetCells()[2];
    cIORow *row = inputs->GetRows()[2];
    cChannel *channel = Input(4);
    ASSERT_EQ(row->raw(), channel);
    const QQuickItem *nameText = cell->findChild<QQuickItem *>(QStringLiteral("nameText"));
    ASSERT_NE(nameText, nullptr);
    // Polls the text item until it matches or the limit runs out. The cell is updated through QML,
    // so its text need not be there as soon as SetName() returns.
    const auto shows = [nameText](const QString &text) {
        return QTest::qWaitFor([&] { return nameText->property("text").toString() == text; },
                               WaitLimits::ConditionMs());
    };
    channel->SetName(QStringLiteral("Kick In"));
    EXPECT_TRUE(shows(QStringLiteral("5 Kick In"))) << nameText->property("text").toString().toStdString();

    // In QML the border is a grouped property and not a child item, so it is fetched as an object
    // through the property and its colour is read from that.
    const QObject *border = cell->property("border").value<QObject *>();
    ASSERT_NE(border, nullptr);
    // Always a real change: a blue channel turns red, and a channel of another colour turns blue.
    // Setting the present colour again would leave the wait below to time out.
    const eLCDBacklightColours other =
        channel->GetLCDColour() == LCD_BACKLIGHT_BLUE ? LCD_BACKLIGHT_RED : LCD_BACKLIGHT_BLUE;
    const QColor before = row->Colour();
    channel->SetLCDColour(other);
    // The row is waited for first, and is fatal, because the cell is then compared with the row's
    // new colour. Without this step the border could match the old colour and pass.
    ASSERT_TRUE(QTest::qWaitFor([&] { return row->Colour() != before; }, WaitLimits::ConditionMs()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return border->property("color").value<QColor>() == row->Colour(); },
                                WaitLimits::ConditionMs()));

    // These are the late listeners: they connect after the row has already passed on one name and
    // one colour. Green is neither of the colours used above, so the second change is a real one
    // too.
    QSignalSpy names(row, &cIORow::NameChanged);
    QSignalSpy colours(row, &cIORow::ColourChanged);
    channel->SetName(QStringLiteral("Snare"));
    channel->SetLCDColour(LCD_BACKLIGHT_GREEN);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !names.isEmpty() && !colours.isEmpty(); }, WaitLimits::ConditionMs()));
    EXPECT_EQ(names.last().first().toString(), QStringLiteral("5 Snare"));
    EXPECT_EQ(colours.last().first().value<QColor>(), row->Colour());
    EXPECT_TRUE(shows(QStringLiteral("5 Snare")));
}

TEST_F(IORowsTest, AChannelRowCarriesItsChannelsSourceNumberTypeAndTexts)
{
    cChannel *input = Input(6);
    cChannelIORow inputRow(input, PATCHING_MATRIX_INPUT, PATCH_GROUP_INPUT_CHANNELS);
    // Even in the input matrix an input channel's row counts as a direct out, because the source
    // type says what the channel is when something else is fed from it.
    EXPECT_EQ(inputRow.SourceType(), SOURCE_INPUT_DIRECT_OUT);
    // The source number is the 0-based index, so it is 6 for the channel whose displayed number is
    // 7.
    EXPECT_EQ(inputRow.SourceNumber(), 6);
    EXPECT_EQ(inputRow.ChannelNumber(), input->GetChannelNumberString());
    EXPECT_EQ(inputRow.ShortName(), input->ShortName());
    EXPECT_EQ(inputRow.Colour(), input->GetColour());
    EXPECT_EQ(inputRow.raw(), input);
    EXPECT_EQ(inputRow.Grouping(), PATCH_GROUP_INPUT_CHANNELS);

    cChannel *group = mChannels->GetChannel(STEREO_GROUP_CHANNEL, 0);
    ASSERT_NE(group, nullptr);
    cChannelIORow groupRow(group, PATCHING_MATRIX_OUTPUT, PATCH_GROUP_MIX_OUT);
    EXPECT_EQ(groupRow.SourceType(), SOURCE_STEREO_GROUP);
    // A mix row takes its number from the channel's mix source number, narrowed to a byte, and not
    // from the index used to look the channel up.
    EXPECT_EQ(groupRow.SourceNumber(), UBYTE(group->GetMixSourceNumber()));
    EXPECT_EQ(groupRow.part(), group->GetPart());
}

TEST_F(IORowsTest, OnlyTheInputAndSoundCheckMatricesReportAChannelsPatch)
{
    ASSERT_NO_FATAL_FAILURE(PatchInput(8, 3));
    cChannel *input = Input(8);
    ASSERT_TRUE(input->HasInputAssigned());
    cChannelIORow inputRow(input, PATCHING_MATRIX_INPUT, PATCH_GROUP_INPUT_CHANNELS);
    EXPECT_TRUE(inputRow.Assigned());
    // The row answers with the socket's proxy, while its text below is the description held by the
    // send point.
    EXPECT_EQ(inputRow.lookupAssignment(), RackInputSocket(3));
    EXPECT_EQ(inputRow.AssignmentString(), RackInput(3)->GetDescription());
    // The same channel stays patched throughout. Each matrix is tried with two groups to show that
    // the matrix type, and not the group, is what makes the row report nothing.
    for (ePatchingMatrixType type : {PATCHING_MATRIX_OUTPUT, PATCHING_MATRIX_TIE_LINE})
    {
        SCOPED_TRACE(int(type));
        for (ePatchScreenGroupings group : {PATCH_GROUP_INPUT_CHANNELS, PATCH_GROUP_INPUT_DIRECT_OUT})
        {
            cChannelIORow row(input, type, group);
            EXPECT_FALSE(row.Assigned());
            EXPECT_EQ(row.lookupAssignment(), nullptr);
        }
    }
    // The sound-check matrix asks for the virtual input instead: none yet.
    cChannelIORow soundCheckRow(input, PATCHING_MATRIX_VIRTUAL_SOUND_CHECK, PATCH_GROUP_INPUT_CHANNELS);
    EXPECT_FALSE(soundCheckRow.Assigned());
    EXPECT_EQ(soundCheckRow.lookupAssignment(), nullptr);
}

TEST_F(IORowsTest, AChannelRowPatchesTheSourceOfItsGroup)
{
    struct sCase
    {
        ePatchScreenGroupings mGroup;
        eActiveInputSource mPatched;
    };
    // "Input Channels" and the groups without a selection patch source A.
    const sCase cases[] = {{PATCH_GROUP_INPUT_A, ACTIVE_INPUT_SOURCE_A}, {PATCH_GROUP_INPUT_B, ACTIVE_INPUT_SOURCE_B},
                           {PATCH_GROUP_INPUT_C, ACTIVE_INPUT_SOURCE_C}, {PATCH_GROUP_INPUT_D, ACTIVE_INPUT_SOURCE_D},
                           {PATCH_GROUP_INPUT_CHANNELS, ACTIVE_INPUT_SOURCE_A},
                           {PATCH_GROUP_INPUT_DIRECT_OUT, ACTIVE_INPUT_SOURCE_A}};
    // Each case takes the next input and the rack socket of the same index, so the six cases use 8
    // to 13. A source left by an earlier case can then not satisfy a later one, and the inputs
    // that form pairs are kept out of it.
    int input = 8;
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(int(c.mGroup));
        cChannel *channel = Input(input);
        cChannelIORow row(channel, PATCHING_MATRIX_INPUT, c.mGroup);
        QSignalSpy assigned(&row, &cIORow::AssignedChanged);
        row.SetChannelSource(RackInput(input), Unassigned());
        ASSERT_NO_FATAL_FAILURE(SettlePatches());
        // All four sources are looked at, not just the expected one. For group B, source B must
        // hold the socket and A, C and D must not, so a patch written to several sources fails.
        for (eActiveInputSource source :
             {ACTIVE_INPUT_SOURCE_A, ACTIVE_INPUT_SOURCE_B, ACTIVE_INPUT_SOURCE_C, ACTIVE_INPUT_SOURCE_D})
            EXPECT_EQ(channel->GetInputChannelSource(source) == RackInput(input), source == c.mPatched)
                << int(source);
        EXPECT_EQ(row.GetInputSource(), RackInput(input));
        EXPECT_TRUE(row.Assigned());
        // The signal is demanded for source A alone; for B, C and D the loop checks the resulting
        // state and leaves the signal open.
        if (c.mPatched == ACTIVE_INPUT_SOURCE_A)
        {
            // Source A is what the channel hears with A/B/C/D selection off.
            ASSERT_FALSE(assigned.isEmpty());
            EXPECT_TRUE(assigned.last().first().toBool());
        }
        ++input;
    }

    // A mix takes it at its external input; an FX send takes nothing.
    cChannel *mix = mChannels->GetChannel(MONO_GROUP_CHANNEL, 0);
    ASSERT_NE(mix, nullptr);
    cChannelIORow mixRow(mix, PATCHING_MATRIX_INPUT, PATCH_GROUP_MIX_EXT_IN);
    mixRow.SetChannelSource(RackInput(20), Unassigned());
    ASSERT_NO_FATAL_FAILURE(SettlePatches());
    EXPECT_EQ(mix->GetInputSource(), RackInput(20));
    EXPECT_TRUE(mixRow.Assigned());
    cChannel *send = mChannels->GetChannel(MONO_FX_SEND_CHANNEL, 0);
    ASSERT_NE(send, nullptr);
    // Remembered so that the send can be shown to have kept its source. The two checks further
    // down go together: the source is the one from before, and it is not the socket just offered.
    const cAudioSendPoint *before = send->GetInputSource();
    cChannelIORow sendRow(send, PATCHING_MATRIX_INPUT, PATCH_GROUP_MIX_EXT_IN);
    sendRow.SetChannelSource(RackInput(21), Unassigned());
    ASSERT_NO_FATAL_FAILURE(SettlePatches());
    EXPECT_EQ(send->GetInputSource(), before);
    EXPECT_NE(send->GetInputSource(), RackInput(21));

    // A pair patches both halves, the right one from the second source.
    cChannelIORow pairRow(Input(0), PATCHING_MATRIX_INPUT, PATCH_GROUP_INPUT_A);
    // Called on the left half, yet it patches both channels: input 0 gets socket 30 and its
    // partner, input 1, gets socket 31.
    pairRow.SetChannelSource(RackInput(30), RackInput(31));
    ASSERT_NO_FATAL_FAILURE(SettlePatches());
    EXPECT_EQ(pairRow.GetInputSource(), RackInput(30));
    EXPECT_EQ(Input(1)->GetInputChannelSource(ACTIVE_INPUT_SOURCE_A), RackInput(31));
}

TEST_F(IORowsTest, ThePairedSourceIsThePartnersAndAMonoChannelTracesAndFallsBackToItsOwn)
{
    cChannelIORow pairRow(Input(0), PATCHING_MATRIX_INPUT, PATCH_GROUP_INPUT_A);
    pairRow.SetChannelSource(RackInput(4), RackInput(5));
    cChannelIORow monoRow(Input(8), PATCHING_MATRIX_INPUT, PATCH_GROUP_INPUT_A);
    monoRow.SetChannelSource(RackInput(6), Unassigned());
    // One wait serves both patches, the pair's and the mono channel's.
    ASSERT_NO_FATAL_FAILURE(SettlePatches());

    // The collector is created after the patching, so that it counts traces from the two questions
    // below and nothing earlier.
    cTraceCollector traces;
    EXPECT_EQ(pairRow.GetPairedInputSource(), RackInput(5));
    EXPECT_EQ(traces.Count(QStringLiteral("Not stereo!")), 0);
    // A mono channel has no partner to ask. The row leaves one trace and answers with the
    // channel's own source, socket 6, instead of null.
    EXPECT_EQ(monoRow.GetPairedInputSource(), RackInput(6));
    EXPECT_EQ(traces.Count(QStringLiteral("Not stereo!")), 1);
}

TEST_F(IORowsTest, AskingAnFXSendOrPAFLMixForItsVirtualInputIsTracedAndAnsweredWithNone)
{
    cChannel *send = mChannels->GetChannel(MONO_FX_SEND_CHANNEL, 0);
    ASSERT_NE(send, nullptr);
    // Needed before first(), which is not allowed on an empty list.
    ASSERT_FALSE(mChannels->GetMonitorChannels().isEmpty());
    cChannel *monitor = mChannels->GetMonitorChannels().first();
    ASSERT_TRUE(monitor->IsPAFL());
    const QString text =
        QStringLiteral("cChannelIORow:lookupAssignment incorectly asking an FX/PAFL for GetVirtualInputSource");
    cTraceCollector traces;
    // The collector keeps counting through the whole test, so the expected total grows along: 1
    // after the send, 2 after the monitor, and still 2 once the input has been asked.
    int expected = 0;
    for (cChannel *channel : {send, monitor})
    {
        cChannelIORow row(channel, PATCHING_MATRIX_VIRTUAL_SOUND_CHECK, PATCH_GROUP_NO_GROUP);
        EXPECT_EQ(row.lookupAssignment(), nullptr);
        EXPECT_EQ(traces.Count(text), ++expected);
    }
    // An input is asked without complaint.
    cChannelIORow inputRow(Input(8), PATCHING_MATRIX_VIRTUAL_SOUND_CHECK, PATCH_GROUP_INPUT_CHANNELS);
    EXPECT_EQ(inputRow.lookupAssignment(), nullptr);
    EXPECT_EQ(traces.Count(text), expected);

    // With a virtual input the row names its socket.
    cSocketProxy *virtualSocket = mProxies->GetInputSockets(cSocket::LOC_VIRTUAL_SOUND_CHECK)->At(2);
    // The send point used as the source below belongs to the real socket, so a proxy without one
    // has to stop the test here.
    ASSERT_NE(virtualSocket->GetRealSocket(), nullptr);
    QSignalSpy assigned(&inputRow, &cIORow::AssignedChanged);
    // The row was built while there was no virtual input, so it must pick up the patch from its
    // channel and announce it.
    Input(8)->SetVirtualInputSource(virtualSocket->GetRealSocket()->GetSendPoint(), Unassigned());
    ASSERT_NO_FATAL_FAILURE(SettlePatches());
    EXPECT_TRUE(inputRow.Assigned());
    EXPECT_FALSE(assigned.isEmpty());
    EXPECT_EQ(inputRow.lookupAssignment(), virtualSocket);
    EXPECT_EQ(inputRow.AssignmentString(), virtualSocket->GetRealSocket()->GetSendPoint()->GetDescription());
}

TEST_F(IORowsTest, AnFXUnitRowNamesItsUnitAndOutputAndTakesTheUnitsHue)
{
    cFXUnit *unit = FXUnit(2);
    ASSERT_NE(unit, nullptr);
    // Both arguments are 0-based and both numbers in the names are 1-based: unit 2 with output 1
    // reads "Unit3 OP2", or "3:2" for short.
    cFXUnitIORow row(unit, 1);
    EXPECT_EQ(row.Name(), QStringLiteral("Unit3 OP2"));
    EXPECT_EQ(row.ShortName(), QStringLiteral("3:2"));
    EXPECT_EQ(row.OutputName(), QStringLiteral("OP2"));
    EXPECT_EQ(row.property("OutputName").toString(), QStringLiteral("OP2"));
    EXPECT_EQ(row.property("numberOfFXOuts").toInt(), 2);
    // With two outputs to a unit, output 1 of unit 2 is source 2 * 2 + 1 = 5.
    EXPECT_EQ(row.SourceNumber(), 5);
    EXPECT_EQ(row.SourceType(), SOURCE_FX_RETURN);
    EXPECT_EQ(row.Grouping(), PATCH_GROUP_RACK_FX);
    EXPECT_EQ(row.GetSendPoint(), unit->GetAudioSendPoint(1));
    EXPECT_FALSE(row.Assigned());
    // An FX row has no socket to name, whatever its output feeds, so the answer here is null.
    EXPECT_EQ(row.lookupAssignment(), nullptr);
    EXPECT_TRUE(row.part().isEmpty());
    EXPECT_EQ(row.Colour(), QColor::fromHsv(223, 180, 180, 255));

    // The hue steps round 255, not 360.
    const int hues[] = {0, 111, 223, 79};
    // The step is a little over 111. Unit 2 is at 223, and one more step gives 334 for unit 3;
    // less 255 that is 79. Wrapped at 360 it would have stayed at 334.
    for (int number = 0; number < 4; ++number)
    {
        cFXUnitIORow other(FXUnit(number), 0);
        EXPECT_EQ(other.Colour().hsvHue(), hues[number]) << number;
        EXPECT_EQ(other.Colour().alpha(), 255) << number;
    }

    // A new effect renames the unit.
    QSignalSpy renamed(&row, &cFXUnitIORow::UnitNameChanged);
    // Picks a type the unit does not have, 2 if it is at 1 and otherwise 1, so that setting it is
    // a change whatever the rack started with.
    const int type = unit->GetFXUnitType() == 1 ? 2 : 1;
    unit->SetFXUnitType(type);
    // The new name arrives some time after the call, so the signal is waited for before the text
    // is compared.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !renamed.isEmpty(); }));
    EXPECT_EQ(row.UnitName(), QStringLiteral("3: ") + unit->GetSFXUnitType().mName);
    EXPECT_EQ(row.property("UnitName").toString(), row.UnitName());
}

TEST_F(IORowsTest, APAFLRowGroupsAndReportsItsPatchByMatrix)
{
    cPAFLObject *left = PAFL(0);
    cPAFLObject *right = PAFL(1);
    ASSERT_TRUE(left->IsValid());
    EXPECT_EQ(cPAFLIORow(left, PATCHING_MATRIX_INPUT).part(), QStringLiteral("L"));
    EXPECT_EQ(cPAFLIORow(right, PATCHING_MATRIX_INPUT).part(), QStringLiteral("R"));

    struct sCase
    {
        ePatchingMatrixType mType;
        ePatchScreenGroupings mGroup;
        bool mAssigned; // once the side's external input and an output are patched
    };
    // PAFL rows have a group in the input matrix and in the output matrix. In the other two they
    // have none, and they stay unassigned even though the same side is patched both ways.
    const sCase cases[] = {{PATCHING_MATRIX_INPUT, PATCH_GROUP_INPUT_PAFL, true},
                           {PATCHING_MATRIX_OUTPUT, PATCH_GROUP_PAFL, true},
                           {PATCHING_MATRIX_TIE_LINE, PATCH_GROUP_NO_GROUP, false},
                           {PATCHING_MATRIX_VIRTUAL_SOUND_CHECK, PATCH_GROUP_NO_GROUP, false}};
    // Held by pointer, so that growing the vector does not move a row that a spy is watching. The
    // spies are declared second and are therefore destroyed before their rows.
    std::vector<std::unique_ptr<cPAFLIORow>> rows;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const sCase &c : cases)
    {
        rows.push_back(std::make_unique<cPAFLIORow>(left, c.mType));
        spies.push_back(std::make_unique<QSignalSpy>(rows.back().get(), &cIORow::AssignedChanged));
        EXPECT_FALSE(rows.back()->Assigned()) << int(c.mType);
    }
    // The two patches give the input row and the output row one reason each to count as assigned.
    // Both are in place before any row is looked at, so the remaining rows see the same patched
    // side.
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_PAFL_EXTERNAL_INPUT, 0, SOURCE_STAGEBOX_INPUT, 2);
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_LOCAL_OUTPUT, 0, SOURCE_PAFL, 0);
    ASSERT_NO_FATAL_FAILURE(SettlePatches());
    // Makes sure the model took both patches before the rows are judged by them.
    ASSERT_TRUE(left->HasExtInputAssigned());
    ASSERT_TRUE(left->IsAssignedToOutput());
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const sCase &c = cases[i];
        const cPAFLIORow &row = *rows[i];
        SCOPED_TRACE(int(c.mType));
        EXPECT_EQ(row.Grouping(), c.mGroup);
        EXPECT_EQ(row.Assigned(), c.mAssigned);
        // The row's patched mark is told, where it has one.
        EXPECT_EQ(!spies[i]->isEmpty(), c.mAssigned);
        EXPECT_EQ(row.Name(), QStringLiteral("PAFL 1"));
        EXPECT_TRUE(row.Stereo());
        EXPECT_EQ(row.SourceType(), SOURCE_PAFL);
        EXPECT_EQ(row.SourceNumber(), 0);
        // Only the input matrix's row follows the side's external input.
        const bool input = c.mType == PATCHING_MATRIX_INPUT;
        // The output row is assigned as well, yet it names no socket: being patched and having a
        // source to point to are separate answers.
        EXPECT_EQ(row.lookupAssignment(), input ? RackInputSocket(2) : nullptr);
        EXPECT_EQ(row.AssignmentString(), input ? RackInputSocket(2)->GetName() : QString());
    }
    EXPECT_TRUE(cIORow::GetChannelTypeName(PATCH_GROUP_NO_GROUP).isEmpty());
    // Side 5 keeps its own index as the source number, and being odd it is a right half.
    EXPECT_EQ(cPAFLIORow(PAFL(5), PATCHING_MATRIX_OUTPUT).SourceNumber(), 5);
    EXPECT_EQ(cPAFLIORow(PAFL(5), PATCHING_MATRIX_OUTPUT).part(), QStringLiteral("R"));
}

TEST_F(IORowsTest, ASocketRowIsARedRowThatIsPatchedWhileItFeedsATieLine)
{
    cSocketProxy *socket = RackInputSocket(5);
    cSocketIORow row(socket);
    EXPECT_EQ(row.Name(), socket->GetName());
    // The short name counts from 1, while the SocketIndex property and the source number stay at
    // 5.
    EXPECT_EQ(row.ShortName(), QStringLiteral("6"));
    EXPECT_EQ(row.property("SocketIndex").toInt(), 5);
    EXPECT_EQ(row.Colour(), QColor(255, 0, 0, 255));
    EXPECT_EQ(row.SourceType(), SOURCE_STAGEBOX_INPUT);
    EXPECT_EQ(row.SourceNumber(), 5);
    EXPECT_EQ(row.Grouping(), PATCH_GROUP_SOCKET_SOURCE);
    EXPECT_EQ(row.raw(), socket);
    EXPECT_FALSE(row.Assigned());
    QSignalSpy assigned(&row, &cIORow::AssignedChanged);
    // Patched to a channel: not a tie line.
    ASSERT_NO_FATAL_FAILURE(PatchInput(9, 5));
    EXPECT_FALSE(row.Assigned());
    // Feeding an output straight from the socket, with no channel in between, is what makes the
    // tie line.
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_LOCAL_OUTPUT, 3, SOURCE_STAGEBOX_INPUT, 5);
    ASSERT_NO_FATAL_FAILURE(SettlePatches());
    EXPECT_TRUE(row.Assigned());
    ASSERT_FALSE(assigned.isEmpty());
    // Only the last signal matters; the patch to the channel before may or may not have sent one
    // of its own.
    EXPECT_TRUE(assigned.last().first().toBool());
    // The row is a source here, so even when assigned it has no socket of its own to look up.
    EXPECT_EQ(row.lookupAssignment(), nullptr);
}

TEST(IORowTablesTest, EveryGroupHasItsCaption)
{
    // Indexed by the enum's value, 0 to 13. A group added before PATCH_GROUP_NO_GROUP needs its
    // caption in the same position here, because the loop runs to that enum value and not to the
    // array's size. "PAFL" stands twice, once for the input side and once for the output side.
    const char *const captions[] = {"Input A",     "Input B", "Input C", "Input D",       "Input Channels",
                                    "Mix Ext In",  "PAFL",    "",        "Mix Out",       "Rack FX",
                                    "PAFL",        "Ip Direct Out",      "Socket Source", ""};
    for (int group = 0; group <= PATCH_GROUP_NO_GROUP; ++group)
        EXPECT_EQ(cIORow::GetChannelTypeName(ePatchScreenGroupings(group)), QString::fromLatin1(captions[group]))
            << group;
    // One value past the last group and one before the first must give an empty text and not an
    // entry from outside the table.
    EXPECT_TRUE(cIORow::GetChannelTypeName(ePatchScreenGroupings(14)).isEmpty());
    EXPECT_TRUE(cIORow::GetChannelTypeName(ePatchScreenGroupings(-1)).isEmpty());
}

TEST(IORowTablesTest, EachStripTypeIsPatchedAsItsSourceType)
{
    // Runs without a fixture or a model, since the translation depends on the type passed in and
    // nothing else.
    for (const IORowsTestDetail::sStripType &c : IORowsTestDetail::STRIP_TYPES)
        EXPECT_EQ(cIORow::TranslateChannelStripTypeToAudioSourceType(eChannelStripType(c.mStripType)), c.mSource)
            << c.mStripType;
}

TEST(IORowTablesTest, EachStripTypeHasItsOutputGroup)
{
    // Same table, other column: a type that has no output group must say so explicitly with
    // PATCH_GROUP_NO_GROUP.
    for (const IORowsTestDetail::sStripType &c : IORowsTestDetail::STRIP_TYPES)
        EXPECT_EQ(cIORow::GetOutputPatchSourceType(eChannelStripType(c.mStripType)), c.mGroup) << c.mStripType;
}
} // namespace PatchingMatrixFixture
