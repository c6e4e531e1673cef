/*
 * Returns to the hub by showing the single start window that Form7::instance keeps.
 */
#include "windows/start/StartIntents.h"

#include "windows/start/Form7.h"

void returnToStart()
{
    Form7::instance().show();
}
