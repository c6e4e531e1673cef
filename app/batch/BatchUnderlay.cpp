/*
 * Collects the batch underlay options one call to take() at a time, then has finish() check that
 * they go together and build a PlanUnderlay; toDraw() and given() are meaningful only after
 * finish(). take() refuses a second --underlay or --underlay-page, while --gcp may repeat until
 * finish() demands exactly two. The underlay is made only when every check passes, so a failed
 * finish() leaves toDraw() returning the stored one.
 */
#include "batch/BatchUnderlay.h"

#include <QFileInfo>

namespace {

const QString UnderlayOption = QStringLiteral("--underlay");
const QString PageOption = QStringLiteral("--underlay-page");
const QString PointOption = QStringLiteral("--gcp");

// "PX,PY,X,Y": four numbers.
std::optional<UnderlayControlPoint> parsePoint(const QString &text)
{
    // "10, 20,1.5,3" gives four numbers because each part is trimmed; "1,2,3" and "1,2,3,4,5" fail
    // on the count, and "1,a,3,4" fails on its second part.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    double numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool isNumber = false;
        numbers[i] = parts[i].trimmed().toDouble(&isNumber);
        if (!isNumber)
            return std::nullopt;
    }
    return UnderlayControlPoint { QPointF(numbers[0], numbers[1]), QPointF(numbers[2], numbers[3]) };
}

} // namespace

const QString BatchUnderlay::NoUnderlayOption = QStringLiteral("--no-underlay");

bool BatchUnderlay::isOption(const QString &name)
{
    return takesValue(name) || name == NoUnderlayOption;
}

bool BatchUnderlay::takesValue(const QString &name)
{
    return name == UnderlayOption || name == PageOption || name == PointOption;
}

bool BatchUnderlay::take(const QString &name, const std::optional<QString> &value, QString &error)
{
    if (name == NoUnderlayOption) {
        // Any value given, even an empty one, is refused.
        if (value) {
            error = QStringLiteral("%1 は値を取りません").arg(name);
            return false;
        }
        m_none = true;
        return true;
    }
    // A repeat is caught before its value is looked at; from here on the value is dereferenced
    // unchecked, so the caller must pass one for every option that takesValue() accepts.
    if ((name == UnderlayOption && !m_image.isEmpty()) || (name == PageOption && m_page)) {
        error = QStringLiteral("%1 が二回指定されています").arg(name);
        return false;
    }
    if (name == UnderlayOption) {
        // The image must exist while the options are read; its absolute path is stored, so the
        // later drawing does not depend on the current directory.
        if (!QFileInfo(*value).isFile()) {
            error = QStringLiteral("%1 のファイル %2 が見つかりません").arg(name, *value);
            return false;
        }
        m_image = QFileInfo(*value).absoluteFilePath();
    } else if (name == PageOption) {
        bool isNumber = false;
        const int page = value->trimmed().toInt(&isNumber);
        // "0", "-1" and "two" are refused; " 3 " is taken as page 3.
        if (!isNumber || page < 1) {
            error = QStringLiteral("%1 の値「%2」は 1 以上のページ番号にして下さい").arg(name, *value);
            return false;
        }
        m_page = page;
    } else {
        const std::optional<UnderlayControlPoint> point = parsePoint(*value);
        if (!point) {
            error = QStringLiteral(
                "%1 の値「%2」は PX,PY,X,Y (画像の列と行、位置 X と Y [cm]) の 4 つの数にして下さい")
                        .arg(name, *value);
            return false;
        }
        m_points.push_back(*point);
    }
    return true;
}

bool BatchUnderlay::finish(QString &error)
{
    // --no-underlay excludes every other underlay option, but the message names only --underlay.
    if (m_none && (!m_image.isEmpty() || m_page || !m_points.empty())) {
        error = QStringLiteral("%1 と %2 は一緒に指定できません").arg(NoUnderlayOption, UnderlayOption);
        return false;
    }
    if (m_image.isEmpty()) {
        // A page or points without an image are refused; when both are given, the message names
        // the page option.
        if (m_page || !m_points.empty()) {
            error = QStringLiteral("%1 は %2 と一緒に指定して下さい")
                        .arg(m_page ? PageOption : PointOption, UnderlayOption);
            return false;
        }
        return true;
    }
    // Three --gcp options, for example, fail here with the count 3 in the message.
    if (m_points.size() != 2) {
        error = QStringLiteral("%1 には %2 を 2 つ指定して下さい (指定は %3 つ)")
                    .arg(UnderlayOption, PointOption)
                    .arg(m_points.size());
        return false;
    }
    PlanUnderlay underlay;
    underlay.fileName = m_image;
    underlay.points = { m_points[0], m_points[1] };
    // A page is allowed only for a PDF; any other image gets page 0, and a PDF without
    // --underlay-page gets page 1.
    if (m_page && !underlay.isPdf()) {
        error = QStringLiteral("%1 は PDF の %2 にだけ指定できます").arg(PageOption, UnderlayOption);
        return false;
    }
    underlay.page = underlay.isPdf() ? m_page.value_or(1) : 0;
    // An empty placement means the two points cannot fix a scale, as when they share an image
    // point or a position.
    if (!underlay.placement()) {
        error = QStringLiteral(
            "%1 の 2 点は画像上の点も位置も別々にして下さい (同じ点からは縮尺が決まりません)")
                    .arg(PointOption);
        return false;
    }
    m_underlay = underlay;
    return true;
}

std::optional<PlanUnderlay> BatchUnderlay::toDraw(const std::optional<PlanUnderlay> &stored) const
{
    if (m_none)
        return std::nullopt;
    // m_underlay is set only by a successful finish(), so without --underlay the stored underlay
    // is drawn.
    return m_underlay ? m_underlay : stored;
}

QString BatchUnderlay::help()
{
    return QStringLiteral(
        "  --underlay IMAGE       平面図 (PNG, JPEG, BMP, TIFF, PDF) を地図の下に描きます。\n"
        "                         --gcp を 2 つ指定して下さい\n"
        "  --underlay-page N      PDF の N ページ目 (既定 1)\n"
        "  --gcp PX,PY,X,Y        平面図の点 (画像の列 PX、行 PY。PDF は 300 dpi の画素) が\n"
        "                         格子の原点から X, Y [cm] の位置にあることを指定します\n"
        "  --no-underlay          データに保存された平面図を描きません\n");
}
