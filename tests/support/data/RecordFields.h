#pragma once

// The fields of a stored record, read from its struct alone: where each lies, how wide its element is, how many
// elements it has and whether it is signed. A test that must reach every field of a record, such as one that damages
// each in turn, takes them from here, so that a field added to the struct is reached without a word in the test.
//
// A stored record is an aggregate of plain integers and arrays of them with no padding (RegistroGravado). Its members
// are counted by initialising it with one braced initialiser per member, which no brace elision can split; an array's
// length is the most initialisers that its braces take; the element's type is the one that an initialiser converting
// to that type alone can initialise. The offsets follow from the widths, since no byte is padding.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

namespace record_fields {

struct Field {
    size_t offset = 0;
    size_t width = 0;  // of one element
    size_t count = 1;  // elements: more than one for an array
    bool isSigned = false;

    constexpr size_t Size() const { return width * count; }
    constexpr bool Scalar() const { return count == 1; }
};

namespace detail {

struct Any {
    template <class T>
    constexpr operator T() const noexcept {
        return T{};
    }
};

template <class T>
struct Only {
    template <class U>
    requires std::same_as<U, T>
    constexpr operator U() const noexcept { return U{}; }
};

template <size_t>
using AnyAt = Any;

// R{{any}..., {inner...}}: `before` members each from one initialiser, then one member from the initialisers given.
template <class R, class... Inner, size_t... I>
constexpr bool Takes(std::index_sequence<I...>) {
    return requires {
        R{{AnyAt<I>{}}..., {Inner{}...}};
    };
}

template <class R, size_t... I>
constexpr bool TakesMembers(std::index_sequence<I...>) {
    return requires {
        R{{AnyAt<I>{}}...};
    };
}

template <class R, size_t N = 1>
constexpr size_t CountMembers() {
    static_assert(N <= 256, "a record of more than 256 fields");
    if constexpr (!TakesMembers<R>(std::make_index_sequence<N>{}))
        return N - 1;
    else
        return CountMembers<R, N + 1>();
}

template <class R, size_t kBefore, size_t M, size_t... J>
constexpr bool TakesElements(std::index_sequence<J...>) {
    return Takes<R, AnyAt<J>...>(std::make_index_sequence<kBefore>{});
}

template <class R, size_t kBefore, size_t M = 2>
constexpr size_t Elements() {
    static_assert(M <= 4096, "an array of more than 4096 elements");
    if constexpr (!TakesElements<R, kBefore, M>(std::make_index_sequence<M>{}))
        return M - 1;
    else
        return Elements<R, kBefore, M + 1>();
}

using Candidates = std::tuple<uint8_t, int8_t, char, uint16_t, int16_t, uint32_t, int32_t, uint64_t, int64_t>;

template <class R, size_t kBefore, size_t C = 0>
constexpr std::pair<size_t, bool> Element() {
    static_assert(C < std::tuple_size_v<Candidates>, "a field that is not a plain integer");
    using T = std::tuple_element_t<C, Candidates>;
    if constexpr (Takes<R, Only<T>>(std::make_index_sequence<kBefore>{}))
        return {sizeof(T), std::is_signed_v<T>};
    else
        return Element<R, kBefore, C + 1>();
}

template <class R, size_t... K>
constexpr auto Layout(std::index_sequence<K...>) {
    std::array<Field, sizeof...(K)> fields{
        Field{.width = Element<R, K>().first, .count = Elements<R, K>(), .isSigned = Element<R, K>().second}...};
    size_t offset = 0;
    for (Field& field : fields) {
        field.offset = offset;
        offset += field.Size();
    }
    return std::pair(fields, offset);
}

}  // namespace detail

// Every field of R, in the order of the struct.
template <class R>
requires std::is_aggregate_v<R> && std::has_unique_object_representations_v<R>
constexpr auto Fields() {
    constexpr auto layout = detail::Layout<R>(std::make_index_sequence<detail::CountMembers<R>()>{});
    static_assert(layout.second == sizeof(R), "the fields found do not fill the record");
    return layout.first;
}

// A scalar field's value, widened; and the same field set to a value, cut to its width.
inline int64_t Get(const void* record, const Field& field) {
    uint64_t raw = 0;
    std::memcpy(&raw, static_cast<const char*>(record) + field.offset, field.width);
    if (field.isSigned && field.width < 8 && (raw >> (8 * field.width - 1) & 1) != 0)
        raw |= ~uint64_t{0} << (8 * field.width);
    return static_cast<int64_t>(raw);
}

inline void Set(void* record, const Field& field, int64_t value) {
    const auto raw = static_cast<uint64_t>(value);
    std::memcpy(static_cast<char*>(record) + field.offset, &raw, field.width);
}

}  // namespace record_fields
