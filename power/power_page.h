#pragma once
// CThreshold: the "Optical Power" page (template 131). It owns the power table and shows it in a
// virtual grid, runs the upload on a worker thread over its own meter link, and saves the table as
// a CSV file.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "grid/grid_cell.h"
#include "link/meter_link.h"
#include "power/power_table.h"
#include "power/power_upload.h"

class CIconButton;
class CPowerPagePort;
class CVirtualGridCtrl;
class QLabel;
class QProgressBar;

// Template 131 in dialog units of its font, Arial 9.
inline constexpr int POWER_PAGE_WIDTH_DU = 425;
inline constexpr int POWER_PAGE_HEIGHT_DU = 215;

class CThreshold : public QWidget, public CGridOwner {
    Q_OBJECT
  public:
    explicit CThreshold(QWidget* parent = nullptr);
    ~CThreshold() override;

    CVirtualGridCtrl* Grid() const { return m_grid; }
    const PowerTable& Table() const { return m_table; }
    CMeterLink& Link() { return m_link; }
    // True from OnUpload until the worker's last call has reached the page.
    bool IsUploadRunning() const { return m_bUploadRunning; }

    // Asks for the file to save to, given the proposed name; "" cancels. The save dialog unless
    // replaced (tests choose the path themselves).
    using SavePathChooser = std::function<QString(const QString& proposed)>;
    void SetSavePathChooser(SavePathChooser chooser) { m_chooseSavePath = std::move(chooser); }

    int OnGridNotify(NMGRIDCELL& cell) override;

  public slots:
    void OnUpload();
    void OnSave();
    void OnPrintPreview();
    void OnPrint();

  signals:
    void uploadFinished(PowerUploadResult result);
    void printPreviewRequested();
    void printRequested();

  protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    friend class CPowerPagePort;

    void CreateControls();
    void SetUpGrid();
    void LayoutGrid(bool firstUse);
    void OnGridGetCellInfo(NMGRIDCELL& cell);
    QString ChooseSavePathWithDialog(const QString& proposed) const;

    // What the worker asks of the page, always on the GUI thread.
    void ShowStatusLine(bool show);
    void SetStatusText(const std::string& text);
    void ShowProgress(bool show);
    void SetProgressRange(int lower, int upper);
    void SetProgressPos(int pos);
    void EnableButton(int controlId, bool enable);
    void ShowMessageBox(const std::string& text);
    void ClearTable();
    void SetRecordCount(int count);
    void StoreRow(int row, const PowerRow& texts);
    void RefreshGrid();
    void SetGridScrollPos(int row);
    void ShowProbeHint(const std::string& hint);
    void OnUploadFinished(PowerUploadResult result);

    PowerTable m_table;
    CMeterLink m_link;
    std::thread m_worker;
    std::shared_ptr<CPowerPagePort> m_port;
    bool m_bUploadRunning = false;
    int m_nDirtyFirst = -1;  // rows stored since the last grid refresh
    int m_nDirtyLast = -1;

    CVirtualGridCtrl* m_grid = nullptr;
    CIconButton* m_btnUpload = nullptr;
    CIconButton* m_btnSave = nullptr;
    CIconButton* m_btnPrintPreview = nullptr;
    CIconButton* m_btnPrint = nullptr;
    QLabel* m_countLabel = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;

    // LayoutGrid's remembered distances, pixels.
    int m_nGridLeft = 0;
    int m_nGridTop = 0;
    int m_nGridRightGap = 0;
    int m_nGridBottomGap = 0;

    SavePathChooser m_chooseSavePath;
};
