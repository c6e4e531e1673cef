#include "windows/map/Form10.h"

Form10 &Form10::instance()
{
    return SingleWindow<Form10>::get();
}

Form10::Form10()
{
    setWindowTitle(QStringLiteral("　散乱線分布図"));
}
