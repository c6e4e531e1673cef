#pragma once

#include "model/PlanUnderlay.h"

#include <QString>
#include <QStringList>

#include <optional>

// The underlay options of the batch mode: the stored underlay is drawn unless
//   --underlay IMAGE [--underlay-page N] --gcp PX,PY,X,Y --gcp PX,PY,X,Y
// places another (a ground control point per --gcp: the pixel column and row on the image, then
// X and Y in cm from the grid's origin, as mapping tools take them), or --no-underlay leaves it
// out.
class BatchUnderlay {
public:
    static const QString NoUnderlayOption;

    // Whether `name` is one of the options, and whether it takes a value.
    static bool isOption(const QString &name);
    static bool takesValue(const QString &name);

    // Takes one option; false with `error` naming the option and the problem.
    bool take(const QString &name, const std::optional<QString> &value, QString &error);
    // After every option: checks that they go together and makes the underlay asked for.
    bool finish(QString &error);

    // What the survey draws: nothing with --no-underlay, the one of --underlay, else `stored`.
    std::optional<PlanUnderlay> toDraw(const std::optional<PlanUnderlay> &stored) const;
    // The underlay of --underlay, once finished.
    const std::optional<PlanUnderlay> &given() const { return m_underlay; }

    // The options' lines for --help.
    static QString help();

private:
    QString m_image;
    std::optional<int> m_page;
    std::vector<UnderlayControlPoint> m_points;
    bool m_none = false;
    std::optional<PlanUnderlay> m_underlay;
};
