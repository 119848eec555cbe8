/*
 * Keeps the state that the set-up QML binds to and turns the QML's calls into signals for whoever
 * owns the form. The value setters compare first and emit just on a real change, so a binding that
 * writes back the same value ends there instead of looping. Key presses hold no state and are
 * passed straight on.
 */
#include "TouchScreen/Forms/East/EastSetupQuickForm.h"

#include "JTNet/Core/Trace.h"

#include <QQmlContext>
#include <QUrl>
#include <QtQml>

cEastSetupQuickForm::cEastSetupQuickForm(eTouchScreenType type, QWidget *parent)
    : cQQuickWidgetWithOwnContext(parent), mTouchScreenType(type)
{
    setObjectName(QStringLiteral("EastSetupQuickForm"));
    SetDefaultConfig();
    RegisterQmlType();
    // The context property and the registered type must be in place before setSource, because
    // loading the QML evaluates its bindings at once. The defaults are filled in earlier for the
    // same reason.
    GetContext()->setContextProperty(QStringLiteral("_EastSetupQuickForm"), this);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setSource(QUrl(QStringLiteral("qrc:/East/EastSetupForm.qml")));
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::NoFocus);
}

// The static flag makes repeated calls harmless, so the constructor can call this even after the
// start-up code has.
void cEastSetupQuickForm::RegisterQmlType()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qmlRegisterUncreatableType<cEastSetupQuickForm>("EastConfig", 1, 0, "EastSetupQuickForm",
                                                    QStringLiteral("Do not create instances of this"));
}

cEastSetupQuickForm::~cEastSetupQuickForm()
{
    // The QML goes first, so that no binding reads this form while it goes.
    QQuickWidget::setSource(QUrl());
    GetContext()->setContextProperty(QStringLiteral("_EastSetupQuickForm"), nullptr);
}

void cEastSetupQuickForm::SetDefaultConfig()
{
    // None is the starting kind of the three pages but is absent from the kinds on offer. Nothing
    // is emitted here.
    mPageTypes = {None, None, None};
    mOptionsDirty = {false, false, false};
    mAvailableTypes = {GateAndCompressor, Compressor, Gate, SendLevels, FX, Scenes};
    if (mPageTypes.size() != PAGES)
        ERR_TRACE("Number of default page type != 3");
}

void cEastSetupQuickForm::optionsPressed(UBYTE PageIndex)
{
    emit OptionsPressed(PageIndex);
}

cEastSetupQuickForm::eEastSetupAvailableTypes cEastSetupQuickForm::getPageType(UBYTE PageIndex) const
{
    return PageIndex < mPageTypes.size() ? mPageTypes[PageIndex] : None;
}

void cEastSetupQuickForm::EmitPageTypeChanged(UBYTE page)
{
    switch (page)
    {
    case 0: emit page1TypeChanged(); break;
    case 1: emit page2TypeChanged(); break;
    default: emit page3TypeChanged(); break;
    }
}

// InhibitPageTypeChanged holds back just the signal that carries the index; the page's own notify
// signal still goes out, so the QML stays up to date.
void cEastSetupQuickForm::setPageType(UBYTE PageIndex, eEastSetupAvailableTypes Type, bool InhibitPageTypeChanged)
{
    if (PageIndex >= PAGES)
    {
        ERR_TRACE("Attempt to set page index greater than 2");
        return;
    }
    if (mPageTypes[PageIndex] == Type)
        return;
    mPageTypes[PageIndex] = Type;
    if (!InhibitPageTypeChanged)
        emit PageTypeChanged(PageIndex);
    EmitPageTypeChanged(PageIndex);
}

void cEastSetupQuickForm::switchPages(UBYTE SourcePageIndex, UBYTE DestPageIndex)
{
    if (SourcePageIndex >= PAGES || DestPageIndex >= PAGES)
    {
        ERR_TRACE("Attempt to switch pages with index greater than 2");
        return;
    }
    // The first write overwrites the source page, so its kind is saved before. With {Gate, FX,
    // None} and pages 0 and 1, the list becomes {FX, FX, None}, then {FX, Gate, None}. Listeners
    // get one PageSwitchRequest in place of two PageTypeChanged signals.
    const eEastSetupAvailableTypes source = mPageTypes[SourcePageIndex];
    setPageType(SourcePageIndex, mPageTypes[DestPageIndex], true);
    setPageType(DestPageIndex, source, true);
    emit PageSwitchRequest(SourcePageIndex, DestPageIndex);
}

void cEastSetupQuickForm::applyPressed()
{
    emit ApplyPressed();
}

void cEastSetupQuickForm::discardPressed()
{
    emit DiscardPressed();
}

void cEastSetupQuickForm::SetOptionsDirty(UBYTE page, bool dirty)
{
    if (page >= PAGES)
    {
        ERR_TRACE("PageIndex out of range");
        return;
    }
    if (mOptionsDirty[page] == dirty)
        return;
    mOptionsDirty[page] = dirty;
    switch (page)
    {
    case 0: emit page1OptionsDirtyChanged(); break;
    case 1: emit page2OptionsDirtyChanged(); break;
    default: emit page3OptionsDirtyChanged(); break;
    }
}

void cEastSetupQuickForm::SetApplyEnabled(bool enabled)
{
    if (mApplyEnabled == enabled)
        return;
    mApplyEnabled = enabled;
    emit applyEnabledChanged();
}

void cEastSetupQuickForm::SetDiscardEnabled(bool enabled)
{
    if (mDiscardEnabled == enabled)
        return;
    mDiscardEnabled = enabled;
    emit discardEnabledChanged();
}

void cEastSetupQuickForm::NetworkSetCurrentPageIndex(UBYTE PageIndex)
{
    if (PageIndex == mCurrentPageIndex)
        return;
    mCurrentPageIndex = PageIndex;
    emit currentPageIndexChanged();
}

void cEastSetupQuickForm::setCurrentPageIndex(UBYTE PageIndex)
{
    if (PageIndex == mCurrentPageIndex)
        return;
    // Stored before either signal, since ChangePhysicalPageIndex carries no index and its receiver
    // has to read it back from the form.
    mCurrentPageIndex = PageIndex;
    emit currentPageIndexChanged();
    emit ChangePhysicalPageIndex();
}
