// The language page in a form holder on a touch-screen dialog, offscreen,
// with the firmware language file in a temporary folder: what it offers and
// how it lies at two scaling factors, how it reads and mends the file, and
// what the confirmation does with the file and the restart.
#include "TouchScreen/Forms/LanguageSetupForm.h"

#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "Support/WaitLimits.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "FormTestControlData.h"
#include "PopupReading.h"
#include "Support/TextFit.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace LanguageSetupFormTestDetail
{
// Borrowed from the fixture's mDialog and null whenever no test is running.
cUserInterfaceDialog *gLanguageDialog = nullptr;
QWidget *LanguageDialogForType(int)
{
    return gLanguageDialog;
}
// Counts calls of the restart handler. It outlives a single test, so Start sets it back to 0.
int gRestarts = 0;
void CountRestart()
{
    ++gRestarts;
}

// Builds the dialog around a language file in a temporary folder. The set-up sits in Start with
// the factor as its argument, so that a derived fixture can run it at another scale.
class LanguageSetupFormTest : public testing::Test
{
protected:
    void SetUp() override { Start(1.0); }
    void Start(double factor)
    {
        ASSERT_TRUE(mDir.isValid());
        // The service paths are global, so they are kept for TearDown. Just the language file path
        // is replaced in the copy; the others stay as they were.
        mSavedPaths = GetServicePaths();
        sServicePaths paths = mSavedPaths;
        paths.mFirmwareLanguageFilePath = mDir.filePath(QStringLiteral("Data/FirmwareLanguage.dat"));
        SetServicePaths(paths);
        mModel = std::make_unique<cTouchScreenModel>(factor);
        cTouchScreenFontManager::Init(float(factor));
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
        gLanguageDialog = mDialog.get();
        SetUserInterfaceDialogGetter(&LanguageDialogForType);
        // The handler replaces a real restart with the counter, so confirming the change can be
        // tested within this process.
        cUserInterfaceDialog::SetRestartHandler(&CountRestart);
        gRestarts = 0;
    }
    void TearDown() override
    {
        // The form goes first, while the dialog, model and temporary path it was built with are
        // still in place. The saved paths return last.
        mHolder.reset();
        cUserInterfaceDialog::SetRestartHandler(nullptr);
        SetUserInterfaceDialogGetter(nullptr);
        gLanguageDialog = nullptr;
        mDialog.reset();
        mModel.reset();
        SetServicePaths(mSavedPaths);
    }
    // Reads the path in force at the moment, so it names the temporary file only between Start and
    // TearDown.
    static QString FilePath() { return GetServicePaths().mFirmwareLanguageFilePath; }
    // Creates the folder when needed. The file closes at the end of the function, so its content
    // is complete before a form reads it. An ASSERT here leaves just this function, which is why
    // callers wrap it in ASSERT_NO_FATAL_FAILURE.
    static void WriteFile(const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(FilePath()).absolutePath());
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    static QByteArray FileContent()
    {
        QFile file(FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    // The form reads and mends the file while it is built, so a test has to prepare the file
    // before calling this. The returned form belongs to the holder, and the next call replaces
    // that holder.
    cLanguageSetupForm *Make()
    {
        // Drops the previous holder before the new form is built, so that two pages do not work on
        // the file at once.
        mHolder.reset();
        auto *form = new cLanguageSetupForm(*mDialog, nullptr);
        mHolder = std::make_unique<cFormHolder>(*mDialog, form, form->size());
        mHolder->AboutToShowForm();
        mHolder->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mHolder.get()));
        return form;
    }
    // Finds the button by object name, such as "Yes Button", and then processes events so that
    // work queued by the click can run.
    static void Press(cPopupMessage *popup, const char *button)
    {
        auto *found = popup->findChild<cSwitchWidget *>(QString::fromLatin1(button));
        ASSERT_NE(found, nullptr) << button;
        QTest::mouseClick(found, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCoreApplication::processEvents();
    }

    // Declared first and so destroyed last: the folder is removed after everything that might
    // still use the file.
    QTemporaryDir mDir;
    sServicePaths mSavedPaths;
    cFormTestSwitchImages mImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    std::unique_ptr<cFormHolder> mHolder;
};

class LanguageSetupFormLookTest : public LanguageSetupFormTest, public testing::WithParamInterface<double>
{
protected:
    // Replaces the base SetUp instead of adding to it; calling both would build the dialog twice
    // and save the already changed paths.
    void SetUp() override { Start(GetParam()); }
};

TEST_P(LanguageSetupFormLookTest, ThePageOffersEnglishUnderTheLanguagePermission)
{
    cLanguageSetupForm *form = Make();
    const double s = GetParam();
    // The products are cut to whole pixels: at 1.5 the page is 1185 by 765.
    EXPECT_EQ(form->size(), QSize(int(790 * s), int(510 * s)));
    EXPECT_EQ(form->GetActiveHelpTags(), QStringList{QStringLiteral("Language")});
    EXPECT_FALSE(cLanguageSetupForm::AlternateUILanguagesAreAvailable());
    cListSelectionWidget *list = form->GetLanguageList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->objectName(), "LanguageSelect");
    EXPECT_EQ(list->Count(), 1);
    EXPECT_EQ(list->GetSelectedItemText(), "English");
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(form->GetLanguageComponent()->objectName(), "Language");
    EXPECT_GE(form->GetLanguageComponent()->width(), int(200 * s));
    EXPECT_GE(form->GetLanguageComponent()->height(), int(60 * s));
    ASSERT_NE(form->GetPermissionBlock(), nullptr);
    EXPECT_EQ(form->GetPermissionBlock()->GetPermission(), PERMISSION_38_LANGUAGE);
    // With -1, no choice is waiting for confirmation.
    EXPECT_EQ(form->GetPendingIndex(), -1);
    const std::vector<TextFit::sMisfit> misfits = TextFit::Check(form, QStringLiteral("Language"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Factors, LanguageSetupFormLookTest, testing::Values(1.0, 1.5));

TEST_F(LanguageSetupFormTest, TheFileIsReadUpToItsNulAndAnyLocaleNotOfferedIsReplaced)
{
    struct sRow
    {
        const char *mCase;
        QByteArray mContent; // empty: no file
        QByteArray mAfter;
    };
    // The explicit length of 9 covers the 5 letters, the NUL and 3 more bytes. Built from the bare
    // literal, the array would end at the NUL and the trailing bytes would not be tested.
    const sRow rows[] = {{"offered, with trailing bytes", QByteArray("en_GB\0xyz", 9), QByteArray("en_GB\0xyz", 9)},
                         {"another locale", "fr_FR", "en_GB"},
                         {"a longer other locale", "de_DE_extra_text\n", "en_GB"},
                         {"no file", QByteArray(), "en_GB"}};
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.mCase);
        QFile::remove(FilePath());
        if (!row.mContent.isEmpty())
            ASSERT_NO_FATAL_FAILURE(WriteFile(row.mContent));
        cLanguageSetupForm *form = Make();
        // An offered locale leaves the file untouched, trailing bytes included. Any other content
        // is replaced by exactly "en_GB", with nothing left over from a longer text.
        EXPECT_EQ(FileContent(), row.mAfter);
        EXPECT_EQ(form->GetCurrentIndex(), 0);
        EXPECT_EQ(form->GetLanguageList()->GetSelectedItemText(), "English");
        EXPECT_EQ(cLanguageSetupForm::ReadFirmwareLanguageFile().name(), "en_GB");
    }
    QFile::remove(FilePath());
    // Reading alone does not mend: without a file the static reader answers with the C locale.
    EXPECT_EQ(cLanguageSetupForm::ReadFirmwareLanguageFile(), QLocale::c());
}

TEST_F(LanguageSetupFormTest, NoPutsTheListBackAndYesStoresTheLocaleAndRestarts)
{
    // The bytes after the NUL serve as a witness: they survive as long as nothing is written, and
    // a write removes them.
    ASSERT_NO_FATAL_FAILURE(WriteFile(QByteArray("en_GB\0old", 9)));
    cLanguageSetupForm *form = Make();
    cPopupMessage *popup = form->GetLanguageChangePopup();
    ASSERT_NE(popup, nullptr);

    // The list has a single entry, so the signal is sent by hand to stand for a choice by the
    // user.
    emit form->GetLanguageList()->CurrentIndexChanged(0);
    EXPECT_EQ(form->GetPendingIndex(), 0);
    ASSERT_TRUE(popup->IsDisplaying());
    EXPECT_EQ(PopupTexts(popup), (QStringList{"Language Change", "This will restart the desk.", "Continue?"}));
    EXPECT_EQ(PopupButtons(popup), (QStringList{"Yes", "No"}));
    ASSERT_NO_FATAL_FAILURE(Press(popup, "No Button"));
    EXPECT_EQ(form->GetPendingIndex(), -1);
    EXPECT_EQ(form->GetLanguageList()->CurrentIndex(), 0);
    EXPECT_EQ(FileContent(), QByteArray("en_GB\0old", 9)) << "nothing written";
    EXPECT_EQ(gRestarts, 0);

    emit form->GetLanguageList()->CurrentIndexChanged(0);
    ASSERT_TRUE(popup->IsDisplaying());
    ASSERT_NO_FATAL_FAILURE(Press(popup, "Yes Button"));
    // Yes writes even though the locale is the same as before, and the old trailing bytes are
    // gone.
    EXPECT_EQ(FileContent(), "en_GB");
    // Waits for the count because the restart need not happen within the click itself.
    EXPECT_TRUE(QTest::qWaitFor([] { return gRestarts == 1; }, WaitLimits::ConditionMs()));
    EXPECT_EQ(form->GetPendingIndex(), -1);
}

TEST_F(LanguageSetupFormTest, AFileThatCannotBeWrittenIsTracedAndTheDeskDoesNotRestart)
{
    // The file's folder is a file: nothing can be stored there.
    QDir().mkpath(mDir.path());
    {
        // A plain file takes the name of the folder, so neither the folder nor the file inside it
        // can be created. The inner block closes it before the form is built.
        QFile blocker(mDir.filePath(QStringLiteral("Data")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    cTraceCollector traces;
    cLanguageSetupForm *form = Make();
    EXPECT_EQ(traces.Count("Couldn't open firmware language file"), 1) << "the mend at construction";
    emit form->GetLanguageList()->CurrentIndexChanged(0);
    ASSERT_NO_FATAL_FAILURE(Press(form->GetLanguageChangePopup(), "Yes Button"));
    // The second trace comes from the write after Yes; the first was the attempt to mend the
    // missing file.
    EXPECT_EQ(traces.Count("Couldn't open firmware language file"), 2);
    // Gives a queued restart the chance to run, so that the zero below is not merely too early.
    QCoreApplication::processEvents();
    EXPECT_EQ(gRestarts, 0);
    EXPECT_EQ(form->GetLanguageList()->CurrentIndex(), 0);
    EXPECT_EQ(form->GetPendingIndex(), -1);
}

TEST(LanguageSetupEntries, LocalesOfOneLanguageAreToldApartByTheirCountries)
{
    // The two English locales get their countries, while French occurs once and stays bare. The
    // texts keep the order of the locales, so an index fits both lists.
    const QStringList texts = cLanguageSetupForm::EntryTexts(
        {QLocale(QStringLiteral("en_GB")), QLocale(QStringLiteral("fr_FR")), QLocale(QStringLiteral("en_US"))});
    EXPECT_EQ(texts, (QStringList{"English (United Kingdom)", "French", "English (United States)"}));
}
} // namespace LanguageSetupFormTestDetail
