#include "QVTQtGUIComponents/ProjectGradients.h"

#include "QVTQtGUIComponents/FillStyle.h"

const sFillStyle &cProjectGradients::FS_SilverGradent()
{
    static const sFillStyle silver(true, QColor(167, 169, 172), QColor(230, 230, 230), QColor(167, 169, 172));
    return silver;
}
