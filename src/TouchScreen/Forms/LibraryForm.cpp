#include "TouchScreen/Forms/LibraryForm.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

namespace LibraryFormDetail
{
QString TypeTitle(eLibraryType type)
{
    switch (type)
    {
    case LIBRARY_TYPE_PEQ:
        return QStringLiteral("PEQ Library");
    case LIBRARY_TYPE_FX_PEQ:
        return QStringLiteral("FX PEQ Library");
    case LIBRARY_TYPE_RTA:
        return QStringLiteral("RTA Library");
    case LIBRARY_TYPE_IO:
        return QStringLiteral("I/O Library");
    default:
        return QStringLiteral("Library");
    }
}
} // namespace LibraryFormDetail

cLibraryForm::cLibraryForm(cFormBase *form, eLibraryType type, const std::string &objectName, UBYTE index)
    : QWidget(form), mForm(form), mType(type), mLibraryObjectName(objectName), mIndex(index)
{
    const double s = cScreenScaling::GetScalingFactor();
    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    if (const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance())
        mPanel->SetFont(fonts->mPanelTitleStyle);
    QString title = LibraryFormDetail::TypeTitle(type);
    if (index != NO_INDEX)
        title += QStringLiteral(" %1").arg(int(index) + 1);
    mPanel->SetTitle(title, static_cast<unsigned char>(int(32 * s) & 0xFF), Qt::Horizontal, Qt::AlignHCenter);
    mPanel->setGeometry(0, 0, int(WIDTH * s), int(HEIGHT * s));
    resize(mPanel->size());
    hide();
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        if (auto *libraries =
                holder->GetHeld<cLibraryFormIntermediate>(cUIManagerHolder::HELD_LIBRARY_FORM_INTERMEDIATE))
            connect(libraries, &cLibraryFormIntermediate::LibrarySwitchStatusChanged, this,
                    &cLibraryForm::LibrarySwitchStatusChanged, Qt::QueuedConnection);
}

void cLibraryForm::Open()
{
    if (mOpen)
        return;
    mOpen = true;
    if (mForm != nullptr)
        move((mForm->width() - width()) / 2, (mForm->height() - height()) / 2);
    show();
    raise();
    emit Opened();
    emit IsOpenHasChanged(true);
}

void cLibraryForm::Close()
{
    if (!mOpen)
        return;
    mOpen = false;
    hide();
    emit Closed();
    emit IsOpenHasChanged(false);
}

void cLibraryForm::LibrarySwitchStatusChanged(bool Status)
{
    if (mIgnoreLibrarySwitch || mLibrarySwitchActionDisabled)
        return;
    if (Status)
        Open();
    else
        Close();
}
