#include "json_document.h"

#include <utility>
#include <vector>

namespace rt::detail {

namespace {

class DocumentBuilder : public nlohmann::json_sax<Json> {
public:
    explicit DocumentBuilder(JsonDocument& doc) : doc_(doc) {}

    bool null() override { return place(nullptr); }
    bool boolean(bool b) override { return place(b); }
    bool number_integer(number_integer_t n) override { return place(n); }
    bool number_unsigned(number_unsigned_t n) override { return place(n); }
    bool number_float(number_float_t d, const string_t&) override { return place(d); }
    bool string(string_t& s) override { return place(std::move(s)); }
    bool binary(binary_t& b) override { return place(Json::binary(std::move(b))); }
    bool start_object(std::size_t) override { return open(Json::value_t::object); }
    bool start_array(std::size_t) override { return open(Json::value_t::array); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& k) override
    {
        auto& members = *open_.back()->get_ptr<Json::object_t*>();
        auto [it, fresh] = members.try_emplace(std::move(k));
        if (!fresh) doc_.repeatedKey = true;
        member_ = &it->second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override
    {
        doc_.failed = true;
        if (const auto* pe = dynamic_cast<const Json::parse_error*>(&e)) doc_.errorByte = pe->byte;
        doc_.error = e.what();
        return false;
    }

private:
    // Where the next value goes. Containers above it stay where they are while it is open:
    // nothing is added to an array before its last element closes.
    template <class V>
    Json* put(V&& v)
    {
        if (open_.empty()) {
            doc_.value = Json(std::forward<V>(v));
            return &doc_.value;
        }
        if (auto* elements = open_.back()->get_ptr<Json::array_t*>()) return &elements->emplace_back(std::forward<V>(v));
        *member_ = Json(std::forward<V>(v));
        return member_;
    }
    template <class V>
    bool place(V&& v)
    {
        put(std::forward<V>(v));
        return true;
    }
    bool open(Json::value_t type)
    {
        open_.push_back(put(type));
        return true;
    }
    bool close()
    {
        open_.pop_back();
        return true;
    }

    JsonDocument& doc_;
    std::vector<Json*> open_;
    Json* member_ = nullptr;
};

}  // namespace

JsonDocument parseDocument(const std::string& text)
{
    JsonDocument doc;
    DocumentBuilder builder(doc);
    Json::sax_parse(text, &builder);
    return doc;
}

}  // namespace rt::detail
