#pragma once

// What all stored records, the REG_CF_ structs of this folder, have in common.
//
// A struct is the exact bytes of its file. Build one from zeros (`REG_CF_FILIAL reg{};`), because a seal covers the
// reserved bytes too. Integers are little-endian, dates yyyymmdd, months yyyymm and times hhmmss; 0 means none. A text
// is zero-filled and written with a zero in its last byte, but one that was read from a file may lack it.
//
//   ...PonteiroTalvo...  the ERP's own identifier of a row, by which an import knows the row again
//   ulPonteiro...        the number of a record in another table of the same folder
//   ulPosicao...         the number of a child record, or of the first of a run of consecutive ones
//   ulChave... (int64_t) the place of a text in the group's variable-record file
//   ucExcluido           records are never removed, since others refer to them by number: they are marked instead
//   szMD5                the seal: the MD5 of all the bytes before it, in lowercase hexadecimal, with no terminator
//
// The few fields that lie off their natural boundary are [[gnu::packed]]; copy them, never point at them.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/Tipos.h"

static_assert(std::endian::native == std::endian::little);

// Plain bytes of the given length, none of them padding that the compiler added.
template <typename R, size_t kTamanho>
concept RegistroGravado =
    sizeof(R) ==
    kTamanho&& std::is_trivial_v<R>&& std::is_standard_layout_v<R>&& std::has_unique_object_representations_v<R>;
