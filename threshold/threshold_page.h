#pragma once
// ThresholdPage: the "Threshold" page (template 130). It owns the ten threshold sets and shows them in
// an editable virtual grid that colours the sets whose limits are out of order, uploads them from
// the meter, writes the set of the focused row back (Set) and saves them as a CSV file.

#include <string>

#include "page/meter_page.h"
#include "threshold/threshold_ids.h"
#include "threshold/threshold_set_job.h"
#include "threshold/threshold_table.h"
#include "threshold/threshold_upload.h"

class IconButton;

// Template 130 in dialog units of its font, Arial 9.
inline constexpr int THRESHOLD_PAGE_WIDTH_DU = 425;
inline constexpr int THRESHOLD_PAGE_HEIGHT_DU = 215;

class ThresholdPage : public MeterPage {
    Q_OBJECT
  public:
    explicit ThresholdPage(QWidget* parent = nullptr);
    ~ThresholdPage() override;

    const ThresholdTable& Table() const { return m_table; }

    // The grid's questions, answered from the table.
    QString CellText(int column, int row) const override;
    std::optional<QColor> CellBackground(int column, int row) const override;
    void CellEdited(int column, int row, const QString& text) override;
    // The 30 flags anew from the grid's cell texts, and the grid repainted with them.
    void RecomputeValidity();

    // What the jobs ask of the page, always on the GUI thread.
    void ReplaceRows(const ThresholdRows& rows);
    void RepaintGrid();
    void OnUploadResult(ThresholdUploadResult result) { m_uploadResult = result; }
    void OnSetResult(ThresholdSetResult result) { m_setResult = result; }

  public slots:
    void OnUpload() override;
    void OnSet();
    void OnSave();

  signals:
    void uploadFinished(ThresholdUploadResult result);
    void setFinished(ThresholdSetResult result);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnJobEnded() override;

  private:
    enum class Job { None, Upload, Set };

    void SetUpGrid();
    void FilterKeysOf(QObject* object);

    ThresholdTable m_table;
    Job m_job = Job::None;
    ThresholdUploadResult m_uploadResult = ThresholdUploadResult::Success;
    ThresholdSetResult m_setResult = ThresholdSetResult::Success;
};
