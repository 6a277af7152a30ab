/*
 * Runs the popups for music and sound, and in the account panel also the message switch, the terms
 * and logging out. The shared base reads both audio settings on opening, and every change goes
 * through UpdateMusic or UpdateSound, which set the audio manager, the panel's flag and the
 * pictures together. Logging out asks through LogPanel before the account is deleted.
 */
#include "game/shell/panels/settings_panels.h"

#include "base/format.h"
#include "engine/host/application.h"
#include "framework/data/audio/audio_mgr.h"
#include "framework/data/language/tr.h"
#include "game/disciples/character_mgr.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/model/saved/clan_data.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/panels/log_panel.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tasks/challenge/chapter_mgr.h"
#include "services/platform/startup/privacy_mgr.h"

namespace Moxhaven::Game {
namespace {

/// The last chapter that is open, and the level to fight next in it: "2-4".
std::string ChallengeProgress() {
    // The first number counts the open chapters, and the second comes from the last open one in
    // the list. Two open chapters with three levels passed in the second give "2-4"; with none
    // open the result is "0-1".
    int chapters = 0, passed = 0;
    ChapterMgr& chapterMgr = *MainGameMgr::S().chapterMgr();
    for (const ChapterConfigInfo* chapter : chapterMgr.GetAllChapterInfo()) {
        if (!chapterMgr.JudgeChapterIsUnlock(chapter->chapterId)) continue;
        ++chapters;
        passed = chapterMgr.GetLevelProgressNumber(chapter->chapterId);
    }
    return Format("{0}-{1}", chapters, passed + 1);
}

} // namespace

void AudioSwitchesPanel::OnUIInit() {
    Super::OnUIInit();
    m_MusicBtn->onClick.Add({this, [this] { UpdateMusic(!isMuiscOn); }});
    m_SoundBtn->onClick.Add({this, [this] { UpdateSound(!isSoundOn); }});
}

void AudioSwitchesPanel::OnOpen() {
    Super::OnOpen();
    // This writes back the value just read, so that the flag and the pictures agree with the
    // manager before the first tap.
    UpdateMusic(AudioMgr::S().isMusicEnable());
    UpdateSound(AudioMgr::S().isSoundEnable());
}

void AudioSwitchesPanel::UpdateMusic(bool on) {
    AudioMgr::S().SetIsMusicEnable(isMuiscOn = on);
    m_MusicOnObj->SetActive(on);
    m_MusicOffObj->SetActive(!on);
}

void AudioSwitchesPanel::UpdateSound(bool on) {
    AudioMgr::S().SetIsSoundEnable(isSoundOn = on);
    m_SoundOnObj->SetActive(on);
    m_SoundOffObj->SetActive(!on);
}

void SettingPanel::OnUIInit() {
    Super::OnUIInit();
    AudioManager::S().PlayInterfaceSound();
    m_PrivacyBtn->SetActive(!m_PrivacyUrl.empty());
    // The address is copied into the handler here, so a later change to the member would not reach
    // the link.
    m_PrivacyBtn->onClick.Add([url = m_PrivacyUrl] { Application::OpenURL(url); });
}

void UserAccountPanel::OnUIInit() {
    Super::OnUIInit();
    m_LogOutBtn->onClick.Add({this, &UserAccountPanel::OnLogOutBtnClickCallBack});
    m_PrivateBtn->onClick.Add([] { PrivacyMgr::S().JumpToPrivacyPolicy(); });
    m_UserBtn->onClick.Add([] { PrivacyMgr::S().JumpToUserAgreement(); });
    m_MessageBtn->onClick.Add({this, &UserAccountPanel::OnMessageBtnClickCallBack});
    RefreshMessageBtn(Player().GetMessagePush());
}

void UserAccountPanel::UpdateUseAccountInfo() {
    m_SecNameText->SetText(Clan().GetClanName());
    m_LobbyLevelText->SetText(std::to_string(FacilityMgr::GetLobbyCurLevel()));

    m_DiscipleCountText->SetText(std::to_string(MainGameMgr::S().characterMgr()->GetAllCharacterList().size()));
    m_ChallengeProgressText->SetText(ChallengeProgress());
}

void UserAccountPanel::OnMessageBtnClickCallBack() {
    PlayerData& player = Player();
    player.SetMessagePush(!player.GetMessagePush());
    // The setting is read back after the change, so the picture shows what the player data holds.
    RefreshMessageBtn(player.GetMessagePush());
}

void UserAccountPanel::RefreshMessageBtn(bool on) {
    m_MessageImg->SetSprite(FindSprite(on ? "SettingPanel_MessagOn" : "SettingPanel_MessagOff"));
}

void UserAccountPanel::OnLogOutBtnClickCallBack() {
    // LogOut is static, so the answer does not depend on this panel, which hides while the
    // question is still open. Refusing has no callback of its own.
    LogPanel::Ask({Tr("注销"), Tr("确认要注销吗？"), Tr("确认"), Tr("取消")}, &UserAccountPanel::LogOut);
    HideSelfWithAnim();
}

void UserAccountPanel::LogOut() {
    Application::Quit(); // At the end of the frame, and also when a file cannot be deleted: nothing is saved any more.
    GameDataMgr::S().DeleteAccount();
}

} // namespace Moxhaven::Game
