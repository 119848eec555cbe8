// The set-up page that chooses the locale of the console's user interface.
// It offers the locales the console carries, asks before a change because
// the change restarts the console, stores the chosen locale's name in the
// firmware language file and restarts the application. Only English as used
// in the United Kingdom is carried today. GUI thread, all of it.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

#include <QList>
#include <QLocale>
#include <QString>

class cLabeledComponent;
class cListSelectionWidget;
class cPermissionBlockingWidget;
class cPopupMessage;
class cStyledPanel;

class cLanguageSetupForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 790;
    static constexpr int HEIGHT = 510;

    cLanguageSetupForm(const cControlData &controlData, QWidget *parent);
    ~cLanguageSetupForm() override;

    static bool AlternateUILanguagesAreAvailable() { return false; }
    // The locale named in the firmware language file, up to its first NUL;
    // the C locale when the file cannot be read.
    static QLocale ReadFirmwareLanguageFile();
    // False, traced, when the file cannot be written; it is then left as
    // it was.
    static bool WriteFirmwareLanguageFile(const QLocale &locale);

    cListSelectionWidget *GetLanguageList() const { return mLanguageSelect; }
    cLabeledComponent *GetLanguageComponent() const { return mLanguageComponent; }
    cPopupMessage *GetLanguageChangePopup() const { return mLanguageChangePopup; }
    cPermissionBlockingWidget *GetPermissionBlock() const { return mPermissionBlock; }
    int GetCurrentIndex() const { return mCurrentIndex; }
    int GetPendingIndex() const { return mPendingIndex; }
    // The entry texts for the offered locales: the language alone, or with
    // the country where another offered locale has the same language.
    static QStringList EntryTexts(const QList<QLocale> &locales);

public slots:
    void LanguageSelectIndexChanged(int Index);

protected:
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

private:
    void CreateUI();
    void ShowIndex(int index);

    QList<QLocale> mLocales;
    QList<QLocale::Language> mLanguages;
    int mCurrentIndex = 0;
    int mPendingIndex = -1;
    cStyledPanel *mPanel = nullptr;
    cLabeledComponent *mLanguageComponent = nullptr;
    cListSelectionWidget *mLanguageSelect = nullptr;
    cPopupMessage *mLanguageChangePopup = nullptr;
    cPermissionBlockingWidget *mPermissionBlock = nullptr;
};
