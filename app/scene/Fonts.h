#pragma once

#include <QFont>
#include <QString>

// The fonts the windows name ("メイリオ", "HG丸ｺﾞｼｯｸM-PRO", "Times New Roman") are Windows fonts;
// these map them to installed fonts with Japanese glyphs (Noto CJK). Unknown names pass through.
QString mapFont(const QString &windowsFontName);
// A font of that name and size in points.
QFont makeFont(const QString &windowsFontName, double points, bool bold = false);
// The family the whole application uses by default.
QString defaultUiFontFamily();
