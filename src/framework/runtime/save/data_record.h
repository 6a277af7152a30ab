#pragma once

// Small named values kept apart from the save file, all in one preference. Nothing is stored until `Save`.

#include "base/ordered_map.h"

#include <memory>
#include <string>

namespace Brask {

class IDataRecord {
public:
    virtual ~IDataRecord() = default;

    virtual void Init() = 0;
    virtual void Reset() = 0;
    virtual void Save() = 0;

    virtual bool GetBool(const std::string& key, bool defaultValue = false) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = {}) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;

    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void AddInt(const std::string& key, int offset) = 0;
};

namespace DataRecord {

/// The installed record; the default one, loaded, when none was.
IDataRecord& S();
/// Null is ignored, and the record's `Init` is left to the caller.
void SetInstance(std::shared_ptr<IDataRecord> record);

} // namespace DataRecord

/// Stored as "|key:value|key:value" with no escaping: a key holds neither "|" nor ":", and a value no "|".
class DataRecord_Default final : public IDataRecord {
public:
    void Init() override { LoadFromFile(); }
    void Reset() override;
    void Save() override;
    void OnApplicationQuit() { Save(); }

    bool GetBool(const std::string& key, bool defaultValue = false) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const override;
    float GetFloat(const std::string& key, float defaultValue = 0) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;

    void SetString(const std::string& key, const std::string& value) override;
    void SetBool(const std::string& key, bool value) override { SetString(key, value ? "1" : "0"); }
    void SetFloat(const std::string& key, float value) override;
    void SetInt(const std::string& key, int value) override { SetString(key, std::to_string(value)); }
    void AddInt(const std::string& key, int offset) override;

    void LoadFromFile();
    void SetSerizlizeData(std::string_view data);
    std::string GetSerializeData() const;
    /// Where a record that lives in a file of its own belongs.
    static std::string GetLocalFilePath();

private:
    OrderedMap<std::string, std::string> m_DataMap;
    bool m_IsMapDirty = false;
};

} // namespace Brask
