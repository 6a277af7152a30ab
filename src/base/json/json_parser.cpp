// Json::Parse stands alone because the library behind it is slow to compile.
#include "base/json/json.h"

#include <nlohmann/json.hpp>

namespace {

/// Builds the value from the parser's events, keeping the containers still open on a stack.
class Builder final : public nlohmann::json::json_sax_t {
public:
    Json result;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override {
        return std::in_range<int64_t>(value) ? Add(static_cast<int64_t>(value)) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        std::get<Json::Object>(m_Open.back()).push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw JsonError("Invalid JSON at byte " + std::to_string(position));
    }

private:
    using Container = std::variant<Json::Array, Json::Object>;

    bool Add(Json value) {
        if (m_Open.empty())
            result = std::move(value);
        else if (auto* elements = std::get_if<Json::Array>(&m_Open.back()))
            elements->push_back(std::move(value));
        else
            std::get<Json::Object>(m_Open.back()).back().value = std::move(value);
        return true;
    }

    bool Open(Container container) {
        if (m_Open.size() == Json::MAX_DEPTH) throw JsonError("The JSON is nested too deeply");
        m_Open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Json value = std::visit([](auto& container) { return Json(std::move(container)); }, m_Open.back());
        m_Open.pop_back();
        return Add(std::move(value));
    }

    std::vector<Container> m_Open;
};

} // namespace

Json Json::Parse(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.result);
}
