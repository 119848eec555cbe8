// The south area's clock view offscreen on a running core with a scene
// client fed through its own reports: its record in both forms, the display
// and its five cells, what "SouthBigClockView.qml" draws from them (the
// four labelled scene and show cells over the clock), and the view's empty
// settings page.
#include "TouchScreen/Forms/South/Views/BigClock/SouthBigClockView.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigList.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/QMLEngineManager.h"
#include "TouchScreen/Forms/South/SouthConfigQmlTypes.h"
#include "TouchScreen/Forms/South/SouthViewConfigs.h"
#include "TouchScreen/Forms/South/Views/BigClock/SouthBigClockDisplay.h"
#include "TouchScreen/Forms/South/Views/GeneralInfo/GeneralInfoSceneFields.h"

#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace SouthBigClockViewTestDetail
{
using H = cUIManagerHolder;

// Walks the item tree depth first through childItems() and adds a match before the matches beneath
// it. The result follows child order, which lets the tests index it: entry 2 of the values belongs
// to the third cell. The starting item itself is not compared, and a null item gives an empty
// list.
QList<QQuickItem *> ItemsNamed(QQuickItem *item, const char *name)
{
    QList<QQuickItem *> found;
    if (item == nullptr)
        return found;
    for (QQuickItem *child : item->childItems())
    {
        if (child->objectName() == QLatin1String(name))
            found.append(child);
        found += ItemsNamed(child, name);
    }
    return found;
}

// Puts a scene client into the holder for the length of each test and takes it out again
// afterwards, so a view built in a test body finds the client there.
class SouthBigClockViewTest : public testing::Test
{
protected:
    SouthBigClockViewTest()
    {
        {
            // The lock covers only the making of the net object; the inner block releases it
            // before the holder is given the client.
            cSyscallPollLocker lock;
            mScenes = MakeNetObject<cSceneManagerIntermediateClient>();
        }
        H::Instance()->SetSceneManagerClient(mScenes.get());
    }
    ~SouthBigClockViewTest() override
    {
        // The holder drops its pointer before the client goes, so nothing can reach a destroyed
        // client through it.
        H::Instance()->SetSceneManagerClient(nullptr);
        cSyscallPollLocker lock;
        // Reset by hand because members are destroyed after the destructor body, when the lock has
        // already been released.
        mScenes.reset();
    }

    // Shows the view at the south area's size; the root of its display's
    // QML once the four cells are there, else null.
    static QQuickItem *Shown(cSouthBigClockView &view)
    {
        view.resize(1024, 163);
        view.show();
        cSouthBigClockDisplay *display = view.GetDisplay();
        // The root object can be there before its cells, so the wait asks for both. A view without
        // a display returns null at once, without waiting.
        if (display == nullptr || !cTouchScreenModel::Until([&] {
                return display->rootObject() != nullptr &&
                       ItemsNamed(display->rootObject(), "bigClockCell").size() == 4;
            }))
            return nullptr;
        return display->rootObject();
    }

    // Declared ahead of the client, so it is constructed first and destroyed last.
    cTouchScreenModel mModel;
    tNetObjectPtr<cSceneManagerIntermediateClient> mScenes;
};
} // namespace SouthBigClockViewTestDetail

using SouthBigClockViewTestDetail::SouthBigClockViewTest;

// A plain TEST, without the fixture: the record's two forms need neither the model nor a scene
// client.
TEST(SouthBigClockRecord, AListOfTheClockAloneIsTwoBytesAndItsTextLineReadsBack)
{
    const cBigClockConfigData record;
    // Sixteen is only the number the message is made with. GetLength() gives 2 below, which is
    // what FillMessage wrote.
    cJTNetMessage message{16};
    ASSERT_TRUE(cSouthConfigList::FillMessage(message, 1, {&record}));
    ASSERT_EQ(message.GetLength(), 2);
    EXPECT_EQ(message.GetDataBufferUBYTE(0), 1);
    // The same 7 leads the text lines further down: both forms name the view type by this number.
    EXPECT_EQ(message.GetDataBufferUBYTE(1), 7);
    const tSouthConfigList read = cSouthConfigList::ReadMessage(message);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->GetViewType(), cSouthConfigDataBase::SouthBigClock);

    // Whatever follows the type number must not matter: nothing stands behind the comma in the
    // first line, two unknown values in the second, and both have to give a clock record.
    for (const char *line : {"7,", "7,x,y"})
    {
        SCOPED_TRACE(line);
        std::unique_ptr<cSouthConfigDataBase> back(cSouthConfigDataBase::DeserialiseConfig(QString::fromLatin1(line)));
        ASSERT_NE(back, nullptr);
        EXPECT_NE(dynamic_cast<cBigClockConfigData *>(back.get()), nullptr);
    }
    // Built from the control data alone, with no record handed in, the settings object must still
    // have a clock record of its own.
    cBigClockConfig config(FormTestControlData());
    EXPECT_NE(config.GetBigClockConfigData(), nullptr);
}

// The scene names and indexes are set before the view exists, so the first checks cover what a new
// view picks up from the client; the time and the index change after them cover live updates.
TEST_F(SouthBigClockViewTest, TheViewShowsTheShowAndScenesOverTheClockAndANewRecordChangesNothing)
{
    using namespace SouthBigClockViewTestDetail;
    // Scene indexes count from 0 and the display counts from 1: index 2 is drawn as "3) Intro" and
    // index 3 as "4) Chorus".
    mScenes->SetSceneName(2, QStringLiteral("Intro"));
    mScenes->SetSceneName(3, QStringLiteral("Chorus"));
    // The selected scene comes first, the next scene second.
    mScenes->SetSceneIndexes(2, 3);
    const cBigClockConfigData record;
    cSouthBigClockView view(23, &record, FormTestControlData());
    QQuickItem *root = Shown(view);
    ASSERT_NE(root, nullptr) << "the clock's QML did not load";
    cSouthBigClockDisplay *display = view.GetDisplay();
    EXPECT_EQ(display->objectName(), QStringLiteral("cSouthBigClockDisplay"));
    EXPECT_EQ(display->styleSheet(), QStringLiteral("background-color: rgb(50, 250, 50);"));
    EXPECT_EQ(display->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(view.FollowsSelectedChannel());
    // A cast that succeeds shows both that the cell exists and that each getter returns its own
    // kind of field.
    EXPECT_NE(qobject_cast<cGeneralInfoDisplayFieldLastShow *>(display->GetLastShow()), nullptr);
    EXPECT_NE(qobject_cast<cGeneralInfoDisplayFieldLastScene *>(display->GetLastScene()), nullptr);
    EXPECT_NE(qobject_cast<cGeneralInfoDisplayFieldSelectedScene *>(display->GetSelectedScene()), nullptr);
    EXPECT_NE(qobject_cast<cGeneralInfoDisplayFieldNextScene *>(display->GetNextScene()), nullptr);
    EXPECT_NE(qobject_cast<cGeneralInfoDisplayFieldClock *>(display->GetClock()), nullptr);

    EXPECT_NEAR(root->width(), 1024, 1e-6);
    // Four more than the 163 that Shown() gives the view, so this height is checked as a number of
    // its own.
    EXPECT_NEAR(root->height(), 167, 1e-6);
    const QList<QQuickItem *> labels = ItemsNamed(root, "bigClockLabel");
    const QList<QQuickItem *> values = ItemsNamed(root, "bigClockValue");
    ASSERT_EQ(labels.size(), 4);
    ASSERT_EQ(values.size(), 4);
    const QStringList titles{"Last Show", "Last Scene", "Selected Scene", "Next Scene"};
    // Compared as QColor values, so the case of the hex letters makes no difference.
    const QStringList colours{"#d1d3d4", "#388ABA", "#F9ED32", "#39B54A"};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(labels[i]->property("text").toString(), titles[i]) << i;
        EXPECT_EQ(labels[i]->property("color").value<QColor>(), QColor(colours[i])) << i;
    }
    EXPECT_EQ(values[2]->property("text").toString(), QStringLiteral("3) Intro"));
    EXPECT_EQ(values[3]->property("text").toString(), QStringLiteral("4) Chorus"));
    // The cells stand side by side, equally wide.
    EXPECT_NEAR(labels[0]->parentItem()->width(), labels[3]->parentItem()->width(), 1);
    // An item's x counts from its parent, so both cell corners are mapped to the root before they
    // are compared.
    EXPECT_LT(labels[0]->parentItem()->mapToItem(root, QPointF()).x(),
              labels[1]->parentItem()->mapToItem(root, QPointF()).x());

    // value(0) gives null for an empty list where an index would assert, so a missing item is
    // reported by the check below.
    QQuickItem *time = ItemsNamed(root, "bigClockTime").value(0);
    ASSERT_NE(time, nullptr);
    const QFont font = time->property("font").value<QFont>();
    EXPECT_EQ(font.family(), QStringLiteral("Digital-7 Mono"));
    // The expected size uses the scaling factor the engine holds, so the check does not depend on
    // the screen. The cast cuts off the fraction: a factor of 1.1 gives 70.4 and so 70.
    EXPECT_EQ(font.pixelSize(),
              int(64 * cQMLEngineManager::Instance()->GetEngine()->rootContext()->contextProperty("_fontScalingFactor").toReal()));
    EXPECT_EQ(time->property("color").value<QColor>(), QColor("#00ccff"));
    // The text is read straight after the signal with no event loop in between, so the time has to
    // arrive directly; a queued connection would fail here.
    emit H::Instance()->TimeSignal(QStringLiteral("07:30:00"));
    EXPECT_EQ(time->property("text").toString(), QStringLiteral("07:30:00"));

    // A scene past the list blanks its value; the label stays.
    mScenes->SetSceneIndexes(2, 600);
    // `values` was collected before the change, so this also shows that the existing item is
    // updated and not replaced.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return values[3]->property("text").toString().isEmpty(); }));
    EXPECT_EQ(labels[3]->property("text").toString(), QStringLiteral("Next Scene"));
    EXPECT_EQ(values[2]->property("text").toString(), QStringLiteral("3) Intro"));

    // No settings: a new record keeps the display and its cells.
    QQuickItem *before = root;
    cGeneralInfoDisplayFieldBase *clock = display->GetClock();
    view.SetConfig(&record);
    EXPECT_EQ(view.GetDisplay(), display);
    EXPECT_EQ(display->GetClock(), clock);
    EXPECT_EQ(display->rootObject(), before);
}

// A long scene name shrinks its value until it fits its cell, instead of
// running on over the next cell.
TEST_F(SouthBigClockViewTest, ALongSceneNameShrinksToFitItsCell)
{
    using namespace SouthBigClockViewTestDetail;
    // W is among the widest letters. With "3) " in front, the cell has 34 characters to fit.
    const QString longName(31, QLatin1Char('W'));
    mScenes->SetSceneName(2, longName);
    mScenes->SetSceneIndexes(2, 3);
    const cBigClockConfigData record;
    cSouthBigClockView view(27, &record, FormTestControlData());
    QQuickItem *root = Shown(view);
    ASSERT_NE(root, nullptr) << "the clock's QML did not load";
    QQuickItem *selected = ItemsNamed(root, "bigClockValue").value(2);
    ASSERT_NE(selected, nullptr);
    // The whole text is checked first, so that the width check cannot pass on a missing or
    // shortened name.
    ASSERT_EQ(selected->property("text").toString(), QStringLiteral("3) ") + longName);
    ASSERT_GT(selected->width(), 0);
    EXPECT_LE(selected->property("contentWidth").toReal(), selected->width() + 0.5)
        << "the name runs " << selected->property("contentWidth").toReal() << " wide in a cell of "
        << selected->width();
}

TEST_F(SouthBigClockViewTest, TheSettingsPageSaysThereIsNothingToSet)
{
    // The QML types must be registered before the component loads, or a page that uses them cannot
    // be compiled.
    RegisterSouthConfigQmlTypes();
    cQMLEngineManager::Instance()->ReloadScreenScaling();
    QQmlEngine *engine = cQMLEngineManager::Instance()->GetEngine();
    cBigClockConfig config(FormTestControlData());
    QQuickItem host;
    host.setSize(QSizeF(600, 200));
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/South/Views/BigClock/BigClockConfig.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    // Creation is split so that the parent, `config` and `popupParent` are in place before
    // completeCreate() finishes the bindings and runs the completion handlers. setParentItem()
    // sets only the visual parent; the page stays owned by the unique_ptr, which is destroyed
    // before the host.
    std::unique_ptr<QObject> page(component.beginCreate(engine->rootContext()));
    auto *item = qobject_cast<QQuickItem *>(page.get());
    ASSERT_NE(item, nullptr);
    item->setParentItem(&host);
    item->setProperty("config", QVariant::fromValue<QObject *>(&config));
    item->setProperty("popupParent", QVariant::fromValue(&host));
    component.completeCreate();
    EXPECT_EQ(item->size(), host.size());
    auto *message = item->findChild<QQuickItem *>(QStringLiteral("bigClockConfigMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->property("text").toString(), QStringLiteral("This view does not have any configurable settings"));
    EXPECT_EQ(message->property("color").value<QColor>(), QColor("#d1d3d4"));
    EXPECT_EQ(message->property("font").value<QFont>().family(), QStringLiteral("Arial"));
    // The message is centred in the host: half of 600 is 300, half of 200 is 100.
    EXPECT_NEAR(message->x() + message->width() / 2, 300, 0.5);
    EXPECT_NEAR(message->y() + message->height() / 2, 100, 0.5);
}
