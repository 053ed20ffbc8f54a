#pragma once
// The grid's conversation with its owner. The grid keeps no cell data: for every cell it paints,
// edits or is asked about, it fills an NMGRIDCELL and hands it to the owner.

#include <QColor>
#include <QString>

class VirtualGrid;

// Notification codes (the low word of the kit's negative codes).
constexpr unsigned GRIDN_GETCELLINFO = 0xFF4F;  // text (mask 1) or colours (mask 4) wanted
constexpr unsigned GRIDN_CELLEDITED = 0xFF4E;   // an edit was accepted; text holds it

// What a GRIDN_GETCELLINFO asks for.
constexpr unsigned GRID_MASK_TEXT = 0x1;
constexpr unsigned GRID_MASK_COLORS = 0x4;

struct NMGRIDHDR {
    const VirtualGrid* hwndFrom = nullptr;
    int idFrom = 0;
    unsigned code = 0;
};

// Stands in for the drawing context of a cell: it carries the grid's default colours, and the
// owner may change them while answering a colour request.
class GridCellDC {
  public:
    GridCellDC(const QColor& background, const QColor& text) : m_bk(background), m_text(text) {}

    QColor SetBkColor(const QColor& color) {
        const QColor old = m_bk;
        m_bk = color;
        m_bkChanged = true;
        return old;
    }
    QColor SetTextColor(const QColor& color) {
        const QColor old = m_text;
        m_text = color;
        m_textChanged = true;
        return old;
    }
    QColor BkColor() const { return m_bk; }
    QColor TextColor() const { return m_text; }
    bool BkColorChanged() const { return m_bkChanged; }
    bool TextColorChanged() const { return m_textChanged; }

  private:
    QColor m_bk;
    QColor m_text;
    bool m_bkChanged = false;
    bool m_textChanged = false;
};

struct NMGRIDCELL {
    NMGRIDHDR hdr;
    unsigned mask = 0;
    int column = 0;
    int row = 0;
    QString text;
    GridCellDC* dc = nullptr;  // set with GRID_MASK_COLORS only
};

// Implemented by the page that owns a grid.
class GridOwner {
  public:
    virtual ~GridOwner() = default;
    // Answers one notification; returns the notification result (0 when handled).
    virtual int OnGridNotify(NMGRIDCELL& cell) = 0;
};
