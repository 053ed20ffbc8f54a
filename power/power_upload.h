#pragma once
// UploadPowerRecords: copies every power record stored in the meter into the page's PowerTable.
// It runs on a worker thread; everything it does to the page goes through the port.

#include "link/page_port.h"
#include "power/power_table.h"

class CMeterLink;

// The optical power page's controls and table as the upload sees them.
class CPowerUploadPort : public CPagePort {
  public:
    virtual void ClearTable() = 0;
    // The count the meter reported: into the table and, as "%d", into the hidden count label.
    virtual void SetRecordCount(int count) = 0;
    // A finished row; the page's table takes it whole.
    virtual void StoreRow(int row, const PowerRow& texts) = 0;
    // Recompute the grid's scroll ranges and visible area and repaint it.
    virtual void RefreshGrid() = 0;
    virtual void SetGridScrollPos(int row) = 0;
    // Text of the status-line hint after a failed probe.
    virtual void ShowProbeHint(const std::string& hint) { (void)hint; }
};

// Control ids of the optical power page.
constexpr int IDC_POWER_GRID = 1003;
constexpr int IDC_POWER_UPLOAD = 1005;
constexpr int IDC_POWER_SAVE = 1006;
constexpr int IDC_POWER_PRINTPREVIEW = 1007;
constexpr int IDC_POWER_PRINT = 1008;
constexpr int IDC_POWER_COUNT = 1012;
constexpr int IDC_POWER_PROGRESS = 1014;
constexpr int IDC_POWER_STATUS = 1022;

// The program's messages and status-line texts of an upload.
inline constexpr const char* MSG_METER_NOT_FOUND = "Please check USB connection or state of meter!";
inline constexpr const char* MSG_UPLOAD_FAILED = "Please check the USB connection or the meter!";
inline constexpr const char* MSG_UPLOAD_DONE = "Upload all the data successfully!";
inline constexpr const char* MSG_NO_DATA = "No Data";
inline constexpr const char* STATUS_PREPARING = "Data preparing……";
inline constexpr const char* STATUS_INTERRUPTED = "Data is interrupted,please upload again!";

// Wait limits for reading replies.
constexpr int COUNT_REPLY_WAIT_MS = 200;
constexpr int DATA_REPLY_WAIT_MS = 100;

enum class PowerUploadResult {
    Success,
    MeterNotFound,
    CountUnanswered,
    NoData,
    IndexFailed,
    RecordFailed,
};

PowerUploadResult UploadPowerRecords(CMeterLink& link, CPowerUploadPort& port);
