// A general-information view's settings on a running core: the two field
// lists and the fill-order list driver a new object offers, the edits the
// settings page makes through the three invokables (and the indexes it may
// not hand in), the fill order chosen in its list, the drivers' names past
// 255 objects, and the settings page drawn offscreen with its lists.
#include "TouchScreen/Forms/South/SouthViewConfigs.h"

#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/SouthInfoViewsProtocol.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTQtGUIComponents/QMLEngineManager.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLListBoxBackend.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "QtGUIComponents/QmlModels/QQmlVariantListModel.h"
#include "TouchScreen/Forms/South/SouthConfigQmlTypes.h"

#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GeneralInfoConfigTestDetail
{
namespace P = SouthInfoViewsProtocol;

// Field ids of the model's rows in order. The placeholder row at the end is included and shows up
// as -1, unlike in ListIds().
std::vector<int> Ids(const cGeneralInfoConfig::tFieldModel *model)
{
    std::vector<int> ids;
    for (const cGeneralInfoField *row : model->toList())
        ids.push_back(row->GetFieldId());
    return ids;
}

// The row texts in the same order, with the placeholder as "Dummy".
std::vector<QString> Texts(const cGeneralInfoConfig::tFieldModel *model)
{
    std::vector<QString> texts;
    for (const cGeneralInfoField *row : model->toList())
        texts.push_back(row->GetText());
    return texts;
}

// The ids as the record stores them, for comparing with the list the object shows. The cast is
// unchecked and relies on the object holding a general-information record.
std::vector<int> RecordIds(const cGeneralInfoConfig &config)
{
    const auto &record = static_cast<const cGeneralInfoConfigData &>(*config.GetConfigData());
    return std::vector<int>(record.chosenFields.begin(), record.chosenFields.end());
}

// The chosen ids without the placeholder, as a std::vector so that they compare directly with
// RecordIds() and with literal lists.
std::vector<int> ListIds(const cGeneralInfoConfig &config)
{
    const QList<int> ids = config.GetChosenFieldList();
    return std::vector<int>(ids.begin(), ids.end());
}

// Items under `item` (in the item tree) that carry the object name.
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

// The registry is searched under the poll lock. Only a yes or no leaves the function, so no object
// pointer is used after the lock is released.
bool Registered(const std::string &name)
{
    cSyscallPollLocker lock;
    return gRegistryRouter->FindObjectByName(name.c_str()) != nullptr;
}

// A settings object with the chosen fields `ids`, marked clean.
std::unique_ptr<cGeneralInfoConfig> WithFields(const QList<int> &ids)
{
    auto *record = new cGeneralInfoConfigData;
    record->chosenFields = ids;
    auto config = std::make_unique<cGeneralInfoConfig>(record, FormTestControlData());
    // Cleared here so that a later IsDirty() can be true only through the edit under test.
    config->SetDirty(false);
    return config;
}

// Holds the model as a member, so it is up before the test body starts and outlives the settings
// objects made in it.
class GeneralInfoConfigTest : public testing::Test
{
protected:
    cTouchScreenModel mModel;
};
} // namespace GeneralInfoConfigTestDetail

using GeneralInfoConfigTestDetail::GeneralInfoConfigTest;

TEST_F(GeneralInfoConfigTest, ANewObjectOffersEveryFieldInIdOrderAndChoosesNoneLeftToRight)
{
    using namespace GeneralInfoConfigTestDetail;
    cGeneralInfoConfig config(FormTestControlData());
    EXPECT_EQ(config.GetFillOption(), int(cGeneralInfoConfigData::LeftToRight));
    // With nothing chosen the model still has one row, the placeholder. Its row count is therefore
    // the number of chosen fields plus one.
    EXPECT_EQ(Ids(config.GetChosenFieldsModel()), (std::vector<int>{-1}));
    EXPECT_EQ(Texts(config.GetChosenFieldsModel()), (std::vector<QString>{"Dummy"}));
    EXPECT_TRUE(config.GetChosenFieldList().isEmpty());

    // The ids run from 0 to 10 without a gap, so the position of a text below is also its id: 7 is
    // "Selected Scene", 8 is "Next Scene".
    EXPECT_EQ(Ids(config.GetAvailableFieldsModel()), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(Texts(config.GetAvailableFieldsModel()),
              (std::vector<QString>{"Clock", "Firmware Description", "Current User", "Last Show", "Last Scene",
                                    "Last Scene Description", "Spacer", "Selected Scene", "Next Scene",
                                    "Selected Scene Description", "Next Scene Description"}));

    // The fill-order list is a driver of its own, there with the object.
    cQMLListBoxBackend *fill = config.GetFillOptionBackend();
    ASSERT_NE(fill, nullptr);
    // The name is built from the object's own number, which keeps the lists of several living
    // objects apart in the registry.
    const std::string name = P::Numbered(P::FILL_OPTION_LIST_FORMAT, config.GetUId());
    EXPECT_EQ(fill->GetNetObjectName().toStdString(), name);
    EXPECT_TRUE(Registered(name));
    ASSERT_EQ(fill->GetDescriptionsModel()->count(), 2);
    EXPECT_EQ(fill->GetDescriptionsModel()->get(0).toString(), QStringLiteral("Top to Bottom"));
    EXPECT_EQ(fill->GetDescriptionsModel()->get(1).toString(), QStringLiteral("Left to Right"));
    // Row 1 is "Left to Right", which matches the fill option a new object starts with.
    EXPECT_EQ(fill->GetCurrentIndex(), 1);
    // QML reaches these by name, where a wrong name would only show at run time. Each property
    // must give the very object its getter returns.
    EXPECT_EQ(config.property("fillOptionBackend").value<QObject *>(), fill);
    EXPECT_EQ(config.property("availableFields").value<QObject *>(), config.GetAvailableFieldsModel());
    EXPECT_EQ(config.property("chosenFields").value<QObject *>(), config.GetChosenFieldsModel());

    // A stored field id that names no field keeps its place, without a name.
    auto stray = WithFields({3, 12});
    EXPECT_EQ(Texts(stray->GetChosenFieldsModel()), (std::vector<QString>{"Last Show", "", "Dummy"}));
    EXPECT_EQ(ListIds(*stray), (std::vector<int>{3, 12}));
}

TEST_F(GeneralInfoConfigTest, EditsChangeTheChosenListAndTheRecordAlikeAndMarkTheObjectChanged)
{
    using namespace GeneralInfoConfigTestDetail;
    cGeneralInfoConfig config(FormTestControlData());
    config.SetDirty(false);
    // Attached after the dirty mark was cleared, so that only the edits below are counted.
    QSignalSpy changed(&config, &cSouthConfigBase::ConfigChanged);

    // The same field twice: two entries.
    config.insertField(0, cGeneralInfoConfigData::SelectedScene);
    // Insertion does not look for duplicates: the second entry goes in at index 0 and pushes the
    // first one down.
    config.insertField(0, cGeneralInfoConfigData::SelectedScene);
    EXPECT_EQ(Texts(config.GetChosenFieldsModel()),
              (std::vector<QString>{"Selected Scene", "Selected Scene", "Dummy"}));
    EXPECT_TRUE(config.IsDirty());
    ASSERT_EQ(changed.count(), 2);
    // The second signal's first argument, the flag sent with the change.
    EXPECT_TRUE(changed.at(1).at(0).toBool());
    // Every edit has to reach both the model and the record; comparing the two catches an edit
    // that reaches only one.
    EXPECT_EQ(RecordIds(config), ListIds(config));

    // Insertion at the placeholder's index appends.
    config.insertField(2, cGeneralInfoConfigData::Clock);
    EXPECT_EQ(ListIds(config), (std::vector<int>{7, 7, 0}));
    // Removal goes by index and not by field id, so of the two entries with id 7 only the second
    // goes: {7, 7, 0} becomes {7, 0}.
    config.removeField(1);
    EXPECT_EQ(ListIds(config), (std::vector<int>{7, 0}));
    EXPECT_EQ(Ids(config.GetChosenFieldsModel()).back(), -1);
    EXPECT_EQ(RecordIds(config), ListIds(config));
    // One signal for each edit: three insertions and one removal.
    EXPECT_EQ(changed.count(), 4);
}

// The target index counts in the list as it was before the move. Moving 0 to 2 in {0, 1, 2} aims
// at the entry 2 and gives {1, 0, 2}, so the moved entry ends at index 1, because its own removal
// shifts the rest down.
TEST_F(GeneralInfoConfigTest, AMoveLandsJustBeforeTheEntryThatWasAtTheTarget)
{
    using namespace GeneralInfoConfigTestDetail;
    struct sMove
    {
        const char *mName;
        int mFrom;
        int mTo;
        // The field ids expected afterwards. The list starts as {0, 1, 2}, so each id also tells
        // where its entry stood before.
        std::vector<int> mAfter;
    };
    const std::vector<sMove> moves = {
        {"first to the placeholder: last", 0, 3, {1, 2, 0}},
        {"first before the last", 0, 2, {1, 0, 2}},
        {"last to the top", 2, 0, {2, 0, 1}},
        {"middle to the top", 1, 0, {1, 0, 2}},
        {"middle to the placeholder", 1, 3, {0, 2, 1}},
    };
    for (const sMove &m : moves)
    {
        SCOPED_TRACE(m.mName);
        // A new object for each case, so that no move builds on the one before.
        auto config = WithFields({0, 1, 2});
        QSignalSpy changed(config.get(), &cSouthConfigBase::ConfigChanged);
        config->moveField(m.mFrom, m.mTo);
        EXPECT_EQ(ListIds(*config), m.mAfter);
        EXPECT_EQ(RecordIds(*config), m.mAfter);
        EXPECT_EQ(Ids(config->GetChosenFieldsModel()).back(), -1);
        // A move is a single change to listeners, not a removal followed by an insertion.
        EXPECT_EQ(changed.count(), 1);
        EXPECT_TRUE(config->IsDirty());
    }
}

// A refused call must leave the model, the record, the signal count and the dirty mark as they
// were, and must write an error to the trace.
TEST_F(GeneralInfoConfigTest, IndexesThatNameNoEntryTheyMayEditAreTracedAndChangeNothing)
{
    using namespace GeneralInfoConfigTestDetail;
    struct sCall
    {
        const char *mName;
        std::function<void(cGeneralInfoConfig &)> mCall;
    };
    // With {4, 5} the entries are rows 0 and 1 and the placeholder is row 2. An insertion or a
    // move may aim at 0 to 2, but only rows 0 and 1 may be moved or removed; most of these calls
    // are one step outside those ranges.
    const std::vector<sCall> calls = {
        {"insert before the start", [](cGeneralInfoConfig &c) { c.insertField(-1, 0); }},
        {"insert past the placeholder", [](cGeneralInfoConfig &c) { c.insertField(3, 0); }},
        {"move the placeholder", [](cGeneralInfoConfig &c) { c.moveField(2, 0); }},
        {"move from before the start", [](cGeneralInfoConfig &c) { c.moveField(-1, 1); }},
        {"move past the placeholder", [](cGeneralInfoConfig &c) { c.moveField(0, 3); }},
        {"remove the placeholder", [](cGeneralInfoConfig &c) { c.removeField(2); }},
        {"remove before the start", [](cGeneralInfoConfig &c) { c.removeField(-1); }},
        {"remove past the list", [](cGeneralInfoConfig &c) { c.removeField(7); }},
    };
    for (const sCall &c : calls)
    {
        SCOPED_TRACE(c.mName);
        auto config = WithFields({4, 5});
        QSignalSpy changed(config.get(), &cSouthConfigBase::ConfigChanged);
        // The trace goes to standard output, so it is captured around the call to look for the
        // error line.
        testing::internal::CaptureStdout();
        c.mCall(*config);
        // Ends the capture as well as returning the text, so it comes before the checks and their
        // own output.
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("ERROR"), std::string::npos) << out;
        EXPECT_EQ(Ids(config->GetChosenFieldsModel()), (std::vector<int>{4, 5, -1}));
        EXPECT_EQ(RecordIds(*config), (std::vector<int>{4, 5}));
        EXPECT_EQ(changed.count(), 0);
        EXPECT_FALSE(config->IsDirty());
    }
}

TEST_F(GeneralInfoConfigTest, TheFillOrderListStoresItsChoiceOnceAndFollowsTheSetting)
{
    using namespace GeneralInfoConfigTestDetail;
    cGeneralInfoConfig config(FormTestControlData());
    config.SetDirty(false);
    QSignalSpy changed(&config, &cSouthConfigBase::ConfigChanged);
    cQMLListBoxBackend *fill = config.GetFillOptionBackend();
    fill->setCurrentIndex(0);
    // The choice may reach the settings only through the event loop, so the test waits for the
    // signal before it reads the option.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return changed.count() == 1; }));
    EXPECT_EQ(config.GetFillOption(), int(cGeneralInfoConfigData::TopToBottom));
    EXPECT_TRUE(config.IsDirty());
    fill->setCurrentIndex(0);
    // Gives a change that is still queued the chance to arrive; without this the count could be
    // read too early and pass wrongly.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1) << "the same option again changed the settings";

    // A setting changed elsewhere moves the list, and says so only once.
    config.SetFillOption(cGeneralInfoConfigData::LeftToRight);
    EXPECT_EQ(fill->GetCurrentIndex(), 1);
    QCoreApplication::processEvents();
    // One signal from the choice above and one from SetFillOption(). The list's own move to row 1
    // must not come back as another choice.
    EXPECT_EQ(changed.count(), 2);

    // A list of fields set as a whole becomes the chosen list.
    config.setProperty("ChosenFields", QVariant::fromValue(QList<int>{6, 0}));
    EXPECT_EQ(Ids(config.GetChosenFieldsModel()), (std::vector<int>{6, 0, -1}));
    EXPECT_EQ(ListIds(config), (std::vector<int>{6, 0}));
}

// The list has rows 0 and 1 only. An option of 2 has no row to show, so the list stands at -1
// while the setting keeps the 2.
TEST_F(GeneralInfoConfigTest, AFillOptionPastTheListIsKeptAsSentAndALaterChoiceStillTakes)
{
    cGeneralInfoConfig config(FormTestControlData());
    cQMLListBoxBackend *fill = config.GetFillOptionBackend();
    ASSERT_NE(fill, nullptr);
    QSignalSpy changed(&config, &cSouthConfigBase::ConfigChanged);
    config.SetFillOption(2);
    EXPECT_EQ(config.GetFillOption(), 2);
    EXPECT_EQ(fill->GetCurrentIndex(), -1);
    // Lets any signal from the list's move to -1 arrive, so that the checks below would see it
    // overwrite the stored 2.
    QCoreApplication::processEvents();
    EXPECT_EQ(config.GetFillOption(), 2) << "the list's showing no entry was taken for a choice";
    EXPECT_EQ(changed.count(), 1);
    // From -1 this is a real change of row, so it counts as a choice and gives the second signal.
    fill->setCurrentIndex(0);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return changed.count() == 2; }));
    EXPECT_EQ(config.GetFillOption(), int(cGeneralInfoConfigData::TopToBottom));
}

TEST_F(GeneralInfoConfigTest, DriverNamesKeepCountingPastTheFirst255Objects)
{
    using namespace GeneralInfoConfigTestDetail;
    // The first names are those of the count as it stands.
    std::vector<std::unique_ptr<cGeneralInfoConfig>> live;
    // Stays alive to the end, so its name must remain registered beside all the later ones.
    live.push_back(std::make_unique<cGeneralInfoConfig>(FormTestControlData()));
    const unsigned first = live.back()->GetUId();
    EXPECT_EQ(first, cGeneralInfoConfig::GetLastUId());
    // One object stays alive (as the set-up's offered views keep one) while
    // others come and go, until the count is well past one byte.
    while (cGeneralInfoConfig::GetLastUId() < first + 260)
        cGeneralInfoConfig passing(FormTestControlData());
    // The loop stops once the last number is first + 260, so this object gets first + 261. A count
    // kept in one byte would have wrapped to first + 5: with a first of 1, that is 6 where 262 is
    // expected.
    cGeneralInfoConfig late(FormTestControlData());
    EXPECT_EQ(late.GetUId(), first + 261);
    EXPECT_EQ(late.GetFillOptionBackend()->GetNetObjectName().toStdString(),
              P::Numbered(P::FILL_OPTION_LIST_FORMAT, first + 261));
    // Both names are looked up while both objects live, which shows that the late one did not push
    // out the first.
    EXPECT_TRUE(Registered(P::Numbered(P::FILL_OPTION_LIST_FORMAT, first)));
    EXPECT_TRUE(Registered(P::Numbered(P::FILL_OPTION_LIST_FORMAT, first + 261)));
    // The late object's list still works.
    late.SetDirty(false);
    late.GetFillOptionBackend()->setCurrentIndex(0);
    // The dirty mark was cleared just before, so it can only come from the list's choice reaching
    // this object.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return late.IsDirty(); }));
    EXPECT_EQ(late.GetFillOption(), int(cGeneralInfoConfigData::TopToBottom));
}

TEST_F(GeneralInfoConfigTest, TheSettingsPageShowsBothListsTheArrowAndTheFillOrder)
{
    using namespace GeneralInfoConfigTestDetail;
    // Comes before the component is loaded, because the page can only use QML types that are
    // already registered.
    RegisterSouthConfigQmlTypes();
    cQMLEngineManager::Instance()->ReloadScreenScaling();
    QQmlEngine *engine = cQMLEngineManager::Instance()->GetEngine();
    auto config = WithFields({0, 2});

    // The lists lay their rows out in a window.
    QQuickWindow window;
    // At 780 wide the centre line is at 390; the position checks below are worked out from that
    // and from the height of 300.
    window.resize(780, 300);
    QQuickItem host(window.contentItem());
    host.setSize(QSizeF(780, 300));
    window.show();
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/South/Views/GeneralInfo/GeneralInfoConfig.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    // As creation is not finished until completeCreate(), the page gets its parent, settings
    // object and popup parent before its completion handlers run.
    std::unique_ptr<QObject> page(component.beginCreate(engine->rootContext()));
    auto *item = qobject_cast<QQuickItem *>(page.get());
    ASSERT_NE(item, nullptr);
    item->setParentItem(&host);
    item->setProperty("config", QVariant::fromValue<QObject *>(config.get()));
    item->setProperty("popupParent", QVariant::fromValue(&host));
    component.completeCreate();
    // The rows are made while the list lays itself out, so the test waits for them: two chosen
    // fields and the placeholder make three.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return ItemsNamed(item, "chosenField").size() == 3; }))
        << "the chosen list made no rows";

    // findChild() follows QObject ownership and returns null for an unknown name. The list's rows
    // are looked up with ItemsNamed() instead, which follows the visual tree.
    const auto find = [&](const char *name) { return item->findChild<QQuickItem *>(QLatin1String(name)); };
    EXPECT_EQ(item->size(), host.size());
    ASSERT_NE(find("availableFieldsTitle"), nullptr);
    EXPECT_EQ(find("availableFieldsTitle")->property("text").toString(), QStringLiteral("Available Fields"));
    EXPECT_EQ(find("chosenFieldsTitle")->property("text").toString(), QStringLiteral("Chosen Fields"));
    QQuickItem *available = find("availableFieldsList");
    QQuickItem *chosen = find("chosenFieldsList");
    ASSERT_NE(available, nullptr);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(available->property("count").toInt(), 11);
    EXPECT_EQ(chosen->property("count").toInt(), 3) << "two fields and the placeholder";
    EXPECT_NEAR(available->property("spacing").toReal(), 5, 1e-6);

    // The boxes keep 20 from the top and the sides, 50 from the bottom and
    // 40 from the centre line.
    QQuickItem *left = find("availableFieldsBox");
    QQuickItem *right = find("chosenFieldsBox");
    EXPECT_NEAR(left->x(), 20, 0.5);
    EXPECT_NEAR(left->y(), 20, 0.5);
    // The left box runs from 20 to 350 and the right one from 430 to 760, so both are 330 wide.
    EXPECT_NEAR(left->x() + left->width(), 390 - 40, 0.5);
    EXPECT_NEAR(left->y() + left->height(), 300 - 50, 0.5);
    EXPECT_NEAR(right->x(), 390 + 40, 0.5);
    EXPECT_NEAR(right->x() + right->width(), 780 - 20, 0.5);

    QQuickItem *arrow = find("fieldsArrow");
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->property("source").toUrl(), QUrl(QStringLiteral("qrc:/Icons/RightArrow.svg")));
    // The source stays set even when the picture cannot be loaded, so only the status shows that
    // the resource is there.
    EXPECT_EQ(arrow->property("status").toInt(), 1) << "the arrow picture did not load"; // Image.Ready
    EXPECT_NEAR(arrow->width(), 50, 1e-6);
    EXPECT_NEAR(arrow->height(), 50, 1e-6);
    EXPECT_NEAR(arrow->x() + arrow->width() / 2, 390, 0.5);

    EXPECT_EQ(find("fillOrderTitle")->property("text").toString(), QStringLiteral("Fill Order"));
    QQuickItem *select = find("fillOrderSelect");
    ASSERT_NE(select, nullptr);
    // The page must drive the settings object's own list, or a choice made on the page would not
    // reach these settings.
    EXPECT_EQ(select->property("driver").value<QObject *>(), config->GetFillOptionBackend());
    QQuickItem *row = find("fillOrderRow");
    // The row ends at 290, inside the 50 left free below the boxes.
    EXPECT_NEAR(row->y() + row->height(), 300 - 10, 0.5);

    // Rows are 22 high; the placeholder row is out of sight.
    const QList<QQuickItem *> rows = ItemsNamed(chosen, "chosenField");
    // Hidden rows must also have no height, or the placeholder would leave a gap in the list.
    int shown = 0;
    for (QQuickItem *r : rows)
    {
        if (r->isVisible())
        {
            ++shown;
            EXPECT_NEAR(r->height(), 22, 1e-6);
        }
        else
            EXPECT_NEAR(r->height(), 0, 1e-6);
    }
    EXPECT_EQ(shown, 2);

    // The page's drops call the invokables: a field let go over the first
    // chosen row goes before it; a chosen row let go outside both lists
    // leaves the list.
    QObject *firstRowDrop = nullptr;
    // The row is found by its insertionIndex, since the order of items in the tree need not be the
    // order of rows on the screen.
    for (QQuickItem *r : rows)
        if (r->property("insertionIndex").toInt() == 0)
            firstRowDrop = r->property("dropArea").value<QObject *>();
    ASSERT_NE(firstRowDrop, nullptr);
    // Functions declared in QML take their arguments as QVariant. The 8 is a field id, "Next
    // Scene", and the drop area of row 0 puts it in front: {0, 2} becomes {8, 0, 2}.
    QMetaObject::invokeMethod(item, "availableDropped", Q_ARG(QVariant, 8),
                              Q_ARG(QVariant, QVariant::fromValue(firstRowDrop)));
    EXPECT_EQ(ListIds(*config), (std::vector<int>{8, 0, 2}));
    // Here the 0 is a row index and not a field id: the 8 at the top goes while field 0 stays. The
    // null target stands for a drop outside both lists.
    QMetaObject::invokeMethod(item, "chosenDropped", Q_ARG(QVariant, 0),
                              Q_ARG(QVariant, QVariant::fromValue<QObject *>(nullptr)));
    EXPECT_EQ(ListIds(*config), (std::vector<int>{0, 2}));
    // The page is a visual child of the host but belongs to the unique_ptr. It has to go first, or
    // qDeleteAll() would delete it and the pointer would then delete it again.
    page.reset();
    qDeleteAll(host.childItems());
}
