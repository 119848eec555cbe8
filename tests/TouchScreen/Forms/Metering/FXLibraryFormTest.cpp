// The FX library panel on a host form in a holder, rendered offscreen, on a
// running core with the real FX rack, library manager client, Libraries
// switch relay and user profile manager, and a stand-in for the rack's
// "FX Manager 01" that hands out and takes its settings as the rack's does:
// the panel, its popup and list drivers at two scales, the factory lists by
// FX class, the user and USB list, recall, store new and overwrite with
// their checks and popups, and what closes the popup.
#include "TouchScreen/Forms/Metering/FXLibraryForm.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/LibraryFileManagerProtocol.h"
#include "QVTCommon/Protocol/LibraryFormProtocol.h"
#include "QVTCommon/Surface/LibraryData.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/PolygonPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"
#include "TouchScreen/Forms/KeyboardForm.h"

#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QCoreApplication>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace FXLibraryFormTest
{
using UIH = cUIManagerHolder;

// Programs whose units fall in three FX classes.
constexpr UBYTE REVERB_PROGRAM = 2; // "Reverbs", class 0
constexpr UBYTE FLANGE_PROGRAM = 7; // "Flange", class 6
constexpr int REVERBS = 0;
constexpr int FLANGE = 6;
// Class 19 is where a library ends up when its data names no program, such as "Broken" below,
// which has no data at all.
constexpr int EMPTY_RACK = 19;

// Units count from 0 here but from 1 in object names, so ManagerName(0) gives "FX Manager 01". A
// name longer than the buffer would be cut off by snprintf, not written past its end.
std::string ManagerName(int unit)
{
    char name[64];
    std::snprintf(name, sizeof name, FXManagerProtocol::UNIT_NAME, unit + 1);
    return name;
}

// The rack's FX manager as the library client meets it: its current store
// is a fixed block, and a block written back is kept.
class cFXManagerStandIn : public cProbe
{
public:
    // It takes the name of unit 0's manager, so the tests that move settings bind the panel with
    // SetFXUnit(0). The panel can name other units, but no manager made here answers for them.
    cFXManagerStandIn() : cProbe(ManagerName(0).c_str(), FXManagerProtocol::NUMBER_OF_PARAMETERS) {}

    // Two methods are handled here, and both are recorded first, since they return before reaching
    // the base class. Everything else falls through to cProbe. A read is answered with mStore. A
    // write is kept in mWritten and gets no reply.
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod == M_ALL_GET_CURRENT_STORE)
        {
            Record(message);
            // The length is set before the bytes go in, and it is the whole store, six bytes. That
            // is also the length a stored library must have to compare equal to mStore.
            mMessage.SetLength(UWORD(mStore.size()));
            for (size_t i = 0; i < mStore.size(); ++i)
                mMessage.SetDataBufferUBYTE(mStore[i], int(i));
            // The reply goes back to the sender over the connection the request came in on.
            SendReply(message.mConnectionId, message.mSource, M_REPLY_OK);
            return;
        }
        if (message.mMethod == M_ALL_SET_CURRENT_STORE)
        {
            Record(message);
            QMutexLocker lock(&mStoreMutex);
            // Exactly the message's payload is kept, and it replaces the block of any earlier
            // write, so Written() shows the latest one only.
            mWritten.assign(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
            return;
        }
        cProbe::EntrypointMessage(message);
    }
    // Returns a copy made under the lock, so a test can compare it in a polling loop while another
    // write may be arriving. It is empty until the first write.
    std::vector<UBYTE> Written()
    {
        QMutexLocker lock(&mStoreMutex);
        return mWritten;
    }

    // Being const, it is read without the mutex. The third byte is the program, here one of the
    // reverbs. The six bytes differ from the data the tests give their libraries, such as {0, 0,
    // 2, 4}, so a library that equals this block must have been filled from the unit.
    const std::vector<UBYTE> mStore{0, 0, REVERB_PROGRAM, 0x41, 0x42, 0x43};

private:
    // Guards mWritten only.
    QMutex mStoreMutex;
    std::vector<UBYTE> mWritten;
};

// Builds the model, the core objects, the libraries and then the panel, in that order, and takes
// them down from the panel back to the model. The raw pointers are borrowed: mClient and
// mIntermediate come from the UI manager holder, mForm belongs to the host.
class FXLibraryFormTest : public testing::Test
{
protected:
    // Maker handed to the model for the held Libraries switch relay. The other extras in SetUp
    // pass an empty maker. The relay is built from the holder and surface prefix of the context it
    // is called with, with the poll lock held as for the other core objects made here.
    static QObject *MakeIntermediate(const UIH::sHeldObjectContext &context)
    {
        cSyscallPollLocker lock;
        return new cLibraryFormIntermediate(context.mHolder, context.mSurfacePrefix);
    }
    // The design scale. SetUp runs after construction, so the call there already reaches an
    // override, which a call from the constructor would not.
    virtual double Factor() const { return 1.0; }
    // A failed assertion in here keeps the test body from running, but TearDown still runs, so it
    // has to cope with a host and holder that were never made.
    void SetUp() override
    {
        // From here on a request for a socket switch driver yields null. It is set before the
        // model so that it already holds while the managers are built, and TearDown puts an empty
        // factory back.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        mModel = std::make_unique<cTouchScreenModel>(
            Factor(), std::vector<cTouchScreenModel::tExtra>{{UIH::HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER, {}},
                                                             {UIH::HELD_FX_RACK, {}},
                                                             {UIH::HELD_LIBRARY_MANAGER_CLIENT, {}},
                                                             {UIH::HELD_LIBRARY_FORM_INTERMEDIATE, &MakeIntermediate},
                                                             {UIH::HELD_UI_USER_PROFILE_MANAGER, {}}});
        {
            // The poll lock covers only the making of the two core objects and is released at the
            // end of the block, before the panel is built and events are processed.
            cSyscallPollLocker lock;
            mFileManager = std::make_unique<cListener>(LibraryFileManagerProtocol::OBJECT_NAME,
                                                       LibraryFileManagerProtocol::NUMBER_OF_PARAMETERS);
            mManager = std::make_unique<cFXManagerStandIn>();
        }
        mClient = UIH::Instance()->GetLibraryManagerClient();
        ASSERT_NE(mClient, nullptr);
        mIntermediate = UIH::Instance()->GetHeld<cLibraryFormIntermediate>(UIH::HELD_LIBRARY_FORM_INTERMEDIATE);
        ASSERT_NE(mIntermediate, nullptr);
        // The factory store as the panel finds it when it is made.
        AddLibrary("plate", LIBRARY_LOCATION_FACTORY, {{0, 0, REVERB_PROGRAM, 1}});
        // "plate" went in before "Hall", so a list that shows Hall first has been sorted and does
        // not merely keep the order of arrival.
        AddLibrary("Hall", LIBRARY_LOCATION_FACTORY, {{0, 0, REVERB_PROGRAM, 2}});
        AddLibrary("Jet", LIBRARY_LOCATION_FACTORY, {{0, 0, FLANGE_PROGRAM, 3}});
        // With an empty list AddLibrary never calls AddAllLibraryData, so this library exists by
        // name with no data block.
        AddLibrary("Broken", LIBRARY_LOCATION_FACTORY, {});
        AddLibrary("User plate", LIBRARY_LOCATION_USER, {{0, 0, REVERB_PROGRAM, 4}});

        mHost = std::make_unique<cPlainForm>(FormTestControlData(), nullptr, 800, 600);
        mHost->setObjectName(QStringLiteral("Host"));
        // The holder owns the host from this line on, although mHost still points to it. TearDown
        // must therefore release mHost rather than reset it.
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mHost.get(), QSize(800, 600));
        mHolder->show();
        mForm = new cFXLibraryForm("FXForm", 130, 162, FormTestControlData(), mHost.get());
        // The place matters for the popup's cut corner. At scale 1 the panel ends at 428 + 162 =
        // 590, and the popup, at 150 with a height of 440, ends at 590 too. At 1.25 both come to
        // 737.
        mForm->move(S(10), S(428));
        mHost->AddChildForm(mForm);
        // The panel is added before the host is told it is about to be shown, so it goes through
        // that step with its host and starts with its Libraries switch action enabled.
        mHost->AboutToShowForm();
        Settle();
    }
    // The holder deletes the host and with it the panel, so the panel is gone before the managers
    // it uses. The release afterwards only drops the stale pointer; a reset would delete the host
    // a second time. When SetUp stopped early both pointers are null and both calls do nothing.
    void TearDown() override
    {
        mHolder.reset();
        mHost.release();
        {
            cSyscallPollLocker lock;
            mManager.reset();
            mFileManager.reset();
        }
        // mClient and mIntermediate must not be used after this, as the holder's objects go with
        // the model.
        mModel.reset();
        cSocketSwitchDriver::SetFactory({});
    }
    // Scales a design length and cuts off the fraction: at 1.25, 162 becomes 202 and not 203. The
    // rectangle form below cuts each of its four numbers on its own, so a scaled edge can differ
    // by one from the scaled sum of position and size.
    int S(int design) const { return int(design * Factor()); }
    QRect S(int x, int y, int w, int h) const { return QRect(S(x), S(y), S(w), S(h)); }
    static void Settle()
    {
        // Handling one event can post another, as a queued signal does whose slot emits again, so
        // one pass may not be enough. This does not wait for answers that come over the core;
        // those are polled for with Until.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
    // The client gets the library by pointer, then the change signal for its location is emitted
    // and settled, so lists that follow it are filled again on return. The assertion leaves only
    // this helper when it fails, not the test that called it.
    void AddLibrary(const char *name, eLibraryLocation location, const QList<QList<UBYTE>> &data)
    {
        auto *library = new cLibraryData(QString::fromLatin1(name), location, LIBRARY_TYPE_FX);
        if (!data.isEmpty())
            library->AddAllLibraryData(data);
        ASSERT_TRUE(mClient->AddLibrary(library)) << name;
        emit mClient->LibraryChangedSignal(location);
        Settle();
    }
    // Writes each key as name and location number, in list order, so one comparison covers content
    // and sorting. Factory is 0, user 1 and USB 2, as in "Hall:0", "User plate:1" and "beta:2".
    static QStringList Names(const QList<sLibraryKey> &keys)
    {
        QStringList names;
        for (const sLibraryKey &key : keys)
            names << QStringLiteral("%1:%2").arg(key.mName).arg(int(key.mLocation));
        return names;
    }
    // A full press and release near the button's corner, for buttons whose action may hang on
    // either half. The events go to the widget itself, so it does not matter whether something
    // lies over it.
    static void Click(cSwitchWidget *button)
    {
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        Settle();
    }
    // The one popup of the panel on show; null when none or more. A shown
    // popup sits in the holder, a hidden one in the panel.
    cPopupMessage *ShownPopup() const
    {
        cPopupMessage *shown = nullptr;
        // A popup can be found under both roots when one of them contains the other. The set keeps
        // it once; counted twice, a single popup would look like two and the result would be null.
        QSet<cPopupMessage *> popups;
        for (QObject *root : {static_cast<QObject *>(mHolder.get()), static_cast<QObject *>(mHost.get())})
            for (cPopupMessage *popup : root->findChildren<cPopupMessage *>())
                popups.insert(popup);
        for (cPopupMessage *popup : popups)
            if (popup->IsDisplaying())
            {
                // Two popups on display give null as well, so a test that requires a non-null
                // result also proves that no second one is up.
                if (shown != nullptr)
                    return nullptr;
                shown = popup;
            }
        return shown;
    }
    // A null popup or a missing label gives an empty string, so a comparison with the expected
    // text fails plainly instead of crashing.
    static QString Label(const cPopupMessage *popup, const char *name)
    {
        auto *label = popup != nullptr ? popup->findChild<cTextDisplay *>(QString::fromLatin1(name)) : nullptr;
        return label != nullptr ? label->GetText() : QString();
    }
    // The rectangle the widget has on the panel's local layer; null when
    // it is not there.
    QRect OnLayer(const QWidget *widget, eUILayer layer) const
    {
        // Looks at what the form reports for its layers and not at the widget's own geometry, so
        // it also shows whether the widget has been put on the layer at all. The first match wins.
        for (const sLayeredWidgetDetail &detail : mForm->LocalLayeredWidgets())
            if (detail.mWidget == widget && detail.mLayer == layer)
                return detail.mRect;
        return QRect();
    }
    // The surface's Libraries switch reporting to its relay.
    void Press(bool on)
    {
        // The spy must exist before the message goes out, or a quick report could be missed. The
        // relay is both source and destination of the message, and Until waits for its signal. The
        // final Settle lets the slots that follow run before the caller looks at the panel.
        QSignalSpy reported(mIntermediate, &cLibraryFormIntermediate::LibrarySwitchStatusChanged);
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, mIntermediate->GetHandle(), mIntermediate->GetHandle(),
                                           LibraryFormProtocol::P_SWITCH_STATE, {UBYTE(on ? 1 : 0)}));
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return !reported.isEmpty(); }));
        Settle();
    }
    // Unit 0 of the rack, the one whose manager is mManager.
    cFXUnit *Unit() const { return UIH::Instance()->GetFXRack()->GetFXUnit(0); }
    // Counts user libraries of every type, not only FX ones. The full store case relies on this
    // when it fills up with LIBRARY_TYPE_COMP.
    int UserLibraries() const { return mClient->GetLibrariesList(LIBRARY_LOCATION_USER).size(); }

    // Declared first, so the images are there before SetUp builds any widget and go only after
    // every other member.
    std::unique_ptr<cFormTestSwitchImages> mImages = std::make_unique<cFormTestSwitchImages>();
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cListener> mFileManager;
    std::unique_ptr<cFXManagerStandIn> mManager;
    cLibraryManagerClient *mClient = nullptr;
    cLibraryFormIntermediate *mIntermediate = nullptr;
    std::unique_ptr<cPlainForm> mHost; // the holder's from the start
    std::unique_ptr<cFormHolder> mHolder;
    cFXLibraryForm *mForm = nullptr; // the host's
};

class FXLibraryFormGeometryTest : public FXLibraryFormTest, public testing::WithParamInterface<double>
{
protected:
    double Factor() const override { return GetParam(); }
};

// Widget positions are relative to their parent. The popup's widths follow from its lists: the
// factory list starts at 341 and is 200 wide, which with 5 to spare makes 546, and the user list
// gives 137 + 200 + 5 = 342. The height is 4 + 432 + 4 = 440.
TEST_P(FXLibraryFormGeometryTest, ThePanelAndItsPopupLieWhereTheyAreDrawn)
{
    EXPECT_EQ(mForm->objectName(), "FXLibrary");
    EXPECT_EQ(mForm->property("DynamicBaseName").toString(), "FXLibraryForm - FXForm");
    EXPECT_EQ(mForm->size(), S(0, 0, 130, 162).size());
    EXPECT_EQ(mForm->GetPanel()->geometry(), S(0, 0, 130, 162));
    EXPECT_EQ(mForm->GetLibraryButton()->geometry(), S(10, 30, 110, 30));
    EXPECT_EQ(mForm->GetStoreNewButton()->geometry(), S(10, 100, 110, 30));
    EXPECT_EQ(mForm->GetFactoryButton()->geometry(), S(10, 20, 110, 30));
    EXPECT_EQ(mForm->GetUserUSBButton()->geometry(), S(10, 70, 110, 30));
    EXPECT_EQ(mForm->GetRecallButton()->geometry(), S(10, 167, 110, 30));
    EXPECT_EQ(mForm->GetOverwriteButton()->geometry(), S(10, 227, 110, 30));
    EXPECT_EQ(mForm->GetClassList()->geometry(), S(137, 4, 200, 432));
    EXPECT_EQ(mForm->GetFactoryList(0)->geometry(), S(341, 4, 200, 432));
    // The same place as the class list. Only one of the two shows at a time, depending on the
    // mode.
    EXPECT_EQ(mForm->GetUserUSBList()->geometry(), S(137, 4, 200, 432));
    QStringList icons;
    // Each of the two buttons carries two icons. The result depends on the order in which the
    // icons were added to their button as well as on their places, which are taken relative to the
    // button.
    for (cSwitchWidget *button : {mForm->GetFactoryButton(), mForm->GetUserUSBButton()})
        for (cImageWidget *icon : button->findChildren<cImageWidget *>())
            icons << QStringLiteral("%1@%2,%3").arg(icon->GetIconName()).arg(icon->x()).arg(icon->y());
    EXPECT_EQ(icons, (QStringList{QStringLiteral("FACTORY@%1,%2").arg(S(6)).arg(S(7)),
                                  QStringLiteral("FACTORY@%1,%2").arg(S(88)).arg(S(7)),
                                  QStringLiteral("USER@%1,%2").arg(S(5)).arg(S(8)),
                                  QStringLiteral("USB@%1,%2").arg(S(92)).arg(S(8))}));
    EXPECT_FALSE(mForm->GetPopup()->isVisible());

    // Open in factory mode, then in user/USB mode: each outline is told.
    QSignalSpy resized(mForm, &cFXLibraryForm::LibraryPopupAreaResized);
    mForm->SetPopupState(true);
    Settle();
    // Opening may tell the outline more than once, so only a minimum is asked. The mode change
    // below must tell it exactly once, hence the clear before it.
    EXPECT_GE(resized.count(), 1);
    struct sMode
    {
        const char *mName;
        int mWidth;
    };
    for (const sMode &mode : {sMode{"factory", 546}, sMode{"user/USB", 342}})
    {
        SCOPED_TRACE(mode.mName);
        // The first pass sees the popup as it opened, in factory mode. The second switches mode
        // while it stays open, so the outline has to shrink in place.
        if (mode.mWidth == 342)
        {
            resized.clear();
            mForm->GetUserUSBButton()->Pressed();
            Settle();
            EXPECT_EQ(resized.count(), 1);
        }
        const QRect rect(S(10), S(150), S(mode.mWidth), S(440));
        EXPECT_EQ(mForm->GetPopupRect(), rect);
        EXPECT_EQ(OnLayer(mForm->GetPopup(), UI_LAYER_POP_OUT_2), rect);
        EXPECT_TRUE(mForm->GetPopup()->isVisible());
        // The lower left corner is the panel's own, with a margin of 2.
        const QRegion mask = mForm->GetPopup()->mask();
        const int w = rect.width();
        const int h = rect.height();
        // At scale 1 the cut ends at x = 130 + 2 = 132 and starts at y = 440 - 162 - 2 = 276. So
        // (133, 438) and (1, 274) belong to the popup, while (130, 438) and (1, 278) do not. At
        // 1.25 the numbers are 164 and 345.
        const int cutRight = int(S(130) + 2 * Factor());
        const int cutTop = int(h - S(162) - 2 * Factor());
        EXPECT_TRUE(mask.contains(QPoint(1, 1)));
        EXPECT_TRUE(mask.contains(QPoint(w - 2, h - 2)));
        EXPECT_TRUE(mask.contains(QPoint(cutRight + 1, h - 2)));
        EXPECT_TRUE(mask.contains(QPoint(1, cutTop - 2)));
        EXPECT_FALSE(mask.contains(QPoint(1, cutTop + 2)));
        EXPECT_FALSE(mask.contains(QPoint(cutRight - 2, h - 2)));
        // The library panel itself stays uncovered by the popup's outline.
        const QRect panel(mForm->mapTo(mHost.get(), QPoint(0, 0)) - rect.topLeft(), mForm->size());
        EXPECT_FALSE(mask.intersects(panel.adjusted(0, 0, -1, -1))) << "FX form panel at " << panel.x() << ","
                                                                   << panel.y();
    }
    EXPECT_TRUE(mForm->GetUserUSBList()->isVisible());
    EXPECT_FALSE(mForm->GetClassList()->isVisible());
    EXPECT_FALSE(mForm->GetFactoryList(0)->isVisible());
    // Back to factory mode while open: the popup must grow again, and its entry on the layer with
    // it, not only the rectangle it reports.
    mForm->GetFactoryButton()->Pressed();
    Settle();
    EXPECT_EQ(mForm->GetPopupRect().width(), S(546));
    EXPECT_EQ(OnLayer(mForm->GetPopup(), UI_LAYER_POP_OUT_2).width(), S(546));

    mForm->SetPopupState(false);
    Settle();
    // A closed popup has to leave the layer as well as be hidden, so both are checked.
    EXPECT_TRUE(OnLayer(mForm->GetPopup(), UI_LAYER_POP_OUT_2).isNull());
    EXPECT_FALSE(mForm->GetPopup()->isVisible());
}

// With 1.25 many design numbers become fractions, so this scale also checks how they are rounded,
// for example 162 to 202.5 and then 202.
INSTANTIATE_TEST_SUITE_P(Scales, FXLibraryFormGeometryTest, testing::Values(1.0, 1.25));

// "FXForm" at the end of each name is the name SetUp gave the panel. The factory lists count from
// 0 in the calls and from 1 in the names, so driver 19 is "Factory Type 20".
TEST_F(FXLibraryFormTest, TheListDriversAreNamedByScreenListAndHost)
{
    struct sRow
    {
        cListboxControlDriverWrapper *mDriver;
        const char *mName;
        cListboxControlDriverWrapper::eListboxType mType;
    };
    const sRow rows[] = {
        {mForm->GetClassListDriver(), "Pr FX Library List Box FactoryType FXForm",
         cListboxControlDriverWrapper::SWITCH},
        {mForm->GetFactoryListDriver(0), "Pr FX Library List Box Factory Type 1 FXForm",
         cListboxControlDriverWrapper::SWITCH},
        {mForm->GetFactoryListDriver(19), "Pr FX Library List Box Factory Type 20 FXForm",
         cListboxControlDriverWrapper::SWITCH},
        {mForm->GetUserUSBListDriver(), "Pr FX Library List Box UserAndUSB FXForm",
         cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS},
    };
    for (const sRow &row : rows)
    {
        // These two stop the test before a null pointer is used in the lines below.
        ASSERT_NE(row.mDriver, nullptr) << row.mName;
        ASSERT_NE(row.mDriver->GetAudioObject(), nullptr) << row.mName;
        EXPECT_STREQ(row.mDriver->GetAudioObject()->GetName(), row.mName);
        EXPECT_EQ(row.mDriver->GetType(), row.mType) << row.mName;
    }
    EXPECT_EQ(mForm->GetPermissionCover()->GetPermission(), PERMISSION_32_LIBRARIES);
}

// Covers the sorting of libraries into class lists, the class list picking which factory list
// shows, and the difference between the factory lists, filled once, and the user list, filled
// again on each change tried here.
TEST_F(FXLibraryFormTest, TheFactoryListsHoldTheLibrariesOfEachClassAsTheyWereAtTheStart)
{
    cQVTListboxWidget *classes = mForm->GetClassList();
    ASSERT_EQ(classes->Count(), NUMBER_OF_FX_CLASSES);
    EXPECT_EQ(classes->GetItemDescriptionAtIndex(0), "Reverbs");
    EXPECT_EQ(classes->GetItemDescriptionAtIndex(1), "Stereo Tap Delay");
    EXPECT_EQ(classes->GetItemDescriptionAtIndex(FLANGE), "Flange");
    EXPECT_EQ(classes->GetItemDescriptionAtIndex(EMPTY_RACK), "Empty Rack");
    EXPECT_EQ(classes->GetSelectedIndex(), 0);
    // Sorted without regard to case; data that names no program is an
    // empty rack's.
    EXPECT_EQ(Names(mForm->GetFactoryLibraries(REVERBS)), (QStringList{"Hall:0", "plate:0"}));
    EXPECT_EQ(Names(mForm->GetFactoryLibraries(FLANGE)), (QStringList{"Jet:0"}));
    EXPECT_EQ(Names(mForm->GetFactoryLibraries(EMPTY_RACK)), (QStringList{"Broken:0"}));
    EXPECT_TRUE(mForm->GetFactoryLibraries(1).isEmpty());
    EXPECT_EQ(Names(mForm->GetUserUSBLibraries()), (QStringList{"User plate:1"}));

    mForm->SetPopupState(true);
    Settle();
    // The class list starts at 0, so going to FLANGE first makes both steps real changes. Ending
    // on REVERBS matters too: the current library checked after the loop is the first reverb,
    // "Hall".
    for (int fxClass : {FLANGE, REVERBS})
    {
        classes->SetIndex(fxClass, true);
        Settle();
        for (int other = 0; other < NUMBER_OF_FX_CLASSES; ++other)
            EXPECT_EQ(mForm->GetFactoryList(other)->isVisible(), other == fxClass) << fxClass << " " << other;
    }
    EXPECT_EQ(mForm->GetCurrentLibrary(), sLibraryKey("Hall", LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_FX));

    // Later factory libraries are not listed; user ones are.
    AddLibrary("Late", LIBRARY_LOCATION_FACTORY, {{0, 0, REVERB_PROGRAM}});
    // "Later" also shows that a new library is sorted in and not appended, as it comes before
    // "User plate".
    AddLibrary("Later", LIBRARY_LOCATION_USER, {{0, 0, REVERB_PROGRAM}});
    EXPECT_EQ(Names(mForm->GetFactoryLibraries(REVERBS)), (QStringList{"Hall:0", "plate:0"}));
    EXPECT_EQ(Names(mForm->GetUserUSBLibraries()), (QStringList{"Later:1", "User plate:1"}));
}

// Store New needs only a unit. Recall needs a unit and a selected library. Overwrite needs
// user/USB mode on top of that. The steps below take these conditions away or add them one after
// another.
TEST_F(FXLibraryFormTest, TheButtonsFollowTheUnitTheModeAndTheSelection)
{
    struct sButtons
    {
        bool mStoreNew, mRecall, mOverwrite;
        // Lets EXPECT_EQ compare all three states at once, so a step that wrongly changes another
        // button is caught too.
        bool operator==(const sButtons &o) const
        {
            return mStoreNew == o.mStoreNew && mRecall == o.mRecall && mOverwrite == o.mOverwrite;
        }
    };
    const auto buttons = [this] {
        return sButtons{mForm->GetStoreNewButton()->isEnabled(), mForm->GetRecallButton()->isEnabled(),
                        mForm->GetOverwriteButton()->isEnabled()};
    };
    EXPECT_EQ(buttons(), (sButtons{false, false, false})) << "no unit named yet";
    mForm->SetFXUnit(0);
    EXPECT_EQ(mForm->GetUnitObjectName(), "FX Manager 01");
    EXPECT_EQ(buttons(), (sButtons{true, true, false})) << "a factory library is recalled, never overwritten";
    // Class 1 has no factory library in this set-up, so there is nothing to recall, but storing
    // the unit's settings needs no selection.
    mForm->GetClassList()->SetIndex(1, true);
    Settle();
    EXPECT_EQ(buttons(), (sButtons{true, false, false})) << "an empty class";
    mForm->GetUserUSBButton()->Pressed();
    Settle();
    EXPECT_FALSE(mForm->IsFactoryMode());
    EXPECT_EQ(buttons(), (sButtons{true, true, true}));
    // The list empties without the helper that emits the change signal, so the panel must learn of
    // a removal from the client itself.
    mClient->RemoveLibrariesByLocation(LIBRARY_LOCATION_USER);
    Settle();
    EXPECT_EQ(buttons(), (sButtons{true, false, false}));

    // A unit past the rack's is refused and the bound one kept.
    mForm->SetFXUnit(15);
    // Unit 15 is the last one accepted and has the name ending in 16. Passing 16 must leave both
    // the number and the name alone.
    EXPECT_EQ(mForm->GetUnitObjectName(), "FX Manager 16");
    mForm->SetFXUnit(16);
    EXPECT_EQ(mForm->GetFXUnit(), 15);
    EXPECT_EQ(mForm->GetUnitObjectName(), "FX Manager 16");
}

// Follows a recall from the button to the unit's manager, then tries one with nothing selected.
TEST_F(FXLibraryFormTest, ARecallLoadsTheSelectedLibraryIntoTheUnitAndClosesThePopup)
{
    mForm->SetFXUnit(0);
    mForm->SetPopupState(true);
    Settle();
    ASSERT_TRUE(mForm->GetPopupState());
    // The flange class holds only "Jet", so choosing the class is enough to select that library.
    mForm->GetClassList()->SetIndex(FLANGE, true);
    Settle();
    Click(mForm->GetRecallButton());
    EXPECT_FALSE(mForm->GetPopupState());
    EXPECT_EQ(mForm->GetLibraryButton()->GetState(), 0);
    EXPECT_TRUE(OnLayer(mForm->GetPopup(), UI_LAYER_POP_OUT_2).isNull());
    const std::vector<UBYTE> jet{0, 0, FLANGE_PROGRAM, 3};
    // The write travels over the core and may arrive after the popup has closed, so it is polled
    // for. The whole block is compared, program byte included.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mManager->Written() == jet; }))
        << "the unit never got the library's settings";

    // No library to recall: told so, and the popup stays as it was.
    mForm->GetClassList()->SetIndex(1, true);
    mForm->SetPopupState(true);
    Settle();
    // Called directly because the Recall button is disabled for an empty class, so a click could
    // not get this far.
    mForm->PerformRecall();
    Settle();
    cPopupMessage *popup = ShownPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Label(popup, "Title Label"), "Recall FX Error");
    EXPECT_EQ(Label(popup, "Message Label Line 1"), "Select a library");
    EXPECT_FALSE(OnLayer(popup, UI_LAYER_POPUP).isNull());
    EXPECT_TRUE(mForm->GetPopupState());
}

// First goes through the on-screen keyboard once, then passes names straight to its handler to try
// the checks, and last fills the store to its limit.
TEST_F(FXLibraryFormTest, StoreNewChecksTheNameThenStoresTheUnitUnderIt)
{
    mForm->SetFXUnit(0);
    AddLibrary("Vox", LIBRARY_LOCATION_USER, {{0, 0, REVERB_PROGRAM, 9}});
    AddLibrary("Stick", LIBRARY_LOCATION_USB, {{0, 0, REVERB_PROGRAM, 8}});
    Click(mForm->GetStoreNewButton());
    cKeyboardForm *keyboard = mForm->GetKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->IsOpen());
    EXPECT_EQ(keyboard->GetMaxLength(), 18);
    // Plain design numbers are enough here, since this test runs at scale 1 only.
    EXPECT_EQ(OnLayer(keyboard, UI_LAYER_KEYBOARD), QRect(28, 155, 734, 327));
    keyboard->SetText(QStringLiteral("Lead vocal"));
    emit keyboard->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE);
    Settle();
    EXPECT_FALSE(keyboard->IsOpen());
    const sLibraryKey lead("Lead vocal", LIBRARY_LOCATION_USER, LIBRARY_TYPE_FX);
    EXPECT_FALSE(mForm->IsFactoryMode());
    EXPECT_FALSE(mForm->GetPopupState()) << "a store leaves the popup as it was";
    EXPECT_EQ(mForm->GetCurrentLibrary(), lead);
    EXPECT_EQ(Unit()->GetProgramName(), "Lead vocal");
    // The data expected in the new library: a list with one block, the manager's whole store.
    const QList<QList<UBYTE>> stored{QList<UBYTE>(mManager->mStore.begin(), mManager->mStore.end())};
    // The library exists and is selected as soon as events are settled, but its data comes only
    // with the manager's reply, so this has to be polled.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mClient->GetCopyOfLibraryDataList(lead) == stored; }))
        << "the unit's settings were never read";

    struct sRow
    {
        const char *mName;
        const char *mTitle; // the popup shown, or null
        const char *mText;
        bool mCreated;
    };
    // The created names add up from row to row, so each must still be unused among the user
    // libraries when its turn comes.
    const sRow rows[] = {
        {"", "Empty Name", "Please enter a name", false},
        {"Vox", "Overwrite Library?", "Vox will lose old settings.", false},
        {"vox", nullptr, nullptr, true},   // the case counts
        {"Stick", nullptr, nullptr, true}, // a USB library's name is free
        {"Hall", nullptr, nullptr, true},  // and so is a factory one's
    };
    mForm->SetPopupState(true);
    Settle();
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.mName);
        // Every row starts from factory mode, so the mode afterwards tells how far the name got.
        // The empty name is refused before the mode changes; "Vox" has already switched to
        // user/USB mode when its question appears.
        mForm->GetFactoryButton()->Pressed();
        const int before = UserLibraries();
        mForm->KeyboardApplyButtonPressed(QString::fromLatin1(row.mName));
        Settle();
        cPopupMessage *popup = ShownPopup();
        if (row.mTitle != nullptr)
        {
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(Label(popup, "Title Label"), row.mTitle);
            EXPECT_EQ(Label(popup, "Message Label Line 1"), row.mText);
            EXPECT_FALSE(OnLayer(popup, UI_LAYER_POPUP).isNull());
            // Without this the popup would still be up in the next row, and ShownPopup would
            // report it there.
            popup->Close();
        }
        else
        {
            EXPECT_EQ(popup, nullptr);
            EXPECT_EQ(mForm->GetCurrentLibrary(),
                      sLibraryKey(QString::fromLatin1(row.mName), LIBRARY_LOCATION_USER, LIBRARY_TYPE_FX));
        }
        EXPECT_EQ(UserLibraries(), before + (row.mCreated ? 1 : 0));
        EXPECT_EQ(mForm->IsFactoryMode(), row.mName[0] == '\0') << "past the checks: user/USB mode";
        EXPECT_TRUE(mForm->GetPopupState());
    }
    mForm->KeyboardApplyButtonPressed(QStringLiteral("Vox"));
    // The library in question is selected while the question is still open, before any answer.
    EXPECT_EQ(mForm->GetCurrentLibrary(), sLibraryKey("Vox", LIBRARY_LOCATION_USER, LIBRARY_TYPE_FX));
    ASSERT_NE(ShownPopup(), nullptr);
    ShownPopup()->Close();

    // A full store.
    for (int i = UserLibraries(); i < 250; ++i)
        ASSERT_TRUE(mClient->AddLibrary(
            new cLibraryData(QStringLiteral("Full %1").arg(i), LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP)));
    mForm->KeyboardApplyButtonPressed(QStringLiteral("One more"));
    EXPECT_EQ(Label(ShownPopup(), "Title Label"), "Memory Error");
    EXPECT_EQ(Label(ShownPopup(), "Message Label Line 1"), "Out of library memory");
    // The refused name must not have been added in spite of the popup.
    EXPECT_EQ(UserLibraries(), 250);
}

// The question remembers which library it was asked about. The last part changes the selection
// behind an open question to prove that the answer is not applied to whatever is selected by then.
TEST_F(FXLibraryFormTest, OverwriteAsksFirstThenRewritesTheUserLibraryFromTheUnit)
{
    mForm->SetFXUnit(0);
    // Factory mode: nothing at all.
    mForm->GetOverwriteButton()->Released();
    Settle();
    EXPECT_EQ(ShownPopup(), nullptr);

    mForm->GetUserUSBButton()->Pressed();
    const sLibraryKey mine("User plate", LIBRARY_LOCATION_USER, LIBRARY_TYPE_FX);
    ASSERT_EQ(mForm->GetCurrentLibrary(), mine);
    Click(mForm->GetOverwriteButton());
    cPopupMessage *question = mForm->GetOverwriteConfirmation();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(ShownPopup(), question);
    EXPECT_EQ(Label(question, "Title Label"), "Overwrite Library?");
    EXPECT_EQ(Label(question, "Message Label Line 1"), "User plate will lose old settings.");
    const QList<QList<UBYTE>> old{{0, 0, REVERB_PROGRAM, 4}};
    question->ReportNegativeAction();
    Settle();
    // An empty queue shows that no command was even started. Checking the data alone could pass
    // too early, since a rewrite would come later over the core.
    EXPECT_EQ(mClient->QueuedCommandCount(), 0) << "No does nothing";
    EXPECT_EQ(mClient->GetCopyOfLibraryDataList(mine), old);

    // The question comes up afresh for each click; the earlier No is not remembered.
    Click(mForm->GetOverwriteButton());
    mForm->GetOverwriteConfirmation()->ReportPositiveAction();
    Settle();
    EXPECT_EQ(Unit()->GetProgramName(), "User plate");
    const QList<QList<UBYTE>> stored{QList<UBYTE>(mManager->mStore.begin(), mManager->mStore.end())};
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mClient->GetCopyOfLibraryDataList(mine) == stored; }))
        << "the unit was never read again";

    // The library asked about goes while the question is up, and the
    // selection falls to another: that one is not overwritten.
    AddLibrary("Stick", LIBRARY_LOCATION_USB, {{0, 0, FLANGE_PROGRAM, 5}});
    Click(mForm->GetOverwriteButton());
    ASSERT_EQ(Label(ShownPopup(), "Message Label Line 1"), "User plate will lose old settings.");
    mClient->RemoveLibrariesByLocation(LIBRARY_LOCATION_USER);
    Settle();
    const sLibraryKey stick("Stick", LIBRARY_LOCATION_USB, LIBRARY_TYPE_FX);
    // Makes sure the case is really set up: after the removal the selection has moved to the USB
    // library, which a careless Yes would overwrite.
    ASSERT_EQ(mForm->GetCurrentLibrary(), stick);
    mForm->GetOverwriteConfirmation()->ReportPositiveAction();
    Settle();
    EXPECT_EQ(mClient->QueuedCommandCount(), 0);
    EXPECT_EQ(mClient->GetCopyOfLibraryDataList(stick), (QList<QList<UBYTE>>{{0, 0, FLANGE_PROGRAM, 5}}));

    // Nothing left to overwrite.
    mClient->RemoveLibrariesByLocation(LIBRARY_LOCATION_USB);
    Settle();
    mForm->GetOverwriteButton()->Released();
    Settle();
    ASSERT_NE(ShownPopup(), nullptr);
    EXPECT_EQ(Label(ShownPopup(), "Title Label"), "Overwrite FX Error");
    EXPECT_EQ(Label(ShownPopup(), "Message Label Line 1"), "Select a library");
}

// The selection is kept by name and location, not by row. "Beta" starts on row 1 and moves to row
// 2 once "alpha" is added ahead of it, and must still be the current library.
TEST_F(FXLibraryFormTest, ARefillKeepsTheSelectedUserOrUSBLibrary)
{
    AddLibrary("beta", LIBRARY_LOCATION_USB, {{0, 0, REVERB_PROGRAM}});
    AddLibrary("Beta", LIBRARY_LOCATION_USER, {{0, 0, REVERB_PROGRAM}});
    // Case is ignored in the order: by character code "User plate" would come before "beta". The
    // two names that differ only in case stay two entries, so selecting one takes the exact name
    // and the location.
    EXPECT_EQ(Names(mForm->GetUserUSBLibraries()), (QStringList{"beta:2", "Beta:1", "User plate:1"}));
    mForm->SelectLibraryByNameAndLocation(QStringLiteral("Beta"), LIBRARY_LOCATION_USER);
    AddLibrary("alpha", LIBRARY_LOCATION_USER, {{0, 0, REVERB_PROGRAM}});
    mForm->GetUserUSBButton()->Pressed();
    EXPECT_EQ(mForm->GetCurrentLibrary(), sLibraryKey("Beta", LIBRARY_LOCATION_USER, LIBRARY_TYPE_FX));
    mForm->SelectLibraryByNameAndLocation(QStringLiteral("beta"), LIBRARY_LOCATION_USB);
    mClient->RemoveLibrariesByLocation(LIBRARY_LOCATION_USB);
    Settle();
    EXPECT_EQ(mForm->GetCurrentLibrary().mName, "alpha") << "gone: the first";
    // A name that is not in the list leaves the selection as it was.
    mForm->SelectLibraryByNameAndLocation(QStringLiteral("nowhere"), LIBRARY_LOCATION_USER);
    EXPECT_EQ(mForm->GetCurrentLibrary().mName, "alpha");
}

// The popup can be driven from the surface's switch, from the panel's own button and by a user
// change. While the host is hidden, the panel must ignore the surface's switch.
TEST_F(FXLibraryFormTest, TheLibrariesSwitchAndAUserChangeOpenAndCloseThePopup)
{
    QSignalSpy disabled(mForm, &cFXLibraryForm::LibrarySwitchDisabled);
    mForm->SetFXUnit(0);
    EXPECT_FALSE(mForm->IsLibrarySwitchActionDisabled()) << "shown with its host";
    EXPECT_FALSE(mIntermediate->IsDisabled());
    Press(true);
    EXPECT_TRUE(mForm->GetPopupState());
    EXPECT_EQ(mForm->GetLibraryButton()->GetState(), 1);
    Press(false);
    EXPECT_FALSE(mForm->GetPopupState());

    // A touch on the Library switch opens it and another closes it; the
    // surface's switch lights with it.
    QSignalSpy closed(mForm, &cFXLibraryForm::PopupClosedHasChanged);
    QTest::mouseClick(mForm->GetLibraryButton(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    Settle();
    EXPECT_TRUE(mForm->GetPopupState());
    EXPECT_EQ(mForm->GetLibraryButton()->GetLabelText(), "Exit Library");
    QTest::mouseClick(mForm->GetLibraryButton(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    Settle();
    EXPECT_FALSE(mForm->GetPopupState());
    EXPECT_EQ(mForm->GetLibraryButton()->GetLabelText(), "Library");
    // The first argument tells whether the popup is closed: false for the opening touch, true for
    // the closing one. Two touches must give exactly two signals.
    ASSERT_EQ(closed.count(), 2);
    EXPECT_FALSE(closed.at(0).at(0).toBool());
    EXPECT_TRUE(closed.at(1).at(0).toBool());

    // A user change closes it.
    mForm->SetPopupState(true);
    emit UIH::Instance()->GetUserProfileManager()->CurrentUserChanged(2);
    Settle();
    EXPECT_FALSE(mForm->GetPopupState());

    // Hidden, the panel leaves the switch alone and says so.
    mForm->SetPopupState(true);
    // Drops what was signalled earlier in the test, so the count below covers the hiding alone.
    disabled.clear();
    mHost->AboutToHideForm();
    ASSERT_EQ(disabled.count(), 1);
    EXPECT_TRUE(disabled.last().at(1).toBool());
    EXPECT_TRUE(disabled.last().at(2).toBool()) << "the popup is open";
    EXPECT_TRUE(mForm->IsLibrarySwitchActionDisabled());
    mForm->SetPopupState(false);
    // The relay still reports, or Press itself would fail. It is the panel that must not react.
    Press(true);
    EXPECT_FALSE(mForm->GetPopupState());
    mHost->AboutToShowForm();
    EXPECT_FALSE(disabled.last().at(1).toBool());
    // The switch was already sent as on before the host came back, so the repeated value must be
    // reported again and now opens the popup.
    Press(true);
    EXPECT_TRUE(mForm->GetPopupState());
}
} // namespace FXLibraryFormTest
