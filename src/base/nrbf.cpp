/*
 * Turns bytes into a tree of values and back. `Reader` works in two passes: it parses the records
 * in file order into a map by id, with references left as bare ids, then copies the tree out from
 * the root, so a reference may point forward. `Writer` works through a queue: it writes an
 * object's or array's own contents, puts a reference wherever an object or array is nested, and
 * writes that nested record later under the id it promised. Both passes of `Reader` draw on one
 * memory budget and obey the same depth limit, and whatever does not fit throws.
 */
#include "base/nrbf.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>

namespace Nrbf {
namespace {

// These numbers are the tags in the file; a record tag without a case in `TakeRecordBody` throws.
enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    String = 6,
    BinaryArray = 7,
    MemberReference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    NullMultiple256 = 13,
    NullMultiple = 14,
    StringArray = 17,
};

// The order gives each type its number in the file, 0 to 6, and `TakeTypeName` compares by it, so
// it must not change.
enum class BinaryType : std::uint8_t { Primitive, String, Object, SystemClass, Class, ObjectArray, StringArray };
// `None` marks a member that is held as a record rather than as a bare number.
enum class PrimitiveType : std::uint8_t { None = 0, Int16 = 7, Int32 = 8, Int64 = 9 };

// Bounds the recursion of both `TakeRecord` and `Resolve`: levels 0 to 15 pass, and 16 throws.
constexpr int kMaxDepth = 16;

void Expect(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(std::string("bad object graph: ") + fault);
}

class Reader {
public:
    // A file of 1000 bytes may cost 64 * 1000 + 65536 = 129536 bytes before `Spend` throws.
    explicit Reader(std::string_view bytes) : m_Bytes(bytes), m_Budget(64 * bytes.size() + 65536) {}

    Value ReadGraph() {
        Expect(Take<RecordType>() == RecordType::Header, "no header");
        const auto rootId = Take<std::int32_t>();
        Take<std::int32_t>();
        Expect(Take<std::int32_t>() == 1 && Take<std::int32_t>() == 0, "unknown version");
        for (auto type = TakeRecordType(); type != RecordType::MessageEnd; type = TakeRecordType()) TakeRecord(type, 0);
        // Starts only after the end mark, when every id that the file defines is known.
        return Resolve({{}, rootId}, 0);
    }

private:
    /// A member or an element: a value, or the id of a record that may come later in the file.
    struct Slot {
        Value value;
        std::optional<std::int32_t> reference;
    };
    /// A string, or an array or object whose contents are still in `slots`.
    struct Record {
        Value shell;
        std::vector<Slot> slots;
    };
    // `shell` has the names but no members; `primitives` has one entry for each of its
    // `memberNames`, in the same order.
    struct Class {
        Object shell;
        std::vector<PrimitiveType> primitives;
    };

    /// References and runs of nulls let a small file describe a huge graph.
    void Spend(size_t bytes) {
        // Checked before the subtraction, as an unsigned budget would wrap round to a huge one.
        Expect(bytes <= m_Budget, "too large for its file");
        m_Budget -= bytes;
    }

    // Pays for a copy before making it. A shell has no items or members yet: each is charged by
    // its own call from `Resolve`, again for every reference to it.
    Value Copy(const Value& shell) {
        Spend(sizeof(Value));
        if (const auto* text = std::get_if<std::string>(&shell.data)) Spend(text->size());
        if (const auto* array = std::get_if<Array>(&shell.data)) Spend(array->elementClass.size());
        if (const auto* object = std::get_if<Object>(&shell.data)) {
            Spend(object->className.size());
            for (const std::string& name : object->memberNames) Spend(sizeof(std::string) + name.size());
        }
        return shell;
    }

    std::string_view TakeBytes(size_t count) {
        Expect(count <= m_Bytes.size(), "cut short");
        const std::string_view taken = m_Bytes.substr(0, count);
        m_Bytes.remove_prefix(count);
        return taken;
    }

    // Little-endian on any machine. The bytes gather in an unsigned number and the cast cuts it to
    // size, so FF FF FF FF taken as `std::int32_t` gives -1.
    template <class T>
    T Take() {
        std::uint64_t bits = 0;
        int shift = 0;
        for (const char byte : TakeBytes(sizeof(T))) {
            bits |= std::uint64_t{static_cast<std::uint8_t>(byte)} << shift;
            shift += 8;
        }
        return static_cast<T>(bits);
    }

    // The length comes first, seven bits a byte from the lowest, with the top bit set while more
    // follow: AC 02 is 0x2C + (2 << 7) = 300.
    std::string TakeString() {
        size_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Five bytes at most, with shifts from 0 to 28.
            Expect(shift < 35, "bad string length");
            const auto byte = Take<std::uint8_t>();
            length |= size_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) return std::string(TakeBytes(length));
        }
    }

    // Library records may stand before any other record. They are read past here, so callers never
    // see one.
    RecordType TakeRecordType() {
        auto type = Take<RecordType>();
        for (; type == RecordType::Library; type = Take<RecordType>()) {
            Take<std::int32_t>();
            TakeString();
        }
        return type;
    }

    /// What follows a type tag that is not a primitive's: the class name, when it has one.
    std::string TakeTypeName(BinaryType type) {
        // Also turns away arrays of primitives, whose elements would carry no record tags for
        // `TakeElements` to read.
        Expect(type > BinaryType::Primitive && type <= BinaryType::StringArray, "unsupported type");
        std::string name = type == BinaryType::Class || type == BinaryType::SystemClass ? TakeString() : "";
        if (type == BinaryType::Class) Take<std::int32_t>();
        return name;
    }

    Class TakeClass() {
        Class description{{TakeString(), {}, {}}, {}};
        // The count needs no check of its own: each name takes at least one byte, so a false count
        // soon runs into the end of the bytes.
        for (auto left = Take<std::uint32_t>(); left > 0; --left) description.shell.memberNames.push_back(TakeString());
        // All the tags come before the first detail. `TakeBytes` steps past them at once, so the
        // reads inside the loop find the details.
        for (const char tag : TakeBytes(description.shell.memberNames.size())) {
            const auto type = static_cast<BinaryType>(tag);
            description.primitives.push_back(type == BinaryType::Primitive ? Take<PrimitiveType>()
                                                                           : PrimitiveType::None);
            if (type != BinaryType::Primitive) TakeTypeName(type);
        }
        Take<std::int32_t>();
        return description;
    }

    // A nested record is stored under its own id like a top-level one, and the slot keeps just
    // that id.
    Slot TakeSlot(RecordType type, int depth) {
        if (type == RecordType::Null) return {};
        return {{}, type == RecordType::MemberReference ? Take<std::int32_t>() : TakeRecord(type, depth + 1)};
    }

    Slot TakeMember(PrimitiveType primitive, int depth) {
        switch (primitive) {
        case PrimitiveType::None: return TakeSlot(TakeRecordType(), depth);
        case PrimitiveType::Int16: return {{Take<std::int16_t>()}, {}};
        case PrimitiveType::Int32: return {{Take<std::int32_t>()}, {}};
        case PrimitiveType::Int64: return {{Take<std::int64_t>()}, {}};
        }
        // `Take` casts any byte to the enum, so a value without a case gets here.
        throw std::runtime_error("bad object graph: unsupported primitive");
    }

    Record TakeObject(std::int32_t classId, int depth) {
        // Stays valid while nested records add classes, as a `std::map` does not move its entries.
        const auto found = m_Classes.find(classId);
        Expect(found != m_Classes.end(), "unknown class");
        Record record{Copy({found->second.shell}), {}};
        for (const PrimitiveType primitive : found->second.primitives)
            record.slots.push_back(TakeMember(primitive, depth));
        return record;
    }

    Record TakeElements(std::string elementClass, size_t length, int depth) {
        // Paid before any slot exists: a run of nulls takes a few bytes in the file but may ask
        // for billions of slots.
        Spend(length * sizeof(Slot));
        Record record{{Array{std::move(elementClass), {}}}, {}};
        while (record.slots.size() < length) {
            const RecordType type = TakeRecordType();
            if (type != RecordType::NullMultiple256 && type != RecordType::NullMultiple) {
                record.slots.push_back(TakeSlot(type, depth));
                continue;
            }
            const size_t nulls = type == RecordType::NullMultiple ? Take<std::uint32_t>() : Take<std::uint8_t>();
            // With 5 elements expected and 2 read, a run may hold 3 at most. The loop condition
            // keeps the subtraction from wrapping.
            Expect(nulls <= length - record.slots.size(), "too many nulls");
            record.slots.resize(record.slots.size() + nulls);
        }
        return record;
    }

    Record TakeRecordBody(RecordType type, std::int32_t id, int depth) {
        switch (type) {
        case RecordType::String: return {{TakeString()}, {}};
        case RecordType::ClassWithId: return TakeObject(Take<std::int32_t>(), depth);
        // The class is registered before the members are read, because one of them may be an
        // object of the same class that names this id.
        case RecordType::ClassWithMembersAndTypes: m_Classes.emplace(id, TakeClass()); return TakeObject(id, depth);
        case RecordType::StringArray: return TakeElements({}, Take<std::uint32_t>(), depth);
        case RecordType::BinaryArray: {
            Expect(Take<std::uint8_t>() == 0 && Take<std::int32_t>() == 1, "not a plain array");
            // Taken in a statement of its own: the order in which arguments are evaluated is not
            // fixed, and the length precedes the type in the file.
            const size_t length = Take<std::uint32_t>();
            return TakeElements(TakeTypeName(Take<BinaryType>()), length, depth);
        }
        default: throw std::runtime_error("bad object graph: unsupported record");
        }
    }

    std::int32_t TakeRecord(RecordType type, int depth) {
        Expect(depth < kMaxDepth, "nested too deeply");
        const auto id = Take<std::int32_t>();
        // The body is read before `emplace` runs, so nested records are stored ahead of the one
        // around them.
        Expect(m_Records.emplace(id, TakeRecordBody(type, id, depth)).second, "an id is used twice");
        return id;
    }

    Value Resolve(const Slot& slot, int depth) {
        if (!slot.reference) return Copy(slot.value);
        // Ends a cycle too: a record that refers to itself is entered 16 times and then throws.
        Expect(depth < kMaxDepth, "nested too deeply");
        const auto found = m_Records.find(*slot.reference);
        Expect(found != m_Records.end(), "a reference leads nowhere");

        Value value = Copy(found->second.shell);
        auto* array = std::get_if<Array>(&value.data);
        // Slots are in file order, which keeps `members` in step with `memberNames`.
        for (const Slot& child : found->second.slots)
            (array ? array->items : std::get<Object>(value.data).members).push_back(Resolve(child, depth + 1));
        return value;
    }

    // What is still unread; it shrinks from the front.
    std::string_view m_Bytes;
    size_t m_Budget;
    // Keyed by the id of the object that introduced the class.
    std::map<std::int32_t, Class> m_Classes;
    std::map<std::int32_t, Record> m_Records;
};

// Good for one graph, as ids, known classes and output carry on from call to call. The graph must
// stay unchanged meanwhile, since `m_Pending` points into it.
class Writer {
public:
    std::string WriteGraph(const Object& root, const std::string& libraryName) {
        Put(RecordType::Header, kRootId, -1, 1, 0);
        Put(RecordType::Library, kLibraryId, libraryName);
        PutObject(kRootId, root);
        // Writing a record may queue more at the back, so the loop runs until the whole tree is
        // out, level by level.
        for (; !m_Pending.empty(); m_Pending.pop_front()) {
            const auto [id, value] = m_Pending.front();
            if (const auto* array = std::get_if<Array>(&value->data))
                PutArray(id, *array);
            else
                PutObject(id, value->As<Object>());
        }
        Put(RecordType::MessageEnd);
        return std::move(m_Bytes);
    }

private:
    static constexpr std::int32_t kRootId = 1, kLibraryId = 2;

    template <class T>
    void PutOne(T number) {
        for (size_t byte = 0; byte < sizeof(T); ++byte)
            m_Bytes += static_cast<char>(static_cast<std::uint64_t>(number) >> (8 * byte));
    }
    void PutOne(const std::string& text) {
        size_t length = text.size();
        // The reverse of `TakeString`: 300 gives 0xAC, its low seven bits with the top bit set,
        // then 300 >> 7 = 2.
        for (; length >= 0x80; length >>= 7) m_Bytes += static_cast<char>(length | 0x80);
        m_Bytes += static_cast<char>(length);
        m_Bytes += text;
    }
    // The type of each argument sets its width in the file: a plain `1` takes four bytes,
    // `std::uint8_t{0}` one.
    void Put(const auto&... fields) { (PutOne(fields), ...); }

    static BinaryType TypeOf(const Value& value) {
        if (const auto* array = std::get_if<Array>(&value.data))
            return array->elementClass.empty() ? BinaryType::StringArray : BinaryType::Class;
        if (std::holds_alternative<Object>(value.data)) return BinaryType::Class;
        // A bare null does not say what it might have been, so it is declared as a string. An
        // `Array` with `isNull` set keeps its array type.
        const bool isText = value.isNull() || std::holds_alternative<std::string>(value.data);
        return isText ? BinaryType::String : BinaryType::Primitive;
    }

    void PutTypeDetail(std::int16_t) { Put(PrimitiveType::Int16); }
    void PutTypeDetail(std::int32_t) { Put(PrimitiveType::Int32); }
    void PutTypeDetail(std::int64_t) { Put(PrimitiveType::Int64); }
    void PutTypeDetail(const Object& object) { Put(object.className, kLibraryId); }
    void PutTypeDetail(const Array& array) {
        if (!array.elementClass.empty()) Put(array.elementClass + "[]", kLibraryId);
    }
    // Strings and nulls have no detail. Any type without an exact overload lands here and writes
    // nothing.
    void PutTypeDetail(const auto&) {}

    // A whole number goes out with no tag, which suits a member, whose class declares its type,
    // but not an array item. Strings are written in place; objects and arrays are queued.
    void PutValue(const Value& value) {
        const auto* array = std::get_if<Array>(&value.data);
        if (value.isNull() || (array && array->isNull)) return Put(RecordType::Null);
        std::visit(
            [&]<class T>(const T& data) {
                if constexpr (std::is_integral_v<T>)
                    Put(data);
                else if constexpr (std::is_same_v<T, std::string>)
                    Put(RecordType::String, ++m_LastId, data);
                else
                    Put(RecordType::MemberReference, m_Pending.emplace_back(++m_LastId, &value).first);
            },
            value.data);
    }

    // The first object of a class describes it and lends it its id; later ones give only that id,
    // so their members must match in number, order and type.
    void PutObject(std::int32_t id, const Object& object) {
        if (const auto [known, isFirst] = m_ClassIds.emplace(object.className, id); !isFirst) {
            Put(RecordType::ClassWithId, id, known->second);
        } else {
            // The same order as in `TakeClass`: name, count, member names, all tags, all details,
            // library. `members` and `memberNames` must be equally long.
            Put(RecordType::ClassWithMembersAndTypes, id, object.className,
                static_cast<std::int32_t>(object.members.size()));
            for (const std::string& name : object.memberNames) Put(name);
            for (const Value& member : object.members) Put(TypeOf(member));
            for (const Value& member : object.members)
                std::visit([&](const auto& data) { PutTypeDetail(data); }, member.data);
            Put(kLibraryId);
        }
        for (const Value& member : object.members) PutValue(member);
    }

    void PutArray(std::int32_t id, const Array& array) {
        const auto length = static_cast<std::int32_t>(array.items.size());
        if (array.elementClass.empty())
            Put(RecordType::StringArray, id, length);
        else
            Put(RecordType::BinaryArray, id, std::uint8_t{0}, 1, length, BinaryType::Class, array.elementClass,
                kLibraryId);
        for (const Value& item : array.items) PutValue(item);
    }

    std::string m_Bytes;
    // Ids 1 and 2 belong to the root and the library, so the first new one is 3.
    std::int32_t m_LastId = kLibraryId;
    std::map<std::string, std::int32_t> m_ClassIds;
    std::deque<std::pair<std::int32_t, const Value*>> m_Pending;
};

} // namespace

// Searches from the front, so the first of two equal names wins.
const Value& Object::operator[](std::string_view name) const {
    const auto found = std::find(memberNames.begin(), memberNames.end(), name);
    Expect(found != memberNames.end(), "a member is missing");
    return members.at(static_cast<size_t>(found - memberNames.begin()));
}

// The result owns its strings, so `bytes` need only last for this call.
Value Read(std::string_view bytes) {
    return Reader(bytes).ReadGraph();
}

std::string Write(const Object& root, const std::string& libraryName) {
    return Writer().WriteGraph(root, libraryName);
}

} // namespace Nrbf
