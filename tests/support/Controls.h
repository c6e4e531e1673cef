#pragma once

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

// The control of `window` whose objectName is `name`, found as Qt's own tests find widgets. A
// missing control (or one of another type) fails the test and throws, so that the test stops
// there instead of following a null pointer.
template <class T> T *control(QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QString::fromLatin1(name));
    if (!found) {
        ADD_FAILURE() << window.metaObject()->className() << " has no control " << name;
        throw std::runtime_error(std::string("missing control ") + name);
    }
    return found;
}
