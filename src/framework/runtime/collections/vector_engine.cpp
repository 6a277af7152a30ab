/*
 * Ranks stored records by their weighted squared distance from a target. Query calls SortData,
 * which writes a score into each record and reorders the list, and then takes the front; GetData
 * reads the order as it stands. The scores live in the shared records, so each ranking overwrites
 * the one before. SqrMagnitude2 and CalculateSingleAxis are separate measures that the ranking
 * does not use.
 */
#include "framework/runtime/collections/vector_engine.h"

#include <algorithm>

namespace Brask {
namespace {

constexpr float LOWEST_RATIO = 0.8f;
constexpr float BEST_RATIO = 1.2f;

// Both branches meet at 100 for a ratio of 1, then the climb is ten times steeper: 0.9 gives 90,
// 1.1 gives 200.
float RisingScore(float ratio) {
    return ratio < 1 ? ratio * 100 : 100 + (ratio - 1) * 1000;
}

float Square(float value) {
    return value * value;
}

} // namespace

std::vector<float>& VectorData::Components() const {
    // Empty counts as not yet sized, so a record without components reads as zeros.
    if (m_VectorRawData.empty()) m_VectorRawData.resize(static_cast<size_t>(vectorDimension()));
    return m_VectorRawData;
}

VectorEngine::VectorEngine(int dimension, std::vector<float> weight) : m_DiamensionWeight(std::move(weight)) {
    // The dimension matters only here; weights that are passed in must cover every dimension of
    // the targets, or at() throws.
    if (m_DiamensionWeight.empty()) m_DiamensionWeight.assign(static_cast<size_t>(dimension), 1);
}

void VectorEngine::AddSourceData(std::span<const Record> data) {
    m_SourceDataList.insert(m_SourceDataList.end(), data.begin(), data.end());
}

void VectorEngine::SortData(const IVectorData& target) {
    for (auto record = m_SourceDataList.rbegin(); record != m_SourceDataList.rend(); ++record)
        (*record)->SetVectorScore(SqrMagnitude(target, **record));
    // Compares the stored scores, so a subclass's AdjustValue affects the order. Ties keep their
    // previous order in the list.
    std::ranges::stable_sort(m_SourceDataList,
                             [](const Record& a, const Record& b) { return VectorDataComparer(*a, *b) < 0; });
}

VectorEngine::Record VectorEngine::Query(const IVectorData& target) {
    SortData(target);
    return GetData(0);
}

VectorEngine::Record VectorEngine::GetData(int index) const {
    return index >= 0 && index < std::ssize(m_SourceDataList) ? m_SourceDataList[static_cast<size_t>(index)] : nullptr;
}

int VectorEngine::VectorDataComparer(const IVectorData& a, const IVectorData& b) {
    // Gives 1, 0 or -1; a difference cut to int would make 0.3 a tie.
    return (a.vectorScore() > b.vectorScore()) - (a.vectorScore() < b.vectorScore());
}

float VectorEngine::SqrMagnitude(const IVectorData& target, const IVectorData& source) const {
    float sum = 0;
    // Target (1, 2) and source (4, 6) with weights 1 and 0.5 give 9 + 16 * 0.5 = 17. No root is
    // taken, as it would not change the order.
    for (size_t i = 0; i < static_cast<size_t>(target.vectorDimension()); ++i)
        sum += Square(target.vectorRawData().at(i) - source.vectorRawData().at(i)) * m_DiamensionWeight.at(i);
    return sum;
}

float VectorEngine::SqrMagnitude2(const IVectorData& target, const IVectorData& source) const {
    float sum = 0;
    for (size_t i = 0; i < static_cast<size_t>(target.vectorDimension()); ++i) {
        const float wanted = target.vectorRawData().at(i);
        const float offered = source.vectorRawData().at(i);
        const float ratio = wanted / offered;
        if (ratio < LOWEST_RATIO) continue;
        // For wanted 2, offered 1 and weight 1 the ratio is 2, so the bonus is 175 and the
        // component adds 176.
        const float bonus = ratio < BEST_RATIO ? RisingScore(ratio) : 200 - (ratio - 1.5f) * 50;
        sum += bonus + Square(wanted - offered) * m_DiamensionWeight.at(i);
    }
    return sum;
}

float VectorEngine::CalculateSingleAxis(float target, float source) {
    const float ratio = target / source;
    if (ratio < LOWEST_RATIO) return 0;
    if (ratio < BEST_RATIO) return RisingScore(ratio);
    return ratio < 2 ? 300 - (ratio - BEST_RATIO) * 1000 : 100;
}

} // namespace Brask
