#pragma once

#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_popup.h"
#include "game/facilities/buildings/facility_price.h"
#include "game/model/facility_types.h"
#include "game/tables/facility_level_info.h"

namespace Moxhaven::Game {

/// The panel of a built facility, opened with {`FacilityType`}: its picture, its level, and the price of the next.
/// The layout is the piece `FacilityPopup`. A subclass adds what the levels give, and whatever is done there.
class FacilityPanel : public AbstractPopup {
    COMPONENT(FacilityPanel, AbstractPopup)

protected:
    /// `type` is the facility shown when the panel is opened without an argument.
    explicit FacilityPanel(FacilityType type) : m_CurFacilityType(type) {}

    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;

    /// Draws all that depends on the level: on opening, and after an upgrade.
    virtual void RefreshPanelInfo();
    /// Clicks, takes the price, upgrades and leaves.
    virtual void OnUpgradeClick();
    /// The level has risen, and the panel is about to be redrawn.
    virtual void OnUpgraded() {}
    /// Raises the level, which has been paid for, and redraws.
    void Upgrade();
    /// Hides the panel. The upgrade button is dead from here on, so that a double tap pays once.
    void Leave();

    /// Shows texts from a table, a line each.
    static void ShowLines(Text& text, const std::vector<std::string>& lines);

    int curLevel() const;
    template <class Info = FacilityLevelInfo>
    const Info& CurLevelInfo() const {
        return Require(dynamic_cast<const Info*>(FacilityLevelInfo::Of(m_CurFacilityType, curLevel())));
    }
    /// Null at the highest level.
    template <class Info = FacilityLevelInfo>
    const Info* NextLevelInfo() const {
        return dynamic_cast<const Info*>(FindNextLevel());
    }

    FacilityType m_CurFacilityType;
    Ref<Image> m_IconImage;
    Ref<Text> m_BriefIntroduction, m_LevelValue, m_NextLevelValue;
    Ref<FacilityPrice> m_Price;
    Ref<Button> m_UpgradeBtn;
    Ref<Text> m_UpgradeText;

private:
    const FacilityLevelInfo* FindNextLevel() const;

    OptionalRef<Image> m_TitleImg;
    /// What is shown only below the highest level, and what only at it.
    std::vector<Ref<Node>> m_NextLevelParts, m_TopLevelParts;
    bool m_IsLeaving = false;
    FIELDS(m_TitleImg, m_IconImage, m_BriefIntroduction, m_LevelValue, m_NextLevelValue, m_Price, m_UpgradeBtn,
           m_UpgradeText, m_NextLevelParts, m_TopLevelParts)
};

} // namespace Moxhaven::Game
