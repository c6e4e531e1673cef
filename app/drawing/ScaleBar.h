#pragma once

#include <QString>

#include <optional>

// The scale bar of the printed page: a round length (1, 2 or 5 times a power of ten
// centimetres), the shortest such length that is at least one mesh spacing, so that the bar is
// never shorter than a mesh and at most two and a half meshes long.
struct ScaleBar {
    double lengthCm = 0;
    // The bar's length in mesh spacings (the map draws one mesh as 100 units).
    double meshes = 0;
    // "50 cm", "1 m", "2 m", "5 m", "5 mm".
    QString label;

    // Nothing for a spacing that is not a positive finite number.
    static std::optional<ScaleBar> forMeshSpacing(double meshSpacingCm);
};

// A length in centimetres as the page writes it: metres from 1 m, millimetres below 1 cm, else
// centimetres ("1.5 m", "50 cm", "5 mm").
QString lengthText(double centimetres);
