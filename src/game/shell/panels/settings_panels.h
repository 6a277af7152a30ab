#pragma once

#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_popup.h"
#include "game/model/game_namespace.h"

// The two panels that hold the switches for music and sound.

namespace Moxhaven::Game {

class AudioSwitchesPanel : public AbstractPopup {
    COMPONENT(AudioSwitchesPanel, AbstractPopup)

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnCloseClick() override { HideSelfWithAnim(); }

private:
    void UpdateMusic(bool on);
    void UpdateSound(bool on);

    Ref<Button> m_MusicBtn, m_SoundBtn;
    Ref<Node> m_MusicOffObj, m_MusicOnObj, m_SoundOffObj, m_SoundOnObj;
    bool isMuiscOn = true, isSoundOn = true;

    FIELDS(m_MusicBtn, m_SoundBtn, m_MusicOffObj, m_MusicOnObj, m_SoundOffObj, m_SoundOnObj)
};

/// The switches and a link to the privacy policy's web page.
class SettingPanel : public AudioSwitchesPanel {
    COMPONENT(SettingPanel, AudioSwitchesPanel)

private:
    void OnUIInit() override;

    Ref<Button> m_PrivacyBtn;
    std::string m_PrivacyUrl; ///< Without one there is no link.

    FIELDS(m_PrivacyBtn, m_PrivacyUrl)
};

/// What the main menu's settings button opens: a summary of the sect, the switches, the terms, and the way out.
class UserAccountPanel : public AudioSwitchesPanel {
    COMPONENT(UserAccountPanel, AudioSwitchesPanel)

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args&) override { UpdateUseAccountInfo(); }
    void UpdateUseAccountInfo();
    void OnMessageBtnClickCallBack();
    void RefreshMessageBtn(bool on);
    void OnLogOutBtnClickCallBack();
    static void LogOut();

    Ref<Text> m_SecNameText, m_LobbyLevelText, m_DiscipleCountText, m_ChallengeProgressText;
    Ref<Button> m_LogOutBtn, m_PrivateBtn, m_MessageBtn, m_UserBtn;
    Ref<Image> m_MessageImg;

    FIELDS(m_SecNameText, m_LobbyLevelText, m_DiscipleCountText, m_ChallengeProgressText, m_LogOutBtn, m_PrivateBtn,
           m_MessageBtn, m_UserBtn, m_MessageImg)
};

} // namespace Moxhaven::Game
