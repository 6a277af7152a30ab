// The three geometries of `IUListView`.
#pragma once

#include "framework/ui/lists/list_view.h"

namespace Brask {

// Where a cell lies across the list. `Top` is the low side of a horizontal list and `Bottom` the high one.
NAMED_ENUM(Alignment, Left, Mid, Right, Top, Bottom)

/// Several equal cells to a row, or to a column.
class UGridListView : public IUListView {
    COMPONENT(UGridListView, IUListView)

protected:
    void Init() override;
    int GetMaxShowItemNum() const override;
    int GetStartIndex() const override;
    Vec2 GetContentSize() const override;
    Vec2 GetItemSize(int) const override { return itemSize; }
    Vec2 GetItemAnchorPos(int index) const override;

private:
    int cellsAcross() const { return std::max(isVertical() ? numPerRow : numPerColumn, 1); }

    int m_MaxRow = 0, m_MaxCol = 0; ///< Cells to a row and to a column; below 1, as many as fit.
    int numPerRow = 0, numPerColumn = 0;
    Vec2 itemSize;

    FIELDS(m_MaxRow, m_MaxCol)
};

/// One cell to a row, or to a column.
class USingleFileListView : public IUListView {
    COMPONENT(USingleFileListView, IUListView)

protected:
    /// The position of a cell of `size` whose near edge is `distance` from the content's beginning.
    Vec2 PlaceAt(float distance, Vec2 size) const;
    Vec2 ContentOfLength(float length) const;

    Alignment alignment = Alignment::Left;

    FIELDS(alignment)
};

/// All cells have the template's size.
class USimpleListView : public USingleFileListView {
    COMPONENT(USimpleListView, USingleFileListView)

protected:
    void Init() override;
    void AdjustViewportSize(Vec2 contentSize) override;
    int GetMaxShowItemNum() const override;
    int GetStartIndex() const override;
    Vec2 GetContentSize() const override;
    Vec2 GetItemSize(int) const override { return itemSize; }
    Vec2 GetItemAnchorPos(int index) const override;

private:
    float pitch() const { return Along(itemSize + spacing); }

    Vec2 itemSize;
};

/// The template's item view gives each row its own size.
class USimpleDiffSizeListView : public USingleFileListView {
    COMPONENT(USimpleDiffSizeListView, USingleFileListView)

protected:
    int GetMaxShowItemNum() const override;
    int GetStartIndex() const override;
    Vec2 GetContentSize() const override { return ContentOfLength(LengthOf(lstCount)); }
    Vec2 GetItemSize(int index) const override { return itemBlueprint->GetItemSize(index); }
    Vec2 GetItemAnchorPos(int index) const override {
        return PlaceAt(LengthOf(index) + Along(spacing), GetItemSize(index));
    }

private:
    float PitchOf(int row) const { return Along(GetItemSize(row) + spacing); }
    float LengthOf(int rows) const;
};

} // namespace Brask
