#pragma once

// Finds a window's control by its objectName (the control's name, "Text15", "Command14"), as Qt's
// own tests do, so that tests drive the windows without reaching into their private members.
#include <gtest/gtest.h>

#include <QWidget>

// The child of `window` named `name` of type T. A missing control fails the test where it is
// asked for and returns nullptr.
template <class T> T *control(QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << "no control " << name << " of the expected type in "
                              << window.metaObject()->className();
    return found;
}
