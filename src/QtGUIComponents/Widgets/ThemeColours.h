// The interface's shared colours and spacing constants, for QML items and
// widgets alike. QML reads them as the singleton "Theme" by property name;
// related colours come in small value types whose members QML reads
// through the property (Theme.ledColours.cyan). All values are fixed at
// construction except scaleFactor.
#pragma once

#include <QColor>
#include <QMetaType>
#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;
// A gadget has properties but no signals and is copied by value, so QML gets a copy of the whole
// set and picks a member from that. CONSTANT makes the members read-only to QML; C++ can still
// assign the public fields, but no binding would notice. The theme's active set has a white line,
// with white at the top of the fill and black at the bottom, while the bypassed set uses grey 225
// for all three.
class cGRGraphColours
{
    Q_GADGET
    Q_PROPERTY(QColor mainLineColour MEMBER mMainLineColour CONSTANT)
    Q_PROPERTY(double mainLineWidth MEMBER mMainLineWidth CONSTANT)
    Q_PROPERTY(QColor fillColourTop MEMBER mFillColourTop CONSTANT)
    Q_PROPERTY(QColor fillColourBottom MEMBER mFillColourBottom CONSTANT)
public:
    // Q_DECLARE_METATYPE needs a public default constructor, so this one must stay. It leaves the
    // colours invalid, which for QColor is not the same as black, and the line width 0.
    cGRGraphColours() = default;
    cGRGraphColours(const QColor &mainLineColour, double mainLineWidth, const QColor &fillColourTop, const QColor &fillColourBottom)
        : mMainLineColour(mainLineColour), mMainLineWidth(mainLineWidth), mFillColourTop(fillColourTop), mFillColourBottom(fillColourBottom)
    {
    }

    QColor mMainLineColour{};
    double mMainLineWidth{};
    QColor mFillColourTop{};
    QColor mFillColourBottom{};
};

// A colour alone does not identify its band: in the theme's active set the overview and
// mLpfBandColour are both yellow, and mSideChainLPFBandColour and mHfBandColour are both red. The
// bypassed set holds grey 127 in every member.
class cPEQGraphColours
{
    Q_GADGET
    Q_PROPERTY(QColor overviewColour MEMBER mOverviewColour CONSTANT)
    Q_PROPERTY(QColor hpfBandColour MEMBER mHpfBandColour CONSTANT)
    Q_PROPERTY(QColor lpfBandColour MEMBER mLpfBandColour CONSTANT)
    Q_PROPERTY(QColor sideChainLPFBandColour MEMBER mSideChainLPFBandColour CONSTANT)
    Q_PROPERTY(QColor lfBandColour MEMBER mLfBandColour CONSTANT)
    Q_PROPERTY(QColor lmBandColour MEMBER mLmBandColour CONSTANT)
    Q_PROPERTY(QColor hmBandColour MEMBER mHmBandColour CONSTANT)
    Q_PROPERTY(QColor hfBandColour MEMBER mHfBandColour CONSTANT)
public:
    cPEQGraphColours() = default;
    // All parameters have the same type, so two swapped arguments still compile and only show up
    // as wrong colours. The order is that of the fields below: the fifth argument of the active
    // set, (255, 0, 255), becomes mLfBandColour.
    cPEQGraphColours(const QColor &overviewColour, const QColor &hpfBandColour, const QColor &lpfBandColour, const QColor &sideChainLPFBandColour, const QColor &lfBandColour, const QColor &lmBandColour, const QColor &hmBandColour, const QColor &hfBandColour)
        : mOverviewColour(overviewColour), mHpfBandColour(hpfBandColour), mLpfBandColour(lpfBandColour), mSideChainLPFBandColour(sideChainLPFBandColour), mLfBandColour(lfBandColour), mLmBandColour(lmBandColour), mHmBandColour(hmBandColour), mHfBandColour(hfBandColour)
    {
    }

    QColor mOverviewColour{};
    QColor mHpfBandColour{};
    QColor mLpfBandColour{};
    QColor mSideChainLPFBandColour{};
    QColor mLfBandColour{};
    QColor mLmBandColour{};
    QColor mHmBandColour{};
    QColor mHfBandColour{};
};

// The theme gives the major lines grey 63 and the minor ones the darker grey 31. Both graph states
// share this one set, as there is no bypassed counterpart.
class cGraphLineColours
{
    Q_GADGET
    Q_PROPERTY(QColor scaleMajor MEMBER mScaleMajor CONSTANT)
    Q_PROPERTY(QColor scaleMinor MEMBER mScaleMinor CONSTANT)
public:
    cGraphLineColours() = default;
    cGraphLineColours(const QColor &scaleMajor, const QColor &scaleMinor)
        : mScaleMajor(scaleMajor), mScaleMinor(scaleMinor)
    {
    }

    QColor mScaleMajor{};
    QColor mScaleMinor{};
};

// The theme holds a single set of these, with black ticks and a red arc.
class cRotaryColours
{
    Q_GADGET
    Q_PROPERTY(QColor tickColour MEMBER mTickColour CONSTANT)
    Q_PROPERTY(QColor arcColour MEMBER mArcColour CONSTANT)
public:
    cRotaryColours() = default;
    cRotaryColours(const QColor &tickColour, const QColor &arcColour)
        : mTickColour(tickColour), mArcColour(arcColour)
    {
    }

    QColor mTickColour{};
    QColor mArcColour{};
};

// After off, the order counts in binary with red as 1, green as 2 and blue as 4: yellow is third
// (1 + 2), cyan sixth (2 + 4) and white seventh (1 + 2 + 4). The constructor takes its arguments
// in this same order, so keep the two in step when changing either.
class cLEDColours
{
    Q_GADGET
    Q_PROPERTY(QColor off MEMBER mOff CONSTANT)
    Q_PROPERTY(QColor red MEMBER mRed CONSTANT)
    Q_PROPERTY(QColor green MEMBER mGreen CONSTANT)
    Q_PROPERTY(QColor yellow MEMBER mYellow CONSTANT)
    Q_PROPERTY(QColor blue MEMBER mBlue CONSTANT)
    Q_PROPERTY(QColor magenta MEMBER mMagenta CONSTANT)
    Q_PROPERTY(QColor cyan MEMBER mCyan CONSTANT)
    Q_PROPERTY(QColor white MEMBER mWhite CONSTANT)
public:
    cLEDColours() = default;
    cLEDColours(const QColor &off, const QColor &red, const QColor &green, const QColor &yellow, const QColor &blue, const QColor &magenta, const QColor &cyan, const QColor &white)
        : mOff(off), mRed(red), mGreen(green), mYellow(yellow), mBlue(blue), mMagenta(magenta), mCyan(cyan), mWhite(white)
    {
    }

    QColor mOff{};
    QColor mRed{};
    QColor mGreen{};
    QColor mYellow{};
    QColor mBlue{};
    QColor mMagenta{};
    QColor mCyan{};
    QColor mWhite{};
};

// Several states share a colour in the theme: both selectedSpecial members are (241, 148, 41), and
// the selected border equals nextColour at (57, 181, 74). They stay separate members so that one
// can change without the other.
class cListItemColours
{
    Q_GADGET
    Q_PROPERTY(QColor defaultBorderColour MEMBER mDefaultBorderColour CONSTANT)
    Q_PROPERTY(QColor selectedBorderColour MEMBER mSelectedBorderColour CONSTANT)
    Q_PROPERTY(QColor selectedSpecialNextColour MEMBER mSelectedSpecialNextColour CONSTANT)
    Q_PROPERTY(QColor selectedSpecialColour MEMBER mSelectedSpecialColour CONSTANT)
    Q_PROPERTY(QColor selectedNextColour MEMBER mSelectedNextColour CONSTANT)
    Q_PROPERTY(QColor selectedColour MEMBER mSelectedColour CONSTANT)
    Q_PROPERTY(QColor nextColour MEMBER mNextColour CONSTANT)
    Q_PROPERTY(QColor holdColour MEMBER mHoldColour CONSTANT)
    Q_PROPERTY(QColor inactiveColour MEMBER mInactiveColour CONSTANT)
    Q_PROPERTY(QColor overwriteColour MEMBER mOverwriteColour CONSTANT)
    Q_PROPERTY(QColor unselectedColour MEMBER mUnselectedColour CONSTANT)
    Q_PROPERTY(QColor inactiveBorderColour MEMBER mInactiveBorderColour CONSTANT)
    Q_PROPERTY(QColor recallProgressColour MEMBER mRecallProgressColour CONSTANT)
public:
    cListItemColours() = default;
    // The longest of the positional lists, and all of one type, so the compiler cannot catch a
    // misplaced colour. Insert a new one at the same place in the parameters, the fields and the
    // theme's initialiser, or every later argument shifts to the wrong member.
    cListItemColours(const QColor &defaultBorderColour, const QColor &selectedBorderColour, const QColor &selectedSpecialNextColour, const QColor &selectedSpecialColour, const QColor &selectedNextColour, const QColor &selectedColour, const QColor &nextColour, const QColor &holdColour, const QColor &inactiveColour, const QColor &overwriteColour, const QColor &unselectedColour, const QColor &inactiveBorderColour, const QColor &recallProgressColour)
        : mDefaultBorderColour(defaultBorderColour), mSelectedBorderColour(selectedBorderColour), mSelectedSpecialNextColour(selectedSpecialNextColour), mSelectedSpecialColour(selectedSpecialColour), mSelectedNextColour(selectedNextColour), mSelectedColour(selectedColour), mNextColour(nextColour), mHoldColour(holdColour), mInactiveColour(inactiveColour), mOverwriteColour(overwriteColour), mUnselectedColour(unselectedColour), mInactiveBorderColour(inactiveBorderColour), mRecallProgressColour(recallProgressColour)
    {
    }

    QColor mDefaultBorderColour{};
    QColor mSelectedBorderColour{};
    QColor mSelectedSpecialNextColour{};
    QColor mSelectedSpecialColour{};
    QColor mSelectedNextColour{};
    QColor mSelectedColour{};
    QColor mNextColour{};
    QColor mHoldColour{};
    QColor mInactiveColour{};
    // The theme builds this from the rgb() value of a shared constant. QColor's constructor from
    // such a value ignores alpha, so the result is opaque whatever alpha the constant has.
    QColor mOverwriteColour{};
    QColor mUnselectedColour{};
    QColor mInactiveBorderColour{};
    QColor mRecallProgressColour{};
};

// In the theme the master section and the strip border share grey 127, an ordinary strip is black,
// a selected one green, and mGeqFaderFlip is red.
class cBankViewColours
{
    Q_GADGET
    Q_PROPERTY(QColor masterSectionBackground MEMBER mMasterSectionBackground CONSTANT)
    Q_PROPERTY(QColor stripBackground MEMBER mStripBackground CONSTANT)
    Q_PROPERTY(QColor selectedStripBackground MEMBER mSelectedStripBackground CONSTANT)
    Q_PROPERTY(QColor stripBorder MEMBER mStripBorder CONSTANT)
    Q_PROPERTY(QColor geqFaderFlip MEMBER mGeqFaderFlip CONSTANT)
public:
    cBankViewColours() = default;
    cBankViewColours(const QColor &masterSectionBackground, const QColor &stripBackground, const QColor &selectedStripBackground, const QColor &stripBorder, const QColor &geqFaderFlip)
        : mMasterSectionBackground(masterSectionBackground), mStripBackground(stripBackground), mSelectedStripBackground(selectedStripBackground), mStripBorder(stripBorder), mGeqFaderFlip(geqFaderFlip)
    {
    }

    QColor mMasterSectionBackground{};
    QColor mStripBackground{};
    QColor mSelectedStripBackground{};
    QColor mStripBorder{};
    QColor mGeqFaderFlip{};
};

// The colours are named members and not a list, so QML selects by name, as in
// Theme.ammColours.amm3, and not by index. A further one needs a property, a field and a
// constructor argument.
class cAMMColours
{
    Q_GADGET
    Q_PROPERTY(QColor amm1 MEMBER mAmm1 CONSTANT)
    Q_PROPERTY(QColor amm2 MEMBER mAmm2 CONSTANT)
    Q_PROPERTY(QColor amm3 MEMBER mAmm3 CONSTANT)
    Q_PROPERTY(QColor amm4 MEMBER mAmm4 CONSTANT)
public:
    cAMMColours() = default;
    cAMMColours(const QColor &amm1, const QColor &amm2, const QColor &amm3, const QColor &amm4)
        : mAmm1(amm1), mAmm2(amm2), mAmm3(amm3), mAmm4(amm4)
    {
    }

    QColor mAmm1{};
    QColor mAmm2{};
    QColor mAmm3{};
    QColor mAmm4{};
};

// These stand at global scope, after the complete classes and before any code that puts one in a
// QVariant, since the macro specialises a template that must be seen before its first use. A new
// colour set needs its line here as well as a qRegisterMetaType call in the theme's constructor.
Q_DECLARE_METATYPE(cGRGraphColours)
Q_DECLARE_METATYPE(cPEQGraphColours)
Q_DECLARE_METATYPE(cGraphLineColours)
Q_DECLARE_METATYPE(cRotaryColours)
Q_DECLARE_METATYPE(cLEDColours)
Q_DECLARE_METATYPE(cListItemColours)
Q_DECLARE_METATYPE(cBankViewColours)
Q_DECLARE_METATYPE(cAMMColours)

class cThemeColours;
// Created with the graphics globals, null before and after.
extern cThemeColours *gThemeColours;

// CONSTANT promises QML that a value never changes, so bindings read it without watching for
// updates. Each such member must therefore have its final value when the constructor ends; one
// that has to change later needs a setter and a NOTIFY signal, as scaleFactor has.
class cThemeColours : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cGRGraphColours grGraphActive MEMBER mGrGraphActive CONSTANT)
    Q_PROPERTY(cGRGraphColours grGraphBypassed MEMBER mGrGraphBypassed CONSTANT)
    Q_PROPERTY(cPEQGraphColours peqGraphActive MEMBER mPeqGraphActive CONSTANT)
    Q_PROPERTY(cPEQGraphColours peqGraphBypassed MEMBER mPeqGraphBypassed CONSTANT)
    Q_PROPERTY(cGraphLineColours graphLine MEMBER mGraphLine CONSTANT)
    Q_PROPERTY(cRotaryColours rotaryColours MEMBER mRotaryColours CONSTANT)
    Q_PROPERTY(QColor mainThemeColour MEMBER mMainThemeColour CONSTANT)
    Q_PROPERTY(QColor peqZeroLineColour MEMBER mPeqZeroLineColour CONSTANT)
    Q_PROPERTY(QColor tftActiveColour MEMBER mTftActiveColour CONSTANT)
    Q_PROPERTY(QColor blockingLayerColour MEMBER mBlockingLayerColour CONSTANT)
    Q_PROPERTY(QColor virtualSoundCheckColour MEMBER mVirtualSoundCheckColour CONSTANT)
    Q_PROPERTY(QColor panIndicatorColour MEMBER mPanIndicatorColour CONSTANT)
    Q_PROPERTY(QColor routingPostColour MEMBER mRoutingPostColour CONSTANT)
    Q_PROPERTY(QColor routingPreColour MEMBER mRoutingPreColour CONSTANT)
    Q_PROPERTY(cLEDColours ledColours MEMBER mLedColours CONSTANT)
    Q_PROPERTY(double scaleFactor READ GetScaleFactor WRITE SetScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(QString productName MEMBER mProductName CONSTANT)
    Q_PROPERTY(double majorSpacing MEMBER mMajorSpacing CONSTANT)
    Q_PROPERTY(double minorSpacing MEMBER mMinorSpacing CONSTANT)
    Q_PROPERTY(double panelGap MEMBER mPanelGap CONSTANT)
    Q_PROPERTY(double maxRoutingBarWidth MEMBER mMaxRoutingBarWidth CONSTANT)
    Q_PROPERTY(cListItemColours listItem MEMBER mListItem CONSTANT)
    Q_PROPERTY(QColor copyColour MEMBER mCopyColour CONSTANT)
    Q_PROPERTY(QColor pasteColour MEMBER mPasteColour CONSTANT)
    Q_PROPERTY(QColor resetColour MEMBER mResetColour CONSTANT)
    Q_PROPERTY(QColor listenColour MEMBER mListenColour CONSTANT)
    Q_PROPERTY(cBankViewColours bankViewColours MEMBER mBankViewColours CONSTANT)
    Q_PROPERTY(QColor formBackgroundColour MEMBER mFormBackgroundColour CONSTANT)
    Q_PROPERTY(int ioCellSize MEMBER mIoCellSize CONSTANT)
    Q_PROPERTY(cAMMColours ammColours MEMBER mAmmColours CONSTANT)
    Q_PROPERTY(double editorScaleFactor MEMBER mEditorScaleFactor CONSTANT)
public:
    // GUI thread. Registers the colour-set types by name.
    explicit cThemeColours(QObject *parent = nullptr);

    // Any thread. The global instance; null (traced) outside the graphics
    // globals' lifetime.
    static cThemeColours *Instance();
    // The QML singleton provider; the engine does not own the result.
    static QObject *SingletonProvider(QQmlEngine *engine, QJSEngine *scriptEngine);

    // Starts at 1.0 and changes only through SetScaleFactor. None of the sizes below is
    // recalculated from it, so whoever uses them has to apply the factor.
    double GetScaleFactor() const { return mScaleFactor; }
    // Emits scaleFactorChanged when the value differs (NaN always does).
    void SetScaleFactor(double factor);

    // Members are initialised in the order declared here, whatever the order of the constructor's
    // list. Keep both the same when adding one, to avoid compiler warnings and surprises if one
    // value ever depends on another.
    cGRGraphColours mGrGraphActive{};
    cGRGraphColours mGrGraphBypassed{};
    cPEQGraphColours mPeqGraphActive{};
    cPEQGraphColours mPeqGraphBypassed{};
    cGraphLineColours mGraphLine{};
    cRotaryColours mRotaryColours{};
    QColor mMainThemeColour{};
    QColor mPeqZeroLineColour{};
    QColor mTftActiveColour{};
    // Black with alpha 128 of 255, about half transparent, so what lies beneath still shows
    // through.
    QColor mBlockingLayerColour{};
    QColor mVirtualSoundCheckColour{};
    QColor mPanIndicatorColour{};
    QColor mRoutingPostColour{};
    QColor mRoutingPreColour{};
    cLEDColours mLedColours{};
    QString mProductName{};
    // The spacings are fixed numbers (25, 8, 12 and 16 for the bar width) and include no scaling.
    double mMajorSpacing{};
    double mMinorSpacing{};
    double mPanelGap{};
    double mMaxRoutingBarWidth{};
    cListItemColours mListItem{};
    QColor mCopyColour{};
    QColor mPasteColour{};
    QColor mResetColour{};
    QColor mListenColour{};
    cBankViewColours mBankViewColours{};
    QColor mFormBackgroundColour{};
    // Calculated once from the screen scaling at construction and cut down to a whole number: a
    // factor of 1.25 gives 62.5, kept as 62. A later change of scaleFactor does not alter it.
    int mIoCellSize{};
    cAMMColours mAmmColours{};
    // Fixed at 1.0 and independent of scaleFactor, so an item bound to this one keeps its size
    // when the other changes.
    double mEditorScaleFactor{};

signals:
    // Carries no value, so receivers read scaleFactor back. SetScaleFactor stores the new factor
    // before emitting, so a directly connected slot already sees it.
    void scaleFactorChanged();

private:
    // Private, unlike the colours, so that a change has to go through the setter and QML bindings
    // are told.
    double mScaleFactor = 1.0;
};
