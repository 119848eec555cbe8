// The developers' font panel: a sample text, two sample value controls, a
// bold and an italic switch, and choosers for the font family, the point
// size and the text colour. Every choice is applied at once to every text
// of the panel, and of that panel only.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/FontStyle.h"
#include "JTNet/Core/JTNetTypes.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

#include <array>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class cFontTestWidget : public QWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr UWORD VALUE_MINIMUM = 10123;
    static constexpr UWORD VALUE_MAXIMUM = 32633;
    static constexpr int SMALLEST_POINT_SIZE = 7;

    // GUI thread, all of it. `form` is the parent of the choosers' lists.
    cFontTestWidget(int index, const cControlData &controlData, QWidget *parent, cFormBase *form, sFontStyle style);
    ~cFontTestWidget() override;

    void SetupFonts();
    void CreateUI();
    // Replaces the style (font and colour) without applying it.
    void SetFontStyle(sFontStyle style);
    // Applies the style to every text of the panel.
    void ResetWidgetFonts();

    const QStringList &GetFontNames() const { return mFontNames; }
    const QFont &GetWorkingFont() const { return mWorkingFont; }
    sFontStyle GetStyle() const;
    cTextDisplay *GetSampleText() const { return mSampleText; }
    cValueWidget *GetAttack() const { return mAttack; }
    cValueWidget *GetRelease() const { return mRelease; }
    cSwitchWidget *GetBold() const { return mBold; }
    cSwitchWidget *GetItalic() const { return mItalic; }
    cListSelectionWidget *GetFontChooser() const { return mFontChooser; }
    cListSelectionWidget *GetSizeChooser() const { return mSizeChooser; }
    cListSelectionWidget *GetColourChooser() const { return mColourChooser; }
    // Every text the style is applied to that is not a control's own.
    const std::array<cTextDisplay *, 5> &GetLabels() const { return mLabels; }

public slots:
    void SetFont(int Index);
    void SetFontSize(int Index);
    void SetFontColour(int Index);
    void BoldButtonPressed(UBYTE State);
    void ItalicButtonPressed(UBYTE State);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The style's font and colour. Text displays keep pointers and take a
    // style only when a pointer changes, so a change is written into the
    // slot the panel does not show and that slot is then applied.
    struct sStyleSlot
    {
        sFont mFont;
        QColor mColour;
    };
    sStyleSlot &EditableSlot();
    // A font change: the working font becomes the style's font, applied.
    void ApplyWorkingFont();
    cValueWidget *MakeValue(const char *name, const char *label, cUserControlDriverWrapper *&driver,
                            cLabeledComponent *&component, cTextDisplay *&labelText);
    cListSelectionWidget *MakeChooser(const QStringList &items, int current, const char *label,
                                      cLabeledComponent *&component, cTextDisplay *&labelText);

    int mIndex;
    QStringList mFontNames;
    cFormBase *mForm;
    QFont mWorkingFont;
    std::array<sStyleSlot, 2> mSlots;
    int mCurrentSlot = 0;
    int mAppliedSlot = -1;
    cTextDisplay *mSampleText = nullptr;
    cValueWidget *mAttack = nullptr;
    cValueWidget *mRelease = nullptr;
    cUserControlDriverWrapper *mAttackDriver = nullptr;
    cUserControlDriverWrapper *mReleaseDriver = nullptr;
    cLabeledComponent *mAttackComponent = nullptr;
    cLabeledComponent *mReleaseComponent = nullptr;
    cSwitchWidget *mBold = nullptr;
    cSwitchWidget *mItalic = nullptr;
    cListSelectionWidget *mFontChooser = nullptr;
    cListSelectionWidget *mSizeChooser = nullptr;
    cListSelectionWidget *mColourChooser = nullptr;
    cLabeledComponent *mFontComponent = nullptr;
    cLabeledComponent *mSizeComponent = nullptr;
    cLabeledComponent *mColourComponent = nullptr;
    std::array<cTextDisplay *, 5> mLabels{};
};
