#pragma once

#include "model/SurveyComparison.h"
#include "scene/MapComposer.h"
#include "ui/FormWindow.h"

#include <QStringList>

#include <array>
#include <memory>

class Canvas;
class PagePicture;
class QLabel;
class QLineEdit;
class QPushButton;
struct SurveyRecord;

// The window "散乱線分布の比較" that the map window's "比較…" opens: the map of the survey shown
// ÷ another survey of the same grid, as bands on the survey's room plan, with its own level boxes
// (the ratio levels, editable), and the page of the comparison printed or saved as the batch
// mode's --compare writes it.
//
// Controls (name → caption → what it is for):
//   SurveysLabel   → "本測定 … ÷ 比較測定 …" → which surveys are compared
//   RatioMap       → (the map) → the ratio map, zoomable
//   LevelBox1 … 11 → (ratio levels) → the ratio of each level, level 1 the highest
//   DrawButton     → "描画" → draws the levels of the boxes as bands
//   PrintButton    → "散乱線分布図印刷" → prints the comparison's page and its table
//   SaveButton     → "散乱線分布画像保存" → saves them as PNG, PDF or SVG
//   CloseButton    → "閉じる"
class ComparisonWindow : public FormWindow {
    Q_OBJECT
public:
    static constexpr int LevelCount = 11;

    // The window of `ratio` (SurveyComparison::ratioInto made it) and `comparison`, with the
    // default ratio levels in its boxes, drawn.
    ComparisonWindow(std::unique_ptr<SurveyRecord> ratio, SurveyComparison::Comparison comparison);
    ~ComparisonWindow() override;

    // Puts texts[k − 1] into level box k; boxes beyond the list are emptied.
    void setLevelTexts(const QStringList &texts);
    // "描画": the levels of the boxes as bands, the band below the lowest too; a ratio beyond
    // those of the map bounds nothing and is skipped. The refused levels (no number, or not below
    // the level above) are named in one message.
    void DrawButton_Click();
    void PrintButton_Click();
    void SaveButton_Click();

    const MapScene &scene() const { return m_composer.scene(); }
    const SurveyComparison::Comparison &comparison() const { return m_comparison; }
    // The comparison's page as the map shows it now, drawn afresh on `page`.
    void composePrintPage(PagePicture &page) const;

private:
    // The page with its font set, drawn afresh.
    PagePicture &page();

    std::unique_ptr<SurveyRecord> m_ratio;
    SurveyComparison::Comparison m_comparison;
    MapComposer m_composer;
    std::unique_ptr<PagePicture> m_page;
    QLabel *SurveysLabel;
    Canvas *RatioMap;
    std::array<QLineEdit *, LevelCount> m_levelBoxes {};
    QPushButton *DrawButton, *PrintButton, *SaveButton, *CloseButton;
};
