#pragma once
// A small owner for grid tests: cell texts and colours from a map, every notification recorded.

#include <QColor>
#include <QString>
#include <map>
#include <utility>
#include <vector>

#include "grid/grid_cell.h"

class TestGridOwner : public GridOwner {
  public:
    std::map<std::pair<int, int>, QString> texts;  // (column, row)
    std::map<std::pair<int, int>, QColor> backgrounds;
    std::vector<NMGRIDCELL> edits;
    std::vector<std::pair<int, int>> textRequests;  // (column, row) of every text request
    int lastIdFrom = -1;
    QString (*normalise)(const QString&) = nullptr;  // applied to accepted edits

    int OnGridNotify(NMGRIDCELL& cell) override {
        lastIdFrom = cell.hdr.idFrom;
        const auto key = std::make_pair(cell.column, cell.row);
        if (cell.hdr.code == GRIDN_GETCELLINFO) {
            if (cell.mask & GRID_MASK_TEXT) {
                textRequests.push_back(key);
                const auto it = texts.find(key);
                cell.text = it == texts.end() ? QString() : it->second;
            }
            if ((cell.mask & GRID_MASK_COLORS) && cell.dc) {
                const auto it = backgrounds.find(key);
                if (it != backgrounds.end()) {
                    cell.dc->SetBkColor(it->second);
                }
            }
        } else if (cell.hdr.code == GRIDN_CELLEDITED) {
            if (normalise) {
                cell.text = normalise(cell.text);
            }
            texts[key] = cell.text;
            edits.push_back(cell);
        }
        return 0;
    }
};
