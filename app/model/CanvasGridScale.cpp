/*
 * Works out the user scale the canvases share for a grid of mesh intervals, the canvas font sizes
 * that shrink as the grid grows, and where the axis captions sit around the grid.
 */
#include "model/CanvasGridScale.h"

CanvasGridScale CanvasGridScale::forMeshCounts(double mx, double my)
{
    constexpr double canvasWidthShare = 175.0;
    constexpr double canvasHeightShare = 165.0;
    const double kx = canvasWidthShare / (100.0 * mx + 200.0);
    const double ky = canvasHeightShare / (100.0 * my + 200.0);

    CanvasGridScale scale;
    // The axis with the smaller k binds. For example, mx = 10 and my = 5 give kx ≈ 0.146 < ky ≈
    // 0.236, so width is 1200, height ≈ 1131.4, left is −100 and top ≈ −315.7.
    if (kx > ky) { // Y binds
        scale.height = 100.0 * my + 200.0;
        scale.width = canvasWidthShare / ky;
        scale.ratioA = 1.0 / ky;
        scale.ratioB = ((100.0 * my + 200.0) / 209.0) / 0.8;
    } else { // X binds, also when both fit equally
        scale.width = 100.0 * mx + 200.0;
        scale.height = canvasHeightShare / kx;
        scale.ratioA = 1.0 / kx;
        scale.ratioB = ((100.0 * mx + 200.0) / 296.0) / 0.8;
    }
    // Negative top and left offsets put the grid's origin inside the widened area, centring the
    // grid.
    scale.top = (100.0 * my - scale.height) / 2.0;
    scale.left = (100.0 * mx - scale.width) / 2.0;
    return scale;
}

int inputCanvasFontSize(double mx, double my)
{
    if (mx > 20 || my > 20)
        return 6;
    if (mx > 15 || my > 15)
        return 8;
    if (mx > 10 || my > 10)
        return 10;
    return 12;
}

double rebuiltCanvasFontSize(double mx, double my)
{
    if (mx > 20 || my > 20)
        return 10;
    if (mx > 15 || my > 15)
        return 12;
    return 14;
}

std::vector<AxisCaption> axisCaptions(int mx, int my)
{
    const auto number = [](int n) { return QStringLiteral(" %1 ").arg(n); };
    std::vector<AxisCaption> captions;
    captions.push_back({ QStringLiteral("0"), { -5, -60 } });
    for (int i = 5; i <= mx; i += 5)
        captions.push_back({ number(i), { 100.0 * i - (i < 10 ? 20 : 50), -60 } });
    captions.push_back({ QStringLiteral("X"), { 100.0 * mx - 200, -80 } });
    captions.push_back({ QStringLiteral("0"), { -40, -20 } });
    for (int j = 5; j <= my; j += 5)
        captions.push_back({ number(j), { -80, 100.0 * j - 10 } });
    captions.push_back({ QStringLiteral("Y"), { -80, 100.0 * my - 200 } });
    return captions;
}
