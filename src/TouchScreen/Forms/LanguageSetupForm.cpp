/*
 * Offers the locales in a list and carries a choice through a question, the language file and a
 * restart. mCurrentIndex is the entry in force and mPendingIndex the one being asked about, or -1
 * when no question is open. A selection sets the pending index and shows the popup; the answer
 * arrives in ActionPopupResult, which either puts the list back or writes the file, moves the
 * current index and restarts. At start CreateUI takes the current index from that same file.
 */
#include "TouchScreen/Forms/LanguageSetupForm.h"

#include "Constants/PopupButtons.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>

namespace LanguageSetupFormDetail
{
constexpr int LABEL_SPACING = 2;

QString FilePath()
{
    return GetServicePaths().mFirmwareLanguageFilePath;
}
} // namespace LanguageSetupFormDetail

cLanguageSetupForm::cLanguageSetupForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("cLanguageSetupForm"));
    SetHelpTag(QStringLiteral("Language"));
    mPendingIndex = -1;
    resize(WIDTH, HEIGHT);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mLanguagePanel"));
    mPanel->setGeometry(0, 0, WIDTH, HEIGHT);
    mLanguageComponent = new cLabeledComponent(mPanel);
    mLanguageComponent->setObjectName(QStringLiteral("Language"));
    mLanguageComponent->setGeometry(295, 225, 200, 60);
    CreateUI();
    // The positions above and in CreateUI are in unscaled units, so scaling waits until the
    // children exist.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    // Made after the scaling, when the form already has its final size.
    mPermissionBlock = new cPermissionBlockingWidget(this, PERMISSION_38_LANGUAGE, true);
}

cLanguageSetupForm::~cLanguageSetupForm()
{
    // Deleting the popup by hand also takes it out of any parent's list of children, so it is not
    // deleted a second time.
    delete mLanguageChangePopup;
}

QStringList cLanguageSetupForm::EntryTexts(const QList<QLocale> &locales)
{
    QStringList texts;
    for (const QLocale &locale : locales)
    {
        // The count includes the locale itself, so a language is shared from 2 on. The locales
        // en_GB, en_US and de_DE give two English entries, each with its country in brackets, and
        // a plain German.
        int sameLanguage = 0;
        for (const QLocale &other : locales)
            sameLanguage += other.language() == locale.language() ? 1 : 0;
        const QString language = QLocale::languageToString(locale.language());
        texts << (sameLanguage > 1 ? QStringLiteral("%1 (%2)").arg(language, QLocale::countryToString(locale.country()))
                                   : QStringLiteral("%1").arg(language));
    }
    return texts;
}

void cLanguageSetupForm::CreateUI()
{
    using namespace LanguageSetupFormDetail;
    mLocales = {QLocale(QStringLiteral("en_GB"))};
    mLanguages.clear();
    for (const QLocale &locale : qAsConst(mLocales))
        mLanguages << locale.language();

    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mLanguageSelect = new cListSelectionWidget(*this, mLanguageComponent);
    mLanguageSelect->Init(this, this, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                          fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    mLanguageSelect->setObjectName(QStringLiteral("LanguageSelect"));
    AddListSelectionWidget(mLanguageSelect);
    for (const QString &text : EntryTexts(mLocales))
        mLanguageSelect->AddItem(text, true);
    mLanguageSelect->UpdateList();
    mLanguageSelect->setFixedSize(200, 35);
    mLanguageComponent->Init(tr("Language"), fonts->mLabelStyle, mLanguageSelect, LABEL_SPACING,
                             LABEL_ALIGNMENT_ABOVE);
    mLanguageComponent->setObjectName(QStringLiteral("Language"));

    // An unreadable file gives the C locale, which is not offered, so it counts as not found just
    // like a locale missing from the list. With en_GB alone on offer, a file naming de_DE is
    // rewritten to en_GB here.
    const int found = mLocales.indexOf(ReadFirmwareLanguageFile());
    if (found >= 0)
    {
        mCurrentIndex = found;
    }
    else
    {
        mCurrentIndex = 0;
        // The result is not needed: if the write fails it is traced, and the first entry is shown
        // all the same.
        WriteFirmwareLanguageFile(mLocales.first());
    }
    ShowIndex(mCurrentIndex);
    connect(mLanguageSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cLanguageSetupForm::LanguageSelectIndexChanged);

    // BUTTONS_YES_NO is what makes the two answers handled in ActionPopupResult possible. The text
    // is turned into UTF-8 because translate takes a plain character pointer, and the temporary
    // bytes live until the whole call is done.
    mLanguageChangePopup =
        new cPopupMessage(this, QCoreApplication::translate("Common Popup Messages", "Language Change"),
                          QCoreApplication::translate("Common Popup Messages", RESTART_DESK_TEXT.toUtf8().constData()),
                          BUTTONS_YES_NO, MESSAGE_ICON_POWER, true, true, nullptr, false);
    mLanguageChangePopup->setObjectName(QStringLiteral("LanguageChangePopup"));
}

// If the list's signals were let through, putting back the old entry after a refusal would reach
// LanguageSelectIndexChanged and ask the question again.
void cLanguageSetupForm::ShowIndex(int index)
{
    // Putting the list right is no choice of the user's.
    const QSignalBlocker quiet(mLanguageSelect);
    mLanguageSelect->SetCurrentIndex(index);
}

void cLanguageSetupForm::LanguageSelectIndexChanged(int index)
{
    if (index < 0 || index >= mLocales.size())
    {
        ERR_TRACE("Language index %d out of range", index);
        return;
    }
    // Set before the popup is shown, since ActionPopupResult drops an answer that finds no pending
    // index.
    mPendingIndex = index;
    mLanguageChangePopup->Display(UI_LAYER_POPUP);
}

void cLanguageSetupForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    // Answers from other popups, and answers with no question open, are ignored.
    if (source != mLanguageChangePopup || mPendingIndex < 0)
        return;
    if (result == MESSAGE_RESULT_NEGATIVE)
    {
        mPendingIndex = -1;
        ShowIndex(mCurrentIndex);
        return;
    }
    // Any result other than yes or no changes nothing, and the question stays pending.
    if (result != MESSAGE_RESULT_POSITIVE)
        return;
    // The choice is copied and the pending index cleared before the file is written, so a second
    // answer to the same question finds nothing to do.
    const int chosen = mPendingIndex;
    mPendingIndex = -1;
    // A locale that was not stored would come back after the restart: the
    // desk stays as it is.
    if (!WriteFirmwareLanguageFile(mLocales.at(chosen)))
    {
        ShowIndex(mCurrentIndex);
        return;
    }
    // Reached only once the file holds the new locale. If no dialog is found below, the choice
    // stays stored and only the restart is left out.
    mCurrentIndex = chosen;
    auto *dialog = qobject_cast<cUserInterfaceDialog *>(GetUserInterfaceDialog());
    if (dialog == nullptr)
    {
        ERR_TRACE("No touch-screen dialog to restart for %s", qPrintable(objectName()));
        return;
    }
    dialog->RestartApplication();
}

QLocale cLanguageSetupForm::ReadFirmwareLanguageFile()
{
    QFile file(LanguageSetupFormDetail::FilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QLocale::c();
    QByteArray content = file.readAll();
    // Bytes after a NUL are not part of the name: en_GB, a NUL and further bytes read as en_GB. A
    // name that QLocale does not know gives the C locale.
    const int end = content.indexOf('\0');
    if (end >= 0)
        content.truncate(end);
    return QLocale(QString::fromLocal8Bit(content));
}

bool cLanguageSetupForm::WriteFirmwareLanguageFile(const QLocale &locale)
{
    const QString path = LanguageSetupFormDetail::FilePath();
    QFile file(path);
    // Creates the missing directories, because opening a file does not. A failure here needs no
    // test of its own, as the open below then fails too.
    if (!path.isEmpty())
        QDir().mkpath(QFileInfo(path).absolutePath());
    // ReadWrite opens the file without emptying it, so the old name survives until the new one is
    // written over it.
    if (path.isEmpty() || !file.open(QIODevice::ReadWrite | QIODevice::Text))
    {
        ERR_TRACE("Couldn't open firmware language file: %s", qPrintable(file.errorString()));
        return false;
    }
    file.seek(0);
    const QByteArray name = locale.name().toLocal8Bit();
    // The resize cuts off what a longer old name leaves behind: en_GB written over fil_PH would
    // otherwise read en_GBH. A short write counts as a failure, and then the size is left alone.
    const bool written = file.write(name) == name.size() && file.resize(name.size());
    file.close();
    if (!written)
        ERR_TRACE("Couldn't write firmware language file: %s", qPrintable(path));
    return written;
}
