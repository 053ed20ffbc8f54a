// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ReportPreviewView: the pages of a print preview as the printer will print them. They are laid out
// in the printer's pixels and shown scaled: one or two pages fitted to the window, or one page
// zoomed in and scrolled. Only the pages in sight are drawn, and each afresh whenever it is
// painted, so that the preview always shows the table of that moment.

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <memory>

class ReportJob;

// The printer's sheet: its size and where its printable area begins, in the printer's pixels.
struct PreviewPaper {
    QSize sizePx;
    QPoint printableOrigin;
    int dpi = 0;
};

// Fitted to the window, half way, and actual size.
enum class PreviewZoom { Fit, Middle, Actual };

class ReportPreviewView : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit ReportPreviewView(QWidget* parent = nullptr);
    ~ReportPreviewView() override;

    // Shows the job from page 1, fitted; one or two pages side by side as before.
    void SetJob(std::shared_ptr<const ReportJob> job, const PreviewPaper& paper);
    void ClearJob();
    bool HasJob() const { return m_job != nullptr; }

    int CurrentPage() const { return m_currentPage; }
    int PageCount() const;
    // 2 only in two-page mode, fitted, with a second page to show.
    int PagesShown() const;
    bool IsTwoPageMode() const { return m_twoPages; }
    PreviewZoom Zoom() const { return m_zoom; }

    bool CanGoNext() const;
    bool CanGoPrev() const;
    bool CanZoomIn() const;
    bool CanZoomOut() const;
    bool CanToggleTwoPages() const;

    // Where the sheet of a slot (0 left, 1 right) lies in the viewport.
    QRectF PaperRect(int slot) const;

  public slots:
    void nextPage();
    void prevPage();
    void toggleTwoPages();
    void zoomIn();
    void zoomOut();

  signals:
    // The page, the pages shown or the zoom changed.
    void stateChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    double FitScale() const;
    double ActualScale() const;
    double Scale() const;
    QSizeF ContentSize() const;
    void SetZoom(PreviewZoom zoom);
    void ShowPage(int page);
    void UpdateScrollBars();
    void Changed();

    std::shared_ptr<const ReportJob> m_job;
    PreviewPaper m_paper;
    int m_currentPage = 1;
    bool m_twoPages = false;
    PreviewZoom m_zoom = PreviewZoom::Fit;
    int m_wheelDelta = 0;
};
