/*
 * Turns a progress value into image fills or a marker position; the setters store the value and
 * redraw at once, and the multi-step bar changes only the shares that the common drawing code
 * uses.
 */
#include "framework/ui/widgets/progress_bars.h"

#include "engine/scene/node.h"

namespace Brask {

void StepProgressBar::WhenCreated() {
    if (targetImages.empty()) {
        for (const auto& child : node().children()) targetImages.push_back(child->GetComponent<Image>());
    }
    UpdateUI();
}

void StepProgressBar::SetProgress(float progress) {
    m_Progress = Clamp01(progress);
    UpdateUI();
}

void StepProgressBar::UpdateUI() {
    const std::vector<float> shares = Shares();
    float left = m_Progress;
    for (size_t i = 0; i < std::min(targetImages.size(), shares.size()); ++i) {
        // With four equal shares, 0.6 fills 1, 1, 0.4 and 0. An empty slot is skipped but still
        // uses up its share.
        if (targetImages[i]) targetImages[i]->SetFillAmount(Clamp01(left / shares[i]));
        left -= shares[i];
    }
}

std::vector<float> StepProgressBar::Shares() const {
    return std::vector(targetImages.size(), 1 / static_cast<float>(targetImages.size()));
}

void MultiStepProgressBar::WhenCreated() {
    // The base call comes first because it collects the images that the shares are measured from;
    // the bar is then drawn again with those shares.
    Super::WhenCreated();
    InitPrecentData();
    UpdateUI();
}

void MultiStepProgressBar::InitPrecentData() {
    if (!m_AutoBiild) return;
    precents.clear();
    for (const Ref<Image>& image : targetImages)
        precents.push_back(image ? image->uiRect().size().x / uiRect().size().x : 0);
}

void ProgressPositionSetter::SetProgress(float progress) {
    m_Progress = progress;
    UpdateUI();
}

void ProgressPositionSetter::UpdateUI() {
    if (m_Target) m_Target->SetLocalPosition(Lerp(m_StartLocalPosition, m_EndLocalPosition, m_Progress));
}

} // namespace Brask
