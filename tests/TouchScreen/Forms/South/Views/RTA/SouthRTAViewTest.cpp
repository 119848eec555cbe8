// The south area's analyser view and its settings offscreen at screen
// factors 1 and 1.25, on a running core with the real channel model: the
// settings' two lists (entries, values, what a choice stores, the drivers'
// names and their count), the settings page, and the display the view builds
// from each record, rebuilt in place by a new record.
#include "TouchScreen/Forms/South/Views/RTA/SouthRTAView.h"

#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/SwitchObject.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/SouthAnalyserViewsProtocol.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTQtGUIComponents/QMLEngineManager.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLListBoxBackend.h"
#include "QVTQtGUIComponents/RTAWidget.h"
#include "QtGUIComponents/QmlModels/QQmlVariantListModel.h"
#include "TouchScreen/Forms/South/SouthConfigQmlTypes.h"
#include "TouchScreen/Forms/South/SouthViewConfigs.h"

#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace SouthRTAViewTestDetail
{
// No list gives an empty name, so a comparison fails instead of crashing.
std::string NetName(const cQMLListBoxBackend *list)
{
    return list != nullptr ? list->GetNetObjectName().toStdString() : std::string();
}

// Unlike NetName, this needs a list that is not null; the test asserts that before calling. The
// entries come in list order, the order that setCurrentIndex counts in.
std::vector<QString> Labels(const cQMLListBoxBackend *list)
{
    std::vector<QString> labels;
    QQmlVariantListModel *model = list->GetDescriptionsModel();
    for (int i = 0; i < model->count(); ++i)
        labels.push_back(model->get(i).toString());
    return labels;
}

// Neither value is checked, so the tests can make records that no list entry could have stored,
// such as type 7 or number 255.
cRTAConfigData Record(int type, int number)
{
    cRTAConfigData record;
    record.rtaType = type;
    record.rtaNumber = number;
    return record;
}

// Searches the whole tree below `root` and takes the first match. A missing item counts as a
// failure and is returned as null, which a caller has to expect before using it.
QQuickItem *Item(QObject *root, const char *name)
{
    auto *item = root->findChild<QQuickItem *>(QString::fromLatin1(name));
    EXPECT_NE(item, nullptr) << name;
    return item;
}

// A view's settings page on the program's engine, as the set-up popup
// places it: in `host`, around `config`, its popups over `host`. Null (with
// a failure) when the page does not load.
std::unique_ptr<QObject> SettingsPage(const char *url, QObject *config, QQuickItem &host)
{
    QQmlEngine *engine = cQMLEngineManager::Instance()->GetEngine();
    QQmlComponent component(engine, QUrl(QLatin1String(url)));
    // A page from the program's resources loads at once, so the component can be checked without
    // waiting. The error text names the faulty QML line.
    EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
    // Made in two steps: between beginCreate and completeCreate the properties are set, so the
    // page's bindings and completion handlers find `config` and `popupParent` in place and do not
    // start on empty ones.
    std::unique_ptr<QObject> page(component.isReady() ? component.beginCreate(engine->rootContext()) : nullptr);
    auto *item = qobject_cast<QQuickItem *>(page.get());
    // Covers both a page that was not made and one whose root is no visual item, since a cast of
    // null gives null.
    if (item == nullptr)
    {
        ADD_FAILURE() << url << " made no item";
        return nullptr;
    }
    // Sets the visual parent and not the owner: the page still belongs to the returned pointer.
    // Callers declare `host` before the page, so the page is deleted first.
    item->setParentItem(&host);
    item->setProperty("config", QVariant::fromValue(config));
    item->setProperty("popupParent", QVariant::fromValue(&host));
    component.completeCreate();
    return page;
}
} // namespace SouthRTAViewTestDetail

// The model is a member made with the fixture, so it is there before the test body starts and
// outlives the configurations and views that the body makes on the stack.
class SouthRTAViewTest : public testing::TestWithParam<double>
{
protected:
    SouthRTAViewTest() : mModel(GetParam()) {}

    cTouchScreenModel mModel;
};

INSTANTIATE_TEST_SUITE_P(Factors, SouthRTAViewTest, testing::Values(1.0, 1.25));

TEST_P(SouthRTAViewTest, TheListsOfferTheirEntriesAndAChoiceStoresItsValue)
{
    using namespace SouthRTAViewTestDetail;
    cRTAConfig config(FormTestControlData());
    cQMLListBoxBackend *types = config.GetRtaTypeBackend();
    cQMLListBoxBackend *numbers = config.GetRtaNumberBackend();
    ASSERT_NE(types, nullptr);
    ASSERT_NE(numbers, nullptr);
    // The pages reach the lists through these properties, so they must give the same objects as
    // the getters, not further lists.
    EXPECT_EQ(config.property("rtaType").value<QObject *>(), types);
    EXPECT_EQ(config.property("rtaNumber").value<QObject *>(), numbers);
    // With the configuration as parent, the lists are deleted along with it.
    EXPECT_EQ(types->parent(), &config);
    EXPECT_EQ(numbers->parent(), &config);

    // A new configuration: the first analyser, as set elsewhere.
    EXPECT_EQ(numbers->GetCurrentDescription(), QStringLiteral("  1  "));
    EXPECT_EQ(types->GetCurrentDescription(), QStringLiteral("Follow Main Setting"));
    EXPECT_EQ(Labels(types), (std::vector<QString>{"Follow Main Setting", "Bar", "Line", "Sonogram"}));
    EXPECT_EQ(Labels(numbers), (std::vector<QString>{"  1  ", "  2  "}));

    // Starts from an unchanged state, so the signals counted below come from the choices.
    config.SetDirty(false);
    QSignalSpy changed(&config, &cSouthConfigBase::ConfigChanged);
    struct sChoice
    {
        int mIndex;
        int mValue;
    };
    // Pairs an entry's place with the value it stores. "Follow Main Setting" stands first but
    // stores 3, and the others store their place less one: "Sonogram", at 3, stores 2. Going from
    // 3 down to 0 makes each choice differ from the one before, as the first entry is the one
    // chosen at the start.
    for (const sChoice &choice : {sChoice{3, 2}, sChoice{2, 1}, sChoice{1, 0}, sChoice{0, 3}})
    {
        SCOPED_TRACE(choice.mIndex);
        const int before = changed.count();
        types->setCurrentIndex(choice.mIndex);
        EXPECT_EQ(config.GetRtaType(), choice.mValue);
        EXPECT_EQ(types->GetValue(), choice.mValue);
        // Exactly one signal for each choice. Fatal, because the next line reads the last signal
        // and there must be one.
        ASSERT_EQ(changed.count(), before + 1);
        EXPECT_TRUE(changed.last().at(0).toBool());
    }
    numbers->setCurrentIndex(1);
    EXPECT_EQ(config.GetRtaNumber(), 1);
    // Four types and one number.
    EXPECT_EQ(changed.count(), 5);

    // The entry already chosen changes nothing.
    config.SetDirty(false);
    // Emptied after SetDirty, so that a signal from that call would not be counted against the
    // choices.
    changed.clear();
    types->setCurrentIndex(0);
    numbers->setCurrentIndex(1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(config.IsDirty());

    // A setting changed on the object moves its list.
    config.SetRtaType(2);
    // The other direction: the setter takes the stored value, 2, and the list turns it back into
    // the entry at place 3.
    EXPECT_EQ(types->GetCurrentDescription(), QStringLiteral("Sonogram"));
    config.SetRtaNumber(0);
    EXPECT_EQ(numbers->GetCurrentDescription(), QStringLiteral("  1  "));
}

TEST_P(SouthRTAViewTest, ARecordsTypeOutsideTheListLeavesNoEntryChosen)
{
    using namespace SouthRTAViewTestDetail;
    // The record is a temporary that ends with this statement, so the configuration is given a
    // clone. Type 7 matches no entry, while number 1 is the second one: one unknown setting must
    // not spoil the other.
    cRTAConfig config(Record(7, 1).Clone(), FormTestControlData());
    EXPECT_EQ(config.GetRtaTypeBackend()->GetCurrentIndex(), -1);
    EXPECT_EQ(config.GetRtaTypeBackend()->GetCurrentDescription(), QString());
    EXPECT_EQ(config.GetRtaNumberBackend()->GetCurrentDescription(), QStringLiteral("  2  "));
    // Showing the record is no change.
    EXPECT_EQ(config.GetRtaType(), 7);
    // The counterpart: a type that is in the list is shown from the record without any choice
    // being made.
    cRTAConfig read(Record(2, 0).Clone(), FormTestControlData());
    EXPECT_EQ(read.GetRtaTypeBackend()->GetCurrentDescription(), QStringLiteral("Sonogram"));
}

TEST_P(SouthRTAViewTest, ATypeOrNumberPastTheListsIsKeptAsSentAndALaterChoiceStillTakes)
{
    cRTAConfig config(FormTestControlData());
    // The first values past the lists: the types store 0 to 3 and the numbers 0 to 1.
    config.SetRtaType(4);
    config.SetRtaNumber(2);
    EXPECT_EQ(config.GetRtaType(), 4);
    EXPECT_EQ(config.GetRtaNumber(), 2);
    // The lists show no entry, and their saying so is no choice.
    EXPECT_EQ(config.GetRtaTypeBackend()->GetCurrentIndex(), -1);
    EXPECT_EQ(config.GetRtaNumberBackend()->GetCurrentIndex(), -1);
    // Gives an answer that the lists may have queued the chance to arrive; the values are then
    // checked a second time.
    QCoreApplication::processEvents();
    EXPECT_EQ(config.GetRtaType(), 4);
    EXPECT_EQ(config.GetRtaNumber(), 2);
    config.GetRtaTypeBackend()->setCurrentIndex(3); // "Sonogram"
    // The lists are at -1 here, so both choices are real changes, and they must replace the values
    // kept so far.
    config.GetRtaNumberBackend()->setCurrentIndex(1);
    EXPECT_EQ(config.GetRtaType(), 2);
    EXPECT_EQ(config.GetRtaNumber(), 1);
}

TEST_P(SouthRTAViewTest, ObjectsMadeOneAfterTheOtherNameTheirDriversWithNumbersThatNeverComeRound)
{
    using namespace SouthRTAViewTestDetail;
    cRTAConfig first(FormTestControlData());
    // Read while `first` is the latest object, so n is its number and the later numbers are
    // counted from it.
    const unsigned int n = cRTAConfig::GetLastUId();
    EXPECT_EQ(first.GetUId(), n);
    EXPECT_EQ(NetName(first.GetRtaTypeBackend()), "South RTA Type " + std::to_string(n));
    EXPECT_EQ(NetName(first.GetRtaNumberBackend()), "South RTA Number " + std::to_string(n));
    {
        cRTAConfig second(FormTestControlData());
        EXPECT_EQ(NetName(second.GetRtaTypeBackend()), "South RTA Type " + std::to_string(n + 1));
        EXPECT_EQ(NetName(second.GetRtaNumberBackend()), "South RTA Number " + std::to_string(n + 1));
    }
    // 256 objects later the first one's names are still its own.
    for (int i = 0; i < 255; ++i)
    {
        // These take n + 2 to n + 256. A count kept in eight bits would be back at the first
        // object's number with the last of them, while that object still holds its names.
        cRTAConfig passing(FormTestControlData());
        ASSERT_FALSE(NetName(passing.GetRtaTypeBackend()).empty());
    }
    cRTAConfig later(FormTestControlData());
    // One for `second`, 255 in the loop and one for `later`: 257 after the first.
    EXPECT_EQ(cRTAConfig::GetLastUId(), n + 257);
    EXPECT_EQ(NetName(later.GetRtaTypeBackend()), "South RTA Type " + std::to_string(n + 257));
    // The number is taken when the object is made, whenever its drivers are.
    cRTAConfig made(FormTestControlData());
    cRTAConfig next(FormTestControlData());
    // The later object is asked first on purpose. If the number were taken when a list is first
    // asked for, these two would be swapped.
    EXPECT_EQ(NetName(next.GetRtaNumberBackend()), "South RTA Number " + std::to_string(n + 259));
    EXPECT_EQ(NetName(made.GetRtaNumberBackend()), "South RTA Number " + std::to_string(n + 258));
    EXPECT_EQ(made.GetUId(), n + 258);
    // Declared last and so released first: the configurations above are destroyed after the lock
    // is gone.
    cSyscallPollLocker lock;
    EXPECT_EQ(gRegistryRouter->FindObjectByName(NetName(first.GetRtaTypeBackend()).c_str()),
              first.GetRtaTypeBackend()->GetDriver()->GetSwitchObject());
}

TEST_P(SouthRTAViewTest, TheListsDriversAreThereWithTheObjectAndGoWithIt)
{
    // Kept outside the block, because the name is looked up once more after the configuration has
    // gone.
    std::string typeList;
    {
        cRTAConfig config(FormTestControlData());
        namespace P = SouthAnalyserViewsProtocol;
        // The names are put together from the protocol's formats and the object's number. Asking a
        // list for its name could be what creates its driver, and the check below would then prove
        // nothing.
        typeList = P::Numbered(P::RTA_TYPE_LIST_FORMAT, config.GetUId());
        const std::string numberList = P::Numbered(P::RTA_NUMBER_LIST_FORMAT, config.GetUId());
        // Before any page asks for them: a peer finds them from the start.
        {
            cSyscallPollLocker lock;
            EXPECT_NE(gRegistryRouter->FindObjectByName(typeList.c_str()), nullptr);
            EXPECT_NE(gRegistryRouter->FindObjectByName(numberList.c_str()), nullptr);
        }
        // The page is handed the drivers that were registered.
        ASSERT_NE(config.property("rtaNumber").value<QObject *>(), nullptr);
        cSyscallPollLocker lock;
        EXPECT_EQ(gRegistryRouter->FindObjectByName(numberList.c_str()),
                  config.GetRtaNumberBackend()->GetDriver()->GetSwitchObject());
    }
    // The configuration was destroyed at the end of the block, and its driver's name must have
    // left the registry with it.
    cSyscallPollLocker lock;
    EXPECT_EQ(gRegistryRouter->FindObjectByName(typeList.c_str()), nullptr);
}

TEST_P(SouthRTAViewTest, TheDisplayShowsTheChosenAnalyserAsTheRecordSays)
{
    using namespace SouthRTAViewTestDetail;
    // mOwn says whether the display keeps to a mode of its own, set by the record, or leaves the
    // mode to the setting made elsewhere.
    struct sCase
    {
        int mType;
        bool mOwn;
        eRTAVisualisationMode mMode;
    };
    // The modes do not run with the types: type 0, "Bar", is mode 1 and type 1, "Line", is mode 0.
    // Type 9 is in no list and must act like type 3, without a mode of its own.
    const std::vector<sCase> cases = {{3, false, RTA_VISUALISATION_MODE_0},
                                      {0, true, RTA_VISUALISATION_MODE_1},
                                      {1, true, RTA_VISUALISATION_MODE_0},
                                      {2, true, RTA_VISUALISATION_MODE_SONOGRAM},
                                      {9, false, RTA_VISUALISATION_MODE_0}};
    for (const sCase &c : cases)
        for (int number : {0, 1})
        {
            SCOPED_TRACE(testing::Message() << "type " << c.mType << " number " << number);
            // Declared before the view, which is given its address, so the record lives longer
            // than the view.
            const cRTAConfigData record = Record(c.mType, number);
            cSouthRTAView view(5, &record, FormTestControlData());
            EXPECT_FALSE(view.FollowsSelectedChannel());
            EXPECT_EQ(view.GetViewIndex(), 5);
            const QList<cRTAWidget *> displays = view.findChildren<cRTAWidget *>();
            // Fatal, as the first display is taken from the list next.
            ASSERT_EQ(displays.size(), 1);
            cRTAWidget *display = displays.at(0);
            EXPECT_EQ(display, view.GetDisplay());
            EXPECT_EQ(display->parentWidget(), &view);
            EXPECT_EQ(display->objectName(), QStringLiteral("South RTAWidget 5"));
            EXPECT_EQ(display->GetDrawSize(), cRTAWidget::DRAW_SIZE_SOUTH);
            EXPECT_EQ(display->pos(), QPoint(0, 1));
            // The view itself is never shown in this test, so isVisible would be false in any
            // case; isHidden tells about the display's own state.
            EXPECT_FALSE(display->isHidden());
            EXPECT_EQ(display->GetRTANumber(), number);
            EXPECT_EQ(display->IsFixedMode(), c.mOwn);
            EXPECT_EQ(display->GetVisualisationMode(), c.mMode);
        }
}

TEST_P(SouthRTAViewTest, AStoredNumberPastTheAnalysersShowsTheFirstAnalyser)
{
    using namespace SouthRTAViewTestDetail;
    // Records take their number as it comes; the display indexes its
    // analysers' data and captions with it.
    for (int type : {0, 1, 2, 3})
        for (int number : {2, 255})
        {
            SCOPED_TRACE(testing::Message() << "type " << type << " number " << number);
            const cRTAConfigData record = Record(type, number);
            cSouthRTAView view(13, &record, FormTestControlData());
            // Gives the view and its display an area, so that there is something to paint below.
            view.resize(1024, 163);
            ASSERT_NE(view.GetDisplay(), nullptr);
            view.GetDisplay()->resize(1024, 162);
            EXPECT_EQ(view.GetDisplay()->GetRTANumber(), 0);
            // Grabbing renders the view and its children, so the display really paints with the
            // number it settled on. Had 2 or 255 been kept, its data and captions would be indexed
            // with that.
            EXPECT_FALSE(view.grab().isNull());
        }
}

TEST_P(SouthRTAViewTest, ANewRecordReplacesTheDisplayAtOnce)
{
    using namespace SouthRTAViewTestDetail;
    // A new configuration, as the set-up makes it.
    cRTAConfig config(FormTestControlData());
    // Takes the configuration's own data, so the values chosen in the lists further down can be
    // handed to the view as they are.
    cSouthRTAView view(9, config.GetConfigData(), FormTestControlData());
    QPointer<cRTAWidget> old = view.GetDisplay();
    ASSERT_FALSE(old.isNull());
    EXPECT_FALSE(old->IsFixedMode());
    EXPECT_EQ(old->GetRTANumber(), 0);

    // "Sonogram" chosen and applied.
    config.GetRtaTypeBackend()->setCurrentIndex(3);
    ASSERT_EQ(config.GetRtaType(), 2);
    // The choice is passed on here by a new call, with no events handled before the next check:
    // the old display has to be deleted inside the call.
    view.SetConfig(config.GetConfigData());
    EXPECT_TRUE(old.isNull()) << "the old display went before the new one came";
    const QList<cRTAWidget *> displays = view.findChildren<cRTAWidget *>(QStringLiteral("South RTAWidget 9"));
    // Searched by name first and then by type alone: one display in both cases means that no
    // second one was left under another name.
    ASSERT_EQ(displays.size(), 1);
    EXPECT_EQ(view.findChildren<cRTAWidget *>().size(), 1);
    EXPECT_TRUE(displays.at(0)->IsFixedMode());
    EXPECT_EQ(displays.at(0)->GetVisualisationMode(), RTA_VISUALISATION_MODE_SONOGRAM);

    // "Bar", then "Line".
    config.GetRtaTypeBackend()->setCurrentIndex(1);
    view.SetConfig(config.GetConfigData());
    EXPECT_EQ(view.GetDisplay()->GetVisualisationMode(), RTA_VISUALISATION_MODE_1);
    config.GetRtaTypeBackend()->setCurrentIndex(2);
    config.GetRtaNumberBackend()->setCurrentIndex(1);
    view.SetConfig(config.GetConfigData());
    EXPECT_EQ(view.GetDisplay()->GetVisualisationMode(), RTA_VISUALISATION_MODE_0);
    // Needed beside the mode: "Line" has the same mode 0 that a display following the main setting
    // showed above, and this tells the two apart.
    EXPECT_TRUE(view.GetDisplay()->IsFixedMode());
    EXPECT_EQ(view.GetDisplay()->GetRTANumber(), 1);
    // Still a single display after three new records.
    EXPECT_EQ(view.findChildren<cRTAWidget *>().size(), 1);
}

TEST_P(SouthRTAViewTest, TheSettingsPageShowsBothListsWithTheirTitles)
{
    using namespace SouthRTAViewTestDetail;
    // The QML types have to be known to the engine before a page that uses them is loaded.
    RegisterSouthConfigQmlTypes();
    // The engine is shared, and the suite runs at two factors: its scaling values are read again
    // so that they match the factor of this run.
    cQMLEngineManager::Instance()->ReloadScreenScaling();
    QQmlEngine *engine = cQMLEngineManager::Instance()->GetEngine();
    const double s = GetParam();
    cRTAConfig config(FormTestControlData());

    // Declared before the page, so that on an early return the page is deleted before the item it
    // is shown in.
    QQuickItem host;
    host.setSize(QSizeF(1000 * s, 300 * s));
    std::unique_ptr<QObject> page = SettingsPage("qrc:/South/Views/RTA/RTAConfig.qml", &config, host);
    ASSERT_NE(page, nullptr);
    auto *item = qobject_cast<QQuickItem *>(page.get());

    EXPECT_EQ(item->objectName(), QStringLiteral("rtaConfig"));
    EXPECT_EQ(item->size(), host.size());
    QQuickItem *row = Item(item, "rtaSettingsRow");
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->property("spacing").toReal(), 210 * s, 1e-6);
    // The row's middle lies 10 scaled units above the middle of the page. At factor 1.25 the host
    // is 375 high, so it is expected at 187.5 - 12.5 = 175, give or take half a pixel.
    EXPECT_NEAR(row->y() + row->height() / 2, host.height() / 2 - 10 * s, 0.5);

    for (const char *name : {"rtaNumberTitle", "rtaTypeTitle"})
    {
        SCOPED_TRACE(name);
        QQuickItem *title = Item(item, name);
        ASSERT_NE(title, nullptr);
        const QFont font = title->property("font").value<QFont>();
        EXPECT_EQ(font.family(), QStringLiteral("Arial"));
        // A font's pixel size is a whole number, so the expected size is cut off and not rounded.
        // The factor is read from the engine because that is what the page itself uses.
        EXPECT_EQ(font.pixelSize(), int(12 * engine->rootContext()->contextProperty("_fontScalingFactor").toReal()));
        EXPECT_EQ(title->property("color").value<QColor>(), QColor("#d1d3d4"));
    }
    EXPECT_EQ(Item(item, "rtaNumberTitle")->property("text").toString(), QStringLiteral("RTA Number"));
    EXPECT_EQ(Item(item, "rtaTypeTitle")->property("text").toString(), QStringLiteral("RTA Type"));

    QQuickItem *number = Item(item, "rtaNumberSelect");
    QQuickItem *type = Item(item, "rtaTypeSelect");
    ASSERT_NE(number, nullptr);
    ASSERT_NE(type, nullptr);
    // The page must work on the configuration's own lists, or choices made there would not be
    // stored.
    EXPECT_EQ(number->property("driver").value<QObject *>(), config.GetRtaNumberBackend());
    EXPECT_EQ(type->property("driver").value<QObject *>(), config.GetRtaTypeBackend());
    EXPECT_EQ(number->property("popupParent").value<QQuickItem *>(), &host);
    EXPECT_EQ(type->property("popupParent").value<QQuickItem *>(), &host);
    EXPECT_NEAR(type->property("scaleFactor").toReal(), s, 1e-6);
    // Searched below each selector and not from the page: both hold an item of this name, and a
    // search from the top would find the same one twice.
    EXPECT_EQ(Item(number, "listSelectionText")->property("text").toString(), QStringLiteral("  1  "));
    EXPECT_EQ(Item(type, "listSelectionText")->property("text").toString(), QStringLiteral("Follow Main Setting"));
    // A choice elsewhere shows on the page.
    config.SetRtaType(0);
    // Type 0 was set on the object, not on the page, so the text follows through the list.
    EXPECT_EQ(Item(type, "listSelectionText")->property("text").toString(), QStringLiteral("Bar"));
    // The popups go with the page's host.
    page.reset();
    // Being shown in the host does not make it their owner, so the items left in it are deleted by
    // hand. childItems returns a copy, so the list walked here does not change as the items leave
    // the host.
    qDeleteAll(host.childItems());
}

TEST_P(SouthRTAViewTest, ThePEQWithRTASettingsPageIsEmpty)
{
    using namespace SouthRTAViewTestDetail;
    RegisterSouthConfigQmlTypes();
    cPEQWithRTAConfig config(FormTestControlData());
    EXPECT_NE(config.GetPEQWithRTAConfigData(), nullptr);
    QQuickItem host;
    // Plain sizes, without the factor: this test checks that the page fills its host, whatever the
    // scale.
    host.setSize(QSizeF(400, 200));
    std::unique_ptr<QObject> page = SettingsPage("qrc:/South/Views/PEQWithRTA/PEQWithRTAConfig.qml", &config, host);
    ASSERT_NE(page, nullptr);
    auto *item = qobject_cast<QQuickItem *>(page.get());
    // The page carries this object name in its QML, and it differs from the file's name; a search
    // for the page has to use it as it stands.
    EXPECT_EQ(item->objectName(), QStringLiteral("sonogramConfig"));
    EXPECT_EQ(item->property("config").value<QObject *>(), &config);
    EXPECT_EQ(item->size(), host.size());
    // With no child items there is nothing to set here, though the configuration is handed over as
    // for other pages.
    EXPECT_TRUE(item->childItems().isEmpty());
}
