// The import screen as the user meets it, rendered offscreen over its real
// back end: the popup with the chosen file and its messages, the keys it
// offers, and what "Cancel" and "Import" leave behind, at factors 1 and 1.5.
#include "CSVShowImport/CSVParserError.h"
#include "CSVShowImport/CSVShowImportBackend.h"
#include "CSVShowImport/ShowImportCSVFile.h"
#include "QVTEditor/Application/GraphicsGlobals.h"
#include "QVTEditor/Application/MetaTypeRegistration.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"

#include "CSVImportFiles.h"
#include "Support/QmlEngineTeardown.h"
#include "Support/QtMessageLog.h"
#include "Support/QtPrinters.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "Support/TextFit.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace CSVShowImportUITestDetail
{
// The screen in a real widget, driven from C++: items are found by their QML object name, and
// results are read from item properties or from the back end the QML made. mRoot and mBackend are
// borrowed pointers into what mView loaded, so they hold only as long as mView lives.
class cScreen
{
public:
    explicit cScreen(double factor)
    {
        // A function-local static runs its initialiser once per process, so the types and globals
        // are set up before the first QML source is loaded and not again for each screen a test
        // makes.
        static const bool registered = [] {
            RegisterMetaTypes();
            InitGraphicsGlobals();
            return true;
        }();
        (void)registered;
        // The root item takes the widget's size, so at factor 1.5 the scene is 1500 by 900 where
        // factor 1 gives 1000 by 600.
        mView.setResizeMode(QQuickWidget::SizeRootObjectToView);
        mView.resize(int(1000 * factor), int(600 * factor));
        mView.setSource(QUrl(QStringLiteral("qrc:/qml/CSVShowImportUI.qml")));
        mRoot = mView.rootObject();
        // QML that fails to load gives no root object. Both pointers then stay null, which the
        // tests assert on before they use the screen.
        if (mRoot == nullptr)
            return;
        // Set before the widget is shown, so the first frame is already laid out at this factor.
        mRoot->setProperty("scaleFactor", factor);
        // A missing property, or an object of another class, comes out of the cast as null instead
        // of as a wrong pointer.
        mBackend = qobject_cast<cCSVShowImportBackend *>(mRoot->property("backend").value<QObject *>());
        mView.show();
        // A fatal assertion cannot stand in a constructor, because it returns a value's worth of
        // nothing from a void function; a timeout here is recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&mView));
    }
    // Calls the QML function by name. QML functions take their arguments as QVariant, so the URL
    // is wrapped in one; passing a plain QUrl argument would not match the signature.
    void Load(const QString &path)
    {
        QMetaObject::invokeMethod(mRoot, "load", Q_ARG(QVariant, QVariant(QUrl::fromLocalFile(path))));
        Settle();
    }
    // Posted events handled, then one frame drawn: drawing polishes the
    // scene first, which places the positioned items and makes the list's
    // rows, however slow the machine.
    void Settle()
    {
        QCoreApplication::processEvents();
        (void)mView.grabFramebuffer();
    }
    QQuickItem *Find(const QString &name) const { return Find(mRoot, name); }
    QString Text(const QString &name) const { return Property(name, "text").toString(); }
    bool Shown(const QString &name) const { return Property(name, "visible").toBool(); }
    // A missing item gives the text "<no name>" instead of an empty value, so a failed comparison
    // of texts says which item was not found.
    QVariant Property(const QString &name, const char *property) const
    {
        const QQuickItem *item = Find(name);
        return item ? item->property(property) : QVariant(QStringLiteral("<no %1>").arg(name));
    }
    // A finger's tap on the middle of the item, once the scene has placed it.
    void Click(const QString &name)
    {
        Settle();
        const QQuickItem *item = Find(name);
        // This ends Click alone, not the calling test: the failure is recorded and the test runs
        // on without the tap.
        ASSERT_NE(item, nullptr) << name.toStdString();
        // The item's centre is turned into scene coordinates. They serve as widget coordinates
        // because the root item fills the view.
        QTest::mouseClick(&mView, Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(item->boundingRect().center()).toPoint());
        // What the tap set off, such as a popup closing, is carried through and drawn before the
        // caller checks it.
        Settle();
    }
    // The texts and fills of the message rows, in order.
    QStringList Rows() const
    {
        QStringList rows;
        // The count comes from the back end's model and the rows from the scene, so a message the
        // list failed to show makes the result shorter than expected.
        const int count = mBackend->getErrorList()->rowCount();
        for (int row = 0; row < count; ++row)
        {
            QQuickItem *item = Find(QStringLiteral("csvImportMessage%1").arg(row));
            if (item == nullptr)
                break;
            QQuickItem *text = Find(item, QStringLiteral("csvImportMessageText"));
            // QColor names are lower case, "#99ff99", so they are raised to match the expected
            // "#99FF99". A row with no text item still gives its colour, followed by a space.
            rows << item->property("color").value<QColor>().name().toUpper() + " " +
                        (text ? text->property("text").toString() : QString());
        }
        return rows;
    }

    cQQuickWidgetWithOwnContext mView;
    QQuickItem *mRoot = nullptr;
    cCSVShowImportBackend *mBackend = nullptr;

private:
    // The shallowest item of that name under `from`.
    static QQuickItem *Find(QQuickItem *from, const QString &name)
    {
        // A breadth-first walk: one whole depth is looked at before its children, and among items
        // of equal depth the first in child order wins. It follows visual children, so rows made
        // by a list view are reached too. A null start gives null.
        QList<QQuickItem *> level{from};
        while (!level.isEmpty())
        {
            QList<QQuickItem *> next;
            for (QQuickItem *item : level)
            {
                if (item != nullptr && item->objectName() == name)
                    return item;
                if (item != nullptr)
                    next += item->childItems();
            }
            level = next;
        }
        return nullptr;
    }
};
} // namespace CSVShowImportUITestDetail

using CSVShowImportUITestDetail::cScreen;
using CSVImportFiles::cFiles;

// The parameter is the scale factor handed to cScreen.
class CSVShowImportUI : public testing::TestWithParam<double>
{
};

// The second source row has "Surface" where the check wants "SURFACE", so the file loads with one
// error. The test follows it from the hidden popup through the messages and the offered keys to a
// cancel, which must leave the back end as it was before the load.
TEST_P(CSVShowImportUI, ShowsTheFileAndItsMessagesAndOffersTheImportOfAFileWithErrors)
{
    const double factor = GetParam();
    cFiles files;
    const QString path = files.Write("bad.csv", CSVImportFiles::Show("1,SURFACE,LOCAL,1,OFF,20,ON,OFF\n"
                                                                     "2,Surface,LOCAL,2,OFF,20,ON,OFF\n",
                                                                     "1,Kick,RED,1\n"));
    cScreen screen(factor);
    ASSERT_NE(screen.mRoot, nullptr);
    ASSERT_NE(screen.mBackend, nullptr);
    EXPECT_FALSE(screen.Shown("csvImportPopup"));
    cQtMessageLog log;
    screen.Load(path);
    EXPECT_EQ(log.With("load(").size(), 1);
    ASSERT_TRUE(screen.Shown("csvImportPopup"));
    EXPECT_EQ(screen.Text("popupTitle"), "Load Show From CSV");
    EXPECT_EQ(screen.Text("csvImportFrom"), "Import from: " + path);
    // Sizes are given at factor 1 and multiplied: the box is 800 wide, or 1200 at factor 1.5, and
    // a message row 20 or 30 high.
    EXPECT_EQ(screen.Find("popupBox")->width(), 800 * factor);
    EXPECT_EQ(screen.Find("csvImportMessages")->height(), 200 * factor);
    EXPECT_EQ(screen.Find("csvImportContent")->property("spacing").toReal(), 40 * factor);
    // Fatal, since the next line reads the row through the pointer.
    ASSERT_NE(screen.Find("csvImportMessage0"), nullptr);
    EXPECT_EQ(screen.Find("csvImportMessage0")->height(), 20 * factor);
    // A section's note has the line that starts the next one.
    EXPECT_EQ(screen.Rows(), QStringList({"#99FF99 Note: line 4 : Section: General - 1 rows",
                                          "#99FF99 Note: line 8 : Section: Sources - 2 rows",
                                          "#99FF99 Note: line 10 : Section: Input Channels - 1 rows",
                                          "#FF9999 ERROR: line 7 : Invalid system"}));
    EXPECT_EQ(screen.Text("csvImportStatus"), "loaded. 1 errors - 0 warnings - 3 notes");
    // The key itself has no text; its caption is a child item, which the next test reads.
    EXPECT_EQ(screen.Find("popupAccept")->property("text").toString(), "");
    EXPECT_TRUE(screen.Find("popupAccept")->isEnabled()) << "the rows that passed can be imported";
    EXPECT_TRUE(screen.Find("popupReject")->isEnabled());
    // The key's fill shows it: green, not grey.
    const QImage image = screen.mView.grabFramebuffer();
    QQuickItem *accept = screen.Find("popupAccept");
    // A point 3 units in from the key's top left corner, scaled with the rest, shows the fill and
    // keeps clear of the caption in the middle.
    const QPointF corner = accept->mapToScene(QPointF(3 * factor, 3 * factor));
    EXPECT_EQ(image.pixelColor(corner.toPoint()), QColor("#0ec800"));
    for (const TextFit::sMisfit &misfit : TextFit::Check(&screen.mView, "CSVShowImportUI"))
        ADD_FAILURE() << misfit.ToString().toStdString();

    screen.Click("popupReject");
    EXPECT_EQ(log.With("User cancelled import").size(), 1);
    EXPECT_FALSE(screen.Shown("csvImportPopup"));
    EXPECT_EQ(screen.mBackend->getErrorList()->rowCount(), 0);
    EXPECT_EQ(screen.mBackend->getStatus(), "No file selected");
    EXPECT_TRUE(screen.mBackend->getFilename().isEmpty());
}

// The import is followed to its end in the channel model: the popup closes, the back end is reset
// as after a cancel, and the name and colour arrive on the channel.
TEST_P(CSVShowImportUI, AValidFileImportsAndLeavesTheScreenCleared)
{
    cFiles files;
    const QString path = files.Write("good.csv", CSVImportFiles::Show("", "1,Kick,RED,0\n"));
    // The channels the file names.
    cTouchScreenModel model;
    // Made after the model, so it is destroyed first and the model outlives the screen that
    // imports into it.
    cScreen screen(GetParam());
    ASSERT_NE(screen.mBackend, nullptr);
    screen.Load(path);
    ASSERT_TRUE(screen.Find("popupAccept")->isEnabled());
    EXPECT_EQ(screen.Find("popupAccept")->childItems().at(0)->property("text").toString(), "Import");
    EXPECT_EQ(screen.Find("popupReject")->childItems().at(0)->property("text").toString(), "Cancel");
    for (const TextFit::sMisfit &misfit : TextFit::Check(&screen.mView, "CSVShowImportUI"))
        ADD_FAILURE() << misfit.ToString().toStdString();
    screen.Click("popupAccept");
    EXPECT_FALSE(screen.Shown("csvImportPopup"));
    EXPECT_EQ(screen.mBackend->getErrorList()->rowCount(), 0);
    EXPECT_EQ(screen.mBackend->getStatus(), "No file selected");
    EXPECT_EQ(screen.Text("csvImportFrom"), "Import from: ");
    // The name is waited for, not read once, as it need not be there when the tap returns. Number
    // 1 in the file is index 0 in the model.
    EXPECT_TRUE(cTouchScreenModel::Until([] { return cTouchScreenModel::Channel(INPUT_CHANNEL, 0)->GetName() == "Kick"; }))
        << cTouchScreenModel::Channel(INPUT_CHANNEL, 0)->GetName().toStdString();
    EXPECT_EQ(cTouchScreenModel::Channel(INPUT_CHANNEL, 0)->GetLCDColour(), LCD_BACKLIGHT_RED);
}

// Both screen tests run at each factor; the back end test below has no screen and runs once.
INSTANTIATE_TEST_SUITE_P(Factors, CSVShowImportUI, testing::Values(1.0, 1.5));

// Drives the back end without QML. Setting a filename loads it, setting the same one again does
// nothing, and an empty URL unloads it, after which the same path counts as new.
TEST(CSVShowImportBackend, TheSameFileIsNotLoadedTwiceButLoadsAgainAfterACancel)
{
    cFiles files;
    const QString path = files.Write("show.csv", CSVImportFiles::Show("", ""));
    cCSVShowImportBackend backend;
    QSignalSpy lists(&backend, &cCSVShowImportBackend::errorListChanged);
    EXPECT_EQ(backend.getStatus(), "No file selected");
    backend.importShow(); // nothing loaded: nothing happens
    EXPECT_EQ(backend.getStatus(), "No file selected");

    backend.setFilename(QUrl::fromLocalFile(path));
    ASSERT_NE(backend.loadedFile(), nullptr);
    const cShowImportCSVFile *first = backend.loadedFile();
    EXPECT_EQ(backend.getFilenameString(), path);
    EXPECT_EQ(backend.getStatus(), "loaded. 0 errors - 0 warnings - 3 notes");
    EXPECT_EQ(backend.getErrorList()->rowCount(), 3);
    // Sampled after the first load, so the check below is about signals from the second call and
    // does not depend on how many a load sends.
    const int changes = lists.count();
    backend.setFilename(QUrl::fromLocalFile(path));
    // The same address shows the loaded object was kept, not replaced by an equal one.
    EXPECT_EQ(backend.loadedFile(), first) << "no reload";
    EXPECT_EQ(lists.count(), changes);

    backend.setFilename(QUrl());
    EXPECT_EQ(backend.loadedFile(), nullptr);
    EXPECT_EQ(backend.getErrorList()->rowCount(), 0);
    backend.setFilename(QUrl::fromLocalFile(path));
    // Asks just for an object: a new one may be placed at the old address, so a comparison with
    // `first` would prove nothing.
    EXPECT_NE(backend.loadedFile(), nullptr);

    // An unreadable file: its error, no sections, and an import has nothing
    // to apply.
    backend.setFilename(QUrl::fromLocalFile(files.Path("gone.csv")));
    // Fatal, because the next line reads the second message. The first is about the file itself,
    // the second about the sections it lacks.
    ASSERT_EQ(backend.getErrorList()->rowCount(), 2);
    EXPECT_EQ(backend.getErrorList()->data(backend.getErrorList()->index(1), 259), "No sections found");
    EXPECT_EQ(backend.loadedFile()->sectionCount(), 0);
    // With an object loaded but no records in it, the import still ends in the reset state, unlike
    // the call at the top of the test, which had no file at all.
    backend.importShow();
    EXPECT_EQ(backend.getStatus(), "No file selected");
    EXPECT_EQ(backend.loadedFile(), nullptr);
}
