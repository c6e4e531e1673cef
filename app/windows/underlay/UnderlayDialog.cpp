/*
 * Lets the user place a room drawing using two control points. A click on the zoomable image view
 * records a pixel spot for the point that the radio buttons choose, and two line edits per point
 * give where that spot lies, in cm. Every change to a spot, a place box or the turn runs
 * showResult. showResult rebuilds the candidate placement through underlay() and point(), shows
 * its scale and rotation, and enables OK only while a placement exists. underlay() starts from the
 * underlay passed in and replaces its points, turn and opacity.
 */
#include "windows/underlay/UnderlayDialog.h"

#include "model/TypedNumber.h"
#include "windows/underlay/UnderlayImageView.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The drawing's first zoom fits it into this many widget pixels, at most its own size.
constexpr double FittedWidth = 760;
constexpr double FittedHeight = 560;

// A spot is shown in image pixels to one decimal, so (12.34, 5) gives "列 12.3, 行 5.0"; a missing
// spot shows the click hint instead.
QString pixelText(const std::optional<QPointF> &spot)
{
    if (!spot)
        return QStringLiteral("（図上をクリック）");
    return QStringLiteral("列 %1, 行 %2").arg(spot->x(), 0, 'f', 1).arg(spot->y(), 0, 'f', 1);
}

// Uses up to ten significant digits without trailing zeros, so a reopened placement shows 150 as
// "150" and 12.5 as "12.5".
QString numberText(double value)
{
    return QString::number(value, 'g', 10);
}

} // namespace

UnderlayDialog::UnderlayDialog(
    const QImage &image, double pixelsPerPlacementPixel, const PlanUnderlay &start, QWidget *parent)
    : QDialog(parent)
    , m_start(start)
{
    setWindowTitle(QStringLiteral("平面図の位置合わせ"));
    m_view = new UnderlayImageView(image, pixelsPerPlacementPixel);
    m_view->setObjectName(QStringLiteral("ImageView"));
    m_scroll = new QScrollArea;
    m_scroll->setWidget(m_view);
    m_scroll->setMinimumSize(int(FittedWidth) + 24, int(FittedHeight) + 24);
    // The drawing's size in placement pixels is the image size divided by pixelsPerPlacementPixel,
    // with 1 used for a ratio of zero or less. A 3000×2000 image at 2 gives 1500×1000, and the
    // first zoom is min(1, 760/1500, 560/1000) ≈ 0.507, limited by the width.
    const QSizeF size = QSizeF(image.size()) / (pixelsPerPlacementPixel > 0 ? pixelsPerPlacementPixel : 1);
    // An empty size would divide by zero, so the view keeps its own starting zoom.
    if (!size.isEmpty())
        m_view->setZoom(std::min({ 1.0, FittedWidth / size.width(), FittedHeight / size.height() }));

    auto *zoomIn = new QPushButton(QStringLiteral("拡大"));
    auto *zoomOut = new QPushButton(QStringLiteral("縮小"));
    zoomIn->setObjectName(QStringLiteral("ZoomIn"));
    zoomOut->setObjectName(QStringLiteral("ZoomOut"));
    connect(zoomIn, &QPushButton::clicked, this, [this] { zoomBy(2); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { zoomBy(0.5); });

    auto *instruction = new QLabel(QStringLiteral(
        "図上の点をクリックし、その点の位置を格子の原点 (0, 0) からの X, Y [cm] で入力して下さい。\n"
        "2 点目も同じように指定すると、平面図が 2 点に合わせて配置されます。"));
    auto *points = new QGridLayout;
    // Both rows are built alike: index k is 0 for point 1 and 1 for point 2, and each object name
    // ends in k + 1.
    for (int k = 0; k < 2; ++k) {
        const QString number = QString::number(k + 1);
        m_choice[k] = new QRadioButton(QStringLiteral("点") + number);
        m_choice[k]->setObjectName(QStringLiteral("PointChoice") + number);
        m_pixelLabel[k] = new QLabel(pixelText(std::nullopt));
        m_pixelLabel[k]->setObjectName(QStringLiteral("PixelLabel") + number);
        m_placeX[k] = new QLineEdit;
        m_placeY[k] = new QLineEdit;
        m_placeX[k]->setObjectName(QStringLiteral("PlaceX") + number);
        m_placeY[k]->setObjectName(QStringLiteral("PlaceY") + number);
        for (QLineEdit *box : { m_placeX[k], m_placeY[k] }) {
            box->setAlignment(Qt::AlignRight);
            box->setMaximumWidth(90);
            // Each keystroke in a place box recomputes the result and re-enables or disables OK.
            connect(box, &QLineEdit::textChanged, this, &UnderlayDialog::showResult);
        }
        points->addWidget(m_choice[k], k, 0);
        points->addWidget(m_pixelLabel[k], k, 1);
        points->addWidget(new QLabel(QStringLiteral("X =")), k, 2);
        points->addWidget(m_placeX[k], k, 3);
        points->addWidget(new QLabel(QStringLiteral("Y =")), k, 4);
        points->addWidget(m_placeY[k], k, 5);
        points->addWidget(new QLabel(QStringLiteral("cm")), k, 6);
    }
    // Point 1 is chosen first, so the first click on the drawing places it.
    m_choice[0]->setChecked(true);

    m_result = new QLabel;
    m_result->setObjectName(QStringLiteral("ResultLabel"));
    m_turn = new QDoubleSpinBox;
    m_turn->setObjectName(QStringLiteral("TurnBox"));
    // The turn is only a fine correction: at most 10 degrees either way, in steps of 0.1.
    m_turn->setRange(-10, 10);
    m_turn->setDecimals(2);
    m_turn->setSingleStep(0.1);
    m_turn->setSuffix(QStringLiteral(" °"));
    connect(m_turn, &QDoubleSpinBox::valueChanged, this, &UnderlayDialog::showResult);
    m_opacity = new QSpinBox;
    m_opacity->setObjectName(QStringLiteral("OpacityBox"));
    m_opacity->setRange(0, 100);
    m_opacity->setSuffix(QStringLiteral(" %"));
    // Opacity has no effect on whether a placement exists, so it is not connected to showResult.
    m_opacity->setValue(start.opacityPercent);
    auto *settings = new QFormLayout;
    settings->addRow(QStringLiteral("回転の微調整"), m_turn);
    settings->addRow(QStringLiteral("不透明度"), m_opacity);

    auto *redoButton = new QPushButton(QStringLiteral("やり直し"));
    redoButton->setObjectName(QStringLiteral("RedoButton"));
    connect(redoButton, &QPushButton::clicked, this, &UnderlayDialog::redo);
    auto *buttons = new QDialogButtonBox;
    m_ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton *cancel = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    m_ok->setObjectName(QStringLiteral("OkButton"));
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addButton(redoButton, QDialogButtonBox::ResetRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *zoom = new QHBoxLayout;
    zoom->addWidget(zoomIn);
    zoom->addWidget(zoomOut);
    zoom->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(instruction);
    layout->addLayout(zoom);
    layout->addWidget(m_scroll, 1);
    layout->addLayout(points);
    layout->addWidget(m_result);
    layout->addLayout(settings);
    layout->addWidget(buttons);

    connect(m_view, &UnderlayImageView::clicked, this, &UnderlayDialog::pickSpot);

    // Placed again: its points as they were.
    if (start.placement()) {
        for (int k = 0; k < 2; ++k) {
            m_spots[k] = start.points[k].pixel;
            m_pixelLabel[k]->setText(pixelText(m_spots[k]));
            m_placeX[k]->setText(numberText(start.points[k].placeCm.x()));
            m_placeY[k]->setText(numberText(start.points[k].placeCm.y()));
        }
        m_view->setMarks(m_spots);
    }
    showResult();
}

void UnderlayDialog::pickSpot(QPointF pixel)
{
    // Point 2 is the target whenever point 1 is not checked.
    const int k = m_choice[0]->isChecked() ? 0 : 1;
    m_spots[k] = pixel;
    m_pixelLabel[k]->setText(pixelText(pixel));
    m_view->setMarks(m_spots);
    // The place of the spot is typed next; the next click places the other point.
    m_placeX[k]->setFocus();
    m_placeX[k]->selectAll();
    // Checking the other point makes successive clicks alternate between point 1 and point 2.
    m_choice[1 - k]->setChecked(true);
    showResult();
}

void UnderlayDialog::redo()
{
    // Both spots and all four boxes are cleared and the turn goes back to zero; the opacity and
    // the zoom are kept.
    m_spots = {};
    for (int k = 0; k < 2; ++k) {
        m_pixelLabel[k]->setText(pixelText(std::nullopt));
        m_placeX[k]->clear();
        m_placeY[k]->clear();
    }
    m_turn->setValue(0);
    m_choice[0]->setChecked(true);
    m_view->setMarks(m_spots);
    showResult();
}

void UnderlayDialog::zoomBy(double factor)
{
    // Each press doubles or halves the zoom, held between 1/64 and 16, so zooming in from 12 gives
    // 16 rather than 24.
    m_view->setZoom(std::clamp(m_view->zoom() * factor, 1.0 / 64, 16.0));
}

std::optional<UnderlayControlPoint> UnderlayDialog::point(int k) const
{
    // An empty or unreadable box yields no number, so the point counts as missing.
    const std::optional<double> x = readTypedNumber(m_placeX[k]->text());
    const std::optional<double> y = readTypedNumber(m_placeY[k]->text());
    if (!m_spots[k] || !x || !y)
        return std::nullopt;
    return UnderlayControlPoint { *m_spots[k], QPointF(*x, *y) };
}

std::optional<PlanUnderlay> UnderlayDialog::underlay() const
{
    const std::optional<UnderlayControlPoint> first = point(0), second = point(1);
    if (!first || !second)
        return std::nullopt;
    // Copying m_start keeps its other fields; only the points, and below the turn and opacity, are
    // replaced.
    PlanUnderlay placed = m_start;
    placed.points = { *first, *second };
    // Two complete points that placement() rejects give no underlay; showResult reports this case
    // as both points lying at the same position.
    if (!placed.placement())
        return std::nullopt;
    // The turn box's degrees are applied by turnedUnderlay to the already placed underlay.
    placed = turnedUnderlay(placed, m_turn->value());
    placed.opacityPercent = m_opacity->value();
    return placed;
}

void UnderlayDialog::showResult()
{
    const std::optional<PlanUnderlay> placed = underlay();
    m_ok->setEnabled(placed.has_value());
    if (placed) {
        const SimilarityTransform placement = *placed->placement();
        // Scale is shown to 4 significant digits and rotation to 2 decimals, so a scale of 0.52317
        // shows as 0.5232.
        m_result->setText(QStringLiteral("縮尺 %1 cm/画素　回転 %2°")
                              .arg(placement.scale(), 0, 'g', 4)
                              .arg(placement.rotationDegrees(), 0, 'f', 2));
        return;
    }
    // point() is called again here only to tell apart the two failure cases: both points complete
    // but rejected, or a spot or value still missing.
    if (point(0) && point(1))
        m_result->setText(QStringLiteral("2 点が同じ位置です。別々の点を指定して下さい。"));
    else
        m_result->setText(QStringLiteral("2 点の図上の位置と X, Y を指定して下さい。"));
}
