#pragma once

// The bases of saved records. All records of one save share one flag that says whether the file is out of date.

namespace Brask {

class DataDirtyRecorder {
public:
    void SetIsDirty(bool dirty) { m_IsDirty = dirty; }
    bool GetIsDirty() const { return m_IsDirty; }

private:
    bool m_IsDirty = false;
};

/// A saved record. Its saved form is its `FIELDS`, and whatever changes one of them calls `SetDataDirty`.
class DataDirtyHandler {
public:
    /// The recorder must outlive the record. It is not saved, so it is attached again after every load.
    void SetDirtyRecorder(DataDirtyRecorder* recorder) { m_Recorder = recorder; }

    void SetDataDirty() const { Mark(true); }
    void ResetDataDirty() const { Mark(false); }
    bool GetIsDataDirty() const { return m_Recorder && m_Recorder->GetIsDirty(); }

protected:
    DataDirtyRecorder* m_Recorder = nullptr;

private:
    void Mark(bool dirty) const {
        if (m_Recorder) m_Recorder->SetIsDirty(dirty);
    }
};

/// The root record of a save. Its constructor attaches the recorder.
class IDataClass : public DataDirtyHandler {
public:
    virtual ~IDataClass() = default;

    /// Fills a new root with the content of a new game.
    virtual void InitWithEmptyData() {}
    /// Hands the recorder to the nested records, whether they were read or newly made. Throwing rejects the file.
    virtual void OnDataLoadFinish() {}
    /// Called before each save, for a root that copies in what lives elsewhere: a change marks it dirty.
    virtual void OnBeforeSave() {}
};

} // namespace Brask
