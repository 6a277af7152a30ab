#pragma once

#include "framework/ui/lists/scroll_snap.h"

namespace Brask {

/// Sits on a list's cell template, and says how large each row is.
class IUListItemView : public Widget {
    COMPONENT(IUListItemView, Widget)

public:
    virtual Vec2 GetItemSize(int /*index*/) { return uiRect().size(); }
};

class UListItemView : public IUListItemView {
    COMPONENT(UListItemView, IUListItemView)
};

/// A scrolling list of any length that makes only as many cells as can be seen at once. It knows just the number of
/// rows, and asks the cell renderer to fill a cell whenever a row comes into view. Subclasses give the geometry.
class IUListView : public ScrollSnapper, public IPointerClickHandler, public IDragHandler {
    COMPONENT(IUListView, ScrollSnapper)

public:
    using CellRenderer = Delegate<void(Node& root, int index)>;

    void SetCellRenderer(CellRenderer renderer) { m_CellRenderer = std::move(renderer); }
    /// Fills every visible row afresh.
    void SetDataCount(int count);
    virtual int GetDataCount() const { return lstCount; }
    /// Fills only the rows that were not visible before.
    void ForceUpdateList();

    Vec2 normalizedPosition() const { return scrollRect().normalizedPosition(); }
    void Jump2Index(int index);
    /// Null for a row that has no cell.
    Ref<Node> GetCellRootByIndex(int index) const;
    int GetCurrentShowItemNum() const { return std::min(GetMaxShowItemNum(), lstCount - GetStartIndex()); }

    void OnPointerClick(const PointerEvent& event) override;
    /// Leaves drags to a scroll view further up.
    bool WantsDrag(const PointerEvent&) override { return &scrollRect().node() == &node(); }
    void OnBeginDrag(const PointerEvent&) override { m_AdjustTween.Kill(); }
    void OnEndDrag(const PointerEvent&) override;

    bool autoAdjustPosition = false; ///< Snaps to a whole row when a drag ends.

protected:
    virtual void Init();
    virtual void OnClick(int /*index*/) {}
    virtual void OnProgress(float /*progress*/) {}
    virtual void AdjustViewportSize(Vec2 /*contentSize*/) {}

    virtual int GetMaxShowItemNum() const = 0;
    virtual int GetStartIndex() const = 0;
    virtual Vec2 GetContentSize() const = 0;
    virtual Vec2 GetItemSize(int index) const = 0;
    /// From the content's centre to the cell's.
    virtual Vec2 GetItemAnchorPos(int index) const = 0;

    /// How far the content has been scrolled from its beginning.
    float scrolled() const { return isVertical() ? content->anchoredPosition().y : -content->anchoredPosition().x; }

    Ref<IUListItemView> itemBlueprint;
    Vec2 padding, spacing;
    bool needMask = false;
    OptionalRef<UiRect> content; ///< Made when not set.
    OptionalRef<UiRect> viewPort;

    Vec2 scrollRectSize;
    int lstCount = 0;

private:
    struct CellHandler {
        Ref<Node> root;
        int dataIndex = -1; ///< Negative while it is free.
    };

    void OnValueChanged();
    void RefreshListView();
    void ShowRow(int index);
    CellHandler& GetUnUseCell();

    bool initialized = false;
    int lastStartInex = -1;
    std::vector<CellHandler> m_CellHandlerList;
    CellRenderer m_CellRenderer;

    FIELDS(autoAdjustPosition, itemBlueprint, padding, spacing, needMask, content, viewPort)
};

} // namespace Brask
