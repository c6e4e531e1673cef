#pragma once

#include "model/PlanUnderlay.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <optional>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class UnderlayImageView;

// The placement of the room's drawing by two points: the user clicks a spot on the drawing and
// types where it lies in the survey's frame (X, Y in cm from the grid's origin), then a second;
// the dialog shows the scale (cm per pixel) and the turn they give, so that a slip is seen at
// once. A small turn can be added, the opacity set, and the placement begun again.
//
// Controls (name → caption → what it is for):
//   ImageView      → (the drawing) → a click places the chosen point's spot
//   ZoomIn, ZoomOut → "拡大", "縮小" → the drawing's zoom
//   PointChoice1/2 → "点1", "点2" → which point the next click places
//   PixelLabel1/2  → (列, 行) → the point's spot on the drawing
//   PlaceX1/2, PlaceY1/2 → "X", "Y" [cm] → where the point lies
//   ResultLabel    → "縮尺 … cm/画素　回転 …°" → what the points give, or what is missing
//   TurnBox        → "回転の微調整" → degrees added about point 1
//   OpacityBox     → "不透明度" → the drawing's opacity in percent
//   RedoButton     → "やり直し" → clears both points
//   OkButton, CancelButton → "OK", "キャンセル"
class UnderlayDialog : public QDialog {
    Q_OBJECT
public:
    // `start`: the drawing's file, page and opacity, and its points when it is placed again.
    UnderlayDialog(const QImage &image, double pixelsPerPlacementPixel, const PlanUnderlay &start,
        QWidget *parent = nullptr);

    // The placement as the dialog shows it; none while the points place nothing.
    std::optional<PlanUnderlay> underlay() const;

    UnderlayImageView &view() const { return *m_view; }

private:
    void pickSpot(QPointF pixel);
    void redo();
    void showResult();
    void zoomBy(double factor);
    // The point `k` as typed; none while its spot or a place is missing.
    std::optional<UnderlayControlPoint> point(int k) const;

    PlanUnderlay m_start;
    std::array<std::optional<QPointF>, 2> m_spots;
    UnderlayImageView *m_view;
    QScrollArea *m_scroll;
    std::array<QRadioButton *, 2> m_choice;
    std::array<QLabel *, 2> m_pixelLabel;
    std::array<QLineEdit *, 2> m_placeX, m_placeY;
    QLabel *m_result;
    QDoubleSpinBox *m_turn;
    QSpinBox *m_opacity;
    QPushButton *m_ok;
};
