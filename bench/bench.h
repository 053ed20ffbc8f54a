#pragma once
// Each benchmark prints its lines and returns false when a target is missed.

bool RunExchangeBench();
bool RunUploadBench();
bool RunGuiStallBench();
bool RunReportBench();
bool RunPreviewBench();
