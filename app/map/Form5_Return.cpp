// The map window's way back to the input window for correction ("入力データ修正").
#include "map/Form5.h"

void Form5::Command20_Click()
{
}
