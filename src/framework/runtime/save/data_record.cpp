/*
 * Holds small named values as text in a map, which is read from one preference string on loading
 * and written back to it by `Save`. The typed getters and setters convert to and from that text,
 * and each setter ends in `SetString`, which marks the map as changed. `DataRecord::S` creates and
 * loads the default record on first use, unless another was installed before.
 */
#include "framework/runtime/save/data_record.h"

#include "base/numbers.h"
#include "base/text.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "framework/runtime/core/singleton.h"

#include <filesystem>

namespace Brask {
namespace {

constexpr const char* PREFERENCE = "DataRecord";

struct Installed : TSingleton<Installed> {
    std::shared_ptr<IDataRecord> s_Record;
};

} // namespace

IDataRecord& DataRecord::S() {
    std::shared_ptr<IDataRecord>& record = Installed::S().s_Record;
    if (!record) {
        // Installed before `Init` runs, so a call to `S` from within it finds this record instead
        // of making another.
        record = std::make_shared<DataRecord_Default>();
        record->Init();
    }
    return *record;
}

void DataRecord::SetInstance(std::shared_ptr<IDataRecord> record) {
    // References handed out by `S` earlier dangle after this, unless someone else still owns the
    // old record.
    if (record) Installed::S().s_Record = std::move(record);
}

void DataRecord_Default::Reset() {
    m_DataMap.Clear();
    m_IsMapDirty = true;
}

void DataRecord_Default::Save() {
    if (!m_IsMapDirty) return;
    Preferences::SetString(PREFERENCE, GetSerializeData());
    Preferences::Save();
    m_IsMapDirty = false;
}

bool DataRecord_Default::GetBool(const std::string& key, bool defaultValue) const {
    const std::string* text = m_DataMap.Find(key);
    // Only "1" is true. A stored "true" reads as false, and the default serves for absent keys
    // alone.
    return text ? *text == "1" : defaultValue;
}

std::string DataRecord_Default::GetString(const std::string& key, const std::string& defaultValue) const {
    const std::string* text = m_DataMap.Find(key);
    return text ? *text : defaultValue;
}

float DataRecord_Default::GetFloat(const std::string& key, float defaultValue) const {
    const std::string* text = m_DataMap.Find(key);
    // Stored text that is no number gives 0, not the caller's default.
    return text ? TryParseFloat(*text).value_or(0) : defaultValue;
}

int DataRecord_Default::GetInt(const std::string& key, int defaultValue) const {
    const std::string* text = m_DataMap.Find(key);
    return text ? TryParseInt(*text).value_or(0) : defaultValue;
}

void DataRecord_Default::SetString(const std::string& key, const std::string& value) {
    m_DataMap[key] = value;
    m_IsMapDirty = true;
}

void DataRecord_Default::SetFloat(const std::string& key, float value) {
    SetString(key, FloatText(value));
}

void DataRecord_Default::AddInt(const std::string& key, int offset) {
    // An absent key counts from 0. The sum is taken in 64 bits, since overflowing an `int` is
    // undefined; 2147483647 plus 1 is stored as -2147483648.
    SetInt(key, static_cast<int>(int64_t{GetInt(key)} + offset));
}

void DataRecord_Default::LoadFromFile() {
    m_DataMap.Clear();
    SetSerizlizeData(Preferences::GetString(PREFERENCE));
}

void DataRecord_Default::SetSerizlizeData(std::string_view data) {
    // Merges into the map without clearing it or marking it as changed; `LoadFromFile` clears it
    // beforehand.
    for (const std::string& piece : Split(data, '|')) {
        // The first colon divides, so "time:12:30" gives the key "time" and the value "12:30". The
        // empty piece before the leading "|" has no colon and is skipped.
        if (const size_t colon = piece.find(':'); colon != std::string::npos)
            m_DataMap[piece.substr(0, colon)] = piece.substr(colon + 1);
    }
}

std::string DataRecord_Default::GetSerializeData() const {
    std::string data;
    for (const auto& [key, value] : m_DataMap) data += "|" + key + ":" + value;
    return data;
}

std::string DataRecord_Default::GetLocalFilePath() {
    const std::string folder = Application::persistentDataPath() + "/Record/";
    std::filesystem::create_directories(folder);
    return folder + "dataRecord.bin";
}

} // namespace Brask
