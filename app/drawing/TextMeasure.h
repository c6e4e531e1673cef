#pragma once

#include <QSizeF>
#include <QString>

#include <functional>

// The size a text takes in the page's units at the type size the caller draws it in: the layouts
// stay free of fonts and devices, the caller measures.
using TextMeasure = std::function<QSizeF(const QString &text)>;
