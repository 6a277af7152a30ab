#pragma once

#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_page.h"
#include "game/facilities/workshops/workshop.h"

namespace Moxhaven::Game {

/// One dish, herb or piece of equipment in its facility's list: locked, ready to be made, or running.
/// The layout is the piece `RecipeCard`.
class RecipeRow : public Component {
    COMPONENT(RecipeRow, Component)

public:
    /// Once. The icons are sprites of `panel`.
    void OnInit(AbstractPage& panel, Product product);
    /// Shows how things stand. A row that is open moves to the top of its list.
    void Init();

protected:
    /// The kind of its countdown, whose number is the product's id.
    virtual std::string StringID() const = 0;
    virtual bool IsUnlock() const = 0;
    virtual std::string LockCondition() const = 0;
    virtual void OnMakeClick() = 0;
    virtual void OnAdvertClick() = 0;
    virtual void ShowDurations() { m_MakeTimeText->SetText(GetTimeDesc(m_Product.minutes)); }
    /// "held/needed", with what is held in red unless some would be left over.
    virtual std::string CountText(const CostItem& ingredient) const;
    /// Whether the advert, too, makes the product from its ingredients, rather than finishing what is under way.
    virtual bool IsAdvertMade() const { return false; }

    static std::string GetTimeDesc(int minutes);
    /// The colour of an ingredient that is short.
    static constexpr std::string_view kShortColor = "#A35953";
    const Product& product() const { return m_Product; }

    Ref<Text> m_MakeTimeText;

private:
    void OnCountdown(int key, const Args& param);
    void SetMaking(bool making);
    void ShowCountdown();
    void SetMakeNeedRes();

    Ref<AbstractPage> m_Panel;
    Product m_Product;
    Ref<Node> m_Lock, m_UnLock, m_Making, m_DontMaking, m_SecondIngredient;
    Ref<Image> m_Icon, m_Progress;
    Ref<Text> m_Name, m_Desc, m_Effect, m_LockCondition, m_RunningTime;
    std::vector<Ref<Image>> m_IngredientIcons;
    std::vector<Ref<Text>> m_IngredientCounts;
    Ref<Button> m_MakeBtn, m_AdvertBtn;

    FIELDS(m_MakeTimeText, m_Lock, m_UnLock, m_Making, m_DontMaking, m_SecondIngredient, m_Icon, m_Progress, m_Name,
           m_Desc, m_Effect, m_LockCondition, m_RunningTime, m_IngredientIcons, m_IngredientCounts, m_MakeBtn,
           m_AdvertBtn)
};

} // namespace Moxhaven::Game
