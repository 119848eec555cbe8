/*
 * Drives a south config model through inserts, removes, moves and setting edits, and checks three
 * results after each step: the row order, the list of recorded changes and the ConfigModelChanged
 * signals. The fixture holds one model and a spy on it. Recorded changes pile up until
 * AcknowledgeChanges drops them, and the spy's count until it is cleared, so a test that wants to
 * see just its own edits starts from a state where both are empty.
 */
#include "TouchScreen/Forms/FormTestControlData.h"

#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "TouchScreen/Forms/South/SouthConfigModel.h"
#include "TouchScreen/Forms/South/SouthViewConfigs.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The model's view types, in row order.
std::vector<int> Types(const cSouthConfigModel &model)
{
    std::vector<int> types;
    for (const cSouthConfigBase *view : model.toList())
        types.push_back(int(view->type()));
    return types;
}

// Turns the recorded changes into one line of text in the order they were made, so a test compares
// kind, row and order at once.
std::string Changes(const cSouthConfigModel &model)
{
    return cSouthConfigChange::DescribeResult(model.GetChanges()).toStdString();
}

class SouthConfigModel : public testing::Test
{
protected:
    // Rows of the types 0, 3, 5 and 7, with nothing recorded.
    void FillFour()
    {
        for (int type : {0, 3, 5, 7})
            mModel.insertView(mModel.count(), type);
        // The four inserts have recorded four adds and sent four signals; both are dropped here,
        // so later counts start from zero.
        mModel.AcknowledgeChanges();
        mChanged.clear();
    }

    cSouthConfigModel mModel{FormTestControlData()};
    QSignalSpy mChanged{&mModel, &cSouthConfigModel::ConfigModelChanged};
};

TEST_F(SouthConfigModel, InsertAndRemoveRecordTheirRowAndTellTheChange)
{
    mModel.insertView(0, cSouthConfigDataBase::SouthMeters);
    mModel.insertView(9, cSouthConfigDataBase::SouthRTA); // past the end: appended
    mModel.insertView(-3, cSouthConfigDataBase::SouthBigClock);
    // Type 3 goes in at 0, type 5 is appended behind it at 1, and type 7 with row -3 is limited to
    // 0 and pushes both down: 7, 3, 5.
    EXPECT_EQ(Types(mModel), (std::vector<int>{7, 3, 5}));
    EXPECT_EQ(Changes(mModel), "Add @ 0, Add @ 1, Add @ 0");
    EXPECT_STREQ(mModel.at(2)->metaObject()->className(), "cRTAConfig");
    EXPECT_EQ(mModel.at(2)->parent(), &mModel);
    // Changes keep the order of the edits, not of the rows: entry 1 is the analyser's add,
    // although its view now sits at row 2.
    EXPECT_EQ(*mModel.GetChanges().at(1).GetConfigData(), cRTAConfigData());
    EXPECT_EQ(mChanged.count(), 3);
    EXPECT_FALSE(mChanged.at(0).at(0).toBool());

    QPointer<cSouthConfigBase> removed = mModel.at(1);
    mModel.removeView(1);
    EXPECT_EQ(Types(mModel), (std::vector<int>{7, 5}));
    EXPECT_EQ(Changes(mModel), "Add @ 0, Add @ 1, Add @ 0, Remove 1");
    EXPECT_EQ(*mModel.GetChanges().last().GetConfigData(), cSouthMeterConfigData());
    EXPECT_EQ(mChanged.count(), 4);
    // A deletion put off with deleteLater waits for an event loop, and none runs here; without
    // this call the pointer could still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(removed.isNull());
}

TEST_F(SouthConfigModel, BadRowsAndTypesChangeNothing)
{
    FillFour();
    testing::internal::CaptureStdout();
    mModel.removeView(4);
    mModel.removeView(-1);
    // The valid types run from 0 to 7, so 8 is the first one refused.
    mModel.insertView(0, 8);
    const std::string out = testing::internal::GetCapturedStdout();
    // The trace gives the row asked for and then the row count: row 4 of 4 rows.
    EXPECT_NE(out.find("Row out of range 4 4"), std::string::npos) << out;
    EXPECT_NE(out.find("Not a valid south view type"), std::string::npos) << out;
    EXPECT_EQ(Types(mModel), (std::vector<int>{0, 3, 5, 7}));
    EXPECT_EQ(Changes(mModel), "");
    // Each is told, as an edit that changed nothing.
    ASSERT_EQ(mChanged.count(), 3);
    for (const QList<QVariant> &told : mChanged)
        EXPECT_FALSE(told.at(0).toBool());
}

TEST_F(SouthConfigModel, MovesLandBeforeTheInsertionIndex)
{
    struct sCase
    {
        const char *mName;
        int mFrom;
        int mInsertionIndex;
        std::vector<int> mTypes;
        const char *mChange; // empty: nothing recorded or told
    };
    // The index counts the rows before the moved one is taken out. Moving row 1 to index 4 of 0,
    // 3, 5, 7 puts it behind type 7, which is row 3 once the gap has closed. Source rows are
    // limited to 0 to 3 and indexes to 0 to 4.
    const std::vector<sCase> cases = {
        {"down: one less than the index", 1, 4, {0, 5, 7, 3}, "Move from 1 to 3"},
        {"up", 3, 0, {7, 0, 3, 5}, "Move from 3 to 0"},
        {"onto itself", 2, 2, {0, 3, 5, 7}, ""},
        {"just below itself", 2, 3, {0, 3, 5, 7}, ""},
        {"both limited to the list", 9, -4, {7, 0, 3, 5}, "Move from 3 to 0"},
        {"the index limited to the end", -1, 40, {3, 5, 7, 0}, "Move from 0 to 3"},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        mModel.clear();
        FillFour();
        mModel.moveView(c.mFrom, c.mInsertionIndex);
        EXPECT_EQ(Types(mModel), c.mTypes);
        EXPECT_EQ(Changes(mModel), c.mChange);
        EXPECT_EQ(mChanged.count(), *c.mChange != '\0' ? 1 : 0);
    }
}

TEST_F(SouthConfigModel, AMovedViewStillReportsItsSettingsAtItsNewRow)
{
    FillFour();
    auto *rta = qobject_cast<cRTAConfig *>(mModel.at(2));
    ASSERT_NE(rta, nullptr);
    mModel.moveView(2, 0);
    mModel.AcknowledgeChanges();
    mChanged.clear();
    rta->SetRtaNumber(1);
    // The row is the one the view has when it reports, 0 after the move, not the 2 it was created
    // at.
    EXPECT_EQ(Changes(mModel), "Change 0");
    ASSERT_EQ(mModel.GetChanges().size(), 1);
    EXPECT_EQ(static_cast<const cRTAConfigData *>(mModel.GetChanges().at(0).GetConfigData())->rtaNumber, 1);
    EXPECT_EQ(mChanged.count(), 1);

    // Only a change to dirty is an edit.
    rta->SetDirty(false);
    EXPECT_EQ(mModel.GetChanges().size(), 1);
    EXPECT_EQ(mChanged.count(), 1);
}

TEST_F(SouthConfigModel, RemoveAllRecordsFromTheLastRowAndAppendRecordsAddsAtTheEnd)
{
    FillFour();
    mModel.RemoveAllViews();
    EXPECT_EQ(mModel.count(), 0);
    // Removing from the end keeps each recorded row valid when the changes are replayed in order;
    // from the front, the rows behind would shift after each step.
    EXPECT_EQ(Changes(mModel), "Remove 3, Remove 2, Remove 1, Remove 0");
    EXPECT_EQ(mChanged.count(), 0);

    mModel.AcknowledgeChanges();
    EXPECT_TRUE(mModel.GetChanges().isEmpty());
    mModel.insertView(0, cSouthConfigDataBase::SouthValuesOnly);
    auto *meters = new cSouthMeterConfig(FormTestControlData());
    // The null entry is skipped and takes no row, so the clock lands at 2. The model becomes the
    // parent of what it is handed.
    mModel.AppendViews({meters, nullptr, new cBigClockConfig(FormTestControlData())});
    EXPECT_EQ(Types(mModel), (std::vector<int>{2, 3, 7}));
    EXPECT_EQ(Changes(mModel), "Add @ 0, Add @ 1, Add @ 2");
    // The one signal comes from insertView; neither RemoveAllViews nor AppendViews sends any.
    EXPECT_EQ(mChanged.count(), 1);
    EXPECT_EQ(meters->parent(), &mModel);

    // Appended views report their settings too.
    meters->SetBank(cSouthMeterConfigData::SouthMixMeters);
    EXPECT_EQ(Changes(mModel), "Add @ 0, Add @ 1, Add @ 2, Change 1");
    mModel.AcknowledgeChanges();
    EXPECT_EQ(Changes(mModel), "");
}
} // namespace

// A configuration object following the model that is none of its rows:
// its edit is recorded at -1 and counts as unsaved.
TEST_F(SouthConfigModel, ADirtyConfigurationThatIsNoRowIsRecordedAtMinusOneAndTold)
{
    FillFour();
    cSouthConfigModel other{FormTestControlData()};
    other.insertView(0, cSouthConfigDataBase::SouthMeters);
    cSouthConfigBase *stranger = other.at(0);
    ASSERT_TRUE(QObject::connect(stranger, SIGNAL(ConfigChanged(bool)), &mModel, SLOT(ConfigChangedSlot(bool))));
    emit stranger->ConfigChanged(true);
    EXPECT_EQ(Changes(mModel), "Change -1");
    ASSERT_EQ(mChanged.count(), 1);
    EXPECT_FALSE(mChanged.at(0).at(0).toBool());
}
