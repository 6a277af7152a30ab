#pragma once

// Nearest-neighbour search among feature vectors, by weighted squared distance.

#include <memory>
#include <span>
#include <vector>

namespace Brask {

class IVectorData {
public:
    virtual ~IVectorData() = default;
    virtual int vectorDimension() const = 0;
    virtual const std::vector<float>& vectorRawData() const = 0;
    virtual float vectorScore() const = 0;
    virtual void SetVectorScore(float value) = 0;
};

/// A stored record. A subclass adds its payload, and may fix the dimension or adjust the scores.
class VectorData : public IVectorData {
public:
    explicit VectorData(int vec = 2) : m_VectorDimension(vec) {}

    float& operator[](int index) { return Components().at(static_cast<size_t>(index)); }

    int vectorDimension() const override { return m_VectorDimension; }
    const std::vector<float>& vectorRawData() const override { return Components(); }
    void SetVectorRawData(std::vector<float> components) { m_VectorRawData = std::move(components); }
    float vectorScore() const override { return m_VectorScore; }
    void SetVectorScore(float value) override { m_VectorScore = AdjustValue(value); }

protected:
    virtual float AdjustValue(float value) const { return value; }

private:
    /// Sized on first use, because a constructor cannot see a subclass's `vectorDimension`.
    std::vector<float>& Components() const;

    int m_VectorDimension;
    mutable std::vector<float> m_VectorRawData;
    float m_VectorScore = 0;
};

class VectorEngine {
public:
    using Record = std::shared_ptr<IVectorData>;

    /// Without weights every dimension counts once.
    explicit VectorEngine(int dimension, std::vector<float> weight = {});

    void SetDiamensionWeight(std::vector<float> weight) { m_DiamensionWeight = std::move(weight); }
    void AddSourceData(Record data) { m_SourceDataList.push_back(std::move(data)); }
    void AddSourceData(std::span<const Record> data);

    /// Scores every record against the target and puts the nearest first.
    void SortData(const IVectorData& target);
    /// The nearest record, or null when there is none.
    Record Query(const IVectorData& target);
    Record GetData(int index) const;

    static int VectorDataComparer(const IVectorData& a, const IVectorData& b);
    float SqrMagnitude(const IVectorData& target, const IVectorData& source) const;
    /// Like `SqrMagnitude`, with a bonus by each component's ratio; components under 80% of the source do not count.
    float SqrMagnitude2(const IVectorData& target, const IVectorData& source) const;
    /// A likeness that peaks at 300 where the target is 1.2 times the source.
    static float CalculateSingleAxis(float target, float source);

private:
    std::vector<Record> m_SourceDataList;
    std::vector<float> m_DiamensionWeight;
};

} // namespace Brask
