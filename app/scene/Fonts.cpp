#include "scene/Fonts.h"

#include "scene/SearchableCjkFont.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <mutex>
#include <vector>

namespace {
// The installed family to use for a Windows font; the first one present wins.
struct FontMapping {
    const char *windowsName;
    QStringList candidates;
};

// The Japanese gothic, first the copy whose PDF text reads back as written (SearchableCjkFont.h).
QStringList sansCjk(const QStringList &after)
{
    QStringList families;
    const QString searchable = searchableCjkFamily();
    if (!searchable.isEmpty())
        families << searchable;
    return families << QStringLiteral("Noto Sans CJK JP") << after;
}

const std::vector<FontMapping> &fontMappings()
{
    static const std::vector<FontMapping> mappings = {
        { "メイリオ", sansCjk({ "Noto Sans JP", "IPAexGothic", "DejaVu Sans" }) },
        // No rounded gothic is installed by default; the plain gothic keeps every glyph.
        { "HG丸ｺﾞｼｯｸM-PRO",
            QStringList { "M PLUS Rounded 1c" } + sansCjk({ "Noto Sans JP", "DejaVu Sans" }) },
        { "Times New Roman", { "Liberation Serif", "DejaVu Serif", "Noto Serif CJK JP", "Noto Serif" } },
        { "ＭＳ ゴシック", { "Noto Sans Mono CJK JP", "Noto Sans CJK JP" } },
        { "ＭＳ Ｐゴシック", sansCjk({}) },
        { "ＭＳ 明朝", { "Noto Serif CJK JP" } },
        { "MS Sans Serif", sansCjk({ "DejaVu Sans" }) },
    };
    return mappings;
}

QString firstInstalled(const QStringList &candidates)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : candidates) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return candidates.isEmpty() ? QString() : candidates.front();
}
}

QString mapFont(const QString &windowsFontName)
{
    static QHash<QString, QString> cache; // the font database is slow to ask, canvases ask often
    // The batch mode draws several surveys side by side.
    static std::mutex cacheMutex;
    const std::lock_guard<std::mutex> lock(cacheMutex);
    const auto cached = cache.constFind(windowsFontName);
    if (cached != cache.constEnd())
        return *cached;
    QString family = windowsFontName;
    for (const FontMapping &mapping : fontMappings()) {
        if (windowsFontName == QString::fromUtf8(mapping.windowsName))
            family = firstInstalled(mapping.candidates);
    }
    cache.insert(windowsFontName, family);
    return family;
}

QFont makeFont(const QString &windowsFontName, double points, bool bold)
{
    QFont font(mapFont(windowsFontName));
    // Japanese glyphs come from Noto CJK whatever the main family is.
    font.setFamilies({ mapFont(windowsFontName), defaultUiFontFamily() });
    if (points > 0)
        font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString defaultUiFontFamily()
{
    return mapFont(QStringLiteral("メイリオ"));
}
