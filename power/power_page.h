#pragma once
// PowerPage: the "Optical Power" page (template 131). It owns the power table and shows it in a
// virtual grid, runs the upload on a worker thread over the page's meter link, and saves the
// table as a CSV file.

#include <string>

#include "page/meter_page.h"
#include "power/power_ids.h"
#include "power/power_table.h"
#include "power/power_upload.h"

class IconButton;
class QLabel;

// Template 131 in dialog units of its font, Arial 9.
inline constexpr int POWER_PAGE_WIDTH_DU = 425;
inline constexpr int POWER_PAGE_HEIGHT_DU = 215;

class PowerPage : public MeterPage {
    Q_OBJECT
  public:
    explicit PowerPage(QWidget* parent = nullptr);
    ~PowerPage() override;

    const PowerTable& Table() const { return m_table; }
    // The hidden count label's text, where the power report reads the record count.
    QString CountLabelText() const;

    // The grid's question, answered from the table.
    QString CellText(int column, int row) const override;

    // What the upload asks of the page, always on the GUI thread.
    void ClearTable();
    void SetRecordCount(int count);
    void StoreRow(int row, const PowerRow& texts);
    void RefreshGrid();
    void SetGridScrollPos(int row);
    void OnUploadResult(PowerUploadResult result) { m_uploadResult = result; }

  public slots:
    void OnUpload() override;
    void OnSave();

  signals:
    void uploadFinished(PowerUploadResult result);

  protected:
    void OnJobEnded() override;

  private:
    void SetUpGrid();

    PowerTable m_table;
    PowerUploadResult m_uploadResult = PowerUploadResult::Success;
    int m_dirtyFirst = -1;  // rows stored since the last grid refresh
    int m_dirtyLast = -1;

    IconButton* m_btnUpload = nullptr;
    QLabel* m_countLabel = nullptr;
};
